#pragma once
// The start and stop sequence of the program and its main window, kept apart
// from the widgets so that the order of the steps can be tested. The widget
// layer implements the two host interfaces.
#include <string>
#include <vector>

// Program block: the splash, the wait, the long-lived windows in their order.
class TProgramStartHost {
public:
    virtual ~TProgramStartHost() = default;
    virtual void ShowSplash() = 0;
    virtual void Delay(int ms) = 0;  // waits while the events run
    virtual void FadeOutSplash() = 0;
    virtual void HideSplash() = 0;
    virtual void SetApplicationTitle(const std::string& helpFile, const std::string& title) = 0;
    // The main window first, so that it is the application's main form; the
    // other long-lived forms (created hidden) and the data module follow it
    // in the same step, before the message loop runs the start messages.
    virtual void CreateForms() = 0;
    virtual void FreeSplash() = 0;
};

inline constexpr int SplashWaitMs = 1500;
inline constexpr const char* HelpFileName = "VIRON.HLP";
inline constexpr const char* ApplicationTitle = "VIRON";

// Steps 2 to 7 of the start: the splash is freed whatever happens meanwhile.
void RunProgramStart(TProgramStartHost& host);

// Messages the main window posts to itself on its first show; they run once
// the message loop is going, after the data module exists.
constexpr int WM_USER = 0x0400;
enum class TStartMessage : int {
    CmdLineDesign = WM_USER + 0x41,  // open the design named on the command line
    FirstDesign = WM_USER + 0x42,    // design wizard or newest recent file
    Looks = WM_USER + 0x43,          // title bar, menu painter, table colours, skin
};

// What the main window does at start and stop; implemented by TFrmMain.
class TMainWindowHost {
public:
    virtual ~TMainWindowHost() = default;
    virtual void PostStartMessage(TStartMessage message) = 0;

    virtual void OpenDesign(const std::string& fileName) = 0;
    virtual void RunDesignWizard() = 0;
    virtual bool HasRecentFiles() = 0;
    virtual void OpenNewestRecentFile() = 0;

    virtual void ApplyTitlebar() = 0;
    // Applies the theme file when there is one; false when it is missing.
    virtual bool ApplyThemeFile(const std::string& path) = 0;
    virtual void ApplyBuiltInTheme() = 0;
    // The menu painter and the row and solve colours of the tables.
    virtual void ApplyMenuAndGridColors() = 0;

    virtual bool ConfirmExit() = 0;                 // "Want to close VIRON?"
    virtual bool QuerySaveCurrentFile() = 0;        // false: the user cancelled
    virtual void SaveToolbarLayout() = 0;
    virtual void CloseChildWindows() = 0;
};

inline constexpr const char* ThemeFileName = "viron.sui";

// Start messages of a show; none when the window comes back from the tray.
// CmdLineDesignFile receives the design named on the command line.
void MainFormShow(TMainWindowHost& host, bool restoredFromTray, std::string& cmdLineDesignFile);

// The design of the command line as a path: a bare name lies in the
// examples folder below the program folder.
std::string CmdLineDesignPath(const std::string& cmdLineDesignFile);

void HandleStartMessage(TMainWindowHost& host, TStartMessage message, const std::string& cmdLineDesignFile);

// What went wrong while the settings were read, shown once when the main
// window is up: the error of a file that could not be read, or one box that
// names the keys whose values took their defaults. Nothing when all is well.
void ShowSettingsProblems(const std::string& readError, const std::vector<std::string>& fallbacks);

// The shut-down questions and actions; true when the window may close.
bool MainFormCloseQuery(TMainWindowHost& host);
