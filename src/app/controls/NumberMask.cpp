/*
 * Turns a real number into text by a mask, and reads text back into a number. FormatFloat picks
 * the section of the mask that applies, ScanSection counts its placeholders, ToDecimal gives the
 * value as decimal digits, Shape rounds and pads these to the section, and ApplySection walks the
 * section's text and writes them in. After ToDecimal the digits are text, so later rounding works
 * on decimal digits and not on the binary value. The sign travels apart from the digits, and
 * FormatFloat decides whether one is written.
 */
#include "app/controls/NumberMask.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>
#include <vector>

#include "base/FormatReal.h"

namespace {

constexpr int Precision = 15;   // significant digits of every text
constexpr int MaxFixedIntDigits = 18;

// value = 0.Digits x 10^Exponent; no trailing zeros, empty for zero.
struct TDecimal {
    std::string Digits;
    int Exponent = 0;
};

void StripTrailingZeros(std::string& digits)
{
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
}

// Takes the digits from scientific notation and drops the sign. 123.4 prints as
// 1.23400000000000e+02 and becomes Digits "1234" with Exponent 3, that is 0.1234 x 10^3.
TDecimal ToDecimal(long double value)
{
    TDecimal d;
    if (value == 0) return d;
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific,
                                 Precision - 1);
    const std::string_view s(buf, static_cast<size_t>(r.ptr - buf));  // d.dddde[+-]xx
    const size_t e = s.find('e');
    d.Digits = std::string(1, s[0]) + std::string(s.substr(2, e - 2));
    int exponent = 0;
    // from_chars does not accept a leading "+", so it is stepped over, while a "-" has to stay.
    std::from_chars(s.data() + e + (s[e + 1] == '+' ? 2 : 1), s.data() + s.size(), exponent);
    d.Exponent = exponent + 1;
    StripTrailingZeros(d.Digits);
    return d;
}

// Keeps `keep` digits, rounding the rest half up.
void KeepDigits(TDecimal& d, int keep)
{
    if (keep >= static_cast<int>(d.Digits.size())) return;
    // Even the first digit lies below the place that decides the rounding, so the result is zero:
    // 0.004 at one decimal gives keep -1. With keep 0 the first digit still decides, and 0.05 at
    // one decimal becomes 0.1.
    if (keep < 0) {
        d.Digits.clear();
        return;
    }
    const bool up = d.Digits[static_cast<size_t>(keep)] >= '5';
    d.Digits.resize(static_cast<size_t>(keep));
    if (up) {
        auto it = d.Digits.rbegin();
        while (it != d.Digits.rend() && *it == '9') *it++ = '0';
        // The kept digits were all nines, or none were kept, so the carry needs a new leading
        // digit: 9.96 at one decimal keeps "99", turns into "100" and, with Exponent raised from 1
        // to 2, reads as 10.
        if (it == d.Digits.rend()) {
            d.Digits.insert(d.Digits.begin(), '1');
            ++d.Exponent;
        } else {
            ++*it;
        }
    }
    StripTrailingZeros(d.Digits);
}

// The digit count and flags of one mask section.
struct TSection {
    std::string_view Text;
    int IntPlaces = 0;    // placeholders before the point
    int FracPlaces = 0;   // placeholders after the point
    int MinInt = 0;       // from the leftmost "0" to the point
    int MinFrac = 0;      // from the point to the rightmost "0"
    bool Thousands = false;
    bool Scientific = false;
    bool HasPlaceholder = false;
};

bool IsExponentAt(std::string_view s, size_t i)
{
    // The letter counts as an exponent only with a sign right behind it, so an "e" inside plain
    // text of a mask stays text.
    return (s[i] == 'E' || s[i] == 'e') && i + 1 < s.size() && (s[i + 1] == '+' || s[i + 1] == '-');
}

// Index behind a quoted literal that starts at i.
size_t SkipQuoted(std::string_view s, size_t i)
{
    // A literal ends at the same kind of quote that opened it; one that is not closed runs to the
    // end of the text.
    const size_t close = s.find(s[i], i + 1);
    return close == std::string_view::npos ? s.size() : close + 1;
}

TSection ScanSection(std::string_view text)
{
    TSection sec;
    sec.Text = text;
    bool afterPoint = false;
    int leftmostZero = -1;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\'' || c == '"') {
            // One less than the index behind the literal, because the loop adds one.
            i = SkipQuoted(text, i) - 1;
        } else if (c == '0' || c == '#') {
            sec.HasPlaceholder = true;
            if (afterPoint) {
                ++sec.FracPlaces;
                // The count so far is the place of this "0", so the last one decides: "0.0#0#"
                // gives 3.
                if (c == '0') sec.MinFrac = sec.FracPlaces;
            } else {
                if (c == '0' && leftmostZero < 0) leftmostZero = sec.IntPlaces;
                ++sec.IntPlaces;
            }
        } else if (c == '.') {
            afterPoint = true;
        } else if (c == ',') {
            sec.Thousands = true;
        } else if (IsExponentAt(text, i)) {
            sec.Scientific = true;
            // Zeros behind the exponent sign set the exponent's width and must not count as
            // decimal places.
            break;
        }
    }
    // In "#,##0" the only "0" has index 3 of 4 places, so one digit is required; in "0###" it has
    // index 0 and all four are.
    if (leftmostZero >= 0) sec.MinInt = sec.IntPlaces - leftmostZero;
    return sec;
}

