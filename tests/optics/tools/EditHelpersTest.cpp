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

TEST(EditHelpers, NegationGivesNoNegativeZero)
{
    EXPECT_FALSE(std::signbit(NegateNonZero(0.0)));
    EXPECT_FALSE(std::signbit(NegateNonZero(-0.0)));
    EXPECT_EQ(NegateNonZero(-2.5), 2.5);
    EXPECT_EQ(NegateNonZero(3), -3);
}

}  // namespace
