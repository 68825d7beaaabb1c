#include "optics/tools/EditHelpers.h"

#include <algorithm>
#include <numbers>

#include "base/FormatReal.h"
#include "base/TextHelpers.h"

namespace {

constexpr const char* CursorMarker = "<$Cursor$>";

// text without every occurrence of the marker, in any letter case.
std::string WithoutMarkers(const std::string& text)
{
    const std::string marker = LowerCase(CursorMarker);
    std::string out = text, lower = LowerCase(text);
    for (size_t p = lower.find(marker); p != std::string::npos; p = lower.find(marker, p)) {
        out.erase(p, marker.size());
        lower.erase(p, marker.size());
    }
    return out;
}

// The lines of a text, split at CR LF or LF.
std::vector<std::string> LinesOf(const std::string& text)
{
    std::vector<std::string> lines(1);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            lines.emplace_back();
        } else if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
            lines.back() += text[i];
        }
    }
    return lines;
}

}  // namespace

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
    const size_t p = LowerCase(entry).find("rad");
    if (p == std::string::npos) return entry;
    std::string rest = entry;
    rest.erase(p, 3);
    return FormatRealDefault(static_cast<double>(StrToReal(rest)) * 180 / std::numbers::pi);
}

std::optional<TMemoCaret> InsertTextAtCaret(const std::string& text, std::vector<std::string>& lines,
                                            TMemoCaret caret)
{
    const size_t marker = text.find(CursorMarker);
    const std::string clean = WithoutMarkers(text);
    if (lines.empty()) lines.emplace_back();
    const size_t l = static_cast<size_t>(std::clamp(caret.Line, 0, static_cast<int>(lines.size()) - 1));
    const std::string line = lines[l];
    const size_t c = std::min(static_cast<size_t>(std::max(caret.Column, 0)), line.size());
    std::vector<std::string> inserted = LinesOf(line.substr(0, c) + clean + line.substr(c));
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(l));
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(l), inserted.begin(), inserted.end());
    if (marker == std::string::npos) return std::nullopt;
    // Where the marker stood: the text in front of it, from the line's start.
    const std::vector<std::string> before = LinesOf(line.substr(0, c) + WithoutMarkers(text.substr(0, marker)));
    return TMemoCaret{static_cast<int>(l + before.size() - 1), static_cast<int>(before.back().size())};
}

double NegateNonZero(double x) { return x == 0 ? 0.0 : -x; }
