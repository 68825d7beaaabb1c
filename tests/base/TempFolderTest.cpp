/*
 * Checks the private temporary folder of a user and the replacing of files in it. Expected() works
 * out the path from XDG_RUNTIME_DIR and the effective user id, and the modes are read with lstat,
 * which does not follow links. The link test can put its link in place only while the folder does
 * not exist, so the tests rely on a fresh runtime folder.
 */
#include "base/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "base/Exceptions.h"
#include "base/ProgramFolder.h"

namespace fs = std::filesystem;

namespace {

std::string ReadBytes(const std::string& file)
{
    // Binary, so that line ends are compared byte by byte. A missing file reads as "" too, hence
    // the separate check for existence with the empty text below.
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The test's program folder is its private runtime folder too (test main).
std::string RuntimeFolder() { return std::getenv("XDG_RUNTIME_DIR"); }
std::string Expected() { return RuntimeFolder() + "/viron-" + std::to_string(geteuid()) + "/"; }

TEST(TempFolder, OnePrivateFolderPerUserBelowTheRuntimeFolder)
{
    const std::string folder = UserTempFolder();
    EXPECT_EQ(folder, Expected());
    struct stat st {};
    ASSERT_EQ(lstat(folder.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(UserTempFolder(), folder) << "the same folder on the next call";

    // A folder that others may enter is made private again.
    chmod(folder.c_str(), 0777);
    UserTempFolder();
    ASSERT_EQ(lstat(folder.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST(TempFolder, ALinkInThePlaceOfTheFolderIsRefused)
{
    const std::string elsewhere = GetProgramFolder() + "elsewhere";
    fs::create_directory(elsewhere);
    // The closing slash is cut off, because the link itself needs a plain name.
    fs::create_directory_symlink(elsewhere, Expected().substr(0, Expected().size() - 1));
    EXPECT_THROW(UserTempFolder(), EInOutError);
}

TEST(TempFolder, ReplacingAFileNeverWritesThroughALink)
{
    const std::string folder = UserTempFolder();
    const std::string victim = GetProgramFolder() + "victim.txt";
    std::ofstream(victim) << "keep";
    fs::create_symlink(victim, folder + "TEMP.zmx");
    // Opening this name for writing would follow the link and overwrite victim.txt; the link has
    // to give way to a new file instead.
    ReplaceTempFile(folder + "TEMP.zmx", "new text\r\n");
    EXPECT_EQ(ReadBytes(victim), "keep");
    EXPECT_FALSE(fs::is_symlink(folder + "TEMP.zmx"));
    EXPECT_EQ(ReadBytes(folder + "TEMP.zmx"), "new text\r\n");

    // A file there is replaced whole; an empty text gives an empty file.
    ReplaceTempFile(folder + "TEMP.zmx", "");
    EXPECT_TRUE(fs::exists(folder + "TEMP.zmx"));
    EXPECT_EQ(ReadBytes(folder + "TEMP.zmx"), "");
    struct stat st {};
    ASSERT_EQ(stat((folder + "TEMP.zmx").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    // Missing parent folders are not made on the way.
    EXPECT_THROW(ReplaceTempFile(folder + "missing/TEMP.zmx", "x"), EInOutError);
}

}  // namespace
