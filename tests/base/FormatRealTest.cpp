#include "base/FormatReal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();

struct TFormatCase {
    int Width;
    int Decimals;
    double X;
    std::string Text;
};

// Expected texts worked out by hand from the exact decimal value of each double.
const TFormatCase FormatCases[] = {
    {10, 2, 3.14159, "      3.14"},
    {10, 2, -0.004, "     -0.00"},      // rounds to zero, keeps its sign
    {4, 2, 123456.789, "123456.79"},    // longer than the width: not cut
    {2, 0, 100, "100"},
    {1, 0, 2.5, "3"},                   // ties away from zero
    {0, 0, -2.5, "-3"},
    {0, 0, 0.5, "1"},
    {0, 2, 0.125, "0.13"},
    {12, 4, -2.5, "     -2.5000"},
    {0, 2, -0.001, "-0.00"},
    {0, 2, -0.0, "-0.00"},              // negative zero
    {0, 0, -0.4, "-0"},
    {0, 0, 0.0, "0"},
    {0, 3, 0.0005, "0.001"},            // 5.0000000000000001e-4
    {0, 1, 0.05, "0.1"},                // 5.0000000000000003e-2
    {0, 2, 0.145, "0.14"},              // 0.14499999999999999001: no double-rounding up
    {0, 2, 1.005, "1.00"},              // 1.00499999999999989
    {0, 2, 999.995, "1000.00"},         // 999.995000000000005 (18 digits), carry into a new digit
    {0, 2, 0.996, "1.00"},
    {0, 17, 1.0 / 3, "0.33333333333333331"},
    {0, 20, 0.1, "0.10000000000000001000"},  // 17 decimals of 0.1, then zeros
    {0, 0, 1e20, "100000000000000000000"},
    {0, 2, 123456789012345678901.0, "123456789012345684000.00"},  // 18 digits, then zeros
    {0, 0, 1e-30, "0"},
    {0, 5, 1e-30, "0.00000"},
    {10, 2, std::nan(""), "       Nan"},
    {10, 2, Inf, "      +Inf"},
    {5, 2, -Inf, " -Inf"},
    {20, 2, 1e36, " 1.00000000000E+0036"},        // width - 8 = 12 significant digits
    {12, 2, -1.23456789e40, "-1.235E+0040"},
    {8, 0, 9.99e40, " 1.0E+0041"},                // at least 2 digits; carry into the exponent
    {26, 0, 1329227995784915872903807060280344576.0, " 1.32922799578491587E+0036"},  // 2^120, 18 digits
    {40, 0, 1329227995784915872903807060280344576.0, "               1.32922799578491587E+0036"},
};

}  // namespace

TEST(FormatReal, TextsMatchDigitForDigit)
{
    for (const auto& c : FormatCases)
        EXPECT_EQ(FormatReal(c.Width, c.Decimals, c.X), c.Text) << c.Width << ", " << c.Decimals << ", " << c.X;
}

TEST(FormatReal, WidthAndDecimalsAreCapped)
{
    EXPECT_EQ(FormatReal(300, 0, 1), std::string(254, ' ') + "1");
    EXPECT_EQ(FormatReal(0, 300, 1), "1." + std::string(216, '0'));
    EXPECT_EQ(FormatReal(-5, -3, 1.5), "2");
    EXPECT_EQ(FormatRealDefault(3.14159), "      3.14");
}

TEST(FormatReal, ExponentForm)
{
    const struct {
        double X;
        const char* Text;
    } cases[] = {
        {0.0, " 0.00000000000000E+0000"},
        {-0.0, "-0.00000000000000E+0000"},
        {1234.5, " 1.23450000000000E+0003"},
        {-0.000123456789012345678, "-1.23456789012346E-0004"},
        {0.99999999999999994, " 1.00000000000000E+0000"},  // carry into the exponent
        {1e100, " 1.00000000000000E+0100"},
        {5e-324, " 4.94065645841247E-0324"},
        {std::nan(""), "                    Nan"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatRealOrBlank(false, c.X), c.Text) << c.X;
    EXPECT_EQ(FormatRealOrBlank(true, 1.5), "");
}

TEST(RoundDecimals, TiesGoToEven)
{
    EXPECT_EQ(RoundDecimals(0, 2.5), 2.0);
    EXPECT_EQ(RoundDecimals(0, 3.5), 4.0);
    EXPECT_EQ(RoundDecimals(2, 0.125), 0.12);
    EXPECT_EQ(RoundDecimals(1, -0.25), -0.2);
    EXPECT_EQ(RoundDecimals(5, 1.234565), 1.23456);  // 1.23456499999999997...
    EXPECT_EQ(RoundDecimals(6, 1.23456789), 1.23456789);
    EXPECT_EQ(RoundDecimals(-1, 1.23456789), 1.23456789);
}

TEST(StrToReal, ConvertsDecimalText)
{
    const struct {
        const char* Text;
        long double Value;
        bool Numeric;
    } cases[] = {
        {"12.5", 12.5L, true},
        {"   12.5", 12.5L, true},
        {"-3", -3, true},
        {"+4.25e2", 425, true},
        {"1E-3", 1e-3L, true},
        {".5", 0.5L, true},
        {"2.", 2, true},
        {"0.1", 0.1L, true},  // extended precision, not the double 0.1
        {"12.5 ", 12.5L, false},
        {"1,5", 1, false},    // "," is no decimal separator
        {"1e", 1, false},
        {"1e+", 1, false},
        {"abc", 0, false},
        {"", 0, false},
        {"-", 0, false},
        {".", 0, false},
        {"1e99999", 0, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StrToReal(c.Text), c.Value) << '"' << c.Text << '"';
        EXPECT_EQ(IsNumericVariant(c.Text), c.Numeric) << '"' << c.Text << '"';
    }
}

// Rounded once from the text: through the extended real the shortest form
// of 88.961645732689 lands on the double above it.
TEST(StrToDouble, RoundsTheDecimalTextOnce)
{
    const double x = 88.961645732689;
    EXPECT_NE(static_cast<double>(StrToReal("88.961645732689")), x);
    const struct {
        const char* Text;
        double Value;
    } cases[] = {
        {"88.961645732689", x},
        {" -0.4852428674313293xyz", -0.4852428674313293},
        {"abc", 0},
        {"1e400", INFINITY},  // beyond a double, as the extended value rounds
        {"-1e400", -INFINITY},
        {"1e-400", 0},
        {"1e99999", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(StrToDouble(c.Text), c.Value) << '"' << c.Text << '"';
}

TEST(GetFloatMask, MasksByKind)
{
    EXPECT_EQ(GetFloatMask(0), "0.0;-0.0");
    EXPECT_EQ(GetFloatMask(1), "0.000;-0.000");
    EXPECT_EQ(GetFloatMask(2), "0.00;-0.00");
    EXPECT_EQ(GetFloatMask(9), "0.00;-0.00");
}
