// The slices FFT PSF windows: the slice through focus of a perfect pupil
// crosses zero at 1.21967 lambda F#, every slice is the detail PSF's
// column at its plane, the pictures' places in the matrix, the grid kept
// within the dialogs' lists, the design's focus untouched, the read-out,
// the keys, and the dialogs, which apply their choice to their own copy of
// the design and share one record kept in memory.
#include "analysis/energy/SlicesPSF.h"

#include <gtest/gtest.h>

#include <cmath>

#include "analysis/energy/FalseColorPalettes.h"
#include "analysis/energy/FftPsfScale.h"
#include "analysis/energy/PsfSettingsDlg.h"
#include "analysis/wavefront/MapFixtures.h"
#include "optics/common/FieldServices.h"

namespace {

class SlicesPSFWindow : public MapWindowTest<TSlicesPSF> {};
class DetailSlicesPSFWindow : public MapWindowTest<TDetailSlicesPSF> {};

// The first zero of a slice beyond its centre, in cells: the root of the
// parabola through the signed amplitude sqrt(level) of the last sample
// before the smallest one (positive) and the two after it (negative).
double FirstZero(const std::vector<double>& slice, int centre, int side)
{
    const auto amplitude = [&](int d) { return std::sqrt(slice[static_cast<size_t>(centre + side * d)]); };
    int k = 1;
    while (amplitude(k + 1) < amplitude(k)) ++k;
    const double x[] = {k - 1.0, k + 1.0, k + 2.0}, y[] = {amplitude(k - 1), -amplitude(k + 1), -amplitude(k + 2)};
    // y = a x^2 + b x + c through the three points.
    const double d01 = (y[1] - y[0]) / (x[1] - x[0]), d12 = (y[2] - y[1]) / (x[2] - x[1]);
    const double a = (d12 - d01) / (x[2] - x[0]), b = d01 - a * (x[0] + x[1]), c = y[0] - a * x[0] * x[0] - b * x[0];
    const double root = std::sqrt(b * b - 4 * a * c);
    const double r1 = (-b + root) / (2 * a), r2 = (-b - root) / (2 * a);
    return r1 > x[0] && r1 < x[1] ? r1 : r2;
}

// At focus the slice of a perfect pupil is the Airy pattern's section: its
// first zero lies 1.21967 lambda F# from the centre, on both sides; before
// and after the focus the slices are alike.
TEST_F(SlicesPSFWindow, TheSliceOfAnAiryPatternCrossesZeroAt1_21967LambdaN)
{
    Cfg.MSPSFDisplayGridSize = 256;
    Cfg.MSPSFScale = 20;
    Cfg.MSPSFddmax = 0.2f;
    Open(SlowMirror(-1, 0), SlicesPSFSlot);
    ASSERT_EQ(w->Cells().size(), 1u);
    const TSlicesPSFWindow::TCell& c = w->Cells()[0];
    ASSERT_EQ(c.Slices.Level.size(), 512u);
    EXPECT_EQ(c.Slices.Bfl[256], global->GetBFL());  // slice 257 is the focus
    const std::vector<double>& focus = c.Slices.Level[256];
    const double fNumber = std::fabs(global->FNumber);
    EXPECT_NEAR(c.CellMm, FftCellSizeMm(MirrorLambda, fNumber, 20, 256), 1e-15);
    for (const int side : {1, -1})
        EXPECT_NEAR(FirstZero(focus, 128, side) * c.CellMm / (MirrorLambda * fNumber), 1.21967, 2e-3) << side;
    EXPECT_NEAR(focus[128], 1, 1e-6);
    for (const size_t m : {size_t{128}, size_t{131}, size_t{140}})
        EXPECT_NEAR(c.Slices.Level[256 - 100][m], c.Slices.Level[256 + 100][m], 2e-3) << m;
    EXPECT_EQ(w->Design().GetBFL(), global->GetBFL());
}

// Each slice is the column of the PSF the detail window computes with the
// design's image plane moved to the slice's plane.
TEST_F(SlicesPSFWindow, EverySliceIsTheDetailPsfsColumnAtItsPlane)
{
    Cfg.MSPSFDisplayGridSize = 32;
    Cfg.MSPSFScale = 10;
    Cfg.MSPSFSampleGridSize = 32;
    Cfg.MSPSFddmax = 0.1f;
    Open(ShippedDesign("CookeTriplet.dsg"), SlicesPSFSlot);
    ASSERT_EQ(w->Cells().size(), 9u);
    const TSlicesPSFWindow::TCell& c = w->Cells()[7];  // the third field at the second wavelength
    EXPECT_EQ(c.Field, 2);
    EXPECT_EQ(c.Wavelength, 1);
    TDsgDataObj d;
    d.Assign(w->Design());
    SetFieldPoint(2, d);
    TFftPsfEngine e;
    for (const size_t s : {size_t{0}, size_t{17}, size_t{32}, size_t{63}}) {
        d.SetBFL(c.Slices.Bfl[s]);
        e.ComputePsf(d, 1, 10, 32, 32);
        for (int32_t m = 0; m < 32; ++m) {
            const double detail = e.Intensity(0, m - 16) / (e.PSFMax() + 1e-5);
            EXPECT_NEAR(c.Slices.Level[s][static_cast<size_t>(m)], detail, 1e-9) << s << " " << m;
        }
    }
    const double range = 0.1f;
    EXPECT_NEAR(c.Slices.Bfl[1] - c.Slices.Bfl[0], range / 32, 1e-12);
    EXPECT_NEAR(c.Slices.Bfl[0], w->Design().GetBFL() - range, 1e-12);
}

// Three wavelengths and two fields: columns 106 wide each side, rows 105;
// each picture 2N wide and N high round its centre.
TEST_F(SlicesPSFWindow, ThePicturesStandInTheCellMatrix)
{
    Cfg.MSPSFDisplayGridSize = 32;
    Cfg.MSPSFSampleGridSize = 32;
    auto d = ShippedDesign("CookeTriplet.dsg");
    d->Fields.GetItem(2)->Active = 0;
    Cfg.ShowDlg = true;  // the design's own choice, as a dialog made it: two fields
    Open(std::move(d), SlicesPSFSlot);
    ASSERT_EQ(w->Cells().size(), 6u);
    const int xs[] = {106, 318, 530}, ys[] = {315, 105};
    for (const TSlicesPSFWindow::TCell& c : w->Cells()) {
        EXPECT_EQ(c.Centre.X, xs[c.Column - 1]);
        EXPECT_EQ(c.Centre.Y, ys[c.Row - 1]);
    }
    EXPECT_EQ(w->Matrix().CellAt(320, 100), (TMatrixCell{2, 2}));
    EXPECT_EQ(w->Matrix().CellAt(212, 100), (TMatrixCell{0, 2}));  // on a border
}

TEST_F(DetailSlicesPSFWindow, TheGridIsKeptWithinTheDialogsList)
{
    Cfg.DSPSFDisplayGridSize = 512;
    Cfg.DSPSFScale = 80;
    Open(SlowMirror(-1, 0), DetailSlicesPSFSlot);
    EXPECT_EQ(w->Grid(), 128);
    EXPECT_EQ(w->Cells()[0].Slices.Level.size(), 256u);
    EXPECT_EQ(w->Warning(), "Scale Factor limited to 64 by the grid");
    EXPECT_EQ(w->Cells()[0].Centre, (TPoint{300, 210}));
    EXPECT_EQ(w->FieldText(), global->Fields.GetItem(0)->GetYFieldText());
}

// The read-out: the defocus of the slice under the pointer, the position
// across the PSF and the brightness painted there.
TEST_F(DetailSlicesPSFWindow, TheReadoutShowsDefocusPositionAndBrightness)
{
    Cfg.DSPSFDisplayGridSize = 64;
    Cfg.DSPSFScaleUnit = psfUnitMillimetres;
    Cfg.DSPSFddmax = 0.5f;
    Open(SlowMirror(-1, 0), DetailSlicesPSFSlot);
    const std::string base = w->NumberedCaption();
    // 32 units right of the centre: 31 slices beyond the focus.
    const auto [x, y] = PixelOf(332, 210);
    w->MouseMove(x, y);
    double X = 0, Y = 0, I = 0;
    const std::string c = host.LastCaption();
    ASSERT_EQ(std::sscanf(c.c_str() + base.size(), "    X=%lf [mm]   Y=%lf [mm]   I=%lf [Intensity]", &X, &Y, &I), 3)
        << c;
    EXPECT_NEAR(X, 31 * 0.5 / 64, 0.5 / 64);
    EXPECT_NEAR(Y, 0, w->Cells()[0].CellMm);
    EXPECT_GT(I, 0);
    EXPECT_LT(I, 1);
}

TEST_F(SlicesPSFWindow, KeysChangeScaleUnitPaletteAndFocus)
{
    Cfg.MSPSFDisplayGridSize = 32;
    Open(SlowMirror(-1, 0), SlicesPSFSlot);
    Cfg.MSPSFScale = 31;
    w->KeyDown(TPlotKey::Up);
    w->KeyDown(TPlotKey::Up);
    EXPECT_EQ(Cfg.MSPSFScale, 32);
    Cfg.MSPSFScale = 3;
    w->KeyDown(TPlotKey::Down);
    w->KeyDown(TPlotKey::Down);
    EXPECT_EQ(Cfg.MSPSFScale, 2);
    Cfg.MSPSFScaleUnit = psfUnitMicrons;
    for (int i = 0; i < 3; ++i) w->KeyDown(i % 2 ? TPlotKey::Insert : TPlotKey::Delete);
    EXPECT_EQ(Cfg.MSPSFScaleUnit, psfUnitMicrons);
    Cfg.MSPSFPalette = paletteRainbow;
    w->KeyDown(TPlotKey::Space);
    EXPECT_EQ(Cfg.MSPSFPalette, paletteBlue);
    w->KeyDown(TPlotKey::Home);
    EXPECT_EQ(Cfg.MSPSFPalette, paletteGray);
    EXPECT_EQ(Cfg.MSPSFScale, 5);
    EXPECT_EQ(Cfg.MSPSFScaleUnit, psfUnitMicrons);
    const double bfl = w->Design().GetBFL();
    w->KeyDown(TPlotKey::Left);
    EXPECT_NEAR(w->Design().GetBFL(), bfl - 0.01, 1e-12);
}

// The slices dialogs put their choice on their own copy of the design (the
// global design keeps its flags), and share their in-memory record.
TEST(SlicesPSFDialogs, TheChoiceGoesToTheDialogsDesignAndTheRecordIsShared)
{
    Cfg.ConfigPath = MakeTempFolder();
    Globals.DsgFileName = "CookeTriplet.dsg";
    auto cooke = ShippedDesign("CookeTriplet.dsg");
    CurrentDesignScope scope(*cooke);
    Selection.AnalysisFLD[SlicesPSFSlot] = Selection.AnalysisWL[SlicesPSFSlot] = SelectAll;
    TSlicesPSFDlg matrix(*cooke);
    matrix.Open();
    EXPECT_EQ(matrix.ComboFLD.Count(), 4);  // with "All"
    EXPECT_TRUE(matrix.HasDefocus());
    EXPECT_EQ(matrix.EdScaleMax, 32);
    matrix.ComboFLD.Index = 1;
    matrix.ComboWL.Index = 0;
    matrix.Eddd = 0.25;
    matrix.EdScale = 7;
    matrix.ComboDisplayGrid = 1;
    matrix.GridChanged();
    EXPECT_EQ(matrix.EdScaleMax, 64);
    matrix.Accept();
    EXPECT_EQ(matrix.DialogDesign().GetActiveFieldCount(), 1);
    EXPECT_EQ(cooke->GetActiveFieldCount(), 3);
    EXPECT_EQ(cooke->GetActiveWavelengthCount(), 3);
    EXPECT_EQ(Selection.AnalysisFLD[SlicesPSFSlot], cooke->Fields.GetItem(1)->ID);
    EXPECT_EQ(Cfg.MSPSFddmax, 0.25f);
    EXPECT_EQ(Cfg.MSPSFDisplayGridSize, 64);
    matrix.Save();
    EXPECT_EQ(SettingsRecs.Analysis.SlicesPSF.Valid, 1);

    Selection.AnalysisFLD[DetailSlicesPSFSlot] = cooke->Fields.GetItem(0)->ID;
    Selection.AnalysisWL[DetailSlicesPSFSlot] = cooke->Wavelengths.GetItem(0)->ID;
    TDetailSlicesPSFDlg detail(*cooke);
    detail.Open();
    EXPECT_EQ(detail.ComboFLD.Count(), 3);
    EXPECT_EQ(detail.DisplayGridItems(), 3);
    detail.Load();
    EXPECT_EQ(detail.EdScale, 7);
    EXPECT_EQ(detail.Eddd, 0.25);
    EXPECT_EQ(detail.ComboFLD.Index, 1);
    detail.Restore();
    EXPECT_EQ(detail.EdScale, 5);
    EXPECT_EQ(detail.ComboPalette, paletteTrue);
    EXPECT_EQ(detail.Eddd, 1);
}

}  // namespace
