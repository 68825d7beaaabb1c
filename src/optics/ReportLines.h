#pragma once
// Text reports are lists of lines joined into one text, each line ended by
// CR LF (as a string list's text).
#include <initializer_list>
#include <string>
#include <vector>

using TReportLines = std::vector<std::string>;

inline std::string JoinReportLines(const TReportLines& lines)
{
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

inline std::string JoinReportLines(std::initializer_list<std::string> lines) { return JoinReportLines(TReportLines(lines)); }
