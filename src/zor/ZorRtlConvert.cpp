// Run-time library: conversions between numbers, texts and variants, and
// Format / FormatFloat / FloatToStrF.
#include <charconv>
#include <cmath>
#include <cstring>

#include "base/Exceptions.h"
#include "base/FormatReal.h"
#include "base/SameText.h"
#include "base/TextHelpers.h"
#include "zor/ZorEval.h"
#include "zor/ZorRtl.h"

namespace {

// The significant digits of |v| (count of them, rounded) and the decimal
// exponent of the first: v = 0.d1d2... * 10^(exp+1).
struct TDigits {
    // Holds digits alone, without sign or point; the sign is left to the caller.
    std::string Digits;
    int Exp = 0;
};

// Digits as the 18 significant digits of an extended real, rounded half
// up from there, so a tie of the decimal text rounds away from zero.
TDigits Significant(long double v, int count)
{
    // Traced for 1234.5 with count 3: the text is 1.23450000000000000e+03, Digits starts as
    // 123450000000000000 and Exp is 3. The fourth digit is 4, so the result is "123" with Exp 3.
    // The value must be finite, because "inf" and "nan" have no such layout; callers filter them
    // out with Special.
    char buf[128];
    const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, 17);
    const std::string s(buf, r.ptr);
    const size_t e = s.find('e');
    TDigits d;
    // Seventeen decimals are always written, so the point sits at index 1 and can be skipped by
    // position.
    d.Digits = s.substr(0, 1) + s.substr(2, e - 2);
    d.Exp = std::atoi(s.c_str() + e + 1);
    count = std::clamp(count, 1, 18);
    // With count 18 this reads the terminating null of the string, which compares below '5', so
    // nothing is rounded. The clamp above keeps the index from going further.
    const bool up = d.Digits[static_cast<size_t>(count)] >= '5';
    d.Digits.resize(static_cast<size_t>(count));
    if (up) {
        // A run of nines turns into zeros as the carry moves left; i stops at the digit that takes
        // the carry, or at -1 when all were nines.
        int i = count - 1;
        while (i >= 0 && d.Digits[static_cast<size_t>(i)] == '9') d.Digits[static_cast<size_t>(i--)] = '0';
        if (i >= 0) {
            ++d.Digits[static_cast<size_t>(i)];
        } else {
            // The carry ran out of the front: 9.996 with count 3 goes from "999" to "000", then
            // "1000", then "100", and Exp rises from 0 to 1. The length stays at count.
            d.Digits.insert(0, "1");
            d.Digits.pop_back();
            ++d.Exp;
        }
    }
    return d;
}

// Keeps at least one digit. The magnitude is not lost, because it is held separately in the
// exponent: "1500" becomes "15".
std::string StripZeros(std::string digits)
{
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    return digits;
}

std::string ExponentText(int exp, int minDigits, bool plus)
{
    // minDigits is a minimum, so longer exponents are written in full. An exponent of 5 with three
    // digits and plus set gives "+005", and -12 with none requested gives "-12".
    std::string e = std::to_string(std::abs(exp));
    if (static_cast<int>(e.size()) < minDigits) e.insert(0, static_cast<size_t>(minDigits) - e.size(), '0');
    return (exp < 0 ? "-" : plus ? "+" : "") + e;
}

const char* Special(long double v)
{
    // A null result means the value is finite, so callers use the return both as the test and as
    // the text to output.
    if (std::isnan(v)) return "NAN";
    if (std::isinf(v)) return v > 0 ? "INF" : "-INF";
    return nullptr;
}

