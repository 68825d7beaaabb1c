// The outside-program launcher: the exchange file handed as one argument
// (blanks and quotes in its name), the search for a missing or unusable
// program and the key it writes, no start on a design that cannot be
// exported or a file that is not there, the aberrator without a file, and
// the application back whenever nothing starts.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/ExternalPrograms.h"
#include "app/dialogs/ToolHostDouble.h"
#include "base/ProgramFolder.h"
#include "config/ConfigFile.h"
#include "support/EnvScope.h"

namespace fs = std::filesystem;

namespace {

// Points the temporary folder at a path with blanks and quotes and supplies a runnable script as
// the outside program. The tests set a program path in Cfg, call RunExternalProgram and compare
// the calls logged by TestUi() and by host.
class ExternalPrograms : public ToolTest {
protected:
    std::string temp = MakeTempFolder() + "my \"temp\" files";
    // The comma expression creates the folder first and then yields its name as the value of
    // TMPDIR. Members are initialised in the order of declaration, so temp has to stay above this
    // one.
    TEnvScope tmpDir{"TMPDIR", (fs::create_directory(temp), temp)};
    std::string program = Executable("zemax start");

    // Writes a small script and marks it executable. The stream is a temporary and is closed
    // before chmod runs. The mode matters, because a file without execute permission is treated
    // like a program that cannot be found.
    static std::string Executable(const std::string& name)
    {
        const std::string path = MakeTempFolder() + name;
        std::ofstream(path) << "#!/bin/sh\n";
        chmod(path.c_str(), 0755);
        return path;
    }
    // Gives an empty string for a file that cannot be opened, so a search for text in it fails
    // instead of throwing.
    static std::string FileText(const std::string& name)
    {
        std::ostringstream s;
        s << std::ifstream(name).rdbuf();
        return s.str();
    }
    // Builds the log line expected for a start. The argument stands in one pair of brackets, and
    // an empty argument leaves the brackets out altogether.
    std::string StartLine(const std::string& exe, const std::string& arg) const
    {
        return "StartProcess " + exe + (arg.empty() ? "" : " [" + arg + "]");
    }
};

TEST_F(ExternalPrograms, TheProgramGetsTheExchangeFileAsOneArgument)
{
    Cfg.ZEMAXPath = program;
    ASSERT_TRUE(RunExternalProgram(host, epZEMAX, true));
    const std::string name = ExternalProgramFileName(epZEMAX);
    // The exchange file has to lie below TMPDIR, in a place whose name starts with viron-.
    EXPECT_EQ(name.rfind(temp + "/viron-", 0), 0u) << name;
    EXPECT_EQ(fs::path(name).filename(), "TEMP.zmx");
    // Comparing the whole log also proves that no message box came up and that the blanks in the
    // name did not split it into several arguments.
    EXPECT_EQ(TestUi().Calls, std::vector<std::string>{StartLine(program, name)});
    // The export must have really written the design, not just have named the file.
    EXPECT_NE(FileText(name).find("SURF"), std::string::npos);
    // Started: the application stays minimised.
    EXPECT_EQ(host.Calls, std::vector<std::string>{"Minimize"});
    EXPECT_EQ(fs::path(ExternalProgramFileName(epVIRON)).filename(), "TEMP.DSG");
}

TEST_F(ExternalPrograms, AMissingProgramIsSearchedForAndKept)
{
    // An empty path counts as a program not found and leads to the question.
    Cfg.OSLOPath = "";
    TestUi().MessageResults = {mrOk};  // Search
    TestUi().FileNames = {program};
    ASSERT_TRUE(RunExternalProgram(host, epOSLO, true));
    EXPECT_EQ(Cfg.OSLOPath, program);
    // The chosen path must reach the configuration file as well as Cfg, or the user would be asked
    // again after a restart.
    EXPECT_NE(FileText(ConfigFileName()).find("OSLOpath=" + program), std::string::npos);
    EXPECT_EQ(TestUi().Calls,
              (std::vector<std::string>{"MessageBox SearchOrCancel [ Confirmation] Cannot find OSLO program!",
                                        "OpenFileDialog [] All Files (*.*)|*.*",
                                        StartLine(program, ExternalProgramFileName(epOSLO))}));
}

TEST_F(ExternalPrograms, AProgramThatCannotRunIsRefusedAndTheWindowComesBack)
{
    const std::string plain = MakeTempFolder() + "notes.txt";
    std::ofstream(plain) << "not a program";
    // Each row holds the configured path, the scripted answers to the question, the scripted
    // results of the file dialog and how often the question must appear. In the last row Search
    // picks notes.txt, which is not executable, so the question comes a second time and Cancel
    // ends it: 2 questions.
    const struct {
        const char* Path;
        std::deque<int> Answers;
        std::deque<std::optional<std::string>> Files;
        size_t Questions;
    } cases[] = {
        {plain.c_str(), {mrCancel}, {}, 1},                    // not executable: Cancel
        {"/no/such/program", {mrOk}, {std::nullopt}, 1},       // Search, then the dialog cancelled
        {"", {mrOk, mrCancel}, {plain}, 2},                    // the file picked cannot run: asked again
    };
    for (const auto& c : cases) {
        TestUi().Reset();
        host.Calls.clear();
        Cfg.CODEVPath = c.Path;
        TestUi().MessageResults = c.Answers;
        TestUi().FileNames = c.Files;
        EXPECT_FALSE(RunExternalProgram(host, epCODEV, true)) << c.Path;
        // The setting keeps the row's starting value, so a picked file that cannot run is not
        // stored.
        EXPECT_EQ(Cfg.CODEVPath, c.Path);
        size_t questions = 0;
        for (const std::string& call : TestUi().Calls) {
            EXPECT_EQ(call.rfind("StartProcess", 0), std::string::npos) << call;
            // The comparison adds 1 for a matching call and 0 for another, such as the file
            // dialog.
            questions += call == "MessageBox SearchOrCancel [ Confirmation] Cannot find CODEV program!";
        }
        EXPECT_EQ(questions, c.Questions) << c.Path;
        EXPECT_EQ(host.Calls, (std::vector<std::string>{"Minimize", "Restore"})) << c.Path;
    }
}

TEST_F(ExternalPrograms, NothingStartsOnADesignTheFormatCannotHold)
{
    // The program itself can run, so the refusal below comes from the export alone.
    Cfg.ATMOSPath = program;
    // A file left from before must not pass for this design.
    const std::string name = ExternalProgramFileName(epATMOS);
    std::ofstream(name) << "old";
    EXPECT_FALSE(RunExternalProgram(host, epATMOS, true));
    EXPECT_EQ(TestUi().Calls, std::vector<std::string>{"MessageBox Error [ Error] Unknown design file format .atm!"});
    // The old file must be gone too; otherwise a later start without export would find it and hand
    // over another design.
    EXPECT_FALSE(fs::exists(name));
    EXPECT_EQ(host.Calls, (std::vector<std::string>{"Minimize", "Restore"}));
}

TEST_F(ExternalPrograms, WithoutExportTheFileTheCallerWroteIsHanded)
{
    Cfg.VOBPath = program;
    const std::string name = ExternalProgramFileName(epVOB);
    // With false as the last argument nothing is exported, so the file has to exist already. Here
    // it does not, and the launcher reports it instead of starting.
    EXPECT_FALSE(RunExternalProgram(host, epVOB, false));
    EXPECT_EQ(TestUi().Calls, std::vector<std::string>{"MessageBox Error [ Error] Cannot find file " + name + "!"});
    std::ofstream(name) << "the viewer's text";
    TestUi().Reset();
    ASSERT_TRUE(RunExternalProgram(host, epVOB, false));
    EXPECT_EQ(TestUi().Calls, std::vector<std::string>{StartLine(program, name)});
    // The launcher must leave the caller's text as it was and not write an export over it.
    EXPECT_EQ(FileText(name), "the viewer's text");
}

TEST_F(ExternalPrograms, TheAberratorStartsWithoutAFileAndAFailedStartIsShown)
{
    Cfg.AberratorPath = program;
    ASSERT_TRUE(RunExternalProgram(host, epAberrator, true));
    EXPECT_EQ(TestUi().Calls, std::vector<std::string>{StartLine(program, "")});
    // An empty name is how a program without an exchange file is marked, although export was asked
    // for in the call above.
    EXPECT_EQ(ExternalProgramFileName(epAberrator), "");

    TestUi().Reset();
    host.Calls.clear();
    TestUi().StartProcessSucceeds = false;
    EXPECT_FALSE(RunExternalProgram(host, epAberrator, true));
    // The failed start is logged first, so the error box is the last call.
    EXPECT_EQ(TestUi().Calls.back(), "MessageBox Error [ Error] Cannot start " + program);
    EXPECT_EQ(host.Calls, (std::vector<std::string>{"Minimize", "Restore"}));
    // The count is not the number of a program, and the launcher answers false for it.
    EXPECT_FALSE(RunExternalProgram(host, ExternalProgramCount, true));
}

}  // namespace
