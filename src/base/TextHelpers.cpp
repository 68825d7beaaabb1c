/*
 * Converts, pads, splits and trims strings without any shared state, so the functions can be
 * called in any order. They work byte by byte, and case changes touch only A to Z, whatever the
 * locale.
 */
#include "base/TextHelpers.h"

#include <array>

bool BoolToText(uint8_t value, uint8_t style, std::string& text)
{
    static constexpr const char* Texts[2][2] = {{"0", "1"}, {"false", "true"}};
    // Both values index the table, so they are checked before it is read.
    if (value > 1 || style > 1) return false;
    text = Texts[style][value];
    return true;
}

std::string BoolToText(uint8_t value, uint8_t style)
{
    std::string text;
    // The result can be ignored: on failure text is still empty, which is what this form returns.
    BoolToText(value, style, text);
    return text;
}

bool TextToBool(std::string_view text) { return text == "1" || LowerCase(text) == "true"; }

std::string PadRight(const std::string& text, int width)
{
    // Signed on purpose: compared as size_t, a negative width would become huge and ask for a
    // giant padding.
    const int length = static_cast<int>(text.size());
    if (length > width) return text;
    return text + std::string(static_cast<size_t>(width - length + 1), ' ');
}

std::string PadLeft10(const std::string& text)
{
    if (text.size() >= 10) return text;
    return std::string(10 - text.size(), ' ') + text;
}

std::string DayOfWeekName(std::chrono::year_month_day date)
{
    static constexpr std::array<const char*, 7> Names = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    // c_encoding counts from Sunday = 0, the order of the table.
    return Names[std::chrono::weekday(std::chrono::sys_days(date)).c_encoding()];
}

std::string ExtractFileBaseName(const std::string& fileName)
{
    const size_t slash = fileName.find_last_of("/\\:");
    const std::string name = slash == std::string::npos ? fileName : fileName.substr(slash + 1);
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos) return name;
    // The search runs from the front, so a longer extension can match too: "run.data.d" is cut at
    // ".data" and gives "run".
    return name.substr(0, name.find(name.substr(dot)));
}

std::string ReplaceAll(const std::string& source, const std::string& find, const std::string& replacement)
{
    // An empty find would match at every position without moving on, and the loop would never end.
    if (find.empty()) return source;
    std::string result;
    size_t from = 0;
    // Going on behind the match keeps matches from overlapping: "aaa" with "aa" replaced by "b"
    // gives "ba".
    for (size_t p; (p = source.find(find, from)) != std::string::npos; from = p + find.size())
        result.append(source, from, p - from).append(replacement);
    return result.append(source, from);
}

std::vector<std::string> SplitToList(const std::string& text, const std::string& separator)
{
    std::vector<std::string> pieces;
    if (separator.empty()) {
        if (!text.empty()) pieces.push_back(text);
        return pieces;
    }
    size_t from = 0;
    // This test drops the empty piece at the end: after "a," from equals the size and the loop
    // stops, while ",a" still gives "" and "a".
    while (from < text.size()) {
        size_t p = text.find(separator, from);
        if (p == std::string::npos) p = text.size();
        pieces.push_back(text.substr(from, p - from));
        from = p + separator.size();
    }
    return pieces;
}

std::string Trim(std::string_view text)
{
    // Where char is signed, bytes from 128 up are negative and would be trimmed as blanks without
    // the cast.
    auto outside = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    size_t first = 0, last = text.size();
    while (first < last && outside(text[first])) ++first;
    while (last > first && outside(text[last - 1])) --last;
    return std::string(text.substr(first, last - first));
}

std::string LowerCase(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}
