#include "app/editors/ui/PickGlassDlg.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <QTreeWidget>

#include "app/forms/ui/FormRegistry.h"
#include "app/forms/ui/WidgetHelpers.h"
#include "base/Messages.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "platform/Cp1252.h"
#include "platform/VironApplication.h"

namespace {

constexpr int ClientWidth = 465;
constexpr int ButtonsHeight = 32, SettingsHeight = 92, FoldHeight = 22, GlassesHeight = 162;
constexpr int ClientHeight = ButtonsHeight + SettingsHeight + FoldHeight + GlassesHeight;

QWidget* Panel(QWidget* parent, const char* name, int y, int height)
{
    auto* p = new QWidget(parent);
    p->setObjectName(name);
    p->setGeometry(0, y, ClientWidth, height);
    return p;
}

QLabel* Label(QWidget* parent, const char* name, const char* text, int x, int y)
{
    auto* l = new QLabel(FromCp1252(text), parent);
    l->setObjectName(name);
    l->move(x, y);
    l->adjustSize();
    return l;
}

// The picker's table row of a glass row of the list view.
int RowOf(const QTreeWidget* list, QTreeWidgetItem* item) { return item ? list->indexOfTopLevelItem(item) : -1; }

}  // namespace

TFrmPickGlassDlg::TFrmPickGlassDlg(QWidget* parent)
    : TFixedDialog("FrmPickGlassDlg", "Pick Glass ", ClientWidth, ClientHeight, {mrOk, mrCancel, true}, parent)
{
    SetFormFont(this);
    SetHint(this, "Glass catalog settings");
    SetCloseQuery("Ignore changes?");
    setWindowFlag(Qt::WindowCloseButtonHint, false);

    pnButtons_ = Panel(this, "PnButtons", 0, ButtonsHeight);
    const struct {
        const char* Name;
        const char* Caption;
        const char* Hint;
    } buttons[] = {
        {"BtPrior", "&Prior", "Show previous glass data"},
        {"BtNext", "&Next ", "Show next glass data"},
        {"BtPick", "Pic&k", "Pick current selected glass"},
        {"BtFirst", "&First", "Show first glass data"},
        {"BtLast", "&Last", "Show last glass data"},
        {"BtCancel", "&Cancel", ""},
        {"BtHelp", "&Help", "Show help about dialog settings"},
    };
    for (size_t k = 0; k < std::size(buttons); ++k) {
        const QRect at(4 + static_cast<int>(k) * 66, 4, 62, 24);
        if (std::string(buttons[k].Name) == "BtCancel") {
            AddButton(pnButtons_, "BtCancel", "&Cancel", at, mrCancel, "");
            continue;
        }
        auto* b = new QPushButton(FromCp1252(buttons[k].Caption), pnButtons_);
        b->setObjectName(buttons[k].Name);
        b->setGeometry(at);
        b->setAutoDefault(false);
        b->setFlat(true);
        SetHint(b, buttons[k].Hint);
    }
    connect(Button("BtPrior"), &QPushButton::clicked, this, [this] { Navigate(&TGlassPickerState::Prior); });
    connect(Button("BtNext"), &QPushButton::clicked, this, [this] { Navigate(&TGlassPickerState::Next); });
    connect(Button("BtFirst"), &QPushButton::clicked, this, [this] { Navigate(&TGlassPickerState::First); });
    connect(Button("BtLast"), &QPushButton::clicked, this, [this] { Navigate(&TGlassPickerState::Last); });
    connect(Button("BtPick"), &QPushButton::clicked, this,
            [this] { VironApplication::Run([this] { BtPickClick(); }); });
    // There is no help system yet to show the dialog's help context.
    Button("BtHelp")->setEnabled(false);

    pnSettings_ = Panel(this, "PnSettings", ButtonsHeight, SettingsHeight);
    Label(pnSettings_, "LbCatalog", "Catalog", 8, 9);
    comboCatalog_ = new QComboBox(pnSettings_);
    comboCatalog_->setObjectName("ComboCatalog");
    comboCatalog_->setEditable(true);
    comboCatalog_->setInsertPolicy(QComboBox::NoInsert);
    comboCatalog_->setGeometry(56, 6, 170, 21);
    connect(comboCatalog_, &QComboBox::activated, this,
            [this](int i) { VironApplication::Run([this, i] { ComboCatalogChange(i); }); });
    Label(pnSettings_, "LbGlass", "Glass", 236, 9);
    comboGlass_ = new QComboBox(pnSettings_);
    comboGlass_->setObjectName("ComboGlass");
    comboGlass_->setEditable(true);
    comboGlass_->setInsertPolicy(QComboBox::NoInsert);
    comboGlass_->setGeometry(268, 6, 90, 21);
    connect(comboGlass_, &QComboBox::editTextChanged, this, [this](const QString& t) {
        if (!showing_) ComboGlassChange(t);
    });
    comboFilter_ = new QComboBox(pnSettings_);
    comboFilter_->setObjectName("ComboFilter");
    comboFilter_->setGeometry(366, 6, 94, 21);
    for (const char* f : GlassFilterTexts) comboFilter_->addItem(FromCp1252(f));
    comboFilter_->setCurrentIndex(0);
    connect(comboFilter_, &QComboBox::activated, this,
            [this](int i) { VironApplication::Run([this, i] { ComboFilterChange(i); }); });

    const struct {
        const char* Name;
        const char* Label;
        const char* Hint;
    } edits[] = {{"EdSDN", "Six Digit", "Six digit number "},
                 {"EdNd", "Index Nd", "Refractive index for d - wavelength"},
                 {"EdVd", "Abbe Vd", "Abbe number - dispersion for d - wavelength"},
                 {"EdDpgf", "dPgf", "Relative partial dispersion"}};
    for (int i = 0; i < 4; ++i) {
        const int x = 8 + i * 114;
        Label(pnSettings_, (std::string("Lb") + (edits[i].Name + 2)).c_str(), edits[i].Label, x, 34);
        auto* e = new QLineEdit(pnSettings_);
        e->setObjectName(edits[i].Name);
        e->setGeometry(x, 49, 106, 21);
        e->setReadOnly(true);
        e->setEnabled(false);
        SetHint(e, edits[i].Hint);
        data_[static_cast<size_t>(i)] = e;
    }
    trackBar_ = new QSlider(Qt::Horizontal, pnSettings_);
    trackBar_->setObjectName("TrackBar");
    trackBar_->setGeometry(6, 74, ClientWidth - 12, 16);
    trackBar_->setPageStep(1);
    SetHint(trackBar_, "Quick glass fit track bar");
    connect(trackBar_, &QSlider::valueChanged, this, [this](int v) {
        if (!showing_) TrackBarChange(v);
    });

    pnFold_ = Panel(this, "PnFold", ButtonsHeight + SettingsHeight, FoldHeight);
    pnFold_->setAutoFillBackground(true);
    QPalette pal = pnFold_->palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Mid));
    pnFold_->setPalette(pal);
    Label(pnFold_, "LbFold", "Glass Table", 8, 3);
    btTable_ = new QToolButton(pnFold_);
    btTable_->setObjectName("BtTable");
    btTable_->setCheckable(true);
    btTable_->setArrowType(Qt::UpArrow);
    btTable_->setAutoRaise(true);
    btTable_->setGeometry(ClientWidth - 22, 1, 20, 20);
    SetHint(btTable_, "Fold me");
    connect(btTable_, &QToolButton::toggled, this, [this](bool folded) { BtTableClick(folded); });

    pnGlasses_ = Panel(this, "PnGlasses", ButtonsHeight + SettingsHeight + FoldHeight, GlassesHeight);
    lvGLS_ = new QTreeWidget(pnGlasses_);
    lvGLS_->setObjectName("LvGLS");
    lvGLS_->setGeometry(0, 0, ClientWidth, GlassesHeight);
    lvGLS_->setRootIsDecorated(false);
    lvGLS_->setUniformRowHeights(true);
    lvGLS_->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvGLS_->setSelectionMode(QAbstractItemView::SingleSelection);
    lvGLS_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvGLS_->setHeaderLabels({"ID", "Glass", "SDN #", "Index Nd", "Abbe Vd", "dPgf", "Catalog"});
    const int widths[] = {35, 75, 65, 65, 65, 60, 80};
    for (int c = 0; c < 7; ++c) lvGLS_->setColumnWidth(c, widths[c]);
    lvGLS_->header()->setSectionsClickable(true);
    lvGLS_->header()->setStretchLastSection(true);
    connect(lvGLS_->header(), &QHeaderView::sectionClicked, this, [this](int c) { ColumnClick(c); });
    connect(lvGLS_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item, QTreeWidgetItem*) {
        if (!showing_) TableRowChange(RowOf(lvGLS_, item));
    });
    connect(lvGLS_, &QTreeWidget::itemDoubleClicked, this,
            [this] { VironApplication::Run([this] { BtPickClick(); }); });
}

