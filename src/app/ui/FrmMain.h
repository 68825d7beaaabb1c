#pragma once
// The program's main window: it owns the current design, reads the settings
// at creation, runs the start messages once the event loop is going, shows
// the current design file in its caption and asks before the program ends.
// Its menus, pop-up menus and toolbars are tables (FrmMainMenus.cpp,
// FrmMainToolbars.cpp); most commands open another window through its entry
// routine.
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
#include "app/dialogs/ToolHost.h"
#include "app/ToolbarLayout.h"
#include "app/forms/ui/MainServices.h"
#include "app/forms/ui/MenuTable.h"
#include "base/DebugLog.h"
#include "base/UiServices.h"
#include "core/CoreGlobals.h"
#include "core/Settings.h"

class QAction;
class QLabel;
class QMenu;
class QSystemTrayIcon;
class QPlainTextEdit;
class QToolBar;
class TBackgroundImage;
class TMenuPainter;
class TDsgDataObj;
class TGlassObj;
class TPictureControl;
class TStatusPanelBar;

class TFrmMain : public QMainWindow, public TMainWindowHost, public TMainServices, public TToolHost {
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
    // True while the current file is only the name a new or applied design gets
    // (noname.dsg in the examples folder): nothing was read from it or
    // written to it, so Save asks for a name as Save As does, and a file of
    // that name left from earlier is not replaced unasked.
    bool CurrentFileIsNewName = false;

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
    // Options > Clear File History List.
    void MiClearFileHistoryClick();
    // A new default design, named noname.dsg in the examples folder.
    void NewDesign(bool showSurfaceEditor = true) override;
    // Writes the design to FileName by its extension; with UpdateCaption the
    // file becomes the current file. False when nothing was written.
    bool SaveDesign(const std::string& fileName, bool updateCaption);
    // The Save command; false when nothing was saved. Without a file of its
    // own (none named, or a new design's name) it is Save As.
    bool SaveCurrentFile();
    // One file of Export All; an existing file is replaced only on Yes.
    void ExportDesignAs(std::string fileName);

    // Commands whose window is not built yet show the one information text;
    // Optimization and Tolerancing show theirs for good.
    void ShowUnfinished();
    void ShowFeatureUnderDevelopment();

    // An analysis command: with "Show Settings Dialog" on, the settings
    // dialog first and the window only on OK; with it off, the window at
    // once. The design variant's dialog works on the current design.
    template <bool (*Execute)(), void (*Show)()>
    void RunAnalysis()
    {
        if (!Cfg.ShowDlg || Execute()) Show();
    }
    template <bool (*Execute)(TDsgDataObj&), void (*Show)()>
    void RunDesignAnalysis()
    {
        if (!Cfg.ShowDlg || Execute(CurrentDesign())) Show();
    }
    // Commands that only run a settings dialog, or only open a window.
    template <bool (*Execute)()>
    void RunDialog()
    {
        Execute();
    }
    template <void (*Show)()>
    void RunWindow()
    {
        Show();
    }
    // Tools > Telescope Tree and Mirror Test Tree: the selection dialog, then
    // on OK the command of the chosen type (DispatchTelescopeDesign,
    // DispatchMirrorTest).
    template <bool (*ExecuteSelection)()>
    void RunTelescopeTree()
    {
        if (ExecuteSelection()) DispatchTelescopeDesign(Globals.TelDsgType);
    }
    template <bool (*ExecuteSelection)()>
    void RunMirrorTestTree()
    {
        if (ExecuteSelection()) DispatchMirrorTest(Globals.MirrorTestType);
    }
    // The designer of telescope type Code (the handler of its Tools item),
    // or "Feature is under development!" for a type without one.
    void DispatchTelescopeDesign(int code);
    // The mirror test of Code through its settings dialog and window.
    void DispatchMirrorTest(int code);
    // Runs the handler of the main menu's item Name (also a disabled one);
    // false when the table has no such item with a handler.
    bool RunMenuHandler(const char* name);
    // The item whose command a telescope type or mirror test opens; nullptr
    // for a code without one.
    static const char* TelescopeDesignItem(int code);
    static const char* MirrorTestItem(int code);
    // The table of a menu: "MainMenu" (the menu bar), "PopupMenuGraph",
    // "PopupMenuText", "PopupMenuTray", "PopupMenuTI" or "PopupMenuShowDlg".
    std::vector<TMenuItemDef> MenuDefinitions(const std::string& menu);

