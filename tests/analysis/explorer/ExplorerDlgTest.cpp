// The Optical Explorer without widgets, on the shipped Cooke triplet as the
// current design: the bars' ranges and positions, the surface choice, each
// bar writing through the arrays into the design, the refocus of an inner
// distance, the refresh messages posted for the visible windows, the
// obstruction and field bars and Restore.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "analysis/explorer/ExplorerDlg.h"
#include "analysis/frame/RefreshRouting.h"
#include "base/FormatReal.h"
#include "core/ArraySystem.h"
#include "core/CoreGlobals.h"
#include "core/Def.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "optics/ArraySystemSync.h"
#include "optics/Paraxial.h"
#include "optics/ReportValueTexts.h"
#include "optics/ShippedDesigns.h"

namespace {

using B = TExplorerBar;

// Stands in for the program's windows. The dialog asks it which window classes are visible, and
// posted numbers are kept in order with repeats, so a test can compare the exact sequence. The
// test keeps the object and changes Visible between scrolls.
class TRecordingExplorerHost : public TExplorerHost {
public:
    std::set<std::string> Visible;
    std::vector<int> Posted;
    int Restores = 0;

    bool IsFormVisible(const std::string& className) override { return Visible.count(className) > 0; }
    void PostRefreshMessage(int message) override { Posted.push_back(message); }
    void RestoreDesign() override { ++Restores; }
};

// Works on a real design through the same globals as the program. The design becomes current
// before FormShow and FormActivate, because these take the surface range and the bar positions
// from it.
class Explorer : public ::testing::Test {
protected:
    void SetUp() override
    {
        design_ = ShippedDesign("CookeTriplet.dsg");
        Globals.CurrentDesign = design_.get();
        dlg_.FormShow();
        dlg_.FormActivate();
    }
    // Globals.CurrentDesign does not own the design. It is cleared here because design_ is
    // destroyed with the fixture and the pointer would otherwise dangle into the next test.
    void TearDown() override { Globals.CurrentDesign = nullptr; }

    TDsgDataObj& Design() { return *design_; }
    // Surfaces count from 1 and the image is the last one, so the count is also the image's index.
    int ImageSurface() const { return ArraySys.SurfaceCount; }
    // Drops whatever the surface change posted, so that a test compares the posts of its own
    // scrolls.
    void Select(int s)
    {
        dlg_.EdSurfaceChange(s);
        host_.Posted.clear();
    }

