/*
 * Edits the title, designer, description, aperture and glass catalogs of a design in a dialog with
 * three tabs. state_ stands between the design and the controls: SettingsToControls loads it and
 * fills the controls, and ControlsToSettings reads them back and applies it. The catalogs take a
 * shorter path, as ticks go into state_.Checked at once and ShowCatalogs rebuilds the list from
 * state_. ExecuteGeneralDlg runs this sequence on the main window's current design, which takes
 * the new values only after OK.
 */
#include "app/editors/ui/GeneralDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include "app/controls/ui/NumEdit.h"
#include "app/editors/GlassCatalogFiles.h"
#include "app/editors/ui/NotesDlg.h"
#include "app/forms/ui/FormRegistry.h"
#include "app/forms/ui/MainServices.h"
#include "app/forms/ui/WidgetHelpers.h"
#include "core/CoreGlobals.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "platform/Cp1252.h"
#include "platform/VironApplication.h"

namespace {

constexpr int ClientWidth = 404, ClientHeight = 292;
// 392 by 244: placed at 6, 6 the tabs leave 6 pixels free on the right and end at y 250, above the
// buttons at 258.
constexpr int PageWidth = ClientWidth - 12, PageHeight = ClientHeight - 48;

QLineEdit* LineEdit(QWidget* parent, const char* name, const char* hint, QRect at)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setGeometry(at);
    SetHint(e, hint);
    return e;
}

// Made without a parent; addTab gives the page to the tab widget, which then owns it.
QWidget* Page(const char* name)
{
    auto* page = new QWidget;
    page->setObjectName(name);
    return page;
}

}  // namespace

TFrmGeneralDlg::TFrmGeneralDlg(QWidget* parent)
    : TFixedDialog("FrmGeneralDlg", " General Settings", ClientWidth, ClientHeight, {mrOk, mrCancel, true}, parent),
      pgGeneral_(new QTabWidget(this))
{
    SetFormFont(this);
    SetHint(this, "General settings");
    SetCloseQuery("Ignore changes?");
    pgGeneral_->setObjectName("PgGeneral");
    pgGeneral_->setGeometry(6, 6, PageWidth, PageHeight);
    // The three page functions also set the control members, so all of them have to run before
    // SettingsToControls or ReadControls is called.
    pgGeneral_->addTab(AperturePage(), "Aperture");
    pgGeneral_->addTab(DescriptionPage(), "Description");
    pgGeneral_->addTab(GlassCatalogPage(), "Glass Catalogs");
    pgGeneral_->setCurrentIndex(0);

    const int y = ClientHeight - 34;
    AddButton(this, "BtOk", "&OK", {ClientWidth - 246, y, 75, 25}, mrOk, "Press Ok button to store  data",
              [this] { ReadControls(); });
    AddButton(this, "BtCancel", "&Cancel", {ClientWidth - 166, y, 75, 25}, mrCancel,
              "Press Cancel to exit without data storage");
    // There is no help system yet to show the dialog's help topic.
    auto* help = new QPushButton("&Help", this);
    help->setObjectName("BtHelp");
    help->setGeometry(ClientWidth - 86, y, 75, 25);
    help->setAutoDefault(false);
    help->setEnabled(false);
    SetHint(help, "Show help about dialog settings");
}

QWidget* TFrmGeneralDlg::AperturePage()
{
    QWidget* page = Page("TsAperture");
    AddLabel(page, "LbApertureType", "Aperture Type", {12, 19, 90, 17});
    comboApertureType_ = new QComboBox(page);
    comboApertureType_->setObjectName("ComboApertureType");
    comboApertureType_->setGeometry(104, 16, 180, 21);
    // The position in this list is the ApertureKind that is loaded and read back, so the order of
    // the texts must match those numbers.
    for (const char* t : ApertureKindTexts) comboApertureType_->addItem(FromCp1252(t));
    AddLabel(page, "LbAperture", "Aperture Value", {12, 51, 90, 17});
    edAperture_ = new TNumberEdit(page);
    edAperture_->setObjectName("EdAperture");
    edAperture_->setGeometry(104, 48, 90, 21);
    edAperture_->SetValueType(vtReal);
    edAperture_->SetUnitType(utMetric);
    edAperture_->SetDisplayFormat("0.00;-0.00");
    SetHint(edAperture_, "Enter entrance pupil diameter");
    return page;
}

QWidget* TFrmGeneralDlg::DescriptionPage()
{
    QWidget* page = Page("TsDescription");
    const int w = PageWidth - 24;
    AddLabel(page, "LbTitle", "Title", {12, 13, 60, 17});
    edTitle_ = LineEdit(page, "EdTitle", "Enter design title", {72, 10, w - 60, 21});
    AddLabel(page, "LbDesigner", "Designer", {12, 40, 60, 17});
    edDesigner_ = LineEdit(page, "EdDesigner", "Type your name, which will be picked to each graphic",
                           {72, 37, w - 60, 21});
    AddLabel(page, "LbDescr", "Design Description", {12, 66, 140, 17});
    memoDescr_ = new QPlainTextEdit(page);
    memoDescr_->setObjectName("MemoDescr");
    memoDescr_->setGeometry(12, 84, w, 96);
    memoDescr_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    SetHint(memoDescr_, "Design description");
    auto* notes = new QPushButton("System Notes", page);
    notes->setObjectName("BtSysNotes");
    notes->setGeometry(12, 186, 100, 25);
    notes->setAutoDefault(false);
    SetHint(notes, "View system notes settings");
    connect(notes, &QPushButton::clicked, this, [this] { VironApplication::Run([this] { BtSysNotesClick(); }); });
    return page;
}

