/*
 * Shows the glasses held by manager_ in a grid and turns menu, button, key and drop input into
 * calls on that model. A typical command takes the focused row's ID, calls manager_ and ends in
 * FillGlassGrid, which redraws the table from manager_.Set and then calls UpdateCommands. The
 * pop-up menu's actions are the centre of the command state: side-bar buttons tied to one trigger
 * it and copy its enabled state, so the menu has to be built before the side bar. While the code
 * itself fills or resets the catalog combo, syncing_ keeps its signals from loading anything.
 */
#include "catalogs/ui/FrmGlassManager.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include "app/PictureList.h"
#include "app/controls/ui/xpGrid.h"
#include "app/editors/GlassCatalogFiles.h"
#include "app/editors/ui/WLListDlg.h"
#include "app/forms/ui/FormRegistry.h"
#include "app/forms/ui/MainServices.h"
#include "app/forms/ui/TextViewer.h"
#include "app/forms/ui/WidgetHelpers.h"
#include "base/FormatReal.h"
#include "base/Messages.h"
#include "base/TextHelpers.h"
#include "catalogs/GlassGrid.h"
#include "catalogs/ui/FrmGlassDlg.h"
#include "platform/Cp1252.h"
#include "platform/VironApplication.h"

namespace {

// The table's pop-up menu; a separator follows the items marked so. The
// items without a command of their own stay off.
struct TMenuItem {
    // The object name by which Item finds the action; TSideButton::Item and ChangeItems have to
    // spell it the same way.
    const char* Name;
    const char* Caption;
    bool SeparatorAfter;
    // Null for an item without a command; MakePopupMenu then disables it, and a side-bar button
    // tied to it is disabled too.
    void (TFrmGlassManager::*Run)();
};
const TMenuItem MenuItems[] = {
    {"MiNewCatalog", "&New Catalog...", true, &TFrmGlassManager::CreateGlassCatalog},
    {"MiImportCatalog", "&Import Catalog...", false, nullptr},
    {"MiExportCatalog", "&Export Catalog...", true, &TFrmGlassManager::ExportGlassCatalog},
    {"MiEditGlass", "&Edit Glass...", false, &TFrmGlassManager::EditSelectedGlass},
    {"MiAddGlass", "&Add Glass...", false, &TFrmGlassManager::AddNewGlass},
    {"MiDeleteGlass", "&Delete Glass(es)...", true, &TFrmGlassManager::DeleteSelectedGlasses},
    {"MiCopyGlass", "&Copy Glass", false, &TFrmGlassManager::CopyGlass},
    {"MiPasteGlass", "&Paste Glass", true, &TFrmGlassManager::PasteGlass},
    {"MiGlassMap", "Glass &Map", false, nullptr},
    {"MiGlassReport", "Glass &Report", false, &TFrmGlassManager::GetGlassReport},
    {"MiGlassDispersion", "Glass &Dispersion", false, nullptr},
    {"MiGlassTransmission", "Glass &Transmission", false, nullptr},
};

// The side bar, top to bottom: the button, its hint and the menu item it runs.
struct TSideButton {
    // The object name by which Button finds it when MakeSidebar attaches commands and menus.
    const char* Name;
    const char* Hint;
    int Picture;
    const char* Text;  // shown when the button has no picture
    // Null when no menu item stands behind the button; MakeSidebar then handles it by name.
    const char* Item;
};
const TSideButton SideButtons[] = {
    {"BtExport", "Export Catalog", piExport, "", "MiExportCatalog"},
    {"BtDelete", "Delete Glass", piDeleteRow, "", "MiDeleteGlass"},
    {"BtPrint", "Print", piPrint, "", nullptr},
    {"BtAdd", "Add Glass", piAddRow, "", "MiAddGlass"},
    {"BtFilter", "Filter Data", piNone, "Flt", nullptr},
    {"BtImport", "Import Catalog", piImport, "", "MiImportCatalog"},
    {"BtEdit", "Edit Glass", piNone, "Edt", "MiEditGlass"},
    {"BtReport", "Glass Report", piReport, "", "MiGlassReport"},
    {"BtDsp", "Glass Dispersion", piNone, "Dsp", "MiGlassDispersion"},
    {"BtMap", "Glass Map", piNone, "Map", "MiGlassMap"},
    {"BtTrs", "Internal Transmission", piNone, "Trs", "MiGlassTransmission"},
    {"BtRefresh", "Refresh", piRefresh, "", nullptr},
    {"BtHelp", "Help", piHelpIndex, "", nullptr},
    {"BtClose", "Close", piCloseForm, "", nullptr},
};

// The commands that change the catalog file.
const char* const ChangeItems[] = {"MiEditGlass", "MiAddGlass", "MiDeleteGlass", "MiPasteGlass"};

}  // namespace

