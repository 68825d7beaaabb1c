/*
 * Puts together the captions of the analysis windows and turns numbers and times into text. The
 * caption functions return new strings and leave it to the caller to show them.
 */
#include "analysis/frame/FrameTexts.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <cstdio>
#include <ctime>

#include "base/Exceptions.h"
#include "base/FormatReal.h"
#include "base/TextHelpers.h"
#include "optics/ReportValueTexts.h"

std::string NumberedCaption(const std::string& caption, const std::string& number) { return caption + " " + number; }

std::string ReadoutCaption(const std::string& base, std::span<const std::string> values, const std::string& lead,
                           const std::string& sep)
{
    std::string caption = base + lead;
    // The separator stands between values only; without values the result is still base + lead.
    for (size_t i = 0; i < values.size(); ++i) caption += (i ? sep : "") + values[i];
    return caption;
}

std::string ProgressCaption(const std::string& end) { return " Wait computing... " + GetProgressText() + end; }

std::string DefocusCaption(const std::string& base, double defocus)
{
    return base + "     Defocus: " + FormatReal(6, 2, defocus) + " [mm]";
}

std::string FloatToStrGeneral(double x)
{
    if (!std::isfinite(x)) throw EConvertError("Invalid floating point value");
    // Catches negative zero as well, which would otherwise print with a sign.
    if (x == 0) return "0";
    char buf[64];
    // Rounding to 15 digits comes before the exponent is read, so a value that rounds up changes
    // form: 999999999999999.9 becomes 1.00000000000000e+15 and is returned as "1E15".
    std::snprintf(buf, sizeof buf, "%.14e", x);
    const char* e = std::strchr(buf, 'e');
    const int exponent = std::atoi(e + 1);
    if (exponent < -5 || exponent >= 15) {
        std::string mantissa(static_cast<const char*>(buf), e);
        while (mantissa.back() == '0') mantissa.pop_back();
        if (mantissa.back() == '.') mantissa.pop_back();
        return mantissa + "E" + std::to_string(exponent);
    }
    // The decimals fill up 15 significant digits: 1234.5 has exponent 3, so 11 decimals are
    // printed and then trimmed back to "1234.5".
    std::snprintf(buf, sizeof buf, "%.*f", std::max(0, 14 - exponent), x);
    std::string text = buf;
    // With exponent 14 there are no decimals and no point; trimming zeros then would turn
    // 100000000000000 into "1".
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    return text;
}

std::string PlotDateTimeText(std::chrono::system_clock::time_point t)
{
    const std::time_t tt = std::chrono::system_clock::to_time_t(t);
    std::tm local{};
    localtime_r(&tt, &local);
    // std::tm counts years from 1900 and months from 0.
    const std::chrono::year_month_day date{std::chrono::year(local.tm_year + 1900),
                                           std::chrono::month(static_cast<unsigned>(local.tm_mon + 1)),
                                           std::chrono::day(static_cast<unsigned>(local.tm_mday))};
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%m/%d/%Y %H:%M:%S", &local);
    return DayOfWeekName(date) + " " + stamp;
}
