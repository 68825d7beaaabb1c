/*
 * Pins down small text helpers by their exact results: booleans to text and back, padding, weekday
 * names, base names of files, replacing, splitting and trimming. The tests share no state, and
 * many rows are edge cases such as empty text, an empty search text or a value out of range.
 */
#include "base/TextHelpers.h"

#include <gtest/gtest.h>

using namespace std::chrono;

TEST(BoolToText, StylesAndUntouchedText)
{
    EXPECT_EQ(BoolToText(0, 0), "0");
    EXPECT_EQ(BoolToText(1, 0), "1");
    EXPECT_EQ(BoolToText(0, 1), "false");
    EXPECT_EQ(BoolToText(1, 1), "true");
    std::string text = "kept";
    // The value comes first, then the style. A 2 in either place is refused by returning false,
    // and the caller's text is left alone.
    EXPECT_FALSE(BoolToText(2, 0, text));
    EXPECT_FALSE(BoolToText(1, 2, text));
    EXPECT_EQ(text, "kept");
}

TEST(TextToBool, OnlyTrueAndOne)
{
    for (const char* t : {"true", "TRUE", "True", "1"}) EXPECT_TRUE(TextToBool(t)) << t;
    for (const char* t : {" 1", "yes", "", "0", "false", "true "}) EXPECT_FALSE(TextToBool(t)) << t;
}

TEST(Padding, RightGivesOneBlankMoreThanTheWidth)
{
    // Filled up to width + 1: three letters become 6 characters at width 5 and 4 at width 3, while
    // at width 2 they already fill the 2 + 1 and get nothing.
    EXPECT_EQ(PadRight("abc", 5), "abc   ");
    EXPECT_EQ(PadRight("abc", 3), "abc ");
    EXPECT_EQ(PadRight("abc", 2), "abc");
    EXPECT_EQ(PadLeft10("abc"), "       abc");
    EXPECT_EQ(PadLeft10("0123456789x"), "0123456789x");
}

TEST(DayOfWeekName, ThreeLetterNames)
{
    // 1 January 2023 was a Sunday.
    const char* names[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    for (unsigned d = 1; d <= 8; ++d) EXPECT_EQ(DayOfWeekName(2023y / January / d), names[d - 1]);
    EXPECT_EQ(DayOfWeekName(2000y / February / 29), "Tue");
}

TEST(ExtractFileBaseName, FolderAndExtensionRemoved)
{
    // Both slashes and the drive colon end the folder part, and a dot inside a folder name is not
    // taken for an extension.
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\a.b\\lens.dsg", "lens"},
        {"x.dsg.dsg", "x"},  // cut where the extension first occurs
        {"/home/u/designs/Newton.DSG", "Newton"},
        {"D:Newton.dsg", "Newton"},
        {"noext", "noext"},
        {"/a.b/noext", "noext"},
        {"lens.", "lens"},
        {"", ""},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(ExtractFileBaseName(in), out) << in;
}

TEST(ReplaceAll, NoRescanOfInsertedText)
{
    EXPECT_EQ(ReplaceAll("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
    EXPECT_EQ(ReplaceAll("UAXY 1 2 UAXY", "UAXY", ""), " 1 2 ");
    EXPECT_EQ(ReplaceAll("Abc abc", "abc", "x"), "Abc x");  // case-sensitive
    // Matches are taken from the left and do not overlap: two pairs, two letters.
    EXPECT_EQ(ReplaceAll("aaaa", "aa", "b"), "bb");
}

TEST(SplitToList, PiecesBetweenSeparators)
{
    using L = std::vector<std::string>;
    // A separator at the end adds no empty piece, but a leading or doubled one does.
    EXPECT_EQ(SplitToList("a;", ";"), L{"a"});
    EXPECT_EQ(SplitToList(";a", ";"), (L{"", "a"}));
    EXPECT_EQ(SplitToList("a;;b", ";"), (L{"a", "", "b"}));
    EXPECT_EQ(SplitToList("a<>b", "<>"), (L{"a", "b"}));
    EXPECT_EQ(SplitToList("", ";"), L{});
    EXPECT_EQ(SplitToList("a;b", ""), L{"a;b"});
}

TEST(Trim, ControlsAndBlanksAtBothEnds)
{
    EXPECT_EQ(Trim(" \t a b \r\n"), "a b");
    EXPECT_EQ(Trim("   "), "");
    EXPECT_EQ(LowerCase("AbC\xC4"), "abc\xC4");  // ASCII letters only
}
