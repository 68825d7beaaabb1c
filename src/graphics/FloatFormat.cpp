/*
 * Turns a double into decimal text by working on its digits as characters. FloatToStrFixed has
 * DecimalOf split the value into digits and an exponent, cuts the digits with RoundDigits, then
 * places the point while reading them through DigitAt. Values with too many integer digits leave
 * early through ExponentForm.
 */
#include "graphics/FloatFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The 18 significant decimal digits of |value| and its decimal exponent:
// value = 0.d0 d1 d2 ... x 10^exponent.
struct TDecimal {
    std::string Digits;
    int Exponent = 0;
};

TDecimal DecimalOf(double value)
{
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17e", std::fabs(value));
    TDecimal d;
    d.Digits.push_back(buf[0]);
    d.Digits.append(buf + 2, 17);
    // The printed form has one digit before the point, TDecimal none, hence the added 1: 1234.5
    // prints with e+03 and gets Exponent 4.
    d.Exponent = std::atoi(std::strchr(buf, 'e') + 1) + 1;
    return d;
}

// Keeps the first n digits, rounding half up on digit n; a carry out of the
// first digit raises the exponent. n <= 0 keeps at most a carried "1".
void RoundDigits(TDecimal& d, int n)
{
    if (n >= static_cast<int>(d.Digits.size())) return;
    const bool up = n >= 0 && d.Digits[static_cast<size_t>(n)] >= '5';
    d.Digits.resize(static_cast<size_t>(std::max(n, 0)));
    if (!up) return;
    int i = n - 1;
    for (; i >= 0; --i) {
        if (d.Digits[static_cast<size_t>(i)] != '9') {
            ++d.Digits[static_cast<size_t>(i)];
            return;
        }
        d.Digits[static_cast<size_t>(i)] = '0';
    }
    // Only a run of nines, or n = 0, gets here: 999 has become 000 and now turns into 100 with the
    // exponent one higher.
    d.Digits.insert(d.Digits.begin(), '1');
    d.Digits.pop_back();
    if (d.Digits.empty()) d.Digits = "1";
    ++d.Exponent;
}

char DigitAt(const TDecimal& d, int i) { return i >= 0 && i < static_cast<int>(d.Digits.size()) ? d.Digits[static_cast<size_t>(i)] : '0'; }

std::string ExponentForm(TDecimal d, int precision, bool negative)
{
    RoundDigits(d, precision);
    while (d.Digits.size() > 1 && d.Digits.back() == '0') d.Digits.pop_back();
    std::string s = negative ? "-" : "";
    s += d.Digits[0];
    if (d.Digits.size() > 1) s += "." + d.Digits.substr(1);
    return s + "E" + std::to_string(d.Exponent - 1);
}

}  // namespace

std::string FloatToStrFixed(double value, int precision, int digits)
{
    if (!std::isfinite(value)) return std::isnan(value) ? "NAN" : (value > 0 ? "INF" : "-INF");
    precision = std::clamp(precision, 1, 18);
    digits = std::clamp(digits, 0, 18);
    TDecimal d = value == 0 ? TDecimal{"0", 1} : DecimalOf(value);
    const bool negative = value < 0;
    if (d.Exponent > precision) return ExponentForm(d, precision, negative);
    // Exponent + digits counts the digits down to the last decimal: 1234.567 with digits 2 keeps 6
    // and gives 1234.57, but precision 5 keeps 5 and gives 1234.60.
    RoundDigits(d, std::min(precision, d.Exponent + digits));
    // Tested after rounding, so -0.001 at two decimals gives 0.00 without a minus.
    const bool zero = d.Digits.find_first_not_of('0') == std::string::npos;
    std::string s = negative && !zero ? "-" : "";
    if (d.Exponent <= 0) s += '0';
    for (int i = 0; i < d.Exponent; ++i) s += DigitAt(d, i);
    if (digits > 0) {
        s += '.';
        for (int i = 0; i < digits; ++i) s += DigitAt(d, d.Exponent + i);
    }
    return s;
}
