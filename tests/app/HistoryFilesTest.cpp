/*
 * Checks the list of recently used design files and its copy in an INI file. Add puts a name in
 * front and saves the list, Load reads it back and drops files that are gone, and Clear removes
 * the section. The tests compare both Files() and the raw INI text, as the two must agree after
 * each step.
 */
#include "app/HistoryFiles.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "base/ProgramFolder.h"

namespace {

class HistoryFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = GetProgramFolder();
        list_.IniFileName = folder_ + "VIRON.INI";
    }
    std::string File(const std::string& name)
    {
        std::ofstream(folder_ + name) << "x";
        return folder_ + name;
    }
    std::string IniText()
    {
        // Binary mode lets the tests see the \r\n line ends.
        std::ifstream f(list_.IniFileName, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), {}};
    }
    std::string folder_;
    THistoryFiles list_;
};

TEST_F(HistoryFiles, NewestFirstWithoutDoublesAndWithinTheLimit)
{
    // The /d paths do not exist on disk, so the check for existing files has to be off.
    list_.MustExist = false;
    list_.MaxFiles = 3;
    list_.Add("/d/a.dsg");
    list_.Add("/d/b.dsg");
    // Names are compared without regard to case: this one replaces /d/a.dsg, takes the new
    // spelling and moves to the front.
    list_.Add("/D/A.DSG");
    EXPECT_EQ(list_.Files(), (std::vector<std::string>{"/D/A.DSG", "/d/b.dsg"}));
    list_.Add("/d/c.dsg");
    // A fourth name exceeds the limit of 3 and pushes out /d/b.dsg, the oldest.
    list_.Add("/d/e.dsg");
    EXPECT_EQ(list_.Files(), (std::vector<std::string>{"/d/e.dsg", "/d/c.dsg", "/D/A.DSG"}));
    EXPECT_EQ(IniText(), "[History Files]\r\n1=/d/e.dsg\r\n2=/d/c.dsg\r\n3=/D/A.DSG\r\n");
    EXPECT_TRUE(list_.Contains("/d/C.dsg"));
}

TEST_F(HistoryFiles, LoadKeepsOtherSectionsAndDropsMissingFiles)
{
    const std::string a = File("a.dsg"), b = File("b.dsg");
    std::ofstream(list_.IniFileName) << "[Configuration]\r\nShowWizard=0\r\n[History Files]\r\n1=" << a
                                     << "\r\n2=" << folder_ << "gone.dsg\r\n3=" << b << "\r\n[Toolbar]\r\nX=1\r\n";
    list_.Load();
    EXPECT_EQ(list_.Files(), (std::vector<std::string>{a, b}));
    // Load also rewrites the section with numbers in sequence, so b moves from key 3 to key 2.
    EXPECT_EQ(IniText(), "[Configuration]\r\nShowWizard=0\r\n[History Files]\r\n1=" + a + "\r\n2=" + b +
                             "\r\n[Toolbar]\r\nX=1\r\n");
}

TEST_F(HistoryFiles, ClearErasesTheSection)
{
    std::ofstream(list_.IniFileName) << "[History Files]\r\n1=/x.dsg\r\n[Toolbar]\r\nX=1\r\n";
    // Keeps /x.dsg in the list, so that Clear has an entry to remove.
    list_.MustExist = false;
    list_.Load();
    list_.Clear();
    EXPECT_TRUE(list_.Files().empty());
    EXPECT_EQ(IniText(), "[Toolbar]\r\nX=1\r\n");
}

TEST(HistoryMenuCaption, NumberAndBareName)
{
    // The index counts from 0 and the caption from 1.
    EXPECT_EQ(THistoryFiles::MenuCaption(0, "/home/u/Examples/cooke.dsg"), "&1 cooke.dsg");
    EXPECT_EQ(THistoryFiles::MenuCaption(9, "lens.zmx"), "&10 lens.zmx");
}

}  // namespace
