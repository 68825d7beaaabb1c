/*
 * Each entry converter cuts out its unit mark and scales the number that is left.
 */
#include "optics/tools/EditHelpers.h"

#include <numbers>

#include "base/FormatReal.h"
#include "base/TextHelpers.h"

std::string ConvertInchEntry(const std::string& entry)
{
    const size_t p = entry.find('"');
    if (p == std::string::npos) return entry;
    std::string rest = entry;
    rest.erase(p, 1);
    return FormatRealDefault(static_cast<double>(StrToReal(rest)) * 25.4);
}

std::string ConvertRadEntry(const std::string& entry)
{
    // Only the search ignores case; the cut is made in the entry as typed, so "2RAD" becomes 2 and
    // gives about 114.59.
    const size_t p = LowerCase(entry).find("rad");
    if (p == std::string::npos) return entry;
    std::string rest = entry;
    rest.erase(p, 3);
    return FormatRealDefault(static_cast<double>(StrToReal(rest)) * 180 / std::numbers::pi);
}

double NegateNonZero(double x) { return x == 0 ? 0.0 : -x; }
