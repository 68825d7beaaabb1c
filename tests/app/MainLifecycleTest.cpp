/*
 * Checks the order of steps at program start, at the first showing of the main window and at
 * closing. Fake hosts write each call into a log, and the tests compare that log with the expected
 * sequence. Showing the window just posts messages; HandleStartMessage later does the work for
 * each. The settings in Cfg and the command line parameters are global, so the fixture puts them
 * back.
 */
#include "app/MainLifecycle.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "base/ProgramFolder.h"
#include "core/Settings.h"
#include "support/ScriptedUiServices.h"

namespace {

using TLog = std::vector<std::string>;

struct TFakeStart : TProgramStartHost {
    void ShowSplash() override { Log.push_back("ShowSplash"); }
    void Delay(int ms) override { Log.push_back("Delay " + std::to_string(ms)); }
    void FadeOutSplash() override { Log.push_back("FadeOut"); }
    void HideSplash() override { Log.push_back("HideSplash"); }
    void SetApplicationTitle(const std::string& help, const std::string& title) override
    {
        Log.push_back("Title " + help + " " + title);
    }
    // Logs before it throws, so the log shows the attempt even when creation fails.
    void CreateForms() override
    {
        Log.push_back("CreateForms");
        if (FailCreate) throw std::runtime_error("no forms");
    }
    void FreeSplash() override { Log.push_back("FreeSplash"); }
    TLog Log;
    bool FailCreate = false;
};

TEST(ProgramStart, SplashWaitFadeThenForms)
{
    TFakeStart host;
    RunProgramStart(host);
    EXPECT_EQ(host.Log, (TLog{"ShowSplash", "Delay 1500", "FadeOut", "HideSplash", "Title VIRON.HLP VIRON",
                              "CreateForms", "FreeSplash"}));
}

TEST(ProgramStart, SplashIsFreedWhenCreationFails)
{
    TFakeStart host;
    host.FailCreate = true;
    EXPECT_THROW(RunProgramStart(host), std::runtime_error);
    // The exception must pass on to the caller, but not before the splash window has been freed.
    EXPECT_EQ(host.Log.back(), "FreeSplash");
}

// Records the calls made to the main window. The flags at the end are the answers it gives, and
// their defaults let a start or a close run through.
struct TFakeMain : TMainWindowHost {
    // Logged as an offset from WM_USER: 65 is the design from the command line, 66 the first
    // design and 67 the looks.
    void PostStartMessage(TStartMessage m) override { Log.push_back("Post " + std::to_string(int(m) - WM_USER)); }
    void OpenDesign(const std::string& f) override { Log.push_back("OpenDesign " + f); }
    void RunDesignWizard() override { Log.push_back("Wizard"); }
    bool HasRecentFiles() override { return Recent; }
    void OpenNewestRecentFile() override { Log.push_back("OpenRecent"); }
    void ApplyTitlebar() override { Log.push_back("Titlebar"); }
    bool ApplyThemeFile(const std::string& path) override
    {
        Log.push_back("Theme " + path);
        return ThemeExists;
    }
    void ApplyBuiltInTheme() override { Log.push_back("BuiltInTheme"); }
    void ApplyMenuAndGridColors() override { Log.push_back("MenuAndGridColors"); }
    bool ConfirmExit() override
    {
        Log.push_back("ConfirmExit");
        return ExitAnswer;
    }
    bool QuerySaveCurrentFile() override
    {
        Log.push_back("QuerySave");
        return SaveAnswer;
    }
    void SaveToolbarLayout() override { Log.push_back("SaveToolbar"); }
    void CloseChildWindows() override { Log.push_back("CloseChildren"); }

