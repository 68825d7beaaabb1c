#include "app/controls/NumberMask.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct TMaskCase {
    const char* Mask;
    long double Value;
    const char* Text;
};

// Worked out by hand from the rules of the masks.
const TMaskCase MaskCases[] = {
    {"0.00;-0.00", 3.14159L, "3.14"},
    {"0.00;-0.00", -3.14159L, "-3.14"},
    {"0.00;-0.00", 0, "0.00"},
    {"0.00;-0.00", -0.001L, "0.00"},         // a negative that rounds to zero is a zero
    {"0.00;-0.00", 2.675, "2.68"},           // the double 2.67499999... shows as typed
    {"0.00;-0.00", 1.005, "1.01"},
    {"0.00;-0.00", 999.995, "1000.00"},      // carry into a new digit
    {"0.00000;-0.00000", 0.58756, "0.58756"},
    {"0.000;-0.000", 1234.5678L, "1234.568"},
    {"0.00", -5, "-5.00"},                   // one section: the minus comes with the digits
    {"0.00;(0.00)", -5, "(5.00)"},
    {"0.00;-0.00;'zero'", 0, "zero"},
    {"0.00;;", 0, "0.00"},                   // empty zero section: the first one
    {"#,##0.00", 1234567.891L, "1,234,567.89"},
    {"#,##0.00", 123, "123.00"},
    {"#,##0", -1234, "-1,234"},
    {"0.##", 1, "1"},                        // no decimal digit: no point
    {"0.##", 1.5L, "1.5"},
    {"0.0#", 1, "1.0"},                     // the rightmost "0" keeps its digit
    {"#.##", 0.5L, ".5"},
    {"000", 7, "007"},
    {"0", 2.5L, "3"},                        // ties away from zero
    {"0", -2.5L, "-3"},
    {"0.00 'mm'", 5, "5.00 mm"},
    {"\"x=\"0.0", 2, "x=2.0"},
    {"0.00E+00", 1234.5L, "1.23E+03"},
    {"0.00E+00", 0.000123L, "1.23E-04"},
    {"0.0E-0", 1234.5L, "1.2E3"},
    {"0.00e+0", -0.5L, "-5.00e-1"},
    {"00.0E+0", 1234, "12.3E+2"},
    {"Total #### Surfaces", 5, "Total 5 Surfaces"},
    {"Total #### Surfaces", 12345, "Total 12345 Surfaces"},
    {"Total #### Surfaces", 0, "Total  Surfaces"},
    {"Total #### Field(s)", 3, "Total 3 Field(s)"},
    {"", 3.14159L, "3.14159"},               // no mask: the general form
    {"", 0.1, "0.1"},
    {"", 1e20L, "1E20"},
    {"", 1.5e-6L, "1.5E-6"},
    {"", -0.00001L, "-0.00001"},
    {"", 123456789012345678.0L, "1.23456789012346E17"},
    {";-0.00", 2.5L, "2.5"},                 // empty first section: the general form
    {"0.00", 1e20L, "1E20"},                 // more than 18 integer digits
};

TEST(NumberMaskTest, FormatsEveryMaskCase)
{
    for (const TMaskCase& c : MaskCases)
        EXPECT_EQ(FormatFloat(c.Mask, c.Value), c.Text) << "mask \"" << c.Mask << "\" value " << static_cast<double>(c.Value);
}

TEST(NumberMaskTest, NonFiniteValuesHaveWords)
{
    const long double inf = std::numeric_limits<long double>::infinity();
    EXPECT_EQ(FormatFloat("0.00", inf), "INF");
    EXPECT_EQ(FormatFloat("0.00", -inf), "-INF");
    EXPECT_EQ(FloatToStrGeneral(std::numeric_limits<long double>::quiet_NaN()), "NAN");
}

TEST(NumberMaskTest, StrictConversionTakesOnlyWholeNumbers)
{
    struct TCase {
        const char* Text;
        bool Ok;
        long double Value;
    };
    const TCase cases[] = {
        {"12.5", true, 12.5L}, {"  -3", true, -3}, {".5", true, 0.5L}, {"5.", true, 5}, {"1e3", true, 1000},
        {"", false, 0},        {".", false, 0},    {"1,5", false, 0},   {"1.2.3", false, 0}, {"12a", false, 0},
        {"1e99999", false, 0},
    };
    for (const TCase& c : cases) {
        long double v = -1;
        EXPECT_EQ(TextToFloat(c.Text, v), c.Ok) << c.Text;
        if (c.Ok) EXPECT_EQ(v, c.Value) << c.Text;
        else EXPECT_EQ(v, -1) << c.Text;
    }
}

}  // namespace
