// Starting the outside programs on the exchange file, run as the user would
// with the scripted UiServices: one argument whatever the names hold, the
// design written in the program's format first, and nothing started (and
// the windows back) whenever something is missing.
#include "app/tools/ExternalPrograms.h"

#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>

#include "app/DataModule.h"
#include "base/ProgramFolder.h"
#include "config/ConfigFile.h"
#include "core/CoreGlobals.h"
#include "core/DsgDataObj.h"
#include "core/formats/ZemaxFile.h"
#include "app/tools/ToolTestSupport.h"
#include "support/ScriptedUiServices.h"

namespace fs = std::filesystem;

namespace {

using TLog = std::vector<std::string>;

TLog Messages() { return MessageBoxes(); }

class ExternalPrograms : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = GetProgramFolder();
        // Blanks, quotes and an apostrophe in both the program's and the
        // exchange file's names.
        exchange_ = UseQuotedRuntimeFolder(folder_);
        program_ = MakeExecutable(folder_ + "my \"progs\" 'x'/zemax tool.sh");
        design_.NewDefault();
        design_.Title = "Exchange";
        Globals.CurrentDesign = &design_;
    }
    void TearDown() override
    {
        Globals.CurrentDesign = nullptr;
        Cfg = savedCfg_;
    }
    std::string Exchange(const char* name) const { return exchange_ + name; }
    bool Restored() const { return !TestUi().Calls.empty() && TestUi().Calls.back() == "MinimizeApplication 0"; }

    std::string folder_, exchange_, program_;
    TDsgDataObj design_;
    TConfig savedCfg_ = Cfg;
};

TEST_F(ExternalPrograms, TheProgramGetsTheExchangeFileAsItsOneArgument)
{
    Cfg.ZEMAXPath = program_;
    EXPECT_TRUE(RunExternalProgram(ekZEMAX, true));
    ASSERT_EQ(TestUi().Started.size(), 1u);
    EXPECT_EQ(TestUi().Started[0].Program, program_);
    EXPECT_EQ(TestUi().Started[0].Args, TLog{Exchange("TEMP.zmx")});
    EXPECT_EQ(TestUi().Calls.front(), "MinimizeApplication 1");
    EXPECT_FALSE(Restored()) << "the started program has the screen";

    // The file holds the design as that program's text.
    std::string zmx;
    GetZmxText(design_, zmx);
    EXPECT_NE(ReadBytes(Exchange("TEMP.zmx")).find(zmx), std::string::npos);

    // Without the export, the file is whatever was written there before.
    std::ofstream(Exchange("TEMP.zmx"), std::ios::binary) << "edited";
    EXPECT_TRUE(RunExternalProgram(ekZEMAX, false));
    EXPECT_EQ(ReadBytes(Exchange("TEMP.zmx")), "edited");
    EXPECT_EQ(TestUi().Started.back().Args, TLog{Exchange("TEMP.zmx")});
}

TEST_F(ExternalPrograms, EveryKindHasOneExchangeFileName)
{
    const struct {
        int Kind;
        const char* File;
        const char* Word;
    } kinds[] = {{ekVIRON, "TEMP.DSG", "VIRON"}, {ekZEMAX, "TEMP.zmx", "ZEMAX"},  {ekOpTaliX, "TEMP.otx", "OpTaliX"},
                 {ekCODEV, "TEMP.seq", "CODEV"}, {ekATMOS, "TEMP.atm", "ATMOS"},  {ekOSLO, "TEMP.len", "OSLO"},
                 {ekVOB, "TEMP.os", "VOB"},      {ekAberrator, "TEMP.os", "Aberrator"}};
    for (const auto& k : kinds) {
        EXPECT_EQ(ExchangeFileName(k.Kind), Exchange(k.File)) << k.Kind;
        EXPECT_STREQ(ExternalProgramOf(k.Kind)->Word, k.Word);
    }
    EXPECT_EQ(ExternalProgramOf(8), nullptr);
    EXPECT_FALSE(RunExternalProgram(8, true));
    EXPECT_TRUE(TestUi().Calls.empty());
}

TEST_F(ExternalPrograms, ADesignThatCannotBeWrittenStartsNothing)
{
    Cfg.ATMOSPath = program_;
    Cfg.VOBPath = program_;
    for (const int kind : {ekATMOS, ekVOB}) {
        TestUi().Calls.clear();
        EXPECT_FALSE(RunExternalProgram(kind, true));
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_NE(Messages()[0].find("Unknown design file format"), std::string::npos) << Messages()[0];
        EXPECT_TRUE(Restored());
    }
    EXPECT_TRUE(TestUi().Started.empty());
    EXPECT_FALSE(fs::exists(Exchange("TEMP.atm")));

    // The aberrator is never given a design: its file is not written.
    Cfg.AberratorPath = program_;
    EXPECT_TRUE(RunExternalProgram(ekAberrator, true));
    EXPECT_FALSE(fs::exists(Exchange("TEMP.os")));
    EXPECT_EQ(TestUi().Started.back().Args, TLog{Exchange("TEMP.os")});
}

TEST_F(ExternalPrograms, AMissingProgramIsSearchedForAndKept)
{
    // Cancel: nothing is started and the windows come back.
    EXPECT_FALSE(RunExternalProgram(ekOSLO, true));
    EXPECT_EQ(Messages(), TLog{"MessageBox SearchOrCancel [ Confirmation] Cannot find OSLO program!"});
    EXPECT_TRUE(Restored());
    // Search, then a cancelled file dialog: the same.
    TestUi().MessageResults = {mrOk};
    EXPECT_FALSE(RunExternalProgram(ekOSLO, true));
    EXPECT_TRUE(Restored());
    EXPECT_TRUE(TestUi().Started.empty());

    // Search and a program: kept in the settings and the INI file.
    TestUi().MessageResults = {mrOk};
    TestUi().FileNames = {program_};
    EXPECT_TRUE(RunExternalProgram(ekOSLO, true));
    EXPECT_EQ(TestUi().FileDialogs.back().Filter, "All Files (*.*)|*.*");
    EXPECT_EQ(Cfg.OSLOPath, program_);
    EXPECT_NE(ReadBytes(ConfigFileName()).find("OSLOpath=" + program_), std::string::npos);
    EXPECT_EQ(TestUi().Started.back().Args, TLog{Exchange("TEMP.len")});

    // The next start asks nothing.
    TestUi().Calls.clear();
    EXPECT_TRUE(RunExternalProgram(ekOSLO, false));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(ExternalPrograms, APathThatIsNoExecutableFileIsRefused)
{
    const std::string text = folder_ + "readme.txt";
    std::ofstream(text) << "not a program";
    const std::string refusal = "MessageBox Error [ Error] Cannot start the CODEV program ";
    for (const std::string& path : {text, folder_, folder_ + "missing.sh"}) {
        Cfg.CODEVPath = path;
        TestUi().Calls.clear();
        EXPECT_FALSE(RunExternalProgram(ekCODEV, true)) << path;
        EXPECT_EQ(Messages(), TLog{refusal + path + ": it is not an executable file!"});
        EXPECT_TRUE(Restored());
    }
    // A file picked in the search is checked the same way and not kept.
    Cfg.CODEVPath.clear();
    TestUi().MessageResults = {mrOk};
    TestUi().FileNames = {text};
    EXPECT_FALSE(RunExternalProgram(ekCODEV, true));
    EXPECT_EQ(Cfg.CODEVPath, "");
    EXPECT_TRUE(TestUi().Started.empty());
}

}  // namespace