// The general form with `precision` significant digits; exponent with at
// least expDigits digits.
std::string General(long double v, int precision, int expDigits)
{
    if (const char* s = Special(v)) return s;
    // Zero has no leading digit to place, and leaving here also keeps negative zero from printing
    // a sign.
    if (v == 0) return "0";
    precision = std::clamp(precision, 1, 18);
    const TDigits d = Significant(v, precision);
    const std::string digits = StripZeros(d.Digits);
    const std::string sign = v < 0 ? "-" : "";
    const int point = d.Exp + 1;  // digits before the decimal point
    // Scientific form is used when the integer part needs more digits than were asked for, or when
    // more than three zeros would follow the point. 1234567 at precision 3 has point 7 and gives
    // "1.23E6". 0.0001234 has point -3 and stays "0.0001234", while 0.00001234 has point -4 and
    // gives "1.234E-5".
    if (point > precision || point < -3) {
        std::string m = digits.substr(0, 1);
        if (digits.size() > 1) m += "." + digits.substr(1);
        return sign + m + "E" + ExponentText(d.Exp, expDigits, false);
    }
    if (point <= 0) return sign + "0." + std::string(static_cast<size_t>(-point), '0') + digits;
    // The trailing zeros stripped above belong to the integer part here and are put back: 1500
    // arrives as "15" with point 4.
    if (static_cast<int>(digits.size()) <= point) return sign + digits + std::string(static_cast<size_t>(point) - digits.size(), '0');
    return sign + digits.substr(0, static_cast<size_t>(point)) + "." + digits.substr(static_cast<size_t>(point));
}

std::string Fixed(long double v, int decimals)
{
    if (const char* s = Special(v)) return s;
    decimals = std::clamp(decimals, 0, 18);
    std::string digits = "0";
    int point = 1;  // digits before the decimal point
    if (v != 0) {
        // The first pass serves to find the exponent; how many digits to round to depends on it.
        TDigits d = Significant(v, 18);
        // Counts the significant digits down to the last wanted decimal: 3.14159 with 2 decimals
        // keeps 3, giving "314" and then "3.14". A negative count means the value lies too far
        // below the last decimal to round up, so the result stays zero.
        const int keep = d.Exp + 1 + decimals;
        if (keep > 0) {
            d = Significant(v, std::min(keep, 18));
            digits = d.Digits;
            // Taken from the second pass, because rounding may have raised the exponent: 9.999
            // with 2 decimals becomes "100" with point 2 and prints as "10.00".
            point = d.Exp + 1;
        } else if (keep == 0 && d.Digits[0] >= '5') {
            // No digit is kept, but the first dropped one can still round up into the last
            // decimal. 0.007 with 2 decimals gives digit "1" with point -1, which is laid out
            // below as "0.01"; 0.004 stays "0.00".
            digits = "1";
            point = 1 - decimals;
        }
    }
    // Lay the digits out around the point.
    if (point <= 0) {
        // Zeros in front bring the point back to index 1, so that one integer digit is present for
        // the split below.
        digits.insert(0, static_cast<size_t>(1 - point), '0');
        point = 1;
    }
    // Fills the places beyond the 18 digits that Significant can deliver, and the decimals a short
    // result lacks.
    if (static_cast<int>(digits.size()) < point + decimals) digits.append(static_cast<size_t>(point + decimals) - digits.size(), '0');
    std::string out = digits.substr(0, static_cast<size_t>(point));
    if (decimals > 0) out += "." + digits.substr(static_cast<size_t>(point), static_cast<size_t>(decimals));
    // Drops the sign once rounding has left nothing but zeros: -0.001 with 2 decimals prints
    // "0.00".
    const bool zero = out.find_first_not_of("0.") == std::string::npos;
    return (v < 0 && !zero ? "-" : "") + out;
}

std::string Exponent(long double v, int precision, int expDigits)
{
    if (const char* s = Special(v)) return s;
    precision = std::clamp(precision, 1, 18);
    // Trailing zeros are kept, unlike in General, so the mantissa has exactly the requested
    // precision: 1500 at precision 4 with three exponent digits gives "1.500E+003".
    const TDigits d = v == 0 ? TDigits{std::string(static_cast<size_t>(precision), '0'), 0} : Significant(v, precision);
    std::string m = d.Digits.substr(0, 1);
    if (d.Digits.size() > 1) m += "." + d.Digits.substr(1);
    return (v < 0 ? "-" : "") + m + "E" + ExponentText(d.Exp, expDigits, true);
}

