/*
 * Decides whether typed text may be stored as a number and reads it without losing digits that the
 * cell did not show.
 */
#include "app/editors/EntryConversions.h"

#include <cmath>

#include "base/FormatReal.h"
#include "base/Messages.h"

bool IsNumberEntry(const std::string& text)
{
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return true;
    // A leading number: a digit, or a sign or point before one.
    size_t i = first;
    // "-.5" passes with its sign, point and digit, while "-", "." and "abc" find no digit and are
    // refused.
    if (text[i] == '+' || text[i] == '-') ++i;
    if (i < text.size() && text[i] == '.') ++i;
    if (i >= text.size() || text[i] < '0' || text[i] > '9') return false;
    // A digit at the start is not enough, as the value may be too large for a finite double.
    return std::isfinite(StrToDouble(text));
}

void CheckNumberEntry(const std::string& text)
{
    if (!IsNumberEntry(text)) ShowErrorAndAbort("\"" + text + "\" is not a number!");
}

double CellNumber(const std::string& text, double current, const std::string& shown)
{
    // If 0.123456 is shown as "0.12" and left alone, 0.123456 is returned, not 0.12.
    return text == shown ? current : StrToDouble(text);
}
