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

// System colours (clBtnFace and the others that settings may hold) are
// 0xFF000000 plus the index of the system colour. They are drawn in the
// standard desktop scheme's values, the same on every machine, as the
// pictures' one fixed font is.
inline constexpr uint32_t SystemColorBase = 0xFF000000u;
inline constexpr TColor SystemColorValues[] = {
    RGB(200, 200, 200), RGB(0, 0, 0),       RGB(153, 180, 209), RGB(191, 205, 219),  // 0..3
    RGB(240, 240, 240), RGB(255, 255, 255), RGB(100, 100, 100), RGB(0, 0, 0),        // 4..7
    RGB(0, 0, 0),       RGB(0, 0, 0),       RGB(180, 180, 180), RGB(244, 247, 252),  // 8..11
    RGB(171, 171, 171), RGB(0, 120, 215),   RGB(255, 255, 255), RGB(240, 240, 240),  // 12..15
    RGB(160, 160, 160), RGB(109, 109, 109), RGB(0, 0, 0),       RGB(0, 0, 0),        // 16..19
    RGB(255, 255, 255), RGB(105, 105, 105), RGB(227, 227, 227), RGB(0, 0, 0),        // 20..23
    RGB(255, 255, 225), RGB(0, 0, 0),       RGB(0, 102, 204),   RGB(185, 209, 234),  // 24..27
    RGB(215, 228, 242), RGB(51, 153, 255),  RGB(240, 240, 240),                      // 28..30
};

// The plain 0x00BBGGRR value of a colour: system colours resolved, any
// other colour unchanged.
inline constexpr TColor ColorToRGB(TColor c)
{
    const uint32_t index = c - SystemColorBase;
    return c >= SystemColorBase && index < sizeof SystemColorValues / sizeof SystemColorValues[0]
               ? SystemColorValues[index]
               : c;
}

// Opaque picture pixel of a colour (system colours resolved, the unused top
// byte of any other colour ignored).
inline constexpr uint32_t ColorToArgb(TColor colour)
{
    const TColor c = ColorToRGB(colour);
    return 0xFF000000u | (static_cast<uint32_t>(GetRValue(c)) << 16) |
           (static_cast<uint32_t>(GetGValue(c)) << 8) | GetBValue(c);
}

// Colour of a picture pixel; its alpha is dropped.
inline constexpr TColor ArgbToColor(uint32_t argb)
{
    return RGB(static_cast<uint8_t>((argb >> 16) & 0xFF), static_cast<uint8_t>((argb >> 8) & 0xFF),
               static_cast<uint8_t>(argb & 0xFF));
}
