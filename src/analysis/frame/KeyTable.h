#pragma once
// The key tables of the plot windows, as Key Preview shows them: a line of
// 43 underscores, one line per key (the key name padded to 10 characters,
// "->  " and the action, padded to 43), and again the underscores; every
// line ends with CR LF. The preview dialog sizes itself to the text.
#include <span>
#include <string>

struct TKeyLine {
    const char* Key;     // "Escape", "Home", "Space Bar" ...
    const char* Action;  // "Close window"
};

inline constexpr int KeyTableWidth = 43;

std::string BuildKeyTable(std::span<const TKeyLine> keys);

// The key preview dialog: 8 pixels per character of the text's first line
// wide, 18 pixels per line plus the 35 of the button panel high, and the OK
// button centred.
struct TKeyPreviewLayout {
    int Width = 0;
    int Height = 0;
    int OkLeft = 0;
};
inline constexpr int KeyPreviewButtonWidth = 75;
TKeyPreviewLayout KeyPreviewLayout(const std::string& keyText);
