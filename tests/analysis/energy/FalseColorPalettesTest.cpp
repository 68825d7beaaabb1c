/*
 * Checks how a ratio from 0 to 1 becomes a palette colour and how the colour is read back as a
 * ratio, then the brightness table from which the PSF colours are taken. The blending palettes run
 * from black to a full colour, Rainbow follows the spectrum instead, and unknown indexes give
 * black. PSF values pass through inversion and clamping on their way to the same colours.
 */
#include "analysis/energy/FalseColorPalettes.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/SpectrumLib.h"

namespace {

// Three different channel values, so that a swap of red and blue shows. Only paletteTrue takes its
// full colour from this argument.
constexpr TColor Orange = RGB(255, 128, 0);

TEST(FalseColorPalettes, EachPaletteBlendsFromBlackToItsColour)
{
    struct TCase {
        uint8_t Palette;
        TColor Full;
    };
    for (const TCase& t : {TCase{paletteBlue, RGB(0, 0, 255)}, TCase{paletteGreen, RGB(0, 255, 0)},
                           TCase{paletteRed, RGB(255, 0, 0)}, TCase{paletteGray, clWhite}, TCase{paletteTrue, Orange}}) {
        EXPECT_EQ(PaletteFullColor(t.Palette, Orange), t.Full);
        EXPECT_EQ(OpdPaletteColor(t.Palette, 0, Orange), clBlack);
        EXPECT_EQ(OpdPaletteColor(t.Palette, 1, Orange), t.Full);
        EXPECT_EQ(OpdPaletteColor(t.Palette, 0.5, Orange), BlendColors(clBlack, t.Full, 0.5));
        // The read-out's way back.
        EXPECT_NEAR(OpdPaletteRatio(t.Palette, OpdPaletteColor(t.Palette, 0.25, Orange), Orange), 0.25, 0.5 / 255);
    }
    EXPECT_EQ(OpdPaletteColor(paletteRainbow, 0.3, Orange), SpectrumColor(0.3));
    EXPECT_NEAR(OpdPaletteRatio(paletteRainbow, SpectrumColor(0.3), Orange), 0.3, 1e-3);
    // Other indexes are black, and read back as 0.
    EXPECT_EQ(OpdPaletteColor(6, 0.7, Orange), clBlack);
    EXPECT_EQ(PaletteFullColor(paletteRainbow, Orange), clBlack);
    EXPECT_EQ(OpdPaletteRatio(9, clWhite, Orange), 0);
    EXPECT_STREQ(PaletteNames[paletteRainbow], "Rainbow");
    EXPECT_STREQ(PaletteNames[paletteGray], "Gray");
}

// The PSF colour inverts, then clamps: the peak of Gray is white, inverted
// black; Rainbow at the peak is the spectrum's end, not black.
TEST(FalseColorPalettes, PsfColourInvertsAndClamps)
{
    // The last table entry lies just above 1, so the peak needs the clamp: inverted it would be
    // slightly negative.
    const double peak = PSFLookupTable()[PSFLookupSteps];
    EXPECT_GT(peak, 1);
    EXPECT_EQ(PSFPaletteColor(peak, paletteGray, false, Orange), clWhite);
    EXPECT_EQ(PSFPaletteColor(peak, paletteGray, true, Orange), clBlack);
    EXPECT_EQ(PSFPaletteColor(peak, paletteRainbow, false, Orange), SpectrumColor(1));
    EXPECT_NE(SpectrumColor(1), clBlack);
    EXPECT_EQ(PSFPaletteColor(-0.5, paletteRed, false, Orange), clBlack);
    // Inverted, 0.2 becomes 0.8 of the full colour.
    EXPECT_EQ(PSFPaletteColor(0.2, paletteTrue, true, Orange), BlendColors(clBlack, Orange, 0.8));
    const TPSFColorTable table = PSFColorTable(paletteBlue, true, Orange);
    EXPECT_EQ(table[0], RGB(0, 0, 255));
    EXPECT_EQ(table[PSFLookupSteps], clBlack);
}

TEST(FalseColorPalettes, BrightnessTableIsASquareRootWithALinearToe)
{
    const TPSFLookup& t = PSFLookupTable();
    EXPECT_EQ(t[0], 0);
    // The toe rises by 0.0045 a step: 49 x 0.0045 = 0.2205. From entry 50 on the root takes over
    // at 0.2236, so the table still rises where the two parts meet.
    EXPECT_NEAR(t[49], 0.2205, 1e-15);
    EXPECT_DOUBLE_EQ(t[50], std::sqrt(0.050001));
    EXPECT_DOUBLE_EQ(t[1000], std::sqrt(1.000001));
    for (size_t i = 1; i < t.size(); ++i) EXPECT_GT(t[i], t[i - 1]) << i;
}

}  // namespace
