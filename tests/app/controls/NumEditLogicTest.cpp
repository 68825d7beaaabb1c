#include "app/controls/NumEditLogic.h"

#include <gtest/gtest.h>

namespace {

struct TKeyCase {
    TValueType Type;
    const char* Text;
    int SelStart, SelEnd;
    char Key;
    char Result;  // 0: dropped
};

const TKeyCase KeyCases[] = {
    {vtReal, "1", 1, 1, ',', '.'},            // "," types "."
    {vtReal, "", 0, 0, 'a', 'a'},             // into an empty field anything goes
    {vtReal, "", 0, 0, ',', ','},             // ... unchanged
    {vtReal, "1", 1, 1, 'a', 0},
    {vtReal, "1", 1, 1, '"', '"'},            // inch mark
    {vtCurrency, "1", 1, 1, '"', 0},
    {vtCurrency, "1", 1, 1, ',', '.'},
    {vtInteger, "3276", 4, 4, '7', '7'},
    {vtInteger, "3276", 4, 4, '8', 0},        // 32768
    {vtInteger, "1", 0, 1, '-', '-'},         // "-" alone
    {vtInteger, "1", 1, 1, '-', 0},           // a minus only at the start
    {vtInteger, "-3276", 5, 5, '8', '8'},     // -32768
    {vtInteger, "-3276", 5, 5, '9', 0},
    {vtInteger, "1", 1, 1, '.', 0},
    {vtLongint, "214748364", 9, 9, '7', '7'},
    {vtLongint, "214748364", 9, 9, '8', 0},
    {vtLongint, "-214748364", 10, 10, '8', '8'},
    {vtLongint, "-214748364", 10, 10, '9', 0},
    {vtLongint, "2147483647", 10, 10, '1', 0},  // 11 digits
    {vtWord, "1", 0, 0, '-', 0},
    {vtWord, "6553", 4, 4, '5', '5'},
    {vtWord, "6553", 4, 4, '6', 0},           // 65536
    {vtWord, "5", 1, 1, 'x', 0},
    {vtWord, "5", 1, 1, KeyBackspace, KeyBackspace},
    {vtWord, "5", 1, 1, KeyDelete, KeyDelete},
    {vtReal, "1.5", 3, 3, '.', 0},            // a second point
    {vtReal, "1.5", 1, 2, '.', '.'},          // ... unless it replaces the first
    {vtReal, "1.5", 0, 1, '.', 0},
    {vtReal, "-5", 0, 0, '3', 0},             // nothing in front of a minus
    {vtReal, "-5", 0, 1, '3', '3'},           // ... unless the minus is selected
    {vtReal, "-5", 0, 0, '-', '-'},           // a second minus at the start
    {vtReal, "99999999999999", 14, 14, '9', '9'},  // reals are not range-checked
};

TEST(NumEditLogicTest, KeyFilterByValueType)
{
    for (const TKeyCase& c : KeyCases)
        EXPECT_EQ(FilterNumberKey(c.Type, c.Text, c.SelStart, c.SelEnd, c.Key), c.Result)
            << "type " << c.Type << " text \"" << c.Text << "\" sel " << c.SelStart << ".." << c.SelEnd << " key "
            << int(c.Key);
}

struct TParseCase {
    const char* Text;
    bool Ok;
    long double Value;
    const char* TextAfter;
};

const TParseCase ParseCases[] = {
    {"12.5", true, 12.5L, "12.5"},
    {"-12.5", true, -12.5L, "-12.5"},
    {"(12.5)", true, -12.5L, "(12.5)"},       // parentheses read as negative
    {"1-2", true, -12, "1-2"},                // a minus anywhere: both digits, negative
    {"10\"", true, 254, "10"},                // inches; the mark leaves the text
    {"2\"", true, 50.8L, "2"},
    {"1\"\"", true, 25.4L, "1\""},            // only the first mark goes
    {"abc", true, 0, "abc"},                  // no digit: 0
    {"", true, 0, ""},
    {"  7 mm", true, 7, "  7 mm"},
    {"1e5", true, 15, "1e5"},                 // only digits and points are read
    {"1,234.5", false, 99, "1,234.5"},        // "," is no decimal point: value kept
    {"1.2.3", false, 99, "1.2.3"},
};

TEST(NumEditLogicTest, ParsesTextBack)
{
    for (const TParseCase& c : ParseCases) {
        std::string text = c.Text;
        long double value = 99;
        EXPECT_EQ(ParseNumberText(text, value), c.Ok) << c.Text;
        EXPECT_NEAR(static_cast<double>(value), static_cast<double>(c.Value), 1e-12) << c.Text;
        EXPECT_EQ(text, c.TextAfter) << c.Text;
    }
}

TEST(NumEditLogicTest, UnitHintTexts)
{
    struct TCase {
        TUnitType Unit;
        const char* Text;
        const char* Mask;
        std::optional<std::string> Hint;
    };
    const TCase cases[] = {
        {utWL, "0.5876", "0.00000;-0.00000", "nm= 587.600"},
        {utMetric, "25.4", "0.00;-0.00", "= Inch 1.00"},
        {utMetric, "-25.4", "0.00;-0.00", "= Inch -1.00"},
        {utMetric, "10\"", "0.00;-0.00", "= Inch 0.39"},
        {utConic, "0.5", "", "Conic= -0.500"},
        {utAngular, "180", "", "Rad= 3.142"},
        {utNone, "5", "", ""},
        {utMetric, "", "0.00", std::nullopt},     // no digit: no hint at all
        {utMetric, "mm", "0.00", std::nullopt},
        {utMetric, "1.2.3", "0.00", "Error"},
    };
    for (const TCase& c : cases) EXPECT_EQ(UnitHintText(c.Unit, c.Text, c.Mask), c.Hint) << c.Text;
}

TEST(NumEditLogicTest, EqualValueLeavesTextAlone)
{
    TNumberEditState e;
    e.Text = "typed";
    EXPECT_FALSE(e.SetValue(0));
    EXPECT_EQ(e.Text, "typed");
    EXPECT_TRUE(e.SetDisplayFormat("0.00;-0.00"));
    EXPECT_EQ(e.Text, "0.00");
    EXPECT_TRUE(e.SetValue(-1.5L));
    EXPECT_EQ(e.Text, "-1.50");
    e.Text = "4.25";
    EXPECT_FALSE(e.SetDisplayFormat("0.00;-0.00"));  // same mask: no rewrite
    EXPECT_EQ(e.Text, "4.25");
}

TEST(NumEditLogicTest, LeavingShowsTheValueThroughTheMask)
{
    TNumberEditState e;
    e.SetDisplayFormat("0.00;-0.00");
    e.SetValue(3);
    e.Text = "10\"";
    EXPECT_TRUE(e.Leave());
    EXPECT_EQ(e.Value(), 254);
    EXPECT_EQ(e.Text, "254.00");

    // A rejected text snaps back to the old value.
    e.Text = "1.2.3";
    EXPECT_FALSE(e.Leave());
    EXPECT_EQ(e.Value(), 254);
    EXPECT_EQ(e.Text, "254.00");

    // A thousands mask writes "," that does not read back: the value stays.
    e.SetDisplayFormat("#,##0.00");
    e.SetValue(1234.5L);
    EXPECT_EQ(e.Text, "1,234.50");
    EXPECT_FALSE(e.Leave());
    EXPECT_EQ(e.Value(), 1234.5L);

    // Letters typed into an empty field are ignored on leaving.
    e.Text = "abc";
    EXPECT_TRUE(e.Leave());
    EXPECT_EQ(e.Value(), 0);
    EXPECT_EQ(e.Text, "0.00");
}

}  // namespace
