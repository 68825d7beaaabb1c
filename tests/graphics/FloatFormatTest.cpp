#include "graphics/FloatFormat.h"

#include <gtest/gtest.h>

namespace {

TEST(FloatToStrFixed, SignificantDigitsThenDecimals)
{
    struct Case {
        double v;
        int precision, digits;
        const char* text;
    } const cases[] = {
        {0, 7, 2, "0.00"},
        {1.23456789, 7, 3, "1.235"},
        {123456.789, 7, 3, "123456.800"},  // 7 significant digits, then zeros
        {0.125, 7, 2, "0.13"},             // halves away from zero
        {2.675, 7, 2, "2.67"},             // the double lies below the half
        {-1.5, 7, 0, "-2"},
        {9.996, 7, 2, "10.00"},            // the carry adds a digit
        {0.006, 7, 2, "0.01"},
        {0.0004, 7, 2, "0.00"},
        {-0.004, 7, 2, "0.00"},            // no sign on a zero
        {-3.25, 4, 2, "-3.25"},
        {100, 4, 2, "100.00"},
        {81.869897645844, 7, 3, "81.870"},
        {12345678, 7, 2, "1.234568E7"},    // more integer digits than significant ones
        // the read-outs of the analysis windows: four significant digits
        {1.23456, 4, 2, "1.23"},
        {-1.23456, 4, 2, "-1.23"},
        {123.456, 4, 2, "123.50"},
        {1234.5, 4, 1, "1235.0"},
        {12345.6, 4, 1, "1.235E4"},
        {0, 4, 1, "0.0"},
        {0.00123456, 4, 4, "0.0012"},
        {5.5, 4, 0, "6"},
        {99999, 4, 2, "1E5"},
    };
    for (const Case& c : cases) EXPECT_EQ(FloatToStrFixed(c.v, c.precision, c.digits), c.text) << c.v;
}

}  // namespace
