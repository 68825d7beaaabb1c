// The Stevick-Paul designer: the worked example and the tilt-constant
// bands, the five entries of the array-based system, the live re-solves,
// and the window's design built from those entries, which traces as the
// arrays' own trace does, is diffraction limited over the field on its
// tilted image plane, and is what Report and Apply use.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "analysis/layout/LayoutFixtures.h"
#include "analysis/layout/OpticalLayout2DSchematic.h"
#include "base/ProgramFolder.h"
#include "core/ArraySystem.h"
#include "core/CoreGlobals.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "optics/RaySampling.h"
#include "optics/RayTrace.h"
#include "optics/SpotStats.h"
#include "optics/common/FieldServices.h"
#include "optics/common/MathHelpers.h"
#include "optics/common/Selection.h"
#include "support/ScriptedUiServices.h"
#include "teldesign/DesignerTestHost.h"
#include "teldesign/StevickPaulDsg.h"
#include "teldesign/TelDesignState.h"

namespace {

const TStevickPaulValues& V() { return TelDesigns.StevickPaul; }

class StevickPaul : public ::testing::Test {
protected:
    void SetUp() override
    {
        Cfg.ConfigPath = Cfg.ExamplesPath = GetProgramFolder();
        // Left over from another system: opening the window empties every entry.
        ArraySys.SurfRadius[7] = 55;
        ArraySys.SurfTiltX[12] = 3;
        frame_ = std::make_unique<TDesignerFrame>(StevickPaulKind(), host_);
        frame_->Shown();
    }
    TDesignerControls& C() { return frame_->Controls(); }
    const std::string& Text(const char* label) { return C().Label(label).Text; }
    TDsgDataObj& D() { return frame_->Design(); }

