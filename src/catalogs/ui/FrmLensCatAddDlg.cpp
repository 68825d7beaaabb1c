/*
 * Edits the catalog header of a design in a modal dialog that works on its own copy. The
 * constructor fills the controls from that copy, StoreControls writes them back into it, and
 * ExecuteLensCatAddDlg copies it to the caller's design after OK. Cancelling therefore leaves the
 * caller's design as it was. The catalog combo and catalogs_ are filled together and share their
 * indices, which is how a selected line leads to a file.
 */
#include "catalogs/ui/FrmLensCatAddDlg.h"

#include <algorithm>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "app/DataModule.h"
#include "app/MainCaption.h"
#include "app/controls/ui/NumEdit.h"
#include "base/Messages.h"
#include "base/SameText.h"
#include "base/TextHelpers.h"
#include "core/CoreGlobals.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "platform/Cp1252.h"
#include "platform/VironApplication.h"

namespace {
constexpr int ClientWidth = 330, ClientHeight = 230;
}

// The two flags are independent: headerEditing changes only the window title, while catalogChoice
// decides whether the catalog can be chosen and whether StoreControls insists on one.
TFrmLensCatAddDlg::TFrmLensCatAddDlg(const TDsgDataObj& design, bool headerEditing, bool catalogChoice,
                                     QWidget* parent)
    : TFixedDialog("FrmLensCatAddDlg", "Add to Lens Catalog Settings", ClientWidth, ClientHeight,
                   {mrOk, mrCancel, true}, parent),
      design_(std::make_unique<TDsgDataObj>()),
      catalogChoice_(catalogChoice)
{
    design_->Assign(design);
    SetCloseQuery("Ignore changes?");
    if (headerEditing) setWindowTitle("Edit Design Header Settings");
    const int lx = 10, ex = 118, ew = 165;
    QLabel* lbCatalog = AddLabel(this, "LbCatalog", "Catalog", {lx, 15, 106, 17});
    comboCatalog_ = new QComboBox(this);
    comboCatalog_->setObjectName("ComboCatalog");
    comboCatalog_->setGeometry(ex, 12, ew, 21);
    SetHint(comboCatalog_, "Lens catalog selection");
    auto* btNew = new QPushButton("...", this);
    btNew->setObjectName("BtNewCatalog");
    btNew->setGeometry(ex + ew + 5, 12, 25, 21);
    SetHint(btNew, "New Catalog");
    connect(btNew, &QPushButton::clicked, this, [this] { VironApplication::Run([this] { BtNewCatalogClick(); }); });

    AddLabel(this, "LbStockNumber", "Stock Number", {lx, 45, 106, 17});
    edStock_ = new QLineEdit(FromCp1252(design_->StockNumber), this);
    edStock_->setObjectName("EdStockNumber");
    edStock_->setGeometry(ex, 42, ew, 21);
    SetHint(edStock_, "Data Base - stock number entering");

    AddLabel(this, "LbKeyword", "Keyword", {lx, 75, 106, 17});
    comboKeyword_ = new QComboBox(this);
    comboKeyword_->setObjectName("ComboKeyword");
    comboKeyword_->setGeometry(ex, 72, ew, 21);
    comboKeyword_->setEditable(true);
    // A keyword typed by the user stays in the edit field and is not added to the list of
    // suggestions.
    comboKeyword_->setInsertPolicy(QComboBox::NoInsert);
    for (const char* item : LensKeywordItems) comboKeyword_->addItem(FromCp1252(item));
    // Set after the items, because adding the first item to the empty combo puts that item's text
    // into the field.
    comboKeyword_->setEditText(FromCp1252(design_->Keyword));
    SetHint(comboKeyword_, "Data Base - keyword editing or selection");
    auto* btTitle = new QPushButton("T", this);
    btTitle->setObjectName("BtTitle");
    btTitle->setGeometry(ex + ew + 5, 72, 25, 21);
    SetHint(btTitle, "Design Title as Keyword");
    connect(btTitle, &QPushButton::clicked, this, [this] { VironApplication::Run([this] { BtTitleClick(); }); });

    const auto numberEdit = [this](const char* name, const char* label, int y, double value, const char* hint) {
        // Skipping the first two characters turns "EdDiameter" into "Diameter", so the label is
        // named "LbDiameter".
        AddLabel(this, (std::string("Lb") + (name + 2)).c_str(), label, {10, y + 3, 106, 17});
        auto* e = new TNumberEdit(this);
        e->setObjectName(name);
        e->setGeometry(118, y, 80, 21);
        e->SetValueType(vtReal);
        e->SetUnitType(utMetric);
        e->SetDisplayFormat("0.00;-0.00");
        e->SetValue(value);
        SetHint(e, hint);
        return e;
    };
    edDiameter_ = numberEdit("EdDiameter", "Diameter", 102, design_->LensDiameter, "Data Base - clear aperture entering");
    edFocal_ = numberEdit("EdFocalLength", "Focal Length", 132, design_->LensFocalLength,
                          "Data Base - system focal length entering");
    AddLabel(this, "LbElements", "Elements Number", {lx, 165, 106, 17});
    spinElements_ = new QSpinBox(this);
    spinElements_->setObjectName("SpinElements");
    spinElements_->setGeometry(ex, 162, 60, 21);
    spinElements_->setRange(1, 25);
    // A count outside the spin box's range is brought to the nearest end: 0 becomes 1 and 40
    // becomes 25. StoreControls later writes this shown value back, not the original count.
    spinElements_->setValue(std::clamp(design_->ElementCount, 1, 25));
    SetHint(spinElements_, "Data Base - elements number selection");

    auto* pnButtons = new QWidget(this);
    pnButtons->setObjectName("PnButtons");
    pnButtons->setGeometry(0, ClientHeight - 38, ClientWidth, 38);
    const auto plainButton = [pnButtons](const char* name, const char* caption, int x, const char* hint) {
        auto* b = new QPushButton(FromCp1252(caption), pnButtons);
        b->setObjectName(name);
        b->setGeometry(x, 6, 75, 25);
        // Without this, Qt makes push buttons in a dialog candidates for the Enter key.
        b->setAutoDefault(false);
        SetHint(b, hint);
        return b;
    };
    QPushButton* btOk = plainButton("BtOk", "&OK", 45, "Press Add button to insert current design to the lens catalog");
    AddButton(pnButtons, "BtCancel", "&Cancel", {127, 6, 75, 25}, mrCancel, "");
    plainButton("BtHelp", "&Help", 209, "");
    // OK carries no modal result of its own, because it may have to refuse: the dialog closes only
    // when StoreControls succeeds, and otherwise stays open with the entries kept.
    connect(btOk, &QPushButton::clicked, this, [this] {
        VironApplication::Run([this] {
            if (StoreControls()) done(mrOk);
        });
    });

    // The list has to be filled before a line in it can be selected.
    FillCatalogList();
    comboCatalog_->setCurrentIndex(Globals.LensSearch.Catalog < comboCatalog_->count() ? Globals.LensSearch.Catalog : -1);
    SelectDesignCatalog();
    // Without the choice, the combo still shows the design's catalog but is locked, and the button
    // for a new catalog is hidden.
    lbCatalog->setEnabled(catalogChoice);
    comboCatalog_->setEnabled(catalogChoice);
    btNew->setVisible(catalogChoice);
}

