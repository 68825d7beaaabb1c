// The Schmidt-Cassegrain designer: its closed formulas against the worked
// values of every coma strategy and plate, what makes them fail, the
// designer's window model (caption and location controls by strategy, the
// bars, labels, report, record), a scroll during the autofocus, and what
// Apply hands over traced: a sharp axial image at the entered focal length
// and the coma of each strategy against a telescope that leaves it.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "base/FormatReal.h"
#include "base/ProgramFolder.h"
#include "config/SettingsRecords.h"
#include "core/ArraySystem.h"
#include "core/CoreGlobals.h"
#include "core/Def.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "optics/Autofocus.h"
#include "optics/Paraxial.h"
#include "optics/PupilTracer.h"
#include "optics/SpotStats.h"
#include "optics/common/FieldServices.h"
#include "optics/common/FocusServices.h"
#include "optics/common/Selection.h"
#include "support/ScriptedUiServices.h"
#include "support/TestData.h"
#include "teldesign/DesignerTestHost.h"
#include "teldesign/SchmidtCassegrain.h"
#include "teldesign/SchmidtCorrector.h"
#include "teldesign/TelDesignState.h"

namespace {

constexpr long double BK7 = 1.51872f;

TSchmidtCassValues Solved(int strategy, int shape = corrTwoTerm, float Dc = 0, float F1 = 750)
{
    TSchmidtCassValues v;
    v.Dc1 = 150, v.F = 2000, v.p = 200, v.w = 0.45f, v.Tc = 5, v.Hnz = 0.866f, v.F1 = F1, v.Dc = Dc;
    v.NZ = 0.866f * 0.5f * 150;
    SolveSchmidtCassegrain(v, strategy, shape, BK7);
    return v;
}

double Slope(const TPlateCoefficients& a, double h)
{
    return 2 * a[0] * h + 4 * a[1] * h * h * h + 6 * a[2] * std::pow(h, 5);
}

TEST(SchmidtCassegrainSolve, TheDefaultsGiveTheWorkedExample)
{
    const TSchmidtCassValues v = Solved(comaAllSpherical);
    const TPlateCoefficients a = PlateCoefficients();
    ExpectValueRows({{"R1", v.R1, -1500, 0},        {"L1", v.L1, 11.78, 0.005},     {"D1", v.D1, 161.78, 0.005},
                     {"A", v.A, 13.33, 0.005},      {"m", v.m, 2.67, 0.005},        {"k", v.k, 0.654545, 1e-6},
                     {"Dm", v.Dm, 490.91, 0.005},   {"R2", v.R2, -829.09, 0.005},   {"D2a", v.D2a, 55.89, 0.005},
                     {"D2w", v.D2w, 63.60, 0.005},  {"X1", v.X1, -2.1827, 5e-5},    {"ODS", v.ODS, 259.09, 0.005},
                     {"BFL", ArraySys.GlobalBFL, 690.91, 0.005}, {"D3", v.D3, 28.26, 0.005},
                     {"Eab", v.Eab, 13.88, 0.005},  {"E2w", v.E2w, 17.98, 0.005},   {"L", v.L, 31.42, 0.005},
                     {"g", v.g, 0.5918, 5e-5},      {"Dc", v.Dc, 1336.63, 0.005},   {"Rc", v.Rc, -701254, 0},
                     {"NZ", v.NZ, 64.95, 0.005},    {"A1", a[0], -7.13008e-7, 5e-12}, {"A2", a[1], 8.45096e-11, 5e-16},
                     {"A3", a[2], 0, 0},            {"E1", v.E1, 0, 0},             {"E2", v.E2, 0, 0}});
    // The profile's slope is zero at the neutral zone, for both shapes.
    EXPECT_NEAR(Slope(a, v.NZ), 0, 1e-10);
    Solved(comaAllSpherical, corrThreeTerm);
    const TPlateCoefficients three = PlateCoefficients();
    ExpectValueRows({{"A1", three[0], -7.13308e-7, 5e-12},
                     {"A2", three[1], 7.99268e-11, 5e-16},
                     {"A3", three[2], 7.29863e-16, 5e-21}});
    EXPECT_NEAR(Slope(three, v.NZ), 0, 1e-9);
}

// At the location 500 the conics take the coma over; the report's E1 and
// E2 are squared eccentricities, the conics their negatives.
TEST(SchmidtCassegrainSolve, TheConicStrategiesAtTheLocation500)
{
    const struct {
        int Strategy;
        double g, E1, E2;
    } cases[] = {{comaAllConic, 2.2307, -1.8672, -2.7063},
                 {comaPrimaryConic, 1.5820, -0.9902, 0},
                 {comaSecondaryConic, 0.8495, 0, 3.0559}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Strategy);
        const TSchmidtCassValues v = Solved(c.Strategy, corrTwoTerm, 500);
        ExpectValueRows({{"g", v.g, c.g, 5e-5}, {"E1", v.E1, c.E1, 5e-5}, {"E2", v.E2, c.E2, 5e-5}});
        EXPECT_EQ(v.Dc, 500);
        EXPECT_NEAR(v.dc, 500.0 / 750, 1e-7);
        // The Cassegrain does not depend on the strategy.
        EXPECT_NEAR(v.Dm, 490.91, 0.005);
        // The plate's power scales its curvature and its coefficients.
        EXPECT_NEAR(v.Rc * v.g, -701254.69 * 0.5917966, 1.5 * v.g);
        EXPECT_NEAR(PlateCoefficients()[1] / v.g, 8.45096e-11 / 0.5917966, 1e-15);
    }
}

