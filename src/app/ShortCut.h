#pragma once
// Menu shortcuts in the forms framework's form: one 16-bit value, a key code
// in the low byte and a bit per modifier, written as text such as "Ctrl+S",
// "Shift+Ins" or "Alt+F3" (modifier names joined to the key name by "+").
#include <cstdint>
#include <string_view>

using TShortCut = uint16_t;

inline constexpr TShortCut scShift = 0x2000;
inline constexpr TShortCut scCtrl = 0x4000;
inline constexpr TShortCut scAlt = 0x8000;

// The key code of a shortcut, without its modifier bits.
inline constexpr TShortCut ShortCutKey(TShortCut shortCut)
{
    return static_cast<TShortCut>(shortCut & ~(scShift | scCtrl | scAlt));
}

// The named keys: the framework's key names and their key codes.
struct TKeyName {
    const char* Name;
    uint8_t Key;
};
extern const TKeyName KeyNames[15];

// Key codes of the keys with no name: "0".."9" and "A".."Z" are their
// characters, "F1".."F24" start here.
inline constexpr uint8_t KeyF1 = 0x70;

// The shortcut of a text; modifiers "Shift+", "Ctrl+" (or "^") and "Alt+" in
// any order, then a key name, all in any letter case. 0 when the text is no
// shortcut.
TShortCut TextToShortCut(std::string_view text);
