/*
 * Fixes the order of the program's start and stop steps, while two host interfaces do the actual
 * work. The first show of the main window posts two messages and stores the command line's design
 * name in the caller's string; HandleStartMessage is given that string later to open the design.
 */
#include "app/MainLifecycle.h"

#include "base/CmdLine.h"
#include "base/Messages.h"
#include "base/ProgramFolder.h"
#include "core/Def.h"
#include "core/Settings.h"

void RunProgramStart(TProgramStartHost& host)
{
    host.ShowSplash();
    try {
        host.Delay(SplashWaitMs);
        host.FadeOutSplash();
        host.HideSplash();
        host.SetApplicationTitle(HelpFileName, ApplicationTitle);
        host.CreateForms();
    } catch (...) {
        // The splash must also go when a step fails, so it is freed here before the exception
        // travels on.
        host.FreeSplash();
        throw;
    }
    host.FreeSplash();
}

void MainFormShow(TMainWindowHost& host, bool restoredFromTray, std::string& cmdLineDesignFile)
{
    if (restoredFromTray) return;
    // Posted, not called: they run after the program block has created the
    // remaining forms, looks first, then the first design.
    host.PostStartMessage(TStartMessage::Looks);
    if (GetCmdLineDesignFile(cmdLineDesignFile))
        host.PostStartMessage(TStartMessage::CmdLineDesign);
    else
        host.PostStartMessage(TStartMessage::FirstDesign);
}

std::string CmdLineDesignPath(const std::string& cmdLineDesignFile)
{
    // "\" and a drive colon count as folder parts too: such names come from Windows.
    if (cmdLineDesignFile.find_first_of("/\\:") != std::string::npos) return cmdLineDesignFile;
    // The parts are joined without adding a separator, so the folder strings must bring their own.
    return GetProgramFolder() + ExamplesDir + cmdLineDesignFile;
}

void HandleStartMessage(TMainWindowHost& host, TStartMessage message, const std::string& cmdLineDesignFile)
{
    switch (message) {
    case TStartMessage::CmdLineDesign:
        host.OpenDesign(CmdLineDesignPath(cmdLineDesignFile));
        break;
    case TStartMessage::FirstDesign:
        // The wizard takes precedence: with both settings on, the recent file is not opened. With
        // the wizard off and no recent file, the program starts without a design.
        if (Cfg.ShowWizard)
            host.RunDesignWizard();
        else if (Cfg.LoadLastDsgFile && host.HasRecentFiles())
            host.OpenNewestRecentFile();
        break;
    case TStartMessage::Looks:
        host.ApplyTitlebar();
        host.ApplyMenuAndGridColors();
        if (!host.ApplyThemeFile(GetProgramFolder() + ThemeFileName)) {
            host.ApplyBuiltInTheme();
            ShowInfo("Cannot find VIRON theme!\rStart with default !");
        }
        break;
    }
}

void ShowSettingsProblems(const std::string& readError, const std::vector<std::string>& fallbacks)
{
    // A read error is reported alone; the list of fallbacks is then left out.
    if (!readError.empty()) {
        ShowError(readError);
        return;
    }
    if (fallbacks.empty()) return;
    std::string text = std::string("These settings of ") + IniFileName + " could not be read and have their defaults:";
    for (const std::string& line : fallbacks) text += "\r" + line;
    ShowInfo(text);
}

bool MainFormCloseQuery(TMainWindowHost& host)
{
    // Nothing is saved or closed until both questions are passed, so a refusal leaves the window
    // as it was. The exit question comes first, and a "no" there skips the question about the
    // file.
    if (!host.ConfirmExit()) return false;
    if (!host.QuerySaveCurrentFile()) return false;
    if (Cfg.SaveToolbar) host.SaveToolbarLayout();
    host.CloseChildWindows();
    return true;
}
