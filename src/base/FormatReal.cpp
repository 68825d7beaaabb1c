/*
 * Turns doubles into decimal text and back without using the C locale. For writing, std::to_chars
 * supplies exactly rounded digits, and FixedForm or ExponentForm then cuts and rounds that digit
 * string by hand, so no further binary arithmetic can disturb the result. For reading, ScanNumber
 * finds where the number ends and leaves the conversion to std::from_chars; the readers differ in
 * the type they ask for and in what they make of the end and the range.
 */
#include "base/FormatReal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace {

constexpr int MaxWidth = 255;
constexpr int MaxDecimals = 216;
// Sign place, 15 digits, point, "E", sign and four exponent digits: 1 + 15 + 1 + 1 + 1 + 4.
constexpr int ExpFormLength = 23;
constexpr int ExpFormDigits = 15;
constexpr double ExpFormLimit = 1e36;

// The first 18 significant digits of a (> 0), exactly rounded with ties to
// even, and the decimal exponent of the first one.
struct TScaled {
    std::string Digits;
    int Exponent = 0;
};

// 1234.5 gives Digits "123450000000000000" and Exponent 3.
TScaled Scaled(double a)
{
    char buf[40];
    const auto r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, 17);
    const std::string_view s(buf, static_cast<size_t>(r.ptr - buf));  // d.ddd...de[+-]xx
    const size_t e = s.find('e');
    TScaled out;
    out.Digits = std::string(1, s[0]) + std::string(s.substr(2, e - 2));
    // from_chars accepts a "-" but no "+", so a plus is skipped together with the "e".
    std::from_chars(s.data() + e + (s[e + 1] == '+' ? 2 : 1), s.data() + s.size(), out.Exponent);
    return out;
}

// The digit string raised by one unit in its last place; "99" becomes "100".
void RoundUp(std::string& digits)
{
    // Each 9 turns to 0 and passes the carry to the left; "1299" becomes "1300". The loop runs out
    // only when all digits were 9.
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

std::string PadLeft(std::string text, int width)
{
    if (static_cast<int>(text.size()) < width) text.insert(0, static_cast<size_t>(width) - text.size(), ' ');
    return text;
}

const char* SpecialText(double x)
{
    if (std::isnan(x)) return "Nan";
    return x > 0 ? "+Inf" : "-Inf";
}

// Sign place, one digit, ".", significant - 1 digits, "E", sign, four digits.
std::string ExponentForm(double x, int significant)
{
    // signbit rather than x < 0, so that negative zero keeps its "-".
    const char* sign = std::signbit(x) ? "-" : " ";
    const double a = std::fabs(x);
    if (a == 0) return sign + std::string("0.") + std::string(static_cast<size_t>(significant - 1), '0') + "E+0000";
    TScaled s = Scaled(a);
    std::string kept = s.Digits.substr(0, static_cast<size_t>(significant));
    // The first dropped digit decides. 999.5 with 3 digits keeps "999", is raised to "1000", loses
    // its last zero and goes from exponent 2 to 3: "1.00E+0003". With all 18 digits wanted there
    // is nothing to round.
    if (significant < static_cast<int>(s.Digits.size()) && s.Digits[static_cast<size_t>(significant)] >= '5') {
        RoundUp(kept);
        if (static_cast<int>(kept.size()) > significant) {
            kept.pop_back();
            ++s.Exponent;
        }
    }
    char exponent[16];
    std::snprintf(exponent, sizeof exponent, "%c%04d", s.Exponent < 0 ? '-' : '+', std::abs(s.Exponent));
    return sign + kept.substr(0, 1) + "." + kept.substr(1) + "E" + exponent;
}

// Fixed-point text of x without padding.
std::string FixedForm(double x, int decimals)
{
    // digits holds the number without its point, and intLen says how many of them stand before it.
    // Below 1 the digits start right behind the point, so leading zeros keep their places and
    // intLen stays 0.
    const double a = std::fabs(x);
    std::string digits;  // 18 significant digits from 1 on, else the first 17 decimals
    size_t intLen = 0;
    if (a >= 1) {
        const TScaled s = Scaled(a);
        digits = s.Digits;
        intLen = static_cast<size_t>(s.Exponent) + 1;
    } else {
        char buf[40];
        const auto r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::fixed, 17);
        digits.assign(buf + 2, r.ptr);  // behind "0."
    }
    // Integer places beyond the 18 digits are filled with zeros: 1e20 needs 21.
    if (digits.size() < intLen) digits.append(intLen - digits.size(), '0');

    const size_t dec = static_cast<size_t>(decimals);
    std::string number = digits.substr(0, std::min(digits.size(), intLen + dec));
    number.append(intLen + dec - number.size(), '0');
    // A value below 1 without decimals keeps no digit at all; the "0" gives RoundUp something to
    // raise, so 0.5 becomes "1".
    if (number.empty()) number = "0";
    // 0.125 with 2 decimals keeps "12", sees the "5" behind it and becomes "13", which ends as
    // "0.13".
    if (intLen + dec < digits.size() && digits[intLen + dec] >= '5') RoundUp(number);
    // Makes sure one digit stands before the point: 0.05 with 2 decimals has "05" and needs "005".
    // After a carry, as from "99" to "100", the digit is already there.
    if (number.size() < dec + 1) number.insert(0, dec + 1 - number.size(), '0');

    std::string intPart = number.substr(0, number.size() - dec);
    // For a part of zeros only, the search finds nothing and the min keeps the last zero.
    intPart.erase(0, std::min(intPart.find_first_not_of('0'), intPart.size() - 1));
    std::string text = (std::signbit(x) ? "-" : "") + intPart;
    if (dec > 0) text += "." + number.substr(number.size() - dec);
    return text;
}

