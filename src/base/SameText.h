#pragma once
// Case-insensitive comparison of names (glass names, keywords, type words).
// Names are ASCII in every file format, so only A..Z fold.
#include <algorithm>
#include <string>
#include <string_view>

inline char UpCaseChar(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

inline std::string UpperCase(std::string_view s)
{
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), UpCaseChar);
    return out;
}

inline bool SameText(std::string_view a, std::string_view b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return UpCaseChar(x) == UpCaseChar(y); });
}
