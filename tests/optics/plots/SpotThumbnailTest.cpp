#include "optics/plots/SpotThumbnail.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "base/FormatReal.h"
#include "core/CoreGlobals.h"
#include "core/Settings.h"
#include "graphics/RecordingCanvas.h"
#include "optics/KeptGlobals.h"
#include "optics/plots/PlotTestDesigns.h"

using Log = std::vector<std::string>;

namespace {

constexpr double Defocus = 0.5;

// The paraboloid's image offset of the ray through pupil point (x, y)
// from the chief ray, defocused by dz: -(x, y) dz / (f - sag).
void SpotOffset(double x, double y, double& dx, double& dy)
{
    const double k = -Defocus / (ParaboloidFocal - (x * x + y * y) / (4 * ParaboloidFocal));
    dx = x * k;
    dy = y * k;
}

class SpotThumbnail : public TKeptGlobalsTest {
protected:
    void SetUp() override
    {
        Cfg.RayPattern = 1;
        Cfg.Rd = 1;
        Cfg.UseSymbols = false;
        Cfg.Vignetting = false;
        Cfg.VignColor = 0x008000;
        Cfg.DSDScale = 0;
        Cfg.DSDScaleUnit = 0;
        Cfg.MTDFtColor = 0x000011;
        Cfg.MTDBkColor = 0x000022;
        Cfg.ScaleColor = 0x000033;
        Cfg.PWBkColor = 0x000044;
        Globals.Thumbnail.PlotOrgX = Globals.Thumbnail.PlotOrgY = 80;
    }
    void TearDown() override
    {
        TKeptGlobalsTest::TearDown();
        Globals.Thumbnail = keptThumb_;
    }

    Log Lines(const char* prefix) const
    {
        Log out;
        for (const std::string& line : canvas.Log)
            if (line.rfind(prefix, 0) == 0) out.push_back(line);
        return out;
    }

    // The six hexapolar rays of ring 1 (radius 25, at 30, 90, ... 330
    // degrees) as pixels of a spot plot of s pixels per mm around (80, 80).
    static Log RingPixels(double s, unsigned colour)
    {
        Log out;
        for (int m = 0; m < 6; ++m) {
            const double a = (30 + 60 * m) * M_PI / 180;
            double dx = 0, dy = 0;
            SpotOffset(25 * std::sin(a), 25 * std::cos(a), dx, dy);
            char buf[64];
            std::snprintf(buf, sizeof buf, "Pixel %d,%d 0x%06X", int(std::nearbyint(80 + s * dx)),
                          int(std::nearbyint(80 - s * dy)), colour);
            out.push_back(buf);
        }
        return out;
    }

    RecordingCanvas canvas{160, 160};

private:
    TThumbnailValues keptThumb_ = Globals.Thumbnail;
};

}  // namespace

TEST_F(SpotThumbnail, SpotRaysAtTheirImageOffsets)
{
    auto d = Paraboloid(Defocus);
    DrawSpotRays(canvas, 0, *d, 200);
    EXPECT_EQ(canvas.Log, RingPixels(200, 0x0000FF));
}

TEST_F(SpotThumbnail, SpotRaysAsWavelengthMarkers)
{
    auto d = Paraboloid(Defocus);
    Cfg.UseSymbols = true;
    DrawSpotRays(canvas, 0, *d, 200);
    const Log lines = Lines("Line ");
    ASSERT_EQ(lines.size(), 12u);  // a plus of two lines per ray
    int x = 0, y = 0;
    std::sscanf(RingPixels(200, 0)[0].c_str(), "Pixel %d,%d", &x, &y);
    EXPECT_EQ(lines[0], "Line " + std::to_string(x - 2) + "," + std::to_string(y) + " " + std::to_string(x + 3) +
                            "," + std::to_string(y));
}

// With vignetting marked, the blocked rays of the hexapolar and
// rectangular patterns show in the vignetting colour; the regular polar
// pattern draws them in the wavelength's colour.
TEST_F(SpotThumbnail, VignettedSpotRays)
{
    auto d = Paraboloid(Defocus);
    TSurfDataObj& mirror = *d->Surfaces.GetItem(1);
    mirror.ApertureType = aperCircular;
    mirror.AperPrm2 = 20;
    Cfg.Vignetting = true;
    DrawSpotRays(canvas, 0, *d, 200);
    EXPECT_EQ(canvas.Log, RingPixels(200, 0x008000));

    Cfg.RayPattern = 0;
    Cfg.Nr = 1;
    Cfg.Na = 3;
    canvas.Log.clear();
    DrawSpotRays(canvas, 0, *d, 200);
    const Log pixels = Lines("Pixel ");
    ASSERT_EQ(pixels.size(), 3u);
    for (const std::string& p : pixels) EXPECT_NE(p.find("0x0000FF"), std::string::npos) << p;
}

TEST_F(SpotThumbnail, FixedScalesSpan116PixelsAndLabelTheBar)
{
    auto d = Paraboloid(Defocus);
    const double airy = d->GetAiryDiameter();
    const struct {
        uint8_t unit;
        float scale;
        double pixelsPerMm;
        std::string label;
    } cases[] = {
        {0, 50, 1.16e5 / 50, "TextOut 30,115   21.6 mc"},      // 50 px = 50 / 116 of 50 microns
        {1, 0.2f, 116 / 0.2f, "TextOut 30,115 0.0862 mm"},      // of 0.2 mm
        {2, 5, 116 / (5 * airy), "TextOut 30,115    2.2 AD"},  // of 5 Airy disks
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.unit));
        Cfg.DSDScaleUnit = c.unit;
        Cfg.DSDScale = c.scale;
        canvas.Log.clear();
        DrawSpotThumbnail(canvas, *d, 0);
        EXPECT_NEAR(Globals.Thumbnail.SpotScale, c.pixelsPerMm, 1e-4 * c.pixelsPerMm);
        const Log texts = Lines("TextOut 30,115");
        ASSERT_EQ(texts.size(), 2u);  // one bar for each of the two wavelengths
        EXPECT_EQ(texts[0], c.label);
    }
}