// Defined here because the header only declares TDsgDataObj, and unique_ptr needs the complete
// type to delete it.
TFrmLensCatAddDlg::~TFrmLensCatAddDlg() = default;

void TFrmLensCatAddDlg::FillCatalogList()
{
    // catalogs_ and the combo must change together and keep the same order, since StoreControls
    // uses the combo's index to find the file. Clearing also drops the selection, so callers
    // select again afterwards.
    catalogs_ = LensCatalogItems(Cfg.LensCatPath);
    comboCatalog_->clear();
    for (const TCatalogItem& item : catalogs_) comboCatalog_->addItem(FromCp1252(item.Shown));
}

void TFrmLensCatAddDlg::SelectDesignCatalog()
{
    // The design stores a path, the list shows names, so the bare file name is compared. If
    // several lines match, the last one is taken; if none does, -1 leaves the combo without a
    // selection.
    const std::string name = BareFileName(design_->CatalogName);
    int found = -1;
    for (size_t i = 0; i < catalogs_.size(); ++i)
        if (SameText(catalogs_[i].Shown, name)) found = static_cast<int>(i);
    comboCatalog_->setCurrentIndex(found);
}

void TFrmLensCatAddDlg::BtTitleClick()
{
    // A title of blanks counts as missing, and the keyword then stays unchanged. Otherwise the
    // title goes only into the edit field; the copy's Keyword changes when StoreControls runs.
    if (Trim(design_->Title).empty()) {
        ShowInfo("Design has no title !");
        return;
    }
    comboKeyword_->setEditText(FromCp1252(design_->Title));
}

void TFrmLensCatAddDlg::BtNewCatalogClick()
{
    TFileDialogRequest& dialog = DM().SaveDlg;
    dialog.InitialDir = Cfg.LensCatPath;
    dialog.Title = "Save as";
    dialog.DefaultExt = "lns";
    dialog.Filter = StockLensCatalogFilter;
    dialog.FileName.clear();
    // A cancelled dialog returns before the list is touched, so the present selection survives.
    if (!TDM::ExecuteSave(dialog)) return;
    if (CreateEmptyLensCatalog(dialog.FileName)) FillCatalogList();
    // Refilling has cleared the selection, so it is set again from the catalog name held in the
    // dialog's copy.
    SelectDesignCatalog();
}

bool TFrmLensCatAddDlg::StoreControls()
{
    const int index = comboCatalog_->currentIndex();
    // The folder and the file name are joined with no separator added between them. With no line
    // selected there are two cases: if a choice is required, an error is shown and nothing is
    // stored; if the combo is locked, the design keeps its present CatalogName and the other
    // fields are still stored.
    if (index >= 0)
        design_->CatalogName = Cfg.LensCatPath + catalogs_[static_cast<size_t>(index)].File;
    else if (catalogChoice_) {
        ShowError("Select lens catalog!");
        return false;
    }
    design_->StockNumber = ToCp1252(edStock_->text());
    design_->Keyword = ToCp1252(comboKeyword_->currentText());
    design_->LensDiameter = static_cast<double>(edDiameter_->ReadValue());
    design_->LensFocalLength = static_cast<double>(edFocal_->ReadValue());
    design_->ElementCount = spinElements_->value();
    return true;
}

// The caller's design is written only at the end, after OK and a successful StoreControls; every
// earlier return leaves it unchanged. After a pressed OK button the controls are stored a second
// time, which yields the same values.
bool ExecuteLensCatAddDlg(TDsgDataObj& design, bool headerEditing, bool catalogChoice)
{
    TFrmLensCatAddDlg dlg(design, headerEditing, catalogChoice);
    if (Ui().RunModal(dlg) != mrOk) return false;
    // A scripted OK has not pressed the button: the controls are stored here too.
    if (!dlg.StoreControls()) return false;
    design.Assign(dlg.Design());
    return true;
}