TFrmGlassManager::TFrmGlassManager(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(UniqueFormName("FrmGlassManager"));
    // Nobody keeps the pointer ShowGlassManager creates, so closing the window is what frees it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowTitle(NumberedCaption(this, " Glass Manager"));
    SetFormFont(this);
    setAcceptDrops(true);
    resize(960, 480);

    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* rows = new QVBoxLayout(central);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    auto* top = new QWidget(central);
    top->setObjectName("PnTop");
    top->setFixedHeight(34);
    rows->addWidget(top);
    MakeTopPanel(top);
    auto* body = new QHBoxLayout;
    body->setSpacing(0);
    rows->addLayout(body, 1);
    auto* sidebar = new QWidget(central);
    sidebar->setObjectName("PnSidebar");
    body->addWidget(sidebar);

    grid_ = new TxpGrid(central);
    grid_->setObjectName("GrGlasses");
    grid_->HasPrintPopup = grid_->HasExportPopup = grid_->HasSettingsPopup = grid_->HasFilterPopup = true;
    grid_->SetHasColumnsBtn(TColumnsBtnType::btBottomLeft);
    AddGlassColumns(grid_->View());
    grid_->View().MultiSelect = true;
    grid_->Loaded();
    grid_->OnDblClick = [this](int) { VironApplication::Run([this] { EditSelectedGlass(); }); };
    // A right click on a header toggles that column's filter, but does nothing while the table is
    // empty.
    grid_->OnHeaderRightClick = [this](int column) {
        if (grid_->RecordCount() > 0) grid_->ToggleColumnFilter(column);
    };
    grid_->setAcceptDrops(true);
    body->addWidget(grid_, 1);

    // The order matters: MakeSidebar looks up the menu's actions and uses them without a null
    // test, and UpdateCommands needs those actions as well. Coming last, it also sets the tied
    // side-bar buttons through the signals connected by then.
    MakePopupMenu();
    grid_->SetPopupMenu(popup_);
    MakeSidebar(sidebar);
    UpdateCommands();
}

void TFrmGlassManager::MakeTopPanel(QWidget* panel)
{
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(6, 4, 6, 4);
    row->addWidget(new QLabel("Catalog", panel));
    comboCatalog_ = new QComboBox(panel);
    comboCatalog_->setObjectName("ComboCatalog");
    comboCatalog_->setMinimumWidth(140);
    row->addWidget(comboCatalog_);
    comboFilter_ = new QComboBox(panel);
    comboFilter_->setObjectName("ComboFilter");
    // Filled before its signal is connected, so that the jump to item 0 loads nothing; FormShow
    // later reads that index for the first load.
    for (const char* text : GlassFilterTexts) comboFilter_->addItem(text);
    row->addWidget(comboFilter_);
    connect(comboCatalog_, &QComboBox::currentIndexChanged, this, [this](int i) {
        // The flag is tested when the signal arrives, so changes made by FillCatalogCombo and
        // LoadDroppedCatalogs pass without effect and only real selections reach the model.
        if (!syncing_) VironApplication::Run([this, i] { ComboCatalogChange(i); });
    });
    connect(comboFilter_, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!syncing_) VironApplication::Run([this, i] { ComboFilterChange(i); });
    });
    // Makes one top-panel button and returns it so that the caller can still set its width. The
    // helper may capture locals by reference because it is used only inside this function; the
    // click handler copies the method pointer, as it runs long after this function has returned.
    auto button = [&](const char* name, const char* text, const char* hint, void (TFrmGlassManager::*run)()) {
        auto* b = new QPushButton(text, panel);
        b->setObjectName(name);
        b->setAutoDefault(false);
        SetHint(b, hint);
        connect(b, &QPushButton::clicked, this, [this, run] { VironApplication::Run([this, run] { (this->*run)(); }); });
        row->addWidget(b);
        return b;
    };
    button("BtNewCatalog", "New...", "New Glass Catalog", &TFrmGlassManager::CreateGlassCatalog)->setFixedWidth(50);
    row->addSpacing(12);
    button("BtCalcIndex", "Calc Index", "Calc refractive index", &TFrmGlassManager::CalcIndex);
    row->addWidget(new QLabel("Index N", panel));
    lbIndex_ = new QLabel(panel);
    lbIndex_->setObjectName("LbIndex");
    lbIndex_->setMinimumWidth(70);
    row->addWidget(lbIndex_);
    row->addWidget(new QLabel(QString::fromUtf8("λ"), panel));
    lbLambda_ = new QLabel(panel);
    lbLambda_->setObjectName("LbLambda");
    lbLambda_->setMinimumWidth(60);
    row->addWidget(lbLambda_);
    row->addWidget(new QLabel("[nm]", panel));
    button("BtClearIndex", "X", "", &TFrmGlassManager::ClearIndex)->setFixedWidth(24);
    row->addStretch(1);
}

