/*
 * Shows the designs of one or more catalog files as grid rows and runs the commands that move
 * designs between those files and the program's current design. Menu and combo box commands go
 * through Run. Loading fills catalog_, FillDesignGrid rebuilds the rows from it, and
 * SelectedDesign goes back from a row to its entry by the ID in a hidden column. Edit, add, delete
 * and paste change catalog_ first and then call SaveCatalog, which writes the chosen file and
 * refills the grid. The index of the catalog combo box, -1 included, decides what is loaded and
 * whether those commands may save.
 */
#include "catalogs/ui/FrmLensManager.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDropEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>
#include <filesystem>

#include "analysis/frame/FrameTexts.h"
#include "app/DataModule.h"
#include "app/MainCaption.h"
#include "app/controls/ui/xpGrid.h"
#include "app/editors/ui/Surfaces.h"
#include "app/forms/ui/FormRegistry.h"
#include "app/forms/ui/MainServices.h"
#include "app/forms/ui/WidgetHelpers.h"
#include "base/Exceptions.h"
#include "base/FormatReal.h"
#include "base/Messages.h"
#include "base/TextHelpers.h"
#include "catalogs/LensCatalog.h"
#include "catalogs/ui/FrmLensCatAddDlg.h"
#include "core/CoreGlobals.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "core/formats/DesignCatalog.h"
#include "core/formats/DsgFile.h"
#include "platform/Cp1252.h"
#include "platform/VironApplication.h"

namespace {

// The child widgets are placed by hand from these numbers: the grid, for example, gets 780 - 120 -
// 8 = 652 by 430 - 34 - 4 = 392 pixels.
constexpr int ClientWidth = 780, ClientHeight = 430, TopHeight = 34, SideWidth = 120;

// The hourglass while catalogs are read.
struct TWaitCursor {
    // Qt stacks override cursors, so each one set needs exactly one restore. The destructor gives
    // it on early returns and exceptions too.
    TWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TWaitCursor() { QApplication::restoreOverrideCursor(); }
};

// Sends the number through text and back, so the cell stores the value FormatReal leaves instead
// of the full double. Trim takes off surrounding blanks before the text is parsed.
double Rounded(double x) { return static_cast<double>(StrToReal(Trim(FormatReal(10, 5, x)))); }

// One popup menu item. Name becomes the action's object name, by which MenuItem finds it again,
// and Command is the member function its click passes to Run.
struct TMenuRow {
    const char* Name;
    const char* Caption;
    const char* Hint;
    void (TFrmLensManager::*Command)();
    bool SeparatorAfter;
};

// The rows stand in menu order. "MiPasteDesign" is also looked up by name in MakeMenus, CopyDesign
// and PasteDesign, so a rename has to be made there too.
const TMenuRow MenuRows[] = {
    {"MiNewCatalog", "New Catalog...", "Create new design catalog", &TFrmLensManager::CreateLensCatalog, true},
    {"MiImportCatalog", "&Import Catalog...", "Import design catalog", &TFrmLensManager::ImportLensCatalogs, false},
    {"MiExportCatalog", "E&xport Catalog...", "Export design catalog", &TFrmLensManager::ExportLensCatalog, true},
    {"MiApplyDesign", "Appl&y Design", "Apply selected design", &TFrmLensManager::ApplyCatalogDesign, false},
    {"MiAppendDesign", "Appe&nd Design...", "Insert selected design at surface", &TFrmLensManager::AppendCatalogDesign,
     true},
    {"MiEditDesign", "&Edit Design...", "Edit stock numer, keyword, etc.", &TFrmLensManager::EditCatalogEntry, false},
    {"MiAddDesign", "&Add to Catalog...", "Add to catalog current loaded design", &TFrmLensManager::AddCurrentDesign,
     false},
    {"MiDeleteDesign", "&Delete from Catalog...", "Delete from catalog selected design",
     &TFrmLensManager::DeleteSelectedDesigns, true},
    {"MiCopyDesign", "&Copy Design", "", &TFrmLensManager::CopyDesign, false},
    {"MiPasteDesign", "&Paste Design", "", &TFrmLensManager::PasteDesign, false},
};

// One side bar button. A null Command leaves the wiring to the comparisons with Name in
// MakeSideBar.
struct TSideButton {
    const char* Name;
    const char* Caption;
    const char* Hint;
    void (TFrmLensManager::*Command)();
};

}  // namespace

