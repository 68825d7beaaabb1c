#include "app/ui/FrmMain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QVBoxLayout>
#include <QWindow>
#include <cinttypes>
#include <cstdio>
#include <filesystem>

#include "app/MainCaption.h"
#include "app/SaveQuestion.h"
#include "app/WindowList.h"
#include "app/forms/ui/TranslateForm.h"
#include "app/ui/AboutDlg.h"
#include "app/ui/BackgroundImage.h"
#include "app/ui/CalcDlg.h"
#include "app/ui/ExitDlg.h"
#include "app/ui/FormRegistry.h"
#include "app/ui/MenuTable.h"
#include "app/ui/MenuUtils.h"
#include "app/ui/ProgramPictures.h"
#include "app/ui/WidgetHelpers.h"
#include "base/DebugLog.h"
#include "base/Messages.h"
#include "base/ProgramFolder.h"
#include "config/ConfigFile.h"
#include "core/CoreGlobals.h"
#include "core/Def.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "platform/CanvasText.h"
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

std::string AddressText(const void* p)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%016" PRIXPTR, reinterpret_cast<uintptr_t>(p));
    return buf;
}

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

    BuildMenus();
    BuildStatusBar();
    ShowBackgroundImage();
    CreateDataFolders();
    SetCaptionFile("");
    // The application's hints, of every window, and the blue line's drag.
    qApp->installEventFilter(this);
    setWindowState(Qt::WindowMaximized);
    RestoredFromTray = false;
    TranslateForm(this, true);
    SetToolbarLine();

    HistoryFiles.MustExist = Cfg.FileMustExists;
    HistoryFiles.IniFileName = GetProgramFolder() + IniFileName;
    try {
        HistoryFiles.Load();
    } catch (const std::exception& e) {
        ShowError(e.what());
    }
    BuildHistoryMenu();

    MiRemoveLineHints();
    MiSetTitlebarClick();
    MiSetStatusbarClick();

    CreateTrayIcon();
}

