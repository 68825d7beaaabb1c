// The through-focus and matrix FFT PSFs: every image against the detail
// PSF at its focus, field and wavelength, the through-focus PSFs of a
// perfect pupil alike on both sides of the focus, the images' places, the
// grid kept within the dialogs' lists with its warning, the scale texts,
// the read-out and the keys.
#include "analysis/energy/PsfMatrix.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "analysis/energy/FalseColorPalettes.h"
#include "analysis/energy/FftPsfScale.h"
#include "analysis/energy/PsfSettingsDlg.h"
#include "analysis/wavefront/MapFixtures.h"
#include "optics/common/FieldServices.h"

namespace {

class MultiPSFWindow : public MapWindowTest<TMultiPSF> {};
class MatrixPSFWindow : public MapWindowTest<TMatrixPSF> {};

// The image against the engine's PSF of a copy of the window's design at
// the image's field and plane, every cell.
void ExpectImageIsTheDetailPsf(const TPsfMatrixWindow::TImage& image, const TDsgDataObj& design, int32_t scale,
                               int32_t sampleGrid)
{
    TDsgDataObj d;
    d.Assign(design);
    SetFieldPoint(image.Field, d);
    d.SetBFL(image.Bfl);
    TFftPsfEngine e;
    e.ComputePsf(d, image.Wavelength, scale, sampleGrid, image.N);
    const int32_t H = image.N / 2;
    double worst = 0;
    for (int32_t du = -H; du < H; ++du)
        for (int32_t dv = -H; dv < H; ++dv)
            worst = std::max(worst, std::fabs(image.LevelAt(du, dv) - e.Intensity(du, dv) / (e.PSFMax() + 1e-5)));
    EXPECT_LT(worst, 1e-9) << image.Row << "," << image.Column;
}

TEST_F(MatrixPSFWindow, EveryImageIsTheDetailPsfAtItsFieldAndWavelength)
{
    Cfg.XPSFDisplayGridSize = 64;
    Cfg.XPSFSampleGridSize = 32;
    Cfg.XPSFScale = 8;
    Open(ShippedDesign("CookeTriplet.dsg"), MatrixPSFSlot);
    ASSERT_EQ(w->Images().size(), 9u);
    const struct {
        size_t Index;
        int32_t Field, Wavelength;
        TPoint Centre;
    } cases[] = {{0, 0, 0, {106, 350}}, {5, 1, 2, {530, 210}}, {7, 2, 1, {318, 70}}};
    for (const auto& c : cases) {
        const TPsfMatrixWindow::TImage& image = w->Images()[c.Index];
        EXPECT_EQ(image.Field, c.Field);
        EXPECT_EQ(image.Wavelength, c.Wavelength);
        EXPECT_EQ(image.Centre, c.Centre);
        EXPECT_EQ(image.Bfl, global->GetBFL());
        EXPECT_EQ(image.CellMm, FftCellSizeMm(w->Design(), c.Wavelength, 8, 64));
        ExpectImageIsTheDetailPsf(image, w->Design(), 8, 32);
    }
}

// A perfect pupil: the PSF at -d and +d (and at -d/2 and +d/2) are alike,
// each the detail PSF at its plane; the focus column has the sharpest peak.
TEST_F(MultiPSFWindow, APerfectPupilsPsfsAreAlikeOnBothSidesOfTheFocus)
{
    Cfg.MPSFDisplayGridSize = 64;
    Cfg.MPSFSampleGridSize = 64;
    Cfg.MPSFScale = 8;
    Cfg.MPSFddmax = 0.4f;
    Open(SlowMirror(-1, 0), MultiPSFSlot);
    ASSERT_EQ(w->Images().size(), 5u);
    const auto& im = w->Images();
    const int xs[] = {64, 192, 320, 448, 576};
    for (const TPsfMatrixWindow::TImage& image : im) {
        EXPECT_EQ(image.Centre, (TPoint{xs[image.Column - 1], 210}));
        EXPECT_NEAR(image.Bfl, global->GetBFL() + ColumnDefocus(image.Column, 0.4f), 1e-12);
        ExpectImageIsTheDetailPsf(image, w->Design(), 8, 64);
    }
    for (const auto& [a, b] : {std::pair{0, 4}, std::pair{1, 3}})
        for (int32_t du = -32; du < 32; du += 3)
            for (int32_t dv = -32; dv < 32; dv += 5)
                EXPECT_NEAR(im[a].LevelAt(du, dv), im[b].LevelAt(du, dv), 2e-3) << a << " " << du << "," << dv;
    // Away from the focus the light spreads: less of it at the centre
    // relative to the ring at 4 cells.
    EXPECT_GT(im[2].LevelAt(0, 0) - im[2].LevelAt(4, 0), im[0].LevelAt(0, 0) - im[0].LevelAt(4, 0));
    EXPECT_EQ(w->Design().GetBFL(), global->GetBFL()) << "the window's design keeps its focus";
}

// The grid stays within the dialogs' lists (128 through focus, 256 in the
// matrix); a scale the grid cannot hold is limited, with the warning.
TEST_F(MultiPSFWindow, TheGridIsKeptWithinTheDialogsListWithItsWarning)
{
    Cfg.MPSFDisplayGridSize = 1024;
    Cfg.MPSFScale = 80;
    Cfg.MPSFSampleGridSize = 32;
    Open(SlowMirror(-1, 0), MultiPSFSlot);
    EXPECT_EQ(w->Grid(), 128);
    EXPECT_EQ(w->Images()[0].N, 128);
    EXPECT_EQ(w->Warning(), "Scale Factor limited to 64 by the grid");
}

TEST_F(MatrixPSFWindow, TheGridIsKeptWithinTheDialogsList)
{
    Cfg.XPSFDisplayGridSize = 2048;
    Cfg.XPSFSampleGridSize = 32;
    Cfg.XPSFScale = 5;
    Open(SlowMirror(-1, 0), MatrixPSFSlot);
    EXPECT_EQ(w->Grid(), 256);
    EXPECT_EQ(w->Images()[0].Centre, (TPoint{320, 210}));
}

// The scale texts: the shown square in the unit and the Airy diameter, one
// cell being 2R lambda F# / N.
TEST_F(MatrixPSFWindow, TheScaleTextsCountOneCellAs2RLambdaFOverN)
{
    Cfg.XPSFDisplayGridSize = 64;
    Cfg.XPSFSampleGridSize = 32;
    Cfg.XPSFScale = 8;
    Cfg.XPSFScaleUnit = psfUnitAiryDisks;
    Open(SlowMirror(-1, 0), MatrixPSFSlot);
    const TPsfScaleTexts& t = w->ScaleTexts();
    EXPECT_DOUBLE_EQ(t.CellMm, 2 * 8 * MirrorLambda * 10 / 64);
    EXPECT_EQ(t.Unit, "AD");
    EXPECT_EQ(t.Airy, "1.00 AD");
}

// The read-out: the offset from the image's centre in the unit and the
// brightness painted there.
TEST_F(MatrixPSFWindow, TheReadoutShowsPositionAndBrightness)
{
    Cfg.XPSFDisplayGridSize = 64;
    Cfg.XPSFSampleGridSize = 32;
    Cfg.XPSFScaleUnit = psfUnitMillimetres;
    Open(ShippedDesign("CookeTriplet.dsg"), MatrixPSFSlot);
    const std::string base = w->NumberedCaption();
    const TPsfMatrixWindow::TImage& image = w->Images()[4];
    const auto [x, y] = PixelOf(image.Centre.X + 1, image.Centre.Y);
    w->MouseMove(x, y);
    double X = 0, Y = 0, I = 0;
    const std::string c = host.LastCaption();
    ASSERT_EQ(c.rfind(base, 0), 0u) << c;
    ASSERT_EQ(std::sscanf(c.c_str() + base.size(), "   X=%lf [mm]  Y=%lf [mm]  I=%lf [Intensity]", &X, &Y, &I), 3)
        << c;
    EXPECT_NEAR(X, image.CellMm, 1.5 * image.CellMm);
    EXPECT_NEAR(Y, 0, 1.5 * image.CellMm);
    EXPECT_GT(I, 0);
    EXPECT_LE(I, 1);
}

TEST_F(MultiPSFWindow, KeysChangeScaleUnitPaletteAndDefocus)
{
    Cfg.MPSFDisplayGridSize = 32;
    Cfg.MPSFSampleGridSize = 32;
    Open(SlowMirror(-1, 0), MultiPSFSlot);
    Cfg.MPSFScale = 32;
    w->KeyDown(TPlotKey::Up);
    EXPECT_EQ(Cfg.MPSFScale, 32);
    Cfg.MPSFScale = 2;
    w->KeyDown(TPlotKey::Down);
    EXPECT_EQ(Cfg.MPSFScale, 2);
    // Red, Green, Blue, Gray, True, Rainbow, Red.
    Cfg.MPSFPalette = paletteRed;
    const uint8_t order[] = {paletteGreen, paletteBlue, paletteGray, paletteTrue, paletteRainbow, paletteRed};
    for (const uint8_t next : order) {
        w->KeyDown(TPlotKey::Space);
        EXPECT_EQ(Cfg.MPSFPalette, next);
    }
    Cfg.MPSFddmax = 0.1f;
    w->KeyDown(TPlotKey::Right);
    EXPECT_NEAR(Cfg.MPSFddmax, 0.15f, 1e-6);
    w->KeyDown(TPlotKey::Back);
    EXPECT_TRUE(Cfg.MPSFInvScaling);
    w->KeyDown(TPlotKey::Home);
    EXPECT_EQ(Cfg.MPSFScale, 5);
    EXPECT_EQ(Cfg.MPSFPalette, paletteGray);
    EXPECT_FALSE(Cfg.MPSFInvScaling);
}

}  // namespace
