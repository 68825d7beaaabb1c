// The Houghton designers in the designer frame: the corrector glass and
// wavelength controls, the first solve's labels and bars, the live
// re-solves (the air-space test, the thickness, location and magnification
// bars), the glass a window lacks, and Save, Load and Restore with the
// glass and the choices that Restore keeps.
#include <gtest/gtest.h>

#include <algorithm>

#include "base/FormatReal.h"
#include "base/ProgramFolder.h"
#include "config/SettingsRecords.h"
#include "core/ArraySystem.h"
#include "core/CoreGlobals.h"
#include "core/Settings.h"
#include "core/formats/GlassCatalogFile.h"
#include "optics/common/PlotColors.h"
#include "support/ScriptedUiServices.h"
#include "support/TestData.h"
#include "teldesign/CorrectorGlass.h"
#include "teldesign/DesignerTestHost.h"
#include "teldesign/HoughtonCamera.h"
#include "teldesign/HoughtonCassegrain.h"
#include "teldesign/HoughtonCorrector.h"
#include "teldesign/TelDesignState.h"

namespace {

class HoughtonFrame : public ::testing::Test {
protected:
    void SetUp() override
    {
        Cfg.ConfigPath = Cfg.ExamplesPath = GetProgramFolder();
        Cfg.GlassCatPath = SourceTreeDir() + "data/GlassCat/";
    }

