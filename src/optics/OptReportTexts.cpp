/*
 * Builds single report lines from the globals, the clock or a given design, and splits finished
 * text blocks into list entries.
 */
#include "optics/OptReportTexts.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "base/TextHelpers.h"
#include "base/UiServices.h"
#include "core/CoreGlobals.h"
#include "core/DsgDataObj.h"
#include "optics/ReportValueTexts.h"

std::string ActiveWavelengthLine()
{
    std::string text = "All";
    if (Globals.CurrentDesign && Globals.CurrentDesign->GetActiveWavelengthCount() == 1) GetActiveWavelengthText(text);
    return "Wavelength       " + text;
}

std::string ActiveFieldLine(const TDsgDataObj& design)
{
    std::string text;
    GetActiveFieldText(design, text);
    return "Field            " + text;
}

std::string DateStampLine()
{
    const std::time_t t = std::chrono::system_clock::to_time_t(Ui().Now());
    std::tm local{};
    localtime_r(&t, &local);
    char stamp[64];
    std::strftime(stamp, sizeof stamp, "Date: %Y-%m-%d Time: %H:%M:%S", &local);
    // The parentheses make the right side a std::string first; without them two character pointers
    // would be added, which does not compile.
    return stamp + (" File: " + Globals.DsgFileName);
}

std::string ElapsedTimeText(std::chrono::milliseconds elapsed)
{
    // A negative time counts as 0 and part seconds are cut off: 3725900 ms is 3725 s, shown as
    // 01:02:05.
    const long long s = std::max<long long>(elapsed.count(), 0) / 1000;
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", s / 3600, s / 60 % 60, s % 60);
    return text;
}

void AddTextLines(std::vector<std::string>& report, const std::string& text)
{
    for (const std::string& line : SplitToList(text, "\r\n")) report.push_back(line);
}
