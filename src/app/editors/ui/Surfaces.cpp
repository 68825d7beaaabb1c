/*
 * Shows the surfaces of the current design as a table with menus, a sidebar and a description
 * panel. The window holds the widgets and passes commands to editor_, which reaches back through
 * the hooks set in BindEditor for the selection, the description and the dialogs. Data goes from
 * the design to the table in FillSurfaceGrid and back in StoreSurfaceGrid. Storing happens when
 * the focus leaves the table or the window loses activation, so a refill that must keep the user's
 * edits needs a store before it. Showing the window posts a message that sets up the view and
 * fills it.
 */
#include "app/editors/ui/Surfaces.h"

#include <QAction>
#include <algorithm>
#include <functional>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QStatusBar>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/DataModule.h"
#include "app/PictureList.h"
#include "app/controls/ui/xpGrid.h"
#include "app/editors/ui/EditorPrint.h"
#include "app/editors/ui/PickGlassDlg.h"
#include "app/editors/ui/SolveDlg.h"
#include "app/editors/ui/SurfaceDlg.h"
#include "app/forms/ui/FormRegistry.h"
#include "app/forms/ui/ImageList16.h"
#include "app/forms/ui/MainServices.h"
#include "app/forms/ui/MenuTable.h"
#include "app/forms/ui/TextViewer.h"
#include "app/forms/ui/WidgetHelpers.h"
#include "base/Exceptions.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "platform/CanvasText.h"
#include "platform/VironApplication.h"

namespace {

using TRow = TMenuRow<TFrmSurfaces>;

// The Edit menu; the pop-up menu repeats it with the suffix "Ex". Like
// every base form's menu, it shows pictures only as check marks.
const TRow EditMenuTable[] = {
    {0, "MiEdit", "&Edit", "", piNone, nullptr, "Edit menu"},
    {1, "MiSettings", "&Settings...", "Ctrl+S", piNone, &TFrmSurfaces::MiSettingsClick, "Surface settings dialog"},
    {1, "LnEdit1", "-"},
    {1, "MiUndoSurface", "&Undo", "Ctrl+Z", piNone, &TFrmSurfaces::MiUndoSurfaceClick, "Undo last surface change"},
    {1, "LnEdit2", "-"},
    {1, "MiAddSurface", "&Add Surface", "Ctrl+I", piNone, &TFrmSurfaces::MiAddSurfaceClick,
     "Add new surface after last surface"},
    {1, "MiDelSurface", "&Delete Surface", "Ctrl+Del", piNone, &TFrmSurfaces::MiDelSurfaceClick,
     "&Delete selected surface(s)"},
    {1, "LnEdit3", "-"},
    {1, "MiInsertSurfaceBefore", "Insert Surface  &before", "Ctrl+Ins", piNone,
     &TFrmSurfaces::MiInsertSurfaceBeforeClick, "Insert before selected surface"},
    {1, "MiInsertSurfaceAfter", "Insert Surface &after", "Shift+Ins", piNone, &TFrmSurfaces::MiInsertSurfaceAfterClick,
     "Insert after selected surface"},
    {1, "LnEdit4", "-"},
    {1, "MiFlipSurface", "&Flip Surface", "Ctrl+F", piNone, &TFrmSurfaces::MiFlipSurfaceClick, "Flip selected surface"},
    {1, "LnEdit5", "-"},
    {1, "MiCutSurface", "&Cut Surface", "Ctrl+X", piNone, &TFrmSurfaces::MiCutSurfaceClick, "Cut selected surface"},
    {1, "MiCopySurface", "C&opy Surface", "Ctrl+C", piNone, &TFrmSurfaces::MiCopySurfaceClick, "Copy selected surface"},
    {1, "MiPasteSurface", "&Paste Surface", "Ctrl+V", piNone, &TFrmSurfaces::MiPasteSurfaceClick,
     "Paste selected surface"},
};

// The first column is the level: 0 opens a menu and 1 is an item in it. The names are looked up
// later through Item, so a renamed row must be renamed there too.
const TRow OptionsMenuTable[] = {
    {0, "MiOptions", "&Options", "", piNone, nullptr, "Options menu"},
    {1, "MiShowPrmColumns", "Show &Parameter Columns", "", piNone, &TFrmSurfaces::MiShowPrmColumnsClick,
     "Show/hide all parameter columns"},
    {1, "LnOptions1", "-"},
    {1, "MiShowDescr", "Show De&scription", "", piNone, &TFrmSurfaces::MiShowDescrClick, "Toggle design description"},
};

// The pop-up's names and its one other hint.
const std::pair<const char*, const char*> PopupNames[] = {
    {"MiSettings", "MiSettingsEx"},
    {"MiUndoSurface", "MiUndoEx"},
    {"MiAddSurface", "MiAddSurfaceEx"},
    {"MiDelSurface", "MiDelSurfacesEx"},
    {"MiInsertSurfaceBefore", "MiInsertSurfaceBeforeEx"},
    {"MiInsertSurfaceAfter", "MiInsertSurfaceAfterEx"},
    {"MiFlipSurface", "MiFlipSurfaceEx"},
    {"MiCutSurface", "MiCutSurfaceEx"},
    {"MiCopySurface", "MiCopySurfaceEx"},
    {"MiPasteSurface", "MiPasteSurfaceEx"},
};

// Callers use the result without a check, so the name must be that of an existing menu item.
QAction* Item(QWidget* form, const char* name) { return FindMenuItem(form, name); }

}  // namespace

