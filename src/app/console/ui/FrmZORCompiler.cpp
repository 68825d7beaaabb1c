/*
 * Shows the macro console: an editor above an output memo, with menus, a sidebar and a caret
 * read-out. file_ holds the file logic and calls back through the view methods to fill the editor,
 * the caption and the recent files. MiCompileClick hands the editor's text to the engine in run_
 * and returns when the macro has ended. Until then Stop, closing and even deletion of the window
 * can happen inside that call, which is why run_ is shared and the callbacks hold a QPointer.
 */
#include "app/console/ui/FrmZORCompiler.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QStatusBar>
#include <QTextBlock>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/PictureList.h"
#include "app/console/ui/ZorHostObjects.h"
#include "app/console/ui/ZorMacroScope.h"
#include "app/forms/ui/FormRegistry.h"
#include "app/forms/ui/ImageList16.h"
#include "app/forms/ui/MainServices.h"
#include "app/forms/ui/MenuTable.h"
#include "app/forms/ui/OverwriteDlg.h"
#include "app/forms/ui/WidgetHelpers.h"
#include "base/Messages.h"
#include "core/Settings.h"
#include "platform/Cp1252.h"
#include "zor/ZorConsole.h"
#include "zor/ZorEngine.h"

namespace {

using F = TFrmZORCompiler;

// Outer 601 x 373 less the frame.
constexpr int ClientWidth = 593;
constexpr int ClientHeight = 339;
constexpr int SidebarWidth = 35;
// The output's starting height; the editor gets the remaining 339 - 100 = 239.
constexpr int OutputHeight = 100;
// One panel is made per width, and the first one shows the caret position.
constexpr int StatusPanelWidths[] = {100, 100, 50};

// The File menu's recent macros follow its seven fixed items.
const TMenuRow<F> MenuTable[] = {
    {0, "MiFile", "&File"},
    {1, "MiNew", "&New", "", piNone, &F::MiNewClick},
    {1, "MiOpen", "&Open...", "", piNone, &F::MiOpenClick},
    {1, "MiSave", "&Save", "", piNone, &F::MiSaveClick},
    {1, "MiSaveAs", "Save &As...", "", piNone, &F::MiSaveAsClick},
    {1, "N1", "-"},
    {1, "MiExit", "E&xit", "", piNone, &F::MiExitClick},
    {1, "N2", "-"},
    {0, "MiCompiler", "&Compiler"},
    {1, "MiCompile", "&Compile and Run", "F9", piNone, &F::MiCompileClick},
    {1, "N3", "-"},
    {1, "MiStop", "&Stop", "Ctrl+F2", piNone, &F::MiStopClick},
    // Kept as the menu offers them; they have nothing to show.
    {0, "MiHelp", "&Help"},
    {1, "MiPascal", "&Pascal"},
    {1, "MiScript", "&Script"},
};

struct TSidebarButton {
    const char* Name;
    const char* Hint;
    int Picture;
    void (F::*Handler)();
};

// The buttons stand from top to bottom in this order. Run, Stop and Close use the menu's handlers,
// so both ways behave alike.
const TSidebarButton SidebarButtons[] = {
    {"BtPrint", "Print", piPrint, &F::BtPrintClick},
    {"BtRun", "Run", piForward, &F::MiCompileClick},
    {"BtStop", "Stop", piStop, &F::MiStopClick},
    {"BtClose", "Close", piExit, &F::MiExitClick},
};

QPlainTextEdit* MakeMemo(QWidget* parent, const char* name)
{
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(name);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // QPlainTextEdit wraps long lines at its width by default, so no sideways scrolling is needed.
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return memo;
}

}  // namespace

// The engine with the console's registrations, the forms and controls its
// macros make, and the line hook's counter, which goes on from run to run.
struct TFrmZORCompiler::TRunState {
    TZorEngine Engine;
    // Has to stay below Engine: it is built from the engine's registry, and members are destroyed
    // in reverse order, so the scope goes while the engine still exists.
    TZorMacroScope Scope{Engine.Registry()};
    int HookCounter = 0;
};

