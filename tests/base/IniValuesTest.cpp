/*
 * Checks the conversions between values and their text in the ini file, for booleans, integers,
 * Singles and colours. Reading accepts more forms than writing produces, and text that fits no
 * form raises EConvertError. The tables list good and bad forms, and the Singles are also written
 * and read back to show that no bit is lost.
 */
#include "base/IniValues.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "base/Exceptions.h"

namespace {

// Returns the message of the conversion error. It takes a plain function pointer, so the callers
// wrap a converter in a lambda without captures that drops the result. Without an exception the
// text "(no error)" makes the comparison fail.
std::string MessageOf(void (*f)(std::string_view), std::string_view text)
{
    try {
        f(text);
    } catch (const EConvertError& e) {
        return e.Message;
    }
    return "(no error)";
}

TEST(IniValues, BooleanForms)
{
    EXPECT_EQ(BoolToIniText(true), "-1");
    EXPECT_EQ(BoolToIniText(false), "0");

    // A number counts as true unless it is zero, so "2" and "0.5" are true and "-0" is false.
    const std::pair<const char*, bool> readable[] = {
        {"-1", true}, {"1", true},     {"2", true},      {"0.5", true},   {"True", true},   {"true", true},
        {"TRUE", true}, {"0", false},  {"-0", false},    {"0.0", false},  {"False", false}, {"false", false},
        {" 1", true},  {"1 ", true},
    };
    for (const auto& [text, value] : readable) EXPECT_EQ(IniTextToBool(text), value) << text;

    // Blanks are accepted around a number but not before a word: " 1" reads, " True" does not.
    for (const char* bad : {"", "yes", "no", "on", "-1x", "T", " True"})
        EXPECT_THROW(IniTextToBool(bad), EConvertError) << bad;
    // \xFC is the ü as a single Latin-1 byte; the message is not UTF-8.
    EXPECT_EQ(MessageOf([](std::string_view t) { IniTextToBool(t); }, "yes"),
              "'yes' ist kein g\xFCltiger boolescher Wert");
}

TEST(IniValues, IntegerForms)
{
    EXPECT_EQ(IntToIniText(42), "42");
    EXPECT_EQ(IntToIniText(-7), "-7");

    // Hexadecimal text may fill all 32 bits and is taken as the bit pattern, so "$FFFFFFFF" is -1.
    // Decimal text has to fit the signed range: 2147483647 reads, 2147483648 is refused.
    const std::pair<const char*, int32_t> readable[] = {
        {"0", 0},           {"300", 300},       {"  12", 12},       {"+5", 5},
        {"-7", -7},         {"$FF", 255},       {"$ff", 255},       {"0x1F", 31},
        {"0X1f", 31},       {"-$10", -16},      {"$FFFFFFFF", -1},  {"$FF00000F", static_cast<int32_t>(0xFF00000F)},
        {"2147483647", 2147483647}, {"-2147483648", INT32_MIN}, {"007", 7},
    };
    for (const auto& [text, value] : readable) EXPECT_EQ(IniTextToInt(text), value) << text;

    // Blanks are allowed in front only: "  12" reads, "12 " fails.
    for (const char* bad : {"", " ", "12 ", "1.5", "abc", "2147483648", "-2147483649", "$100000000", "$", "0x",
                            "- 5", "$G", "1e3"})
        EXPECT_THROW(IniTextToInt(bad), EConvertError) << bad;
    EXPECT_EQ(MessageOf([](std::string_view t) { IniTextToInt(t); }, "abc"), "'abc' ist kein g\xFCltiger Integerwert");
}

TEST(IniValues, SingleIsWrittenInTwentyThreeCharacters)
{
    // The width is fixed: a sign or blank, one digit, the point, 14 decimals, E, the exponent's
    // sign and four digits make 23. Negative zero is written like zero, without its sign.
    const std::pair<float, const char*> written[] = {
        {200.0f, " 2.00000000000000E+0002"},
        {1.0f, " 1.00000000000000E+0000"},
        {0.0f, " 0.00000000000000E+0000"},
        {-0.0f, " 0.00000000000000E+0000"},
        {0.05f, " 5.00000007450581E-0002"},  // the nearest Single of 0.05, widened
        {-1.5f, "-1.50000000000000E+0000"},
        {1200.0f, " 1.20000000000000E+0003"},
        {1e-10f, " 1.00000001335143E-0010"},
        {3.0e38f, " 3.00000000549776E+0038"},
        {1.401298464e-45f, " 1.40129846432482E-0045"},  // the smallest subnormal
    };
    for (const auto& [value, text] : written) {
        EXPECT_EQ(SingleToIniText(value), text);
        EXPECT_EQ(std::strlen(text), 23u);
    }
}

TEST(IniValues, SingleReadForms)
{
    // Empty or blank text reads as 0, and so does "1e-50", which is too small for a Single. "1e50"
    // is too large and is refused rather than turned into infinity.
    const std::pair<const char*, float> readable[] = {
        {" 2.00000000000000E+0002", 200.0f}, {"0.05", 0.05f}, {"", 0.0f},   {"   ", 0.0f}, {"-1.5e0", -1.5f},
        {"1E3", 1000.0f}, {".5", 0.5f}, {"5.", 5.0f}, {"+2", 2.0f}, {"  7", 7.0f}, {"1e-50", 0.0f},
        {"0.1", 0.1f},  // rounded to the nearest Single, not through a double
    };
    for (const auto& [text, value] : readable) EXPECT_EQ(IniTextToSingle(text), value) << text;
    for (const char* bad : {"abc", "1.5x", "1e", "--1", "1e50", "nan", "inf", "0x10", "1,5", "2 "})
        EXPECT_THROW(IniTextToSingle(bad), EConvertError) << bad;
}

// The ends of the range: the written largest Single (3.40282346638529E+38)
// lies above it as a number and must still read back as that Single.
TEST(IniValues, ExtremeSinglesReadBackAsThemselves)
{
    using L = std::numeric_limits<float>;
    for (const float f : {L::max(), -L::max(), std::nextafter(L::max(), 0.0f), L::min(), L::denorm_min(),
                          -L::denorm_min()})
        EXPECT_EQ(IniTextToSingle(SingleToIniText(f)), f) << SingleToIniText(f);
}

// 15 significant digits carry every Single exactly: sweep the exponents
// and mantissas with an odd stride.
TEST(IniValues, EverySingleReadsBackAsItself)
{
    // The bit patterns run from the smallest subnormal up to just below infinity, 0x7F800000. With
    // this stride that gives 16724 patterns, each tried with both signs. Zero is left out, as
    // negative zero loses its sign in the text and would not come back bit for bit.
    for (uint32_t bits = 1; bits < 0x7F800000u; bits += 0x0001F3A7u) {
        for (uint32_t sign : {0u, 0x80000000u}) {
            float f;
            const uint32_t b = bits | sign;
            std::memcpy(&f, &b, sizeof f);
            const float back = IniTextToSingle(SingleToIniText(f));
            // Compares the bits, which is stricter than == on floats.
            EXPECT_EQ(std::memcmp(&back, &f, sizeof f), 0) << SingleToIniText(f);
        }
    }
}

// A Qt program runs in the C locale of the user's environment; the file
// holds a "." all the same, or a German user's reals would not read back.
TEST(IniValues, SingleTextKeepsItsPointInACommaLocale)
{
    // Copied into a string, because a later setlocale call may overwrite the buffer its result
    // points to.
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    bool comma = false;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "de_DE", "fr_FR"})
        if (std::setlocale(LC_NUMERIC, name) && *std::localeconv()->decimal_point == ',') {
            comma = true;
            break;
        }
    if (!comma) {
        // GTEST_SKIP leaves the test, so the locale has to be restored before it.
        std::setlocale(LC_NUMERIC, saved.c_str());
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    }
    // Both conversions run while the comma locale is active. The old locale is back before the
    // checks, so it does not leak into other tests.
    const std::string written = SingleToIniText(-1.5f);
    const float read = IniTextToSingle(" 2.50000000000000E+0000");
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_EQ(written, "-1.50000000000000E+0000");
    EXPECT_EQ(read, 2.5f);
}