// editor_ is built on the view of grSRF_, so grSRF_ has to be declared before it in the class. The
// build steps at the end also have an order: the grid takes the pop-up menu made by BuildMenus,
// and the hooks must be set before the editor starts.
TFrmSurfaces::TFrmSurfaces(QWidget* parent)
    : TFrmBase(parent, "TFrmSurfaces"), grSRF_(new TxpGrid), editor_(grSRF_->View(), MainCurrentDesign)
{
    setObjectName("FrmSurfaces");
    setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint);
    setWindowTitle("Surface Editor");
    SetFormFont(this);
    resize(965, 378);
    setMinimumWidth(130);
    if (parent) move(parent->geometry().center() - rect().center());

    auto* central = new QWidget(this);
    auto* row = new QHBoxLayout(central);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto* pnMain = new QWidget(central);
    pnMain->setObjectName("PnMain");
    auto* main = new QVBoxLayout(pnMain);
    main->setContentsMargins(0, 0, 0, 0);
    splitter_ = new QSplitter(Qt::Vertical, pnMain);
    splitter_->setObjectName("PnSettings");
    splitter_->setChildrenCollapsible(false);
    auto* pnTop = new QWidget(splitter_);
    pnTop->setObjectName("PnTop");
    auto* top = new QVBoxLayout(pnTop);
    top->setContentsMargins(0, 0, 0, 0);
    // The grid was created without a parent in the initializer list, because editor_ needs it
    // before any panel exists. From here on the panel owns it.
    grSRF_->setParent(pnTop);
    grSRF_->setObjectName("grSRF");
    top->addWidget(grSRF_);
    pnBottom_ = new QWidget(splitter_);
    pnBottom_->setObjectName("PnBottom");
    auto* bottom = new QVBoxLayout(pnBottom_);
    bottom->setContentsMargins(0, 0, 0, 0);
    memoDescr_ = new QPlainTextEdit(pnBottom_);
    memoDescr_->setObjectName("MemoDescr");
    QFont courier("DejaVu Sans Mono");
    courier.setPixelSize(12);
    memoDescr_->setFont(courier);
    memoDescr_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    SetHint(memoDescr_, "Design description");
    bottom->addWidget(memoDescr_);
    splitter_->addWidget(pnTop);
    splitter_->addWidget(pnBottom_);
    splitter_->setStretchFactor(0, 1);
    // Together 378, the height given to resize above. The stretch factor lets the table, not the
    // description, take the extra height when the window grows.
    splitter_->setSizes({287, 91});
    // Hidden until the first show message sets it by Cfg.ShowDescription.
    pnBottom_->hide();
    main->addWidget(splitter_);
    row->addWidget(pnMain, 1);
    auto* sidebar = new QWidget(central);
    sidebar->setObjectName("PnSidebar");
    sidebar->setFixedWidth(35);
    row->addWidget(sidebar);
    setCentralWidget(central);
    statusBar()->setObjectName("StatusBar");
    statusBar()->setSizeGripEnabled(true);

    BuildMenus();
    BuildSidebar(sidebar);
    BuildGrid();
    BindEditor();
    editor_.Start();
}