TEST(SchmidtCassegrainSolve, UndefinedFormulasAreErrors)
{
    const struct {
        const char* Case;
        int Strategy, Shape;
        float F1, Hnz, Dc;
        long double N;
    } cases[] = {{"F = F1", comaAllSpherical, corrTwoTerm, 2000, 0.866f, 0, BK7},
                 {"location 0", comaAllConic, corrTwoTerm, 750, 0.866f, 0, BK7},
                 {"location 0, primary conic", comaPrimaryConic, corrTwoTerm, 750, 0.866f, 0, BK7},
                 {"Hnz 0", comaAllSpherical, corrTwoTerm, 750, 0, 0, BK7},
                 {"index 1", comaAllSpherical, corrTwoTerm, 750, 0.866f, 0, 1},
                 {"primary radius below half its diameter", comaAllSpherical, corrTwoTerm, 30, 0.866f, 0, BK7},
                 {"three-term zone beyond the primary's radius", comaAllSpherical, corrThreeTerm, 50, 1.5f, 0, BK7}};
    const auto solve = [](const auto& c, int shape) {
        TSchmidtCassValues v;
        v.Dc1 = 150, v.F = 2000, v.p = 200, v.w = 0.45f, v.Tc = 5, v.Hnz = c.Hnz, v.F1 = c.F1, v.Dc = c.Dc;
        SolveSchmidtCassegrain(v, c.Strategy, shape, c.N);
    };
    for (const auto& c : cases) EXPECT_THROW(solve(c, c.Shape), std::exception) << c.Case;
    // That zone is beyond the two-term plate's reach only.
    EXPECT_NO_THROW(solve(cases[std::size(cases) - 1], corrTwoTerm));
    // The secondary conic's formulas do not divide by the location.
    EXPECT_NO_THROW(Solved(comaSecondaryConic, corrTwoTerm, 0));
}

class SchmidtCassegrainFrame : public ::testing::Test {
protected:
    void SetUp() override
    {
        Cfg.ConfigPath = Cfg.ExamplesPath = GetProgramFolder();
        Cfg.GlassCatPath = SourceTreeDir() + "data/GlassCat/";
    }
    TDesignerTestHost host_;
    TDesignerFrame frame_{SchmidtCassegrainKind(), host_};
    TDesignerControls& C() { return frame_.Controls(); }
    std::string Text(const char* label) { return C().Label(label).Text; }
    void Choose(int strategy)
    {
        C().Combo("ComboDeformation").ItemIndex = strategy;
        frame_.ChoiceChanged("ComboDeformation");
    }
    // The location's edit, its caption, the bar and the bar's caption.
    std::vector<bool> LocationEnabled()
    {
        return {C().Edit("EdDc").Enabled, C().Label("LbDc").Enabled, C().ScrollBar("DcScrollBar").Enabled,
                C().Label("LbDcOpt").Enabled};
    }
};