void TFrmGlassManager::MakePopupMenu()
{
    popup_ = new QMenu(this);
    popup_->setObjectName("PopupMenuGlasses");
    for (const TMenuItem& m : MenuItems) {
        QAction* a = popup_->addAction(m.Caption);
        a->setObjectName(m.Name);
        // The import, map, dispersion and transmission commands have no
        // action; the menu's Export is the side bar's (a left click there).
        if (m.Run) {
            // The handler gets its own copy of the pointer and does not depend on the loop
            // variable.
            auto run = m.Run;
            connect(a, &QAction::triggered, this, [this, run] { VironApplication::Run([this, run] { (this->*run)(); }); });
        } else {
            a->setEnabled(false);
        }
        if (m.SeparatorAfter) popup_->addSeparator();
    }
}

void TFrmGlassManager::MakeSidebar(QWidget* sidebar)
{
    auto* column = new QVBoxLayout(sidebar);
    column->setContentsMargins(3, 4, 4, 4);
    column->setSpacing(2);
    for (const TSideButton& s : SideButtons) {
        // The stretch takes up the free height above the close button and so pushes it to the
        // bottom of the bar.
        if (std::string(s.Name) == "BtClose") column->addStretch(1);
        QToolButton* b = AddSidebarButton(sidebar, s.Name, s.Hint, s.Picture);
        if (s.Picture == piNone) b->setText(s.Text);
        if (s.Item) {
            QAction* a = Item(s.Item);
            // The present state is copied once, as the changed signal reports later changes only.
            // From then on, switching the action on or off in UpdateCommands is enough to switch
            // the button.
            b->setEnabled(a->isEnabled());
            connect(a, &QAction::changed, b, [a, b] { b->setEnabled(a->isEnabled()); });
            // The click goes through the action, so menu and button share one handler, and a
            // disabled action ignores the trigger.
            connect(b, &QToolButton::clicked, a, &QAction::trigger);
        }
    }
    // Attaches a command to a button that has no menu item. The name has to be in SideButtons,
    // since the lookup result is used unchecked.
    const auto run = [this](const char* name, std::function<void()> command) {
        connect(Button(name), &QToolButton::clicked, this, [command] { VironApplication::Run(command); });
    };
    run("BtPrint", [this] { PrintGlasses(); });
    run("BtFilter", [this] {
        if (grid_->RecordCount() > 0) grid_->ToggleColumnFilter(-1);
    });
    run("BtRefresh", [this] { BtRefreshClick(); });
    run("BtClose", [this] { close(); });
    Button("BtHelp")->setEnabled(false);  // there is no help system to show
    // Right clicks pop up the grid's own menus at the button.
    const struct {
        const char* Name;
        void (TxpGrid::*Popup)(QPoint);
    } menus[] = {{"BtExport", &TxpGrid::PopupExportMenu},
                 {"BtPrint", &TxpGrid::PopupPrintMenu},
                 {"BtFilter", &TxpGrid::PopupFilterMenu}};
    // The request position is relative to the button and is mapped to the screen before the menu
    // opens. With an empty table a right click does nothing.
    for (const auto& m : menus) {
        QToolButton* b = Button(m.Name);
        b->setContextMenuPolicy(Qt::CustomContextMenu);
        auto popup = m.Popup;
        connect(b, &QWidget::customContextMenuRequested, this, [this, b, popup](const QPoint& p) {
            if (grid_->RecordCount() > 0) (grid_->*popup)(b->mapToGlobal(p));
        });
    }
}