std::string Thousands(const std::string& fixed)
{
    // Grouping counts the digits left before the point, so "-1234567.89" becomes "-1,234,567.89".
    // The sign is skipped, and decimals are copied unchanged. "INF" and "NAN" pass through intact,
    // as three letters never earn a comma.
    const size_t start = fixed[0] == '-' ? 1 : 0;
    size_t end = fixed.find('.');
    if (end == std::string::npos) end = fixed.size();
    std::string out = fixed.substr(0, start);
    for (size_t i = start; i < end; ++i) {
        out += fixed[i];
        const size_t left = end - i - 1;
        if (left > 0 && left % 3 == 0) out += ',';
    }
    return out + fixed.substr(end);
}

[[noreturn]] void Invalid(const std::string& text, const char* what)
{
    // The text is quoted in the message; what names the expected kind, such as "integer value".
    throw EConvertError("'" + text + "' is not a valid " + what);
}

// FloatToStrF formats: ffGeneral, ffExponent, ffFixed, ffNumber, ffCurrency.
std::string FloatFormat(long double v, int64_t format, int precision, int digits)
{
    // The case numbers are the ordinals of TFloatFormat as registered in ZorRegisterConvert.
    // ffGeneral, and any number outside the list, takes the default branch.
    switch (format) {
    case 1: return Exponent(v, precision, digits);
    case 2:
    case 3:
    case 4: {
        // Fixed forms fall back to the general form when the integer part has more digits than the
        // precision. 12345 at precision 4 reaches 10^4 and gives "1.235E4"; at precision 5 it is
        // still laid out with decimals.
        if (std::isfinite(v) && v != 0 && std::fabs(v) >= std::pow(10.0L, std::clamp(precision, 1, 18)))
            return General(v, precision, 0);
        const std::string f = Fixed(v, digits);
        return format == 2 ? f : Thousands(f);
    }
    default: return General(v, precision, digits);
    }
}

