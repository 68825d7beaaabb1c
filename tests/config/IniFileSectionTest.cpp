/*
 * Exercises the calls of TIniFile that treat a section as a whole: ReadSection, WriteSection and
 * EraseSection. WithLines builds the content in memory through WriteString, and the tests then
 * compare Lines() or the returned pairs, so no file is written.
 */
#include <gtest/gtest.h>

#include "base/Exceptions.h"
#include "config/IniFile.h"

namespace {

using TEntries = std::vector<std::pair<std::string, std::string>>;

// Each line must be non-empty, as front() is called on it, and a header has to come before its
// keys. Entries are split at the first "=", so "1=a=b" becomes key 1 with value a=b.
TIniFile WithLines(std::initializer_list<const char*> lines)
{
    TIniFile ini("/nonexistent/VIRON.INI");
    // Build the lines through the writer, which keeps sections in order.
    std::string section;
    for (const char* l : lines) {
        const std::string line = l;
        if (line.front() == '[')
            section = line.substr(1, line.size() - 2);
        else
            ini.WriteString(section, line.substr(0, line.find('=')), line.substr(line.find('=') + 1));
    }
    return ini;
}

TEST(IniFileSection, ReadInFileOrder)
{
    const TIniFile ini = WithLines({"[A]", "k=1", "[History Files]", "2=b", "1=a=b", "[B]", "1=z"});
    EXPECT_EQ(ini.ReadSection("history files"), (TEntries{{"2", "b"}, {"1", "a=b"}}));
    EXPECT_TRUE(ini.ReadSection("Missing").empty());
}

TEST(IniFileSection, WriteReplacesInPlaceOrAppends)
{
    TIniFile ini = WithLines({"[A]", "k=1", "[H]", "1=old", "2=old", "[B]", "x=2"});
    // The new set replaces the old one entirely: key 2 is not in it and its line goes, while [B]
    // keeps its place behind.
    ini.WriteSection("H", {{"1", "new"}});
    EXPECT_EQ(ini.Lines(), (std::vector<std::string>{"[A]", "k=1", "[H]", "1=new", "[B]", "x=2"}));
    ini.WriteSection("C", {{"1", "c"}});
    EXPECT_EQ(ini.Lines().back(), "1=c");
    EXPECT_THROW(ini.WriteSection("C", {{"1", "a\r\nb"}}), EConvertError);
}

TEST(IniFileSection, EraseRemovesHeaderAndLines)
{
    TIniFile ini = WithLines({"[A]", "k=1", "[H]", "1=old", "[B]", "x=2"});
    ini.EraseSection("H");
    EXPECT_EQ(ini.Lines(), (std::vector<std::string>{"[A]", "k=1", "[B]", "x=2"}));
    EXPECT_EQ(ini.FindValue("1"), std::nullopt);
    ini.EraseSection("Missing");
    // Erasing a section that does not exist leaves the four lines alone.
    EXPECT_EQ(ini.Lines().size(), 4u);
}

}  // namespace