    std::unique_ptr<TDsgDataObj> design_;
    TRecordingExplorerHost host_;
    // Built from host_ and therefore declared after it; members are destroyed in reverse order, so
    // the dialog goes first.
    TExplorerDlg dlg_{host_};
};

TEST_F(Explorer, TheBarsSpanTheirRangesAndLoadTheirPositionsFromTheDesign)
{
    const struct {
        B Bar;
        TExplorerBarRange Range;
    } ranges[] = {{B::H, {0, 100000, 10}},        {B::R, {-1000000, 1000000, 10}}, {B::E, {0, 100000, 10}},
                  {B::D, {-1000000, 1000000, 10}}, {B::CO, {0, 100, 5}},           {B::W, {-5000, 5000, 10}}};
    for (const auto& r : ranges) {
        const TExplorerBarRange got = TExplorerDlg::Range(r.Bar);
        EXPECT_EQ(got.Min, r.Range.Min);
        EXPECT_EQ(got.Max, r.Range.Max);
        EXPECT_EQ(got.LargeChange, r.Range.LargeChange);
    }
    ASSERT_EQ(ImageSurface(), 7) << "six lens surfaces and the image";
    EXPECT_EQ(dlg_.SurfaceMin, 1);
    EXPECT_EQ(dlg_.SurfaceMax, ImageSurface());
    Select(3);
    // Lengths stand on the bars in hundredths, rounded to the nearest step: a height of 4.12 is
    // position 412.
    EXPECT_EQ(dlg_.PositionOf(B::H), static_cast<int>(std::nearbyint(ArraySys.SurfHeight[3] * 100)));
    EXPECT_EQ(dlg_.PositionOf(B::R), static_cast<int>(std::nearbyint(ArraySys.SurfRadius[3] * 100)));
    EXPECT_EQ(dlg_.PositionOf(B::D), static_cast<int>(std::nearbyint(ArraySys.SurfThickness[3] * 100)));
    EXPECT_NE(dlg_.PositionOf(B::R), 0);
    // A surface number beyond the system is held within it.
    dlg_.EdSurfaceChange(40);
    EXPECT_EQ(dlg_.ExplorerSurface, ImageSurface());
    // The labels of the first activation: no change yet, the focal lengths.
    dlg_.FormActivate();
    EXPECT_EQ(dlg_.LbVar, "");
    EXPECT_EQ(dlg_.LbFVal, FormatReal(6, 2, ArraySys.GlobalEFL));
}

TEST_F(Explorer, TheSurfaceChoiceEnablesTheBarsThatApply)
{
    // The flags follow the order H, R, E, D, CO, W. Surface 1 loses the distance, the image loses
    // height and eccentricity, and an inner surface has all six.
    const struct {
        int Surface;
        std::array<bool, ExplorerBarCount> Enabled;
    } cases[] = {
        {1, {true, true, true, false, true, true}},
        {4, {true, true, true, true, true, true}},
        {7, {false, true, false, true, true, true}},
    };
    for (const auto& c : cases) {
        Select(c.Surface);
        EXPECT_EQ(dlg_.Enabled, c.Enabled) << c.Surface;
    }
    // Surface 1's distance and the image surface's eccentricity change nothing.
    Select(1);
    // The distance bar moves the space in front of the chosen surface, which is stored as the
    // thickness of the surface before it. For surface 1 that is item 0.
    const double first = Design().Surfaces.GetItem(0)->Thickness;
    dlg_.Scroll(B::D, 500);
    EXPECT_EQ(Design().Surfaces.GetItem(0)->Thickness, first);
    Select(ImageSurface());
    dlg_.Scroll(B::E, 500);
    // The label is still empty because a scroll on a disabled bar returns without naming a
    // variable.
    EXPECT_EQ(dlg_.LbVar, "");
    EXPECT_TRUE(host_.Posted.empty());
}
TEST_F(Explorer, EachSurfaceBarWritesThroughIntoTheDesignAndRefreshes)
{
    host_.Visible = {"TFrmDetailSD"};
    Select(3);
    dlg_.Scroll(B::H, 412);
    EXPECT_DOUBLE_EQ(Design().Surfaces.GetItem(3)->SemiDiameter, 4.12);
    EXPECT_EQ(dlg_.LbVar, "h[3]");
    EXPECT_EQ(dlg_.LbVal, "  4.12");
    dlg_.Scroll(B::R, -2500);
    EXPECT_DOUBLE_EQ(Design().Surfaces.GetItem(3)->Radius, -25.0);
    EXPECT_EQ(Cfg.RayTraceType, DefRayTraceType);
    // The eccentricity is e^2 = -K.
    dlg_.Scroll(B::E, 1000);
    EXPECT_DOUBLE_EQ(Design().Surfaces.GetItem(3)->Conic, -1.0);
    EXPECT_EQ(dlg_.LbVal, "1.000");
    // One visible window and three scrolls give three posts; repeated numbers are not merged.
    EXPECT_EQ(host_.Posted, (std::vector<int>{WmUser + 0x08, WmUser + 0x08, WmUser + 0x08}));
    EXPECT_TRUE(Globals.DesignModified);
    // The arrays are filled from the design again when the window comes back.
    dlg_.FormActivate();
    // Both positions come back from the design, which shows that the scrolled values were stored
    // there and not just in the arrays.
    EXPECT_EQ(dlg_.PositionOf(B::H), 412);
    EXPECT_EQ(dlg_.PositionOf(B::E), 1000);
}

TEST_F(Explorer, AnInnerDistanceRefocusesWithoutRefreshAndTheImageDistanceRefreshes)
{
    host_.Visible = {"TFrmDetailSD", "TFrmSSvsFocus"};
    Select(4);
    // Position 120 is 1.2, written to item 3 because surface 4 is chosen.
    dlg_.Scroll(B::D, 120);
    EXPECT_TRUE(host_.Posted.empty()) << "an inner distance posts nothing";
    EXPECT_DOUBLE_EQ(Design().Surfaces.GetItem(3)->Thickness, 1.2);
    // The image plane stands at the paraxial focus of the changed system.
    TDsgDataObj expected;
    expected.Assign(Design());
    // Refocuses a copy of the already changed design. If the scroll had left the image plane where
    // it was, the copy's back focal length would differ from the design's.
    CalcFocalLengths(expected.GetPrimaryWLIndex(), expected, true);
    EXPECT_DOUBLE_EQ(Design().GetBFL(), expected.GetBFL());
    EXPECT_EQ(dlg_.LbBFLVal, GetDsgBFLText());

    Select(ImageSurface());
    // At the image the same bar sets the back focal length itself, 4000 / 100 = 40. Refocusing
    // here would undo the user's move at once.
    dlg_.Scroll(B::D, 4000);
    EXPECT_DOUBLE_EQ(Design().GetBFL(), 40.0) << "no refocus of the image distance";
    EXPECT_EQ(host_.Posted, std::vector<int>{WmUser + 0x08}) << "only the detail spot diagram's class is tested";
}

TEST_F(Explorer, TheImageSurfaceRadiusChoosesTheRayTrace)
{
    Select(ImageSurface());
    // A curved image, here of radius -5000 / 100 = -50, switches to ray trace type 1; radius 0
    // means a flat image and brings the default back.
    dlg_.Scroll(B::R, -5000);
    EXPECT_EQ(Cfg.RayTraceType, 1);
    EXPECT_DOUBLE_EQ(Design().Surfaces.GetItem(ImageSurface())->Radius, -50.0) << "no 100 mm jump";
    dlg_.Scroll(B::R, 0);
    EXPECT_EQ(Cfg.RayTraceType, DefRayTraceType);
}

TEST_F(Explorer, ThePostsFollowThePairsOfTheVisibleClasses)
{
    // The three spot classes share one number, and it is posted once for each visible class. The
    // expected lists are ordered, so a change of order fails too.
    const struct {
        std::set<std::string> Visible;
        std::vector<int> Posted;
    } cases[] = {
        {{}, {}},
        {{"TFrmSSvsFocus", "TFrmTangRA"}, {}},
        {{"TFrmMultiSD", "TFrmDetailSD", "TFrmMatrixSD"}, {WmUser + 0x08, WmUser + 0x08, WmUser + 0x08}},
        {{"TFrmFullFieldSD", "TFrmSphChrAberr", "TFrmCombPlot", "TFrmSurfaceWF"},
         {WmUser + 0x0D, WmUser + 0x12, WmUser + 0x06, WmUser + 0x08}},
    };
    for (const auto& c : cases) {
        host_.Visible = c.Visible;
        host_.Posted.clear();
        // The field bar serves here because it acts at every surface. Scrolling to the position it
        // already has still posts, as the later cases show.
        dlg_.Scroll(B::W, 150);
        EXPECT_EQ(host_.Posted, c.Posted) << c.Visible.size();
        EXPECT_EQ(host_.Posted, ExplorerMessagesFor({c.Visible.begin(), c.Visible.end()}));
    }
}

TEST_F(Explorer, ObstructionAndFieldBars)
{
    Design().EPD = 200;
    Cfg.CO = 40;
    dlg_.FormActivate();
    // The bar shows the obstruction as a percentage of the pupil diameter: 40 of 200 is 20, and
    // position 25 gives 50 back.
    EXPECT_EQ(dlg_.PositionOf(B::CO), 20);
    dlg_.Scroll(B::CO, 25);
    EXPECT_EQ(Cfg.CO, 50);
    EXPECT_EQ(dlg_.LbVar, "CO");
    EXPECT_EQ(dlg_.LbVal, "25 [%]");
    // The field bar counts in hundredths of a degree, so its end position 5000 is 50 degrees.
    dlg_.Scroll(B::W, 5000);
    EXPECT_FLOAT_EQ(Globals.AnalysedFieldAngle, 50.0f);
    EXPECT_EQ(dlg_.LbVal, "50.00\xB0");
    dlg_.Scroll(B::W, -9000);
    EXPECT_FLOAT_EQ(Globals.AnalysedFieldAngle, -50.0f) << "the range bounds the value";
    dlg_.Scroll(B::W, 1);
    EXPECT_FLOAT_EQ(Globals.AnalysedFieldAngle, 0.01f);
    // A design without a pupil puts the bar at 0 and the obstruction to 0.
    Design().EPD = 0;
    // Cfg.CO is still 50 at this point, and a percentage of a zero pupil has no value, so the
    // position must not come from the division.
    dlg_.FormActivate();
    EXPECT_EQ(dlg_.PositionOf(B::CO), 0);
    dlg_.Scroll(B::CO, 30);
    EXPECT_EQ(Cfg.CO, 0);
}

TEST_F(Explorer, RestoreReloadsTheDesignShowsItAndRefreshes)
{
    // The stand-in for the main window's reload puts the file's value back.
    const double fileValue = 7.99641868;
    // Overrides the recording version completely and so has to count the restore itself. Design is
    // borrowed from the fixture.
    struct TReloadHost : TRecordingExplorerHost {
        TDsgDataObj* Design = nullptr;
        double Value = 0;
        void RestoreDesign() override
        {
            ++Restores;
            Design->Surfaces.GetItem(2)->SemiDiameter = Value;
        }
    } reload;
    reload.Design = &Design();
    reload.Value = fileValue;
    reload.Visible = {"TFrmCombPlot"};
    TExplorerDlg dlg(reload);
    dlg.FormShow();
    dlg.EdSurfaceChange(2);
    dlg.Scroll(B::H, 100);
    // The scroll above has already posted for the visible window; clearing leaves the post made by
    // the restore.
    reload.Posted.clear();
    dlg.BtRestoreClick();
    EXPECT_EQ(reload.Restores, 1);
    EXPECT_EQ(dlg.LbVar, "");
    // 7.99641868 * 100 = 799.64 rounds to 800, where cutting off the decimals would give 799.
    EXPECT_EQ(dlg.PositionOf(B::H), 800);
    EXPECT_EQ(reload.Posted, std::vector<int>{WmUser + 0x0D});
}

// Uses no fixture, so no design is current. The fixture's TearDown leaves the pointer null for
// this case.
TEST(ExplorerEmpty, WithoutADesignOnlyTheObstructionAndFieldBarsAct)
{
    TRecordingExplorerHost host;
    TExplorerDlg dlg(host);
    dlg.FormShow();
    dlg.FormActivate();
    EXPECT_EQ(dlg.SurfaceMax, 1);
    EXPECT_EQ(dlg.Enabled, (std::array<bool, ExplorerBarCount>{false, false, false, false, true, true}));
    host.Visible = {"TFrmDetailSD"};
    // The height bar is disabled without a design, so nothing is posted although a window is
    // visible. The field bar sets a global value and needs no design.
    dlg.Scroll(B::H, 300);
    EXPECT_TRUE(host.Posted.empty());
    dlg.Scroll(B::W, 300);
    EXPECT_EQ(host.Posted, std::vector<int>{WmUser + 0x08});
}

}  // namespace