// Cuts the mask at each ";" outside quotes. The result has at least one part, empty for an empty
// mask, so callers may read the first without a check. The parts are views into the mask.
std::vector<std::string_view> SplitSections(std::string_view mask)
{
    std::vector<std::string_view> out;
    size_t start = 0;
    for (size_t i = 0; i < mask.size(); ++i) {
        if (mask[i] == '\'' || mask[i] == '"') {
            i = SkipQuoted(mask, i) - 1;
        } else if (mask[i] == ';') {
            out.push_back(mask.substr(start, i - start));
            start = i + 1;
        }
    }
    out.push_back(mask.substr(start));
    return out;
}

// The digits to show with the section: rounded at its last decimal (or its
// last significant place in the exponent form). Exponent is the shown
// exponent in the exponent form.
struct TShown {
    std::string IntDigits;
    std::string FracDigits;
    int Exponent = 0;
    bool IsZero = true;
};

TShown Shape(TDecimal d, const TSection& sec)
{
    TShown s;
    if (sec.Scientific) {
        // 1234.5 with "0.00E+00" keeps three digits, "123", which split into "1" and "23"; the
        // exponent is 4 - 1 = 3, shown as 1.23E+03.
        const int precision = std::max(1, sec.IntPlaces + sec.FracPlaces);
        KeepDigits(d, precision);
        s.IsZero = d.Digits.empty();
        std::string all = d.Digits;
        all.resize(static_cast<size_t>(precision), '0');
        s.IntDigits = all.substr(0, static_cast<size_t>(sec.IntPlaces));
        s.FracDigits = all.substr(static_cast<size_t>(sec.IntPlaces));
        s.Exponent = s.IsZero ? 0 : d.Exponent - sec.IntPlaces;
        // The padding above gave a zero one "0" per integer place; without them MinInt alone
        // decides how many are shown.
        if (s.IsZero) s.IntDigits.clear();
    } else {
        // The digits before the point plus the decimals. The sum can be zero or negative for small
        // values, which KeepDigits handles. Exponent is read again afterwards, since a carry may
        // have raised it.
        KeepDigits(d, d.Exponent + sec.FracPlaces);
        s.IsZero = d.Digits.empty();
        const int intLen = std::max(0, d.Exponent);
        std::string all = d.Digits;
        // Puts back the zeros right behind the point: 0.0123 at three decimals has the digits "12"
        // and Exponent -1, which gives "012".
        if (d.Exponent < 0) all.insert(0, static_cast<size_t>(-d.Exponent), '0');
        all.resize(static_cast<size_t>(intLen + sec.FracPlaces), '0');
        s.IntDigits = all.substr(0, static_cast<size_t>(intLen));
        s.FracDigits = all.substr(static_cast<size_t>(intLen));
    }
    // Zeros at the end fall away down to the last "0" of the mask: 1.5 with "0.0#" has "50" here
    // and keeps "5".
    while (static_cast<int>(s.FracDigits.size()) > sec.MinFrac && s.FracDigits.back() == '0')
        s.FracDigits.pop_back();
    if (static_cast<int>(s.IntDigits.size()) < sec.MinInt)
        s.IntDigits.insert(0, static_cast<size_t>(sec.MinInt) - s.IntDigits.size(), '0');
    return s;
}