QPushButton* TFrmPickGlassDlg::Button(const char* name) const { return pnButtons_->findChild<QPushButton*>(name); }

void TFrmPickGlassDlg::FormShow()
{
    ComboFilterChange(comboFilter_->currentIndex());
    state_.LoadCatalogs(Cfg.GlassCatPath);
    FillGlassCombo();
    FillGlassList();
    ShowGlass();
}

void TFrmPickGlassDlg::ComboFilterChange(int index)
{
    state_.Filter = index;
    state_.ListCatalogs(Cfg.GlassCatPath);
    showing_ = true;
    comboCatalog_->clear();
    for (const std::string& c : state_.Catalogs) comboCatalog_->addItem(FromCp1252(c));
    comboCatalog_->setCurrentIndex(state_.Catalog);
    comboCatalog_->setEditText(FromCp1252(state_.CatalogText));
    showing_ = false;
}

void TFrmPickGlassDlg::ComboCatalogChange(int index)
{
    if (comboCatalog_->count() == 0) return;
    if (index >= 0 && comboCatalog_->currentIndex() != index) {
        showing_ = true;
        comboCatalog_->setCurrentIndex(index);
        showing_ = false;
    }
    state_.Catalog = index;
    state_.CatalogText = ToCp1252(index >= 0 ? comboCatalog_->itemText(index) : comboCatalog_->currentText());
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        state_.LoadCatalogs(Cfg.GlassCatPath);
    } catch (...) {
        QApplication::restoreOverrideCursor();
        throw;
    }
    QApplication::restoreOverrideCursor();
    FillGlassCombo();
    FillGlassList();
    ShowGlass();
}

