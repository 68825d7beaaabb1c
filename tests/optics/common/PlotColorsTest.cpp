/*
 * Checks which colour a plot uses for a wavelength or field, and the marker drawn for each
 * wavelength. The colours come from the design's lists, but a vignetted ray can turn a
 * wavelength's colour into Cfg.VignColor, so the result also depends on the globals Cfg and
 * RaySampling. Markers are checked through the operations a RecordingCanvas logs.
 */
#include "optics/common/PlotColors.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "graphics/RecordingCanvas.h"
#include "optics/RaySampling.h"
#include "optics/common/WavelengthMarker.h"

using Log = std::vector<std::string>;

namespace {

// Gives each test three wavelengths and three fields with vignetting off. The globals are saved
// first and put back in TearDown, so that no test passes its settings on.
class PlotColors : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedCfg_ = Cfg;
        savedVignetted_ = RaySampling.RayVignetted;
        for (TColor c : {0x0000FFu, 0x00FF00u, 0xFF0000u}) {
            auto wl = std::make_unique<TWLDataObj>();
            wl->Color = c;
            design.Wavelengths.Add(std::move(wl));
            auto fld = std::make_unique<TFLDDataObj>();
            // The field colours differ from the wavelength colours at the same index, so reading
            // the wrong list would show.
            fld->Color = c ^ 0x808080u;
            design.Fields.Add(std::move(fld));
        }
        Cfg.VignColor = 0x008000;
        Cfg.Vignetting = false;
        RaySampling.RayVignetted = false;
    }
    void TearDown() override
    {
        Cfg = savedCfg_;
        RaySampling.RayVignetted = savedVignetted_;
    }

    TDsgDataObj design;

private:
    TConfig savedCfg_;
    bool savedVignetted_ = false;
};

}  // namespace

TEST_F(PlotColors, WavelengthColourAndTheVignettingColour)
{
    EXPECT_EQ(GetWavelengthColor(0, design, true), 0x0000FFu);
    EXPECT_EQ(GetWavelengthColor(2, design, false), 0xFF0000u);
    EXPECT_EQ(GetWavelengthColor(3, design, false), 32896u);  // past the list end: no error
    EXPECT_EQ(GetWavelengthColor(-1, design, true), 32896u);

    // The vignetting colour needs all three flags at once; each of the other rows clears one of
    // them and gets the wavelength's own colour.
    const struct {
        bool mark, setting, vignetted;
        TColor colour;
    } cases[] = {
        {true, true, true, 0x008000},   {false, true, true, 0x00FF00}, {true, false, true, 0x00FF00},
        {true, true, false, 0x00FF00},
    };
    for (const auto& c : cases) {
        Cfg.Vignetting = c.setting;
        RaySampling.RayVignetted = c.vignetted;
        EXPECT_EQ(GetWavelengthColor(1, design, c.mark), c.colour) << c.mark << c.setting << c.vignetted;
    }
}

TEST_F(PlotColors, FieldColourRaisesForAnIndexPastTheList)
{
    EXPECT_EQ(GetFieldColor(1, design), 0x00FF00u ^ 0x808080u);
    // Unlike the wavelength lookup, which falls back to a fixed colour, this one throws, so
    // callers must pass a valid index.
    EXPECT_THROW(GetFieldColor(3, design), EDataClass);
}

TEST_F(PlotColors, WavelengthMarkerShapes)
{
    // With the three from SetUp this makes twelve wavelengths, more than the nine shapes, so that
    // index 9 below has a colour but no shape.
    for (int i = 0; i < 9; ++i) {
        auto wl = std::make_unique<TWLDataObj>();
        wl->Color = 0x000010u + static_cast<TColor>(i);
        design.Wavelengths.Add(std::move(wl));
    }
    // Lines of each shape around (50, 60), from the marker table: the end
    // points are the canvas's, whose last pixel is left out.
    const Log shapes[] = {
        {"Line 48,60 53,60", "Line 50,58 50,63"},
        {"Line 48,58 53,63", "Line 48,62 53,57"},
        {"Line 48,60 53,60", "Line 50,58 50,63", "Line 48,58 53,63", "Line 48,62 53,57"},
        {"Line 50,57 53,63", "Line 50,57 47,63", "Line 47,63 54,63"},
        {"Line 48,58 53,58", "Line 53,58 53,63", "Line 53,63 48,63", "Line 48,63 48,58"},
        {"Ellipse 47,57 53,63"},
        {"Line 48,58 53,58", "Line 48,63 53,63", "Line 48,62 53,57"},
        {"Line 48,58 48,63", "Line 53,58 53,63", "Line 48,60 53,60"},
        {"Line 48,58 53,58", "Line 48,63 53,63", "Line 50,58 50,63"},
    };
    for (int w = 0; w < 9; ++w) {
        RecordingCanvas canvas(100, 100);
        // Because the last pixel is left out, an end point lies one past the mark: the line from
        // 48 to 53 covers 48 to 52, which is centred on 50.
        DrawWavelengthMarker(canvas, 50, 60, design, w);
        Log ops;
        // Pen and brush changes are dropped from the log, so the comparison covers the shape
        // alone; the colour is checked separately through the pen.
        for (const std::string& line : canvas.Log)
            if (line.rfind("Pen ", 0) != 0 && line.rfind("Brush ", 0) != 0) ops.push_back(line);
        EXPECT_EQ(ops, shapes[w]) << w;
        EXPECT_EQ(canvas.Pen.Color, GetWavelengthColor(w, design, true));
    }
    RecordingCanvas canvas(100, 100);
    // The index is valid in the wavelength list, so the empty log comes from the end of the shape
    // table: a tenth wavelength gets no marker and no error.
    DrawWavelengthMarker(canvas, 50, 60, design, 9);
    EXPECT_TRUE(canvas.Log.empty());
}
