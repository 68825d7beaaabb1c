/*
 * Checks how the program folder is chosen and filled with the shipped data. The fixture builds a
 * small installation in a temporary folder and describes it in a TFolderChoice; its tests change
 * fields of that choice, call Resolve() and look at the returned path, the error text and the
 * files on disk. Since the choice is passed in, these tests need no real environment variable or
 * home folder. The last test goes through InitProgramEnvironment instead, whose results are read
 * back from process-wide functions.
 */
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
        fs::create_directories(installed_ + "Examples");
        std::ofstream(installed_ + "viron") << "binary";
        // The execute bit makes this a program file as in a real installation; the seeding tests
        // expect it to stay out of the copies.
        fs::permissions(installed_ + "viron", fs::perms::owner_exec, fs::perm_options::add);
        std::ofstream(installed_ + "viron.sui") << "theme";
        std::ofstream(installed_ + "GlassCat/schott.gls") << "glasses";
        std::ofstream(installed_ + "Examples/Singlet.dsg") << "singlet";
        // Executable and shipped data share one folder here. The switch, the variable and the
        // writable flag keep their defaults, so a plain Resolve() ends in the per-user folder
        // below UserHome.
        choice_.ExeFolder = installed_;
        choice_.ShippedData = installed_;
        choice_.UserHome = root_ + "home";
    }
    void TearDown() override { fs::remove_all(root_); }

    std::string Resolve()
    {
        // Cleared so that error_ tells of the latest call only, as a test may resolve several
        // times.
        error_.clear();
        return ResolveProgramFolder(choice_, error_);
    }
    static std::string Read(const std::string& file)
    {
        // A file that cannot be opened reads as "", so a match with a non-empty text also proves
        // that the file exists.
        std::ifstream in(file);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::string root_, installed_, error_;
    TFolderChoice choice_;
};

}  // namespace

TEST_F(ProgramFolderChoice, SwitchThenEnvironmentThenWritableExecutableFolder)
{
    choice_.HomeSwitch = root_ + "switch";
    choice_.EnvHome = root_ + "env";
    // All three candidates are usable from here on; taking away the winner each time shows the
    // order among them.
    choice_.ExeFolderWritable = true;
    EXPECT_EQ(Resolve(), root_ + "switch/");
    EXPECT_TRUE(fs::is_directory(root_ + "switch"));  // created on demand
    choice_.HomeSwitch.clear();
    EXPECT_EQ(Resolve(), root_ + "env/");
    choice_.EnvHome.clear();
    EXPECT_EQ(Resolve(), installed_);
    // The per-user folder was not needed, so it must not have been made along the way either.
    EXPECT_FALSE(fs::exists(root_ + "home"));
}

TEST_F(ProgramFolderChoice, ABuildTreeIsNeverTheProgramFolder)
{
    // Every build writes its output there: the user's files would be lost.
    choice_.ExeFolderWritable = true;
    // The same writable folder that wins in the test above is now passed over for the per-user
    // one.
    choice_.ExeInBuildTree = true;
    EXPECT_EQ(Resolve(), root_ + "home/.local/share/viron/");
}

TEST_F(ProgramFolderChoice, NewFoldersAreSeededAndGetWhatTheyLackLater)
{
    // The per-user folder, a new --home folder and an empty $VIRON_HOME get
    // the same data, the theme included; programs stay behind.
    fs::create_directories(root_ + "env");
    // Field picks the member that names the folder; null leaves the choice as SetUp made it.
    // Folder is also the expected result, closing slash included.
    const struct {
        std::string TFolderChoice::*Field;
        std::string Folder;
    } cases[] = {
        {nullptr, root_ + "home/.local/share/viron/"},
        {&TFolderChoice::HomeSwitch, root_ + "switch/"},
        {&TFolderChoice::EnvHome, root_ + "env/"},
    };
    for (const auto& c : cases) {
        // Put back at the end of the round: a HomeSwitch left over would win over the EnvHome of
        // the next case.
        TFolderChoice saved = choice_;
        if (c.Field) choice_.*c.Field = c.Folder;
        EXPECT_EQ(Resolve(), c.Folder);
        EXPECT_EQ(Read(c.Folder + "GlassCat/schott.gls"), "glasses") << c.Folder;
        EXPECT_EQ(Read(c.Folder + "viron.sui"), "theme") << c.Folder;
        EXPECT_FALSE(fs::exists(c.Folder + "viron")) << c.Folder;

        // Later starts, after a new shipment, change nothing the user has
        // and bring back what is missing.
        fs::remove(c.Folder + "GlassCat/schott.gls");
        std::ofstream(c.Folder + "viron.sui") << "my theme";
        std::ofstream(installed_ + "viron.sui") << "new theme";
        EXPECT_EQ(Resolve(), c.Folder);
        EXPECT_EQ(Read(c.Folder + "GlassCat/schott.gls"), "glasses") << c.Folder;
        EXPECT_EQ(Read(c.Folder + "viron.sui"), "my theme") << c.Folder;
        // The next case expects its fresh folder to receive "theme" again.
        std::ofstream(installed_ + "viron.sui") << "theme";
        choice_ = saved;
    }
}

