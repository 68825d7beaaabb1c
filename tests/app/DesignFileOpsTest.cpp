/*
 * Checks saving, reading and joining of design files against real files in the program folder. The
 * fixture copies an example lens there, reads it into design_, keeps its bytes in old_ and then
 * changes the title in memory, so a file with the old bytes can be told from one newly written.
 * Each save test then calls WriteDesignFile and looks at three things: the bytes on disk, leftover
 * ".saving" files and the message boxes logged by TestUi(). The last two tests cover
 * AppendDesignSurfaces and ChangeFileExt.
 */
#include "app/DesignFileOps.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/Exceptions.h"
#include "base/ProgramFolder.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "support/OrdinaryUser.h"
#include "support/ScriptedUiServices.h"
#include "support/TestData.h"

namespace fs = std::filesystem;

namespace {

std::string ReadBytes(const std::string& file)
{
    // Binary mode keeps line ends as they are on disk. A file that cannot be opened gives an empty
    // string, so comparing with old_ then fails.
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> Messages()
{
    std::vector<std::string> boxes;
    // rfind with start position 0 matches only at the beginning, which makes it a prefix test.
    for (const std::string& call : TestUi().Calls)
        if (call.rfind("MessageBox ", 0) == 0) boxes.push_back(call);
    return boxes;
}

class DesignFileOps : public ::testing::Test {
protected:
    void SetUp() override
    {
        Cfg.GlassCatPath = fs::path(TestDataDir() + "../../data/GlassCat/").lexically_normal().string();
        folder_ = GetProgramFolder();
        lens_ = folder_ + "lens.dsg";
        // copy_file throws when the target exists, so the program folder must not hold a lens.dsg
        // yet.
        fs::copy_file(TestDataDir() + "../../data/Examples/CookeTriplet.dsg", lens_);
        ASSERT_TRUE(ReadDesignFile(design_, lens_));
        old_ = ReadBytes(lens_);
        design_.Title = "Changed";
    }
    void TearDown() override { Cfg = saved_; }
    bool NoPartFileLeft() const
    {
        for (const auto& entry : fs::directory_iterator(folder_))
            if (entry.path().filename().string().find(".saving") != std::string::npos) return false;
        return true;
    }

    // Copied when the fixture is constructed, before SetUp changes GlassCatPath, so TearDown puts
    // back the earlier settings.
    TConfig saved_ = Cfg;
    std::string folder_, lens_, old_;
    TDsgDataObj design_;
};

}  // namespace

TEST_F(DesignFileOps, AWriteThatFailsHalfWayLeavesTheOldFile)
{
    // A full disk: the writer has written part of the file when it fails.
    const TDesignWriter fullDisk = [](const TDsgDataObj&, const std::string& file) {
        // The temporary stream is closed at the end of this statement, so the partial text is on
        // disk before the exception leaves the writer.
        std::ofstream(file, std::ios::binary) << "VERS 5.2";
        throw EInOutError("Cannot write file \"" + file + "\"");
    };
    EXPECT_FALSE(WriteDesignFile(design_, lens_, fullDisk));
    EXPECT_EQ(ReadBytes(lens_), old_);
    EXPECT_TRUE(NoPartFileLeft());
    ASSERT_EQ(Messages().size(), 1u);
    // The writer quotes the path it was handed, and the box must show lens_ in that place. The
    // heading gives the bare file name.
    EXPECT_EQ(Messages()[0], "MessageBox Error [ Error] Cannot save lens.dsg!\rCannot write file \"" + lens_ +
                                 "\"\rThe file on disk is left as it was.");
}

TEST_F(DesignFileOps, AWriteReplacesTheFileWholeKeepsItsModeAndFollowsALink)
{
    // Mode 0640 differs from the 0644 a new file gets under the common umask 022, so a replacement
    // that forgot to copy the mode would show.
    fs::permissions(lens_, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink(lens_, folder_ + "link.dsg");
    EXPECT_TRUE(WriteDesignFile(design_, folder_ + "link.dsg"));
    // Renaming a new file onto the link's own path would turn the link into a plain file and leave
    // lens.dsg old; this line and the next rule out both.
    EXPECT_TRUE(fs::is_symlink(folder_ + "link.dsg"));
    EXPECT_NE(ReadBytes(lens_).find("Changed"), std::string::npos);
    EXPECT_EQ(fs::status(lens_).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_TRUE(NoPartFileLeft());
    EXPECT_TRUE(Messages().empty());
}

TEST_F(DesignFileOps, NothingIsWrittenForAnUnknownExtensionOrIntoAFolder)
{
    EXPECT_FALSE(WriteDesignFile(design_, folder_ + "lens.atm"));
    EXPECT_FALSE(fs::exists(folder_ + "lens.atm"));
    // The name ends in .dsg, so it gets past the extension check and reaches the test for a
    // folder.
    fs::create_directory(folder_ + "taken.dsg");
    EXPECT_FALSE(WriteDesignFile(design_, folder_ + "taken.dsg"));
    EXPECT_TRUE(NoPartFileLeft());
    EXPECT_EQ(Messages(), (std::vector<std::string>{
                              "MessageBox Error [ Error] Unknown design file format .atm!",
                              "MessageBox Error [ Error] Cannot save taken.dsg!\rIt is a folder.\r"
                              "The file on disk is left as it was.",
                          }));
}

TEST_F(DesignFileOps, ReadOnlyFolderFileAndUnreadableFile)
{
    // The folder lets nobody but its owner write; the file is the user's own.
    fs::permissions(folder_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                 fs::perms::others_read | fs::perms::others_exec);
    const std::string secret = folder_ + "secret.dsg";
    fs::copy_file(lens_, secret);
    // Mode 0600 shuts out everyone but the owner, so reading secret.dsg fails for the ordinary
    // user, while lens.dsg must stay readable for the byte comparison.
    fs::permissions(secret, fs::perms::owner_read | fs::perms::owner_write);
    const std::optional<bool> refused = AsOrdinaryUser([&] {
        TDsgDataObj read;
        return !WriteDesignFile(design_, lens_) && ReadBytes(lens_) == old_ && NoPartFileLeft() &&
               !ReadDesignFile(read, secret) && read.GetSurfaceCount() == 0;
    });
    // An empty optional means that the checks did not run, which is a skip and not a failure.
    if (!refused) GTEST_SKIP() << "no ordinary user to write as";
    EXPECT_TRUE(*refused);
}

TEST_F(DesignFileOps, AppendedSurfacesComeInTheirOrderBeforeTheChosenSurface)
{
    TDsgDataObj other;
    fs::copy_file(TestDataDir() + "../../data/Examples/Cassegrain.dsg", folder_ + "cass.dsg");
    ASSERT_TRUE(ReadDesignFile(other, folder_ + "cass.dsg"));
    ASSERT_EQ(other.GetSurfaceCount(), 5);
    const int count = design_.GetSurfaceCount();
    // With the object surface: surfaces 0 to 3 of the other design.
    AppendDesignSurfaces(design_, other, 1, false);
    // Of the five surfaces 0 to 4 the last is left out, so 5 - 1 = 4 are added.
    ASSERT_EQ(design_.GetSurfaceCount(), count + 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(design_.Surfaces.GetItem(1 + i)->Radius, other.Surfaces.GetItem(i)->Radius) << i;
        // An inserted surface must not bring a stop mark of its own into the design.
        EXPECT_EQ(design_.Surfaces.GetItem(1 + i)->Stop, 0) << i;
    }
    // IDs must equal positions over the whole list, including the surfaces pushed back by the
    // insertion.
    for (int i = 0; i < design_.GetSurfaceCount(); ++i) EXPECT_EQ(design_.Surfaces.GetItem(i)->ID, i);
    EXPECT_GT(design_.EFL, 0);
}

// The suffix starts at the last dot of the final path part: lens.v2.dsg becomes lens.v2.otx. A dot
// in a folder name does not count, so /d/my.designs/lens has no suffix and gets .seq appended.
TEST(ChangeFileExt, OnlyTheSuffixOfTheName)
{
    const struct {
        const char* Name;
        const char* Ext;
        const char* Result;
    } cases[] = {
        {"/d/lens.dsg", ".zmx", "/d/lens.zmx"},
        {"/d/my.designs/lens.v2.dsg", ".otx", "/d/my.designs/lens.v2.otx"},
        {"/d/dsg.dsg/dsg.dsg", ".len", "/d/dsg.dsg/dsg.len"},
        {"/d/my.designs/lens", ".seq", "/d/my.designs/lens.seq"},
        {"lens", ".os", "lens.os"},
    };
    for (const auto& c : cases) EXPECT_EQ(ChangeFileExt(c.Name, c.Ext), c.Result) << c.Name;
}
