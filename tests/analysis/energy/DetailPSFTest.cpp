// The detail FFT PSF window on slow mirrors and the Cooke triplet: its PSF
// against the engine's at its settings, the size of the shown square and
// the Airy disk in the three units (one cell 2R lambda F# / N), the scale
// factor kept within the grid with its warning, the PSF that runs over the
// grid, the progress captions and pause, the keys and the read-out.
#include "analysis/energy/DetailPSF.h"

#include <gtest/gtest.h>

#include <cmath>

#include "analysis/energy/FalseColorPalettes.h"
#include "analysis/energy/FftPsfScale.h"
#include "analysis/energy/PsfFixtures.h"
#include "analysis/energy/PsfSettingsDlg.h"
#include "analysis/wavefront/MapFixtures.h"
#include "graphics/FloatFormat.h"
#include "optics/common/FieldServices.h"

namespace {

class RecordingProgress : public TPsfProgressView {
public:
    std::vector<std::string> Calls;
    void SetCaption(const std::string& text) override { Calls.push_back(text); }
    void Pause(int32_t ms) override { Calls.push_back("Pause " + std::to_string(ms)); }
};

class DetailPSFWindow : public MapWindowTest<TDetailPSF> {};

// The window's PSF is the engine's at the window's settings, and the
// texts count one cell as 2R lambda F# / N: at the defaults (R 15, N 256)
// the shown square is 30 lambda F#.
TEST_F(DetailPSFWindow, ItsPsfAndScaleAreTheEnginesAtItsSettings)
{
    Cfg.DPSFScaleUnit = psfUnitMicrons;
    Open(SlowMirror(-1, 0.05), DetailPSFSlot);
    TDsgDataObj d;
    d.Assign(w->Design());
    SetFieldPoint(0, d);
    TFftPsfEngine e;
    e.ComputePsf(d, 0, 15, 64, 256);
    ASSERT_TRUE(w->Engine().HasIntensity());
    EXPECT_EQ(w->Engine().FftSize(), 256);
    EXPECT_EQ(w->Engine().PupilRadiusCells(), 15);
    for (const auto& [du, dv] : {std::pair{0, 0}, std::pair{3, -7}, std::pair{-20, 11}, std::pair{127, -128}})
        EXPECT_EQ(w->Engine().Intensity(du, dv), e.Intensity(du, dv)) << du << " " << dv;

    const double lambda = MirrorLambda, fNumber = std::fabs(d.FNumber);
    EXPECT_NEAR(fNumber, 10, 1e-9);
    const TPsfScaleTexts& t = w->ScaleTexts();
    EXPECT_NEAR(t.CellMm, 30 * lambda * fNumber / 256, 1e-15);
    EXPECT_EQ(t.Size, FloatToStrFixed(30 * lambda * fNumber * 1000, 4, 1));  // "165.0"
    EXPECT_EQ(t.Size, "165.0");
    EXPECT_EQ(t.Unit, "mc");
    EXPECT_EQ(t.Airy, d.GetAiryDiameterText() + " mc");
    EXPECT_TRUE(w->Warning().empty());

    Cfg.DPSFScaleUnit = psfUnitAiryDisks;
    w->Redraw();
    EXPECT_EQ(w->ScaleTexts().Size, FloatToStrFixed(30 / (2 * 1.2197), 4, 1));  // 12.3 Airy diameters
    EXPECT_EQ(w->ScaleTexts().Airy, "1.00 AD");
    Cfg.DPSFScaleUnit = psfUnitMillimetres;
    Cfg.DPSFDisplayGridSize = 512;
    w->Redraw();
    // 256 of the 512 cells are shown: half of the grid's 30 lambda F#.
    EXPECT_EQ(w->ScaleTexts().Size, FloatToStrFixed(15 * lambda * fNumber, 4, 4));
    EXPECT_EQ(w->ScaleTexts().Unit, "mm");
}

// The pupil disc must lie within the grid: a scale factor beyond N / 2 is
// taken as N / 2 and the picture says so; a wavefront too steep for the
// grid's pupil sampling folds its PSF back, and the picture warns.
TEST_F(DetailPSFWindow, TheScaleFactorIsKeptWithinTheGridWithAWarning)
{
    Cfg.DPSFDisplayGridSize = 32;
    Cfg.DPSFScale = 30;
    Open(SlowMirror(-1, 0.05), DetailPSFSlot);
    EXPECT_EQ(w->Engine().PupilRadiusCells(), 16);
    EXPECT_EQ(w->Warning(), "Scale Factor limited to 16 by the grid");
    Cfg.DPSFScale = 16;
    w->Redraw();
    EXPECT_TRUE(w->Warning().empty());
    // 5 mm beyond the focus: 11 waves of defocus over 16 cells of pupil radius.
    global->SetBFL(global->GetBFL() + 5);
    w->Command(TFrameCommand::Update);
    EXPECT_TRUE(w->Engine().ExceedsGrid());
    EXPECT_EQ(w->Warning(), "The PSF exceeds the grid");
}

// A tilt of t waves over the pupil radius is t / R waves a pupil cell; its
// light lands t N / R cells from the centre, beyond the grid's half from
// half a wave a cell on.
TEST(FftPsfGrid, AWavefrontSteeperThanHalfAWaveACellExceedsTheGrid)
{
    for (const auto& [tilt, R, exceeds] : {std::tuple{5.0, 8.0, true}, std::tuple{5.0, 16.0, false},
                                           std::tuple{3.9, 8.0, false}, std::tuple{0.0, 8.0, false}}) {
        TFftPsfEngine e;
        ComputeFromGrid(e, WavefrontGridOf(32, [t = tilt](double x, double) { return t * x; }), R, 64);
        EXPECT_NEAR(e.MaxPhaseStep(), tilt / R, 1e-12) << tilt << " " << R;
        EXPECT_EQ(e.ExceedsGrid(), exceeds) << tilt << " " << R;
    }
}

TEST_F(DetailPSFWindow, ItsProgressGoesToTheWindowAndItsPauseToTheView)
{
    Open(SlowMirror(-1, 0.05), DetailPSFSlot);
    RecordingProgress progress;
    w->UseProgressView(progress);
    host.Captions.clear();
    w->Redraw();
    const std::string c = " Detail FFT Point Spread Function";
    EXPECT_EQ(progress.Calls, (std::vector<std::string>{c, c + "   0% Done", c + "   25% Done", c + "   50% Done",
                                                         c + "   75% Done", c + "   100% Done", "Pause 250"}));
    EXPECT_EQ(host.Captions, (std::vector<std::string>{"Please wait ! Computing ...", w->NumberedCaption()}));
}

TEST_F(DetailPSFWindow, KeysChangeScaleUnitPaletteAndFocus)
{
    Open(SlowMirror(-1, 0.05), DetailPSFSlot);
    Cfg.DPSFScale = 15;
    w->KeyDown(TPlotKey::PageUp);
    EXPECT_EQ(Cfg.DPSFScale, 10);
    w->KeyDown(TPlotKey::Up);
    EXPECT_EQ(Cfg.DPSFScale, 11);
    w->KeyDown(TPlotKey::Insert);
    EXPECT_EQ(Cfg.DPSFScale, 128);
    w->KeyDown(TPlotKey::PageDown);
    EXPECT_EQ(Cfg.DPSFScale, 128);
    w->KeyDown(TPlotKey::Delete);
    EXPECT_EQ(Cfg.DPSFScale, 2);
    w->KeyDown(TPlotKey::Down);
    EXPECT_EQ(Cfg.DPSFScale, 2);
    Cfg.DPSFScale = 5;
    w->KeyDown(TPlotKey::PageUp);
    EXPECT_EQ(Cfg.DPSFScale, 2);
    Cfg.DPSFScaleUnit = psfUnitMillimetres;
    const uint8_t units[] = {psfUnitMicrons, psfUnitAiryDisks, psfUnitMillimetres};
    for (const uint8_t u : units) {
        w->KeyDown(TPlotKey::End);
        EXPECT_EQ(Cfg.DPSFScaleUnit, u);
    }
    w->KeyDown(TPlotKey::Space);
    w->KeyDown(TPlotKey::Back);
    w->KeyDown(TPlotKey::Home);
    EXPECT_EQ(Cfg.DPSFPalette, paletteGray);
    EXPECT_EQ(Cfg.DPSFScaleUnit, psfUnitMillimetres);
    EXPECT_EQ(Cfg.DPSFScale, 15);
    EXPECT_FALSE(Cfg.DPSFInvScaling);
    const double bfl = w->Design().GetBFL();
    w->KeyDown(TPlotKey::Right);
    EXPECT_NEAR(w->Design().GetBFL(), bfl + 0.01, 1e-12);
}

// Over the PSF the read-out gives the image-plane offset in the unit and
// the brightness shown; over the bar its brightness; elsewhere nothing.
TEST_F(DetailPSFWindow, TheReadoutShowsTheOffsetAndTheBrightness)
{
    Cfg.DPSFScaleUnit = psfUnitMicrons;
    Open(SlowMirror(-1, 0.0), DetailPSFSlot);
    const std::string base = w->NumberedCaption();
    auto [x, y] = PixelOf(300, 210);
    w->MouseMove(x, y);
    double X = 1, Y = 1, I = 0;
    std::string c = host.LastCaption();
    ASSERT_EQ(std::sscanf(c.c_str() + base.size(), "    X=%lf [mc]   Y=%lf [mc]   I=%lf [Intensity]", &X, &Y, &I), 3)
        << c;
    EXPECT_NEAR(X, 0, w->ScaleTexts().CellMm * 1000);
    EXPECT_NEAR(Y, 0, w->ScaleTexts().CellMm * 1000);
    // Near the peak of a perfect pupil: the squares of the cells reach two
    // units beyond them, so the cell shown here may be one of the next few.
    EXPECT_GT(I, 0.8);
    // Ten cells right: ten cells of 2R lambda F# / N.
    std::tie(x, y) = PixelOf(310, 210);
    w->MouseMove(x, y);
    c = host.LastCaption();
    ASSERT_EQ(std::sscanf(c.c_str() + base.size(), "    X=%lf [mc]", &X), 1) << c;
    EXPECT_NEAR(X, 10 * w->ScaleTexts().CellMm * 1000, w->ScaleTexts().CellMm * 1000);
    std::tie(x, y) = PixelOf(110, 80 + 64);
    w->MouseMove(x, y);
    c = host.LastCaption();
    ASSERT_EQ(std::sscanf(c.c_str() + base.size(), "    I=%lf [Intensity]", &I), 1) << c;
    EXPECT_NEAR(I, 0.25, 0.01);
    std::tie(x, y) = PixelOf(600, 30);
    w->MouseMove(x, y);
    EXPECT_EQ(host.LastCaption(), base);
}

// The dialog: settings and slot 40, no "All", the scale's largest value
// following the display grid, its record through Save and Load, and Restore.
TEST(DetailPSFDialog, OpensStoresSavesLoadsAndRestores)
{
    Cfg.ConfigPath = MakeTempFolder();
    Globals.DsgFileName = "CookeTriplet.dsg";
    auto cooke = ShippedDesign("CookeTriplet.dsg");
    Selection.AnalysisFLD[DetailPSFSlot] = cooke->Fields.GetItem(0)->ID;
    Selection.AnalysisWL[DetailPSFSlot] = cooke->Wavelengths.GetItem(1)->ID;
    Cfg.DPSFDisplayGridSize = 1000;  // no size of the list: shown and computed as 32
    Cfg.DPSFSampleGridSize = 128;
    TDetailPSFDlg dlg(*cooke);
    dlg.Open();
    EXPECT_EQ(dlg.ComboFLD.Count(), 3);
    EXPECT_EQ(dlg.ComboWL.Index, 1);
    EXPECT_EQ(dlg.ComboDisplayGrid, 0);
    EXPECT_EQ(dlg.ComboSampleGrid, 2);
    EXPECT_EQ(dlg.EdScaleMax, 64);
    EXPECT_EQ(dlg.DisplayGridItems(), 7);
    dlg.ComboDisplayGrid = 5;
    dlg.GridChanged();
    EXPECT_EQ(dlg.EdScaleMax, 1024);
    dlg.ComboDisplayGrid = 6;
    dlg.GridChanged();
    EXPECT_EQ(dlg.EdScaleMax, 1024);  // 2048 leaves it
    dlg.EdScale = 40;
    dlg.ComboUnits = 2;
    dlg.ComboPalette = paletteBlue;
    dlg.CbInvScale = true;
    dlg.Save();
    const TDetailPSFRec& r = SettingsRecs.Analysis.DetailPSF;
    EXPECT_EQ(r.Valid, 1);
    EXPECT_EQ(r.EdScale, 40);
    EXPECT_EQ(r.ComboDisplayGrid, 6);
    EXPECT_EQ(r.ComboUnits, 2);
    dlg.Restore();
    EXPECT_EQ(dlg.EdScale, 15);
    EXPECT_EQ(dlg.ComboPalette, paletteGray);
    EXPECT_EQ(dlg.ComboUnits, 0);
    EXPECT_EQ(dlg.ComboSampleGrid, 1);
    EXPECT_EQ(dlg.ComboDisplayGrid, 2);
    EXPECT_FALSE(dlg.CbInvScale);
    SettingsRecs.Analysis.DetailPSF = {};
    dlg.Load();
    EXPECT_EQ(dlg.EdScale, 40);
    EXPECT_EQ(dlg.ComboDisplayGrid, 6);
    EXPECT_TRUE(dlg.CbInvScale);
    dlg.Accept();
    EXPECT_EQ(Cfg.DPSFDisplayGridSize, 2048);
    EXPECT_EQ(Cfg.DPSFScale, 40);
    EXPECT_EQ(Cfg.DPSFSampleGridSize, 128);
    EXPECT_EQ(Cfg.DPSFScaleUnit, psfUnitAiryDisks);
    EXPECT_EQ(Cfg.DPSFPalette, paletteBlue);
}

}  // namespace