TEST_F(SchmidtCassegrainFrame, TheWindowOpensSolvedWithSphericalMirrors)
{
    EXPECT_EQ(frame_.Design().GetSurfaceCount(), 7);
    EXPECT_EQ(C().PendingCaption(), " Non Compact Schmidt-Cassegrain Design");
    EXPECT_EQ(LocationEnabled(), std::vector<bool>(4, false));
    Cfg.RayTraceType = 1;
    frame_.Shown();
    EXPECT_EQ(Cfg.RayTraceType, 1);  // this designer's Solve leaves it
    EXPECT_TRUE(C().Control("BtDiagram").Enabled);
    const std::pair<const char*, const char*> labels[] = {
        {"LbTcVal", " 5.000"},    {"LbDcVal", "1336.63"},  {"LbgVal", "0.5918"},   {"LbRcVal", "-701254"},
        {"LbHnzVal", " 64.95"},   {"LbR1Val", "-1500.00"}, {"LbR2Val", "-829.09"}, {"LbDVal", "-490.91"},
        {"LbCOVal", "17.98"},     {"LbD2Val", " 63.60"},   {"LbmVal", "  2.67"},   {"LbE1Val", "0.0000"},
        {"LbE2Val", "0.0000"}};
    for (const auto& [label, text] : labels) EXPECT_EQ(Text(label), text) << label;
    const TPlateCoefficients a = PlateCoefficients();
    EXPECT_EQ(Text("LbA1Val"), FormatRealOrBlank(false, a[0]));
    const std::pair<const char*, int> bars[] = {
        {"mScrollBar", 267}, {"HnzScrollBar", 866}, {"DcScrollBar", 13366}, {"E1ScrollBar", 0}, {"E2ScrollBar", 0}};
    for (const auto& [bar, position] : bars) EXPECT_EQ(C().ScrollBar(bar).Position(), position) << bar;
    // The design: the plate's back holds the coefficients, the light
    // reaches the primary between its hole and its rim, and only the axis
    // is active.
    TDsgDataObj& d = frame_.Design();
    EXPECT_EQ(d.Title, "Schmidt-Cassegrain Telescope");
    const TSurfDataObj& back = *d.Surfaces.GetItem(3);
    EXPECT_EQ(back.SurfaceType, surfEvenAsphere);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(back.GetPrm(i), a[static_cast<size_t>(i - 1)]);
    EXPECT_EQ(back.Radius, -701254);
    EXPECT_FLOAT_EQ(float(back.Thickness), TelDesigns.SchmidtCass.Dc);
    const TSurfDataObj& primary = *d.Surfaces.GetItem(4);
    EXPECT_EQ(primary.Glass, "MIRROR");
    EXPECT_EQ(primary.ApertureType, aperCircular);
    EXPECT_FLOAT_EQ(float(primary.AperPrm1), TelDesigns.SchmidtCass.D3 / 2);
    EXPECT_FLOAT_EQ(float(primary.AperPrm2), TelDesigns.SchmidtCass.D1 / 2);
    EXPECT_EQ(primary.Radius, -1500);
    EXPECT_FLOAT_EQ(float(primary.Thickness), -TelDesigns.SchmidtCass.Dm);
    EXPECT_EQ(d.Surfaces.GetItem(5)->Glass, "MIRROR");
    EXPECT_FLOAT_EQ(float(d.Surfaces.GetItem(5)->Radius), TelDesigns.SchmidtCass.R2);
    EXPECT_EQ(d.GetActiveFieldCount(), 1);
    EXPECT_EQ(Text("LbBFLVal"), FormatReal(6, 2, d.GetBFL()));
    EXPECT_EQ(Text("LbFVal"), FormatReal(6, 2, d.EFL));
    EXPECT_EQ(Text("LbFNVal"), FormatReal(6, 2, d.FNumber));
    // The focus lies about p behind the primary, the focal length is about
    // F: the plate's weak paraxial power and the best focus move them a
    // little.
    EXPECT_NEAR(d.GetBFL(), 690.91, 8);
    EXPECT_NEAR(d.EFL, 2000, 10);
    ASSERT_EQ(d.Description.size(), 1u);
    EXPECT_EQ(d.Description[0],
              "This is 150.00 mm, F/13.33 Schmidt-Cassegrain Telescope, designed with VIRON easy telescope designer.");
}

