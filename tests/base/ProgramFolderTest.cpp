#include "base/ProgramFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/TestData.h"

namespace fs = std::filesystem;

namespace {

// An installed program: the executable, a data file and a data folder.
class ProgramFolderChoice : public ::testing::Test {
protected:
    void SetUp() override
    {
        root_ = MakeTempFolder();
        installed_ = root_ + "install/";
        fs::create_directories(installed_ + "GlassCat");
        std::ofstream(installed_ + "viron") << "binary";
        fs::permissions(installed_ + "viron", fs::perms::owner_exec, fs::perm_options::add);
        std::ofstream(installed_ + "viron.sui") << "theme";
        std::ofstream(installed_ + "GlassCat/schott.gls") << "glasses";
        choice_.ExeFolder = installed_;
        choice_.UserHome = root_ + "home";
    }
    void TearDown() override { fs::remove_all(root_); }

    std::string Resolve()
    {
        error_.clear();
        return ResolveProgramFolder(choice_, error_);
    }

    std::string root_, installed_, error_;
    TFolderChoice choice_;
};

}  // namespace

TEST_F(ProgramFolderChoice, SwitchThenEnvironmentThenWritableExecutableFolder)
{
    choice_.HomeSwitch = root_ + "switch";
    choice_.EnvHome = root_ + "env";
    choice_.ExeFolderWritable = true;
    EXPECT_EQ(Resolve(), root_ + "switch/");
    EXPECT_TRUE(fs::is_directory(root_ + "switch"));  // created on demand
    choice_.HomeSwitch.clear();
    EXPECT_EQ(Resolve(), root_ + "env/");
    choice_.EnvHome.clear();
    EXPECT_EQ(Resolve(), installed_);
    EXPECT_FALSE(fs::exists(root_ + "home"));
}

TEST_F(ProgramFolderChoice, PerUserFolderIsSeededOnFirstUseOnly)
{
    const std::string user = root_ + "home/.local/share/viron/";
    EXPECT_EQ(Resolve(), user);
    EXPECT_TRUE(fs::exists(user + "GlassCat/schott.gls"));
    EXPECT_TRUE(fs::exists(user + "viron.sui"));
    EXPECT_FALSE(fs::exists(user + "viron"));  // data only, no programs

    // A folder the user already has is left as it is.
    fs::remove(user + "GlassCat/schott.gls");
    EXPECT_EQ(Resolve(), user);
    EXPECT_FALSE(fs::exists(user + "GlassCat/schott.gls"));
}

TEST_F(ProgramFolderChoice, NoUsableFolderIsReported)
{
    choice_.UserHome.clear();
    EXPECT_EQ(Resolve(), "");
    EXPECT_EQ(error_, "Cannot find a writable program folder: set VIRON_HOME or use --home=DIR");

    std::ofstream(root_ + "file") << "x";
    choice_.HomeSwitch = root_ + "file";
    EXPECT_EQ(Resolve(), "");
    EXPECT_EQ(error_, "Program folder " + root_ + "file is not a folder");
}

TEST(ProgramEnvironment, HomeSwitchIsTakenOffTheParameters)
{
    const std::string folder = MakeTempFolder();
    const std::string homeArg = "--home=" + folder + "data";
    std::string a0 = "viron", a1 = "-x", a2 = homeArg, a3 = "design=/d/x.dsg";
    char* argv[] = {a0.data(), a1.data(), a2.data(), a3.data()};
    std::string error;
    ASSERT_TRUE(InitProgramEnvironment(4, argv, error)) << error;
    EXPECT_EQ(GetProgramFolder(), folder + "data/");
    EXPECT_EQ(CommandLineParams(), (std::vector<std::string>{"-x", "design=/d/x.dsg"}));
    EXPECT_FALSE(GetProgramFileName().empty());
    SetCommandLineParams({});
    fs::remove_all(folder);
}
