/*
 * Checks the lookup of switches in the program's command line, which the tests set through
 * SetCommandLineParams.
 */
#include "base/CmdLineSwitches.h"

#include <gtest/gtest.h>

#include "base/ProgramFolder.h"

namespace {

class CmdLineSwitches : public ::testing::Test {
protected:
    // The parameters outlive a test, so they are emptied for the next one.
    void TearDown() override { SetCommandLineParams({}); }
};

TEST_F(CmdLineSwitches, ValueOfTheLastMatchingParameter)
{
    // Case is ignored: "-LANG=fr" matches "-lang=" and, being last, wins over "de".
    SetCommandLineParams({"-lang=de", "x.dsg", "-LANG=fr"});
    EXPECT_EQ(GetCmdLineSwitchValue("-lang=", "en"), "fr");
    EXPECT_EQ(GetCmdLineSwitchValue("-size=", "512"), "512");
    SetCommandLineParams({});
    EXPECT_EQ(GetCmdLineSwitchValue("-lang=", "en"), "en");
}

TEST_F(CmdLineSwitches, SwitchMustBeTheWholeParameter)
{
    SetCommandLineParams({"-Debug", "-verbose=1"});
    EXPECT_TRUE(HasCmdLineSwitch("-debug"));
    EXPECT_FALSE(HasCmdLineSwitch("-verbose"));
    EXPECT_FALSE(HasCmdLineSwitch("-deb"));
}

}  // namespace
