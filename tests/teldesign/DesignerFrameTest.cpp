// The designer frame without widgets, on the Newtonian: the solve, the live
// re-solve with its error label, scroll bars that keep their positions in
// their ranges, one working state for all windows of a kind, the record of
// "TELDSG.CFG", Restore, the thumbnails' read-outs and commands, and what
// arrives while a build is under way.
#include <gtest/gtest.h>

#include <filesystem>

#include "base/Exceptions.h"
#include "base/ProgramFolder.h"
#include "config/SettingsRecords.h"
#include "core/CoreGlobals.h"
#include "core/Settings.h"
#include "support/ScriptedUiServices.h"
#include "teldesign/DesignerMath.h"
#include "teldesign/DesignerTestHost.h"
#include "teldesign/OneMirrorDsg.h"
#include "teldesign/TelDesignState.h"

namespace {

TEST(DesignerMath, RoundEvenTakesHalvesToTheEvenNeighbour)
{
    const struct {
        long double X;
        int Expected;
    } cases[] = {{0.5L, 0}, {1.5L, 2}, {2.5L, 2}, {-0.5L, 0}, {-1.5L, -2}, {2.4999L, 2}, {12000.0L, 12000}};
    for (const auto& c : cases) EXPECT_EQ(RoundEven(c.X), c.Expected) << static_cast<double>(c.X);
    EXPECT_THROW(RoundEven(1e12L), EInvalidOp);
}

TEST(DesignerScrollBar, PositionsStayInTheRangeAndRangesComeFirst)
{
    TScrollBarState bar(1, 200000, 1, 5);
    const struct {
        int Set, Expected;
    } positions[] = {{0, 1}, {2400, 2400}, {300000, 200000}, {-5, 1}};
    for (const auto& p : positions) {
        bar.SetPosition(p.Set);
        EXPECT_EQ(bar.Position(), p.Expected) << p.Set;
    }
    bar.SetPosition(5000);
    bar.SetRange(1, 2400);  // the range first: the position moves in
    EXPECT_EQ(bar.Position(), 2400);
    EXPECT_THROW(bar.SetMax(0), EListError);
    EXPECT_EQ(bar.Max(), 2400);
}

class DesignerFrameTest : public ::testing::Test {
protected:
    void SetUp() override { Cfg.ConfigPath = Cfg.ExamplesPath = GetProgramFolder(); }

