/*
 * Checks the main window's title with no file, with the full path and with the bare file name.
 */
#include "app/MainCaption.h"

#include <gtest/gtest.h>

#include "core/Settings.h"

namespace {

class MainCaption : public ::testing::Test {
protected:
    void TearDown() override { Cfg = saved_; }
    // Restored after each test, because ShowTitlebarFullPath is global.
    TConfig saved_ = Cfg;
};

TEST_F(MainCaption, TitleAloneWithoutFile)
{
    EXPECT_EQ(GetMainCaption(""), "VIRON KX");
}

TEST_F(MainCaption, FullPathOrBareName)
{
    Cfg.ShowTitlebarFullPath = true;
    EXPECT_EQ(GetMainCaption("/home/u/Examples/cooke.dsg"), "VIRON KX - [/home/u/Examples/cooke.dsg]");
    Cfg.ShowTitlebarFullPath = false;
    EXPECT_EQ(GetMainCaption("/home/u/Examples/cooke.dsg"), "VIRON KX - [cooke.dsg]");
    // A backslash also separates folders here, even on Linux.
    EXPECT_EQ(GetMainCaption("C:\\Designs\\Test.DSG"), "VIRON KX - [Test.DSG]");
}

}  // namespace