QWidget* TFrmGeneralDlg::GlassCatalogPage()
{
    QWidget* page = Page("TsGlassCat");
    const int w = PageWidth - 24;
    AddLabel(page, "LbGlassCat", "Glass Catalog List", {12, 8, 140, 17});
    clbGlassCat_ = new QListWidget(page);
    clbGlassCat_->setObjectName("ClbGlassCat");
    clbGlassCat_->setGeometry(12, 26, w, 150);
    // Two columns, filled from top to bottom.
    clbGlassCat_->setFlow(QListView::TopToBottom);
    // Wrapping starts a new column when the first is full: with rows of 19 pixels, at most 7 fit
    // into the height of 150.
    clbGlassCat_->setWrapping(true);
    clbGlassCat_->setResizeMode(QListView::Adjust);
    // w is 392 - 24 = 368, so a cell is 180 wide and two columns take 360, which leaves 8 pixels
    // for the frame.
    clbGlassCat_->setGridSize(QSize(w / 2 - 4, 19));
    // Keeps state_.Checked in step with each tick. The row number is the index into Checked, so
    // the list must stay in the order of state_.Catalogs and must not be sorted.
    connect(clbGlassCat_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        const int row = clbGlassCat_->row(item);
        // row() gives -1 for an item that is not in the list, which the first test catches before
        // the cast to size_t.
        if (row >= 0 && row < static_cast<int>(state_.Checked.size()))
            state_.Checked[static_cast<size_t>(row)] = item->checkState() == Qt::Checked;
    });
    comboFilter_ = new QComboBox(page);
    comboFilter_->setObjectName("ComboFilter");
    comboFilter_->setGeometry(12, 184, 140, 21);
    for (const char* f : GlassFilterTexts) comboFilter_->addItem(FromCp1252(f));
    comboFilter_->setCurrentIndex(0);
    // activated comes only from the user, so setting the index above does not reload the catalogs.
    connect(comboFilter_, &QComboBox::activated, this, [this](int i) { ComboFilterChange(i); });
    cbSelectAll_ = new QCheckBox("Select All", page);
    cbSelectAll_->setObjectName("CbSelectAll");
    cbSelectAll_->setGeometry(170, 184, 120, 21);
    connect(cbSelectAll_, &QCheckBox::clicked, this, [this](bool on) { CbSelectAllClick(on); });
    return page;
}

void TFrmGeneralDlg::ShowCatalogs()
{
    // Without this, setFlags below would emit itemChanged while the new item is still unticked;
    // the handler would store false in state_.Checked, and setCheckState would then read that
    // false, so every tick would be lost. Only the list widget's own signals are blocked, so the
    // view still follows its model.
    const QSignalBlocker block(clbGlassCat_);
    clbGlassCat_->clear();
    // Catalogs and Checked run in parallel and need the same length, as both are read with the
    // same index.
    for (size_t i = 0; i < state_.Catalogs.size(); ++i) {
        auto* item = new QListWidgetItem(QString::fromStdString(state_.Catalogs[i]), clbGlassCat_);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(state_.Checked[i] ? Qt::Checked : Qt::Unchecked);
    }
}

void TFrmGeneralDlg::SettingsToControls(const TDsgDataObj& design)
{
    // Taken from the combo before loading, so that state_ works with the filter that is on
    // display.
    state_.Filter = comboFilter_->currentIndex();
    state_.SettingsToControls(design, Cfg.GlassCatPath);
    edTitle_->setText(FromCp1252(state_.Title));
    edAperture_->SetValue(state_.ApertureValue);
    edDesigner_->setText(FromCp1252(state_.Designer));
    SetMemoLines(*memoDescr_, state_.Description);
    comboApertureType_->setCurrentIndex(state_.ApertureKind);
    ShowCatalogs();
}

// Leaves out the catalog ticks, because the itemChanged handler and Select All have already put
// them into state_.
void TFrmGeneralDlg::ReadControls()
{
    state_.Title = ToCp1252(edTitle_->text());
    state_.ApertureValue = static_cast<double>(edAperture_->ReadValue());
    state_.Designer = ToCp1252(edDesigner_->text());
    state_.Description = MemoLines(*memoDescr_);
    state_.ApertureKind = comboApertureType_->currentIndex();
}

// Reads the controls itself before applying, so the result does not depend on the OK button having
// done so.
void TFrmGeneralDlg::ControlsToSettings(TDsgDataObj& design)
{
    ReadControls();
    ApplyGeneralSettings(state_, design, Cfg.GlassCatPath);
}

// Takes effect at once. The rows are rebuilt because the filter can change the catalogs, and with
// them the catalog each row number stands for.
void TFrmGeneralDlg::ComboFilterChange(int filter)
{
    state_.ChangeFilter(filter, Cfg.GlassCatPath);
    ShowCatalogs();
}

// Changes state_ first and redraws the list from it; the items are not ticked one by one, as
// ShowCatalogs blocks the signal that would report them.
void TFrmGeneralDlg::CbSelectAllClick(bool checked)
{
    state_.SelectAll(checked);
    ShowCatalogs();
}

void TFrmGeneralDlg::BtSysNotesClick() { TFrmNotesDlg::ExecuteNotesDlg(); }

// False without main services as well as after Cancel, and in both cases the design is untouched.
bool TFrmGeneralDlg::ExecuteGeneralDlg()
{
    TMainServices* main = MainServices();
    if (!main) return false;
    TDsgDataObj& design = main->CurrentDesign();
    TFrmGeneralDlg dlg(FindMainForm());
    dlg.SettingsToControls(design);
    if (Ui().RunModal(dlg) != mrOk) return false;
    dlg.ControlsToSettings(design);
    // Set on every OK, even when no value differs from before, since nothing here compares the old
    // settings with the new.
    Globals.DesignModified = true;
    main->UpdateStatusPanels();
    return true;
}
