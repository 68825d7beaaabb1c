#include "analysis/energy/FftPsfPainters.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "analysis/energy/FalseColorPalettes.h"
#include "analysis/energy/PsfFixtures.h"
#include "base/SpectrumLib.h"
#include "graphics/GraphicsPrimitivesLibrary.h"
#include "graphics/RecordingCanvas.h"
#include "optics/DesignFixtures.h"
#include "optics/KeptGlobals.h"
#include "optics/common/FieldServices.h"
#include "optics/common/FocusServices.h"

namespace {

using FftPsfPainters = TKeptGlobalsTest;

class TRecordingProgress : public TPsfProgressView {
public:
    std::vector<std::string> Captions;
    std::vector<int32_t> Pauses;
    void SetCaption(const std::string& text) override { Captions.push_back(text); }
    void Pause(int32_t ms) override { Pauses.push_back(ms); }
};

// A plot world of 640 x 420 units, one unit per pixel; the centres of the
// painted squares as world points, in the order painted.
struct TPlot {
    RecordingCanvas Canvas{641, 421};
    TPantoGraph Graph{Canvas};
    TPlot() { Graph.SetWindow(0, 640, 0, 420); }
    std::vector<std::pair<int, int>> SquareCentres() const
    {
        std::vector<std::pair<int, int>> out;
        for (const std::string& line : Canvas.Log) {
            int l, t, r, b;
            if (std::sscanf(line.c_str(), "Rectangle %d,%d %d,%d", &l, &t, &r, &b) == 4)
                out.push_back({(l + r) / 2, 420 - (t + b) / 2});
        }
        return out;
    }
};

// A perfect paraboloid (R 15, N 256, the detail window's defaults) fills a
// 256 x 256 picture centred on (128, 128): white at the centre for Gray, a
// dark first ring 10.4 cells out, the same on both sides; black at the
// centre with the inverse scale; the spectrum's end for Rainbow.
TEST_F(FftPsfPainters, PerfectDesignPaintsTheWholePictureAroundItsCentre)
{
    auto d = MirrorDesign(2000, -1, 1000, 100);
    UpdateFocalLengths(0, *d);
    SetFieldPoint(0, *d);
    constexpr uint32_t Unpainted = 0xFF123456u;
    TFftPsfEngine e;
    TPixelImage picture(256, 256, Unpainted);
    RenderFFTPSFToImage(e, picture, *d, 128, 128, 0, 15, 64, 256, false, paletteGray);
    for (uint32_t p : picture.Pixels) ASSERT_NE(p, Unpainted);
    EXPECT_EQ(ArgbToColor(picture.At(128, 128)), clWhite);
    const auto level = [&](int x, int y) { return GetRValue(ArgbToColor(picture.At(x, y))); };
    EXPECT_LT(level(128 + 10, 128), 40);
    EXPECT_GT(level(128 + 13, 128), level(128 + 10, 128));  // the second ring
    for (int k = 1; k < 60; ++k) {
        EXPECT_EQ(level(128 + k, 128), level(128 - k, 128)) << k;
        EXPECT_EQ(level(128, 128 + k), level(128 - k, 128)) << k;
    }
    RenderFFTPSFToImage(e, picture, *d, 128, 128, 0, 15, 64, 256, true, paletteGray);
    EXPECT_EQ(ArgbToColor(picture.At(128, 128)), clBlack);
    RenderFFTPSFToImage(e, picture, *d, 128, 128, 0, 15, 64, 256, false, paletteRainbow);
    EXPECT_EQ(ArgbToColor(picture.At(128, 128)), SpectrumColor(1));
    // A centre near the corner paints what falls inside and no more.
    TPixelImage small(20, 20, Unpainted);
    DrawPSFToImage(e, small, 2, 3, false, paletteGray, clWhite);
    EXPECT_EQ(ArgbToColor(small.At(2, 3)), clWhite);
    for (uint32_t p : small.Pixels) EXPECT_NE(p, Unpainted);
}

// Settings outside the tables are mapped, never passed on: a stored grid
// size of 300 computes on the first item's 32, a sample grid of 1000 on 32,
// a scale factor of 0 on 2 cells.
TEST_F(FftPsfPainters, StoredSizesOutsideTheTablesAreMapped)
{
    auto d = MirrorDesign(2000, -1, 1000, 100);
    UpdateFocalLengths(0, *d);
    SetFieldPoint(0, *d);
    TFftPsfEngine e;
    TPixelImage picture(32, 32);
    RenderFFTPSFToImage(e, picture, *d, 16, 16, 0, 0, 1000, 300, false, paletteGray);
    EXPECT_EQ(e.FftSize(), 32);
    EXPECT_EQ(e.WavefrontGrid().Steps, 32);
    EXPECT_EQ(e.PupilRadiusCells(), 2);
}

// Every cell once, as a square at (centre + du, centre + dv), y upwards;
// the quadrants in the order du >= 0 dv >= 0, du < 0 dv >= 0, du < 0 dv < 0,
// du >= 0 dv < 0.
TEST_F(FftPsfPainters, GraphPainterPaintsEveryCellInQuadrantOrder)
{
    TFftPsfEngine e;
    ComputeFromGrid(e, PerfectWavefront(), 4, 32);
    TPlot plot;
    DrawPSFToGraph(e, plot.Graph, 100, 200, false, paletteGray, clWhite);
    const std::vector<std::pair<int, int>> c = plot.SquareCentres();
    ASSERT_EQ(c.size(), 32u * 32u);
    EXPECT_EQ(c[0], std::make_pair(100, 200));
    EXPECT_EQ(c[1], std::make_pair(100, 201));
    EXPECT_EQ(c[16], std::make_pair(101, 200));
    EXPECT_EQ(c[256], std::make_pair(100 - 16, 200));
    EXPECT_EQ(c[512], std::make_pair(100 - 16, 200 - 16));
    EXPECT_EQ(c[768], std::make_pair(100, 200 - 16));
    EXPECT_EQ(c.back(), std::make_pair(100 + 15, 200 - 1));
}

// The detail window's painting: at most 257 x 257 cells around (300, 210),
// its progress captions to the window that asked, and the pause.
TEST_F(FftPsfPainters, DetailPaintingReportsToItsOwnWindow)
{
    for (int32_t n : {256, 512}) {
        TFftPsfEngine e;
        TRecordingProgress progress;
        e.SetWavefrontGrid(PerfectWavefront(), 0);
        e.InitFFT(15, n);
        e.BuildPupilFunction(&progress);
        EXPECT_EQ(progress.Captions, std::vector<std::string>{" Detail FFT Point Spread Function"});
        auto d = MirrorDesign(2000, -1, 1000, 100);
        TPlot plot;
        TransformDetailPSF(e, plot.Graph, *d, false, paletteGray, &progress);
        const std::string base = " Detail FFT Point Spread Function   ";
        EXPECT_EQ(progress.Captions, (std::vector<std::string>{" Detail FFT Point Spread Function", base + "0% Done",
                                                              base + "25% Done", base + "50% Done", base + "75% Done",
                                                              base + "100% Done"}));
        EXPECT_EQ(progress.Pauses, std::vector<int32_t>{250});
        const std::vector<std::pair<int, int>> c = plot.SquareCentres();
        EXPECT_EQ(c.size(), n == 256 ? 256u * 256u : 257u * 257u);
        EXPECT_EQ(c[0], std::make_pair(300, 210));
        int lowest = 1000, highest = -1000;
        for (const auto& p : c) {
            lowest = std::min(lowest, p.first - 300);
            highest = std::max(highest, p.first - 300);
        }
        EXPECT_EQ(lowest, -128);
        EXPECT_EQ(highest, n == 256 ? 127 : 128);
    }
    // Without a window nothing is reported, and nothing fails.
    TFftPsfEngine e;
    ComputeFromGrid(e, PerfectWavefront(), 15, 64);
    TPlot plot;
    EXPECT_NO_THROW(ComputePSFIntensity(e, plot.Graph, false, paletteGray, clWhite, nullptr));
}

TEST_F(FftPsfPainters, PaintingBeforeTheIntensityIsRefused)
{
    TFftPsfEngine e;
    TPixelImage picture(32, 32);
    EXPECT_THROW(DrawPSFToImage(e, picture, 16, 16, false, paletteGray, clWhite), EFftError);
}

}  // namespace
