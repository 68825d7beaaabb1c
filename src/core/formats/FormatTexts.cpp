/*
 * Turns names and numbers into text that the scanner and StrToDouble can read back. The number
 * functions first try the usual fixed or exponent form, parse it again, and fall back to
 * FormatExactReal when the value has changed. The rest covers quoting, glass codes and file names.
 */
#include "core/formats/FormatTexts.h"

#include <algorithm>
#include <charconv>

#include "base/FormatReal.h"
#include "core/GlassData.h"
#include "core/formats/CodeScanner.h"

std::string WordOrQuoted(const std::string& text)
{
    const auto breaksWord = [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return c == ' ' || c == ',' || c == '=' || c == '|' || u < 32 || u == 129 || u == 132 ||
               u == 148;
    };
    const bool plain = !text.empty() && text.size() <= MaxTokenLength && text[0] != ';' &&
                       text[0] != ':' && std::none_of(text.begin(), text.end(), breaksWord);
    return plain ? text : QuoteText(text, MaxTokenLength - 16);
}

std::string FormatExactReal(double x)
{
    // The shortest form of a double takes at most 24 characters, so the buffer cannot run out and
    // the error code needs no check.
    char buf[64];
    const auto result = std::to_chars(buf, buf + sizeof buf, x);
    return std::string(buf, result.ptr);
}

// With 6 decimals, 0.0000004 is written as 0.000000 and so counts as zero.
bool WrittenAsZero(int width, int decimals, double x) { return StrToDouble(FormatReal(width, decimals, x)) == 0; }

std::string FormatFullReal(int width, int decimals, double x)
{
    // A huge value's fixed form would run over the scanner's line.
    constexpr size_t LongestFixed = 24;
    const std::string fixed = FormatReal(width, decimals, x);
    if (fixed.size() <= LongestFixed && StrToDouble(fixed) == x) return fixed;
    const std::string exact = FormatExactReal(x);
    // A negative width is raised to 0 before the cast, which would otherwise turn it into a huge
    // padding length.
    const size_t w = static_cast<size_t>(std::max(width, 0));
    return exact.size() < w ? std::string(w - exact.size(), ' ') + exact : exact;
}

std::string FormatFullScientific(double x)
{
    const std::string full = FormatRealOrBlank(false, x);
    return StrToDouble(full) == x ? full : FormatExactReal(x);
}

std::string CatalogGlassCode(const TGLSDataObj& glass)
{
    const std::string code = glass.GetGlassCode();
    const bool sixDigits = code.size() == 6 && std::all_of(code.begin(), code.end(), [](char c) {
                               return c >= '0' && c <= '9';
                           });
    return sixDigits ? code : "na";
}

std::string FileNameOnly(const std::string& path)
{
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