TEST_F(SchmidtCassegrainFrame, TheStrategySetsTheCaptionAndTheLocationControls)
{
    frame_.Shown();
    (void)C().TakeCaption();
    Choose(comaSecondaryConic);
    EXPECT_EQ(C().TakeCaption(), " Compact Schmidt-Cassegrain Design");
    EXPECT_EQ(C().TakeFocus(), "EdDc");
    EXPECT_EQ(LocationEnabled(), std::vector<bool>(4, true));
    Choose(comaAllSpherical);
    EXPECT_EQ(C().TakeCaption(), " Non Compact Schmidt-Cassegrain Design");
    EXPECT_FALSE(C().TakeFocus());
    EXPECT_EQ(LocationEnabled(), std::vector<bool>(4, false));
    // Other choices leave the caption alone.
    C().Check("RbFixF1").Checked = true;
    frame_.ChoiceChanged("RbFixF1");
    EXPECT_FALSE(C().TakeCaption());
    // "All Conic" with the form's location 0 cannot be solved; after
    // Restore (location 500) it can.
    Choose(comaAllConic);
    EXPECT_ANY_THROW(frame_.Solve());
    frame_.Restore();
    EXPECT_EQ(double(C().Edit("EdDc").Value), 500);
    EXPECT_EQ(C().Combo("ComboDeformation").ItemIndex, comaAllSpherical);
    EXPECT_TRUE(C().Check("RbFixF").Checked);
    EXPECT_EQ(C().TakeCaption(), " Non Compact Schmidt-Cassegrain Design");
    Choose(comaAllConic);
    frame_.Solve();
    EXPECT_EQ(Text("LbgVal"), "2.2307");
    EXPECT_EQ(Text("LbE1Val"), "1.8672");
    EXPECT_EQ(Text("LbE2Val"), "2.7063");
    EXPECT_EQ(Text("LbDcVal"), "500.00");
    EXPECT_NEAR(frame_.Design().Surfaces.GetItem(4)->Conic, 1.8672, 5e-5);
}

TEST_F(SchmidtCassegrainFrame, TheConicBarsLastUntilTheNextSolve)
{
    frame_.Restore();
    Choose(comaPrimaryConic);
    frame_.Shown();
    EXPECT_EQ(Text("LbE1Val"), "0.9902");
    frame_.Scroll("E1ScrollBar", -500);
    EXPECT_EQ(frame_.Design().Surfaces.GetItem(4)->Conic, 0.5);
    EXPECT_EQ(frame_.Design().Surfaces.GetItem(5)->Conic, 0);
    EXPECT_EQ(Text("LbE1Val"), "0.5000");
    EXPECT_EQ(Text("LbgVal"), "1.5820");
    frame_.Scroll("HnzScrollBar", 800);
    EXPECT_EQ(Text("LbE1Val"), "0.9902");  // the strategy's conic again
    EXPECT_EQ(C().ScrollBar("E1ScrollBar").Position(), -500);
    EXPECT_EQ(Text("LbHnzVal"), " 60.00");
    // The location bar solves again at the new place.
    frame_.Scroll("DcScrollBar", 6000);
    EXPECT_EQ(TelDesigns.SchmidtCass.Dc, 600);
    EXPECT_FLOAT_EQ(float(frame_.Design().Surfaces.GetItem(3)->Thickness), 600);
    EXPECT_NE(Text("LbgVal"), "1.5820");
}

