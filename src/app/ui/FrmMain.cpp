// The main window's life: creation, the start messages, the tray, closing
// and destruction.
#include "app/ui/FrmMain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QVBoxLayout>
#include <QWindow>
#include <filesystem>

#include "app/DataModule.h"
#include "app/WindowList.h"
#include "app/editors/ui/DsgWizard.h"
#include "app/forms/ui/FormRegistry.h"
#include "app/forms/ui/MenuPainter.h"
#include "app/forms/ui/MenuTable.h"
#include "app/forms/ui/ProgramPictures.h"
#include "app/forms/ui/TranslateForm.h"
#include "app/forms/ui/WidgetHelpers.h"
#include "app/ui/BackgroundImage.h"
#include "app/ui/ExitDlg.h"
#include "base/DebugLog.h"
#include "base/Messages.h"
#include "base/ProgramFolder.h"
#include "config/ConfigFile.h"
#include "core/CoreGlobals.h"
#include "core/Def.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "platform/Cp1252.h"
#include "platform/Theme.h"

namespace {

// The deferred start messages travel as events of the window's own queue.
class TStartEvent : public QEvent {
public:
    explicit TStartEvent(TStartMessage message) : QEvent(EventType()), Message(message) {}
    static QEvent::Type EventType()
    {
        static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
        return type;
    }
    const TStartMessage Message;
};

}  // namespace

TFrmMain* MainForm() { return qobject_cast<TFrmMain*>(FindMainForm()); }

TFrmMain::TFrmMain(QWidget* parent) : QMainWindow(parent)
{
    DebugLog("MainForm \"TFrmMain\" - constructing [0x" + AddressText(this) + "]", 0);
    setObjectName(MainWindowName);
    FormCreate();
}

TFrmMain::~TFrmMain()
{
    DebugLog("MainForm - destructor called", 0);
    qApp->removeEventFilter(this);
    // The windows the main window owns go first, as the forms framework
    // frees owned forms before the owner. Each delete shrinks children(), so
    // the windows are collected first; one may free another on its way out.
    QList<QPointer<QWidget>> windows;
    for (QObject* child : children())
        if (auto* w = qobject_cast<QWidget*>(child); w && w->isWindow()) windows << w;
    for (const QPointer<QWidget>& w : windows) delete w.data();
    FormDestroy();
    DebugLog("MainForm - destructor finished", 0);
}

void TFrmMain::FormCreate()
{
    setAcceptDrops(true);
    currentDesign_ = std::make_unique<TDsgDataObj>();
    glasses_ = std::make_unique<TGlassObj>();
    Globals.CurrentDesign = currentDesign_.get();
    Globals.Glasses = glasses_.get();
    ReadConfiguration();
    setWindowIcon(QIcon(ProgramLogo(32)));
    resize(742, 506);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(128, 128, 128));
    setPalette(pal);
    setAutoFillBackground(true);

    auto* client = new QWidget(this);
    auto* column = new QVBoxLayout(client);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    toolbarLine_ = new QWidget(client);
    toolbarLine_->setObjectName("ToolbarLine");
    toolbarLine_->setFixedHeight(4);
    toolbarLine_->setAutoFillBackground(true);
    SetHint(toolbarLine_, "It's a blue line");
    imgBkgr_ = new TBackgroundImage(client);
    imgBkgr_->setObjectName("ImgBkgr");
    column->addWidget(toolbarLine_, 0, Qt::AlignTop);
    column->addWidget(imgBkgr_, 1);
    setCentralWidget(client);

    drawModule_ = new TMenuPainter(this);
    BuildMenus();
    BuildPopupMenus();
    BuildToolbars();
    Commands.ShowDesignWizard = [] { TFrmDsgWizardDlg::ShowDesignWizard(); };
    BuildStatusBar();
    // The client area's pop-up menu.
    client->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(client, &QWidget::customContextMenuRequested, this,
            [this, client](const QPoint& pos) { popupMenuTray_->popup(client->mapToGlobal(pos)); });
    ShowBackgroundImage();
    CreateDataFolders();
    SetCurrentFile("");
    // The application's hints, of every window, and the blue line's drag.
    qApp->installEventFilter(this);
    setWindowState(Qt::WindowMaximized);
    RestoredFromTray = false;
    EnableDesignCommands(false);
    TranslateForm(this, true);
    LoadToolbarLayout();
    ShowViewChecks();
    SetToolbarLine();

    HistoryFiles.MustExist = Cfg.FileMustExists;
    HistoryFiles.IniFileName = GetProgramFolder() + IniFileName;
    // The recent files are in the same file: one that could not be read has
    // said so once already.
    if (settingsError_.empty()) {
        try {
            HistoryFiles.Load();
        } catch (const std::exception& e) {
            settingsError_ = e.what();
        }
    }
    BuildHistoryMenu();

    MiRemoveLineHints();
    MiSetTitlebarClick();
    MiSetToolbarClick();
    MiSetStatusbarClick();
    MiSetLanguageClick();

    CreateTrayIcon();
}

