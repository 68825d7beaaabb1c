// The entry conversions of the editors, the template insertion at a memo's
// caret and the negation without a negative zero.
#include <gtest/gtest.h>

#include <cmath>

#include "optics/tools/EditHelpers.h"

namespace {

TEST(EditHelpers, InchAndRadianEntriesAreConverted)
{
    const std::pair<const char*, const char*> inches[] = {
        {"2\"", "     50.80"}, {"\"1.5", "     38.10"}, {"-0.5\"", "    -12.70"}, {"12.345", "12.345"}, {"", ""},
    };
    for (const auto& [entry, text] : inches) EXPECT_EQ(ConvertInchEntry(entry), text) << entry;
    const std::pair<const char*, const char*> radians[] = {
        {"1rad", "     57.30"}, {"0.5 RAD", "     28.65"}, {"Rad-1", "    -57.30"}, {"12", "12"}, {"ra d", "ra d"},
    };
    for (const auto& [entry, text] : radians) EXPECT_EQ(ConvertRadEntry(entry), text) << entry;
}

TEST(EditHelpers, ATemplateGoesInAtTheCaretAndTheCaretToItsMarker)
{
    std::vector<std::string> lines = {"Dear all,", "see the  design."};
    // Without a marker the text is only inserted.
    EXPECT_FALSE(InsertTextAtCaret("new", lines, {1, 8}).has_value());
    EXPECT_EQ(lines[1], "see the new design.");

    // Every marker goes, in any case; the caret goes where the exact one stood.
    const auto caret = InsertTextAtCaret("[<$CURSOR$>x<$Cursor$>]", lines, {0, 4});
    ASSERT_TRUE(caret.has_value());
    EXPECT_EQ(lines[0], "Dear[x] all,");
    EXPECT_EQ(caret->Line, 0);
    EXPECT_EQ(caret->Column, 6);

    // Line breaks of the template make lines; the caret follows them.
    lines = {"ab"};
    const auto below = InsertTextAtCaret("1\r\n2<$Cursor$>3\n", lines, {0, 1});
    EXPECT_EQ(lines, (std::vector<std::string>{"a1", "23", "b"}));
    ASSERT_TRUE(below.has_value());
    EXPECT_EQ(below->Line, 1);
    EXPECT_EQ(below->Column, 1);

    // An empty memo, and a caret beyond its line.
    lines.clear();
    InsertTextAtCaret("x", lines, {3, 9});
    EXPECT_EQ(lines, std::vector<std::string>{"x"});
}

TEST(EditHelpers, NegationGivesNoNegativeZero)
{
    EXPECT_FALSE(std::signbit(NegateNonZero(0.0)));
    EXPECT_FALSE(std::signbit(NegateNonZero(-0.0)));
    EXPECT_EQ(NegateNonZero(-2.5), 2.5);
    EXPECT_EQ(NegateNonZero(3), -3);
}

}  // namespace