// Null for an unknown name. The callers here use the result directly, so a renamed item has to be
// changed in each table that mentions it.
QAction* TFrmGlassManager::Item(const char* name) const { return popup_->findChild<QAction*>(name); }

QToolButton* TFrmGlassManager::Button(const char* name) const { return findChild<QToolButton*>(name); }

void TFrmGlassManager::UpdateCommands()
{
    const bool change = manager_.CanChange();
    for (const char* name : ChangeItems) Item(name)->setEnabled(change);
    // Paste is also in ChangeItems, so the loop has just set it by the catalog alone; this line
    // must follow to add the second condition. With a changeable catalog but CanPaste false, Edit,
    // Add and Delete are on and Paste is off.
    Item("MiPasteGlass")->setEnabled(change && manager_.CanPaste);
}

void TFrmGlassManager::FillCatalogCombo()
{
    // Clearing, adding the first item and setting the index can each send a change signal. Without
    // the flag each of them would call ComboCatalogChange and load a catalog in the middle of the
    // filling.
    syncing_ = true;
    comboCatalog_->clear();
    for (const std::string& c : manager_.Catalogs) comboCatalog_->addItem(FromCp1252(c));
    // The selection comes from the model, so the combo follows manager_.Catalog and not the other
    // way round.
    comboCatalog_->setCurrentIndex(manager_.Catalog);
    syncing_ = false;
}

void TFrmGlassManager::FormShow()
{
    // The filter comes first, because the catalog list and the glasses shown below are read from
    // the model after it.
    manager_.SelectFilter(comboFilter_->currentIndex());
    FillCatalogCombo();
    FillGlassGrid();
}

void TFrmGlassManager::ComboCatalogChange(int index)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    manager_.SelectCatalog(index);
    QApplication::restoreOverrideCursor();
    FillGlassGrid();
}

void TFrmGlassManager::ComboFilterChange(int index)
{
    manager_.SelectFilter(index);
    // Another filter can change the list of catalogs itself, so the combo is rebuilt before the
    // table.
    FillCatalogCombo();
    FillGlassGrid();
}

void TFrmGlassManager::BtRefreshClick()
{
    // Reloads what is already selected; both combos stay as they are.
    manager_.LoadSelectedCatalogs();
    FillGlassGrid();
}

// The leading :: calls the free function of the same name, which this method would otherwise hide.
// The commands are updated here so that each path that refills the table also refreshes what is
// allowed.
void TFrmGlassManager::FillGlassGrid()
{
    ::FillGlassGrid(grid_->View(), manager_.Set);
    UpdateCommands();
}

int TFrmGlassManager::FocusedID() const
{
    // No selected row and a null ID cell both give -1, so callers pass a single "no glass" value
    // on to the model.
    if (!grid_->HasSelectedRows()) return -1;
    const TGridValue id = grid_->GetCellValue(glsID, -1);
    return IsNull(id) ? -1 : static_cast<int>(GridValueToInt(id));
}

void TFrmGlassManager::CreateGlassCatalog()
{
    manager_.CreateGlassCatalog();
    FillGlassGrid();
}

void TFrmGlassManager::ExportGlassCatalog() { manager_.ExportGlassCatalog(); }

void TFrmGlassManager::EditSelectedGlass()
{
    // The dialog edits this local copy, so Cancel leaves the model unchanged. The ID is read once,
    // before the dialog, and names the glass to replace even when its name has been edited.
    TGLSDataObj glass;
    const int id = FocusedID();
    glass.Assign(manager_.SelectedGlass(id));
    if (!TFrmGlassDlg::ExecuteGlassDlg(true, glass)) return;
    manager_.ReplaceGlass(id, glass);
    FillGlassGrid();
}

void TFrmGlassManager::AddNewGlass()
{
    // Starts from a default-constructed glass, which reaches the model only on OK.
    TGLSDataObj glass;
    if (!TFrmGlassDlg::ExecuteGlassDlg(false, glass)) return;
    manager_.AddGlass(glass);
    FillGlassGrid();
}

void TFrmGlassManager::DeleteSelectedGlasses()
{
    std::vector<int> ids;
    // Unlike the commands for one glass, this takes the IDs of all selected rows. Without a
    // selection the empty list still goes to the model, and the table is redrawn only when
    // DeleteGlasses returns true.
    if (grid_->HasSelectedRows()) ids = grid_->GetSelectedValues(glsID);
    if (manager_.DeleteGlasses(ids)) FillGlassGrid();
}

