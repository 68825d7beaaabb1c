#pragma once
// The program's main window: it owns the current design, reads the settings
// at creation, runs the start messages once the event loop is going, shows
// the current design file in its caption and asks before the program ends.
#include <QMainWindow>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/HistoryFiles.h"
#include "app/MainCommands.h"
#include "app/MainLifecycle.h"
#include "app/StatusPanels.h"
#include "base/DebugLog.h"

class QAction;
class QLabel;
class QMenu;
class QSystemTrayIcon;
class TBackgroundImage;
class TDsgDataObj;
class TGlassObj;

class TFrmMain : public QMainWindow, public TMainWindowHost {
    Q_OBJECT
public:
    explicit TFrmMain(QWidget* parent = nullptr);
    ~TFrmMain() override;

    // Installed by the units that provide them (see app/MainCommands.h).
    TMainCommands Commands;

    bool RestoredFromTray = false;
    std::string CmdLineDesignFile;

    // The caption names the current design file (empty: no file).
    void SetCaptionFile(const std::string& fileName);
    bool IsFileNamed() const;

    // Window menu: every window with an entry inserts it here (newest
    // first); the entry brings its window forward and goes when the window
    // is freed.
    QAction* AddWindowMenuItem(QWidget* window, const QString& caption);
    void MiCascadeClick();
    void MiCloseAllClick();

    void ShowBackgroundImage();
    void InitSysData();
    void ShowHint(const QString& hint);

    // The apply items: one group of settings each, applied to the window.
    void MiSetTitlebarClick();
    void MiSetStatusbarClick();
    void SetToolbarLine();
    void MiRemoveLineHints();

    // Recent files: the list, its File-menu entries and their command.
    THistoryFiles HistoryFiles;
    void BuildHistoryMenu();
    void HistoryFilesClickHistoryItem(const std::string& fileName);
    // A design file dropped on the window.
    void DMTDrop(const std::vector<std::string>& fileNames);

    void TrayIconDblClick();
    // Exit of the tray menu: the shut-down road, also from the tray.
    void MiTIExitClick();

    // Options > Debuging: the chosen item becomes the submenu's only default
    // item and sets the logger's flags.
    void MiDebugingClick(TDebugChoice choice);

    QMenu* MiFile() const { return miFile_; }
    QMenu* MiWindow() const { return miWindow_; }
    QLabel* StatusPanel(int index) const { return panels_[static_cast<size_t>(index)]; }
    QWidget* ToolbarLine() const { return toolbarLine_; }
    TBackgroundImage* ImgBkgr() const { return imgBkgr_; }
    QSystemTrayIcon* TrayIcon() const { return trayIcon_; }

    // TMainWindowHost
    void PostStartMessage(TStartMessage message) override;
    void OpenDesign(const std::string& fileName) override;
    void RunDesignWizard() override;
    bool HasRecentFiles() override;
    void OpenNewestRecentFile() override;
    void ApplyTitlebar() override;
    bool ApplyThemeFile(const std::string& path) override;
    void ApplyBuiltInTheme() override;
    bool ConfirmExit() override;
    bool QuerySaveCurrentFile() override;
    void SaveToolbarLayout() override;
    void CloseChildWindows() override;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void FormDestroy();
    void BuildMenus();
    void BuildStatusBar();
    void CreateTrayIcon();
    void CreateDataFolders();
    void ReadConfiguration();

    QMenu* miFile_ = nullptr;
    QMenu* miWindow_ = nullptr;
    QList<QAction*> historyItems_;
    std::array<QLabel*, StatusPanelCount> panels_{};
    QWidget* toolbarLine_ = nullptr;
    TBackgroundImage* imgBkgr_ = nullptr;
    QSystemTrayIcon* trayIcon_ = nullptr;
    std::string captionFile_;
    // Read at creation, shown once the window is up.
    std::string settingsError_;
    std::vector<std::string> settingsFallbacks_;
    bool reshowingFrame_ = false;
    std::unique_ptr<TDsgDataObj> currentDesign_;
    std::unique_ptr<TGlassObj> glasses_;
};

// The main window, when it exists.
TFrmMain* MainForm();