// FormatFloat: sections of "0", "#", ",", "." and an "E+00" exponent.
std::string FormatFloatText(const std::string& pattern, long double v)
{
    if (const char* s = Special(v)) return s;
    std::string section = pattern;
    const size_t semi = pattern.find(';');
    if (semi != std::string::npos) {
        if (v < 0) {
            section = pattern.substr(semi + 1);
            // A separate negative section carries its own sign, so the value is made positive
            // first. With "0;-0" the value -5 yields "-5"; without this step the minus would
            // appear twice.
            v = -v;
            const size_t second = section.find(';');
            if (second != std::string::npos) section = section.substr(0, second);
        } else {
            section = pattern.substr(0, semi);
        }
    }
    const size_t e = section.find_first_of("eE");
    const std::string body = section.substr(0, e);
    const size_t point = body.find('.');
    const std::string intPart = body.substr(0, point);
    const std::string decPart = point == std::string::npos ? "" : body.substr(point + 1);
    // A '0' demands a decimal place and a '#' allows one. "#,##0.0#" gives one required and one
    // optional decimal, at least one integer digit, and grouping.
    const int required = static_cast<int>(std::count(decPart.begin(), decPart.end(), '0'));
    const int optional = static_cast<int>(std::count(decPart.begin(), decPart.end(), '#'));
    const bool thousands = intPart.find(',') != std::string::npos;
    const int minInt = static_cast<int>(std::count(intPart.begin(), intPart.end(), '0'));
    // Other characters of the integer part are gathered in front of the number, such as the dollar
    // sign in "$#,##0.00".
    std::string prefix, suffix;
    for (char c : intPart)
        if (c != '0' && c != '#' && c != ',') prefix += c;
    std::string expText;
    // An 'e' counts as an exponent when a sign follows it; the characters after that sign set the
    // minimum exponent digits, two for "0.00E+00".
    if (e != std::string::npos && e + 1 < section.size() && (section[e + 1] == '+' || section[e + 1] == '-')) {
        const int expDigits = static_cast<int>(section.size() - e - 2);
        const int sig = std::max(1, minInt) + required + optional;
        // The exponent is taken after rounding to the digits that will be shown. For 9999 with
        // "0.00E+00", three digits round to "100" with Exp 4, so the value is scaled to 0.9999 and
        // prints "1.00E+04". An unrounded exponent would give "10.00E+03".
        const TDigits d = v == 0 ? TDigits{"0", 0} : Significant(v, sig);
        const int exp = d.Exp - (std::max(1, minInt) - 1);
        v = v == 0 ? 0 : std::fabs(v) / std::pow(10.0L, exp) * (v < 0 ? -1 : 1);
        expText = std::string(1, section[e]) + ExponentText(exp, expDigits, section[e + 1] == '+');
    }
    std::string f = Fixed(v, required + optional);
    if (optional > 0 && f.find('.') != std::string::npos) {
        // Removes zeros from the optional places and no further, so "0.0##" shows 1.5 as "1.5" and
        // 2 as "2.0". With no required decimals the bare point goes as well.
        int strip = optional;
        while (strip > 0 && f.back() == '0') {
            f.pop_back();
            --strip;
        }
        if (f.back() == '.') f.pop_back();
    }
    // The sign comes off first so that the prefix lands between it and the digits: -5 with "$0.00"
    // gives "-$5.00".
    const bool negative = f[0] == '-';
    if (negative) f.erase(0, 1);
    size_t dot = f.find('.');
    std::string ip = f.substr(0, dot), dp = dot == std::string::npos ? "" : f.substr(dot);
    // Without a '0' before the point a zero integer part vanishes, so 0.5 with "#.00" prints
    // ".50".
    if (ip == "0" && minInt == 0) ip.clear();
    while (static_cast<int>(ip.size()) < minInt) ip.insert(0, "0");
    // Grouping follows the zero padding, so the padding is grouped too: 7 with "0,000" gives
    // "0,007".
    if (thousands && !ip.empty()) ip = Thousands(ip);
    return (negative ? "-" : "") + prefix + ip + dp + expText + suffix;
}

// Format's argument i as an integer, a float or a text.
struct TArgs {
    const TZorArrObj* Items;
    // Cursor shared by widths, precisions and values; an explicit index moves it.
    size_t Next = 0;
    const TZorValue& Take(const std::string& directive)
    {
        if (!Items || Next >= Items->Items.size()) throw EConvertError("Format '" + directive + "' invalid or incompatible with argument");
        return Items->Items[Next++];
    }
};

