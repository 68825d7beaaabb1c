/*
 * Puts menus, a sidebar, a grid and a description memo around a TMeritFuncEditor, which does the
 * work on the operands. Menu rows hold pointers to editor methods and go through Run; the editor
 * in turn reaches selection, memo and dialogs through the hooks set in BindEditor. Showing the
 * window posts WM_ShowForm to itself, and handling that message applies the description setting
 * and fills the rows. Menu check states, their icons and the visible parts are separate things
 * that the handlers keep in step.
 */
#include "app/optimize/ui/MeritFunction.h"

#include <QAction>
#include <QCloseEvent>
#include <QDateTime>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/DataModule.h"
#include "app/PictureList.h"
#include "app/ProductInfo.h"
#include "app/controls/ui/xpGrid.h"
#include "app/dialogs/ui/MeritFuncDlg.h"
#include "app/forms/ui/FormRegistry.h"
#include "app/forms/ui/ImageList16.h"
#include "app/forms/ui/MainServices.h"
#include "app/forms/ui/MenuTable.h"
#include "app/forms/ui/WidgetHelpers.h"
#include "app/optimize/ui/OperandDlg.h"
#include "base/Exceptions.h"
#include "base/Messages.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "platform/Cp1252.h"
#include "platform/VironApplication.h"

namespace {

using TRow = TMenuRow<TFrmMeritFunction>;
using E = TMeritFuncEditor;

constexpr const char* MeritFileFilter = "Merit Function File *.mrf|*.mrf|All Files *.*|*.*";

// The Edit menu, repeated by the grid's pop-up menu.
struct TEditRow {
    // "-" makes a separator, and the other fields of that row are then ignored. Any other name
    // becomes the action's object name, by which Item finds it.
    const char* Name;
    const char* Caption;
    const char* Shortcut;
    // Null leaves the entry visible but disabled and unconnected, as for MiUndo.
    void (E::*Command)();
    const char* Hint;
};
const TEditRow EditRows[] = {
    {"MiOperandSettings", "Operand &Settings...", "Ctrl+S", &E::Settings, "Operand settings dialog"},
    {"-", "", "", nullptr, ""},
    {"MiUndo", "&Undo", "Ctrl+Z", nullptr, "Undo last operand change"},
    {"-", "", "", nullptr, ""},
    {"MiAddOperand", "&Add Operand", "Ctrl+I", &E::Add, "Add new operand after last operand"},
    {"MiDeleteOperand", "&Delete Operand", "Ctrl+Del", &E::Delete, "Delete selected operand(s)"},
    {"-", "", "", nullptr, ""},
    {"MiInsertBefore", "Insert Operand  &before", "Ctrl+Ins", &E::InsertBefore, "Insert before selected operand"},
    {"MiInsertAfter", "Insert Operand &after", "Shift+Ins", &E::InsertAfter, "Insert after selected operand"},
    {"-", "", "", nullptr, ""},
    {"MiCutOperand", "&Cut Operand", "Ctrl+X", &E::Cut, "Cut selected operand"},
    {"MiCopyOperand", "C&opy Operand", "Ctrl+C", &E::Copy, "Copy selected operand"},
    {"MiPasteOperand", "&Paste Operand", "Ctrl+V", &E::Paste, "Paste operand after selected operand"},
};

const TEditRow ToolsRows[] = {
    {"MiMFSettings", "MF Settings...", "", &E::MFSettings, "Merit function settings dialog"},
    {"-", "", "", nullptr, ""},
    {"MiLoad", "&Load...", "", &E::Load, "Load merit function from file"},
    {"MiSaveAs", "Save &As...", "", &E::SaveAs, "Save merit function to file"},
};

// These handlers belong to the window and not to the editor, because they change only what is
// visible. Hence the separate table type.
const TRow OptionsMenuTable[] = {
    {0, "MiOptions", "&Options", "", piNone, nullptr, "Options menu"},
    {1, "MiShowParameters", "Show &Parameters", "", piNone, &TFrmMeritFunction::MiShowParametersClick,
     "Show/hide parameter columns"},
    {1, "MiShowComments", "Show Comments", "", piNone, &TFrmMeritFunction::MiShowCommentsClick,
     "Show/hide comment column"},
    {1, "LnOptions1", "-"},
    {1, "MiShowDescription", "Show De&scription", "", piNone, &TFrmMeritFunction::MiShowDescriptionClick,
     "Toggle merit function description"},
};

// Callers use the result without a null test, so the name must belong to an item that BuildMenus
// has already made.
QAction* Item(QWidget* form, const char* name) { return FindMenuItem(form, name); }

// The check state is drawn as an icon, which does not follow the action by itself: call this after
// every change of the checked state.
void SetMark(QAction* item) { item->setIcon(item->isChecked() ? ProgramPicture(piBaseCheckMark) : QIcon()); }

}  // namespace

