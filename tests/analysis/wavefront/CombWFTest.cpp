// The wavefront combination plot on a defocused paraboloid and the Cooke
// triplet: the fans' automatic and set scales, the map against the defocus
// term and against the kernel at every point, its sample grid, the
// read-out in each panel and the empty quarter, the keys and the dialog's
// own controls.
#include "analysis/wavefront/CombWF.h"

#include <gtest/gtest.h>

#include <cmath>

#include "analysis/energy/FalseColorPalettes.h"
#include "analysis/wavefront/MapFixtures.h"
#include "analysis/wavefront/WFMapDlg.h"
#include "optics/WavefrontStats.h"
#include "optics/common/FieldServices.h"

namespace {

class CombWFWindow : public MapWindowTest<TCombWF> {};

TEST_F(CombWFWindow, FansAndMapOfADefocusAtTheirScales)
{
    Open(SlowMirror(-1, 1.0), CombWFSlot);
    TDsgDataObj d;
    d.Assign(w->Design());
    // The automatic scale: the field's largest OPD along the tangential
    // radius; 128 plot units across a fan stand for it.
    EXPECT_EQ(w->FullScale(), MaxOpdForField(0, d));
    EXPECT_NEAR(w->FullScale(), DefocusRimWaves(1.0), 0.01);
    EXPECT_EQ(w->OpdScale(), 128 / w->FullScale());
    EXPECT_EQ(w->PupilScale(), 128.0 / 100);
    const std::vector<TPolarPoint>& p = w->MapPoints();
    // 38 heights a radius, EPD/2 down by EPD/75.
    EXPECT_EQ(p.size(), 360u * 38);
    const double rim = DefocusRimWaves(1.0), sign = w->MapOpd().front() < 0 ? -1 : 1;
    for (size_t k = 0; k < p.size(); k += 13)
        EXPECT_NEAR(w->MapOpd()[k], sign * rim * (p[k].H / 50) * (p[k].H / 50), 3e-3 * rim);
    Cfg.CWFScale = 10;
    w->Redraw();
    EXPECT_EQ(w->FullScale(), 10);
}

TEST_F(CombWFWindow, TheMapIsTheKernelsOpdAtEveryPoint)
{
    Open(ShippedDesign("CookeTriplet.dsg"), CombWFSlot);
    Selection.AnalysisFLD[CombWFSlot] = global->Fields.GetItem(2)->ID;
    Selection.AnalysisWL[CombWFSlot] = global->Wavelengths.GetItem(2)->ID;
    w->Redraw();
    TDsgDataObj copy;
    copy.Assign(w->Design());
    SetFieldPoint(2, copy);
    const double R = OpdReferenceRadius(copy), lambda = copy.Wavelengths.GetItem(2)->GetValueMm();
    for (size_t k = 0; k < w->MapPoints().size(); k += 311) {
        const TPolarPoint& q = w->MapPoints()[k];
        const double kernel = CalcPointOPD(2, copy, lambda, R, q.H, q.A);
        EXPECT_NEAR(w->MapOpd()[k], kernel, 1e-12 * std::max(1.0, std::fabs(kernel)));
    }
    double rms = 0, ptv = 0, strehl = 0;
    CalcWavefrontStatsPolar(2, copy, lambda, rms, ptv, strehl);
    EXPECT_EQ(w->Rms(), rms);
    EXPECT_EQ(w->Ptv(), ptv);
}

// Each panel reads its own quantity; the empty quarter leaves the caption.
TEST_F(CombWFWindow, TheReadoutOfEachPanel)
{
    Open(SlowMirror(-1, 1.0), CombWFSlot);
    const std::string base = w->NumberedCaption();
    const auto at = [&](double wx, double wy) {
        const auto [x, y] = PixelOf(wx, wy);
        w->MouseMove(x, y);
        return host.LastCaption().substr(base.size());
    };
    double a = 0, b = 0, c = 0;
    // The tangential fan: 32 units left of the axis is a quarter of the scale.
    ASSERT_EQ(std::sscanf(at(160 - 32, 315 + 32).c_str(), "    Wa=%lf [waves]   YP=%lf [mm]", &a, &b), 2);
    EXPECT_NEAR(a, w->FullScale() / 4, 0.02 * w->FullScale());
    EXPECT_NEAR(b, 25, 1);
    ASSERT_EQ(std::sscanf(at(480 + 32, 105 - 16).c_str(), "    XP=%lf [mm]   Wa=%lf [waves]", &a, &b), 2);
    EXPECT_NEAR(a, 25, 1);
    EXPECT_NEAR(b, -w->FullScale() / 8, 0.02 * w->FullScale());
    ASSERT_EQ(std::sscanf(at(480, 315 + 60).c_str(), "    X=%lf   Y=%lf   Wa=%lf [waves]", &a, &b, &c), 3);
    EXPECT_NEAR(b, 60 / 1.28, 1);
    EXPECT_NEAR(std::fabs(c), DefocusRimWaves(1.0) * std::pow(60 / 1.28 / 50, 2), 0.06 * DefocusRimWaves(1.0));
    ASSERT_EQ(std::sscanf(at(385, 315).c_str(), "    Wa=%lf [waves]", &a), 1);  // the bar's middle
    EXPECT_NEAR(a, w->Extremes().Min + w->Ptv() / 2, 0.02 * w->Ptv());
    host.SetCaption("kept");
    const auto [x, y] = PixelOf(100, 100);
    w->MouseMove(x, y);
    EXPECT_EQ(host.LastCaption(), "kept");
    EXPECT_EQ(at(600, 400), "");  // the map's quarter off the map
}

TEST_F(CombWFWindow, Keys)
{
    Open(SlowMirror(-1, 1.0), CombWFSlot);
    Cfg.CWFPalette = paletteRed;
    w->KeyDown(TPlotKey::Space);
    EXPECT_EQ(Cfg.CWFPalette, paletteGray);
    w->KeyDown(TPlotKey::Back);
    EXPECT_TRUE(Cfg.CWFInvScaling);
    w->KeyDown(TPlotKey::Home);
    EXPECT_EQ(Cfg.CWFPalette, paletteGray);
    EXPECT_FALSE(Cfg.CWFInvScaling);
    const double bfl = w->Design().GetBFL();
    w->KeyDown(TPlotKey::Right);
    EXPECT_NEAR(w->Design().GetBFL(), bfl + 0.05, 1e-12);
}

// The combination dialog: the map dialog's controls on slot 31 and block
// 23, with the fans' scale, ray number and grid, which neither the record
// nor Restore touches.
TEST(CombWFDialog, TheFansControlsStayOutOfTheRecordAndRestore)
{
    Cfg.ConfigPath = MakeTempFolder();
    Globals.DsgFileName = "CookeTriplet.dsg";
    auto cooke = ShippedDesign("CookeTriplet.dsg");
    Selection.AnalysisFLD[CombWFSlot] = cooke->Fields.GetItem(0)->ID;
    Selection.AnalysisWL[CombWFSlot] = cooke->Wavelengths.GetItem(0)->ID;
    Cfg.CWFScale = 0.5f;
    Cfg.CWFDensity = 7;
    Cfg.CWFShowGrid = true;
    TCombWFDlg dlg(*cooke);
    dlg.Open();
    EXPECT_EQ(dlg.ComboWL.Count(), 3);
    EXPECT_EQ(dlg.EdScale, 0.5);
    EXPECT_EQ(dlg.ComboDensity, 7);
    EXPECT_TRUE(dlg.CbShowGrid && dlg.HasLimit());
    dlg.EdScale = 2;
    dlg.ComboDensity = 9;
    dlg.Restore();
    EXPECT_EQ(dlg.EdScale, 2);
    EXPECT_EQ(dlg.ComboDensity, 9);
    dlg.Save();
    EXPECT_EQ(SettingsRecs.Analysis.WFMap.Valid, 1);
    dlg.Accept();
    EXPECT_EQ(Cfg.CWFScale, 2);
    EXPECT_EQ(Cfg.CWFDensity, 9);
    EXPECT_EQ(Selection.AnalysisWL[CombWFSlot], cooke->Wavelengths.GetItem(0)->ID);
}

}  // namespace
