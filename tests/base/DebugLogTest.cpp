/*
 * Checks which outputs a debug message reaches and how its line looks. DebugLog compares the level
 * with the threshold in DebugLogState, and the flags there choose debugger, message box and file.
 * The clock, the tick count, the debugger lines and the boxes come from TestUi(), so whole lines
 * can be compared; the file is a real one.
 */
#include "base/DebugLog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/ProgramFolder.h"
#include "support/ScriptedUiServices.h"

using namespace std::chrono;

namespace {

class DebugLogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // 5 March 2024, 07:08:09.012 UTC
        TestUi().Clock = system_clock::time_point(sys_days(2024y / March / 5) + 7h + 8min + 9s + 12ms);
        TestUi().Tick = 4242;
    }
    // DebugLogState is global; without the reset, flags set by one test would still be on in the
    // next.
    void TearDown() override { DebugLogState = {}; }

    static std::string FileText()
    {
        // Binary mode keeps line ends as they are, so the text is compared byte for byte.
        std::ifstream f(DebugLogFileName(), std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
};

// Day, month and year, then the time with milliseconds, the tick in brackets and the level: 5
// March 2024 gives 05032024.
constexpr const char* Line = "[05032024.070809.012 (4242)] L3: hello";

}  // namespace

TEST_F(DebugLogTest, LineFormat)
{
    EXPECT_EQ(FormatDebugLogLine("hello", 3), Line);
    TestUi().Clock = system_clock::time_point(sys_days(1999y / December / 31) + 23h + 59min + 59s + 999ms);
    TestUi().Tick = 7;
    EXPECT_EQ(FormatDebugLogLine("x", 0), "[31121999.235959.999 (7)] L0: x");
    // Half a second before 1970 the count since the epoch is negative. It must round down to
    // 23:59:59 plus 500 ms; cutting towards zero would land in 1970.
    TestUi().Clock = system_clock::time_point(sys_days(1969y / December / 31) + 23h + 59min + 59s + 500ms);
    EXPECT_EQ(FormatDebugLogLine("x", 0), "[31121969.235959.500 (7)] L0: x");
}

TEST_F(DebugLogTest, FlagsOffOrLevelBelowThresholdWritesNothing)
{
    DebugLogState = {0, 0};
    DebugLog("hello", 3);
    // All three outputs are on, but level 3 lies below threshold 4.
    DebugLogState = {dfDebugger | dfDialog | dfFile, 4};
    DebugLog("hello", 3);
    EXPECT_TRUE(TestUi().DebugLines.empty());
    EXPECT_TRUE(TestUi().Calls.empty());
    EXPECT_FALSE(std::filesystem::exists(DebugLogFileName()));

    DebugLogState = {dfDebugger, 3};
    DebugLog("hello", 3);  // the threshold itself is logged
    EXPECT_EQ(TestUi().DebugLines, std::vector<std::string>{Line});
}

TEST_F(DebugLogTest, DebuggerOutput)
{
    DebugLogState = {dfDebugger, 0};
    DebugLog("hello", 3);
    EXPECT_EQ(TestUi().DebugLines, std::vector<std::string>{Line});
    EXPECT_TRUE(TestUi().Calls.empty());
}

TEST_F(DebugLogTest, BoxCancelTurnsOnlyTheBoxesOff)
{
    DebugLogState = {dfDebugger | dfDialog | dfFile, 0};
    // The first box gets OK and changes nothing, the second Cancel, which clears dfDialog alone.
    // The third message shows no box but still reaches the debugger: two boxes, three lines.
    TestUi().MessageResults = {mrOk, mrCancel};
    DebugLog("hello", 3);
    EXPECT_EQ(DebugLogState.DebugFlags, dfDebugger | dfDialog | dfFile);
    DebugLog("hello", 3);
    EXPECT_EQ(DebugLogState.DebugFlags, dfDebugger | dfFile);
    DebugLog("hello", 3);
    const std::string box = std::string("MessageBox OkCancel [VIRON DEBUG MESSAGE] ") + Line +
                            "\n\n(Select Cancel to turn off debug dialogs)";
    EXPECT_EQ(TestUi().Calls, (std::vector<std::string>{box, box}));
    EXPECT_EQ(TestUi().DebugLines.size(), 3u);
}

TEST_F(DebugLogTest, FileBesideTheProgramIsAppended)
{
    const std::string name = DebugLogFileName();
    ASSERT_EQ(name.rfind(GetProgramFolder(), 0), 0u);
    EXPECT_EQ(name.substr(name.size() - 4), ".LOG");
    // The stream is a temporary and closes at the end of this statement, so the text is on disk
    // before DebugLog opens the file.
    std::ofstream(name) << "older line\n";
    DebugLogState = {dfFile, 0};
    DebugLog("hello", 3);
    DebugLog("again", 3);
    EXPECT_EQ(FileText(), std::string("older line\n") + Line + "\n[05032024.070809.012 (4242)] L3: again\n");
    EXPECT_TRUE(TestUi().Calls.empty());
}

TEST_F(DebugLogTest, FailedFileWriteOnlyBeeps)
{
    std::filesystem::create_directory(DebugLogFileName());  // a folder cannot be appended to
    DebugLogState = {dfFile, 0};
    EXPECT_NO_THROW(DebugLog("hello", 3));
    // The failure must not reach the caller as an exception; the beep is the one call logged.
    EXPECT_EQ(TestUi().Calls, std::vector<std::string>{"Beep"});
}