// The leading number of text: its value and where it ends (0 when none).
template <class Real>
struct TScan {
    Real Value = 0;
    size_t End = 0;
    // False when the number is too large or too small for Real; Value is then zero.
    bool InRange = true;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

size_t SkipDigits(std::string_view t, size_t i)
{
    while (i < t.size() && IsDigit(t[i])) ++i;
    return i;
}

// Blanks and the sign are taken here because from_chars accepts neither blanks nor "+". Requiring
// digits also keeps out "inf" and "nan", which from_chars would convert.
template <class Real>
TScan<Real> ScanNumber(std::string_view t)
{
    size_t i = t.find_first_not_of(' ');
    if (i == std::string_view::npos) return {};
    const bool negative = t[i] == '-';
    if (t[i] == '+' || t[i] == '-') ++i;
    const size_t start = i;
    i = SkipDigits(t, i);
    size_t mantissaDigits = i - start;
    if (i < t.size() && t[i] == '.') {
        const size_t afterPoint = i + 1;
        i = SkipDigits(t, afterPoint);
        mantissaDigits += i - afterPoint;
    }
    if (mantissaDigits == 0) return {};
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        size_t j = i + 1;
        if (j < t.size() && (t[j] == '+' || t[j] == '-')) ++j;
        const size_t expEnd = SkipDigits(t, j);
        // An "e" without digits behind it does not belong to the number: "12em" ends after "12".
        if (expEnd > j) i = expEnd;
    }
    TScan<Real> out;
    out.End = i;
    const auto r = std::from_chars(t.data() + start, t.data() + i, out.Value, std::chars_format::general);
    if (r.ec != std::errc()) {
        out.Value = 0;
        out.InRange = false;
    }
    // Applied after the conversion, so "-0" reads as negative zero.
    if (negative) out.Value = -out.Value;
    return out;
}

}  // namespace

std::string FormatReal(int width, int decimals, double x)
{
    width = std::min(width, MaxWidth);
    decimals = std::clamp(decimals, 0, MaxDecimals);
    if (!std::isfinite(x)) return PadLeft(SpecialText(x), width);
    // The 8 places are the sign place, point, "E", exponent sign and four exponent digits. Width
    // 10 leaves 2 digits: " 1.0E+0036".
    if (std::fabs(x) >= ExpFormLimit) return PadLeft(ExponentForm(x, std::clamp(width - 8, 2, 18)), width);
    return PadLeft(FixedForm(x, decimals), width);
}

std::string FormatRealDefault(double x) { return FormatReal(10, 2, x); }

std::string FormatRealOrBlank(bool blank, double x)
{
    if (blank) return {};
    if (!std::isfinite(x)) return PadLeft(SpecialText(x), ExpFormLength);
    return ExponentForm(x, ExpFormDigits);
}

double RoundDecimals(int decimals, double x)
{
    if (decimals < 0 || decimals > 5) return x;
    long double factor = 1;
    for (int i = 0; i < decimals; ++i) factor *= 10;
    // nearbyint follows the rounding mode, by default ties to even: 2.5 with 0 decimals gives 2.
    // The scaling is done in long double, so the product is not first rounded to a double.
    return static_cast<double>(std::nearbyint(static_cast<long double>(x) * factor) / factor);
}

long double StrToReal(std::string_view text) { return ScanNumber<long double>(text).Value; }

double StrToDouble(std::string_view text)
{
    const TScan<double> s = ScanNumber<double>(text);
    // Beyond the range of a double: what the extended value rounds to
    // (an infinity, or zero and the subnormals).
    return s.InRange ? s.Value : static_cast<double>(StrToReal(text));
}

bool IsNumericVariant(std::string_view text)
{
    const TScan<long double> s = ScanNumber<long double>(text);
    // End is 0 when there is no number, which also makes empty text false. A blank behind the
    // number makes it false too.
    return s.End > 0 && s.End == text.size() && s.InRange;
}

std::string GetFloatMask(uint8_t kind)
{
    switch (kind) {
    case 0: return "0.0;-0.0";
    case 1: return "0.000;-0.000";
    default: return "0.00;-0.00";
    }
}
