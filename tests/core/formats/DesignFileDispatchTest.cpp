/*
 * Checks that saving and loading a design picks the file format from the extension, without regard
 * to letter case, and what happens when that choice or the read fails. The fixture prepares one
 * recognisable design, and each test sends it through SaveToFile or LoadFromFile in the program
 * folder. Outcomes are judged by the first line written, the returned flag, the design's fields
 * and the messages recorded by the test UI, which is reset before a case whose messages are
 * compared.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/DsgDataObj.h"
#include "core/formats/ForeignTestSupport.h"

namespace {

class DesignFileDispatch : public ShippedGlassesTest {
protected:
    void SetUp() override
    {
        ShippedGlassesTest::SetUp();
        d.NewDefault();
        d.Title = "Dispatched";
        // A default design has thickness 0 here, so a 7 after loading can only have come from the
        // file.
        d.Surfaces.GetItem(1)->Thickness = 7;
    }
    TDsgDataObj d;
};

}  // namespace

TEST_F(DesignFileDispatch, EachExtensionHasItsFormat)
{
    const struct {
        const char* file;
        const char* firstLine;
        bool readable;
    } cases[] = {{"a.dsg", "VERS 1", true},  {"b.ZMX", "VERS 30106 0", true}, {"c.len", "// OSLO 6.3", true},
                 {"d.Otx", "VERS 5.88", true}, {"e.seq", "RDM;LEN", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        TestUi().Reset();
        const std::string file = GetProgramFolder() + c.file;
        d.SaveToFile(file);
        EXPECT_EQ(TextLines(ReadBytes(file))[0], c.firstLine);
        // Saving does not rename the design: both names stay at their default whatever file was
        // written.
        EXPECT_EQ(d.FileName, "noname.dsg");
        EXPECT_EQ(d.StoredFileName, "noname.dsg");
        TDsgDataObj back;
        back.NewDefault();
        EXPECT_EQ(back.LoadFromFile(file), c.readable);
        // The path is taken over even for the .seq file that is then refused, unlike for a missing
        // file.
        EXPECT_EQ(back.FilePath, GetProgramFolder());
        if (c.readable) {
            EXPECT_TRUE(ErrorTexts().empty());
            ASSERT_EQ(back.Surfaces.Count(), 3);
            EXPECT_DOUBLE_EQ(back.Surfaces.GetItem(1)->Thickness, 7);
        } else {
            // The design stays as it was and is not passed off as the file's.
            EXPECT_EQ(ErrorTexts(), std::vector<std::string>{"Design files .seq can be written but not read!"});
            EXPECT_EQ(back.Title, "Design has no title");
        }
    }
}

TEST_F(DesignFileDispatch, UnknownExtensionsAreRefused)
{
    for (const char* name : {"a.atm", "b.os", "c.txt", "noextension"}) {
        SCOPED_TRACE(name);
        TestUi().Reset();
        const std::string file = GetProgramFolder() + name;
        d.SaveToFile(file);
        // The names have one letter before the dot, so substr(1) turns "a.atm" into ".atm";
        // "noextension" gives an empty extension in the message.
        const std::string ext = std::string(name).find('.') == std::string::npos ? "" : std::string(name).substr(1);
        EXPECT_EQ(ErrorTexts(), std::vector<std::string>{"Unknown design file format " + ext + "!"});
        EXPECT_TRUE(ReadBytes(file).empty());
        // A missing file is refused silently, so the load is tried with content under that name to
        // get the extension message.
        TestFile(name, "VERS 1");
        TestUi().Reset();
        EXPECT_FALSE(d.LoadFromFile(file));
        EXPECT_EQ(ErrorTexts(), std::vector<std::string>{"Unknown design file format " + ext + "!"});
    }
}

TEST_F(DesignFileDispatch, MissingFilesGiveFalseWithoutAMessage)
{
    d.FilePath = "kept/";
    EXPECT_FALSE(d.LoadFromFile(GetProgramFolder() + "none.dsg"));
    EXPECT_TRUE(TestUi().Calls.empty());
    EXPECT_EQ(d.FilePath, "kept/");
    EXPECT_EQ(d.Title, "Dispatched");
}

TEST_F(DesignFileDispatch, UnreadableFilesGiveFalseWithAMessage)
{
    // A directory with a known extension exists but cannot be read as a file, which gets past both
    // the extension check and the silent missing-file case.
    const std::string folder = GetProgramFolder() + "folder.zmx";
    std::filesystem::create_directories(folder);
    TestUi().Reset();
    EXPECT_FALSE(d.LoadFromFile(folder));
    EXPECT_EQ(ErrorTexts(), std::vector<std::string>{"Cannot read design file " + folder + "!"});
    EXPECT_EQ(d.Title, "Dispatched");
    std::filesystem::remove(folder);
}