// Builds the whole window but loads nothing; NewLensManager fills the lists after showing it.
TFrmLensManager::TFrmLensManager(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowStaysOnTopHint),
      catalog_(std::make_unique<TDsgCatObj>()),
      clipboard_(std::make_unique<TDsgDataObj>())
{
    setObjectName(UniqueFormName("FrmLensManager"));
    // The window is created with new and deletes itself once a close is accepted, so pointers to
    // it end with the close.
    setAttribute(Qt::WA_DeleteOnClose);
    setAcceptDrops(true);
    setWindowTitle(NumberedCaption(this, " Lens Manager"));
    auto* client = new QWidget(this);
    setCentralWidget(client);
    resize(ClientWidth, ClientHeight);
    SetFormFont(this);

    auto* top = new QWidget(client);
    top->setObjectName("PnTop");
    top->setGeometry(0, 0, ClientWidth - SideWidth, TopHeight);
    AddLabel(top, "LbCatalog", "Catalog", {8, 9, 45, 17});
    comboCatalog_ = new QComboBox(top);
    comboCatalog_->setObjectName("ComboCatalog");
    comboCatalog_->setGeometry(55, 6, 220, 22);
    comboFilter_ = new QComboBox(top);
    comboFilter_->setObjectName("ComboFilter");
    comboFilter_->setGeometry(285, 6, 130, 22);
    // The index in this list doubles as the format number given to FindLensCatalogs,
    // LoadDesignCatalog and SaveDesignCatalog, so the order of the items matters.
    for (const char* item : LensCatalogFilters) comboFilter_->addItem(item);
    comboFilter_->setCurrentIndex(0);
    auto* btNew = new QPushButton("...", top);
    btNew->setObjectName("BtNewCatalog");
    btNew->setGeometry(425, 6, 25, 22);
    SetHint(btNew, "New Catalog");
    connect(btNew, &QPushButton::clicked, this, [this] { Run(&TFrmLensManager::CreateLensCatalog); });
    // activated comes only from a choice by the user, not from setCurrentIndex or clear. Code that
    // changes the index therefore has to load and refill by itself.
    connect(comboCatalog_, &QComboBox::activated, this, [this] { Run(&TFrmLensManager::ComboCatalogChange); });
    connect(comboFilter_, &QComboBox::activated, this, [this] { Run(&TFrmLensManager::ComboFilterChange); });

    // The grid has to exist before MakeMenus, which attaches the popup menu to it. It is created
    // without a parent and gets one on the next line.
    MakeGrid();
    grid_->setParent(client);
    grid_->setGeometry(4, TopHeight, ClientWidth - SideWidth - 8, ClientHeight - TopHeight - 4);
    MakeMenus();
    auto* side = new QWidget(client);
    side->setObjectName("PnSideBar");
    side->setGeometry(ClientWidth - SideWidth, 0, SideWidth, ClientHeight);
    MakeSideBar(side);
}

// Defaulted here and not in the header, because unique_ptr needs the complete catalog and design
// types to delete them, and the header only declares their names.
TFrmLensManager::~TFrmLensManager() = default;