void TFrmPickGlassDlg::FillGlassCombo()
{
    showing_ = true;
    comboGlass_->clear();
    for (int i = 0; i < state_.Set.Count(); ++i) comboGlass_->addItem(FromCp1252(state_.Set.GetItem(i)->Name));
    trackBar_->setMaximum(std::max(0, state_.Set.Count() - 1));
    showing_ = false;
}

void TFrmPickGlassDlg::FillGlassList()
{
    showing_ = true;
    lvGLS_->setUpdatesEnabled(false);
    lvGLS_->clear();
    QList<QTreeWidgetItem*> items;
    for (int r = 0; r < static_cast<int>(state_.Table.size()); ++r) {
        // The numbers are written 10 wide; the columns show them without
        // their blanks, at the right.
        QStringList texts;
        for (const std::string& t : state_.TableRowTexts(r)) texts << FromCp1252(t).trimmed();
        auto* item = new QTreeWidgetItem(texts);
        for (int c = 3; c <= 5; ++c) item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        items << item;
    }
    lvGLS_->addTopLevelItems(items);
    lvGLS_->setUpdatesEnabled(true);
    showing_ = false;
}

void TFrmPickGlassDlg::ShowGlass()
{
    showing_ = true;
    if (state_.Glass >= 0)
        comboGlass_->setCurrentIndex(state_.Glass);
    else if (comboGlass_->currentText() != FromCp1252(state_.GlassText()))
        comboGlass_->setEditText(FromCp1252(state_.GlassText()));
    const auto texts = state_.GlassDataTexts();
    for (int i = 0; i < 4; ++i) data_[static_cast<size_t>(i)]->setText(FromCp1252(texts[static_cast<size_t>(i)]));
    if (QTreeWidgetItem* item = lvGLS_->topLevelItem(state_.TableRow)) {
        lvGLS_->setCurrentItem(item);
        lvGLS_->scrollToItem(item, QAbstractItemView::PositionAtTop);
    } else {
        lvGLS_->setCurrentItem(nullptr);
    }
    if (state_.Glass >= 0) trackBar_->setValue(state_.Glass);
    const TGlassPickerState::TNavigation n = state_.Navigation();
    Button("BtPrior")->setEnabled(n.Prior);
    Button("BtFirst")->setEnabled(n.First);
    Button("BtNext")->setEnabled(n.Next);
    Button("BtLast")->setEnabled(n.Last);
    setWindowTitle(FromCp1252(state_.PickCaption()));
    showing_ = false;
}