TFrmZORCompiler::TFrmZORCompiler(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowStaysOnTopHint), run_(std::make_shared<TRunState>())
{
    setObjectName(UniqueFormName("FrmZORCompiler"));
    // An accepted close deletes the window, so no caller has to free it.
    setAttribute(Qt::WA_DeleteOnClose);
    SetFormFont(this);
    resize(ClientWidth, ClientHeight);
    BuildMenus();

    auto* central = new QWidget(this);
    auto* row = new QHBoxLayout(central);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    splitter_ = new QSplitter(Qt::Vertical, central);
    splitter_->setObjectName("PnMemos");
    splitter_->setHandleWidth(3);
    splitter_->setStyleSheet("QSplitter::handle { background: grey; }");
    // Keeps either memo from being dragged down to nothing.
    splitter_->setChildrenCollapsible(false);
    memo1_ = MakeMemo(splitter_, "Memo1");
    memo2_ = MakeMemo(splitter_, "Memo2");
    memo2_->setReadOnly(true);
    splitter_->addWidget(memo1_);
    splitter_->addWidget(memo2_);
    // When the window grows, the editor takes the extra height and the output keeps its own.
    splitter_->setStretchFactor(0, 1);
    splitter_->setStretchFactor(1, 0);
    splitter_->setSizes({ClientHeight - OutputHeight, OutputHeight});
    row->addWidget(splitter_, 1);
    row->addWidget(BuildSidebar(central));
    setCentralWidget(central);
    BuildStatusBar();

    // Fires for text set by the program as well as for typing, so file_ clears its modified flag
    // after each filling of the editor.
    connect(memo1_, &QPlainTextEdit::textChanged, this, [this] { file_.EditorChanged(); });
    // Keys arrive at the memo itself but mouse presses at its viewport, so the filter is needed on
    // both.
    memo1_->installEventFilter(this);
    memo1_->viewport()->installEventFilter(this);

    TZorRegistry& registry = run_->Engine.Registry();
    ZorRegisterClassLibraries(registry, &run_->Scope);
    // WriteLn writes into the console that runs the macro.
    ZorRegisterConsoleRoutines(registry, [self = QPointer<F>(this)](const std::string& line) {
        // The engine holds this callback and can outlive the window, in which case the line is
        // dropped.
        if (!self) return;
        // The first line of a run brings the console to the front; later ones leave the window
        // order alone. MiCompileClick resets the flag.
        if (!self->outputShown_) BringFormToFront(self);
        self->outputShown_ = true;
        self->WriteLine(line);
    });
    // Declares names and types only. The values are bound for each run by BindVariables in
    // MiCompileClick.
    registry.AddVariable("Memo1", "TMemo");
    registry.AddVariable("Memo2", "TMemo");
    registry.AddVariable("Self", "TForm");
    registry.AddVariable("Application", "TApplication");
    run_->Engine.SetLineHook(ZorEventPumpHook(run_->HookCounter));
    TZorMacroScope& scope = run_->Scope;
    // Enters widgets that exist already, so that WrapperOf can later give the object a macro sees
    // for each of them.
    scope.Adopt(memo1_, "TMemo", TZorKind::Memo);
    scope.Adopt(memo2_, "TMemo", TZorKind::Memo);
    scope.Adopt(this, "TForm", TZorKind::ConsoleForm);
    // Events refused after their macro ended are reported in the output.
    scope.Report = [self = QPointer<F>(this)](const std::string& line) {
        if (self) self->WriteLine(line);
    };

    // Start calls back into this window to fill the editor, the recent files and the caption, so
    // the memos and the File menu have to exist by now.
    file_.Start();
    CenterOnScreen(this);
}

TFrmZORCompiler::~TFrmZORCompiler()
{
    // A window freed under a run (by its owner) lets the macro end; the run
    // keeps the engine until then. The macros' windows go with the console.
    run_->Engine.Stop();
    run_->Scope.EndModalLoops();
    run_->Scope.FreeAll();
}

bool TFrmZORCompiler::Running() const { return run_->Engine.Running(); }

void TFrmZORCompiler::BuildMenus()
{
    menuBar()->setObjectName("MainMenu");
    BuildMenuBar(menuBar(), MenuDefsOf(this, MenuTable));
    // Kept for ShowRecentFiles, which adds its items to this menu.
    miFile_ = FindMenuItem(this, "MiFile");
}

QWidget* TFrmZORCompiler::BuildSidebar(QWidget* parent)
{
    auto* sidebar = new QWidget(parent);
    sidebar->setObjectName("PnSidebar");
    sidebar->setFixedWidth(SidebarWidth);
    SetHint(sidebar, "Sidebar");
    auto* column = new QVBoxLayout(sidebar);
    column->setContentsMargins(3, 4, 3, 4);
    column->setSpacing(4);
    for (const TSidebarButton& b : SidebarButtons) {
        auto* button = new QToolButton(sidebar);
        button->setObjectName(b.Name);
        button->setAutoRaise(true);
        button->setIcon(ProgramPicture(b.Picture));
        // 35 - 6 = 29 pixels square, which fills the width between the column's side margins of 3.
        button->setFixedSize(SidebarWidth - 6, SidebarWidth - 6);
        SetHint(button, b.Hint);
        connect(button, &QToolButton::clicked, this, b.Handler);
        column->addWidget(button);
    }
    // Takes up the remaining height, so the buttons stay together at the top.
    column->addStretch(1);
    return sidebar;
}

