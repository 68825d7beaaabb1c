/*
 * Converts setting values to their INI text and back, in pairs of a writer and a reader. Readers
 * check the whole text and raise EConvertError quoting it as it was passed in, before any
 * trimming. Real numbers, also those given for a boolean, go through ParseFullReal, which lets
 * RealLength judge the form before from_chars converts. Colours are looked up in ColourNames in
 * both directions and fall back to hexadecimal digits, which IniTextToInt reads.
 */
#include "base/IniValues.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "base/Exceptions.h"

namespace {

struct TColourName {
    const char* Name;
    uint32_t Value;
};

constexpr uint32_t SystemColour(uint32_t index) { return 0xFF000000u | index; }

// The size must equal the number of rows: a surplus slot would have a null Name, which
// ColourFromName hands to SameText. System colour 25 has no row, so it is written as "$FF000019".
constexpr std::array<TColourName, 52> ColourNames{{
    {"clBlack", 0x000000},
    {"clMaroon", 0x000080},
    {"clGreen", 0x008000},
    {"clOlive", 0x008080},
    {"clNavy", 0x800000},
    {"clPurple", 0x800080},
    {"clTeal", 0x808000},
    {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},
    {"clLime", 0x00FF00},
    {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},
    {"clFuchsia", 0xFF00FF},
    {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF},
    {"clMoneyGreen", 0xC0DCC0},
    {"clSkyBlue", 0xF0CAA6},
    {"clCream", 0xF0FBFF},
    {"clMedGray", 0xA4A0A0},
    {"clNone", 0x1FFFFFFF},
    {"clDefault", 0x20000000},
    {"clScrollBar", SystemColour(0)},
    {"clBackground", SystemColour(1)},
    {"clActiveCaption", SystemColour(2)},
    {"clInactiveCaption", SystemColour(3)},
    {"clMenu", SystemColour(4)},
    {"clWindow", SystemColour(5)},
    {"clWindowFrame", SystemColour(6)},
    {"clMenuText", SystemColour(7)},
    {"clWindowText", SystemColour(8)},
    {"clCaptionText", SystemColour(9)},
    {"clActiveBorder", SystemColour(10)},
    {"clInactiveBorder", SystemColour(11)},
    {"clAppWorkSpace", SystemColour(12)},
    {"clHighlight", SystemColour(13)},
    {"clHighlightText", SystemColour(14)},
    {"clBtnFace", SystemColour(15)},
    {"clBtnShadow", SystemColour(16)},
    {"clGrayText", SystemColour(17)},
    {"clBtnText", SystemColour(18)},
    {"clInactiveCaptionText", SystemColour(19)},
    {"clBtnHighlight", SystemColour(20)},
    {"cl3DDkShadow", SystemColour(21)},
    {"cl3DLight", SystemColour(22)},
    {"clInfoText", SystemColour(23)},
    {"clInfoBk", SystemColour(24)},
    {"clHotLight", SystemColour(26)},
    {"clGradientActiveCaption", SystemColour(27)},
    {"clGradientInactiveCaption", SystemColour(28)},
    {"clMenuHighlight", SystemColour(29)},
    {"clMenuBar", SystemColour(30)},
}};

// The conversion messages of the file's readers, in the framework's words.
[[noreturn]] void RaiseNotInteger(std::string_view text)
{
    // \xFC is the single Windows-1252 byte of the u umlaut. The escape ends there because the "l"
    // behind it is no hexadecimal digit.
    throw EConvertError("'" + std::string(text) + "' ist kein g\xFCltiger Integerwert");
}

[[noreturn]] void RaiseNotBoolean(std::string_view text)
{
    throw EConvertError("'" + std::string(text) + "' ist kein g\xFCltiger boolescher Wert");
}

[[noreturn]] void RaiseNotReal(std::string_view text)
{
    throw EConvertError("'" + std::string(text) + "' ist kein g\xFCltiger Gleitkommawert");
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view SkipLeadingBlanks(std::string_view s)
{
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    return s;
}

// Length of a real number at the start of S (sign, digits, ".", digits,
// exponent), or 0 when S does not start with one.
size_t RealLength(std::string_view s)
{
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t digits = 0;
    while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
    }
    // "5." and ".5" count as numbers; a sign or a point alone does not.
    if (digits == 0) return 0;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        const size_t expStart = j;
        while (j < s.size() && IsDigit(s[j])) ++j;
        // With no digit after the "E" the length stops before it. "1E" then has length 1 of 2 and
        // ParseFullReal rejects it.
        if (j > expStart) i = j;
    }
    return i;
}