TEST_F(SchmidtCassegrainFrame, TheMagnificationBarKeepsTheFixedFocalLength)
{
    frame_.Shown();
    frame_.Scroll("mScrollBar", 400);
    EXPECT_EQ(TelDesigns.SchmidtCass.m, 4);
    EXPECT_EQ(double(C().Edit("EdF1").Value), 500);
    EXPECT_EQ(double(C().Edit("EdF").Value), 2000);
    EXPECT_EQ(Text("LbmVal"), "  4.00");
    EXPECT_EQ(Text("LbR1Val"), "-1000.00");
    C().Check("RbFixF").Checked = false;
    C().Check("RbFixF1").Checked = true;
    frame_.Scroll("mScrollBar", 300);
    EXPECT_EQ(double(C().Edit("EdF1").Value), 500);
    EXPECT_EQ(double(C().Edit("EdF").Value), 1500);
    EXPECT_EQ(TelDesigns.SchmidtCass.F, 1500);
    // A magnification beyond the bar's range puts it at the end; its first
    // move sets at most 10.
    C().Check("RbFixF").Checked = true;
    C().Check("RbFixF1").Checked = false;
    C().Edit("EdF").Value = 2000;
    C().Edit("EdF1").Value = 150;
    frame_.Solve();
    EXPECT_EQ(C().ScrollBar("mScrollBar").Position(), 1000);
    frame_.Scroll("mScrollBar", 999);
    EXPECT_LE(TelDesigns.SchmidtCass.m, 10);
    EXPECT_GE(double(C().Edit("EdF1").Value), 200);
}

TEST_F(SchmidtCassegrainFrame, TheReportHasTheRowsTheCoefficientsAndTheProfile)
{
    frame_.Shown();
    frame_.Report();
    const std::string& r = host_.Report;
    EXPECT_EQ(r.substr(0, 30), "Schmidt-Cassegrain Telescope\r\n");
    const TSchmidtCassValues& v = TelDesigns.SchmidtCass;
    const TReportRow rows[] = {{"Dc1", "Corrector Clear Diameter", 150, 2},
                               {"Rc", "Corrector Paraxial Radius of Curvature", -701254, 2},
                               {"GLS", "Corrector Glass Type", 0, 0, Globals.TelGlass},
                               {"Dc", "Corrector Location", v.Dc, 2},
                               {"A1", "Focal Ratio of the Primary Mirror", 5, 2},
                               {"E2\xB2", "Eccentricity at Square of the Secondary Mirror", 0, 3},
                               {"BFL", "Back Focal Length", 690.909f, 2},
                               {"\xDF", "Reciprocal Magnification of the Secondary Mirror", v.B, 2},
                               {"2w", "Unvignetted Field Angle in Degrees [\xB0]", 0.9f, 2}};
    for (const TReportRow& row : rows) EXPECT_NE(r.find(FormatReportRow(row) + "\r\n"), std::string::npos) << row.Symbol;
    // The coefficients right under the note, then the profile's 16 rows.
    const std::string note = "*** All Dimensions are in Millimetres [mm]!\r\nHigh Order Coefficients  \r\n";
    EXPECT_NE(r.find(note), std::string::npos);
    const std::string profile = "Schmidt Plate Profile\r\n  H           Z      \r\n" + std::string(21, '-') + "\r\n";
    const size_t start = r.find(profile);
    ASSERT_NE(start, std::string::npos);
    EXPECT_EQ(r.substr(start + profile.size(), 27), "     75.00  -0.0013367325\r\n");
    size_t rowsFound = 0;
    for (size_t at = start + profile.size(); r.compare(at, 2, "\r\n") != 0; at = r.find("\r\n", at) + 2) ++rowsFound;
    EXPECT_EQ(rowsFound, 16u);
    EXPECT_NE(r.find("      0.00   0.0000000000\r\n"), std::string::npos);
    EXPECT_EQ(host_.Calls.back(), "report ");  // the frame's caption is the window's
}