// editor_ is built on the view of grMF_, so the grid must be initialised first. That order comes
// from the member declarations in the class, not from this list. The grid starts without a parent
// and is owned by the splitter from setParent on.
TFrmMeritFunction::TFrmMeritFunction(QWidget* parent)
    : TFrmBase(parent, "TFrmMeritFunction"), grMF_(new TxpGrid), editor_(grMF_->View(), MainCurrentDesign)
{
    setObjectName("FrmMeritFunction");
    setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint);
    setWindowTitle("Merrit Function Editor");
    SetFormFont(this);
    resize(965, 378);

    auto* central = new QWidget(this);
    auto* row = new QHBoxLayout(central);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto* splitter = new QSplitter(Qt::Vertical, central);
    splitter->setObjectName("Splitter");
    splitter->setChildrenCollapsible(false);
    grMF_->setParent(splitter);
    grMF_->setObjectName("grMF");
    pnDescription_ = new QWidget(splitter);
    pnDescription_->setObjectName("PnDescription");
    auto* bottom = new QVBoxLayout(pnDescription_);
    bottom->setContentsMargins(0, 0, 0, 0);
    memoDescription_ = new QPlainTextEdit(pnDescription_);
    memoDescription_->setObjectName("MemoDescription");
    QFont courier("DejaVu Sans Mono");
    courier.setPixelSize(12);
    memoDescription_->setFont(courier);
    SetHint(memoDescription_, "Merit function description");
    bottom->addWidget(memoDescription_);
    // addWidget moves a widget that is already in the splitter to the end, so these two calls fix
    // the order: index 0 is the grid, index 1 the description. The stretch factor and the sizes
    // below rely on it.
    splitter->addWidget(grMF_);
    splitter->addWidget(pnDescription_);
    splitter->setStretchFactor(0, 1);
    splitter->setSizes({287, 91});
    // Stays hidden until WM_ShowForm applies Cfg.ShowDescription.
    pnDescription_->hide();
    row->addWidget(splitter, 1);
    auto* sidebar = new QWidget(central);
    sidebar->setObjectName("PnSidebar");
    sidebar->setFixedWidth(35);
    row->addWidget(sidebar);
    setCentralWidget(central);
    statusBar()->setObjectName("StatusBar");
    statusBar()->setSizeGripEnabled(true);

    // BuildMenus has to come before BuildGrid, which hands popupMenuMF_ to the grid.
    BuildMenus();
    BuildSidebar(sidebar);
    BuildGrid();
    BindEditor();
}

// Takes only editor methods without arguments or result. The sidebar and the window's own handlers
// go to VironApplication::Run with a lambda instead.
void TFrmMeritFunction::Run(void (TMeritFuncEditor::*command)())
{
    VironApplication::Run([this, command] { (editor_.*command)(); });
}

