// The triplet designer: the worked example, the thin-lens apochromat
// recomputed from the radii for several glass sets, the live re-solve with
// its radius messages (each naming the radius it checks), the design it
// builds, its report and its record of "TELDSG.CFG".
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "base/DebugLog.h"
#include "base/FormatReal.h"
#include "config/SettingsRecords.h"
#include "config/TelescopeRecords.h"
#include "core/CoreGlobals.h"
#include "support/ScriptedUiServices.h"
#include "teldesign/DesignerTestHost.h"
#include "teldesign/LensDesignerFixtures.h"
#include "teldesign/LensDesigners.h"
#include "teldesign/TelDesignState.h"
#include "teldesign/DesignerMath.h"
#include "teldesign/TripletDsg.h"

namespace {

// The default thicknesses go in before the solve, which builds the centre thicknesses of the
// positive lenses on them. Every case shares the same third argument, so cases differ in aperture,
// focal length, glasses and cementing.
TTripletValues Solved(float d, float f, const std::array<TLensGlass, 3>& glasses, bool cemented = false)
{
    TTripletValues v;
    SetTripletDefaultThicknesses(v);
    v.D = d, v.F = f;
    v.Glass = glasses;
    SolveTriplet(v, 0.45f, cemented, true);
    return v;
}

// Besides returning the three glasses, this leaves the indices of the last one in Globals, which a
// test below relies on.
std::array<TLensGlass, 3> DefaultGlasses()
{
    TTripletValues v;
    SetTripletDefaultGlasses(v);
    return v.Glass;
}

TEST(TripletSolve, TheDefaultsGiveTheWorkedExample)
{
    const TTripletValues v = Solved(150, 2000, DefaultGlasses());
    // Comparing the formatted text checks the digits a user sees and leaves out rounding beyond
    // them.
    EXPECT_EQ(FormatReal(6, 2, v.R1), "972.03");
    EXPECT_EQ(FormatReal(6, 4, v.k1), "1.0400");
    EXPECT_EQ(FormatReal(6, 4, v.k2), "1.0005");
    // Lens A positive, B negative, C positive.
    EXPECT_GT(v.F1, 0);
    EXPECT_LT(v.F2, 0);
    EXPECT_GT(v.F3, 0);
    // The ratios k1 and k2 tie the facing radii of neighbouring lenses together: R3 follows from
    // R2, and R5 from R4. A change to R2 therefore runs on through the later surfaces.
    EXPECT_FLOAT_EQ(v.R3, 1.04f * v.R2);
    EXPECT_FLOAT_EQ(v.R5, 1.0005f * v.R4);
    // Each ratio divides a lens's focal length by that of the lens before it. With the signs
    // positive, negative, positive, both q1 and q2 are negative.
    EXPECT_FLOAT_EQ(v.q1, v.F2 / v.F1);
    EXPECT_FLOAT_EQ(v.q2, v.F3 / v.F2);
    // The negative lens takes the centre thickness; the others their edge
    // thickness and both sagittas.
    const auto sag = [](double r) { return std::fabs(r) - std::sqrt(r * r - 75.0 * 75.0); };
    EXPECT_EQ(v.Tc2, 10);
    // The lens is thickest in the middle, so both sagittas add to the edge thickness of 10. For R1
    // = 972.03 and a half aperture of 75 the sagitta is about 2.90.
    EXPECT_NEAR(v.Tc1, 10 + sag(v.R1) + sag(v.R2), 1e-4);
    EXPECT_NEAR(v.Tc3, 10 + sag(v.R5) + sag(v.R6), 1e-4);
    // The default glasses from their line indices.
    const TLensGlass& bk7 = v.Glass[0];
    // The Abbe number is taken at the e line: 0.51872 / 0.00806 is about 64.36.
    EXPECT_NEAR(bk7.V, (1.51872 - 1) / (1.52238 - 1.51432), 1e-3);
    // P is the share of the F to C dispersion that lies between F and e: 0.00366 / 0.00806 is
    // about 0.4541.
    EXPECT_NEAR(bk7.P, (1.52238 - 1.51872) / (1.52238 - 1.51432), 1e-5);
}

TEST(TripletSolve, TheDefaultGlassesLeaveTheLastOneInTheSettings)
{
    // The returned glasses are dropped on purpose; what counts here is the side effect on Globals.
    DefaultGlasses();
    EXPECT_EQ(Globals.GlassNF, 1.55680f);
    EXPECT_EQ(Globals.GlassNe, 1.55072f);
    EXPECT_EQ(Globals.GlassNC, 1.54382f);
}

// phi1 + phi2 + phi3 = phi, sum phi / V = 0 and sum phi P / V = 0, from the
// radii and the glasses' indices.
TEST(TripletSolve, TheRadiiMakeAThinLensApochromat)
{
    // This comes before the table, whose rows already look glasses up by name while they are being
    // built.
    UseLensDesignerSettings();
    const struct {
        std::array<TLensGlass, 3> Glasses;
        float D, F;
        bool Cemented;
    } cases[] = {{DefaultGlasses(), 150, 2000, false},
                 {DefaultGlasses(), 100, 1200, true},
                 {{CatalogGlass("N-BK7"), CatalogGlass("N-KZFS4"), CatalogGlass("N-F2")}, 80, 1000, false},
                 {{CatalogGlass("N-FK51A"), CatalogGlass("N-KZFS4"), CatalogGlass("N-SSK8")}, 100, 1000, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Glasses[0].Name + " + " + c.Glasses[1].Name + " + " + c.Glasses[2].Name);
        const TTripletValues v = Solved(c.D, c.F, c.Glasses, c.Cemented);
        // The powers are worked out again from the radii and indices instead of being read from
        // F1, F2 and F3, so a mistake between focal lengths and radii would show.
        const double phi[] = {LensPower(c.Glasses[0], v.R1, v.R2), LensPower(c.Glasses[1], v.R3, v.R4),
                              LensPower(c.Glasses[2], v.R5, v.R6)};
        // The colour sums cancel to nearly zero, so they offer no size to compare against. The
        // scale adds the same terms without their signs and gives the tolerance a measure.
        double power = 0, colour = 0, secondary = 0, scale = 0;
        for (size_t i = 0; i < 3; ++i) {
            power += phi[i];
            colour += phi[i] / c.Glasses[i].V;
            secondary += phi[i] * c.Glasses[i].P / c.Glasses[i].V;
            scale += std::fabs(phi[i]) / c.Glasses[i].V;
        }
        // The tolerance is relative to the power: for F = 2000 the power is 0.0005 and may be off
        // by 5e-9.
        EXPECT_NEAR(power, 1.0 / c.F, 1e-5 / c.F);
        EXPECT_NEAR(colour, 0, 1e-5 * scale);
        EXPECT_NEAR(secondary, 0, 1e-5 * scale);
        // Cemented surfaces share one radius, which is copied and not multiplied by a ratio, hence
        // the exact comparison.
        if (c.Cemented) {
            EXPECT_EQ(v.R3, v.R2);
            EXPECT_EQ(v.R5, v.R4);
        }
    }
}

TEST(TripletSolve, ThreeGlassesOnOneLineRaise)
{
    const std::array<TLensGlass, 3> g = DefaultGlasses();
    // Repeating a glass puts two of the three points on one spot, so they lie on a line whatever
    // the third is. The three conditions for the powers then have no unique solution.
    EXPECT_THROW(Solved(150, 2000, {g[0], g[0], g[1]}), EMathError);
}

class TripletFrame : public ::testing::Test {
protected:
    // The settings before the window is made: it loads the glass catalog.
    const bool settings_ = (UseLensDesignerSettings(), true);
    TDesignerTestHost host_;
    // Members are initialised in the order of declaration, so the settings and the host exist
    // before the frame is made, and the frame is destroyed before the host it was given.
    TDesignerFrame frame_{TripletKind(), host_};
    TDesignerControls& C() { return frame_.Controls(); }
    const std::string& Text(const char* label) { return C().Label(label).Text; }
    // The values live in the global TelDesigns and not in the frame. Writing through this
    // reference changes what the next scroll works on.
    TTripletValues& V() { return TelDesigns.Triplet; }
    int Position(const char* bar) { return C().ScrollBar(bar).Position(); }
    const TDsgDataObj& D() { return frame_.Design(); }
};

TEST_F(TripletFrame, OpensSolvedWithTheDefaultGlasses)
{
    // The surfaces are numbered 0 to 8, with the six lens radii at 2 to 7. The design and glass
    // labels are there before the window is shown.
    EXPECT_EQ(D().GetSurfaceCount(), 9);
    EXPECT_EQ(Text("LbGlass1"), "BK7");
    EXPECT_EQ(Text("LbGlass2"), "KZFS1");
    EXPECT_EQ(Text("LbGlass3"), "TIF3");
    EXPECT_TRUE(C().Control("BtPVDgr").Visible);
    EXPECT_TRUE(C().Check("CbCemented").Enabled);  // before the first solve
    frame_.Shown();
    // The streamed call is evaluated when the expectation fails, so front() is not reached on an
    // empty list.
    EXPECT_TRUE(TestUi().Calls.empty()) << TestUi().Calls.front();
    const std::pair<const char*, const char*> labels[] = {
        {"LbR1Val", "972.03"}, {"LbdR1Val", "1.0400"}, {"LbdR2Val", "1.0005"}, {"LbTa1Val", "0.00"}, {"LbTc2Val", "10.0000"}};
    for (const auto& [label, text] : labels) EXPECT_EQ(Text(label), text) << label;
    // The bars hold scaled whole numbers: R1 in units of 1 (972.03 becomes 972), the ratios in
    // steps of 0.0001 (1.04 becomes 10400) and thicknesses in steps of 0.01 (10 becomes 1000).
    const std::pair<const char*, int> bars[] = {{"R1ScrollBar", 972}, {"dR1ScrollBar", 10400}, {"dR2ScrollBar", 10005},
                                                {"Ta1ScrollBar", 0},  {"Te1ScrollBar", 1000},  {"TcScrollBar", 1000}};
    for (const auto& [bar, position] : bars) EXPECT_EQ(Position(bar), position) << bar;
    EXPECT_EQ(Position("dF1ScrollBar"), RoundEven(static_cast<long double>(V().q1) * 10000));
    EXPECT_EQ(D().Title, "Triplet");
    for (int s = 2; s <= 7; ++s) {
        const float radii[] = {V().R1, V().R2, V().R3, V().R4, V().R5, V().R6};
        // The radii reach the design with the signs they were solved with, and widening a Single
        // to a Double loses nothing.
        EXPECT_DOUBLE_EQ(D().Surfaces.GetItem(s)->Radius, radii[s - 2]) << s;
    }
    EXPECT_EQ(D().Surfaces.GetItem(6)->Glass, "TIF3");
    // Index slot 0 holds the F line and slot 2 the C line, as the default glass's two values show.
    EXPECT_NEAR(D().Surfaces.GetItem(6)->GetNidx(0), 1.55680, 1e-6);
    EXPECT_NEAR(D().Surfaces.GetItem(6)->GetNidx(2), 1.54382, 1e-6);
    // The radii are solved for thin lenses. Real thicknesses shift the focal length of the built
    // design, hence a margin of one percent.
    EXPECT_NEAR(D().EFL, 2000, 20);
    EXPECT_EQ(D().Description.at(0), "This is 150.00 mm, F/13.33 Triplet, designed with VIRON easy telescope designer.");
}

TEST_F(TripletFrame, ASolveResetsTheRatiosAndCementedTouches)
{
    frame_.Shown();
    frame_.Scroll("dR1ScrollBar", 10800);
    EXPECT_FLOAT_EQ(V().k1, 1.08f);
    EXPECT_FLOAT_EQ(V().R3, 1.08f * V().R2);
    // A fresh solve discards the scrolled ratio of 1.08 and starts from 1.04 again.
    frame_.Solve();
    EXPECT_EQ(V().k1, 1.04f);
    C().Check("CbCemented").Checked = true;
    // Setting Checked does not run the handler here, so the test reports the change itself. The
    // handler disables the four bars, and the following solve makes the radii equal.
    frame_.ChoiceChanged("CbCemented");
    for (const char* bar : {"dR1ScrollBar", "dR2ScrollBar", "Ta1ScrollBar", "Ta2ScrollBar"})
        EXPECT_FALSE(C().ScrollBar(bar).Enabled) << bar;
    frame_.Solve();
    EXPECT_EQ(V().R3, V().R2);
    EXPECT_EQ(V().R5, V().R4);
    EXPECT_EQ(V().Ta1, 0);
    EXPECT_EQ(V().Ta2, 0);
    EXPECT_EQ(Position("dR1ScrollBar"), 10400);  // disabled bars keep their positions
}

TEST_F(TripletFrame, AirSpacesMoveTheDesignAndPutTheRatiosBack)
{
    frame_.Shown();
    frame_.Scroll("Ta2ScrollBar", 350);
    EXPECT_EQ(V().Ta2, 3.5f);
    // Surface 5 carries R4, the rear of the second lens, so its thickness is the space before the
    // third lens.
    EXPECT_FLOAT_EQ(D().Surfaces.GetItem(5)->Thickness, 3.5);
    frame_.Report();
    EXPECT_NE(host_.Report.find("Ta2          Air Space between second and third lenses                  3.50"),
              std::string::npos);
    // The ratio is moved first so that the air space scroll has something to put back. Ta1 resets
    // k1 and Ta2 resets k2.
    frame_.Scroll("dR1ScrollBar", 11000);
    frame_.Scroll("Ta1ScrollBar", 0);
    EXPECT_EQ(V().k1, 1.04f);
    EXPECT_EQ(Position("dR1ScrollBar"), 10400);
    frame_.Scroll("dR2ScrollBar", 12000);
    frame_.Scroll("Ta2ScrollBar", 0);
    EXPECT_EQ(V().k2, 1.0005f);
    EXPECT_EQ(Position("dR2ScrollBar"), 10005);
}

// Each air space's check names the radius it checks.
TEST_F(TripletFrame, RadiusMessagesNameTheRadiusTheyCheck)
{
    frame_.Shown();
    const struct {
        const char* Bar;
        int Position;
        std::function<void(TTripletValues&)> Set;
        const char* Message;
    } cases[] = {
        {"R1ScrollBar", 100, nullptr, TripletR1Message},
        {"dR1ScrollBar", 100, nullptr, TripletR3Message},
        {"Ta1ScrollBar", 100, [](TTripletValues& v) { v.R2 = 50; }, TripletR3Message},
        {"Ta1ScrollBar", 100, [](TTripletValues& v) { v.R2 = 150; }, TripletR4Message},
        {"Ta2ScrollBar", 100, [](TTripletValues& v) { v.R4 = 50; }, TripletR5Message},
        {"Ta2ScrollBar", 100, [](TTripletValues& v) { v.R4 = -160; }, TripletR6Message},
        {"dR2ScrollBar", 100, nullptr, TripletR6Message},
    };
    for (const auto& c : cases) {
        // Solving first undoes the radii the previous row forced, so each row fails for its own
        // reason.
        frame_.Solve();
        // Forced radii pass through the ratios before they are checked. R2 = 50 gives R3 = 1.04 *
        // 50 = 52, too small for the diameter of 150. R2 = 150 gives R3 = 156, which passes, and
        // the failure falls to R4. R4 = 50 and -160 do the same for R5 and R6.
        if (c.Set) c.Set(V());
        frame_.Scroll(c.Bar, c.Position);
        EXPECT_TRUE(C().Label("LbError").Visible) << c.Bar;
        EXPECT_EQ(Text("LbError"), c.Message) << c.Bar;
    }
    EXPECT_EQ(std::string(TripletR5Message), "R5 cannot be zero or lower than triplet diameter !");
}

TEST_F(TripletFrame, PowerRatiosKeepTheFocalLength)
{
    frame_.Shown();
    // Kept from the apochromat solve, because the next scroll changes F3 and the one after must
    // bring this value back.
    const float f3 = V().F3;
    // The bar is scaled by 10000, so -30000 sets q2 to -3, and F3 becomes -3 times F2.
    frame_.Scroll("dF2ScrollBar", -30000);
    EXPECT_FLOAT_EQ(V().F3, -3.0f * V().F2);
    EXPECT_EQ(V().F, 2000);
    frame_.Scroll("dF1ScrollBar", -5000);
    EXPECT_FLOAT_EQ(V().F2, -0.5f * V().F1);
    EXPECT_FLOAT_EQ(V().F3, f3);  // back to its apochromat share
    EXPECT_FLOAT_EQ(V().R5, V().k2 * V().R4);
    frame_.Scroll("Te2ScrollBar", 1500);
    EXPECT_EQ(V().Te2, 15);
    EXPECT_EQ(FormatReal(6, 2, V().R1), "972.03");
}

TEST_F(TripletFrame, TheReportListsTheTriplet)
{
    frame_.Shown();
    frame_.Report();
    const std::string& r = host_.Report;
    // The rows are compared with their padding and line end, so a shift of a column fails as well
    // as a wrong value.
    const char* const rows[] = {
        "R1           Radius of Curvature of the first Surface                 972.03\r\n",
        "Te2          Edge thickness of the second positive Lens                10.00\r\n",
        "Ne3          Third Lens Refractive Index                             1.55072\r\n",
        "GLS1         First Lens Glass Type                                       BK7\r\n",
        "GLS3         Third Lens Glass Type                                      TIF3\r\n",
    };
    for (const char* row : rows) EXPECT_NE(r.find(row), std::string::npos) << row << r;
    EXPECT_NE(r.find(ReportRow("V2", "Second Lens Abbe Number", FormatReal(10, 3, V().Glass[1].V))), std::string::npos);
    // The focal ratio comes from the focal length of the built design, which differs slightly from
    // the 2000 asked for.
    EXPECT_NE(r.find(ReportRow("A", "Focal Ratio of the Objective", FormatReal(10, 2, D().EFL / 150))), std::string::npos);
    EXPECT_EQ(r.find("F3 "), std::string::npos);  // no row for F3
}

TEST_F(TripletFrame, TheRecordRoundTripsAndKeepsItsUnusedBytes)
{
    frame_.Shown();
    // The edit is changed without a solve. Save must therefore take 7 from the control, while the
    // working value Te2 is still 10.
    C().Edit("EdTe2").Value = 7;
    TGLSDataObj picked;
    picked.Name = "N-KZFS11";
    picked.Catalog = "schott.gls";
    // The flag is on just around the choice, so the search for the logged line below concerns this
    // call.
    DebugLogState.DebugFlags = dfDebugger;
    // Lenses are counted from zero here, so 1 is the second lens. The picked object names a glass
    // and its catalog, and the choice fills in the indices, V and P.
    ChooseGlass(TripletLenses(), 1, C(), D(), picked);
    DebugLogState.DebugFlags = 0;
    EXPECT_EQ(Text("LbGlass2"), "N-KZFS11");
    const TLensGlass kzfs = V().Glass[1];
    // The choice in the debug output: name, catalog, the line indices and P.
    const std::string logged = "N-KZFS11\rschott.gls\r" + FormatReal(8, 5, kzfs.NF) + "\r" + FormatReal(8, 5, kzfs.Ne) +
                               "\r" + FormatReal(8, 5, kzfs.NC) + "\r" + FormatReal(8, 5, kzfs.P);
    const std::vector<std::string>& lines = TestUi().DebugLines;
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [&](const std::string& line) { return line.find(logged) != std::string::npos; }),
              1);
    SettingsRecs.Telescope.Triplet.Unused = {1, 2, 3, 4, 5, 6, 7, 8};
    frame_.Save();
    std::string bytes = ReadFileText(Cfg.ConfigPath + "TELDSG.CFG");
    ASSERT_EQ(bytes.size(), TelescopeSettingsFileSize);
    // The sizes of the nine blocks before this record add up to 1412, and the offsets below count
    // from there.
    const size_t at = 24 + 32 + 36 + 44 + 44 + 56 + 40 + 44 + 1092;
    // Copying the bytes avoids reading a Single through a pointer that may not be aligned for it.
    const auto single = [&](size_t offset) {
        float x;
        std::memcpy(&x, bytes.data() + at + offset, 4);
        return x;
    };
    EXPECT_EQ(single(16), 7);
    EXPECT_EQ(single(52), kzfs.NF);
    EXPECT_EQ(single(56), kzfs.Ne);
    EXPECT_EQ(single(64), kzfs.V);
    EXPECT_EQ(single(68), kzfs.P);
    // Strings are stored with a length byte in front: 8 for N-KZFS11 and 10 for schott.gls, so 9
    // and 11 bytes are compared.
    EXPECT_EQ(bytes.substr(at + 348, 9), "\x08N-KZFS11");
    EXPECT_EQ(bytes.substr(at + 1116, 11), "\x0Aschott.gls");
    EXPECT_EQ(bytes[at + 1628], 1);
    // Bytes 24 to 31 go back as the file held them.
    for (int i = 0; i < 8; ++i) bytes[at + 24 + static_cast<size_t>(i)] = static_cast<char>(0x50 + i);
    WriteFileText(Cfg.ConfigPath + "TELDSG.CFG", bytes);
    // Memory held 1 to 8 for these bytes while the file now holds 0x50 to 0x57. Finding PQRSTUVW
    // afterwards shows that saving takes them from the existing file.
    frame_.Save();
    EXPECT_EQ(ReadFileText(Cfg.ConfigPath + "TELDSG.CFG").substr(at + 24, 8), "PQRSTUVW");

    // Restore: the glasses and working thicknesses, not the edits.
    frame_.Scroll("Ta1ScrollBar", 300);
    frame_.Restore();
    EXPECT_EQ(Text("LbGlass2"), "KZFS1");
    // Restore leaves the number in the edit alone, while the working thickness below is back at
    // 10.
    EXPECT_EQ(C().Edit("EdTe2").Value, 7);
    EXPECT_EQ(V().Ta1, 0);
    EXPECT_EQ(V().Te2, 10);
    // Emptying the record in memory makes sure that what Load shows was read from the file.
    SettingsRecs.Telescope.Triplet = {};
    frame_.Load();
    EXPECT_EQ(C().Edit("EdTe2").Value, 7);
    EXPECT_EQ(Text("LbGlass2"), "N-KZFS11");
    EXPECT_EQ(V().Glass[1].V, kzfs.V);
    EXPECT_EQ(V().Glass[1].P, kzfs.P);
    EXPECT_EQ(V().Glass[1].Catalog, "schott.gls");
}

}  // namespace