std::string FormatText(const std::string& fmt, const TZorValue& args)
{
    TArgs a{ZorArr(args)};
    std::string out;
    for (size_t i = 0; i < fmt.size(); ++i) {
        if (fmt[i] != '%') {
            out += fmt[i];
            continue;
        }
        // Marks the percent sign, so that error messages can quote the whole directive.
        const size_t start = i++;
        if (i < fmt.size() && fmt[i] == '%') {
            out += '%';
            continue;
        }
        bool left = false;
        // -1 means "not given", which is different from an explicit 0: "%.0f" prints no decimals
        // and "%f" prints two.
        int width = -1, prec = -1;
        auto number = [&](int& target) {
            if (i < fmt.size() && fmt[i] == '*') {
                // An asterisk consumes an argument of its own, before the value it applies to.
                // "%*.*f" with 8, 2 and 3.14159 prints 3.14 padded to eight characters.
                target = static_cast<int>(a.Take(fmt.substr(start, i - start + 1)).I);
                ++i;
                return;
            }
            if (i < fmt.size() && isdigit(static_cast<unsigned char>(fmt[i]))) {
                // The loop stops once the number reaches 10000, so the result stays below 100000
                // and cannot overflow.
                target = 0;
                while (i < fmt.size() && isdigit(static_cast<unsigned char>(fmt[i])) && target < 10000) target = target * 10 + (fmt[i++] - '0');
            }
        };
        // "%1:s" takes argument 1.
        size_t colon = i;
        while (colon < fmt.size() && isdigit(static_cast<unsigned char>(fmt[colon]))) ++colon;
        // Digits are an argument index if a colon follows; otherwise i has not moved and they are
        // read again as the width.
        if (colon < fmt.size() && colon > i && fmt[colon] == ':') {
            // Later directives continue from the new position: "%1:s %s" prints arguments 1 and 2.
            a.Next = static_cast<size_t>(std::atoi(fmt.c_str() + i));
            i = colon + 1;
        }
        if (i < fmt.size() && fmt[i] == '-') {
            left = true;
            ++i;
        }
        number(width);
        if (i < fmt.size() && fmt[i] == '.') {
            ++i;
            prec = 0;
            number(prec);
        }
        if (i >= fmt.size()) throw EConvertError("Format '" + fmt + "' invalid or incompatible with argument");
        const char type = static_cast<char>(tolower(static_cast<unsigned char>(fmt[i])));
        const std::string directive = fmt.substr(start, i - start + 1);
        const TZorValue& v = a.Take(directive);
        const bool isInt = v.VType == TZorVarType::Integer || v.VType == TZorVarType::Int64;
        const bool isFloat = v.VType == TZorVarType::Float;
        const bool isText = v.VType == TZorVarType::String;
        // Always throws, so the cases below may carry on after bad() as if the type had been
        // checked. The string return type is never used.
        auto bad = [&]() -> std::string { throw EConvertError("Format '" + directive + "' invalid or incompatible with argument"); };
        std::string piece;
        switch (type) {
        case 'd':
        case 'u':
        case 'x': {
            if (!isInt) bad();
            int64_t n = v.I;
            // A 32-bit -1 is shown as 4294967295; without the narrowing, its sign extension to 64
            // bits would show through. The hexadecimal branch narrows likewise and gives FFFFFFFF.
            if (type == 'u' && v.VType == TZorVarType::Integer) n = static_cast<uint32_t>(n);
            char buf[32];
            if (type == 'x') std::snprintf(buf, sizeof buf, "%llX", static_cast<unsigned long long>(v.VType == TZorVarType::Integer ? static_cast<uint32_t>(n) : static_cast<uint64_t>(n)));
            else std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(std::llabs(n)));
            // Here the precision is a minimum number of digits, and the sign is added after the
            // zeros: -42 with "%.5d" gives "-00042".
            piece = buf;
            while (prec > 0 && static_cast<int>(piece.size()) < prec) piece.insert(0, "0");
            if (type != 'x' && n < 0) piece.insert(0, "-");
            break;
        }
        case 'e':
        case 'f':
        case 'g':
        case 'n':
        case 'm': {
            if (!isFloat && !isInt) bad();
            // Integers are accepted by the floating-point directives and converted, while a float
            // given to "%d" is refused.
            const long double x = isFloat ? v.F : static_cast<long double>(v.I);
            if (type == 'e') piece = Exponent(x, prec < 0 ? 15 : prec, 3);
            else if (type == 'g') piece = General(x, prec < 0 ? 15 : prec, 0);
            else if (type == 'f') piece = Fixed(x, prec < 0 ? 2 : prec);
            else piece = Thousands(Fixed(x, prec < 0 ? 2 : prec));
            break;
        }
        case 's': {
            if (!isText) bad();
            piece = ZorStr(v);
            // For text the precision is a maximum length, counted in bytes of the string.
            if (prec >= 0 && static_cast<int>(piece.size()) > prec) piece.resize(static_cast<size_t>(prec));
            break;
        }
        default: bad();
        }
        if (width > static_cast<int>(piece.size())) {
            const std::string pad(static_cast<size_t>(width) - piece.size(), ' ');
            piece = left ? piece + pad : pad + piece;
        }
        // Checked before appending, so an oversized result is measured before memory is spent on
        // it.
        ZorCheckLength(out.size() + piece.size());
        out += piece;
    }
    return out;
}

}  // namespace

