// The ray distribution dialog, the points of the ray pattern window and its
// picture, whose scale comes from the current design's pupil.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <set>

#include "analysis/frame/FrameTestHost.h"
#include "analysis/spot/RayDistr.h"
#include "analysis/spot/RayDistrDlg.h"
#include "analysis/spot/RayPatternLayout.h"
#include "core/ArraySystem.h"
#include "core/Settings.h"
#include "optics/OptFixtures.h"

namespace {

// Carries no answer of its own: ExecModal returns mrNone, and the result a test wants is queued in
// TestUi().ModalResults, with the user's edits played by TestUi().OnModal.
class TRayDistrDialog : public TModalDialog {
public:
    std::string DialogName() const override { return "FrmRayDistrDlg"; }
    int ExecModal() override { return mrNone; }
};

TEST(RayDistrDlg, TheTotalOfEachKind)
{
    // Kind 0 is rings times arms: 10 x 36 = 360. The last argument plays no part here.
    EXPECT_EQ(TotalRaysText(0, 10, 36, 6), "Total 360 rays");
    // Kind 1 uses only the last argument: a centre ray plus 6, 12, ... 36 on six rings, 1 + 6 x 21
    // = 127.
    EXPECT_EQ(TotalRaysText(1, 10, 36, 6), "Total 127 rays");
    // Kind 2 is a full square grid with 6 steps to each side of the centre, (2 x 6 + 1)^2 = 169,
    // corners outside the pupil included.
    EXPECT_EQ(TotalRaysText(2, 10, 36, 6), "Total 169 rays");
}

TEST(RayDistrDlg, TheKindChoosesItsEditsAndTheTotalFollows)
{
    TRayDistrDlg dlg;
    dlg.Open();  // hexapolar, Rd 6
    EXPECT_EQ(dlg.LbTotalRays, "Total 127 rays");
    EXPECT_TRUE(dlg.RdEnabled);
    EXPECT_FALSE(dlg.NrEnabled);
    dlg.ComboRayDist = 0;
    dlg.PatternChanged();
    EXPECT_TRUE(dlg.NrEnabled && dlg.NaEnabled && !dlg.RdEnabled);
    EXPECT_EQ(dlg.LbTotalRays, "Total 180 rays");
    dlg.EditTextsChanged("10", "36", "6");
    EXPECT_EQ(dlg.LbTotalRays, "Total 360 rays");
    // Text that is not a number leaves both the total and EdNr at the last valid entry, here 10.
    dlg.EditTextsChanged("1x", "36", "6");
    EXPECT_EQ(dlg.LbTotalRays, "Total 360 rays");
    EXPECT_EQ(dlg.EdNr, 10);
}

TEST(RayDistrDlg, OnlyOkStoresThePattern)
{
    TRayDistrDialog widget;
    // Cancel has to run first: its expectations are the settings as they stood before the test,
    // and the OK pass overwrites them.
    for (const int result : {mrCancel, mrOk}) {
        TRayDistrDlg dlg;
        TestUi().ModalResults = {result};
        // Set anew on each pass, because the lambda holds a reference to that pass's dlg.
        TestUi().OnModal = [&](TModalDialog&) {
            dlg.ComboRayDist = 2;
            dlg.EditTextsChanged("12", "900", "8");
        };
        EXPECT_EQ(ExecuteSettingsDialog(dlg, widget, nullptr), result == mrOk);
        EXPECT_EQ(Cfg.RayPattern, result == mrOk ? 2 : 1);
        EXPECT_EQ(Cfg.Rd, result == mrOk ? 8 : 6);
        EXPECT_EQ(Cfg.Na, result == mrOk ? 360 : 36);  // kept within the spin edit's range
    }
}

// Keeps the order in which the points are produced and any duplicates, so it serves for counts and
// for pairs by index; Positions drops both.
std::vector<std::pair<double, double>> Points(const TPatternShape& s)
{
    std::vector<std::pair<double, double>> p;
    ForEachPatternPoint(s, [&](double x, double y) { p.emplace_back(x, y); });
    return p;
}

// The points as a set of rounded positions, mirrors of the same point once.
std::set<std::pair<long, long>> Positions(const TPatternShape& s)
{
    std::set<std::pair<long, long>> out;
    // Rounding to a millionth lets a mirrored point equal one computed from its own angle, and
    // turns -0.0 and 0.0 into the same key.
    for (const auto& [x, y] : Points(s)) out.emplace(std::lround(x * 1e6), std::lround(y * 1e6));
    return out;
}

TEST(RayPatternLayout, PolarRingsLieOnEqualAreasDownToTheObstruction)
{
    EXPECT_DOUBLE_EQ(PolarRingRadius(0, 10, 20, 0), 10);
    // Ring 0 is the outermost. Without an obstruction the squared radius falls by 100 / 10 a ring,
    // so ring 9 has 100 - 90 = 10 and the centre gets no ring.
    EXPECT_DOUBLE_EQ(PolarRingRadius(9, 10, 20, 0), 10 * std::sqrt(0.1));
    EXPECT_DOUBLE_EQ(PolarRingRadius(0, 10, 20, 4), 10);
    // With an obstruction of diameter 4 the last ring lies on its edge, radius 2: the squared
    // radius falls from 100 to 4 in nine equal steps of 96 / 9.
    EXPECT_DOUBLE_EQ(PolarRingRadius(9, 10, 20, 4), 2);
    // Equal areas between the rings.
    const double a0 = 100 - std::pow(PolarRingRadius(1, 10, 20, 4), 2);
    const double a1 = std::pow(PolarRingRadius(1, 10, 20, 4), 2) - std::pow(PolarRingRadius(2, 10, 20, 4), 2);
    EXPECT_NEAR(a0, a1, 1e-12);
    EXPECT_DOUBLE_EQ(PolarRingRadius(0, 1, 20, 4), 10);  // one ring: the pupil edge
}

// A Y field's half with its mirrors is the whole pupil's pattern; an X
// field's is that pattern turned by 90 degrees.
TEST(RayPatternLayout, EachFieldDirectionCoversThePupilWithItsMirrors)
{
    for (const uint8_t kind : {uint8_t{0}, uint8_t{1}, uint8_t{2}}) {
        const TPatternShape both{kind, 10, 36, 6, 20, 0, 2};
        TPatternShape y = both, x = both;
        y.Field = 1;
        x.Field = 0;
        EXPECT_EQ(Positions(y), Positions(both)) << int(kind);
        std::set<std::pair<long, long>> turned;
        // (x, y) becomes (y, -x), a clockwise quarter turn; on the rounded integers it is exact.
        for (const auto& [px, py] : Positions(both)) turned.emplace(py, -px);
        EXPECT_EQ(Positions(x), turned) << int(kind);
    }
    EXPECT_EQ(Points({0, 10, 36, 6, 20, 0, 2}).size(), 360u);
    // The ring points alone, 6 x 21, one less than the 127 of the dialog's total.
    EXPECT_EQ(Points({1, 10, 36, 6, 20, 0, 2}).size(), 126u);
    EXPECT_EQ(Points({2, 10, 36, 6, 20, 0, 2}).size(), 113u);  // of the 169, those within the pupil
}

TEST(RayPatternLayout, AnOddArmCountGivesMirroredPairs)
{
    // Y field: 0, 72 and 144 degrees, and the mirrors of the two off the meridian.
    const TPatternShape y{0, 1, 5, 6, 20, 0, 1};
    const auto points = Points(y);
    // Must stop the test on failure, since the loop below indexes up to 4.
    ASSERT_EQ(points.size(), 5u);
    // Point 0 lies on the meridian and has no mirror; the others come as neighbours, 1 with 2 and
    // 3 with 4.
    for (size_t i : {1u, 3u}) {
        EXPECT_DOUBLE_EQ(points[i].first, -points[i + 1].first);
        EXPECT_DOUBLE_EQ(points[i].second, points[i + 1].second);
    }
    for (const auto& [px, py] : points) EXPECT_NEAR(std::hypot(px, py), 10, 1e-12);
    // X field: from 90 degrees, so not the whole pupil's layout.
    EXPECT_NE(Positions({0, 1, 5, 6, 20, 0, 0}), Positions({0, 1, 5, 6, 20, 0, 2}));
}

TEST(RayPatternLayout, TheObstructionKeepsRaysOutOfItsShadow)
{
    // The obstruction is given as a diameter, 8, so the limit is a radius of 4; the tolerance
    // admits points on its very edge.
    for (const uint8_t kind : {uint8_t{1}, uint8_t{2}})
        for (const auto& [x, y] : Points({kind, 10, 36, 6, 20, 8, 2})) EXPECT_GE(std::hypot(x, y), 4 - 1e-12) << int(kind);
}

class RayDistrWindow : public ::testing::Test {
protected:
    // Declaration order matters: scope refers to the design and w to the host, so each must be
    // built after, and destroyed before, what it refers to.
    std::unique_ptr<TDsgDataObj> design = ParaboloidDesign(0);  // EPD 40
    CurrentDesignScope scope{*design};
    TFrameTestHost host;
    TRayDistr w{host};