void TFrmGlassManager::CopyGlass()
{
    manager_.CopyGlass(FocusedID());
    // Copying leaves the table alone but can make Paste available, so the commands are updated
    // without a refill.
    UpdateCommands();
}

void TFrmGlassManager::PasteGlass()
{
    manager_.PasteGlass();
    FillGlassGrid();
}

void TFrmGlassManager::CalcIndex()
{
    const int id = FocusedID();
    manager_.SelectedGlass(id);
    std::string lambda;
    TFrmWLListDlg::ExecuteWLListDlg("", lambda);
    // No wavelength chosen: the labels keep the last result.
    if (Trim(lambda).empty()) return;
    const double nm = std::stod(Trim(lambda));
    // IndexAt is evaluated before either label is written, so an exception from it leaves the old
    // index and wavelength together as a matching pair.
    lbIndex_->setText(FromCp1252(Trim(FormatReal(10, 5, manager_.IndexAt(id, nm)))));
    lbLambda_->setText(FromCp1252(Trim(FormatReal(10, 2, nm))));
}

void TFrmGlassManager::ClearIndex()
{
    lbIndex_->clear();
    lbLambda_->clear();
}

void TFrmGlassManager::GetGlassReport()
{
    const int id = FocusedID();
    const std::string text = manager_.GetGlassReport(id);
    ShowTextViewer(manager_.SelectedGlass(id).Name + " Glass Report", text);
}

void TFrmGlassManager::PrintGlasses()
{
    if (grid_->RecordCount() == 0) return;
    // Set anew for each print, so the time is that of printing. In Qt's format MM is the month and
    // mm the minute; swapping them would print wrong values without an error.
    grid_->Print.HeaderRight = QDateTime::currentDateTime().toString("dd/MM/yyyy hh:mm:ss").toStdString();
    grid_->Print.FooterRight = manager_.CatalogText();
    grid_->Print.PageNumbers = false;
    grid_->PrintGrid(false);
}

void TFrmGlassManager::LoadDroppedCatalogs(const std::vector<std::string>& files, bool clear)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    manager_.LoadDroppedCatalogs(files, clear);
    QApplication::restoreOverrideCursor();
    // The combo is set to no selection for the dropped files. The flag keeps this from reaching
    // ComboCatalogChange with index -1, which would select again in the model just loaded.
    syncing_ = true;
    comboCatalog_->setCurrentIndex(-1);
    syncing_ = false;
    FillGlassGrid();
}

void TFrmGlassManager::dragEnterEvent(QDragEnterEvent* event)
{
    // A drag without URLs is left unaccepted, and Qt then sends no drop for it.
    if (!event->mimeData()->hasUrls()) return;
    activateWindow();
    event->acceptProposedAction();
}

void TFrmGlassManager::dropEvent(QDropEvent* event)
{
    std::vector<std::string> files;
    // URLs that are not local files are skipped, so the list may be shorter than the drop, or
    // empty.
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile()) files.push_back(url.toLocalFile().toStdString());
    event->acceptProposedAction();
    // A drop opens the catalogs at once, in place of those on show.
    VironApplication::Run([this, &files] { LoadDroppedCatalogs(files, true); });
}

void TFrmGlassManager::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F10) {
        close();
    } else if (event->key() == Qt::Key_Escape) {
        // close() calls closeEvent before it returns, so the flag is up exactly while that event
        // runs. The reset afterwards matters when the user refuses to close: a later F10 must not
        // ask. It is also valid after a real close, since Qt defers the deletion to the event
        // loop.
        escaping_ = true;
        close();
        escaping_ = false;
    } else {
        QMainWindow::keyPressEvent(event);
    }
}

void TFrmGlassManager::closeEvent(QCloseEvent* event)
{
    // The question belongs to Escape alone; F10, the close button and the title bar go straight
    // through. Ignoring the event keeps the window open.
    if (escaping_ && !CloseWindowAllowed(this, "Ignore changes?")) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void ShowGlassManager()
{
    (new TFrmGlassManager(FindMainForm()))->Start();
}

void TFrmGlassManager::Start()
{
    // The window is shown before FormShow loads the catalogs, so it is already on screen during
    // the load. Without main services there is just no Window menu entry. The caption is trimmed
    // because it is built from a text with a leading space.
    show();
    FormShow();
    if (TMainServices* main = MainServices()) windowMenuItem_ = main->AddWindowMenuItem(this, windowTitle().trimmed());
}