TEST_F(ProgramFolderChoice, AFolderOfTheUsersOwnDesignsGetsWhatItLacks)
{
    // --home ~/optics with designs in it, one of them among the examples,
    // and a file where the shipped data has a folder.
    const std::string home = root_ + "optics/";
    fs::create_directories(home + "Examples");
    std::ofstream(home + "lens.dsg") << "mine";
    std::ofstream(home + "Examples/Singlet.dsg") << "my singlet";
    std::ofstream(home + "Examples/Doublet.dsg") << "my doublet";
    // Shipped as a folder, while the user has a plain file called Macros. Both cannot stand under
    // one name: the user's file stays, the samples are left out, and this counts as no error.
    fs::create_directories(installed_ + "Macros/Samples");
    std::ofstream(installed_ + "Macros/Samples/hello.zor") << "hello";
    std::ofstream(home + "Macros") << "a file of mine";
    choice_.HomeSwitch = home;
    EXPECT_EQ(Resolve(), home);
    EXPECT_EQ(error_, "");
    EXPECT_EQ(Read(home + "GlassCat/schott.gls"), "glasses");
    EXPECT_EQ(Read(home + "viron.sui"), "theme");
    EXPECT_FALSE(fs::exists(home + "viron"));
    EXPECT_EQ(Read(home + "lens.dsg"), "mine");
    EXPECT_EQ(Read(home + "Examples/Singlet.dsg"), "my singlet");
    EXPECT_EQ(Read(home + "Examples/Doublet.dsg"), "my doublet");
    EXPECT_EQ(Read(home + "Macros"), "a file of mine");
}

TEST_F(ProgramFolderChoice, AFolderAmongTheShippedDataIsNotCopiedIntoItself)
{
    // The target lies inside the folder that is copied. A copy that walked into its own output
    // would make mine/mine and go on deeper.
    choice_.HomeSwitch = installed_ + "mine";
    EXPECT_EQ(Resolve(), installed_ + "mine/");
    EXPECT_EQ(Read(installed_ + "mine/GlassCat/schott.gls"), "glasses");
    EXPECT_FALSE(fs::exists(installed_ + "mine/mine"));
}

TEST_F(ProgramFolderChoice, NoUsableFolderIsReported)
{
    // There is no switch, no variable and no writable executable folder either, so nothing is left
    // to choose.
    choice_.UserHome.clear();
    EXPECT_EQ(Resolve(), "");
    EXPECT_EQ(error_, "Cannot find a writable program folder: set VIRON_HOME or use --home DIR");

    std::ofstream(root_ + "file") << "x";
    // A name that is taken by a plain file has a message of its own, which shows the path as it
    // was given, without a closing slash.
    choice_.HomeSwitch = root_ + "file";
    EXPECT_EQ(Resolve(), "");
    EXPECT_EQ(error_, "Program folder " + root_ + "file is not a folder");
}

TEST_F(ProgramFolderChoice, ShippedDataAndBuildTrees)
{
    // An installation (or a build tree) keeps its data in share/viron beside
    // bin/; a folder of its own holds the data beside the executable.
    const std::string bin = root_ + "tree/bin";
    fs::create_directories(bin);
    EXPECT_EQ(ShippedDataFolder(bin), bin);
    fs::create_directories(root_ + "tree/share/viron");
    EXPECT_EQ(ShippedDataFolder(bin), root_ + "tree/share/viron");

    EXPECT_FALSE(IsBuildTreeFolder(bin));
    // An empty file one level above bin is enough to turn the answer, so its content does not
    // count.
    std::ofstream(root_ + "tree/CMakeCache.txt") << "";
    EXPECT_TRUE(IsBuildTreeFolder(bin));
    EXPECT_FALSE(IsBuildTreeFolder(installed_));
}

TEST(ProgramEnvironment, HomeOptionAndParameters)
{
    const std::string folder = MakeTempFolder();
    std::string error;
    ASSERT_TRUE(InitProgramEnvironment(folder + "data", {"-x", "design=/d/x.dsg"}, error)) << error;
    EXPECT_EQ(GetProgramFolder(), folder + "data/");
    EXPECT_EQ(CommandLineParams(), (std::vector<std::string>{"-x", "design=/d/x.dsg"}));
    EXPECT_FALSE(GetProgramFileName().empty());
    // The parameters are shared by the whole process, so they are emptied for the tests that
    // follow.
    SetCommandLineParams({});
    fs::remove_all(folder);
}
