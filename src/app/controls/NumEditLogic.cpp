/*
 * Filters keys by value type, reads numbers back from edit text and builds unit hints. A typed
 * digit is judged by the text it would produce, while free text is reduced to its digits and
 * decimal characters before conversion. TNumberEditState joins these steps: Leave parses Text into
 * the value, then rewrites Text from it.
 */
#include "app/controls/NumEditLogic.h"

#include <algorithm>
#include <charconv>
#include <numbers>
#include <system_error>

#include "app/controls/NumberMask.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool Contains(const std::string& s, char c) { return s.find(c) != std::string::npos; }

bool Accepted(TValueType type, char key)
{
    if (key == KeyBackspace || key == KeyDelete || IsDigit(key)) return true;
    switch (type) {
    case vtInteger:
    case vtLongint: return key == '-';
    case vtReal: return key == '"' || key == ',' || key == '-' || key == '.';
    case vtWord: return false;
    case vtCurrency: return key == ',' || key == '-' || key == '.';
    }
    return false;
}

// A whole-text integer conversion, as the range checks while typing need.
bool ToInt(const std::string& s, long long& n)
{
    // The whole text must be consumed, so "12a" fails, and a number too large for long long fails
    // as well.
    const auto r = std::from_chars(s.data(), s.data() + s.size(), n);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

bool FitsType(TValueType type, const std::string& text)
{
    long long n = 0;
    switch (type) {
    case vtInteger:
        if (text == "-") return true;
        return ToInt(text, n) && n >= -32768 && n <= 32767;
    case vtLongint: {
        const bool negative = !text.empty() && text[0] == '-';
        const std::string digits = negative ? text.substr(1) : text;
        if (digits.size() > 10) return false;
        // Ten digits on both sides make the string comparison a numeric one: "2147483648" is
        // refused without a minus sign and accepted with one. Leading zeros count towards the ten.
        return digits.size() < 10 || digits <= (negative ? "2147483648" : "2147483647");
    }
    case vtWord: return ToInt(text, n) && n <= 65535;
    case vtReal:
    case vtCurrency: return true;
    }
    return true;
}

// Digits and the decimal characters of a text, in order.
std::string Collect(const std::string& text, bool withComma)
{
    std::string out;
    for (char c : text)
        if (IsDigit(c) || c == '.' || (withComma && c == ',')) out += c;
    return out;
}

}  // namespace

char FilterNumberKey(TValueType type, const std::string& text, int selStart, int selEnd, char key)
{
    if (text.empty()) return key;
    // Done before the type check, so a comma typed into an integer edit is refused as a point.
    if (key == ',') key = '.';
    if (!Accepted(type, key)) return 0;

    const size_t s = static_cast<size_t>(std::clamp(selStart, 0, static_cast<int>(text.size())));
    const size_t e = std::max(s, static_cast<size_t>(std::clamp(selEnd, 0, static_cast<int>(text.size()))));
    const std::string selected = text.substr(s, e - s);
    if (key == '-') return s == 0 ? key : 0;
    // A second point passes only if it replaces the first: in "1.5" with ".5" selected it is
    // accepted.
    if (key == '.') return Contains(text, '.') && !Contains(selected, '.') ? 0 : key;
    if (key == KeyBackspace || key == KeyDelete) return key;
    // Nothing may be typed in front of a minus sign.
    if (s == 0 && text[0] == '-' && !Contains(selected, '-')) return 0;
    // The key takes the place of the selection: "12345" with "34" selected and 9 typed is checked
    // as "1295". For vtInteger, an 8 typed after "32767" gives 327678 and is dropped.
    const std::string wouldBe = text.substr(0, s) + key + text.substr(e);
    return FitsType(type, wouldBe) ? key : 0;
}

bool ParseNumberText(std::string& text, long double& value)
{
    const bool negative = Contains(text, '-') || Contains(text, '(');
    const size_t quote = text.find('"');
    const bool inches = quote != std::string::npos;
    // The quote leaves the caller's text even if the conversion below then fails. For -2" the text
    // becomes -2, the digits give 2, and the value ends as -2 x 25.4 = -50.8.
    if (inches) text.erase(quote, 1);
    const std::string digits = Collect(text, true);
    long double v = 0;
    if (!digits.empty() && !TextToFloat(digits, v)) return false;
    if (negative) v = -v;
    if (inches) v *= 25.4L;
    value = v;
    return true;
}

std::optional<std::string> UnitHintText(TUnitType unit, const std::string& text, const std::string& displayFormat)
{
    // Commas are left out here, unlike in ParseNumberText, and only a "-" makes the number
    // negative, not a "(".
    const std::string digits = Collect(text, false);
    long double x = 0;
    if (!TextToFloat(digits, x)) {
        if (digits.empty()) return std::nullopt;
        return std::string("Error");
    }
    if (Contains(text, '-')) x = -x;
    // With 50.8 in the text, utMetric shows 2 through the display mask; 180 under utAngular gives
    // 3.142, and 0.5 under utWL gives 500.000.
    switch (unit) {
    case utNone: return std::string();
    case utMetric: return "= Inch " + FormatFloat(displayFormat, x / 25.4L);
    case utConic: return "Conic= " + FormatFloat("0.000", -x);
    case utAngular: return "Rad= " + FormatFloat("0.000", x * std::numbers::pi_v<long double> / 180);
    case utWL: return "nm= " + FormatFloat("0.000", x * 1000);
    }
    return std::string();
}

bool TNumberEditState::SetValue(long double value)
{
    // The value starts at 0 with an empty Text, so setting 0 on a new state writes no text;
    // UpdateText does.
    if (value == value_) return false;
    value_ = value;
    UpdateText();
    return true;
}

bool TNumberEditState::SetDisplayFormat(const std::string& mask)
{
    if (mask == displayFormat_) return false;
    displayFormat_ = mask;
    UpdateText();
    return true;
}

void TNumberEditState::UpdateText() { Text = FormatFloat(displayFormat_, value_); }

bool TNumberEditState::Leave()
{
    const bool read = ParseText();
    // Runs whether or not the text was read: 2" comes back as 50.8 through the mask, an unreadable
    // text as the old value.
    UpdateText();
    return read;
}
