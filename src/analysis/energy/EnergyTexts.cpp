#include "analysis/energy/EnergyTexts.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/CoreGlobals.h"
#include "core/Settings.h"
#include "optics/OptReportTexts.h"
#include "optics/common/KeepValue.h"

namespace {

// The digits without trailing zeros (and without a bare ".").
std::string WithoutTrailingZeros(std::string s)
{
    if (s.find('.') == std::string::npos) return s;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
}

}  // namespace

std::string CsvNumber(double x)
{
    if (std::isnan(x)) return "NAN";
    if (std::isinf(x)) return x > 0 ? "INF" : "-INF";
    if (x == 0) return "0";
    // The 15 significant digits, and where the decimal point falls.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14E", x);
    const std::string s = buf;
    const size_t e = s.find('E');
    const int exponent = std::atoi(s.c_str() + e + 1);
    if (std::fabs(x) >= 1e-5 && exponent < 15) {
        const int decimals = exponent >= 14 ? 0 : 14 - exponent;
        std::snprintf(buf, sizeof buf, "%.*f", decimals, x);
        return WithoutTrailingZeros(buf);
    }
    return WithoutTrailingZeros(s.substr(0, e)) + "E" + std::to_string(exponent);
}

std::string CsvTitleLine() { return Globals.DesignTitle + ", File: [" + Globals.DsgFileName + "]"; }

std::string JoinTextLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

void AddTextViewEnd(std::vector<std::string>& lines)
{
    lines.emplace_back();
    if (Cfg.StampDateTime) lines.push_back(DateStampLine());
}

std::vector<TListedRow> ListedCurveRows(int32_t intervals, int32_t step)
{
    // The listing helpers read the interval count of the curve from the
    // shared global, which other windows set for their own curves.
    const TKeepValue<int32_t> kept(Globals.NumPlotPoints);
    Globals.NumPlotPoints = intervals;
    return ListedRows(1, intervals + 1, step);
}