void TFrmPickGlassDlg::ComboGlassChange(const QString& text)
{
    const int i = comboGlass_->findText(text, Qt::MatchFixedString);
    if (i >= 0 && comboGlass_->itemText(i) == text)
        state_.SelectGlass(i);
    else
        state_.TypeGlass(ToCp1252(text));
    ShowGlass();
}

void TFrmPickGlassDlg::TableRowChange(int row)
{
    state_.SelectTableRow(row);
    ShowGlass();
}

void TFrmPickGlassDlg::ColumnClick(int column)
{
    state_.SortTable(column);
    FillGlassList();
    ShowGlass();
}

void TFrmPickGlassDlg::TrackBarChange(int position)
{
    if (state_.Set.Count() == 0) return;
    state_.SelectGlass(position);
    ShowGlass();
}

void TFrmPickGlassDlg::Navigate(void (TGlassPickerState::*move)())
{
    (state_.*move)();
    ShowGlass();
}

void TFrmPickGlassDlg::BtTableClick(bool folded)
{
    pnGlasses_->setVisible(!folded);
    SetHint(btTable_, folded ? "I'm Folded" : "Fold me");
    btTable_->setArrowType(folded ? Qt::DownArrow : Qt::UpArrow);
    setFixedSize(ClientWidth, ButtonsHeight + SettingsHeight + FoldHeight + (folded ? 0 : GlassesHeight));
}

void TFrmPickGlassDlg::BtPickClick()
{
    if (state_.TableRow < 0) ShowErrorAndAbort("Glass not selected!");
    done(mrOk);
}

bool TFrmPickGlassDlg::RunPicker()
{
    FormShow();
    return Ui().RunModal(*this) == mrOk;
}

bool TFrmPickGlassDlg::PickGlass(TDsgDataObj& design, std::string& glassName)
{
    TFrmPickGlassDlg dlg(FindMainForm());
    if (!dlg.RunPicker()) return false;
    dlg.State().Pick(design, glassName);
    return true;
}

bool TFrmPickGlassDlg::PickGlassData(TDsgDataObj& design, TGLSDataObj& glass)
{
    TFrmPickGlassDlg dlg(FindMainForm());
    if (!dlg.RunPicker()) return false;
    std::string name;
    dlg.State().Pick(design, name);
    const TGlassPickerState& s = dlg.State();
    if (!name.empty() && s.TableRow >= 0) glass.Assign(*s.Set.GetItem(s.Table[static_cast<size_t>(s.TableRow)]));
    return true;
}