void TFrmZORCompiler::BuildStatusBar()
{
    statusBar()->setObjectName("StatusBar");
    for (int width : StatusPanelWidths) {
        auto* panel = new QLabel(statusBar());
        panel->setFixedWidth(width);
        statusBar()->addWidget(panel);
        panels_.push_back(panel);
    }
}

// Runs the macro to its end inside this call. After ZorCompileAndRun the window may be gone, so
// the code there uses the local run and self and touches a member only once self has been tested.
void TFrmZORCompiler::MiCompileClick()
{
    // F9 or the Run button can arrive while a macro is running; a second run on the same engine is
    // not started.
    if (Running()) return;
    ClearOutput();
    outputShown_ = false;
    // The run may outlive the window (its owner may free it meanwhile):
    // the engine stays with the run, and the window is reached only while
    // it exists.
    const std::shared_ptr<TRunState> run = run_;
    const QPointer<F> self(this);
    TZorSourceRequest source;
    source.MainFileName = file_.FileName();
    // The text comes from the editor and not from the file, so unsaved changes run too and a new
    // macro needs no file.
    for (const std::string& line : EditorLines()) source.MainText += line + "\r\n";
    source.MacroFolder = ZorMacroFolder();
    TZorConsoleIo io;
    io.WriteLine = [self](const std::string& line) {
        if (self) self->WriteLine(line);
    };
    io.MoveCaret = [self](const TZorPlace& place) {
        if (self && place.InMainFile) self->MoveCaret(place.Line - 1, place.Col - 1);
    };
    // Captures run as well, since the scope has to exist for as long as the engine may ask for the
    // bindings.
    io.BindVariables = [self, run](TZorEngine& engine) {
        if (!self) return;
        TZorMacroScope& scope = run->Scope;
        engine.BindVariable("Memo1", scope.WrapperOf(self->memo1_));
        engine.BindVariable("Memo2", scope.WrapperOf(self->memo2_));
        engine.BindVariable("Self", scope.WrapperOf(self));
        engine.BindVariable("Application", new TZorApplication(engine.Registry()));
    };
    run->Scope.BeginRun();
    ZorCompileAndRun(run->Engine, source, io);
    run->Scope.RunEnded();
    // A close asked for during the run was put off by closeEvent and is carried out here. The test
    // of self comes first because closeAfterRun_ belongs to the window.
    if (self && closeAfterRun_) close();
}

void TFrmZORCompiler::MiStopClick()
{
    run_->Engine.Stop();
    // A macro waiting for its modal form stops too.
    run_->Scope.EndModalLoops();
}

void TFrmZORCompiler::BtPrintClick()
{
    // Without main services there is nothing to print with, and the click does nothing.
    if (TMainServices* main = MainServices()) main->PrintText(memo1_->toPlainText());
}

void TFrmZORCompiler::WriteLine(const std::string& line) { memo2_->appendPlainText(MemoText(line)); }

std::vector<std::string> TFrmZORCompiler::EditorLines() const
{
    const QString text = memo1_->toPlainText();
    // "A\nB\n" splits into "A", "B" and an empty part, and dropping the last leaves two lines. An
    // empty text splits into one empty part and so gives no lines.
    QStringList parts = text.split('\n');
    // The lines of the memo: a final line break starts no line.
    if (text.isEmpty() || text.endsWith('\n')) parts.removeLast();
    std::vector<std::string> lines;
    lines.reserve(static_cast<size_t>(parts.size()));
    for (const QString& part : parts) lines.push_back(ToCp1252(part));
    return lines;
}

void TFrmZORCompiler::SetEditorLines(const std::vector<std::string>& lines)
{
    QStringList parts;
    for (const std::string& line : lines) parts << FromCp1252(line);
    // Replaces the whole document, which also empties the undo history and emits textChanged.
    memo1_->setPlainText(parts.join('\n'));
}

void TFrmZORCompiler::ClearOutput() { memo2_->clear(); }

void TFrmZORCompiler::ShowCaption(const std::string& caption) { setWindowTitle(FromMessageText(caption)); }

