// The detail wavefront map on slow mirrors and the Cooke triplet: the map
// of a defocused paraboloid against the defocus term rho^2 and of a sphere
// against its spherical aberration rho^4, every map point against the
// wavefront kernel at that pupil point, the sample grid with and without
// an obstruction, the palette fraction rules, the keys and the read-out.
#include "analysis/wavefront/DetailWF.h"

#include <gtest/gtest.h>

#include <cmath>

#include "analysis/energy/FalseColorPalettes.h"
#include "analysis/frame/FrameTexts.h"
#include "analysis/frame/PlotValueGrid.h"
#include "analysis/wavefront/MapFixtures.h"
#include "analysis/wavefront/WFMapDlg.h"
#include "base/FormatReal.h"
#include "optics/WavefrontStats.h"
#include "optics/common/ChiefRay.h"
#include "optics/common/FieldServices.h"

namespace {

class DetailWFWindow : public MapWindowTest<TDetailWF> {
protected:
    // The map's OPD against rim x f(rho) of one sign, rho the pupil height
    // over its rim.
    template <class F>
    void ExpectMap(double rim, F&& f, double tolerance)
    {
        const std::vector<TPolarPoint>& p = w->MapPoints();
        const std::vector<double>& opd = w->MapOpd();
        ASSERT_EQ(p.size(), opd.size());
        const double sign = opd.front() < 0 ? -1 : 1;
        for (size_t k = 0; k < p.size(); ++k) {
            const double rho = p[k].H / 50;
            EXPECT_NEAR(opd[k], sign * rim * f(rho), tolerance * rim) << p[k].H << " at " << p[k].A;
        }
    }
};

TEST_F(DetailWFWindow, TheDefocusedParaboloidsMapIsTheDefocusTerm)
{
    Open(SlowMirror(-1, 1.0), DetailWFSlot);
    const double rim = DefocusRimWaves(1.0);  // 2.27 waves
    ExpectMap(rim, [](double rho) { return rho * rho; }, 3e-3);
    // The extremes are the rim and 0, the polar statistics' PTV the rim;
    // the RMS of a defocus is rim / sqrt(12) about its mean.
    const TOpdExtremes& e = w->Extremes();
    EXPECT_NEAR(std::fabs(e.Min) + std::fabs(e.Max), rim, 3e-3 * rim);
    EXPECT_TRUE(e.Min == 0 || e.Max == 0);
    EXPECT_EQ(e.MinText, FormatReal(6, 3, e.Min));
    EXPECT_NEAR(w->Ptv(), rim, 3e-3 * rim);
    EXPECT_NEAR(w->Rms(), rim / std::sqrt(12.0), 0.02 * rim);
    EXPECT_EQ(w->Strehl(), StrehlFromRms(w->Rms()));
    EXPECT_EQ(w->MapScale(), 256.0 / 100);
    EXPECT_EQ(w->FieldText(), global->Fields.GetItem(0)->GetYFieldText());
    EXPECT_EQ(w->WavelengthText(), global->Wavelengths.GetItem(0)->GetValueText() + " mc");
}

TEST_F(DetailWFWindow, TheSphericalMirrorsMapIsItsSphericalAberration)
{
    Open(SlowMirror(0, 0), DetailWFSlot);
    ExpectMap(SphereRimWaves, [](double rho) { return std::pow(rho, 4); }, 4e-3);
    EXPECT_NEAR(w->Ptv(), SphereRimWaves, 4e-3 * SphereRimWaves);
}

// Each point of the map of an oblique field of the Cooke triplet is the
// OPD the wavefront kernel gives at that pupil point, the whole circle of
// angles sampled (the oblique pupil is not symmetric about every axis).
TEST_F(DetailWFWindow, EveryMapPointIsTheKernelsOpdAtItsPupilPoint)
{
    auto d = ShippedDesign("CookeTriplet.dsg");
    Open(std::move(d), DetailWFSlot);
    Selection.AnalysisFLD[DetailWFSlot] = global->Fields.GetItem(2)->ID;
    Selection.AnalysisWL[DetailWFSlot] = global->Wavelengths.GetItem(0)->ID;
    w->Redraw();
    TDsgDataObj copy;
    copy.Assign(w->Design());
    SetFieldPoint(2, copy);
    const double R = OpdReferenceRadius(copy), lambda = copy.Wavelengths.GetItem(0)->GetValueMm();
    const std::vector<TPolarPoint>& p = w->MapPoints();
    // 50 heights, and a 51st near the centre where the steps of a single
    // fall short of it.
    ASSERT_EQ(p.size() % 360, 0u);
    const size_t heights = p.size() / 360;
    EXPECT_TRUE(heights == 50 || heights == 51) << heights;
    EXPECT_EQ(p.front().H, static_cast<float>(copy.EPD / 2));
    EXPECT_EQ(p[heights].A, 1);
    for (size_t k = 0; k < p.size(); k += 397) {
        const double kernel = CalcPointOPD(0, copy, lambda, R, p[k].H, p[k].A);
        EXPECT_NEAR(w->MapOpd()[k], kernel, 1e-12 * std::max(1.0, std::fabs(kernel))) << k;
    }
    // The oblique wavefront is even in x: the point at a and at 360 - a agree,
    // while the tangential section is not even in y.
    EXPECT_NEAR(w->MapOpd()[30 * heights], w->MapOpd()[330 * heights], 1e-9);
    EXPECT_GT(std::fabs(w->MapOpd()[0] - w->MapOpd()[180 * heights]), 1e-3);
    EXPECT_EQ(w->FieldText(), global->Fields.GetItem(2)->GetYFieldText());
}

TEST(OpdMapPoints, HeightsStepDownToTheObstruction)
{
    // An open pupil: 50 heights from the rim, the last one EPD / 100.
    const std::vector<TPolarPoint> open = PolarMapPoints(100, 0, 1, 100);
    EXPECT_EQ(open.size(), 360u * 50);
    EXPECT_EQ(open[0].H, 50);
    EXPECT_NEAR(open[49].H, 1, 1e-4);
    EXPECT_EQ(open[50].H, 50);
    EXPECT_EQ(open[50].A, 1);
    // An obstruction of 40 mm: heights above 20 only; one as large as the
    // pupil keeps the rim.
    for (const TPolarPoint& q : PolarMapPoints(100, 40, 5, 50)) EXPECT_GT(q.H, 20);
    const std::vector<TPolarPoint> rim = PolarMapPoints(100, 100, 5, 50);
    EXPECT_EQ(rim.size(), 72u);
    for (const TPolarPoint& q : rim) EXPECT_EQ(q.H, 50);
}

TEST(OpdMapFraction, NormalisedInverseClampedAndBlackedOut)
{
    TOpdMapStyle s;
    s.Ptv = 2;
    s.MinOpd = -0.5;
    EXPECT_EQ(OpdMapFraction(-0.5, s), 0);
    EXPECT_EQ(OpdMapFraction(0.5, s), 0.5);
    EXPECT_EQ(OpdMapFraction(3, s), 1);
    s.Inverse = true;
    EXPECT_EQ(OpdMapFraction(0.5, s), 0.5);
    EXPECT_EQ(OpdMapFraction(1, s), 0.25);
    // The blackout takes the darkest colour, also under the inverse scale,
    // and only for a wavefront beyond the limit.
    s.Limit = true;
    EXPECT_EQ(OpdMapFraction(0.05, s), 0);
    EXPECT_EQ(OpdMapFraction(-0.072, s), 0);
    EXPECT_EQ(OpdMapFraction(0.1, s), 1 - 0.3);
    s.Ptv = 0.07;  // within the limit: nothing blacked out
    EXPECT_EQ(OpdMapFraction(-0.5, s), 1);
    // A flat wavefront has no spread to normalise by.
    s.Ptv = 0;
    s.Limit = false;
    EXPECT_EQ(OpdMapFraction(0, s), 0);
    EXPECT_EQ(OpdOfFraction(0.25, 2, -0.5, false), 0);
    EXPECT_EQ(OpdOfFraction(0.25, 2, -0.5, true), 1);
}

TEST(PlotValueGrid, LaterSquaresCoverEarlierOnes)
{
    TPlotValueGrid g;
    EXPECT_FALSE(g.At(10, 10));
    g.FillSquare(10, 10, 2, 0.25);
    g.FillSquare(12, 10, 2, 0.75);
    EXPECT_EQ(g.At(8, 10), 0.25);
    EXPECT_EQ(g.At(10.4, 10), 0.75);
    EXPECT_EQ(g.At(14, 12), 0.75);
    EXPECT_FALSE(g.At(14.6, 10));
    EXPECT_FALSE(g.At(-3, 10));
    g.FillRect(-50, -50, 10, 10, 1);  // wholly outside: nothing
    g.FillRect(630, 410, 50, 50, 0.5);  // cut at the area's edge
    EXPECT_EQ(g.At(640, 420), 0.5);
    EXPECT_FALSE(g.At(641, 420));
    g.Clear();
    EXPECT_FALSE(g.At(10, 10));
}

TEST_F(DetailWFWindow, KeysChangeThePaletteTheScaleAndTheFocus)
{
    Open(SlowMirror(-1, 1.0), DetailWFSlot);
    Cfg.DWFPalette = paletteGray;
    for (int i = 0; i < 6; ++i) w->KeyDown(TPlotKey::Space);
    EXPECT_EQ(Cfg.DWFPalette, paletteGray);
    w->KeyDown(TPlotKey::Space);
    EXPECT_EQ(Cfg.DWFPalette, paletteTrue);
    w->KeyDown(TPlotKey::Back);
    EXPECT_TRUE(Cfg.DWFInvScaling);
    w->KeyDown(TPlotKey::Home);
    EXPECT_EQ(Cfg.DWFPalette, paletteGray);
    EXPECT_FALSE(Cfg.DWFInvScaling);
    const double bfl = w->Design().GetBFL();
    const int paints = host.Paints;
    w->KeyDown(TPlotKey::Right);
    EXPECT_NEAR(w->Design().GetBFL(), bfl + 0.05, 1e-12);
    w->KeyDown(TPlotKey::Left);
    w->KeyDown(TPlotKey::Left);
    EXPECT_NEAR(w->Design().GetBFL(), bfl - 0.05, 1e-12);
    EXPECT_EQ(host.Paints, paints + 3);
    EXPECT_EQ(global->GetBFL(), bfl);  // the window's copy only
    w->KeyDown(TPlotKey::Up);
    EXPECT_EQ(host.Paints, paints + 3);
}

// The read-out shows the pupil point and the OPD painted under the
// pointer, over the colour bar the bar's OPD, and nothing elsewhere.
TEST_F(DetailWFWindow, TheReadoutShowsThePupilPointAndItsOpd)
{
    Open(SlowMirror(-1, 1.0), DetailWFSlot);
    const std::string base = w->NumberedCaption();
    const TOpdExtremes e = w->Extremes();
    // The top of the pupil, 48 mm up, in a ring of the rim's OPD.
    auto [x, y] = PixelOf(320, 210 + 48 * w->MapScale());
    w->MouseMove(x, y);
    std::string c = host.LastCaption();
    ASSERT_EQ(c.rfind(base + "    X=", 0), 0u) << c;
    double X = 0, Y = 0, Wa = 0;
    ASSERT_EQ(std::sscanf(c.c_str() + base.size(), "    X=%lf [mm]   Y=%lf [mm]   Wa=%lf [waves]", &X, &Y, &Wa), 3) << c;
    EXPECT_NEAR(X, 0, 1);
    EXPECT_NEAR(Y, 48, 1);
    const double rim = DefocusRimWaves(1.0);
    EXPECT_NEAR(std::fabs(Wa), rim * 0.96 * 0.96, 0.05 * rim);
    // The colour bar, 3/4 up: 3/4 of the way from the least OPD to the greatest.
    std::tie(x, y) = PixelOf(110, 85 + 192);
    w->MouseMove(x, y);
    c = host.LastCaption();
    ASSERT_EQ(std::sscanf(c.c_str() + base.size(), "    Wa=%lf [waves]", &Wa), 1) << c;
    EXPECT_NEAR(Wa, e.Min + 0.75 * w->Ptv(), 0.01 * w->Ptv());
    // Inside the outline but off the pupil: the point, no OPD.
    std::tie(x, y) = PixelOf(180, 80);
    w->MouseMove(x, y);
    c = host.LastCaption();
    EXPECT_EQ(c.find("Wa="), std::string::npos) << c;
    EXPECT_NE(c.find("X="), std::string::npos) << c;
    std::tie(x, y) = PixelOf(600, 400);
    w->MouseMove(x, y);
    EXPECT_EQ(host.LastCaption(), base);
}

// The dialog: the detail map's settings and slot 29, lists without "All",
// its record TWFMapRec through Save and Load, and Restore.
TEST(DetailWFDialog, OpensStoresSavesLoadsAndRestores)
{
    Cfg.ConfigPath = MakeTempFolder();
    Globals.DsgFileName = "CookeTriplet.dsg";
    auto cooke = ShippedDesign("CookeTriplet.dsg");
    Selection.AnalysisFLD[DetailWFSlot] = cooke->Fields.GetItem(1)->ID;
    Selection.AnalysisWL[DetailWFSlot] = cooke->Wavelengths.GetItem(2)->ID;
    Cfg.DWFPalette = paletteRainbow;
    Cfg.DWFShowLimit = true;
    TDetailWFDlg dlg(*cooke);
    dlg.Open();
    EXPECT_EQ(dlg.ComboFLD.Count(), 3);  // no "All"
    EXPECT_EQ(dlg.ComboFLD.Index, 1);
    EXPECT_EQ(dlg.ComboWL.Index, 2);
    EXPECT_EQ(dlg.ComboPalette, paletteRainbow);
    EXPECT_TRUE(dlg.CbLimit);
    EXPECT_FALSE(dlg.HasDefocus());
    EXPECT_EQ(dlg.EdBFL, cooke->GetBFL());

    dlg.ComboFLD.Index = 2;
    dlg.EdBFL = 50;
    dlg.ComboPalette = paletteRed;
    dlg.CbInvScale = dlg.CbShowFrame = true;
    dlg.Save();
    EXPECT_TRUE(dlg.BtLoadEnabled);
    const TWFMapRec& r = SettingsRecs.Analysis.WFMap;
    EXPECT_EQ(r.Valid, 1);
    EXPECT_EQ(r.EdBFL, 50);
    EXPECT_EQ(r.ComboFLD, 2);
    EXPECT_EQ(r.ComboPalette, paletteRed);
    EXPECT_EQ(r.CbInvScale, 1);

    dlg.Restore();
    EXPECT_EQ(dlg.EdBFL, cooke->GetBFL());
    EXPECT_EQ(dlg.ComboFLD.Index, 1);  // the stored choice
    EXPECT_EQ(dlg.ComboPalette, paletteGray);
    EXPECT_FALSE(dlg.CbLimit || dlg.CbInvScale);
    EXPECT_TRUE(dlg.CbShowFrame);  // Restore leaves it

    SettingsRecs.Analysis.WFMap = {};
    dlg.Load();
    EXPECT_EQ(dlg.EdBFL, 50);
    EXPECT_EQ(dlg.ComboFLD.Index, 2);
    EXPECT_EQ(dlg.ComboPalette, paletteRed);
    EXPECT_TRUE(dlg.CbInvScale);

    dlg.Accept();
    EXPECT_EQ(Selection.AnalysisFLD[DetailWFSlot], cooke->Fields.GetItem(2)->ID);
    EXPECT_EQ(dlg.DialogDesign().GetBFL(), 50);
    EXPECT_EQ(dlg.DialogDesign().GetActiveFieldCount(), 1);
    EXPECT_EQ(Cfg.DWFPalette, paletteRed);
    EXPECT_TRUE(Cfg.DWFInvScaling && Cfg.DWFShowFrame && Cfg.DWFShowLimit);
}

}  // namespace