void TFrmMeritFunction::BuildMenus()
{
    menuBar()->setObjectName("MenuMeritFunction");
    popupMenuMF_ = new QMenu(this);
    popupMenuMF_->setObjectName("PopupMenuMF");
    // Fills the Edit, pop-up and Tools menus alike. Only the pop-up copy differs, in its object
    // names and the reach of its shortcuts.
    auto fill = [this](QMenu* menu, const auto& rows, bool popup) {
        for (const TEditRow& r : rows) {
            if (std::string(r.Name) == "-") {
                menu->addSeparator();
                continue;
            }
            QAction* a = menu->addAction(r.Caption);
            // The suffix keeps the two copies apart: a search for "MiCutOperand" finds the menu
            // bar's action, and "MiCutOperandEx" the pop-up's.
            a->setObjectName(popup ? QString(r.Name) + "Ex" : QString(r.Name));
            a->setShortcut(QKeySequence(r.Shortcut));
            // Two actions with the same key in one window are ambiguous to Qt, and neither would
            // run. The pop-up's copy therefore keeps its shortcut to itself, and the grid passes
            // key presses to it through OnKeyDown.
            if (popup) a->setShortcutContext(Qt::WidgetShortcut);
            a->setStatusTip(r.Hint);
            a->setEnabled(r.Command != nullptr);
            if (r.Command) connect(a, &QAction::triggered, this, [this, c = r.Command] { Run(c); });
        }
    };
    QMenu* edit = menuBar()->addMenu("&Edit");
    edit->setObjectName("MiEditMenu");
    fill(edit, EditRows, false);
    fill(popupMenuMF_, EditRows, true);
    QAction* update = menuBar()->addAction("&Update");
    update->setObjectName("MiUpdate");
    update->setStatusTip("Update operand list");
    connect(update, &QAction::triggered, this, [this] { Run(&E::FillOperandGrid); });
    QMenu* tools = menuBar()->addMenu("&Tools");
    tools->setObjectName("MiToolsMenu");
    fill(tools, ToolsRows, false);
    BuildMenuBar(menuBar(), MenuDefsOf(this, OptionsMenuTable));
    // Has to follow BuildMenuBar, which creates these three items.
    for (const char* name : {"MiShowParameters", "MiShowComments", "MiShowDescription"})
        Item(this, name)->setCheckable(true);
    // setChecked does not emit triggered, so MiShowParametersClick does not run here and the mark
    // is set by hand.
    Item(this, "MiShowParameters")->setChecked(true);
    SetMark(Item(this, "MiShowParameters"));

    // Belongs to the window but is not added to the menu bar.
    auto* hidden = new QMenu(this);
    hidden->setObjectName("MiHidden");
    AddMenuItem(hidden, {"MiUpdateOperands", "&Update Operands", "", "", [this] { Run(&E::FillOperandGrid); }});
}

void TFrmMeritFunction::BuildSidebar(QWidget* sidebar)
{
    auto* column = new QVBoxLayout(sidebar);
    column->setContentsMargins(3, 4, 4, 4);
    column->setSpacing(2);
    // The callable is copied into the connection, so temporary lambdas may be passed.
    auto click = [this](QToolButton* b, std::function<void()> run) {
        connect(b, &QToolButton::clicked, this, [run] { VironApplication::Run(run); });
    };
    btExport_ = AddSidebarButton(sidebar, "BtExport", "Export", piSpreadsheet);
    btPrint_ = AddSidebarButton(sidebar, "BtPrint", "Print", piPrint);
    click(btExport_, [this] { BtExportClick(false); });
    click(btPrint_, [this] { BtPrintClick(false); });
    // A left click runs the default print or export; a right click arrives as a context menu
    // request and calls the same handler with true, which opens the choice of commands.
    for (QToolButton* b : {btExport_, btPrint_}) {
        b->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(b, &QWidget::customContextMenuRequested, this, [this, b](QPoint) {
            VironApplication::Run([this, b] { b == btPrint_ ? BtPrintClick(true) : BtExportClick(true); });
        });
    }
    // Triggers the menu item instead of toggling the panel, so that check state, mark and panel
    // change together.
    click(AddSidebarButton(sidebar, "BtDescription", "Description", piDescription),
          [this] { Item(this, "MiShowDescription")->trigger(); });
    click(AddSidebarButton(sidebar, "BtAddOperand", "Add Operand", piAddRow), [this] { editor_.Add(); });
    click(AddSidebarButton(sidebar, "BtDeleteOperand", "Delete Operand", piDeleteRow), [this] { editor_.Delete(); });
    click(AddSidebarButton(sidebar, "BtRefresh", "Refresh", piRefresh), [this] { editor_.FillOperandGrid(); });
    column->addStretch(1);
    click(AddSidebarButton(sidebar, "BtClose", "Close", piCloseForm), [this] { close(); });
}

