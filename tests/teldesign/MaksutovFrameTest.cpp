// The Maksutov designers in the designer frame: the first solve's labels
// and bars, the live re-solves of the bending, correction-factor,
// thickness, location, conic and magnification bars with their messages,
// the solve's message for a corrector between the mirrors, and Save and
// Load with the choice and the design's primary wavelength.
#include <gtest/gtest.h>

#include <cmath>

#include "base/FormatReal.h"
#include "base/ProgramFolder.h"
#include "config/SettingsRecords.h"
#include "core/ArraySystem.h"
#include "core/CoreGlobals.h"
#include "core/Settings.h"
#include "support/TestData.h"
#include "teldesign/DesignerTestHost.h"
#include "teldesign/MaksutovCamera.h"
#include "teldesign/MaksutovCassegrain.h"
#include "teldesign/MaksutovMeniscus.h"
#include "teldesign/TelDesignState.h"

namespace {

class MaksutovFrame : public ::testing::Test {
protected:
    void SetUp() override
    {
        Cfg.ConfigPath = Cfg.ExamplesPath = GetProgramFolder();
        Cfg.GlassCatPath = SourceTreeDir() + "data/GlassCat/";
    }

    TDesignerTestHost host_;
    static std::string Text(TDesignerFrame& f, const char* label) { return f.Controls().Label(label).Text; }
    static void ExpectLabels(TDesignerFrame& f, std::initializer_list<std::pair<const char*, const char*>> labels)
    {
        for (const auto& [label, text] : labels) EXPECT_EQ(Text(f, label), text) << label;
    }
    static void ExpectBars(TDesignerFrame& f, std::initializer_list<std::pair<const char*, int>> bars)
    {
        for (const auto& [bar, position] : bars) EXPECT_EQ(f.Controls().ScrollBar(bar).Position(), position) << bar;
    }
};

TEST_F(MaksutovFrame, TheCameraOpensSolvedAndItsBarsRecomputeTheirParts)
{
    TelDesigns.MaksutovCam.M.Kc = 3;  // a new window sets it back
    TDesignerFrame frame(MaksutovCameraKind(), host_);
    TDesignerControls& c = frame.Controls();
    EXPECT_EQ(frame.Design().GetSurfaceCount(), 6);
    frame.Shown();
    ExpectLabels(frame, {{"LbS2Val", "-0.0000"},  {"LbS3Val", "0.0728"},   {"LbRc1Val", "-348.47"},
                         {"LbRc2Val", "-359.80"}, {"LbTcVal", " 20.00"},   {"LbDcVal", "1388.14"},
                         {"LbQVal", "62.519"},    {"LbKcVal", "1.0000"},   {"LbR1Val", "-2000.00"},
                         {"LbE1Val", "0.0000"},   {"LbCorrGlass", "N-BK7"}, {"LbNpVal", "1.51872"}});
    EXPECT_EQ(Text(frame, "LbFVal"), FormatReal(6, 2, frame.Design().EFL));
    ExpectBars(frame, {{"QScrollBar", 62519}, {"KcScrollBar", 1000}, {"TcScrollBar", 20}, {"DcScrollBar", 13881},
                       {"E1ScrollBar", 0}});
    EXPECT_FALSE(c.Label("LbError").Visible);
    EXPECT_FALSE(c.Control("BtDiagram").Enabled);
    EXPECT_EQ(host_.Calls, (std::vector<std::string>{"paint sphchr", "paint spot"}));
    frame.Layout();
    EXPECT_EQ(host_.Calls.back(), "schema 9");
    const TMaksutovCamValues& v = TelDesigns.MaksutovCam;
    const TSurfaceObj& s = frame.Design().Surfaces;

    // The correction factor halves both radii and moves nothing else.
    const double q = v.M.Q, r3 = v.M.r3;
    const float dc = v.M.Dc;
    frame.Scroll("KcScrollBar", 2000);
    EXPECT_EQ(Text(frame, "LbRc1Val"), "-174.23");
    EXPECT_DOUBLE_EQ(s.GetItem(2)->Radius, v.M.Rc1);
    EXPECT_EQ(v.M.Q, q);
    EXPECT_EQ(v.M.Dc, dc);
    EXPECT_EQ(v.M.r3, r3);
    frame.Scroll("KcScrollBar", 1000);

    // A location nearer than the focus: the warning, and the design rebuilt
    // with the new location and its residuals.
    frame.Scroll("DcScrollBar", 9000);
    EXPECT_TRUE(c.Label("LbError").Visible);
    EXPECT_EQ(Text(frame, "LbError"), OutsideCorrectorText);
    EXPECT_FLOAT_EQ(s.GetItem(3)->Thickness, 900);
    EXPECT_EQ(v.M.X, 900);
    EXPECT_GT(std::fabs(v.M.r2), 0.01);
    frame.Scroll("DcScrollBar", 14000);
    EXPECT_FALSE(c.Label("LbError").Visible);

    // The bending bar's position 1000 is Q = 1: no meniscus.
    frame.Scroll("QScrollBar", 1000);
    EXPECT_EQ(Text(frame, "LbError"), "Error: Some data is out of range!");
    frame.Scroll("QScrollBar", 60000);
    EXPECT_FALSE(c.Label("LbError").Visible);
    EXPECT_EQ(Text(frame, "LbQVal"), "60.000");
    EXPECT_EQ(v.M.Q, 60);  // kept as a Double

    // A conic, then the thickness: the whole solve again, which puts the
    // conic back to 0 and keeps the correction factor.
    frame.Scroll("E1ScrollBar", 500);
    EXPECT_DOUBLE_EQ(s.GetItem(4)->Conic, -0.5);
    frame.Scroll("KcScrollBar", 1500);
    frame.Scroll("TcScrollBar", 30);
    EXPECT_EQ(c.Edit("EdTc").Value, 30);
    EXPECT_EQ(v.E1, 0);
    EXPECT_EQ(s.GetItem(4)->Conic, 0);
    EXPECT_EQ(v.M.Kc, 1.5);
    EXPECT_DOUBLE_EQ(s.GetItem(2)->Thickness, 30);
    EXPECT_LT(std::fabs(v.M.r1), 1e-8);
    EXPECT_LT(std::fabs(v.M.r2), 1e-8);

    // The astigmatism at the next solve; the bars follow it.
    c.Combo("ComboCorrection").ItemIndex = mkAstigmatism;
    c.Edit("EdTc").Value = 20;
    frame.Scroll("KcScrollBar", 1000);
    frame.Solve();
    EXPECT_EQ(Text(frame, "LbDcVal"), "1406.26");
    EXPECT_EQ(Text(frame, "LbS2Val"), "-0.0181");
    ExpectBars(frame, {{"DcScrollBar", 14063}, {"TcScrollBar", 20}});
}

TEST_F(MaksutovFrame, TheCameraSavesTheChoiceAndTheDesignsPrimaryWavelength)
{
    TDesignerFrame frame(MaksutovCameraKind(), host_);
    TDesignerControls& c = frame.Controls();
    frame.Shown();
    c.Combo("ComboCorrection").ItemIndex = mkBalanced;
    c.Edit("EdF1").Value = 1200;
    // The wavelength editor made the third wavelength the primary one.
    host_.EditWavelengths = [](TDsgDataObj& design) {
        design.PrimaryWL = 3;
        return true;
    };
    frame.Wavelengths();
    Cfg.WLp = 2;
    frame.Save();
    const TMaksutovCamRec& rec = SettingsRecs.Telescope.MaksutovCam;
    EXPECT_EQ(rec.Valid, 1);
    EXPECT_EQ(rec.WLp, 3);
    EXPECT_EQ(rec.ComboCorrection, mkBalanced);
    EXPECT_EQ(rec.EdF1, 1200);
    EXPECT_TRUE(c.Control("BtLoad").Enabled);

    frame.Restore();
    EXPECT_EQ(c.Combo("ComboCorrection").ItemIndex, mkComa);
    EXPECT_EQ(c.Edit("EdF1").Value, 1000);
    frame.Load();
    EXPECT_EQ(c.Combo("ComboCorrection").ItemIndex, mkBalanced);
    EXPECT_EQ(c.Edit("EdF1").Value, 1200);
    // The setting takes it; the window's wavelengths are the configured set again.
    EXPECT_EQ(Cfg.WLp, 3);
    EXPECT_EQ(frame.Design().PrimaryWL, 2);
}

TEST_F(MaksutovFrame, TheCassegrainOpensSolvedAndItsLocationStaysBehindTheSecondary)
{
    TDesignerFrame frame(MaksutovCassegrainKind(), host_);
    TDesignerControls& c = frame.Controls();
    EXPECT_EQ(frame.Design().GetSurfaceCount(), 7);
    frame.Shown();
    ExpectLabels(frame, {{"LbQVal", "57.468"},   {"LbRc1Val", "-319.86"}, {"LbRc2Val", "-331.19"},
                         {"LbDcVal", "775.28"},  {"LbS3Val", "-0.0041"},  {"LbR1Val", "-1500.00"},
                         {"LbR2Val", "-829.09"}, {"LbDVal", "-490.91"},   {"LbD2Val", " 63.60"},
                         {"LbmVal", "  2.67"},   {"LbCOVal", "17.98"},    {"LbE2Val", "0.0000"}});
    ExpectBars(frame, {{"QScrollBar", 57468}, {"TcScrollBar", 20}, {"DcScrollBar", 7753}, {"mScrollBar", 267}});
    EXPECT_EQ(Cfg.Wo, 0.45f);
    frame.Layout();
    EXPECT_EQ(host_.Calls.back(), "schema 12");
    EXPECT_FLOAT_EQ(ArraySys.GlobalBFL, 690.90909f);
    const TMaksutovCassValues& v = TelDesigns.MaksutovCass;
    const TSurfaceObj& s = frame.Design().Surfaces;

    // Below ten times the mirror separation the location bar says so and
    // the design keeps its corrector; the label shows the new location.
    host_.Calls.clear();
    frame.Scroll("DcScrollBar", 4800);
    EXPECT_TRUE(c.Label("LbError").Visible);
    EXPECT_EQ(Text(frame, "LbError"), BelowSeparationText);
    EXPECT_EQ(Text(frame, "LbDcVal"), "480.00");
    EXPECT_FLOAT_EQ(s.GetItem(3)->Thickness, 775.27515f);
    EXPECT_TRUE(host_.Calls.empty());
    frame.Scroll("DcScrollBar", 8000);
    EXPECT_FALSE(c.Label("LbError").Visible);
    EXPECT_FLOAT_EQ(s.GetItem(3)->Thickness, 800);
    // The bending bar takes the corrector to that location too.
    frame.Scroll("QScrollBar", 58000);
    EXPECT_EQ(v.M.X, 800);

    // The magnification with the system's focal length kept, then the
    // primary's; the conics stay through it.
    frame.Scroll("E2ScrollBar", 1200);
    frame.Scroll("mScrollBar", 300);
    EXPECT_FLOAT_EQ(v.F1, 666.6667f);
    EXPECT_EQ(FormatReal(6, 2, double(c.Edit("EdF1").Value)), "666.67");
    EXPECT_EQ(v.F, 2000);
    EXPECT_EQ(v.E2, 1.2f);
    EXPECT_DOUBLE_EQ(s.GetItem(5)->Conic, -1.2f);
    EXPECT_EQ(v.m, 3);
    EXPECT_EQ(c.ScrollBar("QScrollBar").Position(), 58000);  // not synchronised
    c.Edit("EdF1").Value = 750;
    frame.Solve();
    EXPECT_EQ(v.E2, 0);
    c.Check("RbFixF").Checked = false;
    c.Check("RbFixF1").Checked = true;
    frame.Scroll("mScrollBar", 300);
    EXPECT_EQ(v.F, 2250);
    EXPECT_EQ(Text(frame, "LbmVal"), "  3.00");
    EXPECT_EQ(c.Edit("EdF").Value, 2250);
    EXPECT_EQ(v.F1, 750);
}

TEST_F(MaksutovFrame, ACassegrainWhoseCorrectorFallsBetweenTheMirrors)
{
    TDesignerFrame frame(MaksutovCassegrainKind(), host_);
    TDesignerControls& c = frame.Controls();
    c.Edit("EdF1").Value = 800;
    c.Edit("EdF").Value = 2400;
    c.Edit("Edp").Value = 250;
    frame.Shown();
    // The solve says so and builds the design as it found it.
    EXPECT_TRUE(c.Label("LbError").Visible);
    EXPECT_EQ(Text(frame, "LbError"), BelowSeparationText);
    EXPECT_FLOAT_EQ(frame.Design().Surfaces.GetItem(3)->Thickness, 400);
    EXPECT_TRUE(c.Control("BtApply").Enabled);
    // The magnification bar refuses a Cassegrain that keeps it there.
    host_.Calls.clear();
    frame.Scroll("mScrollBar", 310);
    EXPECT_EQ(Text(frame, "LbError"), BelowSeparationText);
    EXPECT_EQ(Text(frame, "LbmVal"), "  3.10");
    EXPECT_TRUE(host_.Calls.empty());
    // The defaults again: no message.
    frame.Restore();
    frame.Solve();
    EXPECT_FALSE(c.Label("LbError").Visible);
}

}  // namespace