TEST(IniValues, ColourForms)
{
    // Blue sits in the third byte from the right, not the lowest: 0xFF0000 is 16711680. Names are
    // read in any case.
    for (const char* blue : {"clBlue", "CLBLUE", "clblue", "$00FF0000", "16711680", "0xFF0000"})
        EXPECT_EQ(IniTextToColour(blue), 0x00FF0000u) << blue;
    EXPECT_EQ(ColourToIniText(0x00FF0000), "clBlue");
    // A colour without a name is written as $ and eight hex digits, a form the reader also takes.
    EXPECT_EQ(ColourToIniText(0x00FFC8C8), "$00FFC8C8");
    EXPECT_EQ(ColourToIniText(0x00F59169), "$00F59169");
    EXPECT_EQ(ColourToIniText(0x1FFFFFFF), "clNone");
    EXPECT_EQ(ColourToIniText(0x20000000), "clDefault");

    // System colours keep their name both ways.
    EXPECT_EQ(IniTextToColour("clBtnFace"), 0xFF00000Fu);
    // A system colour has 0xFF in its top byte and its number at the bottom: 0x0F is 15,
    // clBtnFace.
    EXPECT_EQ(ColourToIniText(0xFF00000F), "clBtnFace");
    EXPECT_EQ(IniTextToColour("clMenuBar"), 0xFF00001Eu);
    EXPECT_EQ(ColourToIniText(0xFF000019), "$FF000019");  // 25 has no name

    EXPECT_THROW(IniTextToColour("clNoSuch"), EConvertError);
    // Text that is no colour name is tried as a number, so the error speaks of an integer.
    EXPECT_EQ(MessageOf([](std::string_view t) { IniTextToColour(t); }, "Blau"),
              "'Blau' ist kein g\xFCltiger Integerwert");
}

}  // namespace
