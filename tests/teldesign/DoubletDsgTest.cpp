// The achromatic doublet designer: the worked example, the thin-lens
// achromat recomputed from the radii for several glass pairs, the live
// re-solve with its radius messages, the design it builds, its report and
// its record of "TELDSG.CFG".
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "base/FormatReal.h"
#include "config/SettingsRecords.h"
#include "config/TelescopeRecords.h"
#include "core/CoreGlobals.h"
#include "optics/common/PlotColors.h"
#include "support/ScriptedUiServices.h"
#include "teldesign/DesignerTestHost.h"
#include "teldesign/DoubletDsg.h"
#include "teldesign/LensDesignerFixtures.h"
#include "teldesign/LensDesigners.h"
#include "teldesign/TelDesignState.h"

namespace {

// Runs the solver without a window. The differences come first because the solve rests on the
// glasses' Abbe numbers. Thicknesses and air space are fixed at 10, 10 and 2 mm and the half field
// at 0.45 degrees, so a case varies only in diameter, focal length, glasses and cementing.
TDoubletValues Solved(float d, float f, const TLensGlass& first, const TLensGlass& second, bool cemented = false)
{
    TDoubletValues v;
    v.D = d, v.F = f, v.Te = 10, v.Tc = 10, v.Ta = 2;
    v.Glass = {first, second};
    DoubletDifferences(v);
    SolveDoublet(v, 0.45f, cemented);
    return v;
}

// Only the two glasses of the local v are used; Solved starts from a fresh record and fills in the
// rest.
TDoubletValues Defaults()
{
    TDoubletValues v;
    SetDoubletDefaultGlasses(v);
    return Solved(150, 2000, v.Glass[0], v.Glass[1]);
}

TEST(DoubletSolve, TheDefaultsGiveTheWorkedExample)
{
    const TDoubletValues v = Defaults();
    // R1 starts at 2F / 3: 2 * 2000 / 3 = 1333.33.
    EXPECT_EQ(FormatReal(6, 2, v.R1), "1333.33");
    EXPECT_EQ(v.k, 1.02f);  // the first lens is positive
    EXPECT_GT(v.F1, 0);
    // The difference of the Abbe numbers, 82.0662 - 54.3954 = 27.6708.
    EXPECT_EQ(FormatReal(2, 3, v.dVe), "27.671");
    EXPECT_EQ(FormatReal(2, 4, v.dPfe), "0.0004");
    // q is F2 / F1. The colour condition phi1 / V1 + phi2 / V2 = 0 gives F2 / F1 = -V1 / V2, here
    // about -1.5087. With F = 2000 that makes F1 about 674 and F2 about -1017.
    EXPECT_FLOAT_EQ(v.q, -82.0662f / 54.3954f);
    // The linear field is 2 F tan(w), so 4000 is twice the focal length; the result is about 31.42
    // mm.
    EXPECT_NEAR(v.L, std::tan(0.45 * M_PI / 180) * 4000, 1e-4);
    // The default glasses' line indices follow from ne, V and P.
    const TLensGlass& fk52 = v.Glass[0];
    // These are the definitions of V and P solved backwards: V = (ne - 1) / (nF - nC) and P = (nF
    // - ne) / (nF - nC). They fail if the three indices stop agreeing with the stored V and P.
    EXPECT_NEAR((fk52.Ne - 1) / (fk52.NF - fk52.NC), 82.0662, 1e-3);
    EXPECT_NEAR((fk52.NF - fk52.Ne) / (fk52.NF - fk52.NC), 0.45623, 1e-5);
    // The second lens: R3 = k R2; the negative lens takes the entered centre
    // thickness, the positive one the edge thickness and both sagittas.
    EXPECT_FLOAT_EQ(v.R3, 1.02f * v.R2);
    EXPECT_EQ(v.Tc2, 10);
    // The exact sagitta at the semi-diameter 75, half of D = 150. The absolute value lets it serve
    // radii of either sign; for R1 = 1333.33 it is about 2.11.
    const auto sag = [](double r) { return std::fabs(r) - std::sqrt(r * r - 75.0 * 75.0); };
    // The positive lens is thinnest at its rim, so the entered 10 mm is kept there and both
    // sagittas are added: about 10 + 2.11 + 6.49 = 18.6 at the centre.
    EXPECT_NEAR(v.Tc1, 10 + sag(v.R1) + sag(v.R2), 1e-4);
    EXPECT_NEAR(v.X4, sag(v.R4), 1e-5);
}

// phi1 + phi2 = phi and phi1 / V1 + phi2 / V2 = 0, from the radii and the
// glasses' indices, for the defaults and pairs of the shipped catalogs.
TEST(DoubletSolve, TheRadiiMakeAThinLensAchromat)
{
    UseLensDesignerSettings();
    TDoubletValues defaults;
    SetDoubletDefaultGlasses(defaults);
    const struct {
        TLensGlass First, Second;
        float D, F;
        bool Cemented;
    } cases[] = {{defaults.Glass[0], defaults.Glass[1], 150, 2000, false},
                 {CatalogGlass("N-BK7"), CatalogGlass("N-F2"), 100, 1000, false},
                 {CatalogGlass("N-BK7"), CatalogGlass("N-F2"), 80, 600, true},
                 {CatalogGlass("N-FK51A"), CatalogGlass("N-KZFS4"), 120, 1200, false},
                 {CatalogGlass("N-F2"), CatalogGlass("N-BK7"), 100, 1500, false}};  // flint in front
    for (const auto& c : cases) {
        SCOPED_TRACE(c.First.Name + " + " + c.Second.Name);
        const TDoubletValues v = Solved(c.D, c.F, c.First, c.Second, c.Cemented);
        // The powers are worked out again from the radii and indices alone, so an error in the
        // solver's own F1 and F2 cannot hide an error in the radii.
        const double phi1 = LensPower(c.First, v.R1, v.R2), phi2 = LensPower(c.Second, v.R3, v.R4);
        // The tolerances scale with 1 / F, since the powers are of that order; a fixed tolerance
        // would be stricter for short focal lengths than for long ones.
        EXPECT_NEAR(phi1 + phi2, 1.0 / c.F, 1e-6 / c.F);
        EXPECT_NEAR(phi1 / c.First.V + phi2 / c.Second.V, 0, 1e-6 / c.F);
        EXPECT_NEAR(phi1, 1 / v.F1, 1e-6 / c.F);
        EXPECT_NEAR(phi2, 1 / v.F2, 1e-6 / c.F);
        // Solved enters an air space of 2 even here, so the zero shows that cementing overrides
        // it. The shared face needs R3 and R2 exactly equal, not merely close.
        if (c.Cemented) {
            EXPECT_EQ(v.R3, v.R2);
            EXPECT_EQ(v.Ta, 0);
        }
    }
}

// With one glass twice V1 - V2 is 0, and the power split phi1 = phi V1 / (V1 - V2) has no
// solution. The solver must raise rather than return infinite radii.
TEST(DoubletSolve, EqualAbbeNumbersRaise)
{
    TDoubletValues defaults;
    SetDoubletDefaultGlasses(defaults);
    EXPECT_THROW(Solved(150, 2000, defaults.Glass[0], defaults.Glass[0]), EMathError);
}

TEST(DoubletGlass, TheChoiceTakesTheLineIndicesOfTheGlassSet)
{
    UseLensDesignerSettings();
    const TLensGlass bk7 = CatalogGlass("N-BK7");
    EXPECT_EQ(bk7.Catalog, "schott.gls");
    // Published N-BK7: ne 1.51872, nF 1.522376, nC 1.514322.
    EXPECT_NEAR(bk7.Ne, 1.51872, 2e-5);
    EXPECT_NEAR(bk7.NF, 1.522376, 2e-5);
    EXPECT_NEAR(bk7.NC, 1.514322, 2e-5);
    // The divisor is nF - nC = 1.522376 - 1.514322 = 0.008054, giving V of about 64.4. So small a
    // divisor magnifies rounding in the indices, hence the wider tolerance.
    EXPECT_NEAR(bk7.V, 0.51872 / 0.008054, 0.02);
    EXPECT_NEAR(bk7.P, (1.522376 - 1.51872) / 0.008054, 1e-3);
    // Choosing a glass also leaves its indices and P in Globals, the same values to the last bit.
    EXPECT_EQ(Globals.GlassNF, bk7.NF);
    EXPECT_EQ(Globals.GlassNe, bk7.Ne);
    EXPECT_EQ(Globals.GlassNC, bk7.NC);
    EXPECT_EQ(Globals.GlassPFe, bk7.P);
    // A glass the set does not hold has the index 1: nothing changes.
    TDsgDataObj empty;
    TGLSDataObj missing;
    missing.Name = "NOGLASS";
    // With every index at 1, nF - nC is 0 and V cannot be formed. The Globals check after it shows
    // that the failed choice leaves the previous glass in place.
    EXPECT_THROW(ChooseLensGlass(empty, missing), EMathError);
    EXPECT_EQ(Globals.GlassNe, bk7.Ne);
}

// Opens a real designer frame on a recording host. Members are constructed in the order declared,
// so the settings come before the frame, and host_ before the frame that refers to it. V() is the
// global record the frame solves into, not a copy, so it shows the state after the latest action.
class DoubletFrame : public ::testing::Test {
protected:
    // The settings before the window is made: it loads the glass catalog.
    const bool settings_ = (UseLensDesignerSettings(), true);
    TDesignerTestHost host_;
    TDesignerFrame frame_{DoubletKind(), host_};
    TDesignerControls& C() { return frame_.Controls(); }
    const std::string& Text(const char* label) { return C().Label(label).Text; }
    TDoubletValues& V() { return TelDesigns.Doublet; }
    int Position(const char* bar) { return C().ScrollBar(bar).Position(); }
};

TEST_F(DoubletFrame, OpensSolvedWithTheDefaultGlasses)
{
    // Surface 1 is the stop and surfaces 2 to 5 are the four lens faces, with the object before
    // them and the image after.
    EXPECT_EQ(frame_.Design().GetSurfaceCount(), 7);
    EXPECT_EQ(frame_.Design().Wavelengths.Count(), 3);
    EXPECT_EQ(Text("LbGlass1"), "FK52");
    EXPECT_EQ(Text("LbGlass2"), "KZFSN2");
    EXPECT_EQ(Text("LbWL"), "546.07 nm");
    ASSERT_TRUE(C().Label("LbWL").Color.has_value());
    EXPECT_FALSE(C().Control("BtWL").Enabled);
    EXPECT_FALSE(C().Control("ImagePVDgr").Enabled);
    EXPECT_FALSE(C().Control("BtPVDgr").Visible);
    frame_.Shown();
    const std::pair<const char*, const char*> labels[] = {
        {"LbdVeVal", "27.671"}, {"LbdPfeVal", "0.0004"}, {"LbR1Val", "1333.33"}, {"LbdRVal", "1.0200"},
        {"LbTaVal", "2.00"},    {"LbTc2Val", "10.0000"}};
    for (const auto& [label, text] : labels) EXPECT_EQ(Text(label), text) << label;
    // Each bar holds a scaled integer: R1 in whole millimetres (1333.33 becomes 1333), the ratios
    // k and q times 10000 (1.02 becomes 10200), the air space and thicknesses times 100 (2 becomes
    // 200).
    const std::pair<const char*, int> bars[] = {{"R1ScrollBar", 1333}, {"dRScrollBar", 10200}, {"TaScrollBar", 200},
                                                {"dFScrollBar", -15087}, {"TeScrollBar", 1000}, {"TcScrollBar", 1000}};
    for (const auto& [bar, position] : bars) EXPECT_EQ(Position(bar), position) << bar;
    // The default glasses are not in the shipped catalogs, yet the lenses are glass.
    EXPECT_TRUE(TestUi().Calls.empty()) << TestUi().Calls.front();
    const TDsgDataObj& d = frame_.Design();
    EXPECT_EQ(d.Surfaces.GetItem(2)->Glass, "FK52");
    EXPECT_NEAR(d.Surfaces.GetItem(2)->GetNidx(d.GetPrimaryWLIndex()), 1.48747, 1e-6);
    // Surface 4 opens the second lens, and wavelength row 0 is the F line.
    EXPECT_NEAR(d.Surfaces.GetItem(4)->GetNidx(0), V().Glass[1].NF, 1e-6);
    EXPECT_EQ(d.Description.at(0),
              "This is 150.00 mm, F/13.33 Achromatic Doublet, designed with VIRON easy telescope designer.");
}

TEST_F(DoubletFrame, TheBuiltDesignFocusesAtTheObjectivesFocalLength)
{
    frame_.Shown();
    const TDsgDataObj& d = frame_.Design();
    EXPECT_EQ(d.Title, "Achromatic Doublet");
    EXPECT_DOUBLE_EQ(d.Surfaces.GetItem(2)->Radius, V().R1);
    EXPECT_DOUBLE_EQ(d.Surfaces.GetItem(2)->Thickness, V().Tc1);
    EXPECT_DOUBLE_EQ(d.Surfaces.GetItem(3)->Thickness, V().Ta);
    EXPECT_DOUBLE_EQ(d.Surfaces.GetItem(5)->Radius, V().R4);
    EXPECT_EQ(d.Surfaces.GetItem(3)->Glass, "");
    EXPECT_EQ(d.Surfaces.GetItem(1)->Stop, 1);
    // Thick lenses: the paraxial focal length lies near the thin-lens one.
    EXPECT_NEAR(d.EFL, 2000, 20);
    // The focal ratio follows the traced focal length of the thick lenses, not the entered 2000,
    // and the labels below show the same traced values.
    EXPECT_NEAR(d.FNumber, d.EFL / 150, 1e-9);
    EXPECT_GT(d.GetBFL(), 1900);
    EXPECT_EQ(Text("LbFVal"), FormatReal(5, 2, d.EFL));
    EXPECT_EQ(Text("LbBFLVal"), FormatReal(5, 2, d.GetBFL()));
}

TEST_F(DoubletFrame, ScrollsResolveAndCheckTheirRadii)
{
    frame_.Shown();
    // Kept so that the refused positions can be shown to leave the design as it was last built.
    const double builtR1 = frame_.Design().Surfaces.GetItem(2)->Radius;
    // R1 not above the diameter: the message, the labels, no build.
    for (const int position : {0, 150, -150}) {
        // The limit includes the diameter itself, for either sign: 150 and -150 are refused with D
        // = 150. The R1 label still follows the bar.
        frame_.Scroll("R1ScrollBar", position);
        EXPECT_TRUE(C().Label("LbError").Visible);
        EXPECT_EQ(Text("LbError"), DoubletR1Message);
        EXPECT_EQ(Text("LbR1Val"), FormatReal(6, 2, position));
        EXPECT_EQ(frame_.Design().Surfaces.GetItem(2)->Radius, builtR1);
    }
    frame_.Scroll("R1ScrollBar", 1000);
    EXPECT_FALSE(C().Label("LbError").Visible);
    EXPECT_EQ(V().R1, 1000);
    EXPECT_EQ(frame_.Design().Surfaces.GetItem(2)->Radius, 1000);
    // A thickness scroll returns R1 to 2F / 3, the R1 bar stays.
    frame_.Scroll("TeScrollBar", 1200);
    EXPECT_EQ(V().Te, 12);
    EXPECT_EQ(FormatReal(6, 2, V().R1), "1333.33");
    EXPECT_EQ(Position("R1ScrollBar"), 1000);
    // A ratio that makes R3 too small.
    frame_.Scroll("dRScrollBar", 100);
    // Position 100 means k = 0.01, so R3 is a hundredth of R2: a few millimetres, far too small
    // for a lens 150 mm across.
    EXPECT_EQ(Text("LbError"), DoubletR3Message);
    frame_.Scroll("dRScrollBar", 10500);
    EXPECT_FALSE(C().Label("LbError").Visible);
    EXPECT_FLOAT_EQ(V().R3, 1.05f * V().R2);
    // The air space at 0 makes the lenses touch: k = 1 and its bar at 10000.
    frame_.Scroll("TaScrollBar", 0);
    EXPECT_EQ(V().k, 1);
    EXPECT_EQ(Position("dRScrollBar"), 10000);
    EXPECT_EQ(V().R3, V().R2);
    EXPECT_EQ(frame_.Design().Surfaces.GetItem(3)->Thickness, 0);
    // A power ratio changes the objective's focal length, not the edit.
    frame_.Scroll("dFScrollBar", -20000);
    // q = -2 gives F = F1 F2 / (F1 + F2) = 2 F1, so F now comes from the pair while the entered
    // value stays at 2000.
    EXPECT_FLOAT_EQ(V().F2, -2.0f * V().F1);
    EXPECT_NEAR(V().F, V().F1 * V().F2 / (V().F1 + V().F2), 1e-3);
    EXPECT_EQ(C().Edit("EdF").Value, 2000);
    // F1 + F2 = 0: an afocal pair is out of range.
    frame_.Scroll("dFScrollBar", -10000);
    // q = -1 makes the divisor F1 + F2 zero, which ends in the message instead of a solve.
    EXPECT_EQ(Text("LbError"), OutOfRangeText);
}

TEST_F(DoubletFrame, CementedSolvesWithTouchingLenses)
{
    frame_.Shown();
    C().Check("CbCemented").Checked = true;
    // Ticking the box only disables the controls that cementing makes meaningless; the values
    // change at the next solve.
    frame_.ChoiceChanged("CbCemented");
    for (const char* bar : {"dRScrollBar", "TaScrollBar"}) EXPECT_FALSE(C().ScrollBar(bar).Enabled) << bar;
    for (const char* label : {"LbdR", "LbTaOpt", "LbdRVal"}) EXPECT_FALSE(C().Label(label).Enabled) << label;
    EXPECT_EQ(V().k, 1.02f);  // no solve yet
    frame_.Solve();
    EXPECT_EQ(V().R3, V().R2);
    EXPECT_EQ(V().Ta, 0);
    EXPECT_EQ(frame_.Design().Surfaces.GetItem(3)->Thickness, 0);
    // The disabled bars keep their positions.
    EXPECT_EQ(Position("dRScrollBar"), 10200);
    EXPECT_EQ(Position("TaScrollBar"), 200);
    // Position 500 would mean 5 mm of air, but a cemented solve keeps the space at 0 whatever the
    // bar says.
    frame_.Scroll("TaScrollBar", 500);
    EXPECT_EQ(V().Ta, 0);
}

TEST_F(DoubletFrame, EveryBuildTakesTheBlackBackgroundFromTheSetting)
{
    frame_.Shown();
    frame_.ThumbnailCommand(TThumbnailKind::Spot, TThumbnailCommand::BlackBackground);
    EXPECT_TRUE(frame_.BlackBackground());
    // The command changed only the current view; the rebuild that a scroll causes takes the
    // setting again, which is off here.
    frame_.Scroll("TcScrollBar", 1100);
    EXPECT_FALSE(frame_.BlackBackground());
}

TEST_F(DoubletFrame, LayoutShowsTheDoubletTypeChosenLast)
{
    const struct {
        uint8_t Chosen;
        const char* Shown;
    } cases[] = {{0, "schema 15"}, {15, "schema 15"}, {16, "schema 16"}, {17, "schema 15"}};
    for (const auto& c : cases) {
        // Only 15 and 16 are doublet types. Anything else, such as 0 or 17, falls back to 15,
        // while 16 is kept.
        Globals.TelDsgType = c.Chosen;
        host_.Calls.clear();
        frame_.Layout();
        EXPECT_EQ(host_.Calls, std::vector<std::string>{c.Shown}) << int(c.Chosen);
    }
}

TEST_F(DoubletFrame, TheReportListsTheDoublet)
{
    frame_.Shown();
    frame_.Report();
    const std::string& r = host_.Report;
    const char* const rows[] = {
        "D1           Clear Diameter of the Objective                          150.00\r\n",
        "R1           Radius of Curvature of the first Surface                1333.33\r\n",
        "Ta           Air Space between two lenses                               2.00\r\n",
        "Ne1          First Lens Refractive Index                             1.48747\r\n",
        "dVe          Difference between Abbe Numbers                        27.67080\r\n",
        "GLS1         First Lens Glass Type                                      FK52\r\n",
        "GLS2         Second Lens Glass Type                                   KZFSN2\r\n",
    };
    for (const char* row : rows) EXPECT_NE(r.find(row), std::string::npos) << row << r;
    // The sagitta is recomputed from the unrounded R1 = 2F / 3, so the row is checked against
    // geometry and not against the solver's own X1.
    const double r1 = 2000.0 * 2 / 3;
    EXPECT_NE(r.find(ReportRow("X1", "Sagitta of the first Surafce", FormatReal(10, 4, r1 - std::sqrt(r1 * r1 - 75.0 * 75.0)))),
              std::string::npos);
    EXPECT_NE(r.find(ReportRow("A", "Focal Ratio of the Objective", FormatReal(10, 2, frame_.Design().FNumber))),
              std::string::npos);
    EXPECT_EQ(r.find("Seidel"), std::string::npos);
}

TEST_F(DoubletFrame, SaveAndLoadBringBackEditsGlassesAndThePrimaryWavelength)
{
    frame_.Shown();
    C().Edit("EdDiam").Value = 100;
    C().Edit("EdF").Value = 1000;
    C().Edit("EdTa").Value = 0.5L;
    TGLSDataObj picked;
    picked.Name = "N-F2";
    picked.Catalog = "schott.gls";
    // Index 1 is the second lens. The choice refreshes the glass label and the Abbe difference at
    // once, without a solve.
    ChooseGlass(DoubletLenses(), 1, C(), frame_.Design(), picked);
    EXPECT_EQ(Text("LbGlass2"), "N-F2");
    EXPECT_EQ(Text("LbdVeVal"), FormatReal(2, 3, std::fabs(V().Glass[0].V - V().Glass[1].V)));
    // A copy, because Restore below puts the default glass back into the shared record.
    const TLensGlass f2 = V().Glass[1];
    Cfg.WLp = 3;
    frame_.Save();

    const std::string bytes = ReadFileText(Cfg.ConfigPath + "TELDSG.CFG");
    ASSERT_EQ(bytes.size(), TelescopeSettingsFileSize);
    // The doublet's record follows eight other blocks whose sizes add up to 320 bytes. A change to
    // the size of an earlier block moves it, and this sum must change too.
    const size_t at = 24 + 32 + 36 + 44 + 44 + 56 + 40 + 44;
    const auto single = [&](size_t offset) {
        float x;
        std::memcpy(&x, bytes.data() + at + offset, 4);
        return x;
    };
    EXPECT_EQ(bytes[at], 3);
    EXPECT_EQ(single(4), 100);
    EXPECT_EQ(single(20), 0.5f);
    // Each glass takes five singles in the order nF, ne, nC, V, P: the first from offset 24, the
    // second from 44.
    EXPECT_EQ(single(28), 1.48747f);
    EXPECT_EQ(single(44), f2.NF);
    EXPECT_EQ(single(48), f2.Ne);
    EXPECT_EQ(single(52), f2.NC);
    EXPECT_EQ(single(56), f2.V);
    EXPECT_EQ(single(60), f2.P);
    // Strings are stored with a leading length byte, 4 for the name and 10 for the catalog, so 5
    // and 11 bytes are compared.
    EXPECT_EQ(bytes.substr(at + 320, 5), "\x04N-F2");
    EXPECT_EQ(bytes.substr(at + 832, 11), "\x0Aschott.gls");
    EXPECT_EQ(bytes[at + 1088], 1);

    // Restore returns the edits and glasses to the defaults, so whatever reappears after Load must
    // have been loaded.
    frame_.Restore();
    EXPECT_EQ(Text("LbGlass2"), "KZFSN2");
    EXPECT_EQ(C().Edit("EdF").Value, 2000);
    EXPECT_EQ(C().Edit("EdTa").Value, 2);
    Cfg.WLp = 1;
    // Clearing the record in memory as well forces Load to take the values from the file.
    SettingsRecs.Telescope.Doublet = {};
    frame_.Load();
    EXPECT_EQ(C().Edit("EdDiam").Value, 100);
    EXPECT_EQ(C().Edit("EdF").Value, 1000);
    EXPECT_EQ(C().Edit("EdTa").Value, 0.5f);
    // WLp counts from 1, so 3 is wavelength row 2 in the colour check at the end.
    EXPECT_EQ(Cfg.WLp, 3);
    EXPECT_EQ(Text("LbGlass2"), "N-F2");
    EXPECT_EQ(V().Glass[1].Catalog, "schott.gls");
    EXPECT_EQ(V().Glass[1].Ne, f2.Ne);
    EXPECT_EQ(V().Glass[1].V, f2.V);
    EXPECT_EQ(V().Glass[1].P, f2.P);
    // ne, V and P must come back exactly, but nF and nC only to within 1e-6.
    EXPECT_NEAR(V().Glass[1].NF, f2.NF, 1e-6);
    EXPECT_NEAR(V().Glass[1].NC, f2.NC, 1e-6);
    EXPECT_EQ(V().Glass[0].Name, "FK52");
    // The wavelength label in the colour of the record's wavelength.
    EXPECT_EQ(C().Label("LbWL").Color, GetWavelengthColor(2, frame_.Design(), false));
}

// Restore resets the edits alone: the thickness goes from 4 back to 10, while the cemented box and
// the ratio bar at k = 1.1 stay as the user left them. The wavelength count shows that restoring
// does not add the three lines again.
TEST_F(DoubletFrame, RestoreKeepsTheCheckAndTheBars)
{
    frame_.Shown();
    frame_.Scroll("dRScrollBar", 11000);
    C().Check("CbCemented").Checked = true;
    frame_.ChoiceChanged("CbCemented");
    C().Edit("EdTe").Value = 4;
    frame_.Restore();
    EXPECT_EQ(C().Edit("EdTe").Value, 10);
    EXPECT_TRUE(C().Check("CbCemented").Checked);
    EXPECT_EQ(Position("dRScrollBar"), 11000);
    EXPECT_EQ(frame_.Design().Wavelengths.Count(), 3);
}

}  // namespace
