// The surface wavefront map: the wire surface of a defocused paraboloid is
// a paraboloid of revolution in the projection (heights against rho^2),
// every grid point's OPD is the kernel's, the projection's row shift and
// height scale, the base plane outside the pupil and of a flat wavefront,
// the keys, the caption under the pointer, and the dialog.
#include "analysis/wavefront/SurfaceWF.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "analysis/wavefront/MapFixtures.h"
#include "analysis/wavefront/SurfaceWFDlg.h"
#include "optics/WavefrontStats.h"
#include "optics/common/FieldServices.h"

namespace {

class SurfaceWFWindow : public MapWindowTest<TSurfaceWF> {
protected:
    // Where the point lies on the base plane (no height).
    static std::pair<double, double> Base(const TSurfaceWF::TWirePoint& p, double epd, int n, double scale)
    {
        const THomVector q = TransformVector(HomVector3D(p.X, p.Y, 0), TSurfaceWF::WireTransform(epd, n, scale));
        return {q[0], q[1]};
    }
};

constexpr double C = std::numbers::sqrt2 / 2;

// Each point rises above its place on the base plane by 20 SRFWFScale W /
// PTV times sqrt 2 / 2; for a defocus that is rho^2 times the rim's rise,
// the same all round: a paraboloid of revolution.
TEST_F(SurfaceWFWindow, TheDefocusedParaboloidIsAParaboloidOfRevolution)
{
    Cfg.SWFGridSize = 32;
    Cfg.SRFWFScale = 5;
    Open(SlowMirror(-1, 1.0), SurfaceWFSlot);
    ASSERT_EQ(w->GridSteps(), 32);
    const auto& rows = w->Rows();
    ASSERT_EQ(rows.size(), 33u);
    const double rimRise = C * 20 * 5 * DefocusRimWaves(1.0) / w->Ptv();
    EXPECT_NEAR(w->Ptv(), DefocusRimWaves(1.0), 3e-3 * DefocusRimWaves(1.0));
    const double sign = rows[16][0].Opd < 0 ? -1 : 1;  // the rim on the x axis
    int inside = 0;
    for (const auto& row : rows) {
        ASSERT_EQ(row.size(), 33u);
        for (const TSurfaceWF::TWirePoint& p : row) {
            const auto [bx, by] = Base(p, 100, 32, 5);
            EXPECT_NEAR(p.PlotX, bx, 1e-9);
            const double rho2 = (p.X * p.X + p.Y * p.Y) / (50.0 * 50.0);
            if (rho2 > 1) {
                EXPECT_EQ(p.Opd, 0);
                EXPECT_NEAR(p.PlotY, by, 1e-9);  // the corners lie on the base plane
                continue;
            }
            ++inside;
            EXPECT_NEAR(p.PlotY - by, sign * rimRise * rho2, 4e-3 * rimRise) << p.X << " " << p.Y;
        }
    }
    EXPECT_GT(inside, 700);
    // Row j + 1 lies round(256 / 32) = 8 units right of row j, and its base
    // (160 / EPD) (EPD / 32) sqrt 2 / 2 units up.
    EXPECT_NEAR(rows[1][0].PlotX - rows[0][0].PlotX, 8, 1e-9);
    EXPECT_NEAR(rows[1][0].PlotY - rows[0][0].PlotY, C * 160.0 / 32, 1e-9);
    EXPECT_NEAR(rows[0][32].PlotX - rows[0][0].PlotX, 320, 1e-9);
    EXPECT_NEAR(rows[0][0].PlotX, 40, 1e-9);  // 200 - 160
}

// With SRFWFScale 1 a wavefront from -0.25 to +0.25 waves (PTV 0.5) spans
// 20 sqrt 2 / 2 units from trough to crest; rows of a grid of 54 steps move
// by round(256 / 54) = 5 units.
TEST(SurfaceWFProjection, HeightScaleAndRowShift)
{
    const THomMatrix m = TSurfaceWF::WireTransform(100, 32, 1);
    const double crest = TransformVector(HomVector3D(0, 0, 0.25 / 0.5), m)[1];
    const double trough = TransformVector(HomVector3D(0, 0, -0.25 / 0.5), m)[1];
    EXPECT_NEAR(crest - trough, 20 * C, 1e-12);
    const THomMatrix m54 = TSurfaceWF::WireTransform(100, 54, 1);
    const double row0 = TransformVector(HomVector3D(0, -50, 0), m54)[0];
    const double row1 = TransformVector(HomVector3D(0, -50 + 100.0 / 54, 0), m54)[0];
    EXPECT_NEAR(row1 - row0, 5, 1e-9);
    EXPECT_EQ(TSurfaceWF::GridStepsOf(0), 2);
    EXPECT_EQ(TSurfaceWF::GridStepsOf(100000), 256);
}

TEST_F(SurfaceWFWindow, EveryGridPointIsTheKernelsOpdAndTheRowsAreDrawn)
{
    Cfg.SWFGridSize = 64;
    auto d = ShippedDesign("CookeTriplet.dsg");
    Open(std::move(d), SurfaceWFSlot);
    Selection.AnalysisFLD[SurfaceWFSlot] = global->Fields.GetItem(1)->ID;
    Selection.AnalysisWL[SurfaceWFSlot] = global->Wavelengths.GetItem(1)->ID;
    w->Redraw();
    TDsgDataObj copy;
    copy.Assign(w->Design());
    SetFieldPoint(1, copy);
    const double R = OpdReferenceRadius(copy), lambda = copy.Wavelengths.GetItem(1)->GetValueMm();
    int checked = 0;
    for (size_t j = 0; j < w->Rows().size(); j += 7)
        for (size_t i = 0; i < w->Rows()[j].size(); i += 5) {
            const TSurfaceWF::TWirePoint& p = w->Rows()[j][i];
            const double r = std::hypot(p.X, p.Y);
            if (r > copy.EPD / 2) continue;
            const double kernel = CalcPointOPD(1, copy, lambda, R, r, std::atan2(p.X, p.Y) * 180 / std::numbers::pi);
            EXPECT_NEAR(p.Opd, kernel, 1e-12 * std::max(1.0, std::fabs(kernel)));
            ++checked;
        }
    EXPECT_GT(checked, 50);
    // 65 rows of 64 segments each (the segments that a pixel holds whole
    // show as none).
    int lines = 0;
    for (const std::string& l : host.Canvas->Log) lines += l.rfind("Line ", 0) == 0;
    EXPECT_GT(lines, 65 * 40);
}

// A flat wavefront has no peak-to-valley to scale by: it lies flat.
TEST_F(SurfaceWFWindow, AFlatWavefrontIsDrawnFlat)
{
    Cfg.SWFGridSize = 32;
    Open(SlowMirror(-1, 0.0), SurfaceWFSlot);
    for (const auto& row : w->Rows())
        for (const TSurfaceWF::TWirePoint& p : row) {
            const double rise = p.PlotY - Base(p, 100, 32, Cfg.SRFWFScale).second;
            if (w->Ptv() == 0) EXPECT_EQ(rise, 0);
            else EXPECT_LE(std::fabs(rise), C * 20 * Cfg.SRFWFScale);
        }
}

TEST_F(SurfaceWFWindow, KeysChangeScaleGridRotationAndFocus)
{
    Cfg.SWFGridSize = 64;
    Open(SlowMirror(-1, 1.0), SurfaceWFSlot);
    for (const int32_t g : {54, 44, 34, 24, 14, 14}) {
        w->KeyDown(TPlotKey::Delete);
        EXPECT_EQ(Cfg.SWFGridSize, g);
    }
    for (const int32_t g : {24, 34, 44, 54, 54}) {
        w->KeyDown(TPlotKey::Insert);
        EXPECT_EQ(Cfg.SWFGridSize, g);
    }
    EXPECT_EQ(w->GridSteps(), 54);
    Cfg.SRFWFScale = 1;
    w->KeyDown(TPlotKey::Up);
    EXPECT_EQ(Cfg.SRFWFScale, 1.5f);
    w->KeyDown(TPlotKey::Down);
    w->KeyDown(TPlotKey::Down);
    w->KeyDown(TPlotKey::Down);
    EXPECT_EQ(Cfg.SRFWFScale, 0);
    for (const int32_t r : {90, 180, 270, 0}) {
        w->KeyDown(TPlotKey::Space);
        EXPECT_EQ(Cfg.Rotation, r);
    }
    Cfg.GridSize = 10;
    w->KeyDown(TPlotKey::Home);
    EXPECT_EQ(Cfg.SRFWFScale, 1);
    EXPECT_EQ(Cfg.GridSize, 45);
    const double bfl = w->Design().GetBFL();
    w->KeyDown(TPlotKey::Left);
    EXPECT_NEAR(w->Design().GetBFL(), bfl - 0.05, 1e-12);
}

// The window has no Show Cursor item: the pointer brings the numbered
// caption back wherever it is.
TEST_F(SurfaceWFWindow, ThePointerShowsTheNumberedCaption)
{
    Open(SlowMirror(-1, 1.0), SurfaceWFSlot);
    EXPECT_FALSE(w->Menu().Has("MiShowCursor"));
    host.SetCaption("something else");
    w->MouseMove(200, 150);
    EXPECT_EQ(host.LastCaption(), w->NumberedCaption());
}

TEST(SurfaceWFDialog, GridSizesRecordAndRestore)
{
    Cfg.ConfigPath = MakeTempFolder();
    Globals.DsgFileName = "CookeTriplet.dsg";
    auto cooke = ShippedDesign("CookeTriplet.dsg");
    Selection.AnalysisFLD[SurfaceWFSlot] = cooke->Fields.GetItem(2)->ID;
    Selection.AnalysisWL[SurfaceWFSlot] = cooke->Wavelengths.GetItem(0)->ID;
    for (const auto& [setting, item] : {std::pair{64, 1}, std::pair{128, 2}, std::pair{256, 3}, std::pair{54, 0}}) {
        Cfg.SWFGridSize = setting;
        TSurfaceWFDlg dlg(*cooke);
        dlg.Open();
        EXPECT_EQ(dlg.ComboGridSize, item) << setting;
    }
    Cfg.SRFWFScale = 2.5f;
    Cfg.SWFUseWLColor = false;
    TSurfaceWFDlg dlg(*cooke);
    dlg.Open();
    EXPECT_EQ(dlg.ComboFLD.Count(), 3);
    EXPECT_EQ(dlg.ComboFLD.Index, 2);
    EXPECT_EQ(dlg.EdScale, 2.5);
    EXPECT_FALSE(dlg.CbUseWLColor);
    dlg.ComboGridSize = 2;
    dlg.EdBFL = 40;
    dlg.Save();
    const TSurfaceWFRec& r = SettingsRecs.Analysis.SurfaceWF;
    EXPECT_EQ(r.Valid, 1);
    EXPECT_EQ(r.ComboGridSize, 2);
    EXPECT_EQ(r.EdScale, 2.5f);
    EXPECT_EQ(r.ComboFLD, 2);
    dlg.Restore();
    EXPECT_EQ(dlg.EdScale, 1);
    EXPECT_EQ(dlg.ComboGridSize, 0);
    EXPECT_EQ(dlg.EdBFL, cooke->GetBFL());
    dlg.CbUseWLColor = true;
    dlg.Load();
    EXPECT_EQ(dlg.ComboGridSize, 2);
    EXPECT_EQ(dlg.EdBFL, 40);
    EXPECT_TRUE(dlg.CbUseWLColor);  // not in the record
    dlg.Accept();
    EXPECT_EQ(Cfg.SWFGridSize, 128);
    EXPECT_EQ(Cfg.SRFWFScale, 2.5f);
    EXPECT_TRUE(Cfg.SWFUseWLColor);
    EXPECT_EQ(dlg.DialogDesign().GetBFL(), 40);
}

}  // namespace