    TDesignerTestHost host_;
    std::unique_ptr<TDesignerFrame> frame_;
};

TEST_F(StevickPaul, TheDefaultsGiveTheWorkedExample)
{
    const double L = std::tan(DegToRad(static_cast<double>(0.45f))) * 3000;  // Wo is a Single
    ExpectValueRows({{"R1", V().R1, 3000, 0},      {"R2", V().R2, 1200, 1e-9},     {"R3", V().R3, 1200, 1e-9},
                     {"F2", V().F2, 600, 1e-9},    {"F3", V().F3, 600, 1e-9},      {"A", V().A, 10, 0},
                     {"t0", V().t0, 36.3, 1e-6},   {"Tx1", V().Tx1, 3.63, 1e-6},   {"c", V().c, 1.75, 1e-12},
                     {"Tx2", V().Tx2, 6.3525, 2e-6}, {"Tx3", V().Tx3, 2.7225, 1e-6}, {"Tx4", V().Tx4, 42.2775, 1e-6},
                     {"Tx5", V().Tx5, 10.89, 4e-6}, {"D12", V().D12, 900, 1e-9},   {"D23", V().D23, 1200, 1e-9},
                     {"D34", V().D34, 600, 1e-9},  {"BWD", V().BWD, 0, 0},         {"L", V().L, L, 1e-9},
                     {"D2", V().D2, 60 + 1.2 * L, 1e-9}, {"D3", V().D3, 60 + 5.2 * L, 1e-9},
                     {"E1", V().E1, 1, 0},         {"E2", V().E2, 0, 0},           {"E3", V().E3, 0, 0},
                     {"Dx2", V().Dx2, 900 * std::sin(DegToRad(7.26)), 1e-4}, {"Dx3", V().Dx3, 2 * V().Dx2, 0},
                     {"Dx4", V().Dx4, 1.5 * V().Dx2, 1e-12}});
    EXPECT_EQ(V().t0, static_cast<double>(36.3f));  // kept as a Single
    const struct {
        const char* Label;
        const char* Text;
    } labels[] = {{"LbFVal", "1500.00"}, {"LbFNVal", " 10.00"},  {"LbR1Val", "3000.00"}, {"LbR2Val", "1200.00"},
                  {"LbE1Val", "1.0000"}, {"LbE3Val", "0.0000"}, {"LbTx1Val", "3.6300"}, {"LbTx2Val", "6.3525"},
                  {"LbTx3Val", "2.7225"}, {"LbTx4Val", "42.2775"}, {"LbTx5Val", "10.8900"}, {"LbDx1Val", "0.0000"},
                  {"LbD12Val", "900.00"}, {"LbD34Val", "600.00"}, {"LbD2Val", " 88.27"},  {"LbD3Val", "182.52"},
                  {"LbpVal", "  0.00"},    {"LbdRVal", "0.40"}};
    for (const auto& l : labels) EXPECT_EQ(Text(l.Label), l.Text) << l.Label;
    const struct {
        const char* Bar;
        int Position;
    } bars[] = {{"dRScrollBar", 400}, {"pScrollBar", 0},     {"Tx1ScrollBar", 3630}, {"Tx2ScrollBar", 6352},
                {"Tx3ScrollBar", 2722}, {"Tx5ScrollBar", 10890}, {"E1ScrollBar", 1000}, {"E3ScrollBar", 0}};
    for (const auto& b : bars) EXPECT_EQ(C().ScrollBar(b.Bar).Position(), b.Position) << b.Bar;
    // What the first solve enables; Layout and Diagram stay off.
    for (const char* on : {"GbOptimize", "BtApply", "BtReport", "ImageSpotDgr", "ImageLayout"})
        EXPECT_TRUE(C().Control(on).Enabled) << on;
    for (const char* off : {"BtLayout", "BtDiagram"}) EXPECT_FALSE(C().Control(off).Enabled) << off;
    EXPECT_EQ(Cfg.Wo, 0.45f);
    EXPECT_EQ(Cfg.RayTraceType, 0);
}

TEST_F(StevickPaul, TheTiltConstantTakesTheLowerBandAtEachLimit)
{
    const struct {
        double D1;
        float t0;
    } bands[] = {{60, 37.0f},    {100, 37.0f},  {100.01, 36.3f}, {150, 36.3f}, {200, 35.7f},
                 {200.5, 35.3f}, {250, 35.3f},  {300, 34.7f}};
    for (const auto& b : bands) {
        C().Edit("EdD1").Value = b.D1;
        frame_->Solve();
        EXPECT_EQ(V().t0, static_cast<double>(b.t0)) << b.D1;
        EXPECT_NEAR(V().Tx1, b.t0 * b.D1 / 1500, 1e-12) << b.D1;
    }
    // Beyond the table the last constant stays.
    C().Edit("EdD1").Value = 400;
    frame_->Solve();
    EXPECT_EQ(V().t0, static_cast<double>(34.7f));
    EXPECT_FALSE(StevickPaulTiltConstant(300.5).has_value());
}

TEST_F(StevickPaul, EverySolveWritesTheFiveEntriesOfTheArrays)
{
    const TStevickPaulValues& v = V();
    const TArraySystem& a = ArraySys;
    EXPECT_EQ(a.SurfaceCount, 5);
    EXPECT_EQ(a.GlobalEPD, 150.0f);
    const struct {
        const char* Column;
        const TArraySystem::Column& Values;
        double Expected[5];
    } columns[] = {
        {"SurfHeight", a.SurfHeight, {75, v.D2 / 2, v.D3 / 2, 0, v.L / 2}},
        {"SurfRadius", a.SurfRadius, {-3000, -1200, -1200, 0, 0}},
        {"SurfConic", a.SurfConic, {1, 0, 0, 0, 0}},
        {"SurfTiltX", a.SurfTiltX, {v.Tx1, -v.Tx2, -v.Tx3, -v.Tx4, -v.Tx5}},
        {"SurfThickness", a.SurfThickness, {0, -900, 1200, -600, 0}},
        {"SurfIndex", a.SurfIndex[0], {1, -1, 1, -1, 1}},
    };
    for (const auto& col : columns)
        for (size_t i = 1; i <= 5; ++i) EXPECT_NEAR(col.Values[i], col.Expected[i - 1], 1e-9) << col.Column << " " << i;
    const uint8_t types[] = {stConic, stSpherical, stSpherical, stPlane, stPlane};
    for (size_t i = 1; i <= 5; ++i) {
        EXPECT_EQ(a.SurfType[i], types[i - 1]) << i;
        EXPECT_EQ(a.SurfGlass[i], "AIR") << i;
    }
    EXPECT_EQ(a.SurfRadius[7], 0);
    EXPECT_EQ(a.SurfTiltX[12], 0);
    // A conic on the secondary makes it shape 9, back to a sphere shape 8.
    frame_->Scroll("E2ScrollBar", -500);
    EXPECT_EQ(V().E2, -0.5);
    EXPECT_EQ(a.SurfType[2], stConic);
    EXPECT_EQ(a.SurfConic[2], -0.5);
    frame_->Scroll("E2ScrollBar", 0);
    EXPECT_EQ(a.SurfType[2], stSpherical);
}

TEST_F(StevickPaul, EachBarChangesWhatItStandsFor)
{
    const TStevickPaulValues solved = V();
    frame_->Scroll("Tx1ScrollBar", 4000);
    EXPECT_EQ(V().Tx1, 4.0);
    EXPECT_EQ(V().Tx2, solved.Tx2);
    EXPECT_EQ(V().Tx3, solved.Tx3);
    EXPECT_EQ(V().Dx2, solved.Dx2);
    EXPECT_EQ(ArraySys.SurfTiltX[1], 4.0);
    frame_->Scroll("Tx3ScrollBar", 3000);
    EXPECT_EQ(V().Tx3, 3.0);
    EXPECT_EQ(V().Tx4, 42.0);
    EXPECT_EQ(ArraySys.SurfTiltX[4], -42.0);
    EXPECT_EQ(Text("LbTx4Val"), "42.0000");
    frame_->Scroll("E3ScrollBar", 250);
    EXPECT_EQ(V().E3, 0.25);
    EXPECT_EQ(V().E1, 1);
    EXPECT_EQ(V().E2, 0);
    // The image 50 mm behind the fold: the tertiary moves up to it, and the
    // paraxial focus (the secondary sends the beam on parallel) lies there.
    frame_->Scroll("pScrollBar", 5000);
    EXPECT_EQ(V().BWD, 50);
    EXPECT_NEAR(V().D34, 550, 1e-9);
    EXPECT_NEAR(ArraySys.SurfThickness[4], -550, 1e-9);
    EXPECT_NEAR(ArraySys.SurfThickness[5], 50, 1e-9);
    EXPECT_EQ(Text("LbpVal"), " 50.00");
    EXPECT_EQ(Text("LbD34Val"), "550.00");
    // The ratio solves again: conics, tilts and BWD return to their values.
    frame_->Scroll("dRScrollBar", 500);
    ExpectValueRows({{"dR", V().dR, 0.5, 0},     {"c", V().c, 1.5, 1e-12},     {"Tx2", V().Tx2, 1.5 * V().Tx1, 1e-12},
                     {"BWD", V().BWD, 0, 0},     {"E3", V().E3, 0, 0},         {"D12", V().D12, 750, 1e-9}});
    EXPECT_EQ(C().ScrollBar("pScrollBar").Position(), 0);
    EXPECT_EQ(C().ScrollBar("E3ScrollBar").Position(), 0);
    EXPECT_EQ(Text("LbdRVal"), "0.50");
    EXPECT_FALSE(C().Label("LbError").Visible);
    // A ratio of 0 divides by zero.
    frame_->Scroll("dRScrollBar", 0);
    EXPECT_TRUE(C().Label("LbError").Visible);
    EXPECT_EQ(Text("LbError"), OutOfRangeText);
}

TEST_F(StevickPaul, ASolveWithoutADiameterIsAnError)
{
    C().Edit("EdD1").Value = 0;
    EXPECT_THROW(frame_->Solve(), EMathError);
}

// The window's design holds the arrays' telescope, each tilt a pair of
// coordinate breaks: the real trace meets the mirrors where the arrays'
// own meridional trace does (the chief ray exactly; the rim rays start
// square to the beam, not in the tilted primary's plane, so within 0.2 mm),
// and the image on the tilted plane at the paraxial focus is diffraction
// limited over the whole field.
TEST_F(StevickPaul, TheWindowsDesignTracesTheArraysTelescope)
{
    TDsgDataObj& d = D();
    ASSERT_EQ(d.Surfaces.Count(), 15);
    const int mirrors[] = {2, 5, 8, 11};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(d.Surfaces.GetItem(mirrors[i])->Glass, MirrorGlass) << i;
    EXPECT_EQ(d.Surfaces.GetItem(2)->Stop, 1);
    EXPECT_EQ(d.Surfaces.GetItem(2)->Conic, -1);
    EXPECT_EQ(d.Surfaces.GetItem(1)->SurfaceType, surfCoordBreak);
    EXPECT_NEAR(d.Surfaces.GetItem(13)->TiltX, -10.89, 4e-6);  // the image plane's
    EXPECT_EQ(d.Title, StevickPaulTitle);
    EXPECT_EQ(d.EPD, 150);
    EXPECT_NEAR(d.EFL, 1500, 1e-6);
    const int traced[] = {2, 5, 8, 11, 14};  // the five entries among the design's surfaces
    Globals.CurrentDesign = &d;
    for (const double y0 : {0.0, 75.0, -75.0, 40.0}) {
        const std::vector<double> schematic = SchematicRayHeights(y0, 0);
        Cfg.RayPattern = 0;
        RaySampling.PupilRadius = static_cast<float>(y0);
        RaySampling.PupilAngle = 0;
        SelectFields(1, d);
        SetFieldPoint(0, d);
        TraceRealRay(d.GetPrimaryWLIndex(), d);
        for (int i = 0; i < 5; ++i)
            EXPECT_NEAR(d.Surfaces.GetItem(traced[i])->YCoord, schematic[static_cast<size_t>(i) + 1], y0 == 0 ? 1e-9 : 0.2)
                << "y0 " << y0 << " entry " << i + 1;
    }
    for (int field = 1; field <= 4; ++field) {
        SelectFields(field, d);
        SetFieldPoint(field - 1, d);
        EXPECT_LT(CalcRmsSpotRadius(d.GetPrimaryWLIndex(), 1, d), d.GetAiryRadius() / 2) << field;
    }
}

// The layout picture shows the five entries folded: the three mirrors
// with their length on the picture, the fold and the image.
TEST_F(StevickPaul, TheLayoutPictureShowsTheThreeMirrors)
{
    const std::vector<TColoredSegment> lines = LoggedLines(host_.Layout.Log);
    ASSERT_EQ(lines.size(), 5u * 4);
    for (int i = 0; i < 3; ++i) {
        const TSegment& mirror = lines[static_cast<size_t>(4 * i + 2)].S;
        EXPECT_EQ(lines[static_cast<size_t>(4 * i + 2)].Color, 0xFF0000u) << i;
        EXPECT_GT(std::hypot(mirror.B.X - mirror.A.X, mirror.B.Y - mirror.A.Y), 5) << i;
    }
    EXPECT_EQ(lines[18].Color, 0x008000u);  // the image
    for (const TColoredSegment& l : lines)
        for (const TPoint p : {l.S.A, l.S.B}) {
            EXPECT_GE(p.X, 0);
            EXPECT_LT(p.X, 160);
            EXPECT_GE(p.Y, 25);
            EXPECT_LT(p.Y, 160);
        }
    // The secondary folds the beam back: it lies left of primary and tertiary.
    EXPECT_LT(lines[6].S.A.X, lines[2].S.A.X);
    EXPECT_LT(lines[6].S.A.X, lines[10].S.A.X);
    EXPECT_EQ(host_.Calls.back(), "paint layout");
}

TEST_F(StevickPaul, ReportAndApplyUseTheBuiltTelescope)
{
    frame_->SetPlainCaption(StevickPaulTitle);
    frame_->Report();
    const std::string& r = host_.Report;
    EXPECT_EQ(r.substr(0, r.find('\r')), StevickPaulTitle);
    for (const char* row : {"X1           Sagitta of the Primary Mirror                              0.94",
                            "X2           Sagitta of the Secondary Mirror                            0.81",
                            "E3\xB2          Eccentricity at Square of the Tertiary Mirror            0.0000",
                            "2w           Unvignetted Field Angle in Degrees [\xB0]                     0.90",
                            "This is 150.00 mm, F/10.00 Stevick-Paul Telescope Design, designed with VIRON easy "
                            "telescope designer."})
        EXPECT_NE(r.find(row), std::string::npos) << row;
    // The sagittae: the paraboloid's r^2 / 2R, the spheres' R - sqrt(R^2 - r^2).
    EXPECT_NEAR(MirrorSagitta(3000, 1, 150), 75.0 * 75 / 6000, 1e-12);
    const double r2 = V().D2 / 2;
    EXPECT_NEAR(MirrorSagitta(1200, 0, V().D2), 1200 - std::sqrt(1200 * 1200 - r2 * r2), 1e-9);

    host_.Calls.clear();
    frame_->Apply();
    EXPECT_EQ(host_.Calls, (std::vector<std::string>{"save question", "minimize", "apply"}));
    EXPECT_EQ(host_.Applied.Surfaces.Count(), 15);
    EXPECT_EQ(host_.Applied.Title, StevickPaulTitle);
    EXPECT_EQ(host_.Applied.FileName, "NONAME.DSG");
    EXPECT_EQ(Globals.DesignTitle, StevickPaulTitle);
    EXPECT_EQ(Globals.FirstSurface, 1);
    EXPECT_EQ(Globals.LastSurface, 13);
    // The arrays keep the five entries.
    EXPECT_EQ(ArraySys.SurfaceCount, 5);
}

// "Black Background" switches the program setting and the thumbnail stays
// white; the layout picture has the spot thumbnail's commands.
TEST_F(StevickPaul, BlackBackgroundIsTheProgramSetting)
{
    // The picture as drawn, without the font chosen once.
    const auto drawn = [this] {
        std::vector<std::string> log;
        for (const std::string& l : host_.Spot.Log)
            if (l.rfind("Font", 0) != 0) log.push_back(l);
        return log;
    };
    const std::vector<std::string> white = drawn();
    ASSERT_FALSE(Cfg.BlackBkgr);
    frame_->ThumbnailCommand(TThumbnailKind::Spot, TThumbnailCommand::BlackBackground);
    EXPECT_TRUE(Cfg.BlackBkgr);
    EXPECT_TRUE(frame_->BlackBackground());
    EXPECT_EQ(drawn(), white);
    // The layout picture's menu is the spot thumbnail's.
    frame_->ThumbnailCommand(TThumbnailKind::Layout, TThumbnailCommand::BlackBackground);
    EXPECT_FALSE(Cfg.BlackBkgr);
    const bool cursor = frame_->View(TThumbnailKind::Spot).ShowCursor();
    frame_->ThumbnailCommand(TThumbnailKind::Layout, TThumbnailCommand::ShowCursor);
    EXPECT_NE(frame_->View(TThumbnailKind::Spot).ShowCursor(), cursor);
    // The spot read-out follows the pointer on the spot thumbnail only.
    if (!frame_->View(TThumbnailKind::Spot).ShowCursor())
        frame_->ThumbnailCommand(TThumbnailKind::Spot, TThumbnailCommand::ShowCursor);
    frame_->ThumbnailMouseMove(TThumbnailKind::Spot, 80, 80);
    EXPECT_NE(Text("LbdX"), "dX");
    frame_->ThumbnailMouseMove(TThumbnailKind::Layout, 80, 80);
    EXPECT_EQ(Text("LbdX"), "dX");
}

TEST_F(StevickPaul, TheRecordKeepsTheFourEdits)
{
    C().Edit("EdD1").Value = 200;
    C().Edit("EddR").Value = 0.5;
    frame_->Save();
    frame_->Restore();
    const struct {
        const char* Edit;
        double Restored, Loaded;
    } edits[] = {{"EdD1", 150, 200}, {"EdF1", 1500, 1500}, {"EddR", 0.4, 0.5}, {"Edw", 0.45, 0.45}};
    for (const auto& e : edits) EXPECT_NEAR(static_cast<double>(C().Edit(e.Edit).Value), e.Restored, 1e-6) << e.Edit;
    frame_->Load();
    for (const auto& e : edits) EXPECT_NEAR(static_cast<double>(C().Edit(e.Edit).Value), e.Loaded, 1e-6) << e.Edit;
    // None of them solves.
    EXPECT_EQ(V().D1, 150);
}

}  // namespace