    TDesignerTestHost host_;
    std::string Text(TDesignerFrame& f, const char* label) { return f.Controls().Label(label).Text; }
    static bool NoGlassMissing()
    {
        for (const std::string& call : TestUi().Calls)
            if (call.find("Cannot find glass") != std::string::npos) return false;
        return true;
    }
};

TEST_F(HoughtonFrame, TheCameraOpensSolvedWithTheCorrectorGlass)
{
    Globals.TelGlass = "F2";
    TDesignerFrame frame(HoughtonCameraKind(), host_);
    TDesignerControls& c = frame.Controls();
    EXPECT_EQ(frame.Design().GetSurfaceCount(), 8);
    EXPECT_EQ(Globals.TelGlass, "N-BK7");
    EXPECT_EQ(Globals.TelGlassIndex, 1.51872f);
    EXPECT_EQ(Text(frame, "LbCorrGlass"), "N-BK7");
    EXPECT_EQ(Text(frame, "LbNpVal"), "1.51872");
    EXPECT_EQ(Text(frame, "LbWL"), "546.07 nm");
    EXPECT_EQ(c.Label("LbWL").Color, GetWavelengthColor(1, frame.Design(), false));
    EXPECT_TRUE(c.Control("BtWL").Enabled);
    frame.Shown();
    const std::pair<const char*, const char*> labels[] = {
        {"LbS1Val", "0.0000"},  {"LbS2Val", "0.0000"},   {"LbS3Val", "1.0000"},  {"LbRc1Val", "1580.53"},
        {"LbRc2Val", "-3019.21"}, {"LbTc1Val", " 12.71"}, {"LbRc3Val", "-1580.53"}, {"LbRc4Val", "3019.21"},
        {"LbTc2Val", " 10.00"}, {"LbTaVal", "  1.78"},   {"LbLVal", "2000.00"},  {"LbDcVal", "1000.00"},
        {"LbQVal", " 0.313"},   {"LbR1Val", "-2000.00"}, {"LbE1Val", "0.0000"},  {"LbFNVal", "  6.70"}};
    for (const auto& [label, text] : labels) EXPECT_EQ(Text(frame, label), text) << label;
    EXPECT_EQ(Text(frame, "LbFVal"), FormatReal(6, 2, frame.Design().EFL));
    EXPECT_EQ(Text(frame, "LbBFLVal"), FormatReal(6, 2, frame.Design().GetBFL()));
    const std::pair<const char*, int> bars[] = {{"QScrollBar", 313}, {"LScrollBar", 2000}, {"TeScrollBar", 100},
                                                {"TcScrollBar", 100}, {"TaScrollBar", 178}, {"DcScrollBar", 10000},
                                                {"E1ScrollBar", 0}};
    for (const auto& [bar, position] : bars) EXPECT_EQ(c.ScrollBar(bar).Position(), position) << bar;
    EXPECT_FALSE(c.Control("BtDiagram").Enabled);
    EXPECT_TRUE(c.Control("ImageSphChr").Enabled);
    EXPECT_EQ(host_.Calls, (std::vector<std::string>{"paint sphchr", "paint spot"}));
    EXPECT_TRUE(NoGlassMissing());

    // Beyond 2 F1 the corrector's focal length and bending are negative:
    // their bars stand at their lower ends.
    c.Edit("EdDc").Value = 2500;
    frame.Solve();
    EXPECT_EQ(Text(frame, "LbLVal"), "-1000.00");
    EXPECT_EQ(c.ScrollBar("LScrollBar").Position(), 1);
    EXPECT_EQ(c.ScrollBar("QScrollBar").Position(), 0);
}

TEST_F(HoughtonFrame, TheCamerasBarsAndTheAirSpaceTest)
{
    TDesignerFrame frame(HoughtonCameraKind(), host_);
    TDesignerControls& c = frame.Controls();
    frame.Shown();
    const TSurfaceObj& s = frame.Design().Surfaces;
    const THoughtonCamValues& v = TelDesigns.HoughtonCam;
    // The edges would touch: the message, the new air space in its label,
    // and the design and thumbnails as they were.
    host_.Calls.clear();
    frame.Scroll("TaScrollBar", 100);
    EXPECT_TRUE(c.Label("LbError").Visible);
    EXPECT_EQ(Text(frame, "LbError"), "Error: The edges of the lenses will touch before the centers !");
    EXPECT_EQ(Text(frame, "LbTaVal"), "  1.00");
    EXPECT_NEAR(s.GetItem(3)->Thickness, 1.78, 0.005);
    EXPECT_TRUE(host_.Calls.empty());
    frame.Scroll("TaScrollBar", 250);
    EXPECT_FALSE(c.Label("LbError").Visible);
    EXPECT_FLOAT_EQ(s.GetItem(3)->Thickness, 2.5);
    // The edge-thickness bar stands at Te and sets the first lens's centre.
    frame.Scroll("TeScrollBar", 101);
    EXPECT_FLOAT_EQ(s.GetItem(2)->Thickness, 10.1);
    EXPECT_EQ(Text(frame, "LbTc1Val"), " 10.10");
    // The location moves the lenses' contributions only.
    const float rc1 = v.C.Rc1, s1 = v.S1, s3 = v.S3;
    frame.Scroll("DcScrollBar", 8000);
    EXPECT_FLOAT_EQ(s.GetItem(5)->Thickness, 800);
    EXPECT_EQ(v.C.Rc1, rc1);
    EXPECT_EQ(v.S1, s1);
    EXPECT_NE(v.S2, 0);
    EXPECT_NE(v.S3, s3);
    // The bending bar's upper end is Q = 1: no second radius.
    frame.Scroll("QScrollBar", 1000);
    EXPECT_EQ(Text(frame, "LbError"), "Error: Some data is out of range!");
    frame.Scroll("QScrollBar", 400);
    EXPECT_FALSE(c.Label("LbError").Visible);
    EXPECT_EQ(Text(frame, "LbQVal"), " 0.400");
    // A solve puts back what the bars changed.
    frame.Solve();
    EXPECT_NEAR(s.GetItem(2)->Thickness, 12.71, 0.005);
    EXPECT_FLOAT_EQ(s.GetItem(5)->Thickness, 1000);
}

TEST_F(HoughtonFrame, GlassAndWavelengthsSetTheIndexTheNextSolveUses)
{
    TDesignerFrame frame(HoughtonCameraKind(), host_);
    frame.Shown();
    const float rc1 = TelDesigns.HoughtonCam.C.Rc1;
    // Cancelled: nothing changes.
    frame.CorrectorGlass();
    EXPECT_EQ(host_.Calls.back(), "pick glass N-BK7");
    EXPECT_EQ(Globals.TelGlass, "N-BK7");
    host_.ChooseGlass = [](TDsgDataObj&, std::string& glass) {
        glass = "N-SK16";
        return true;
    };
    frame.CorrectorGlass();
    const double nSK16 = frame.Design().GetGlassIndex("N-SK16", 0.54607);
    EXPECT_NEAR(nSK16, 1.6229, 5e-4);
    EXPECT_EQ(Globals.TelGlass, "N-SK16");
    EXPECT_EQ(Globals.TelGlassIndex, nSK16);
    EXPECT_EQ(Text(frame, "LbCorrGlass"), "N-SK16");
    EXPECT_EQ(Text(frame, "LbNpVal"), FormatReal(6, 5, nSK16));
    EXPECT_EQ(TelDesigns.HoughtonCam.C.Rc1, rc1);  // no solve
    frame.Solve();
    // Lrel = 2 at r = 1 for every glass; the bending follows gc.
    const double n = nSK16, gc = 2 * (n + 1) / (n * (n - 1)), q = 0.5 * 4 / gc;
    EXPECT_NEAR(TelDesigns.HoughtonCam.C.Q, q, 1e-6);
    EXPECT_NEAR(TelDesigns.HoughtonCam.C.Rc1, 2 * 1000 * 2 * (n - 1) / (q + 1), 0.01);
    EXPECT_NE(TelDesigns.HoughtonCam.C.Rc1, rc1);
    EXPECT_EQ(frame.Design().Surfaces.GetItem(2)->Glass, "N-SK16");
    EXPECT_NEAR(frame.Design().Surfaces.GetItem(2)->Nidx[1], nSK16, 1e-9);

    // The red line primary: its index, text and colour.
    host_.EditWavelengths = [](TDsgDataObj& d) {
        for (int i = 0; i < d.Wavelengths.Count(); ++i) d.Wavelengths.GetItem(i)->Primary = i == 2;
        d.PrimaryWL = 3;
        return true;
    };
    frame.Wavelengths();
    EXPECT_EQ(Globals.TelGlassIndex, frame.Design().GetGlassIndex("N-SK16", 0.65627));
    EXPECT_EQ(Text(frame, "LbWL"), "656.27 nm");
    EXPECT_EQ(frame.Controls().Label("LbWL").Color, GetWavelengthColor(2, frame.Design(), false));
}

// The glass is the program's, the glass set the window's: a glass picked
// from another catalog in one window is found by the next.
TEST_F(HoughtonFrame, AGlassPickedInAnotherWindowIsFoundInItsCatalog)
{
    TDesignerFrame first(HoughtonCameraKind(), host_);
    first.Shown();
    TDesignerTestHost secondHost;
    TDesignerFrame second(HoughtonCassegrainKind(), secondHost);
    host_.ChooseGlass = [](TDsgDataObj& d, std::string& glass) {
        LoadCatalog(d.GlassSet, Cfg.GlassCatPath + "ohara.gls");  // as the picker does for a catalog the design lacks
        glass = "S-BSL7";
        return true;
    };
    first.CorrectorGlass();
    TestUi().Calls.clear();
    second.Shown();
    EXPECT_TRUE(NoGlassMissing());
    EXPECT_EQ(second.Design().Surfaces.GetItem(4)->Glass, "S-BSL7");
    EXPECT_NEAR(second.Design().Surfaces.GetItem(4)->Nidx[1], Globals.TelGlassIndex, 1e-9);
}

TEST_F(HoughtonFrame, SaveLoadAndRestoreTheGlassAndTheChoices)
{
    TDesignerFrame frame(HoughtonCassegrainKind(), host_);
    TDesignerControls& c = frame.Controls();
    frame.Shown();
    c.Edit("EdF").Value = 2400;
    c.Check("RbFixF1").Checked = true;
    c.Check("RbFixF").Checked = false;
    c.Check("CbTelType").Checked = false;
    host_.ChooseGlass = [](TDsgDataObj&, std::string& glass) {
        glass = "N-SK16";
        return true;
    };
    frame.CorrectorGlass();
    const double nSK16 = Globals.TelGlassIndex;
    Cfg.WLp = 3;
    frame.Save();
    EXPECT_EQ(SettingsRecs.Telescope.HoughtonCass.Valid, 1);

    // Restore: the defaults, the default glass and its index; "Compact
    // Design" keeps its state.
    frame.Restore();
    EXPECT_EQ(c.Edit("EdF").Value, 2000);
    EXPECT_TRUE(c.Check("RbFixF").Checked);
    EXPECT_FALSE(c.Check("RbFixF1").Checked);
    EXPECT_FALSE(c.Check("CbTelType").Checked);
    EXPECT_EQ(Globals.TelGlass, "N-BK7");
    EXPECT_EQ(Globals.TelGlassIndex, 1.51872f);
    EXPECT_EQ(Text(frame, "LbCorrGlass"), "N-BK7");
    EXPECT_EQ(c.Label("LbWL").Color, GetWavelengthColor(2, frame.Design(), false));  // of wavelength WLp

    frame.Load();
    EXPECT_EQ(c.Edit("EdF").Value, 2400);
    EXPECT_TRUE(c.Check("RbFixF1").Checked);
    EXPECT_FALSE(c.Check("RbFixF").Checked);
    EXPECT_EQ(Globals.TelGlass, "N-SK16");
    EXPECT_EQ(Globals.TelGlassIndex, nSK16);  // looked up again
    EXPECT_EQ(Text(frame, "LbNpVal"), FormatReal(6, 5, nSK16));
    EXPECT_EQ(Cfg.WLp, 3);

    // A record read in another run carries no glass name: the glass stays.
    SettingsRecs.Telescope.HoughtonCass.Glass.clear();
    Globals.TelGlass = "N-BK7";
    frame.Load();
    EXPECT_EQ(Globals.TelGlass, "N-BK7");
    EXPECT_EQ(Text(frame, "LbCorrGlass"), "N-BK7");

    // The camera's Restore makes the second wavelength WLp again.
    TDesignerFrame camera(HoughtonCameraKind(), host_);
    camera.Restore();
    EXPECT_EQ(Cfg.WLp, 2);
}

TEST_F(HoughtonFrame, TheCassegrainsMagnificationBarKeepsTheChosenFocalLength)
{
    TDesignerFrame frame(HoughtonCassegrainKind(), host_);
    TDesignerControls& c = frame.Controls();
    frame.Shown();
    const THoughtonCassValues& v = TelDesigns.HoughtonCass;
    EXPECT_EQ(c.ScrollBar("mScrollBar").Position(), 400);
    EXPECT_EQ(c.ScrollBar("QScrollBar").Position(), 1944);
    EXPECT_EQ(Text(frame, "LbQVal"), "0.1944");
    EXPECT_EQ(Text(frame, "LbCOVal"), "11.05");
    EXPECT_EQ(Text(frame, "LbDVal"), "-360.00");
    frame.Scroll("mScrollBar", 500);
    EXPECT_EQ(v.F1, 400);
    EXPECT_EQ(c.Edit("EdF1").Value, 400);
    EXPECT_EQ(ArraySys.GlobalEFL, 2000);
    for (const float s : {v.S1, v.S2, v.S3}) EXPECT_NEAR(s, 0, 1e-5);  // the corrector follows
    c.Check("RbFixF1").Checked = true;
    c.Check("RbFixF").Checked = false;
    frame.Scroll("mScrollBar", 400);
    EXPECT_EQ(v.F1, 400);
    EXPECT_EQ(ArraySys.GlobalEFL, 1600);
    EXPECT_EQ(c.Edit("EdF").Value, 1600);
    // The conics set by their bars stay through a magnification scroll,
    // until the next solve.
    frame.Scroll("E2ScrollBar", 2500);
    frame.Scroll("mScrollBar", 450);
    EXPECT_EQ(v.E2, 2.5);
    EXPECT_DOUBLE_EQ(frame.Design().Surfaces.GetItem(7)->Conic, -2.5);
    frame.Solve();
    EXPECT_EQ(v.E2, 0);
    // The other root at the next solve (of the edits as at first: the bar
    // changed them).
    frame.Restore();
    c.Check("CbTelType").Checked = false;
    frame.Solve();
    EXPECT_NEAR(v.Dc, 1208.11, 0.005);
    EXPECT_EQ(Text(frame, "LbDcVal"), "1208.11");
}

}  // namespace