void TFrmMeritFunction::BuildGrid()
{
    grMF_->HasPrintPopup = grMF_->HasExportPopup = grMF_->HasSettingsPopup = true;
    grMF_->SetHasColumnsBtn(TColumnsBtnType::btBottomLeft);
    grMF_->OnInitColumns = [this](TxpGrid&) { editor_.InitColumns(); };
    grMF_->Loaded();
    // Every row in the colour of its operand.
    grMF_->View().OnGetContentStyle = [this](int record, int) -> std::optional<TGridStyle> {
        TGridStyle style;
        // The operand is found by the ID in the row and not by the record number, so the colour
        // stays with its operand wherever the row stands. A row without an integer ID, or whose ID
        // matches no operand, keeps the default style.
        const TGridValue id = grMF_->ReadCellValue(mfID, record);
        if (const auto* n = std::get_if<int64_t>(&id))
            if (const TOperandObj* o = editor_.Merit().FindByID(static_cast<int32_t>(*n))) style.Color = o->Color;
        return style;
    };
    grMF_->SetPopupMenu(popupMenuMF_);
    grMF_->OnDblClick = [this](int) { Run(&E::Settings); };
    // Reports the row that was left, not the one entered. A negative previous record means that no
    // row had the focus, and there is nothing to report.
    grMF_->OnFocusedRecordChanged = [this](int previous, int) {
        if (previous < 0) return;
        const TGridValue id = grMF_->ReadCellValue(mfID, previous);
        if (const auto* n = std::get_if<int64_t>(&id)) editor_.FocusedRecordChanged(static_cast<int>(*n));
    };
    grMF_->OnKeyDown = [this](QKeyEvent* event) { return grMF_->PopupMenuKeyDown(event); };
}

// The hooks capture this, which holds because editor_ is a member of the window and does not
// outlive it.
void TFrmMeritFunction::BindEditor()
{
    TMeritEditorHooks& h = editor_.Hooks;
    h.Selection = [this] {
        TMeritSelection s;
        s.HasRows = grMF_->HasSelectedRows();
        // Record -1 stands for the focused row here. Without an integer in the cell, FocusedID
        // keeps its default.
        const TGridValue id = grMF_->GetCellValue(mfID, -1);
        if (const auto* n = std::get_if<int64_t>(&id)) s.FocusedID = static_cast<int>(*n);
        if (s.HasRows) s.Selected = grMF_->GetSelectedValues(mfID);
        return s;
    };
    h.Description = [this] { return MemoLines(*memoDescription_); };
    h.ShowDescription = [this](const std::vector<std::string>& lines) { SetMemoLines(*memoDescription_, lines); };
    h.EditOperand = [](int index) { return TFrmOperandDlg::ExecuteOperandDlg(index); };
    h.EditSettings = [] { return ExecuteMeritFuncDlg(""); };
    // Returns false when the dialog is cancelled and then leaves path untouched. SaveFile below
    // keeps the same rule.
    h.OpenFile = [](std::string& path) {
        TFileDialogRequest& d = PrepareDialog(DM().OpenDlg, "Load Merit Function", MeritFileFilter,
                                              DM().OpenDlg.InitialDir, "mrf", 1);
        if (!TDM::ExecuteOpen(d)) return false;
        path = d.FileName;
        return true;
    };
    h.SaveFile = [](std::string& path) {
        TFileDialogRequest& d = PrepareDialog(DM().SaveDlg, "Save Merit Function As", MeritFileFilter,
                                              DM().SaveDlg.InitialDir, "mrf", 1);
        if (!TDM::ExecuteSave(d)) return false;
        path = d.FileName;
        return true;
    };
    // Leaving the memo stores its text.
    connect(memoDescription_, &QPlainTextEdit::textChanged, this, [this] {
        // textChanged also comes when ShowDescription fills the memo. The focus test keeps such a
        // fill from being stored straight back while the user is elsewhere; typed text is stored
        // with each change.
        if (memoDescription_->hasFocus()) VironApplication::Run([this] { editor_.StoreDescription(); });
    });
}

// Returns at once; the message is handled when the event loop next runs. With this as the context
// object, Qt drops a waiting call if the window is destroyed first.
void TFrmMeritFunction::PostMessage(TMessage message)
{
    QMetaObject::invokeMethod(
        this, [this, message] { VironApplication::Run([this, message] { HandleMessage(message); }); },
        Qt::QueuedConnection);
}

