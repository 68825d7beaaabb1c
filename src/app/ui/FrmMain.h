#pragma once
// The program's main window: it owns the current design, reads the settings
// at creation, runs the start messages once the event loop is going, shows
// the current design file in its caption and asks before the program ends.
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/HistoryFiles.h"
#include "app/MainCommands.h"
#include "app/MainLifecycle.h"
#include "app/StatusPanels.h"
#include "app/forms/ui/MainServices.h"
#include "base/DebugLog.h"

class QAction;
class QLabel;
class QMenu;
class QSystemTrayIcon;
class QPlainTextEdit;
class TBackgroundImage;
class TMenuPainter;
class TDsgDataObj;
class TGlassObj;

class TFrmMain : public QMainWindow, public TMainWindowHost, public TMainServices {
    Q_OBJECT
public:
    explicit TFrmMain(QWidget* parent = nullptr);
    ~TFrmMain() override;

    // Installed by the units that provide them (see app/MainCommands.h).
    TMainCommands Commands;

    bool RestoredFromTray = false;
    std::string CmdLineDesignFile;

    // The current design's file, a full path; empty while no file is named.
    // The caption names it: the program title, " - [", the path (or its
    // bare name by ShowTitlebarFullPath) and "]".
    std::string CurrentFile;
    void SetCurrentFile(const std::string& fileName);

    // The File menu. Every command that replaces the design asks "Save
    // current file?" first (QuerySaveCurrentFile); the caption and the
    // recent files change only after a file was read or written.
    void MiNewClick();
    void MiOpenClick();
    void MiImportClick();
    void MiAppendClick();
    void MiSaveClick();
    void MiSaveAsClick();
    void MiExportClick();
    void MiExportAllClick();
    void MiCloseClick();
    void MiExitClick();
    // Edit > Restore Design: the current file again, without its changes.
    void MiRestoreDsgClick();
    // Edit > Design Catalog: adds the design to a design catalog.
    void MiDsgCatalogClick();
    // Edit > Surfaces: the surface editor.
    void MiSurfacesClick();
    // Edit > Design Wizard, General, Fields and Wavelengths.
    void MiDsgWizardClick();
    void MiGeneralClick();
    void MiFieldsClick();
    void MiWavelengthsClick();
    // Options > Clear File History List.
    void MiClearFileHistoryClick();
    // A new default design, named noname.dsg in the examples folder.
    void NewDesign(bool showSurfaceEditor = true) override;
    // Writes the design to FileName by its extension; with UpdateCaption the
    // file becomes the current file. False when nothing was written.
    bool SaveDesign(const std::string& fileName, bool updateCaption);
    // The Save command; false when nothing was saved.
    bool SaveCurrentFile();
    // One file of Export All; an existing file is replaced only on Yes.
    void ExportDesignAs(std::string fileName);

    // Window menu: Cascade and Close All.
    void MiCascadeClick();
    void MiCloseAllClick();

    void ShowBackgroundImage();
    void InitSysData();
    void ShowHint(const QString& hint);

    // The apply items: one group of settings each, applied to the window.
    void MiSetTitlebarClick();
    void MiSetStatusbarClick();
    void MiSetGradientMenuClick();
    void MiSetRowColorsClick();
    void MiSetSolveColorsClick();
    void SetToolbarLine();
    void MiRemoveLineHints();

    // Recent files: the list, its File-menu entries and their command.
    THistoryFiles HistoryFiles;
    void BuildHistoryMenu();
    void HistoryFilesClickHistoryItem(const std::string& fileName);
    // Design files dropped on the window: the first one is opened.
    void DMTDrop(const std::vector<std::string>& fileNames);

    void TrayIconDblClick();
    // Exit of the tray menu: the shut-down road, also from the tray.
    void MiTIExitClick();