// Columns are addressed by their TLensColumn number, so they have to be added in exactly the order
// of that enum, the hidden ones included.
void TFrmLensManager::MakeGrid()
{
    grid_ = new TxpGrid;
    grid_->setObjectName("GrLens");
    grid_->HasPrintPopup = grid_->HasExportPopup = grid_->HasSettingsPopup = grid_->HasFilterPopup = true;
    TGridView& v = grid_->View();
    const auto column = [&v](const char* name, const char* caption, int width, bool visible, TGridValueType type) {
        TGridColumn c = GridColumn(name, caption, width, visible, type);
        // Cells are not edited in place; changes to an entry go through the dialog of
        // EditCatalogEntry.
        c.Editable = false;
        c.Focusable = false;
        if (type != TGridValueType::String) c.Alignment = TGridAlignment::Right;
        return v.AddColumn(c);
    };
    column("lnsDummy", "", 10, false, TGridValueType::String);
    // Hidden from the user, but SelectedDesign and DeleteSelectedDesigns read it to find the
    // entries behind the rows.
    column("lnsID", "ID", 40, false, TGridValueType::Integer);
    column("lnsNr", "N\xba", 35, true, TGridValueType::Integer);
    column("lnsCatalog", "Catalog", 100, true, TGridValueType::String);
    column("lnsStockNum", "Stock #", 90, true, TGridValueType::String);
    column("lnsDiameter", "Diameter", 70, true, TGridValueType::Float);
    column("lnsFL", "F.L.", 70, true, TGridValueType::Float);
    column("lnsElement", "Elem.", 45, true, TGridValueType::Integer);
    column("lnsKeyword", "Keyword", 140, true, TGridValueType::String);
    TGridColumn design = GridColumn("lnsDesign", "Design", 80, true, TGridValueType::String, TGridCellKind::Memo);
    design.ReadOnlyText = true;
    design.MemoWidth = 350;
    v.AddColumn(design);
    // Lets DeleteSelectedDesigns take several rows at once, while the commands built on
    // SelectedDesign still work on one.
    v.MultiSelect = true;
    v.LevelCaption = "Lens Manager";
    v.Summaries.push_back({lnsStockNum, "Total #### Lenses"});
    v.SetFooterVisible(true);
    grid_->Loaded();
    grid_->OnDblClick = [this](int) { Run(&TFrmLensManager::EditCatalogEntry); };
    grid_->OnHeaderRightClick = [this](int column) { grid_->ToggleColumnFilter(column); };
}

void TFrmLensManager::MakeMenus()
{
    popup_ = new QMenu(this);
    popup_->setObjectName("PopupMenu");
    for (const TMenuRow& row : MenuRows) {
        QAction* item = popup_->addAction(FromCp1252(row.Caption));
        item->setObjectName(row.Name);
        item->setStatusTip(FromCp1252(row.Hint));
        connect(item, &QAction::triggered, this, [this, c = row.Command] { Run(c); });
        if (row.SeparatorAfter) popup_->addSeparator();
    }
    // Nothing has been copied yet; CopyDesign enables the item once clipboard_ is filled.
    MenuItem("MiPasteDesign")->setEnabled(false);
    grid_->SetPopupMenu(popup_);
}

void TFrmLensManager::MakeSideBar(QWidget* bar)
{
    const TSideButton buttons[] = {
        {"BtExport", "Export", "Export Catalog", &TFrmLensManager::ExportLensCatalog},
        {"BtDelete", "Delete", "Delete Design", &TFrmLensManager::DeleteSelectedDesigns},
        {"BtPrint", "Print", "Print", &TFrmLensManager::PrintCatalog},
        {"BtClose", "Close", "Close", nullptr},
        {"BtAdd", "Add", "Add Design", &TFrmLensManager::AddCurrentDesign},
        {"BtApply", "Apply", "Apply Design", &TFrmLensManager::ApplyCatalogDesign},
        {"BtFilter", "Filter", "Filter Data", nullptr},
        {"BtImport", "Import", "Import Catalog", &TFrmLensManager::ImportLensCatalogs},
        {"BtInsert", "Insert", "Insert Design", &TFrmLensManager::AppendCatalogDesign},
        {"BtHelp", "Help", "Show help about dialog settings", nullptr},
        {"BtEdit", "Edit", "Edit Design", &TFrmLensManager::EditCatalogEntry},
        {"BtRefresh", "Refresh", "Refresh", nullptr},
    };
    // Each button is 26 high and 31 below the one before, so the twelfth starts at 6 + 11 * 31 =
    // 347 and ends at 373, inside the bar's 430.
    int y = 6;
    for (const TSideButton& b : buttons) {
        auto* button = new QPushButton(FromCp1252(b.Caption), bar);
        button->setObjectName(b.Name);
        button->setGeometry(8, y, SideWidth - 16, 26);
        SetHint(button, b.Hint);
        y += 31;
        const std::string name = b.Name;
        // The buttons table is local to this method, so the lambda copies the member pointer; a
        // reference to b would dangle by the time of a click.
        if (b.Command)
            connect(button, &QPushButton::clicked, this, [this, c = b.Command] { Run(c); });
        else if (name == "BtClose")
            connect(button, &QPushButton::clicked, this, &QWidget::close);
        else if (name == "BtFilter")
            connect(button, &QPushButton::clicked, this, [this] { grid_->ToggleColumnFilter(-1); });
        else if (name == "BtRefresh")
            connect(button, &QPushButton::clicked, this, [this] {
                // Two separate runs: when loading ends in an error box, the grid is still refilled
                // with what catalog_ holds by then.
                Run(&TFrmLensManager::LoadSelectedCatalogs);
                Run(&TFrmLensManager::FillDesignGrid);
            });
        if (name == "BtExport") {
            // The right button pops up the grid's export menu.
            button->setContextMenuPolicy(Qt::CustomContextMenu);
            // The position arrives in the button's own coordinates, while the menu is placed on
            // the screen.
            connect(button, &QWidget::customContextMenuRequested, this,
                    [this, button](QPoint at) { grid_->PopupExportMenu(button->mapToGlobal(at)); });
        }
    }
}