void TFrmMain::ReadConfiguration()
{
    try {
        LoadConfig(GetProgramFolder() + IniFileName);
    } catch (const std::exception& e) {
        // An unreadable file: the program runs on the defaults.
        SetConfigDefaults();
        ShowError(e.what());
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

void TFrmMain::BuildMenus()
{
    // The menus of the bar that hold commands so far, in the bar's order.
    BuildMenuBar(menuBar(),
                 {
                     SubMenuDef("MiFile", "&File", {{"MiExit", "&Exit...", "Alt+X", "", [this] { close(); }}}),
                     SubMenuDef("MiTools", "&Tools",
                                 {SubMenuDef("MiATMTools", "ATM Tools",
                                              {{"MiCalculator", "&Calculator...", "", "", [] { ShowCalculator(); }}})}),
                     SubMenuDef("MiWindow", "&Window",
                                 {{"MiCascade", "C&ascade", "", "", [this] { MiCascadeClick(); }},
                                  {"MiCloseAll", "Cl&ose All", "", "", [this] { MiCloseAllClick(); }},
                                  {"LnWindow", "-"}}),
                     SubMenuDef("MiOptions", "&Options",
                                 {SubMenuDef("MiDebuging", "&Debuging",
                                              {{"MiDebugOff", "Debug &Off", "", "",
                                                [this] { MiDebugingClick(TDebugChoice::Off); }},
                                               {"MiDebugDialog", "Debug &Dialog", "", "",
                                                [this] { MiDebugingClick(TDebugChoice::Dialog); }},
                                               {"MiDebugToFile", "Debug to &File", "", "",
                                                [this] { MiDebugingClick(TDebugChoice::File); }}})}),
                     SubMenuDef("MiHelp", "&Help",
                                 {{"MiAbout", "&About...", "Shift+F10", "", [] { ShowAboutBox(); }}}),
                 });
    miFile_ = menuBar()->findChild<QMenu*>("MiFileMenu");
    miWindow_ = menuBar()->findChild<QMenu*>("MiWindowMenu");
    menuBar()->findChild<QMenu*>("MiDebugingMenu")->setDefaultAction(FindMenuItem(this, "MiDebugOff"));
}

void TFrmMain::BuildStatusBar()
{
    statusBar()->setObjectName("StatusBar");
    SetHint(statusBar(), "Status bar");
    for (int i = 0; i < StatusPanelCount; ++i) {
        auto* panel = new QLabel(statusBar());
        panel->setObjectName(QString("StatusPanel%1").arg(i));
        statusBar()->addWidget(panel);
        panels_[static_cast<size_t>(i)] = panel;
    }
    InitSysData();
}

void TFrmMain::CreateTrayIcon()
{
    if (!QSystemTrayIcon::isSystemTrayAvailable()) return;
    trayIcon_ = new QSystemTrayIcon(windowIcon(), this);
    trayIcon_->setObjectName("TrayIcon");
    trayIcon_->setToolTip(FromCp1252(ProductTitle));
    auto* menu = new QMenu(this);
    menu->setObjectName("PopupMenuTI");
    QAction* restore = AddMenuItem(menu, {"MiTIRestore", "&Restore VIRON", "", "", [this] { TrayIconDblClick(); }});
    menu->setDefaultAction(restore);
    AddMenuItem(menu, {"MiTIExit", "&Exit", "", "", [this] { MiTIExitClick(); }});
    connect(menu, &QMenu::aboutToShow, this, [this, restore] { restore->setEnabled(isHidden()); });
    trayIcon_->setContextMenu(menu);
    connect(trayIcon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason r) {
        if (r == QSystemTrayIcon::DoubleClick) TrayIconDblClick();
    });
    trayIcon_->show();
}

void TFrmMain::SetCaptionFile(const std::string& fileName)
{
    captionFile_ = fileName;
    setWindowTitle(FromCp1252(GetMainCaption(fileName)));
}

bool TFrmMain::IsFileNamed() const { return !captionFile_.empty(); }

QAction* TFrmMain::AddWindowMenuItem(QWidget* window, const QString& caption)
{
    auto* item = new QAction(caption, miWindow_);
    QAction* before = miWindow_->actions().value(3, nullptr);
    miWindow_->insertAction(before, item);
    connect(item, &QAction::triggered, window, [window] { BringFormToFront(window); });
    connect(window, &QObject::destroyed, item, &QObject::deleteLater);
    return item;
}

void TFrmMain::MiCascadeClick() { CascadeAllWindows(); }

void TFrmMain::MiCloseAllClick()
{
    CloseAllChildWindows();
    const QList<QAction*> items = miWindow_->actions();
    for (int i = 3; i < items.size(); ++i) delete items[i];
}

void TFrmMain::ShowBackgroundImage()
{
    imgBkgr_->setVisible(Cfg.ShowBkgr);
    std::error_code ec;
    if (Cfg.ShowBkgr && !Cfg.BkgrPath.empty() && std::filesystem::is_regular_file(Cfg.BkgrPath, ec))
        imgBkgr_->LoadPicture(QString::fromStdString(Cfg.BkgrPath));
    else
        imgBkgr_->ClearPicture();
    imgBkgr_->SetTiled(Cfg.TileBkgr);
}

void TFrmMain::InitSysData()
{
    const auto widths = StatusPanelWidths();
    for (int i = 0; i < StatusPanelCount; ++i) {
        QLabel* panel = panels_[static_cast<size_t>(i)];
        panel->setFixedWidth(widths[static_cast<size_t>(i)]);
        panel->setVisible(widths[static_cast<size_t>(i)] > 0);
    }
}

void TFrmMain::ShowHint(const QString& hint)
{
    InitSysData();
    const auto texts = StatusPanelTexts(ToCp1252(hint), *currentDesign_);
    for (int i = 0; i < StatusPanelCount; ++i)
        panels_[static_cast<size_t>(i)]->setText(FromCp1252(texts[static_cast<size_t>(i)]));
}

void TFrmMain::MiSetTitlebarClick()
{
    // The caption bar goes; the blue line then moves the window. A new
    // frame needs the window shown again, which is no show of the program.
    if (windowFlags().testFlag(Qt::FramelessWindowHint) == !Cfg.ShowTitlebar) return;
    const bool visible = isVisible();
    setWindowFlag(Qt::FramelessWindowHint, !Cfg.ShowTitlebar);
    if (!visible) return;
    reshowingFrame_ = true;
    show();
    reshowingFrame_ = false;
}

void TFrmMain::MiSetStatusbarClick() { statusBar()->setVisible(Cfg.ShowStatusbar); }

void TFrmMain::SetToolbarLine()
{
    QPalette pal = toolbarLine_->palette();
    pal.setColor(QPalette::Window, ToQColor(Cfg.ToolbarLineColor));
    toolbarLine_->setPalette(pal);
    toolbarLine_->setVisible(Cfg.ShowToolbarLine);
}

void TFrmMain::MiRemoveLineHints()
{
    for (QAction* menu : menuBar()->actions()) ClearSeparatorHints(menu, true);
}

void TFrmMain::BuildHistoryMenu()
{
    for (QAction* item : historyItems_) delete item;
    historyItems_.clear();
    HistoryFiles.Rebuild();
    const std::vector<std::string>& files = HistoryFiles.Files();
    for (size_t i = 0; i < files.size(); ++i) {
        auto* item = new QAction(FromCp1252(THistoryFiles::MenuCaption(static_cast<int>(i), files[i])), miFile_);
        item->setObjectName(QString("HistoryFile%1").arg(i + 1));
        item->setStatusTip(QString::fromStdString(files[i]));
        connect(item, &QAction::triggered, this, [this, file = files[i]] { HistoryFilesClickHistoryItem(file); });
        miFile_->addAction(item);
        historyItems_ << item;
    }
}

void TFrmMain::HistoryFilesClickHistoryItem(const std::string& fileName)
{
    if (QuerySaveCurrentFile()) OpenDesign(fileName);
}

void TFrmMain::DMTDrop(const std::vector<std::string>& fileNames)
{
    if (!fileNames.empty() && QuerySaveCurrentFile()) OpenDesign(fileNames.front());
}

void TFrmMain::TrayIconDblClick()
{
    RestoredFromTray = true;
    if (isHidden()) {
        showNormal();
        activateWindow();
    }
}

void TFrmMain::MiTIExitClick()
{
    // A window waiting in the tray is hidden, and closing a hidden window
    // does not end the event loop: it comes back first, then closes.
    TrayIconDblClick();
    close();
}

void TFrmMain::MiDebugingClick(TDebugChoice choice)
{
    static const char* const Items[] = {"MiDebugOff", "MiDebugDialog", "MiDebugToFile"};
    QAction* item = FindMenuItem(this, Items[static_cast<int>(choice)]);
    menuBar()->findChild<QMenu*>("MiDebugingMenu")->setDefaultAction(item);
    DebugLogState.DebugFlags = DebugFlagsOf(choice);
}

void TFrmMain::PostStartMessage(TStartMessage message)
{
    QCoreApplication::postEvent(this, new TStartEvent(message));
}

void TFrmMain::OpenDesign(const std::string& fileName)
{
    if (Commands.OpenDesign)
        Commands.OpenDesign(fileName);
    else
        ShowError("Cannot open " + fileName + ": the main window cannot open designs yet");
}

void TFrmMain::RunDesignWizard()
{
    if (Commands.ShowDesignWizard) Commands.ShowDesignWizard();
}

bool TFrmMain::HasRecentFiles() { return !HistoryFiles.Files().empty(); }

void TFrmMain::OpenNewestRecentFile() { HistoryFilesClickHistoryItem(HistoryFiles.Files().front()); }

void TFrmMain::ApplyTitlebar() { MiSetTitlebarClick(); }

bool TFrmMain::ApplyThemeFile(const std::string& path) { return ::ApplyThemeFile(path); }

void TFrmMain::ApplyBuiltInTheme() { ::ApplyBuiltInTheme(); }

bool TFrmMain::ConfirmExit() { return ::ConfirmExit(); }

bool TFrmMain::QuerySaveCurrentFile()
{
    return QuerySaveModifiedDesign(IsFileNamed(), [this] {
        if (Commands.SaveCurrentFile) return Commands.SaveCurrentFile();
        ShowError("Cannot save " + captionFile_ + ": this program does not write design files yet");
        return false;
    });
}

void TFrmMain::SaveToolbarLayout()
{
    if (Commands.SaveToolbarLayout) Commands.SaveToolbarLayout();
}

void TFrmMain::CloseChildWindows() { CloseAllChildWindows(); }

bool TFrmMain::event(QEvent* event)
{
    if (event->type() == TStartEvent::EventType()) {
        HandleStartMessage(*this, static_cast<TStartEvent*>(event)->Message, CmdLineDesignFile);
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
    if (MainFormCloseQuery(*this))
        event->accept();
    else
        event->ignore();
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

void TFrmMain::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void TFrmMain::dropEvent(QDropEvent* event)
{
    std::vector<std::string> files;
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile()) files.push_back(url.toLocalFile().toStdString());
    event->acceptProposedAction();
    DMTDrop(files);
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
