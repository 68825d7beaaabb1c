#pragma once
// A font as the canvas, the font dialog and the settings describe it.
#include <cstdint>
#include <string>

struct TFontDef {
    std::string Name = "DejaVu Sans";
    int Size = 8;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    uint32_t Color = 0;  // 0x00BBGGRR
};