void TFrmMain::ReadConfiguration()
{
    // Problems are shown once the window is up (ShowSettingsProblems).
    try {
        settingsFallbacks_ = LoadConfig(GetProgramFolder() + IniFileName);
    } catch (const std::exception& e) {
        // An unreadable file: the program runs on the defaults.
        SetConfigDefaults();
        settingsError_ = e.what();
    }
}

void TFrmMain::CreateDataFolders()
{
    for (const std::string* folder : {&Cfg.MirrTestPath, &Cfg.LensCalcPath, &Cfg.ConfigPath, &Cfg.ExportPath,
                                      &Cfg.ReportPath, &Cfg.ImagesPath, &Cfg.MacrosPath, &Cfg.DataPath,
                                      &Cfg.TempPath}) {
        std::error_code ec;
        if (!folder->empty()) std::filesystem::create_directories(*folder, ec);
        if (ec) DebugLog("Cannot create the folder " + *folder + ": " + ec.message(), 1);
    }
}

void TFrmMain::FormDestroy()
{
    Globals.CurrentDesign = nullptr;
    Globals.Glasses = nullptr;
    currentDesign_.reset();
    glasses_.reset();
}

void TFrmMain::PostStartMessage(TStartMessage message)
{
    QCoreApplication::postEvent(this, new TStartEvent(message));
}

void TFrmMain::ApplyTitlebar() { MiSetTitlebarClick(); }

bool TFrmMain::ApplyThemeFile(const std::string& path)
{
    if (!::ApplyThemeFile(path)) return false;
    DM().FileTheme = path;
    return true;
}

void TFrmMain::ApplyBuiltInTheme()
{
    ::ApplyBuiltInTheme();
    DM().FileTheme.clear();
}

void TFrmMain::ApplyMenuAndGridColors()
{
    MiSetGradientMenuClick();
    MiSetSolveColorsClick();
    MiSetRowColorsClick();
}

bool TFrmMain::ConfirmExit() { return ::ConfirmExit(); }

bool TFrmMain::event(QEvent* event)
{
    if (event->type() == TStartEvent::EventType()) {
        const TStartMessage message = static_cast<TStartEvent*>(event)->Message;
        HandleStartMessage(*this, message, CmdLineDesignFile);
        if (message == TStartMessage::Looks) {
            ShowSettingsProblems(settingsError_, settingsFallbacks_);
            settingsError_.clear();
            settingsFallbacks_.clear();
        }
        return true;
    }
    // Hints reach ShowHint through the application's filter (eventFilter);
    // the status bar's own message would hide every panel while it shows.
    if (event->type() == QEvent::StatusTip) return true;
    return QMainWindow::event(event);
}

void TFrmMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!event->spontaneous() && !reshowingFrame_) MainFormShow(*this, RestoredFromTray, CmdLineDesignFile);
}

void TFrmMain::closeEvent(QCloseEvent* event)
{
    if (!MainFormCloseQuery(*this)) {
        event->ignore();
        return;
    }
    event->accept();
    // The program ends with its main window: the windows it owns (text
    // viewers, drawing windows) would keep a program without it running.
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

void TFrmMain::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        close();
    else
        QMainWindow::keyPressEvent(event);
}

void TFrmMain::changeEvent(QEvent* event)
{
    // Minimised with a tray icon, the window waits in the tray.
    if (event->type() == QEvent::WindowStateChange && isMinimized() && trayIcon_ && trayIcon_->isVisible())
        QMetaObject::invokeMethod(this, &QWidget::hide, Qt::QueuedConnection);
    QMainWindow::changeEvent(event);
}

bool TFrmMain::eventFilter(QObject* watched, QEvent* event)
{
    // The application's hint: a hint travels up to its window, so every
    // window of the program hands its hints to the main status bar once.
    if (event->type() == QEvent::StatusTip && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow())
        ShowHint(static_cast<QStatusTipEvent*>(event)->tip());
    // Without a title bar the blue line is the handle that moves the window.
    if (watched == toolbarLine_ && event->type() == QEvent::MouseButtonPress && !Cfg.ShowTitlebar &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && windowHandle()) {
        windowHandle()->startSystemMove();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}