void TFrmZORCompiler::ShowRecentFiles()
{
    // Deleting an action also takes it out of the menu. The list is cleared next, so no pointer to
    // a deleted item is left for the following call.
    for (QAction* item : historyItems_) delete item;
    historyItems_.clear();
    QMenu* menu = miFile_->menu();
    const std::vector<std::string>& files = file_.History().Files();
    for (size_t i = 0; i < files.size(); ++i) {
        // "&1 " and the bare name, which is UTF-8.
        auto* item = new QAction(QString::fromStdString(THistoryFiles::MenuCaption(static_cast<int>(i), files[i])), menu);
        item->setObjectName(QString("HistoryMacro%1").arg(i + 1));
        item->setStatusTip(QString::fromStdString(files[i]));
        // The path is copied into the handler, because opening a macro changes the history's list
        // while the handler is running.
        connect(item, &QAction::triggered, this, [this, file = files[i]] { file_.OpenRecent(file); });
        menu->addAction(item);
        historyItems_.push_back(item);
    }
}

// The leading :: picks the free function; without it this method would call itself.
int TFrmZORCompiler::AskOverwrite() { return ::AskOverwrite(); }

void TFrmZORCompiler::ShowCaretPosition()
{
    // Both numbers count from 0 and are shown that way, so the start of the text reads 0 : 0.
    const QTextCursor cursor = memo1_->textCursor();
    panels_[0]->setText(QString::fromStdString(ZorCaretText(cursor.blockNumber(), cursor.positionInBlock())));
}

void TFrmZORCompiler::MoveCaret(int line, int column)
{
    // A negative line goes to the first one; a line past the end gives an invalid block and the
    // caret stays where it is.
    const QTextBlock block = memo1_->document()->findBlockByNumber(std::max(line, 0));
    if (!block.isValid()) return;
    QTextCursor cursor(block);
    // A block's length includes its line separator, so length - 1 is the position after the last
    // character. For "End." the length is 5, and column 9 becomes 4.
    cursor.setPosition(block.position() + std::clamp(column, 0, std::max(block.length() - 1, 0)));
    memo1_->setTextCursor(cursor);
    memo1_->ensureCursorVisible();
    memo1_->setFocus();
}

bool TFrmZORCompiler::eventFilter(QObject* watched, QEvent* event)
{
    // On release the key has already moved the caret, so the position can be read at once.
    if (watched == memo1_ && event->type() == QEvent::KeyRelease) ShowCaretPosition();
    // The press moves the caret after the filter has seen it.
    if (watched == memo1_->viewport() && event->type() == QEvent::MouseButtonPress)
        QMetaObject::invokeMethod(this, [this] { ShowCaretPosition(); }, Qt::QueuedConnection);
    // Events are only watched here and still reach the memo.
    return QMainWindow::eventFilter(watched, event);
}

// Asks first about open macro windows and then about closing or unsaved changes; a refusal ends
// the attempt. If a macro is running, the close is put off and MiCompileClick repeats it after the
// run. That second pass has closeAfterRun_ set and so asks nothing again.
void TFrmZORCompiler::closeEvent(QCloseEvent* event)
{
    // Close All closes the macro's windows too, without asking.
    if (!closeAfterRun_ && run_->Scope.FormsOpen() && !CloseQuerySkipped(this) &&
        AskYesNo(ZorCloseMacroFormsQuestion) != mrYes) {
        event->ignore();
        return;
    }
    if (!closeAfterRun_) {
        // "Close window?" when that question is on; otherwise, and whenever
        // Close All closes the console, the unsaved-changes question, so no
        // macro is given up unasked.
        const bool allowed = Cfg.ShowCloseQueryDlg && !CloseQuerySkipped(this) ? CloseWindowAllowed(this)
                                                                                 : file_.QuerySaveChanges();
        if (!allowed) {
            event->ignore();
            return;
        }
    }
    if (Running()) {
        // The macro stops first; the window closes when the run has returned.
        closeAfterRun_ = true;
        MiStopClick();
        // The window has to stay for now, since the run's call is still active below this event.
        event->ignore();
        return;
    }
    // The macro's windows are freed before the close is accepted; the destructor does the same for
    // a console that is deleted without a close.
    run_->Scope.FreeAll();
    event->accept();
}

// Opens a further console on each call. The main form owns it, so it goes with that form if it was
// not closed before.
void ShowZORCompiler()
{
    auto* console = new TFrmZORCompiler(FindMainForm());
    console->show();
}