    std::vector<std::pair<int, int>> PixelsOf(TColor color) const
    {
        std::vector<std::pair<int, int>> out;
        char want[16];
        // Must match the canvas log's colour format exactly, since the comparison is by text.
        std::snprintf(want, sizeof want, "0x%06X", color);
        for (const std::string& line : host.Canvas->Log) {
            int x = 0, y = 0;
            char c[16];
            // The width 15 leaves room for the terminating null in c[16].
            if (std::sscanf(line.c_str(), "Pixel %d,%d %15s", &x, &y, c) == 3 && std::string(c) == want)
                out.emplace_back(x, y);
        }
        return out;
    }
};

TEST_F(RayDistrWindow, ItsScaleComesFromTheDesignsPupilNotTheArraySystem)
{
    ArraySys.GlobalEPD = 0;  // a design read from a file leaves the array system empty
    Cfg.RayPattern = 1;
    Cfg.AnalysedField = 2;
    host.Window = &w;
    w.Shown("");
    EXPECT_EQ(host.Captions.front(), "Ray Pattern");
    ASSERT_EQ(host.Paints, 1);
    // The pupil's diameter of 40 mm spans 300 pixels, 7.5 pixels per mm.
    EXPECT_DOUBLE_EQ(w.Scale(), 300.0 / 40);
    const auto pixels = PixelsOf(clBlack);
    EXPECT_EQ(pixels.size(), 126u);
    // The outer ring at 150 pixels around the centre (175, 175).
    int outer = 0;
    for (const auto& [x, y] : pixels)
        if (std::abs(std::hypot(x - 175.0, y - 175.0) - 150) < 1) ++outer;
    // The sixth ring holds 6 x 6 points; the one pixel tolerance above absorbs rounding to whole
    // pixels.
    EXPECT_EQ(outer, 36);
    EXPECT_EQ(TRayDistr::StatusTexts(), (std::pair<std::string, std::string>{"XY Field", "Hexapolar Ray Pattern"}));
}

TEST_F(RayDistrWindow, ReadoutInMillimetresAndTheRuler)
{
    host.Window = &w;
    w.Shown("");
    // 75 / 7.5 = 10 mm and 30 / 7.5 = 4 mm; device y grows downwards, so a smaller y reads as a
    // positive Y.
    w.MouseMove(175 + 75, 175 - 30);
    EXPECT_EQ(host.LastCaption(), " Ray Pattern    X=10.00 [mm]   Y=4.00 [mm]");
    // Left of the picture area, which starts at x = 3 as the ruler lines below show, so the
    // read-out disappears.
    w.MouseMove(1, 100);
    EXPECT_EQ(host.LastCaption(), " Ray Pattern");
    w.Command(TFrameCommand::RulerBoth);
    EXPECT_TRUE(w.Menu().Checked("MiBothHV"));
    EXPECT_FALSE(w.Menu().Checked("MiNone"));
    // Leaves only the ruler's own lines to be counted.
    host.Canvas->Log.clear();
    w.MouseMove(100, 120);
    w.MouseMove(110, 130);
    // The second move draws the old lines again (wiping them) and the new ones.
    EXPECT_EQ(std::count(host.Canvas->Log.begin(), host.Canvas->Log.end(), "Line 3,120 347,120"), 2);
    EXPECT_EQ(std::count(host.Canvas->Log.begin(), host.Canvas->Log.end(), "Line 110,3 110,347"), 1);
    // The command toggles: while the cursor is shown the ruler items are disabled, and the second
    // call enables them again.
    w.Command(TFrameCommand::ShowCursor);
    EXPECT_FALSE(w.Menu().Enabled("MiBothHV"));
    w.Command(TFrameCommand::ShowCursor);
    EXPECT_TRUE(w.Menu().Enabled("MiBothHV"));
}

TEST_F(RayDistrWindow, BlackBackgroundIsTheGlobalSetting)
{
    host.Window = &w;
    w.Shown("");
    EXPECT_FALSE(w.Menu().Checked("MiBlackBkgr"));
    w.Command(TFrameCommand::BlackBackground);
    EXPECT_TRUE(Cfg.BlackBkgr);
    EXPECT_EQ(PixelsOf(clWhite).size(), 126u);
    w.KeyDown(TPlotKey::F10);
    EXPECT_TRUE(host.Closed);
}

TEST_F(RayDistrWindow, ADesignWithoutPupilShowsNoPoints)
{
    // Has to precede Shown, which takes the scale from the pupil.
    design->EPD = 0;
    host.Window = &w;
    w.Shown("");
    EXPECT_EQ(w.Scale(), 0);
    EXPECT_TRUE(PixelsOf(clBlack).empty());
    // Inside the picture, yet without coordinates: a scale of 0 cannot turn pixels into
    // millimetres.
    w.MouseMove(200, 200);
    EXPECT_EQ(host.LastCaption(), " Ray Pattern");
}

}  // namespace