std::string ApplySection(const TSection& sec, const TShown& shown, bool writeMinus)
{
    const std::string_view t = sec.Text;
    const std::string& ints = shown.IntDigits;
    const int intLen = static_cast<int>(ints.size());
    std::string out;
    bool intsWritten = false;
    int intPlace = 0;
    int fracPlace = 0;
    bool afterPoint = false;

    // The digit at position pos counted from the point (0 = units).
    auto writeIntDigit = [&](int pos) {
        out += ints[static_cast<size_t>(intLen - 1 - pos)];
        // The separator follows the digits at positions 3, 6 and so on. With "#,##0", 1234567
        // first writes "1,23" for the digits beyond the four places, then "4,567".
        if (sec.Thousands && !sec.Scientific && pos > 0 && pos % 3 == 0) out += ',';
    };
    // The minus sign and the digits that have no placeholder of their own.
    auto writeLeadingPart = [&]() {
        // Runs at the first integer placeholder, or at the point or exponent of a section without
        // one, so 12.5 with ".00" still shows as 12.50. The flag keeps the sign and the extra
        // digits from being written twice.
        if (intsWritten) return;
        intsWritten = true;
        if (writeMinus) out += '-';
        for (int pos = intLen - 1; pos >= sec.IntPlaces; --pos) writeIntDigit(pos);
    };

    for (size_t i = 0; i < t.size(); ++i) {
        const char c = t[i];
        if (c == '\'' || c == '"') {
            const size_t close = t.find(c, i + 1);
            const size_t end = close == std::string_view::npos ? t.size() : close;
            out.append(t.substr(i + 1, end - i - 1));
            i = end;
        } else if ((c == '0' || c == '#') && !afterPoint) {
            writeLeadingPart();
            const int pos = sec.IntPlaces - 1 - intPlace++;
            // Places are counted from the left but digits from the point, so places to the left of
            // the number stay empty: 12 in "####" skips two. Zeros that a "0" asks for are already
            // in the digits.
            if (pos < intLen) writeIntDigit(pos);
        } else if (c == '0' || c == '#') {
            if (fracPlace < static_cast<int>(shown.FracDigits.size())) out += shown.FracDigits[static_cast<size_t>(fracPlace)];
            ++fracPlace;
        } else if (c == '.') {
            if (afterPoint) continue;
            writeLeadingPart();
            afterPoint = true;
            if (!shown.FracDigits.empty()) out += '.';
        } else if (c == ',') {
            // a flag only
        } else if (IsExponentAt(t, i)) {
            writeLeadingPart();
            const bool plus = t[i + 1] == '+';
            out += c;
            if (shown.Exponent < 0) out += '-';
            else if (plus) out += '+';
            i += 2;
            int minDigits = 0;
            while (i < t.size() && t[i] == '0' && minDigits < 4) {
                ++minDigits;
                ++i;
            }
            std::string e = std::to_string(std::abs(shown.Exponent));
            if (static_cast<int>(e.size()) < minDigits) e.insert(0, static_cast<size_t>(minDigits) - e.size(), '0');
            out += e;
            // The inner loop stopped on the first character behind the exponent, and the outer
            // loop will add one.
            --i;
            afterPoint = true;  // placeholders behind the exponent are literal digits of no part
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

std::string FloatToStrGeneral(long double value)
{
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
    const TDecimal d = ToDecimal(value);
    if (d.Digits.empty()) return "0";
    std::string out = value < 0 ? "-" : "";
    const int n = static_cast<int>(d.Digits.size());
    // Exponent -4 is the range of 0.00001 and Exponent 15 the last one whose integer part fits the
    // 15 digits, so 1e14 is written out and 1e15 becomes "1E15".
    if (d.Exponent >= -4 && d.Exponent <= Precision) {
        if (d.Exponent <= 0) {
            out += "0." + std::string(static_cast<size_t>(-d.Exponent), '0') + d.Digits;
        } else if (d.Exponent >= n) {
            out += d.Digits + std::string(static_cast<size_t>(d.Exponent - n), '0');
        } else {
            out += d.Digits.substr(0, static_cast<size_t>(d.Exponent)) + "." +
                   d.Digits.substr(static_cast<size_t>(d.Exponent));
        }
        return out;
    }
    out += d.Digits.substr(0, 1);
    if (n > 1) out += "." + d.Digits.substr(1);
    return out + "E" + std::to_string(d.Exponent - 1);
}

std::string FormatFloat(std::string_view mask, long double value)
{
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
    const std::vector<std::string_view> parts = SplitSections(mask);
    if (parts[0].empty()) return FloatToStrGeneral(value);

    const TDecimal d = ToDecimal(value);
    const TSection first = ScanSection(parts[0]);
    if (!first.Scientific && d.Exponent > MaxFixedIntDigits) return FloatToStrGeneral(value);

    // The first section decides what a zero is, before the sign is looked at: -0.004 with "0.00"
    // is a zero and gets no minus.
    const bool zero = Shape(d, first).IsZero;
    auto section = [&](size_t i) { return i < parts.size() && !parts[i].empty() ? ScanSection(parts[i]) : first; };
    // A true zero is shaped instead of the value, or a zero section with more decimals would show
    // the digits that were rounded away.
    if (zero) return ApplySection(section(2), Shape(TDecimal{}, section(2)), false);
    if (value < 0) {
        // A negative section of its own carries the sign in its text, so none is added: -5 with
        // "0;(0)" gives "(5)".
        const bool own = parts.size() > 1 && !parts[1].empty();
        const TSection neg = section(1);
        return ApplySection(neg, Shape(d, neg), !own);
    }
    return ApplySection(first, Shape(d, first), false);
}

// The text is checked before it is converted, and value keeps its old content when the check
// fails.
bool TextToFloat(std::string_view text, long double& value)
{
    if (!IsNumericVariant(text)) return false;
    value = StrToReal(text);
    return true;
}