TFrmSurfaces::~TFrmSurfaces()
{
    // The window goes with the main window, whose design is gone by then:
    // the focus leaving the table while it closes stores nothing.
    grSRF_->OnExit = nullptr;
    // Read by changeEvent, which could otherwise still store when the window loses activation
    // during destruction.
    destroying_ = true;
}

// Builds the menu bar, a menu of hidden commands and the pop-up of the table. The pop-up is
// derived from the finished Edit menu, so the menu bar has to come first.
void TFrmSurfaces::BuildMenus()
{
    menuBar()->setObjectName("MenuSurfaces");
    BuildMenuBar(menuBar(), MenuDefsOf(this, EditMenuTable));
    QAction* update = menuBar()->addAction("&Update");
    update->setObjectName("MiUpdate");
    update->setStatusTip("Update menu");
    update->setToolTip("Update menu");
    connect(update, &QAction::triggered, this, &TFrmSurfaces::MiUpdateClick);
    BuildMenuBar(menuBar(), MenuDefsOf(this, OptionsMenuTable));
    // There is nothing to undo at the start; the editor switches the item through the
    // UndoEnabledChanged hook.
    Item(this, "MiUndoSurface")->setEnabled(false);
    Item(this, "MiShowPrmColumns")->setCheckable(true);
    Item(this, "MiShowDescr")->setCheckable(true);

    // The hidden hosts of the refill and the write-back.
    auto* hidden = new QMenu(this);
    // This menu is not put into the menu bar. It belongs to the form and gives its two commands a
    // named action.
    hidden->setObjectName("MiHidden");
    AddMenuItem(hidden, {"MiUpdateSurfaces", "&Update Surfaces", "", "",
                         [this] { VironApplication::Run([this] { FillSurfaceGrid(); }); }});
    AddMenuItem(hidden, {"MiGetSurfaces", "Get Surfaces", "", "", [this] { MiGetSurfacesClick(); }});

    popupMenuSRF_ = new QMenu(this);
    popupMenuSRF_->setObjectName("PopupMenuSRF");
    for (QAction* a : menuBar()->findChild<QMenu*>("MiEditMenu")->actions()) {
        if (a->isSeparator()) {
            popupMenuSRF_->addSeparator();
            continue;
        }
        // The result is used without a test for the end, so an item added to the Edit menu also
        // needs its pair in PopupNames.
        const auto name = std::find_if(std::begin(PopupNames), std::end(PopupNames),
                                       [&](const auto& p) { return a->objectName() == p.first; });
        QAction* ex = popupMenuSRF_->addAction(a->text());
        ex->setObjectName(name->second);
        ex->setShortcut(a->shortcut());
        // The original action in the menu bar has the same key. Widget scope keeps the two from
        // competing for it, which Qt would treat as an ambiguous shortcut and trigger neither.
        ex->setShortcutContext(Qt::WidgetShortcut);
        ex->setStatusTip(a->objectName() == "MiSettings" ? "Surfaces settings dialog" : a->statusTip());
        ex->setEnabled(a->isEnabled());
        // The pop-up item has no handler of its own; it triggers the menu item and so takes the
        // same path.
        connect(ex, &QAction::triggered, a, &QAction::trigger);
        // The enabled state was copied once above. Undo is the item that this form switches later,
        // so its copy has to follow the original.
        if (a->objectName() == "MiUndoSurface")
            connect(a, &QAction::changed, ex, [a, ex] { ex->setEnabled(a->isEnabled()); });
    }
}

