#include "app/editors/EntryConversions.h"

#include <cmath>
#include <numbers>

#include "base/FormatReal.h"
#include "base/Messages.h"
#include "base/SameText.h"

namespace {

// The text with every occurrence of what removed, letter case ignored.
std::string Without(const std::string& text, const std::string& what)
{
    const std::string upper = UpperCase(text), key = UpperCase(what);
    std::string out;
    for (size_t i = 0; i < text.size();) {
        if (upper.compare(i, key.size(), key) == 0) {
            i += key.size();
        } else {
            out += text[i++];
        }
    }
    return out;
}

bool Contains(const std::string& text, const std::string& what)
{
    return UpperCase(text).find(UpperCase(what)) != std::string::npos;
}

}  // namespace

std::string ConvertInchEntry(const std::string& text)
{
    if (text.find('"') == std::string::npos) return text;
    return FormatReal(10, 2, StrToDouble(Without(text, "\"")) * 25.4);
}

std::string ConvertRadEntry(const std::string& text)
{
    if (!Contains(text, "rad")) return text;
    return FormatReal(10, 2, StrToDouble(Without(text, "rad")) * 180 / std::numbers::pi);
}

bool IsNumberEntry(const std::string& text)
{
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return true;
    // A leading number: a digit, or a sign or point before one.
    size_t i = first;
    if (text[i] == '+' || text[i] == '-') ++i;
    if (i < text.size() && text[i] == '.') ++i;
    if (i >= text.size() || text[i] < '0' || text[i] > '9') return false;
    return std::isfinite(StrToDouble(text));
}

void CheckNumberEntry(const std::string& text)
{
    if (!IsNumberEntry(text)) ShowErrorAndAbort("\"" + text + "\" is not a number!");
}

double CellNumber(const std::string& text, double current, const std::string& shown)
{
    return text == shown ? current : StrToDouble(text);
}
