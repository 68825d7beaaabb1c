/*
 * Turns a shortcut text into its 16-bit value. TextToShortCut strips modifiers from the front
 * until none is left, collecting their bits, and KeyOfName turns the rest into a key code:
 * "Ctrl+S" gives 0x4000 | 0x53 = 0x4053. A rest that names no key makes the whole result 0,
 * whatever modifiers came before it.
 */
#include "app/ShortCut.h"

#include <charconv>

#include "base/SameText.h"

const TKeyName KeyNames[15] = {
    {"BkSp", 0x08}, {"Tab", 0x09},  {"Enter", 0x0D}, {"Esc", 0x1B},  {"Space", 0x20},
    {"PgUp", 0x21}, {"PgDn", 0x22}, {"End", 0x23},   {"Home", 0x24}, {"Left", 0x25},
    {"Up", 0x26},   {"Right", 0x27}, {"Down", 0x28}, {"Ins", 0x2D},  {"Del", 0x2E},
};

namespace {

// Removes Front from the start of Text (any letter case); false when it is not there.
bool TakeFront(std::string_view& text, std::string_view front)
{
    if (text.size() < front.size() || !SameText(text.substr(0, front.size()), front)) return false;
    text.remove_prefix(front.size());
    return true;
}

// The key code of a key name, or 0.
TShortCut KeyOfName(std::string_view name)
{
    // Single characters are settled here, so a lone "F" is the letter key and never reaches the
    // function key branch.
    if (name.size() == 1) {
        const char c = UpCaseChar(name[0]);
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z')) return static_cast<TShortCut>(c);
        return 0;
    }
    for (const TKeyName& k : KeyNames)
        if (SameText(name, k.Name)) return k.Key;
    if (name.size() > 1 && UpCaseChar(name[0]) == 'F') {
        int n = 0;
        const char* last = name.data() + name.size();
        const auto [end, ec] = std::from_chars(name.data() + 1, last, n);
        // from_chars also takes a minus sign and stops at the first non-digit, so the range and
        // end checks refuse "F-1" and "F5x". "F3" gives 0x70 + 3 - 1 = 0x72.
        if (ec == std::errc() && end == last && name[1] != '0' && n >= 1 && n <= 24)
            return static_cast<TShortCut>(KeyF1 + n - 1);
    }
    return 0;
}

}  // namespace

TShortCut TextToShortCut(std::string_view text)
{
    TShortCut shift = 0;
    for (;;) {
        if (TakeFront(text, "Shift+"))
            shift |= scShift;
        else if (TakeFront(text, "^") || TakeFront(text, "Ctrl+"))
            shift |= scCtrl;
        else if (TakeFront(text, "Alt+"))
            shift |= scAlt;
        else
            break;
    }
    const TShortCut key = KeyOfName(text);
    return key ? static_cast<TShortCut>(key | shift) : 0;
}