    // Edit menu; General, Fields and Wavelengths edit the current design.
    void MiDsgWizardClick();
    void MiGeneralClick();
    void MiFieldsClick();
    void MiWavelengthsClick();
    void MiDsgManagerClick();
    void MiDsgExplorerClick();
    // Options > Configuration (with the toolbar button), and the pop-up and tray items.
    void MiConfigClick();
    void MiPopupConfigClick();
    void MiSurfacesClick();
    // Tools menu.
    void MiApertureRayClick();
    // Real Ray: the ray-trace settings, and on OK the listing of the ray.
    void MiRealRayClick();
    // Autofocus: the merit function settings, and on OK the autofocus box.
    void MiAutoFocusClick();
    void MiCalcFocusClick();
    void MiCalculatorClick();

    // Window menu: Cascade and Close All.
    void MiCascadeClick();
    void MiCloseAllClick();

    // View menu: each option toggles its check, becomes the setting and is
    // written to VIRON.INI at once. They run through their items, which have
    // turned their checks already.
    void MiShowTitlebarClick();
    void MiShowToolbarClick();
    void MiShowStatusBarClick();
    void MiShowGradientMenuClick();
    void MiShowDialogClick();
    // View > Toolbar: one item per toolbar (also run when the toolbar is
    // closed), and Show All.
    void ToolbarItemClick(int toolbar);
    void MiTBShowAllClick();

    // Options menu.
    void MiDebugingClick(TDebugChoice choice);
    void MiDebugOffClick() { MiDebugingClick(TDebugChoice::Off); }
    void MiDebugDialogClick() { MiDebugingClick(TDebugChoice::Dialog); }
    void MiDebugToFileClick() { MiDebugingClick(TDebugChoice::File); }
    // The language items (Tag 0 English ... 5 Russian): the new language is
    // written to VIRON.INI and takes effect at the next start.
    void MiLanguageClick(int tag);
    template <int Tag>
    void MiLanguageItemClick()
    {
        MiLanguageClick(Tag);
    }

    // Help menu. There is no help file viewer: the help items say so.
    void MiHelpClick();
    void MiPDFViewClick();
    void MiPDFTutorialClick();
    void MiDocTutorialClick();
    void MiAboutClick();
    void MiHomePageClick();
    void MiEmailClick();
    void MiBrowserClick();

    // The main window's pop-up menu and the tray menu.
    void MiSendEmailClick();
    void MiSendToTrayClick();
    void TrayIconDblClick();
    // Exit of the tray menu: the shut-down road, also from the tray.
    void MiTIExitClick();
    // The tray menu's outside programs (app/tools/ExternalPrograms.h), each
    // started on the current design.
    template <int Kind>
    void MiTIProgramClick();

    void ShowBackgroundImage();
    void InitSysData();
    void ShowHint(const QString& hint);

    // The apply items: one group of settings each, applied to the window.
    void MiSetTitlebarClick();
    void MiSetToolbarClick();
    void MiSetStatusbarClick();
    void MiSetLanguageClick();
    void MiSetGradientMenuClick();
    void MiSetRowColorsClick();
    void MiSetSolveColorsClick();
    void SetToolbarLine();
    void MiRemoveLineHints();

    // The toolbar layout of section "Toolbar" of VIRON.INI, read at creation
    // and written at shut-down (SaveToolbarLayout): each toolbar's dock, row,
    // position in the row and visibility.
    void LoadToolbarLayout();
    // Where each toolbar is now, in the order of the toolbars.
    TToolbarLayout ToolbarLayout() const;
    // Docks the toolbars as Layout says; toolbars it does not name keep
    // their places.
    void ApplyToolbarLayout(const TToolbarLayout& layout);

    // Recent files: the list, its File-menu entries and their command.
    THistoryFiles HistoryFiles;
    void BuildHistoryMenu();
    void HistoryFilesClickHistoryItem(const std::string& fileName);
    // Design files dropped on the window: the first one is opened.
    void DMTDrop(const std::vector<std::string>& fileNames);

    QMenu* MiFile() const { return miFile_; }
    QMenu* MiWindow() const { return miWindow_; }
    QMenu* PopupMenuText() const { return popupMenuText_; }
    QMenu* PopupMenuGraph() const { return popupMenuGraph_; }
    QMenu* PopupMenuTray() const { return popupMenuTray_; }
    QMenu* PopupMenuTI() const { return popupMenuTI_; }
    TMenuPainter* DrawModule() const { return drawModule_; }
    QLabel* StatusPanel(int index) const;
    TStatusPanelBar* StatusPanels() const { return statusPanels_; }
    QWidget* ToolbarLine() const { return toolbarLine_; }
    TBackgroundImage* ImgBkgr() const { return imgBkgr_; }
    QSystemTrayIcon* TrayIcon() const { return trayIcon_; }
    const std::vector<QToolBar*>& Toolbars() const { return toolbars_; }