    TDesignerTestHost host_;
    TDesignerFrame frame_{OneMirrorKind(), host_};
    TDesignerControls& C() { return frame_.Controls(); }
    const std::string& Text(const char* label) { return C().Label(label).Text; }
};

TEST_F(DesignerFrameTest, TheFirstShowSolvesAndEnablesTheWindow)
{
    EXPECT_EQ(frame_.Design().GetSurfaceCount(), 4);
    EXPECT_EQ(frame_.Design().GetActiveFieldCount(), 1);
    EXPECT_EQ(frame_.Design().FileName, "NONAME.DSG");
    EXPECT_FALSE(C().Control("GbOptimize").Enabled);
    EXPECT_FALSE(C().Control("BtLoad").Enabled);
    Cfg.RayTraceType = 0;
    frame_.Shown();
    EXPECT_EQ(Cfg.RayTraceType, DefRayTraceType);
    for (const char* name : {"GbOptimize", "BtApply", "BtReport", "ImageSpotDgr"}) EXPECT_TRUE(C().Control(name).Enabled) << name;
    EXPECT_FALSE(C().Control("BtDiagram").Enabled);
    const std::pair<const char*, const char*> labels[] = {
        {"LbS1Val", "0.0000"}, {"LbS2Val", "2.0000"}, {"LbS3Val", "4.0000"}, {"LbDmVal", "1000.00"},
        {"LbE1Val", "-1.000"}, {"LbLAVal", " 40.85"}, {"LbCOVal", " 7.42"},  {"LbF1Val", "1200.00"},
        {"LbpVal", "200.00"},  {"LbFNVal", "  8.00"}, {"LbXdVal", "  0.00"}};
    for (const auto& [label, text] : labels) EXPECT_EQ(Text(label), text) << label;
    EXPECT_EQ(C().ScrollBar("F1ScrollBar").Position(), 12000);
    EXPECT_EQ(C().ScrollBar("E1ScrollBar").Position(), 1000);
    EXPECT_EQ(C().ScrollBar("pScrollBar").Position(), 2000);
    // Without a diaphragm the bar stands at its minimum, in the range the solve gave it.
    EXPECT_EQ(C().ScrollBar("XdScrollBar").Position(), 1);
    EXPECT_EQ(C().ScrollBar("XdScrollBar").Max(), 2400);
    EXPECT_FALSE(C().ScrollBar("XdScrollBar").Visible);
    EXPECT_EQ(host_.Calls.front(), "paint spot");
}

TEST_F(DesignerFrameTest, ScrollsResolveLiveAndShowTheirErrors)
{
    frame_.Shown();
    frame_.Scroll("F1ScrollBar", 10000);
    EXPECT_EQ(TelDesigns.OneMirror.F1, 1000);
    EXPECT_EQ(Text("LbFNVal"), "  6.67");
    EXPECT_EQ(C().ScrollBar("XdScrollBar").Max(), 2000);
    // A focal length of 0.2 mm leaves the diaphragm no range: the error
    // label, and the labels of the values as they stand.
    frame_.Scroll("F1ScrollBar", 2);
    EXPECT_TRUE(C().Label("LbError").Visible);
    EXPECT_EQ(Text("LbError"), "Error: Some data is out of range!");
    EXPECT_EQ(Text("LbF1Val"), "  0.20");
    frame_.Scroll("F1ScrollBar", 12000);
    EXPECT_FALSE(C().Label("LbError").Visible);
    EXPECT_EQ(Text("LbError"), "");
    // The conic lasts until the next solving scroll.
    frame_.Scroll("E1ScrollBar", 250);
    EXPECT_EQ(Text("LbE1Val"), "-0.250");
    EXPECT_FLOAT_EQ(frame_.Design().Surfaces.GetItem(2)->Conic, -0.25);
    frame_.Scroll("pScrollBar", 1600);
    EXPECT_EQ(Text("LbE1Val"), "-1.000");
    // Before the first solve the bars do nothing.
    TDesignerTestHost other;
    TDesignerFrame fresh(OneMirrorKind(), other);
    const float f1 = TelDesigns.OneMirror.F1;
    fresh.Scroll("F1ScrollBar", 5000);
    EXPECT_EQ(TelDesigns.OneMirror.F1, f1);
}

TEST_F(DesignerFrameTest, WindowsOfOneKindShareTheirWorkingValues)
{
    frame_.Shown();
    TDesignerTestHost secondHost;
    TDesignerFrame second(OneMirrorKind(), secondHost);
    second.Shown();
    second.Scroll("F1ScrollBar", 15000);
    frame_.Report();
    EXPECT_NE(host_.Report.find("Focal Length of the Primary Mirror                      1500.00"), std::string::npos);
    frame_.Solve();
    frame_.Report();
    EXPECT_NE(host_.Report.find("Focal Length of the Primary Mirror                      1200.00"), std::string::npos);
}

TEST_F(DesignerFrameTest, SaveLoadAndRestoreTheRecord)
{
    const std::string file = GetProgramFolder() + "TELDSG.CFG";
    frame_.Shown();
    C().Edit("EdD1").Value = 200;
    C().Combo("ComboMirror").ItemIndex = mirrorSpherical;
    frame_.ChoiceChanged("ComboMirror");
    C().Check("CbAddAD").Checked = true;
    frame_.ChoiceChanged("CbAddAD");
    EXPECT_FALSE(C().Combo("ComboMirror").Enabled);
    EXPECT_TRUE(C().ScrollBar("XdScrollBar").Visible);
    frame_.Save();
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_TRUE(C().Control("BtLoad").Enabled);
    EXPECT_EQ(SettingsRecs.Telescope.OneMirror.Valid, 1);
    EXPECT_EQ(SettingsRecs.Telescope.OneMirror.EdD1, 200);
    // The other records are written as they stand in memory: not valid.
    EXPECT_EQ(SettingsRecs.Telescope.TwoMirror.Valid, 0);

    frame_.Restore();
    EXPECT_EQ(C().Edit("EdD1").Value, 150);
    EXPECT_EQ(C().Combo("ComboMirror").ItemIndex, mirrorParaboloidal);
    EXPECT_FALSE(C().Check("CbAddAD").Checked);
    EXPECT_FALSE(C().Check("CbAddAD").Enabled);
    EXPECT_FALSE(C().ScrollBar("XdScrollBar").Visible);
    EXPECT_EQ(TelDesigns.OneMirror.D1, 150);  // neither solves

    SettingsRecs.Telescope.OneMirror = {};
    frame_.Load();
    EXPECT_EQ(C().Edit("EdD1").Value, 200);
    EXPECT_EQ(C().Combo("ComboMirror").ItemIndex, mirrorSpherical);
    EXPECT_TRUE(C().Check("CbAddAD").Checked);
    EXPECT_FALSE(C().Combo("ComboMirror").Enabled);
    EXPECT_TRUE(C().Label("LbXdVal").Visible);
    frame_.Solve();
    EXPECT_EQ(TelDesigns.OneMirror.Xd, 2400);
    EXPECT_EQ(C().ScrollBar("XdScrollBar").Position(), 2400);
}

TEST_F(DesignerFrameTest, ChoicesMoveTheDependentControls)
{
    frame_.Shown();
    C().Check("CbAddAD").Checked = true;
    frame_.ChoiceChanged("CbAddAD");
    EXPECT_EQ(C().Combo("ComboMirror").ItemIndex, mirrorSpherical);
    C().Check("CbAddAD").Checked = false;
    frame_.ChoiceChanged("CbAddAD");
    EXPECT_EQ(C().Combo("ComboMirror").ItemIndex, mirrorParaboloidal);
    EXPECT_TRUE(C().Combo("ComboMirror").Enabled);
    EXPECT_FALSE(C().Label("LbXd").Visible);
    C().Combo("ComboMirror").ItemIndex = mirrorSpherical;
    frame_.ChoiceChanged("ComboMirror");
    EXPECT_TRUE(C().Check("CbAddAD").Enabled);
    C().Combo("ComboMirror").ItemIndex = mirrorParaboloidal;
    frame_.ChoiceChanged("ComboMirror");
    EXPECT_FALSE(C().Check("CbAddAD").Enabled);
}

TEST_F(DesignerFrameTest, ApplyAsksReportsAndLayouts)
{
    frame_.SetPlainCaption("One Mirror Telescope Design");
    frame_.Shown();
    host_.Calls.clear();
    host_.SaveAnswer = false;
    frame_.Apply();
    EXPECT_EQ(host_.Calls, (std::vector<std::string>{"save question"}));
    host_.SaveAnswer = true;
    frame_.Apply();
    frame_.Report();
    frame_.Layout();
    EXPECT_EQ(host_.Calls, (std::vector<std::string>{"save question", "save question", "minimize", "apply",
                                                     "report One Mirror Telescope Design", "schema 1"}));
    EXPECT_EQ(host_.Applied.Title, "Newtonian Telescope");
    EXPECT_EQ(host_.Report.substr(0, 21), "Newtonian Telescope\r\n");
}

TEST_F(DesignerFrameTest, SpotReadoutAndMarks)
{
    frame_.Shown();
    const double scale = frame_.View(TThumbnailKind::Spot).ScaleX();
    ASSERT_GT(scale, 0);
    frame_.ThumbnailMouseMove(TThumbnailKind::Spot, 90, 70);
    EXPECT_EQ(Text("LbdX"), "dX=" + ReadoutNumber(10 * 1000 / scale, 1) + " mc");
    EXPECT_EQ(Text("LbdY"), "dY=" + ReadoutNumber(10 * 1000 / scale, 1) + " mc");
    Cfg.DSDScaleUnit = 1;
    frame_.ThumbnailMouseMove(TThumbnailKind::Spot, 70, 80);
    EXPECT_EQ(Text("LbdX"), "dX=" + ReadoutNumber(-10 / scale, 4) + " mm");
    frame_.ThumbnailMouseMove(TThumbnailKind::Spot, 10, 10);  // outside the plot box
    EXPECT_EQ(Text("LbdX"), "dX");
    // Ruler lines: the old ones drawn again (wiped out), then the new ones.
    frame_.ThumbnailCommand(TThumbnailKind::Spot, TThumbnailCommand::RulerBoth);
    frame_.ThumbnailMouseMove(TThumbnailKind::Spot, 50, 60);
    const auto lines = [&] {
        int n = 0;
        for (const std::string& line : host_.Spot.Log) n += line.rfind("Line ", 0) == 0;
        return n;
    };
    EXPECT_EQ(lines(), 2);  // the first move after a drawing erases nothing
    frame_.ThumbnailMouseMove(TThumbnailKind::Spot, 55, 65);
    EXPECT_EQ(lines(), 4);
    // Without the cursor nothing changes and nothing is drawn.
    frame_.ThumbnailCommand(TThumbnailKind::Spot, TThumbnailCommand::ShowCursor);
    EXPECT_FALSE(frame_.View(TThumbnailKind::Spot).MarksEnabled());
    host_.Spot.Log.clear();
    frame_.ThumbnailMouseMove(TThumbnailKind::Spot, 60, 60);
    EXPECT_TRUE(host_.Spot.Log.empty());
    frame_.ThumbnailCommand(TThumbnailKind::Spot, TThumbnailCommand::ShowCursor);
    EXPECT_TRUE(frame_.View(TThumbnailKind::Spot).MarksEnabled());
}

TEST_F(DesignerFrameTest, AScrollDuringABuildRunsOnceAfterIt)
{
    frame_.Shown();
    int nested = 0;
    host_.DuringDrawing = [&] {
        // The message loop runs inside the build: two scrolls arrive.
        if (nested++ > 0) return;
        frame_.Scroll("pScrollBar", 1000);
        frame_.Scroll("pScrollBar", 1200);
        EXPECT_EQ(TelDesigns.OneMirror.p, 90);  // not yet
    };
    host_.Calls.clear();
    frame_.Scroll("pScrollBar", 900);
    EXPECT_EQ(TelDesigns.OneMirror.p, 120);
    EXPECT_EQ(C().ScrollBar("pScrollBar").Position(), 1200);
    EXPECT_EQ(host_.Calls, (std::vector<std::string>{"paint spot", "paint spot"}));
    EXPECT_FALSE(frame_.Busy());
}

// A designer with lenses shows the spherochromatism beside the spot: the
// frame draws it first, and its read-out follows the pointer in its box.
// A spherical primary, so that the curve has a width: its marginal zone
// focuses about h^2/(4R) inside the paraxial focus.
TEST_F(DesignerFrameTest, TheSpherochromatismThumbnailOfTheDesignersWithLenses)
{
    TDesignerKind withLenses = OneMirrorKind();
    withLenses.Thumbnails = TThumbnailSet::SpotAndSphChr;
    TDesignerTestHost host;
    TDesignerFrame frame(withLenses, host);
    TDesignerControls& c = frame.Controls();
    c.Combo("ComboMirror").ItemIndex = mirrorSpherical;
    EXPECT_FALSE(c.Control("ImageSphChr").Enabled);
    frame.Shown();
    EXPECT_EQ(host.Calls, (std::vector<std::string>{"paint sphchr", "paint spot"}));
    EXPECT_TRUE(c.Control("ImageSphChr").Enabled);
    const TThumbnailView& view = frame.View(TThumbnailKind::SphChr);
    EXPECT_FLOAT_EQ(view.ScaleY(), 120 / 75.0);  // the box spans the pupil's radius
    const double marginal = 75.0 * 75 / (4 * 2400);
    ASSERT_GT(view.ScaleX(), 0);
    EXPECT_NEAR(60 / view.ScaleX(), marginal, 0.01 * marginal);
    frame.ThumbnailMouseMove(TThumbnailKind::SphChr, 50, 65);
    EXPECT_EQ(c.Label("LbH").Text, ReadoutNumber(75 / view.ScaleY(), 2));
    EXPECT_EQ(c.Label("LbdS").Text, ReadoutNumber(-30 / view.ScaleX(), 4));
    frame.ThumbnailMouseMove(TThumbnailKind::SphChr, 5, 5);
    EXPECT_EQ(c.Label("LbH").Text, "");
    EXPECT_EQ(c.Label("LbdS").Text, "");
    frame.ThumbnailMouseMove(TThumbnailKind::SphChr, 80, 65);
    frame.MouseOutsidePictures();
    EXPECT_EQ(c.Label("LbdS").Text, "");
    EXPECT_EQ(c.Label("LbdX").Text, "dX");
    // Its own commands redraw it alone.
    host.Calls.clear();
    frame.ThumbnailCommand(TThumbnailKind::SphChr, TThumbnailCommand::BlackBackground);
    EXPECT_EQ(host.Calls, (std::vector<std::string>{"paint sphchr"}));
    EXPECT_TRUE(frame.BlackBackground());
}

// Without a horizontal scale (no picture drawn with any aberration yet) the
// read-out cannot be formed, and the labels stay as they are.
TEST(SphChrReadout, NoScaleLeavesTheLabels)
{
    EXPECT_FALSE(SphChrReadout(80, 65, 0, 1.6).has_value());
    const std::optional<TReadout> r = SphChrReadout(80, 140, 100, 1.6);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->First, "0.00");
    EXPECT_EQ(r->Second, "0.0000");
}

}  // namespace