    TLog Log;
    bool Recent = false, ThemeExists = true, ExitAnswer = true, SaveAnswer = true;
};

class MainWindowStart : public ::testing::Test {
protected:
    void TearDown() override
    {
        Cfg = saved_;
        // Without this the next test would still see a design on the command line.
        SetCommandLineParams({});
    }
    TConfig saved_ = Cfg;
    TFakeMain host;
    std::string cmdLineFile;
};

TEST_F(MainWindowStart, LooksFirstThenTheFirstDesign)
{
    // The looks are posted ahead of the design, so the window has its theme before a design or the
    // wizard appears.
    MainFormShow(host, false, cmdLineFile);
    EXPECT_EQ(host.Log, (TLog{"Post 67", "Post 66"}));
    EXPECT_EQ(cmdLineFile, "");
}

TEST_F(MainWindowStart, DesignOnTheCommandLine)
{
    // The parameter is found behind another one, in spite of the capital D, and the blank at its
    // end is cut off.
    SetCommandLineParams({"-x", "Design=MyLens.dsg "});
    MainFormShow(host, false, cmdLineFile);
    EXPECT_EQ(host.Log, (TLog{"Post 67", "Post 65"}));
    EXPECT_EQ(cmdLineFile, "MyLens.dsg");  // case kept: Linux file names are case-sensitive
    host.Log.clear();
    HandleStartMessage(host, TStartMessage::CmdLineDesign, cmdLineFile);
    // A bare file name is looked up in the Examples folder below the program folder.
    EXPECT_EQ(host.Log, TLog{"OpenDesign " + GetProgramFolder() + "Examples/MyLens.dsg"});
}

TEST_F(MainWindowStart, PathOnTheCommandLineIsKept)
{
    // A name that already holds a folder, in either style of separator, is passed through
    // unchanged.
    EXPECT_EQ(CmdLineDesignPath("C:\\Designs\\Test.DSG"), "C:\\Designs\\Test.DSG");
    EXPECT_EQ(CmdLineDesignPath("/data/test.dsg"), "/data/test.dsg");
    SetCommandLineParams({"a.dsg", "b.dsg"});
    MainFormShow(host, false, cmdLineFile);
    EXPECT_EQ(host.Log.back(), "Post 66") << "two parameters without design= name no design";
}

TEST_F(MainWindowStart, BackFromTheTrayPostsNothing)
{
    // With true the window is just shown again; posting here would load the first design over the
    // one being worked on.
    MainFormShow(host, true, cmdLineFile);
    EXPECT_TRUE(host.Log.empty());
}

TEST_F(MainWindowStart, FirstDesignByTheOptions)
{
    // The wizard wins over the last file even when both options are on. The last file is opened
    // only if its option is on and the recent list has an entry; otherwise the window stays empty.
    struct TCase {
        bool Wizard, LoadLast, Recent;
        TLog Expected;
    };
    const TCase cases[] = {
        {true, true, true, {"Wizard"}},
        {false, true, true, {"OpenRecent"}},
        {false, true, false, {}},
        {false, false, true, {}},
    };
    for (const auto& c : cases) {
        Cfg.ShowWizard = c.Wizard;
        Cfg.LoadLastDsgFile = c.LoadLast;
        host.Recent = c.Recent;
        host.Log.clear();
        HandleStartMessage(host, TStartMessage::FirstDesign, "");
        EXPECT_EQ(host.Log, c.Expected) << c.Wizard << c.LoadLast << c.Recent;
    }
}

TEST_F(MainWindowStart, LooksWithAndWithoutThemeFile)
{
    HandleStartMessage(host, TStartMessage::Looks, "");
    // The theme file comes after the title bar and the colours, and its result decides whether the
    // built-in theme is needed.
    EXPECT_EQ(host.Log, (TLog{"Titlebar", "MenuAndGridColors", "Theme " + GetProgramFolder() + "viron.sui"}));
    EXPECT_TRUE(TestUi().Calls.empty());

    host.Log.clear();
    host.ThemeExists = false;
    HandleStartMessage(host, TStartMessage::Looks, "");
    EXPECT_EQ(host.Log.back(), "BuiltInTheme");
    EXPECT_EQ(TestUi().Calls,
              std::vector<std::string>{"MessageBox Info [ Information] Cannot find VIRON theme!\rStart with default !"});
}

// A refusal ends the sequence at once: without the exit confirmation there is no save question,
// and without a settled save question neither the toolbar is saved nor the child windows are
// closed. The toolbar step depends on its option and does not affect the result.
TEST_F(MainWindowStart, ShutDownSequence)
{
    struct TCase {
        bool Exit, Save, SaveToolbar, MayClose;
        TLog Expected;
    };
    const TCase cases[] = {
        {false, true, true, false, {"ConfirmExit"}},
        {true, false, true, false, {"ConfirmExit", "QuerySave"}},
        {true, true, true, true, {"ConfirmExit", "QuerySave", "SaveToolbar", "CloseChildren"}},
        {true, true, false, true, {"ConfirmExit", "QuerySave", "CloseChildren"}},
    };
    for (const auto& c : cases) {
        host.ExitAnswer = c.Exit;
        host.SaveAnswer = c.Save;
        Cfg.SaveToolbar = c.SaveToolbar;
        host.Log.clear();
        EXPECT_EQ(MainFormCloseQuery(host), c.MayClose);
        EXPECT_EQ(host.Log, c.Expected);
    }
}

}  // namespace