    // The picture pop-up menu's commands, on the first picture control of
    // the window it was opened for (or the active window).
    void MiPrintImageClick();
    void MiSaveGraphicAsClick();
    void MiCopyGrToClipbrdClick();
    void MiPasteGrFromClipbrdClick();
    void MiEmailGraphicClick();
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
    void ToggleMenuCheckMark(QAction* item) override;
    void SaveGraphicAs(const QImage& picture) override;
    void PrintImage(const QImage& picture) override;
    std::string SaveMailGif(const QImage& picture) override;
    void PopupGraphMenu(QWidget* window, const QPoint& globalPos) override;
    void PrintText(const QString& text) override;
    void SaveMemoAs(const QPlainTextEdit& memo) override;
    void SaveRichTextAs(const QTextEdit& richEdit) override;
    void PopupTextMenu(QWidget* window, const QPoint& globalPos) override;
    void EnableDesignCommands(bool enabled) override;
    void PlaceLensCalcWindow(QWidget* lensCalc) override;
    TDsgDataObj& CurrentDesign() override { return *currentDesign_; }
    std::string CurrentFileName() override { return CurrentFile; }
    void UpdateStatusPanels() override;
    void ApplyDesign(const TDsgDataObj& design) override;
    bool AskAppendPosition(int surfaceCount, int& insertAt, bool& ignoreObject) override;

    // TToolHost
    void ShowChangedDesign() override;
    void ShowTextViewer(const std::string& caption, const std::string& text) override;
    void SetBusyCursor(bool busy) override;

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
    void BuildPopupMenus();
    void BuildToolbars();
    void BuildToolbarMenu();
    void BuildStatusBar();
    void CreateTrayIcon();
    void CreateDataFolders();
    void ReadConfiguration();
    // The check marks of the View menu from the settings.
    void ShowViewChecks();
    // A View option: toggles Item, stores its check in Setting and writes it.
    void ToggleViewOption(const char* item, bool& setting, const char* key);
    // Each toolbar shown when its own visibility and ShowToolbar say so.
    void ApplyToolbarVisibility();
    // Open and Import, Save As and Export differ by their dialog only.
    void OpenOrImport(bool import);
    bool SaveAsOrExport(bool exporting);
    // The overwrite question of Save and Save As for an existing file:
    // the name to write (the same or a new version), or "" for none.
    std::string NameToOverwrite(const std::string& fileName);
    void AddToHistory(const std::string& fileName);
    // The window a shared pop-up menu acts on: the one it was opened for, or
    // the active window.
    QWidget* PopupTarget() const;
    // The first memo of the pop-up's window, and its first picture control.
    QPlainTextEdit* PopupMemo() const;
    TPictureControl* PopupPicture() const;
    // A mail to the maker (the e-mail commands), with an attachment or none,
    // and the one way every mail of the main window goes.
    void MailToMaker(const std::string& attachment);
    void SendMailOf(const TMailRequest& mail);

    QMenu* miFile_ = nullptr;
    QMenu* miWindow_ = nullptr;
    QMenu* popupMenuText_ = nullptr;
    QMenu* popupMenuGraph_ = nullptr;
    QMenu* popupMenuTray_ = nullptr;
    QMenu* popupMenuTI_ = nullptr;
    QMenu* popupMenuShowDlg_ = nullptr;
    QPointer<QWidget> popupWindow_;
    TMenuPainter* drawModule_ = nullptr;
    QList<QAction*> historyItems_;
    TStatusPanelBar* statusPanels_ = nullptr;
    QWidget* toolbarLine_ = nullptr;
    TBackgroundImage* imgBkgr_ = nullptr;
    QSystemTrayIcon* trayIcon_ = nullptr;
    // The toolbars in the order of their table, each with its View item, its
    // own visibility (ShowToolbar hides them all without changing it) and
    // its last known place.
    std::vector<QToolBar*> toolbars_;
    std::vector<QAction*> toolbarItems_;
    std::vector<bool> toolbarShown_;
    std::vector<TToolbarPlace> toolbarPlaces_;
    bool applyingToolbars_ = false;
    // Read at creation, shown once the window is up.
    std::string settingsError_;
    std::vector<std::string> settingsFallbacks_;
    bool reshowingFrame_ = false;
    std::unique_ptr<TDsgDataObj> currentDesign_;
    std::unique_ptr<TGlassObj> glasses_;
};

// The main window, when it exists.
TFrmMain* MainForm();