    // Options > Debuging: the chosen item becomes the submenu's only default
    // item and sets the logger's flags.
    void MiDebugingClick(TDebugChoice choice);
    void MiDebugOffClick() { MiDebugingClick(TDebugChoice::Off); }
    void MiDebugDialogClick() { MiDebugingClick(TDebugChoice::Dialog); }
    void MiDebugToFileClick() { MiDebugingClick(TDebugChoice::File); }
    void MiCalculatorClick();
    void MiAboutClick();

    QMenu* MiFile() const { return miFile_; }
    QMenu* MiWindow() const { return miWindow_; }
    QMenu* PopupMenuText() const { return popupMenuText_; }
    TMenuPainter* DrawModule() const { return drawModule_; }
    QLabel* StatusPanel(int index) const { return panels_[static_cast<size_t>(index)]; }
    QWidget* ToolbarLine() const { return toolbarLine_; }
    TBackgroundImage* ImgBkgr() const { return imgBkgr_; }
    QSystemTrayIcon* TrayIcon() const { return trayIcon_; }

    // The text pop-up menu's commands, on the first memo of the window it
    // was opened for.
    void MiPrintTextClick();
    void MiSaveTextAsClick();
    void MiCopyTextToClipBrdClick();
    void MiPasteTextFromClipBrdClick();
    void MiEmailTextClick();

    // TMainWindowHost
    void PostStartMessage(TStartMessage message) override;
    void OpenDesign(const std::string& fileName) override;
    void RunDesignWizard() override;
    bool HasRecentFiles() override;
    void OpenNewestRecentFile() override;
    void ApplyTitlebar() override;
    bool ApplyThemeFile(const std::string& path) override;
    void ApplyBuiltInTheme() override;
    void ApplyMenuAndGridColors() override;
    bool ConfirmExit() override;
    bool QuerySaveCurrentFile() override;
    void SaveToolbarLayout() override;
    void CloseChildWindows() override;

    // TMainServices
    QAction* AddWindowMenuItem(QWidget* window, const QString& caption) override;
    void ApplyMenuStyle() override;
    void SetMenuCheckMark(QAction* item, bool checked) override;
    void SaveGraphicAs(const QImage& picture) override;
    void PrintImage(const QImage& picture) override;
    void PrintText(const QString& text) override;
    void SaveMemoAs(const QPlainTextEdit& memo) override;
    void PopupTextMenu(QWidget* window, const QPoint& globalPos) override;
    TDsgDataObj& CurrentDesign() override { return *currentDesign_; }
    void UpdateStatusPanels() override;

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
    void BuildPopupMenuText();
    void BuildStatusBar();
    void CreateTrayIcon();
    void CreateDataFolders();
    void ReadConfiguration();
    // Open and Import, Save As and Export differ by their dialog only.
    void OpenOrImport(bool import);
    bool SaveAsOrExport(bool exporting);
    // The overwrite question of Save and Save As for an existing file:
    // the name to write (the same or a new version), or "" for none.
    std::string NameToOverwrite(const std::string& fileName);
    void AddToHistory(const std::string& fileName);
    // The first memo of the window the text pop-up menu belongs to.
    QPlainTextEdit* PopupMemo() const;

    QMenu* miFile_ = nullptr;
    QMenu* miWindow_ = nullptr;
    QMenu* popupMenuText_ = nullptr;
    QPointer<QWidget> popupWindow_;
    TMenuPainter* drawModule_ = nullptr;
    QList<QAction*> historyItems_;
    std::array<QLabel*, StatusPanelCount> panels_{};
    QWidget* toolbarLine_ = nullptr;
    TBackgroundImage* imgBkgr_ = nullptr;
    QSystemTrayIcon* trayIcon_ = nullptr;
    // Read at creation, shown once the window is up.
    std::string settingsError_;
    std::vector<std::string> settingsFallbacks_;
    bool reshowingFrame_ = false;
    std::unique_ptr<TDsgDataObj> currentDesign_;
    std::unique_ptr<TGlassObj> glasses_;
};

// The main window, when it exists.
TFrmMain* MainForm();