// Fills the narrow column at the right. The stretch before the last button pushes Close to the
// bottom.
void TFrmSurfaces::BuildSidebar(QWidget* sidebar)
{
    auto* column = new QVBoxLayout(sidebar);
    column->setContentsMargins(3, 4, 4, 4);
    column->setSpacing(2);
    // Wraps the command in VironApplication::Run, as the menu handlers do, so buttons and menus
    // run their commands in the same way.
    auto click = [this](QToolButton* b, std::function<void()> run) {
        connect(b, &QToolButton::clicked, this, [run] { VironApplication::Run(run); });
    };
    click(AddSidebarButton(sidebar, "BtReport", "Report", piReport), [this] { BtReportClick(); });
    btExport_ = AddSidebarButton(sidebar, "BtExport", "Export", piSpreadsheet);
    btPrint_ = AddSidebarButton(sidebar, "BtPrint", "Print", piPrint);
    click(btExport_, [this] { BtExportClick(false); });
    click(btPrint_, [this] { BtPrintClick(false); });
    // A right click reaches these two buttons as a request for a context menu. It calls the same
    // handler as the left click, with true for the right button.
    for (QToolButton* b : {btExport_, btPrint_}) {
        b->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(b, &QWidget::customContextMenuRequested, this, [this, b](QPoint) {
            VironApplication::Run([this, b] { b == btPrint_ ? BtPrintClick(true) : BtExportClick(true); });
        });
    }
    // Triggers the menu item instead of calling its handler: trigger first toggles the check state
    // of a checkable action, and MiShowDescrClick reads that state for its mark.
    click(AddSidebarButton(sidebar, "BtDescr", "Description", piDescription),
          [this] { Item(this, "MiShowDescr")->trigger(); });
    click(AddSidebarButton(sidebar, "BtAdd", "Add Surface", piAddRow), [this] { Item(this, "MiAddSurface")->trigger(); });
    click(AddSidebarButton(sidebar, "BtDelete", "Delete Surface(s)", piDeleteRow),
          [this] { Item(this, "MiDelSurface")->trigger(); });
    // Fills from the design without an explicit store before it.
    click(AddSidebarButton(sidebar, "BtReload", "Refresh", piRefresh), [this] { FillSurfaceGrid(); });
    column->addStretch(1);
    click(AddSidebarButton(sidebar, "BtClose", "Close", piCloseForm), [this] { BtCloseClick(); });
}

// Connects the grid's events to the editor and to the commands of this form. OnInitColumns is set
// before Loaded, so the column setup is in place by the time the grid is loaded.
void TFrmSurfaces::BuildGrid()
{
    grSRF_->HasPrintPopup = grSRF_->HasExportPopup = grSRF_->HasSettingsPopup = true;
    grSRF_->SetHasColumnsBtn(TColumnsBtnType::btBottomLeft);
    grSRF_->OnInitColumns = [this](TxpGrid&) { editor_.InitColumns(); };
    grSRF_->Loaded();
    // The style is asked for per cell and not stored, so it follows the editor's current data and
    // the styles of the data module.
    grSRF_->View().OnGetContentStyle = [this](int record, int column) {
        return editor_.CellStyle(record, column, DM().GridStyles);
    };
    grSRF_->SetPopupMenu(popupMenuSRF_);
    // Leaving the table stores its contents in the design. The destructor clears this handler.
    grSRF_->OnExit = [this] { MiGetSurfacesClick(); };
    grSRF_->OnDblClick = [this](int) { MiSettingsClick(); };
    grSRF_->OnFocusedRecordChanged = [this](int, int record) { editor_.FocusedRecordChanged(record); };
    grSRF_->OnKeyDown = [this](QKeyEvent* event) { return grSRF_->PopupMenuKeyDown(event); };
}

// The hooks let the editor work without knowing the widgets or dialogs. Those that use the form
// capture this, so they are valid only as long as the window exists.
void TFrmSurfaces::BindEditor()
{
    TSurfaceEditorHooks& h = editor_.Hooks;
    // Selected holds the srfID values of the selected rows and stays empty when none is selected;
    // the focused record is given in both cases.
    h.Selection = [this] {
        TSurfaceSelection s;
        s.HasRows = grSRF_->HasSelectedRows();
        s.Focused = grSRF_->FocusedRecord();
        if (s.HasRows) s.Selected = grSRF_->GetSelectedValues(srfID);
        return s;
    };
    h.Description = [this] { return MemoLines(*memoDescr_); };
    h.ShowDescription = [this](const std::vector<std::string>& lines) { SetMemoLines(*memoDescr_, lines); };
    h.EditSurfaceSettings = [](int index) { return TFrmSurfaceDlg::EditSurfaceSettings(index); };
    h.EditSolve = [](int index, int item, int subItem) { return TFrmSolveDlg::EditSolve(index, item, subItem); };
    h.PickGlass = [](TDsgDataObj& design, std::string& glass) { return TFrmPickGlassDlg::PickGlass(design, glass); };
    // Without main services there is no status bar to update and the call does nothing.
    h.DesignChanged = [] {
        if (TMainServices* main = MainServices()) main->UpdateStatusPanels();
    };
    h.UndoEnabledChanged = [this](bool enabled) { Item(this, "MiUndoSurface")->setEnabled(enabled); };
}