// Fifteen significant digits hide binary noise: a sum of 0.1 and 0.2 prints as "0.3".
std::string ZorFloatToStr(long double v) { return General(v, 15, 0); }

bool ZorTextToFloat(const std::string& text, long double& value)
{
    const std::string t = Trim(text);
    // The text is checked before StrToReal sees it, and value stays untouched when the result is
    // false.
    if (t.empty() || !IsNumericVariant(t)) return false;
    value = StrToReal(t);
    return true;
}

bool ZorTextToInt(const std::string& text, int64_t& value)
{
    const std::string t = Trim(text);
    size_t i = 0;
    bool negative = false;
    // The sign comes before any base prefix, so "-$10" is -16.
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
    int base = 10;
    if (i < t.size() && t[i] == '$') {
        base = 16;
        ++i;
    } else if (i + 1 < t.size() && t[i] == '0' && (t[i + 1] == 'x' || t[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    // Rejects empty text, a lone sign and a prefix without digits, such as "$" or "0x".
    if (i >= t.size()) return false;
    uint64_t v = 0;
    // Parsing into an unsigned type accepts no further sign, so "--5" fails here. Comparing the
    // end pointer afterwards refuses trailing characters, as in "12a".
    const auto r = std::from_chars(t.data() + i, t.data() + t.size(), v, base);
    if (r.ec != std::errc() || r.ptr != t.data() + t.size()) return false;
    // The negative range reaches one further than the positive one. Hexadecimal text follows the
    // same limits, so $FFFFFFFFFFFFFFFF is refused and not read as -1.
    if (v > (negative ? uint64_t{1} << 63 : (uint64_t{1} << 63) - 1)) return false;
    // Negating in unsigned arithmetic yields the lowest Int64 as well, where negating a signed
    // value would overflow.
    value = negative ? static_cast<int64_t>(0 - v) : static_cast<int64_t>(v);
    return true;
}

void ZorRegisterConvert(TZorRegistry& r)
{
    r.AddType("TFloatFormat = (ffGeneral, ffExponent, ffFixed, ffNumber, ffCurrency)");
    r.AddRoutine("function IntToStr(Value: Int64): String;", [](TZorCall& c) { c.ReturnStr(std::to_string(c.Int(0))); });
    r.AddRoutine("function IntToHex(Value: Int64; Digits: Integer): String;", [](TZorCall& c) {
        char buf[32];
        // Digits is a minimum width: 255 with 4 gives "00FF". The clamp to 16, the full length of
        // a 64-bit value, keeps the text within the buffer.
        std::snprintf(buf, sizeof buf, "%0*llX", static_cast<int>(std::clamp<int64_t>(c.Int(1), 0, 16)),
                      static_cast<unsigned long long>(c.Int(0)));
        c.ReturnStr(buf);
    });
    auto toInt = [](TZorCall& c, bool wide) {
        int64_t v = 0;
        // Without wide, the value must also fit 32 bits: "3000000000" raises an error in StrToInt
        // and converts in StrToInt64.
        if (!ZorTextToInt(c.Str(0), v) || (!wide && (v < INT32_MIN || v > INT32_MAX))) Invalid(c.Str(0), "integer value");
        c.ReturnInt(v);
    };
    r.AddRoutine("function StrToInt(S: String): Integer;", [toInt](TZorCall& c) { toInt(c, false); });
    r.AddRoutine("function StrToInt64(S: String): Int64;", [toInt](TZorCall& c) { toInt(c, true); });
    r.AddRoutine("function StrToIntDef(S: String; Default: Integer): Integer;", [](TZorCall& c) {
        int64_t v = 0;
        // The default covers both unreadable text and numbers outside the 32-bit range.
        c.ReturnInt(ZorTextToInt(c.Str(0), v) && v >= INT32_MIN && v <= INT32_MAX ? v : c.Int(1));
    });
    r.AddRoutine("function FloatToStr(Value: Extended): String;", [](TZorCall& c) { c.ReturnStr(ZorFloatToStr(c.Float(0))); });
    r.AddRoutine("function StrToFloat(S: String): Extended;", [](TZorCall& c) {
        long double v = 0;
        if (!ZorTextToFloat(c.Str(0), v)) Invalid(c.Str(0), "floating point value");
        c.ReturnFloat(v);
    });
    r.AddRoutine("function StrToFloatDef(S: String; Default: Extended): Extended;", [](TZorCall& c) {
        long double v = 0;
        c.ReturnFloat(ZorTextToFloat(c.Str(0), v) ? v : c.Float(1));
    });
    r.AddRoutine("function FloatToStrF(Value: Extended; Format: TFloatFormat; Precision, Digits: Integer): String;",
                 [](TZorCall& c) {
                     c.ReturnStr(FloatFormat(c.Float(0), c.Int(1), static_cast<int>(c.Int(2)), static_cast<int>(c.Int(3))));
                 });
    r.AddRoutine("function FormatFloat(Format: String; Value: Extended): String;",
                 [](TZorCall& c) { c.ReturnStr(FormatFloatText(c.Str(0), c.Float(1))); });
    r.AddRoutine("function Format(Fmt: String; Args: array of const): String;",
                 [](TZorCall& c) { c.ReturnStr(FormatText(c.Str(0), c.Arg(1))); });
    r.AddRoutine("function BoolToStr(B: Boolean): String;", [](TZorCall& c) { c.ReturnStr(c.Bool(0) ? "-1" : "0"); });
    r.AddRoutine("function BoolToStr(B: Boolean; UseBoolStrs: Boolean): String;", [](TZorCall& c) {
        c.ReturnStr(c.Bool(1) ? (c.Bool(0) ? "True" : "False") : (c.Bool(0) ? "-1" : "0"));
    });
    r.AddRoutine("function StrToBool(S: String): Boolean;", [](TZorCall& c) {
        const std::string s = Trim(c.Str(0));
        long double v = 0;
        // The words are tried before numbers; after them any non-zero number counts as true, so
        // "2" is true and "0" is false.
        if (SameText(s, "True")) c.ReturnBool(true);
        else if (SameText(s, "False")) c.ReturnBool(false);
        else if (ZorTextToFloat(s, v)) c.ReturnBool(v != 0);
        else Invalid(s, "boolean value");
    });
    r.AddRoutine("function VarToStr(V: Variant): String;", [](TZorCall& c) {
        // Null becomes empty text here and does not reach ZorVariantText.
        c.ReturnStr(c.Arg(0).VType == TZorVarType::Null ? std::string() : ZorVariantText(c.Arg(0)));
    });
    r.AddRoutine("function VarIsNull(V: Variant): Boolean;", [](TZorCall& c) { c.ReturnBool(c.Arg(0).VType == TZorVarType::Null); });
    r.AddRoutine("function VarIsEmpty(V: Variant): Boolean;", [](TZorCall& c) { c.ReturnBool(c.Arg(0).VType == TZorVarType::Unassigned); });
    // Null needs its type tag set by hand, while Unassigned is registered as a default-constructed
    // value.
    TZorValue null;
    null.VType = TZorVarType::Null;
    r.AddConstant("Null", "Variant", null);
    r.AddConstant("Unassigned", "Variant", TZorValue());
}
