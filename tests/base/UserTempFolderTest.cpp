// The user's private temporary folder: made open to its owner only, below
// $TMPDIR, and refused when what stands under its name is not private.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "base/Exceptions.h"
#include "base/UserTempFolder.h"
#include "support/EnvScope.h"
#include "support/TestData.h"

namespace fs = std::filesystem;

namespace {

class UserTempFolder : public ::testing::Test {
protected:
    std::string base = MakeTempFolder();
    std::string folder = base + "viron-" + std::to_string(getuid());
    TEnvScope tmpDir{"TMPDIR", base};
};

TEST_F(UserTempFolder, IsMadePrivateBelowTheSystemsTemporaryFolder)
{
    EXPECT_EQ(GetUserTempFolder(), folder + "/");
    struct stat st {};
    ASSERT_EQ(lstat(folder.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(GetUserTempFolder(), folder + "/");  // and found again
}

TEST_F(UserTempFolder, WhatIsNotAPrivateFolderIsRefused)
{
    // Open to others.
    fs::create_directory(folder);
    fs::permissions(folder, fs::perms::owner_all | fs::perms::others_all);
    EXPECT_THROW(GetUserTempFolder(), EInOutError);
    fs::remove(folder);
    // A link to a folder elsewhere.
    const std::string elsewhere = base + "elsewhere";
    fs::create_directory(elsewhere);
    fs::permissions(elsewhere, fs::perms::owner_all);
    fs::create_directory_symlink(elsewhere, folder);
    EXPECT_THROW(GetUserTempFolder(), EInOutError);
    fs::remove(folder);
    // A file.
    std::fclose(std::fopen(folder.c_str(), "w"));
    EXPECT_THROW(GetUserTempFolder(), EInOutError);
}

}  // namespace
