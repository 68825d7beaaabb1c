#pragma once
// Colours of the program are 0x00BBGGRR values (red in the low byte), as
// settings, design files and dialogs store them. Pictures (TPixelImage,
// QImage) hold 0xAARRGGBB; the two conversions below are the only place
// where one becomes the other.
#include <cstdint>

using TColor = uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;

inline constexpr TColor RGB(uint8_t r, uint8_t g, uint8_t b)
{
    return static_cast<TColor>(r) | (static_cast<TColor>(g) << 8) | (static_cast<TColor>(b) << 16);
}
inline constexpr uint8_t GetRValue(TColor c) { return static_cast<uint8_t>(c & 0xFF); }
inline constexpr uint8_t GetGValue(TColor c) { return static_cast<uint8_t>((c >> 8) & 0xFF); }
inline constexpr uint8_t GetBValue(TColor c) { return static_cast<uint8_t>((c >> 16) & 0xFF); }

// Opaque picture pixel of a colour (the unused top byte is ignored).
inline constexpr uint32_t ColorToArgb(TColor c)
{
    return 0xFF000000u | (static_cast<uint32_t>(GetRValue(c)) << 16) |
           (static_cast<uint32_t>(GetGValue(c)) << 8) | GetBValue(c);
}

// Colour of a picture pixel; its alpha is dropped.
inline constexpr TColor ArgbToColor(uint32_t argb)
{
    return RGB(static_cast<uint8_t>((argb >> 16) & 0xFF), static_cast<uint8_t>((argb >> 8) & 0xFF),
               static_cast<uint8_t>(argb & 0xFF));
}