void TFrmMeritFunction::HandleMessage(TMessage message)
{
    if (message == WM_StoreAndFill) {
        // The rows must be read before they are filled again: the other way round, edits still in
        // the grid would be overwritten by the old operands.
        editor_.GetOperands();
        editor_.FillOperandGrid();
        return;
    }
    QAction* descr = Item(this, "MiShowDescription");
    // As setChecked runs no click handler, the mark and the panel are set here as well.
    descr->setChecked(Cfg.ShowDescription);
    SetMark(descr);
    pnDescription_->setVisible(Cfg.ShowDescription);
    grMF_->View().LevelCaption = "Merrit Function - " + editor_.Design().Title;
    editor_.FillOperandGrid();
}

// The work is posted and not done here, so the rows are filled after the show event has been dealt
// with. As each show event posts anew, a reopened window picks up the current title, setting and
// operands.
void TFrmMeritFunction::showEvent(QShowEvent* event)
{
    TFrmBase::showEvent(event);
    PostMessage(WM_ShowForm);
}

// Escape takes the same way out as the Close button, through closeEvent and its question.
void TFrmMeritFunction::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    TFrmBase::keyPressEvent(event);
}

// A refused question ignores the event, and the window stays open with nothing stored. Otherwise
// the description is stored before the base class completes the closing.
void TFrmMeritFunction::closeEvent(QCloseEvent* event)
{
    if (!CloseWindowAllowed(this, "Close Window?")) {
        event->ignore();
        return;
    }
    editor_.StoreDescription();
    TFrmBase::closeEvent(event);
}

// Qt has already flipped the check state when triggered arrives, so the handler only reads it.
void TFrmMeritFunction::MiShowParametersClick()
{
    QAction* item = Item(this, "MiShowParameters");
    SetMark(item);
    // Needs the six parameter columns to have consecutive numbers from mfPrm1 on.
    for (int k = 0; k < 6; ++k) grMF_->View().SetColumnVisible(mfPrm1 + k, item->isChecked());
}

void TFrmMeritFunction::MiShowCommentsClick()
{
    QAction* item = Item(this, "MiShowComments");
    SetMark(item);
    grMF_->View().SetColumnVisible(mfComment, item->isChecked());
}

// Changes the panel but not Cfg.ShowDescription, so the choice lasts until the next WM_ShowForm
// sets the panel from the setting again.
void TFrmMeritFunction::MiShowDescriptionClick()
{
    QAction* item = Item(this, "MiShowDescription");
    SetMark(item);
    pnDescription_->setVisible(item->isChecked());
}

// Header and footer are set anew at each click, before the branch, so that direct printing and the
// pop-up menu both get the present time and file name. An empty grid prints nothing and opens no
// menu.
void TFrmMeritFunction::BtPrintClick(bool rightButton)
{
    if (grMF_->RecordCount() == 0) return;
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(Ui().Now().time_since_epoch()).count();
    TGridPrintSettings& p = grMF_->Print;
    p.HeaderRight = ToCp1252(QLocale().toString(QDateTime::fromSecsSinceEpoch(seconds), QLocale::ShortFormat));
    p.FooterLeft = ProductFullTitle;
    p.FooterRight = "[" + editor_.Design().StoredFileName + "]";
    p.PageNumbers = false;
    if (rightButton)
        grMF_->PopupPrintMenu(btPrint_->mapToGlobal(btPrint_->rect().center()));
    else
        grMF_->PrintGrid(false);
}

void TFrmMeritFunction::BtExportClick(bool rightButton)
{
    if (grMF_->RecordCount() == 0) return;
    if (rightButton)
        grMF_->PopupExportMenu(btExport_->mapToGlobal(btExport_->rect().center()));
    else
        grMF_->ExportGrid(1, true);
}

// Looks for an existing window of the class first, which keeps it to one. The explicit fill is
// needed for an editor that is already visible, since bringing it to the front need not cause a
// show event.
void ShowMeritFunctionEditor()
{
    QWidget* main = FindMainForm();
    auto* editor = FindFormByClass<TFrmMeritFunction>();
    if (!editor) editor = CreateBaseForm<TFrmMeritFunction>(main);
    BringFormToFront(editor);
    editor->FillOperandGrid();
}
