/*
 * Checks the conversions between wavelengths in nm, positions on a spectrum scale from 0 to 1 and
 * colours, and also blending and colour ratios. The position tests build on the wavelength ones:
 * position p stands for 380 + 400 * p nm, so 0.5 must give the colour of 580 nm.
 */
#include "base/SpectrumLib.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

// A row can be followed by hand. At 400 nm the red share is (440 - 400) / 60 = 0.667 and the
// fall-off 0.3 + 0.7 * 20 / 40 = 0.65; 255 * (0.667 * 0.65)^0.8 = 130.6 gives R = 131.
struct TRgbCase {
    double Lambda;
    int R, G, B;
};

// Worked out by hand from the bands, the intensity fall-off and the 0.8 gamma.
const TRgbCase RgbTable[] = {
    {379.9, 0, 0, 0},     {380, 97, 0, 97},     {400, 131, 0, 181},  {415, 118, 0, 237},
    {440, 0, 0, 255},     {450, 0, 70, 255},    {490, 0, 255, 255},  {500, 0, 255, 146},
    {510, 0, 255, 0},     {546.1, 150, 255, 0}, {580, 255, 255, 0},  {587.6, 255, 231, 0},
    {600, 255, 190, 0},   {645, 255, 0, 0},     {656.3, 255, 0, 0},  {700.5, 255, 0, 0},
    {750, 161, 0, 0},     {780, 97, 0, 0},      {780.9, 95, 0, 0},   {781, 0, 0, 0},
    {-5, 0, 0, 0},        {1e300, 0, 0, 0},
};

}  // namespace

TEST(SpectrumLib, WavelengthColours)
{
    for (const auto& c : RgbTable) {
        // Started at 1, so that a channel left unwritten shows up where 0 is expected.
        uint8_t r = 1, g = 1, b = 1;
        WavelengthToRGB(r, g, b, c.Lambda);
        EXPECT_EQ((std::array<int, 3>{r, g, b}), (std::array<int, 3>{c.R, c.G, c.B})) << c.Lambda;
        EXPECT_EQ(WavelengthToColor(c.Lambda), RGB(c.R, c.G, c.B)) << c.Lambda;
    }
    uint8_t r, g, b;
    // NaN lies in no band, yet all three channels must be written, as they have no start value
    // here.
    WavelengthToRGB(r, g, b, std::nan(""));
    EXPECT_EQ(r + g + b, 0);
}

TEST(SpectrumLib, ChannelValue)
{
    EXPECT_EQ(SpectrumChannelValue(0, 1), 0);
    EXPECT_EQ(SpectrumChannelValue(1, 1), 255);
    EXPECT_EQ(SpectrumChannelValue(0.5, 1), 146);  // 255 * 0.5^0.8 = 146.46
    EXPECT_EQ(SpectrumChannelValue(1e-9, 1), 0);
}

TEST(SpectrumLib, SpectrumPositions)
{
    EXPECT_EQ(SpectrumColor(-0.01), clBlack);
    EXPECT_EQ(SpectrumColor(1.01), clBlack);
    EXPECT_EQ(SpectrumColor(0), RGB(97, 0, 97));
    EXPECT_EQ(SpectrumColor(1), RGB(97, 0, 0));
    EXPECT_EQ(SpectrumColor(0.5), WavelengthToColor(580));

    // Pure red covers 645 .. 700 nm; 644.96 nm (k = 6624) still has a green of 1.
    EXPECT_EQ(SpectrumPosOfColor(RGB(255, 0, 0)), 0.6625);
    // Colours that the scale lacks give 0, which is also the position of its first colour: 0 alone
    // proves no match.
    EXPECT_EQ(SpectrumPosOfColor(clWhite), 0);
    EXPECT_EQ(SpectrumPosOfColor(clBlack), 0);
    EXPECT_EQ(SpectrumPosOfColor(RGB(128, 128, 128)), 0);

    // Every colour of the scale reads back as the first position that has it.
    for (double pos : {0.1, 0.25, 0.33, 0.8}) {
        const TColor c = SpectrumColor(pos);
        // Neighbouring steps of 0.0001 can share a rounded colour, so back may lie before pos; one
        // step earlier the colour must differ.
        const double back = SpectrumPosOfColor(c);
        EXPECT_LE(back, pos + 1e-12);
        EXPECT_EQ(SpectrumColor(back), c);
        EXPECT_NE(SpectrumColor(back - 0.0001), c);
    }
}

TEST(SpectrumLib, Blending)
{
    const TColor c1 = RGB(10, 20, 30), c2 = RGB(200, 100, 0);
    EXPECT_EQ(BlendColors(c1, c2, 0), c1);
    EXPECT_EQ(BlendColors(c1, c2, -1), c1);
    EXPECT_EQ(BlendColors(c1, c2, 1), c2);
    EXPECT_EQ(BlendColors(c1, c2, 2), c2);
    EXPECT_EQ(BlendColors(clBlack, clWhite, 0.5), RGB(128, 128, 128));  // 127.5 to even
    EXPECT_EQ(BlendColors(RGB(0, 0, 0), RGB(5, 3, 1), 0.5), RGB(2, 2, 0));  // 2.5, 1.5, 0.5
    EXPECT_EQ(BlendColors(c1, c2, 0.25), RGB(58, 40, 22));  // 57.5, 40, 22.5
}

TEST(SpectrumLib, ColourRatio)
{
    // Black has no channel to divide by and gives 0.
    EXPECT_EQ(ColorRatio(RGB(100, 50, 0), clBlack), 0);
    EXPECT_EQ(ColorRatio(RGB(100, 50, 0), RGB(200, 0, 0)), 0.5);   // red decides
    EXPECT_EQ(ColorRatio(RGB(100, 50, 0), RGB(0, 200, 0)), 0.25);  // green decides
    EXPECT_EQ(ColorRatio(RGB(100, 50, 30), RGB(0, 0, 60)), 0.5);   // blue decides
    EXPECT_EQ(ColorRatio(clWhite, RGB(0, 0, 255)), 1);
}
