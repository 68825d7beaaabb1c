// The explorer's folder and file lists and its preview of a design file.
#include "app/tools/DsgExplorerData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/DesignFileOps.h"
#include "base/ProgramFolder.h"
#include "config/ConfigFile.h"
#include "core/DsgDataObj.h"
#include "support/ScriptedUiServices.h"
#include "support/TestData.h"

namespace fs = std::filesystem;

namespace {

using TLog = std::vector<std::string>;

// lexically_normal resolves the ".." parts in the text alone and keeps the final slash, which
// callers need because they append names directly.
std::string ShippedData() { return fs::path(TestDataDir() + "../../data/").lexically_normal().string(); }

// Gives each test a Designs folder to fill with files of its own, next to a linked glass catalogue
// that the design readers can use.
class DsgExplorerData : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = GetProgramFolder();
        SetConfigDefaults();  // the data folders below the program folder
        fs::create_directory_symlink(ShippedData() + "GlassCat", folder_ + "GlassCat");
        designs_ = folder_ + "Designs/";
        fs::create_directory(designs_);
    }
    // Returns the full path so that the call can stand inside another one. copy_file throws if the
    // target exists, so a name can be used once per test.
    std::string Copy(const char* example, const std::string& name)
    {
        fs::copy_file(ShippedData() + "Examples/" + example, designs_ + name);
        return designs_ + name;
    }
    std::string folder_, designs_;
};

TEST_F(DsgExplorerData, TheListsShowDesignFilesAndVisibleFoldersByName)
{
    // The names probe the mask: upper-case extensions count, just the last extension decides
    // (h.dsg.bak is out), and a leading dot does not hide a file.
    for (const char* name : {"b.dsg", "A.zmx", "c.LEN", "d.otx", "e.seq", "f.atm", "g.os", "notes.txt", "h.dsg.bak",
                             "noext", ".hidden.dsg"})
        std::ofstream(designs_ + name) << "x";
    for (const char* name : {"zeta", "Alpha", ".cache", "beta"}) fs::create_directory(designs_ + name);
    // A folder named like a design must appear among the folders and not among the files. Unlike
    // files, folders with a leading dot are left out.
    fs::create_directory(designs_ + "folder.dsg");
    EXPECT_EQ(ListDesignFiles(designs_),
              (TLog{".hidden.dsg", "A.zmx", "b.dsg", "c.LEN", "d.otx", "e.seq", "f.atm", "g.os"}));
    EXPECT_EQ(ListSubFolders(designs_), (TLog{"Alpha", "beta", "folder.dsg", "zeta"}));
    // A folder that does not exist gives an empty list, not an exception.
    EXPECT_TRUE(ListDesignFiles(designs_ + "missing").empty());
    EXPECT_TRUE(MatchesDesignFileMask("X.ZMX"));
    EXPECT_FALSE(MatchesDesignFileMask("x.zmx2"));
}

TEST_F(DsgExplorerData, ThePreviewShowsTitleDescriptionAndFirstOrderData)
{
    TDsgPreview preview;
    ASSERT_TRUE(LoadDesignPreview(Copy("CookeTriplet.dsg", "cooke.dsg"), preview));
    EXPECT_EQ(preview.Title, "Title: Cooke Triplet 50 mm f/5");
    EXPECT_EQ(preview.Description,
              "Description: Cooke triplet of SK16 and F2, stop at the rear face of the negative lens.");
    // The same file is read a second time without the preview, and the expected rows are built
    // from that design's own texts. This checks the labels, units and order of the rows rather
    // than the optics.
    TDsgDataObj design;
    ASSERT_TRUE(ReadDesignFile(design, designs_ + "cooke.dsg"));
    const std::vector<std::pair<std::string, std::string>> firstOrder = {
        {"Surfaces", std::to_string(design.GetSurfaceCount())},
        {"Focal length", design.GetEFLText() + " mm"},
        {"Back focus", design.GetBFLText() + " mm"},
        {"F-number", design.GetFNumberText()},
        {"Entrance pupil", design.GetEPDText() + " mm"},
        {"System length", design.GetSystemLengthText() + " mm"},
        {"Wavelength", design.GetPrimaryWavelengthText()},
        {"Fields", "3"},
    };
    EXPECT_EQ(preview.FirstOrder, firstOrder);
    // One fixed number ties the rows to the real lens: 50 mm focal length at f/5 gives a pupil of
    // 50 / 5 = 10 mm.
    EXPECT_EQ(preview.FirstOrder[4].second, "10.00 mm");

    // Several description lines, and neither title nor description.
    design.Description = {"First line", "second line"};
    design.SaveToFile(designs_ + "described.dsg");
    ASSERT_TRUE(LoadDesignPreview(designs_ + "described.dsg", preview));
    // Description lines are joined with a carriage return and line feed, and the label stands
    // once, before the first.
    EXPECT_EQ(preview.Description, "Description: First line\r\nsecond line");
    design.Title.clear();
    design.Description.clear();
    design.SaveToFile(designs_ + "bare.dsg");
    // The preview object still holds the texts of the previous file, so the placeholders must
    // replace them.
    ASSERT_TRUE(LoadDesignPreview(designs_ + "bare.dsg", preview));
    EXPECT_EQ(preview.Title, "No Title");
    EXPECT_EQ(preview.Description, "No Descripion");
    // The streamed text is evaluated only if the check fails, and then the list has an entry for
    // front() to return.
    EXPECT_TRUE(TestUi().Calls.empty()) << TestUi().Calls.front();
}

TEST_F(DsgExplorerData, AFileTheReadersCannotTakeLeavesThePreview)
{
    TDsgPreview preview;
    ASSERT_TRUE(LoadDesignPreview(Copy("Singlet.dsg", "singlet.dsg"), preview));
    // A copy of a good preview, needed because the same object is passed to every failing load.
    const TDsgPreview before = preview;
    std::ofstream(designs_ + "lens.os") << "VOB text";
    std::ofstream(designs_ + "lens.seq") << "CODE V text";
    std::ofstream(designs_ + "broken.dsg") << "no design here";
    // Four separate reasons to refuse: an extension without a reader, a format that can only be
    // written, a readable format with unusable content, and a file that was never created.
    const std::pair<const char*, const char*> cases[] = {
        {"lens.os", "MessageBox Error [ Error] Unknown design file format .os!"},
        {"lens.seq", "MessageBox Error [ Error] Design files .seq can be written but not read!"},
        {"broken.dsg", "MessageBox Error [ Error] File broken.dsg holds no design!"},
        {"gone.dsg", "MessageBox Error [ Error] File gone.dsg not found!"},
    };
    for (const auto& [file, box] : cases) {
        TestUi().Calls.clear();
        EXPECT_FALSE(LoadDesignPreview(designs_ + file, preview)) << file;
        // Stops the test before back() is called on an empty list.
        ASSERT_FALSE(TestUi().Calls.empty());
        EXPECT_EQ(TestUi().Calls.back(), box);
        // A failed load must not leave the preview half filled; title and rows stay those of the
        // last good file.
        EXPECT_EQ(preview.Title, before.Title);
        EXPECT_EQ(preview.FirstOrder, before.FirstOrder);
    }
}

}  // namespace