TEST_F(SchmidtCassegrainFrame, SaveAndLoadKeepTheChoicesAndTheLocation)
{
    frame_.Shown();
    C().Combo("ComboDeformation").ItemIndex = comaSecondaryConic;
    C().Combo("ComboTerm").ItemIndex = corrThreeTerm;
    C().Edit("EdDc").Value = 450;
    C().Check("RbFixF").Checked = false;
    C().Check("RbFixF1").Checked = true;
    Cfg.WLp = 3;
    frame_.Save();
    const TSchmidtCassRec& rec = SettingsRecs.Telescope.SchmidtCass;
    EXPECT_EQ(rec.ComboDeformation, comaSecondaryConic);
    EXPECT_EQ(rec.ComboTerm, corrThreeTerm);
    EXPECT_EQ(rec.EdDc, 450);
    EXPECT_EQ(rec.RbFixF1, 1);
    EXPECT_EQ(rec.RbFixF, 0);
    EXPECT_EQ(rec.WLp, 3);
    frame_.Restore();
    (void)C().TakeCaption();
    Cfg.WLp = 2;
    frame_.Load();
    EXPECT_EQ(C().Combo("ComboDeformation").ItemIndex, comaSecondaryConic);
    EXPECT_EQ(C().Combo("ComboTerm").ItemIndex, corrThreeTerm);
    EXPECT_EQ(double(C().Edit("EdDc").Value), 450);
    EXPECT_TRUE(C().Check("RbFixF1").Checked);
    EXPECT_FALSE(C().Check("RbFixF").Checked);
    EXPECT_EQ(Cfg.WLp, 3);
    EXPECT_EQ(C().TakeCaption(), " Compact Schmidt-Cassegrain Design");
    EXPECT_EQ(LocationEnabled(), std::vector<bool>(4, true));
}

// The autofocus lets the message loop run once per trial: the scrolls that
// arrive meanwhile are not built inside the build; the newest is built
// once after it.
TEST_F(SchmidtCassegrainFrame, AScrollDuringTheAutofocusRunsOnceAfterIt)
{
    frame_.Shown();
    int pumps = 0;
    TestUi().OnProcessMessages = [&] {
        if (pumps++ > 0) return;
        for (const int position : {750, 800, 850}) frame_.Scroll("HnzScrollBar", position);
        EXPECT_TRUE(frame_.Busy());
        EXPECT_FLOAT_EQ(TelDesigns.SchmidtCass.Hnz, 0.7f);
    };
    host_.Calls.clear();
    frame_.Scroll("HnzScrollBar", 700);
    TestUi().OnProcessMessages = nullptr;
    EXPECT_GT(pumps, 1);
    EXPECT_FLOAT_EQ(TelDesigns.SchmidtCass.Hnz, 0.85f);
    EXPECT_EQ(Text("LbHnzVal"), " 63.75");
    EXPECT_EQ(host_.Calls, (std::vector<std::string>{"paint sphchr", "paint spot", "paint sphchr", "paint spot"}));
    EXPECT_FALSE(frame_.Busy());
}

// What Apply hands over, traced by the program's own ray trace.
class SchmidtCassegrainTrace : public SchmidtCassegrainFrame {
protected:
    static std::unique_ptr<TDsgDataObj> Applied(int strategy, int shape = corrTwoTerm, double location = 500)
    {
        return AppliedDesign(SchmidtCassegrainKind(), [&](TDesignerControls& c) {
            c.Combo("ComboDeformation").ItemIndex = strategy;
            c.Combo("ComboTerm").ItemIndex = shape;
            c.Edit("EdDc").Value = location;
        });
    }
    static double AxialRms(TDsgDataObj& d)
    {
        SelectFields(1, d);
        SetFieldPoint(0, d);
        return CalcRmsSpotRadius(d.GetPrimaryWLIndex(), 1, d);
    }
};

