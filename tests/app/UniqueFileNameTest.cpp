/*
 * Checks how a file name is made unique: a free name stays as it is, otherwise a number counts up
 * until a name is free, and the date and time can be put in before it. The files are created in
 * the program folder, and the fixture sets the time zone to UTC so that the scripted clock gives
 * the same name on any machine.
 */
#include "app/UniqueFileName.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "base/ProgramFolder.h"
#include "support/ScriptedUiServices.h"

namespace {

class MakeUniqueFileNameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = GetProgramFolder();
        const char* tz = std::getenv("TZ");
        // Copied at once, because setenv may invalidate the pointer from getenv. hadTz_ keeps an
        // unset TZ apart from an empty one.
        savedTz_ = tz ? tz : "";
        hadTz_ = tz != nullptr;
        setenv("TZ", "UTC", 1);
        // The C library takes over a changed TZ here; TearDown calls it again after restoring the
        // variable.
        tzset();
    }
    void TearDown() override
    {
        if (hadTz_)
            setenv("TZ", savedTz_.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    void Touch(const std::string& name) { std::ofstream(folder_ + name) << "x"; }
    std::string folder_;
    std::string savedTz_;
    bool hadTz_ = false;
};

TEST_F(MakeUniqueFileNameTest, FreeNameStaysThenNumbersCount)
{
    EXPECT_EQ(MakeUniqueFileName(folder_ + "lens.dsg", false, false), folder_ + "lens.dsg");
    Touch("lens.dsg");
    EXPECT_EQ(MakeUniqueFileName(folder_ + "lens.dsg", false, false), folder_ + "lens_1.dsg");
    Touch("lens_1.dsg");
    EXPECT_EQ(MakeUniqueFileName(folder_ + "lens.dsg", false, false), folder_ + "lens_2.dsg");
}

TEST_F(MakeUniqueFileNameTest, DateAndTimeComeBeforeTheNumber)
{
    // 20 December 2026, 09:05 UTC.
    TestUi().Clock = std::chrono::system_clock::from_time_t(1797757500);
    EXPECT_EQ(MakeUniqueFileName(folder_ + "lens.dsg", true, false), folder_ + "lens_2026-12-20.dsg");
    EXPECT_EQ(MakeUniqueFileName(folder_ + "lens.dsg", false, true), folder_ + "lens_0905.dsg");
    // Takes the name with date and time, so the number has to follow them.
    Touch("lens_2026-12-20_0905.dsg");
    EXPECT_EQ(MakeUniqueFileName(folder_ + "lens.dsg", true, true), folder_ + "lens_2026-12-20_0905_1.dsg");
}

TEST_F(MakeUniqueFileNameTest, DotInTheFolderIsNoExtension)
{
    std::filesystem::create_directory(folder_ + "v1.2");
    const std::string name = folder_ + "v1.2/lens";
    std::ofstream(name) << "x";
    // The extension is looked for behind the last slash. Taking the dot of "v1.2" would put the
    // number into the folder's name.
    EXPECT_EQ(MakeUniqueFileName(name, false, false), name + "_1");
}

TEST_F(MakeUniqueFileNameTest, OnlyTheLastDotStartsTheExtension)
{
    Touch("a.b.dsg");
    EXPECT_EQ(MakeUniqueFileName(folder_ + "a.b.dsg", false, false), folder_ + "a.b_1.dsg");
}

}  // namespace
