/*
 * Checks how the paths of the two settings files are formed from the globals Cfg.ConfigPath and
 * Globals.DsgFileName. The analysis file takes its name from the design file, the telescope file
 * has a fixed one, and both lie in the configuration folder.
 */
#include "config/SettingsFileNames.h"

#include <gtest/gtest.h>

#include "core/CoreGlobals.h"
#include "core/Settings.h"

namespace {

class SettingsFileNames : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both globals outlive a test, so they are saved here and put back in TearDown.
        savedPath_ = Cfg.ConfigPath;
        savedName_ = Globals.DsgFileName;
        Cfg.ConfigPath = "/home/u/viron/Config/";
    }
    void TearDown() override
    {
        Cfg.ConfigPath = savedPath_;
        Globals.DsgFileName = savedName_;
    }
    std::string savedPath_, savedName_;
};

TEST_F(SettingsFileNames, DesignFileNameLosesItsLastThreeCharacters)
{
    // The cut counts characters, not the extension: lens.dsgx loses "sgx" and becomes lens.dCFG.
    // Names of three characters or fewer leave only CFG, and folder parts with either kind of
    // slash are dropped.
    const std::pair<const char*, const char*> cases[] = {
        {"NONAME.DSG", "NONAME.CFG"},
        {"DOUBLET.DSG", "DOUBLET.CFG"},
        {"triplet.zmx", "triplet.CFG"},
        {"lens.dsgx", "lens.dCFG"},  // cut all the same
        {"", "CFG"},
        {"ab", "CFG"},
        {"abc", "CFG"},
        {"Linse\xC3\xA9.ds\xC3\xA9", "Linse\xC3\xA9.CFG"},  // characters, not bytes, of a UTF-8 name
        {"../../home/u/.bashrc.dsg", ".bashrc.CFG"},   // never outside the configuration folder
        {"C:\\Designs\\cooke.dsg", "cooke.CFG"},
    };
    for (const auto& [design, file] : cases) {
        Globals.DsgFileName = design;
        EXPECT_EQ(GetDsgCfgFileName(), std::string("/home/u/viron/Config/") + file) << design;
    }
}

TEST_F(SettingsFileNames, TelescopeFileIsInTheConfigurationFolder)
{
    EXPECT_EQ(GetTelDsgCfgFileName(), "/home/u/viron/Config/TELDSG.CFG");
}

}  // namespace