// Fill, store and messages

void TFrmSurfaces::FillSurfaceGrid() { editor_.FillSurfaceGrid(); }

// Reached from the focus leaving the table, from the loss of activation, from the hidden Get
// Surfaces item and from WM_StoreAndFill.
void TFrmSurfaces::StoreSurfaceGrid() { editor_.StoreSurfaceGrid(); }

// Queues the message, so it is handled only after the current event has finished, even when posted
// from the same thread. The form is the context of the call, so Qt drops a message still waiting
// when the form is destroyed.
void TFrmSurfaces::PostMessage(TMessage message)
{
    QMetaObject::invokeMethod(
        this, [this, message] { VironApplication::Run([this, message] { HandleMessage(message); }); },
        Qt::QueuedConnection);
}

// WM_StoreAndFill saves and reloads the table; any other message is handled as the show message,
// which sets the caption, width and description panel before filling.
void TFrmSurfaces::HandleMessage(TMessage message)
{
    if (message == WM_StoreAndFill) {
        // The store has to come first, since the fill rebuilds the table from the design and would
        // discard edits not yet written.
        StoreSurfaceGrid();
        FillSurfaceGrid();
        return;
    }
    const TDsgDataObj& d = editor_.Design();
    grSRF_->View().LevelCaption = "Surfaces - " + d.Title;
    // The first show gives the width; later the window keeps the user's.
    if (!sized_)
        if (QWidget* main = FindMainForm()) {
            // A main window 1200 wide gives 1190 here. The flag is set only in this branch, so
            // without a main window the next show tries again.
            resize(main->width() - 10, height());
            sized_ = true;
        }
    // The check, its picture and the panel are all set from the one setting, so they agree after
    // each show message.
    QAction* descr = Item(this, "MiShowDescr");
    descr->setChecked(Cfg.ShowDescription);
    descr->setIcon(Cfg.ShowDescription ? ProgramPicture(piBaseCheckMark) : QIcon());
    pnBottom_->setVisible(Cfg.ShowDescription);
    QPalette pal = memoDescr_->palette();
    pal.setColor(QPalette::Base, ToQColor(Cfg.DescrBkgrColor));
    memoDescr_->setPalette(pal);
    FillSurfaceGrid();
}

// Posts the setup instead of running it here, so it happens after the show event has been dealt
// with and the window has its place on the screen.
void TFrmSurfaces::showEvent(QShowEvent* event)
{
    TFrmBase::showEvent(event);
    PostMessage(WM_ShowForm);
}

// ActivationChange arrives both when the window gains and when it loses activation; the
// isActiveWindow test picks the loss. A dialog that takes the activation counts as leaving too, so
// the table is stored then. A hidden window and one being destroyed store nothing.
void TFrmSurfaces::changeEvent(QEvent* event)
{
    TFrmBase::changeEvent(event);
    // Leaving the window writes the table back (FormDeactivate).
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible() && !destroying_)
        VironApplication::Run([this] { StoreSurfaceGrid(); });
}

// Escape closes the window; other keys go on to the base form.
void TFrmSurfaces::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    TFrmBase::keyPressEvent(event);
}

// Commands