// The automatic full scale is twice the largest deviation of the hexapolar
// rays, here the rim ray's 25 dz / (f - 25^2 / 4f); whatever the unit, it
// spans 116 pixels.
TEST_F(SpotThumbnail, AutomaticScaleInEveryUnit)
{
    auto d = Paraboloid(Defocus);
    const double extent = 2 * 25 * Defocus / (ParaboloidFocal - 625 / (4 * ParaboloidFocal));
    for (uint8_t unit = 0; unit < 3; ++unit) {
        Cfg.DSDScaleUnit = unit;
        DrawSpotThumbnail(canvas, *d, 0);
        EXPECT_NEAR(Globals.Thumbnail.SpotScale, 116 / extent, 1e-4 * 116 / extent) << int(unit);
    }
}

TEST_F(SpotThumbnail, TextsPlotBoxAndSpots)
{
    auto d = Paraboloid(Defocus);
    d->Wavelengths.GetItem(1)->Active = 0;
    Cfg.DSDScale = 100;  // microns: 1160 pixels per mm
    DrawSpotThumbnail(canvas, *d, 0);

    // RMS radius over the six rays and the chief ray, which counts as a ray
    // without aberration; the spot is centred, so no centroid to remove.
    double dx = 0, dy = 0;
    SpotOffset(0, 25, dx, dy);
    const double rms = std::sqrt(6 * (dx * dx + dy * dy) / 7);
    const Log texts = Lines("TextOut ");
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0], "TextOut 50,5 RMS: " + FormatReal(8, 4, rms));
    EXPECT_EQ(texts[1], "TextOut 5,145 Obj:" + d->Fields.GetItem(0)->GetFieldText() + " Img:0.00,0.00 mm");
    EXPECT_EQ(texts[2], "TextOut 30,115   43.1 mc");

    const Log lines = Lines("Line ");
    EXPECT_EQ(lines, (Log{"Line 25,130 75,130", "Line 25,128 25,133", "Line 75,128 75,133"}));
    const Log pixels = Lines("Pixel ");
    EXPECT_EQ(pixels, RingPixels(1160, 0x0000FF));
    EXPECT_EQ(Globals.Thumbnail.PlotOrgX, 80);
    EXPECT_EQ(Globals.Thumbnail.SpotCursorX, -1);
    EXPECT_EQ(Globals.Thumbnail.ThumbCursorY, -1);
    EXPECT_EQ(canvas.ClipRect(), (TRect{21, 21, 139, 139}));
}

TEST_F(SpotThumbnail, NoActiveFieldLeavesTheFrameOnly)
{
    auto d = Paraboloid(Defocus);
    d->Fields.GetItem(0)->Active = 0;
    Cfg.MTDFrColor = 0x000055;
    DrawSpotThumbnail(canvas, *d, 1);
    EXPECT_EQ(canvas.Log, (Log{"Clip 0,0 159,159", "Pen 0x000055 Solid 1 Copy", "Brush 0x000000 Solid",
                               "Rectangle 0,0 159,159", "Clip 1,1 158,158", "FillRect 1,1 158,158"}));
}

// The fault to guard against: after the first field the canvas stayed
// clipped to the plot box, so the box showed the last field's spots under
// the first field's texts.
TEST_F(SpotThumbnail, TextsOfTheLastFieldWithItsSpots)
{
    auto d = CookeTripletFdC();
    Cfg.DSDScale = 100;
    DrawSpotThumbnail(canvas, *d, 0);
    std::string clip, fieldText;
    for (const std::string& line : canvas.Log) {
        if (line.rfind("Clip ", 0) == 0) clip = line;
        if (line.rfind("TextOut 5,145 ", 0) == 0) {
            EXPECT_EQ(clip, "Clip 0,0 160,160") << line;
            fieldText = line;
        }
    }
    const std::string expected = "Obj:" + d->Fields.GetItem(2)->GetFieldText() + " Img:";
    EXPECT_EQ(fieldText.substr(14, expected.size()), expected);
    EXPECT_NE(fieldText.find(",12."), std::string::npos) << fieldText;  // 14 degrees at f 50: 12.4 mm high
}

// At 12.4 mm the line at size 7 ran past the thumbnail's right edge: it takes
// a smaller font for itself and ends inside; the other texts keep size 7.
TEST_F(SpotThumbnail, ALongFieldLineTakesASmallerFontAndEndsInside)
{
    auto d = CookeTripletFdC();
    DrawSpotThumbnail(canvas, *d, 0);
    std::string font, rmsFont;
    for (const std::string& line : canvas.Log) {
        if (line.rfind("Font ", 0) == 0) font = line;
        if (line.rfind("TextOut 50,5 ", 0) == 0) rmsFont = font;
        if (line.rfind("TextOut 5,145 ", 0) != 0) continue;
        const std::string text = line.substr(14);
        RecordingCanvas measure{160, 160};
        measure.Font = canvas.Font;
        const size_t colour = font.find(" 0x");  // "Font <name> <size> <colour>..."
        measure.Font.Size = std::stoi(font.substr(font.rfind(' ', colour - 1) + 1));
        EXPECT_LT(measure.Font.Size, 7) << font;
        EXPECT_LE(5 + measure.TextWidth(text), 157) << line;
    }
    EXPECT_NE(rmsFont.find(" 7 0x"), std::string::npos) << rmsFont;
}