// Searches the popup's children by object name and gives null for a name that is not in MenuRows.
QAction* TFrmLensManager::MenuItem(const char* name) const { return popup_->findChild<QAction*>(name); }

// SelectedDesign and SingleCatalogFile break a command off in its middle, and this wrapper keeps
// that from running on into Qt's event handling.
void TFrmLensManager::Run(void (TFrmLensManager::*command)())
{
    VironApplication::Run([this, command] { (this->*command)(); });
}

void TFrmLensManager::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Centering and the window menu entry belong to the first show only. Spontaneous events come
    // from the window system, for example when a minimized window is restored.
    if (shown_ || event->spontaneous()) return;
    shown_ = true;
    CenterOnScreen(this);
    if (TMainServices* main = MainServices()) windowMenuItem_ = main->AddWindowMenuItem(this, windowTitle());
}

void TFrmLensManager::closeEvent(QCloseEvent* event)
{
    // Ignoring the event keeps the window open; accepting it also deletes the window because of
    // WA_DeleteOnClose.
    if (!CloseWindowAllowed(this, "Ignore changes?")) {
        event->ignore();
        return;
    }
    event->accept();
}

void TFrmLensManager::keyPressEvent(QKeyEvent* event)
{
    // close() goes through closeEvent, so Escape gets the same question as the other ways of
    // closing.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    // Enter moves the focus on as Tab does. Only keys that the focused child leaves unhandled
    // arrive here.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        focusNextChild();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void TFrmLensManager::dragEnterEvent(QDragEnterEvent* event)
{
    // Without this acceptance Qt would not deliver the drop. File types are checked later, in
    // LoadDroppedCatalogs.
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void TFrmLensManager::dropEvent(QDropEvent* event)
{
    std::vector<std::string> names;
    // A URL that is not a local file gives an empty name, which LoadDroppedCatalogs reports as an
    // unsupported format.
    for (const QUrl& url : event->mimeData()->urls()) names.push_back(url.toLocalFile().toStdString());
    event->acceptProposedAction();
    VironApplication::Run([this, &names] { LoadDroppedCatalogs(names); });
}

// Lists the folder's catalogs of the chosen format. Three files give items 0 to 2 and the item for
// all of them at 3; an empty folder gives no items at all. Other methods recognize the last item
// by its position, not its text, so nothing may be added after it.
void TFrmLensManager::FillCatalogList(const std::string& folder)
{
    comboCatalog_->clear();
    for (const std::string& name : FindLensCatalogs(folder, comboFilter_->currentIndex()))
        comboCatalog_->addItem(FromCp1252(name));
    if (comboCatalog_->count() > 0) comboCatalog_->addItem(AllCatalogsItem);
    // Qt selects the first item added to an empty combo box, so the choice is taken back here and
    // left to the caller.
    comboCatalog_->setCurrentIndex(-1);
}

void TFrmLensManager::LoadSelectedCatalogs()
{
    TWaitCursor wait;
    // Cleared before the index is looked at, so with no catalog chosen the result is an empty
    // catalog_.
    catalog_->Clear();
    const int filter = comboFilter_->currentIndex();
    const int index = comboCatalog_->currentIndex();
    if (index < 0) return;
    // The last item stands for all files before it: at index 3 items 0, 1 and 2 are loaded one
    // after the other into the same catalog_.
    if (index == comboCatalog_->count() - 1) {
        for (int i = 0; i < index; ++i)
            LoadDesignCatalog(*catalog_, filter, Cfg.LensCatPath + ToCp1252(comboCatalog_->itemText(i)));
    } else {
        // The folder and the name are joined without a separator, so LensCatPath has to end with
        // one.
        LoadDesignCatalog(*catalog_, filter, Cfg.LensCatPath + ToCp1252(comboCatalog_->currentText()));
    }
}

// Rebuilds all rows from catalog_ in its order. AppendRow has to come first for each entry, since
// the values go to the last row.
void TFrmLensManager::FillDesignGrid()
{
    grid_->BeginUpdate();
    grid_->ClearRows();
    for (int i = 0; i < catalog_->Count(); ++i) {
        const TDsgDataObj& d = *catalog_->GetItem(i);
        std::string text;
        GetDsgText(d, text);
        grid_->AppendRow();
        grid_->SetLastRowValue(lnsID, int64_t{d.CatalogID});
        // A running number from 1 that follows the position, unlike the ID above, which identifies
        // the entry.
        grid_->SetLastRowValue(lnsNr, int64_t{i + 1});
        grid_->SetLastRowValue(lnsCatalog, BareFileName(d.CatalogName));
        grid_->SetLastRowValue(lnsStockNum, d.StockNumber);
        grid_->SetLastRowValue(lnsDiameter, Rounded(d.LensDiameter));
        grid_->SetLastRowValue(lnsFL, Rounded(d.LensFocalLength));
        grid_->SetLastRowValue(lnsElement, int64_t{d.ElementCount});
        grid_->SetLastRowValue(lnsKeyword, d.Keyword);
        grid_->SetLastRowValue(lnsDesign, text);
    }
    grid_->EndUpdate();
}

void TFrmLensManager::ComboCatalogChange()
{
    LoadSelectedCatalogs();
    FillDesignGrid();
}

// FillCatalogList leaves no catalog chosen, so the reload that follows empties catalog_ and the
// grid until the user picks from the new list.
void TFrmLensManager::ComboFilterChange()
{
    FillCatalogList(Cfg.LensCatPath);
    if (comboCatalog_->count() > 0) ComboCatalogChange();
}

// Returns a reference into catalog_, not a copy: EditCatalogEntry changes the entry through it,
// and it must not be used after the entry is deleted or the catalog cleared.
TDsgDataObj& TFrmLensManager::SelectedDesign()
{
    if (!grid_->HasSelectedRows()) ShowErrorAndAbort(DesignNotSelectedText);
    const int64_t id = GridValueToInt(grid_->GetCellValue(lnsID, -1));
    TDsgDataObj* d = catalog_->FindByID(static_cast<int32_t>(id));
    if (!d) ShowErrorAndAbort(DesignNotSelectedText);
    return *d;
}

std::string TFrmLensManager::SingleCatalogFile()
{
    const int index = comboCatalog_->currentIndex();
    // Refuses both no choice and the item for all catalogs. With two files, indexes 0 and 1 pass
    // while -1 and 2 abort the command.
    if (index < 0 || index == comboCatalog_->count() - 1) ShowErrorAndAbort(SelectSingleCatalogText);
    return Cfg.LensCatPath + ToCp1252(comboCatalog_->currentText());
}

// Writes the whole of catalog_ over the chosen file. Import and drop set the combo index to -1, so
// SingleCatalogFile stops their mixed contents from replacing a listed catalog.
void TFrmLensManager::SaveCatalog()
{
    SaveDesignCatalog(*catalog_, comboFilter_->currentIndex(), SingleCatalogFile());
    FillDesignGrid();
}

void TFrmLensManager::CreateLensCatalog()
{
    TFileDialogRequest& dialog = DM().SaveDlg;
    dialog.InitialDir = Cfg.LensCatPath;
    dialog.Title = "Save as";
    dialog.DefaultExt = "lns";
    dialog.Filter = StockLensCatalogFilter;
    // The request belongs to the data module and outlives this call, so a name from an earlier use
    // is removed.
    dialog.FileName.clear();
    // A cancelled dialog or a failed creation leaves the list and the loaded designs as they were.
    if (!TDM::ExecuteSave(dialog) || !CreateEmptyLensCatalog(dialog.FileName)) return;
    FillCatalogList(Cfg.LensCatPath);
    LoadSelectedCatalogs();
}

void TFrmLensManager::ImportLensCatalogs()
{
    TFileDialogRequest& dialog = DM().OpenDialog;
    dialog.Title = "Open Design Catalog";
    dialog.InitialDir = Cfg.LensCatPath;
    dialog.Filter = DesignCatalogFileFilter;
    dialog.AllowMultiSelect = true;
    dialog.DefaultExt = "lns";
    dialog.FileName.clear();
    dialog.FilterIndex = 1;
    const bool ok = TDM::ExecuteOpen(dialog);
    // The request is used again after this call, so multiple selection is switched off before the
    // result is tested, on cancel as well.
    dialog.AllowMultiSelect = false;
    if (!ok) return;
    TWaitCursor wait;
    catalog_->Clear();
    // The loaded files need not be in the list, so no item may look chosen; this also blocks the
    // commands that save to a single catalog.
    comboCatalog_->setCurrentIndex(-1);
    const std::vector<std::string> files = dialog.FileNames.empty() ? std::vector{dialog.FileName} : dialog.FileNames;
    // The dialog counts its filters from 1 and the loader its formats from 0, so filter 2 means
    // format 1. It applies to all chosen files, whatever their extensions.
    for (const std::string& file : files) LoadDesignCatalog(*catalog_, dialog.FilterIndex - 1, file);
    FillDesignGrid();
}

void TFrmLensManager::ExportLensCatalog()
{
    TFileDialogRequest& dialog = DM().SaveDialog;
    const TFileDialogRequest kept = dialog;
    dialog.Title = "Save Design Catalog";
    dialog.InitialDir = Cfg.LensCatPath;
    dialog.Filter = DesignCatalogFileFilter;
    dialog.DefaultExt = "lns";
    dialog.FileName.clear();
    dialog.FilterIndex = 1;
    const bool ok = TDM::ExecuteSave(dialog);
    // The file and filter have to be taken out before the kept request is put back over them.
    const std::string file = dialog.FileName;
    const int filter = dialog.FilterIndex - 1;
    dialog = kept;  // the design dialog keeps its own filter and folder
    if (!ok || filter < 0 || filter >= LensCatalogFilterCount) return;
    std::error_code ec;
    // The error_code form does not throw; if the check itself fails, the file counts as absent and
    // no question is asked.
    if (std::filesystem::exists(file, ec) &&
        AskYesNo("File \"" + BareFileName(file) + "\" exists! Overwrite?") != mrYes)
        return;
    // Saves whatever is loaded, without needing a single chosen catalog, so several imported or
    // listed catalogs can be merged into one file.
    SaveDesignCatalog(*catalog_, filter, file);
}

void TFrmLensManager::ApplyCatalogDesign()
{
    const TDsgDataObj& entry = SelectedDesign();
    // The text and the name are copied out first, so nothing after the save question depends on
    // the catalog entry any more.
    std::string text;
    GetDsgText(entry, text);
    const std::string catalogName = BareFileName(entry.CatalogName);
    TMainServices* main = MainServices();
    // If the user backs out of saving the current file, the current design stays untouched.
    if (main && !main->QuerySaveCurrentFile()) return;
    // The entry is rebuilt in a fresh design and handed over whole. The leading :: selects the
    // free function, since the plain name would find this method.
    TDsgDataObj design;
    ::ApplyCatalogDesign(design, text, catalogName);
    if (main) main->ApplyDesign(design);
}

void TFrmLensManager::AppendCatalogDesign()
{
    const TDsgDataObj& entry = SelectedDesign();
    TMainServices* main = MainServices();
    if (!main) return;
    TDsgDataObj& current = main->CurrentDesign();
    // Starting values for the question, which takes both by reference and can change them.
    int insertAt = 1;
    bool ignoreObject = true;
    if (!main->AskAppendPosition(current.GetSurfaceCount(), insertAt, ignoreObject)) return;
    std::string text;
    GetDsgText(entry, text);
    ::AppendCatalogDesign(current, text, insertAt, ignoreObject);
    // The current design is changed in place here, not replaced through ApplyDesign, so the
    // modified flag is set by hand.
    Globals.DesignModified = true;
    ShowSurfaceEditor();
    main->UpdateStatusPanels();
}

void TFrmLensManager::EditCatalogEntry()
{
    TDsgDataObj& entry = SelectedDesign();
    // Called only for its check: the user is stopped before filling in a dialog whose result could
    // not be saved.
    SingleCatalogFile();
    if (ExecuteLensCatAddDlg(entry, true, false)) SaveCatalog();
}

void TFrmLensManager::AddCurrentDesign()
{
    const std::string file = SingleCatalogFile();
    TMainServices* main = MainServices();
    if (!main) return;
    TDsgDataObj copy;
    // Works on a copy, so the catalog name and the dialog's changes do not reach the current
    // design.
    copy.Assign(main->CurrentDesign());
    copy.CatalogName = BareFileName(file);
    if (!ExecuteLensCatAddDlg(copy, false, false)) return;
    AddCatalogDesign(*catalog_, copy);
    SaveCatalog();
}

void TFrmLensManager::DeleteSelectedDesigns()
{
    SingleCatalogFile();
    if (!grid_->HasSelectedRows()) ShowErrorAndAbort(DesignNotSelectedText);
    // The IDs are collected before anything is deleted, while rows and entries still match.
    const std::vector<int> ids = grid_->GetSelectedValues(lnsID);
    const std::string question = ids.size() == 1 ? "Delete Design N\xba " + std::to_string(ids[0]) + "?"
                                                 : "Delete " + std::to_string(ids.size()) + " selected designs?";
    if (AskYesNo(question) != mrYes) return;
    // Positions shift with each deletion, so each is looked up anew by ID. With positions 0 and 2
    // chosen, the second entry has moved to 1 once the first is gone. IDs not found are skipped.
    for (const int id : ids)
        if (TDsgDataObj* d = catalog_->FindByID(id)) catalog_->Delete(catalog_->IndexOfID(*d));
    SaveCatalog();
}

void TFrmLensManager::CopyDesign()
{
    // Leaves quietly without a selection, where SelectedDesign would show an error.
    if (!grid_->HasSelectedRows()) return;
    // A copy, held by this window, so it can be pasted into another catalog loaded later.
    clipboard_->Assign(SelectedDesign());
    MenuItem("MiPasteDesign")->setEnabled(true);
}

void TFrmLensManager::PasteDesign()
{
    // Checked before the item is disabled, so a refused paste can be repeated after choosing a
    // catalog. A paste that goes on disables the item until the next copy.
    SingleCatalogFile();
    MenuItem("MiPasteDesign")->setEnabled(false);
    AddCatalogDesign(*catalog_, *clipboard_);
    SaveCatalog();
}

void TFrmLensManager::PrintCatalog()
{
    grid_->Print.HeaderRight = PlotDateTimeText(Ui().Now());
    // The footer names the chosen catalog and is empty when none is chosen, as after an import.
    grid_->Print.FooterRight = ToCp1252(comboCatalog_->currentText());
    grid_->Print.PageNumbers = false;
    grid_->PrintGrid(true);
}

void TFrmLensManager::LoadDroppedCatalogs(const std::vector<std::string>& fileNames)
{
    TWaitCursor wait;
    catalog_->Clear();
    comboCatalog_->setCurrentIndex(-1);
    for (const std::string& file : fileNames) {
        const std::string ext = std::filesystem::path(file).extension().string();
        // The extension gives the format number, so files of different formats can be dropped
        // together: ".zmf" is read as format 1 and ".cat" as 2.
        const int filter = ext == ".lns" ? 0 : ext == ".zmf" ? 1 : ext == ".cat" ? 2 : -1;
        // An unsupported file is reported and passed over; the remaining ones are still loaded.
        if (filter < 0)
            ShowError("Unsupported design catalog format " + ext + "!");
        else
            LoadDesignCatalog(*catalog_, filter, file);
    }
    FillDesignGrid();
}

void ShowLensManager() { NewLensManager(); }

TFrmLensManager* NewLensManager()
{
    auto* form = new TFrmLensManager(FindMainForm());
    form->show();
    // The window is already visible, so errors while reading appear over it, and it is returned
    // even if the loading breaks off.
    VironApplication::Run([form] {
        form->FillCatalogList(Cfg.LensCatPath);
        // This does not emit activated, hence the explicit load and fill below. Without catalogs
        // the index stays -1 and the grid is empty.
        if (form->ComboCatalog()->count() > 0) form->ComboCatalog()->setCurrentIndex(0);
        form->LoadSelectedCatalogs();
        form->FillDesignGrid();
    });
    return form;
}