void TFrmSurfaces::MiSettingsClick()
{
    // This and the following command handlers only pass the call on. The editor gets the selected
    // rows from the Selection hook, and the dialogs open through its other hooks.
    VironApplication::Run([this] { editor_.Settings(); });
}
void TFrmSurfaces::MiUndoSurfaceClick()
{
    VironApplication::Run([this] { editor_.Undo(); });
}
void TFrmSurfaces::MiAddSurfaceClick()
{
    VironApplication::Run([this] { editor_.Add(); });
}
void TFrmSurfaces::MiDelSurfaceClick()
{
    VironApplication::Run([this] { editor_.Delete(); });
}
void TFrmSurfaces::MiInsertSurfaceBeforeClick()
{
    VironApplication::Run([this] { editor_.InsertBefore(); });
}
void TFrmSurfaces::MiInsertSurfaceAfterClick()
{
    VironApplication::Run([this] { editor_.InsertAfter(); });
}
void TFrmSurfaces::MiFlipSurfaceClick()
{
    VironApplication::Run([this] { editor_.Flip(); });
}
void TFrmSurfaces::MiCutSurfaceClick()
{
    VironApplication::Run([this] { editor_.Cut(); });
}
void TFrmSurfaces::MiCopySurfaceClick()
{
    VironApplication::Run([this] { editor_.Copy(); });
}
void TFrmSurfaces::MiPasteSurfaceClick()
{
    VironApplication::Run([this] { editor_.Paste(); });
}
void TFrmSurfaces::MiUpdateClick()
{
    // Update reloads the table from the design; the opposite direction is MiGetSurfacesClick.
    VironApplication::Run([this] { FillSurfaceGrid(); });
}
void TFrmSurfaces::MiGetSurfacesClick()
{
    // Also the handler for the focus leaving the grid, so it may run without a menu command.
    VironApplication::Run([this] { StoreSurfaceGrid(); });
}

void TFrmSurfaces::MiShowPrmColumnsClick()
{
    QAction* item = Item(this, "MiShowPrmColumns");
    // The mark starts clear while the columns are shown.
    item->setIcon(item->isChecked() ? ProgramPicture(piBaseCheckMark) : QIcon());
    // Needs the eight parameter columns to be numbered in a row: k runs from 0 to 7, so the last
    // one is srfPrm1 + 7.
    for (int k = 0; k < 8; ++k) grSRF_->View().SetColumnVisible(srfPrm1 + k, item->isChecked());
}

void TFrmSurfaces::MiShowDescrClick()
{
    // The mark (toggled by the item) and the panel toggle each on their own.
    QAction* item = Item(this, "MiShowDescr");
    // The item has already been toggled when this runs, so isChecked gives the new state.
    item->setIcon(item->isChecked() ? ProgramPicture(piBaseCheckMark) : QIcon());
    pnBottom_->setVisible(!pnBottom_->isVisible());
}

void TFrmSurfaces::BtReportClick() { ShowTextViewer("File Data", editor_.Design().GetSummaryText()); }

// The design's file name goes along to the print routine, which also gets the button and which
// mouse button was used.
void TFrmSurfaces::BtPrintClick(bool rightButton)
{
    EditorPrintButton(*grSRF_, btPrint_, rightButton, editor_.Design().FileName);
}

void TFrmSurfaces::BtExportClick(bool rightButton)
{
    // With no records neither the export nor its menu is offered.
    if (grSRF_->RecordCount() == 0) return;
    if (rightButton)
        grSRF_->PopupExportMenu(btExport_->mapToGlobal(btExport_->rect().center()));
    else
        grSRF_->ExportGrid(1, true);
}

void TFrmSurfaces::BtCloseClick() { close(); }

// Keeps to one editor: an existing window is found by its class and reused, and a new one is
// created only when there is none. The window returned has been brought to the front and filled.
TFrmSurfaces* ShowSurfaceEditor()
{
    QWidget* main = FindMainForm();
    auto* editor = FindFormByClass<TFrmSurfaces>();
    if (!editor) {
        editor = CreateBaseForm<TFrmSurfaces>(main);
        // Placed before it is first shown (a window manager places a new
        // window itself); later it stays where the user left it.
        if (main) editor->move(main->x() + 5, main->y() + 100);
    }
    BringFormToFront(editor);
    // An editor that is already open gets no show event and so no show message; this call is what
    // brings a changed design into its table.
    editor->FillSurfaceGrid();
    // The design was replaced or changed: the status bar shows its values.
    if (TMainServices* services = MainServices()) services->UpdateStatusPanels();
    return editor;
}