// A real number that fills S exactly; nothing when it does not, or when it
// is beyond the range of a double.
std::optional<double> ParseFullReal(std::string_view s)
{
    // The form is checked first because from_chars would also take "inf" and "nan" and would stop
    // quietly at trailing text.
    if (s.empty() || RealLength(s) != s.size()) return std::nullopt;
    // from_chars accepts a leading "-" but not a "+".
    if (s.front() == '+') s.remove_prefix(1);
    double value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string_view TrimBlanks(std::string_view s)
{
    s = SkipLeadingBlanks(s);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// Value 0..15 of a hexadecimal digit in either case, -1 for any other character; "c" gives 12.
int HexDigit(char c)
{
    if (IsDigit(c)) return c - '0';
    c = UpCaseChar(c);
    return (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
}

}  // namespace

std::string BoolToIniText(bool value) { return value ? "-1" : "0"; }

bool IniTextToBool(std::string_view text)
{
    // Blanks are trimmed for the number only; the words are compared with the text as it stands.
    // "0.5" is true, "-0" is false.
    if (const auto number = ParseFullReal(TrimBlanks(text))) return *number != 0;
    if (SameText(text, "True")) return true;
    if (SameText(text, "False")) return false;
    RaiseNotBoolean(text);
}

std::string IntToIniText(int64_t value) { return std::to_string(value); }

// Collects the magnitude without its sign in 64 bits, then applies the sign in unsigned
// arithmetic.
int32_t IniTextToInt(std::string_view text)
{
    std::string_view s = SkipLeadingBlanks(text);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    int base = 10;
    if (!s.empty() && s.front() == '$') {
        base = 16;
        s.remove_prefix(1);
    } else if (s.size() >= 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        base = 16;
        s.remove_prefix(2);
    }
    // Catches texts with nothing left after the sign or prefix: "", "-", "$" and "0x".
    if (s.empty()) RaiseNotInteger(text);
    // Hexadecimal digits give the 32 bits themselves ($FFFFFFFF is -1);
    // decimal numbers must lie in the signed 32-bit range.
    const uint64_t limit = base == 16 ? 0xFFFFFFFFull : (negative ? 0x80000000ull : 0x7FFFFFFFull);
    uint64_t magnitude = 0;
    for (char c : s) {
        const int d = base == 16 ? HexDigit(c) : (IsDigit(c) ? c - '0' : -1);
        if (d < 0) RaiseNotInteger(text);
        magnitude = magnitude * base + static_cast<uint64_t>(d);
        // Tested after each digit, so the magnitude is at most 32 bits wide before the next
        // multiplication and the 64 bits cannot wrap, however long the text is.
        if (magnitude > limit) RaiseNotInteger(text);
    }
    // Negating as unsigned avoids signed overflow for the lowest value: "-2147483648" has
    // magnitude 0x80000000, whose negation keeps the same low 32 bits. A sign works with
    // hexadecimal digits too: "-$1" gives -1.
    const uint32_t bits = static_cast<uint32_t>(negative ? (0 - magnitude) : magnitude);
    return static_cast<int32_t>(bits);
}

// The digits are those of the widened value, so 0.1f is written " 1.00000001490116E-0001".
std::string SingleToIniText(float value)
{
    const double d = value;  // widened exactly
    if (std::isnan(d)) return "NAN";
    if (std::isinf(d)) return d > 0 ? "INF" : "-INF";
    if (d == 0) return " 0.00000000000000E+0000";  // also for -0
    // to_chars, not printf: the C locale of a Qt program follows the user's
    // (a German one writes "2,0..."), and the file always holds a ".".
    char buf[40];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::scientific, 14);
    const std::string s(buf, ec == std::errc() ? end : buf);  // "-1.50000000000000e+00"
    const size_t e = s.find('e');
    const int exponent = std::stoi(s.substr(e + 1));
    char tail[16];
    // to_chars writes at least two exponent digits, the file has four: "e+02" becomes "E+0002".
    // The sign is printed on its own, hence the absolute value.
    std::snprintf(tail, sizeof tail, "E%c%04d", exponent < 0 ? '-' : '+', std::abs(exponent));
    // A negative number already starts with its "-"; the blank keeps the others at the same 23
    // characters.
    return (d < 0 ? "" : " ") + s.substr(0, e) + tail;
}

float IniTextToSingle(std::string_view text)
{
    const std::string_view s = SkipLeadingBlanks(text);
    if (s.empty()) return 0;
    // Checks the form of the whole text, and its double later tells a number too large for a
    // Single from one too small.
    const auto number = ParseFullReal(s);
    if (!number) RaiseNotReal(text);
    // Round the decimal text itself to the nearest Single (not via the double).
    // The written form of the largest Single lies just above it and still
    // rounds to it, so only a number that rounds beyond it is out of range.
    std::string_view digits = s.front() == '+' ? s.substr(1) : s;
    float value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // from_chars reports both ends of the range alike and leaves value unset, so the double
        // decides: "1E39" raises, "1E-50" gives zero.
        if (std::fabs(*number) > 1) RaiseNotReal(text);  // beyond the Single range
        return static_cast<float>(*number);              // below it: zero
    }
    if (ec != std::errc() || end != digits.data() + digits.size()) RaiseNotReal(text);
    return value;
}

std::string ColourToIniText(uint32_t value)
{
    if (auto name = ColourName(value)) return *name;
    char buf[12];
    std::snprintf(buf, sizeof buf, "$%08X", value);
    return buf;
}

uint32_t IniTextToColour(std::string_view text)
{
    // Names go first; anything else must be an integer. "$FF000019" comes back from IniTextToInt
    // as a negative number, and the cast restores the same 32 bits.
    if (auto value = ColourFromName(text)) return *value;
    return static_cast<uint32_t>(IniTextToInt(text));
}

std::optional<uint32_t> ColourFromName(std::string_view name)
{
    for (const auto& c : ColourNames)
        if (SameText(name, c.Name)) return c.Value;
    return std::nullopt;
}

std::optional<std::string> ColourName(uint32_t value)
{
    for (const auto& c : ColourNames)
        if (c.Value == value) return std::string(c.Name);
    return std::nullopt;
}