// Without the plate the mirrors trace paraxially as the Cassegrain's
// formulas say: the system's focal length F and the focus p behind the
// primary.
TEST_F(SchmidtCassegrainTrace, TheMirrorsAloneHaveTheFocalLengthAndTheFocusOfTheFormulas)
{
    const struct {
        float F1, F, p;
    } systems[] = {{750, 2000, 200}, {500, 2000, 150}, {600, 3000, 250}, {800, 2400, 100}};
    for (const auto& s : systems) {
        SCOPED_TRACE(testing::Message() << s.F1 << " " << s.F << " " << s.p);
        const auto d = AppliedDesign(SchmidtCassegrainKind(), [&](TDesignerControls& c) {
            c.Edit("EdF1").Value = s.F1;
            c.Edit("EdF").Value = s.F;
            c.Edit("Edp").Value = s.p;
        });
        for (int i = 2; i <= 3; ++i) {
            d->Surfaces.GetItem(i)->Glass.clear();
            d->Surfaces.GetItem(i)->Radius = 0;
        }
        d->UpdateRefractiveIndices();
        const double bfl = SetParaxialFocus(d->GetPrimaryWLIndex(), *d);
        EXPECT_NEAR(std::fabs(d->EFL), s.F, 1e-6 * s.F);
        EXPECT_NEAR(bfl, TelDesigns.SchmidtCass.Dm + s.p, 1e-3);
        EXPECT_NEAR(ArraySys.GlobalBFL, TelDesigns.SchmidtCass.Dm + s.p, 1e-3);
    }
}

// On axis a spot well inside the Airy disk for every strategy and plate.
// The plate's paraxial power (its radius and its A1 term) shortens the
// focal length, the stronger plates of the conic strategies by up to 2 %.
TEST_F(SchmidtCassegrainTrace, EveryStrategyImagesTheAxisSharplyAtTheFocalLength)
{
    const struct {
        int Strategy, Shape;
    } cases[] = {{comaAllSpherical, corrTwoTerm}, {comaAllSpherical, corrThreeTerm}, {comaAllConic, corrTwoTerm},
                 {comaPrimaryConic, corrTwoTerm}, {comaSecondaryConic, corrTwoTerm}, {comaSecondaryConic, corrThreeTerm}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "strategy " << c.Strategy << " shape " << c.Shape);
        const auto d = Applied(c.Strategy, c.Shape);
        ASSERT_EQ(d->GetSurfaceCount(), 7);
        TDsgDataObj paraxial;
        paraxial.Assign(*d);
        SetParaxialFocus(paraxial.GetPrimaryWLIndex(), paraxial);
        EXPECT_NEAR(std::fabs(paraxial.EFL), 2000, 0.025 * 2000);
        EXPECT_LT(std::fabs(paraxial.EFL), 2000);
        const double airy = d->GetAiryRadius();
        EXPECT_NEAR(airy, 1.22 * 0.54607e-3 * std::fabs(paraxial.EFL) / 150, 1e-5);
        EXPECT_LT(AxialRms(*d), airy / 2);
    }
}

// The uncorrected telescope: spherical mirrors with the plate that cancels
// their spherical aberration, at 500 mm from the primary, not where it
// would cancel the coma too. Every strategy leaves a small part of its
// coma, over the field and the pupil.
TEST_F(SchmidtCassegrainTrace, EveryStrategyCancelsTheComaThatTheUncorrectedOneHas)
{
    const auto uncorrected = Applied(comaAllSpherical);
    const double coherent = TelDesigns.SchmidtCass.Dc;
    EXPECT_NEAR(coherent, 1336.63, 0.01);
    uncorrected->Surfaces.GetItem(3)->Thickness = 500;
    uncorrected->SetBFL(RunAutoFocus(*uncorrected));
    EXPECT_LT(AxialRms(*uncorrected), uncorrected->GetAiryRadius() / 2);  // its spherical aberration stays cancelled
    for (const int strategy : {comaAllSpherical, comaAllConic, comaPrimaryConic, comaSecondaryConic}) {
        const auto d = Applied(strategy);
        for (const double field : {0.45, 0.2})
            for (const double zone : {0.9, 0.5}) {
                const double before = TangentialComa(*uncorrected, field, zone);
                const double after = TangentialComa(*d, field, zone);
                EXPECT_LT(std::fabs(after), 0.05 * std::fabs(before)) << strategy << " " << field << " " << zone;
            }
    }
}

}  // namespace
