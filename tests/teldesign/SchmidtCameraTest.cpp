// The Schmidt camera designer: its closed formulas against the worked
// values and the classical plate profile, the Wright variant, the
// designer's window model (bars, labels, report, the plate profile's
// data, the record), and a scroll that arrives while the autofocus of a
// build lets the message loop run.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "base/FormatReal.h"
#include "base/ProgramFolder.h"
#include "config/SettingsRecords.h"
#include "core/ArraySystem.h"
#include "core/CoreGlobals.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "optics/Autofocus.h"
#include "optics/SpotStats.h"
#include "optics/common/FieldServices.h"
#include "optics/common/Selection.h"
#include "support/ScriptedUiServices.h"
#include "support/TestData.h"
#include "teldesign/DesignerTestHost.h"
#include "teldesign/SchmidtCamera.h"
#include "teldesign/SchmidtCorrector.h"
#include "teldesign/TelDesignState.h"

namespace {

constexpr long double BK7 = 1.51872f;

TSchmidtCamValues Inputs(float F1 = 1000, float hnz = 0.866f)
{
    TSchmidtCamValues v;
    v.D = 150;
    v.w = 0.45f;
    v.Tc = 5;
    v.hnz = hnz;
    v.F1 = F1;
    v.NZ = 0.5f * hnz * 150;
    return v;
}

TSchmidtCamValues Solved(int camType, int shape, float F1 = 1000, float hnz = 0.866f)
{
    TSchmidtCamValues v = Inputs(F1, hnz);
    SolveSchmidtCamera(v, camType, shape, BK7);
    return v;
}

double Relative(double a, double b) { return std::fabs(a - b) / std::fabs(b); }

TEST(SchmidtCamera, TheWorkedValuesOfEveryCameraAndPlate)
{
    TSchmidtCamValues v = Solved(camSchmidt, corrTwoTerm);
    TPlateCoefficients a = PlateCoefficients();
    ExpectValueRows({{"R1", v.R1, -2000, 0},
                     {"L1", v.L1, 15.708, 5e-4},
                     {"D1", v.D1, 165.708, 5e-4},
                     {"X1", v.X1, -1.7169, 5e-5},
                     {"g", v.g, 1, 0},
                     {"e1", v.e1, 0, 0},
                     {"Rc", v.Rc, -983704, 0},
                     {"Dc", v.Dc, 2000, 0},
                     {"NZ", v.NZ, 64.95, 5e-3},
                     {"A1", a[0], -5.0828e-7, 5e-11},
                     {"A2", a[1], 6.0244e-11, 5e-15},
                     {"A3", a[2], 0, 0}});
    const TSchmidtCamValues schmidt = v;
    v = Solved(camWright, corrTwoTerm);
    a = PlateCoefficients();
    ExpectValueRows({{"g", v.g, 2, 0},
                     {"e1", v.e1, -1, 0},
                     {"Dc", v.Dc, 1000, 0},
                     {"Rc", v.Rc, -491852, 0},
                     {"A1", a[0], -1.01657e-6, 5e-11},
                     {"A2", a[1], 1.20489e-10, 5e-15}});
    // Twice the plate's power: every coefficient doubled, the radius halved.
    TSchmidtCamValues again = schmidt;
    SolveSchmidtCamera(again, camSchmidt, corrTwoTerm, BK7);
    const TPlateCoefficients single = PlateCoefficients();
    EXPECT_NEAR(a[0], 2 * single[0], 1e-18);
    EXPECT_NEAR(a[1], 2 * single[1], 1e-22);
    EXPECT_NEAR(v.Rc, schmidt.Rc / 2, 1);
    v = Solved(camSchmidt, corrThreeTerm);
    a = PlateCoefficients();
    ExpectValueRows({{"A1", a[0], -5.0840e-7, 5e-11}, {"A2", a[1], 8.2345e-11, 5e-15}, {"A3", a[2], -3.4905e-15, 5e-19}});
}

// The textbook plate z = (r^4 - 1.5 r0^2 r^2) / (4 (n - 1) R^3) of a
// mirror of radius R and a plate of radius r0: its neutral zone, where the
// slope is zero, lies at sqrt(0.75) r0 = 0.866 r0.
TEST(SchmidtCamera, TheTwoTermPlateIsTheClassicalProfile)
{
    const double r0 = 75, R = 2000, n = double(BK7);
    for (const float hnz : {0.866f, float(std::sqrt(0.75))}) {
        SCOPED_TRACE(hnz);
        Solved(camSchmidt, corrTwoTerm, 1000, hnz);
        const TPlateCoefficients a = PlateCoefficients();
        // With 0.866 the zone lies 3e-5 of r0 inside the textbook one, which
        // the rim's depth, a difference of two near terms, shows 6 times.
        const double tolerance = hnz == 0.866f ? 3e-4 : 1e-6;
        for (double r = 0; r <= r0; r += 7.5) {
            const double classical = (std::pow(r, 4) - 1.5 * r0 * r0 * r * r) / (4 * (n - 1) * R * R * R);
            EXPECT_NEAR(PlateDepth(a, r), classical, tolerance * std::fabs(classical) + 1e-12) << r;
        }
        const auto slope = [&](double r) { return 2 * a[0] * r + 4 * a[1] * r * r * r; };
        EXPECT_NEAR(slope(0.5 * hnz * 150), 0, 1e-12);
        EXPECT_LT(slope(0.8 * r0), 0);  // the plate thickens to the zone
        EXPECT_GT(slope(0.9 * r0), 0);  // and thins beyond it
    }
}

// A zone ray is bent by the plate's slope times (n - 1); at the neutral
// zone neither profile bends it, and the three-term plate still departs
// little from the two-term one (the fifth-order part).
TEST(SchmidtCamera, TheThreeTermPlateKeepsTheNeutralZone)
{
    Solved(camSchmidt, corrThreeTerm);
    const TPlateCoefficients a = PlateCoefficients();
    const double nz = 0.5 * 0.866f * 150;
    EXPECT_NEAR(2 * a[0] * nz + 4 * a[1] * std::pow(nz, 3) + 6 * a[2] * std::pow(nz, 5), 0, 1e-9);
    Solved(camSchmidt, corrTwoTerm);
    const TPlateCoefficients two = PlateCoefficients();
    EXPECT_LT(Relative(PlateDepth(a, 75), PlateDepth(two, 75)), 0.1);
}

TEST(SchmidtCamera, UndefinedFormulasAreErrors)
{
    const struct {
        const char* Case;
        float F1, hnz, D;
        int Shape;
    } cases[] = {{"F1 0", 0, 0.866f, 150, corrTwoTerm},
                 {"hnz 0", 1000, 0, 150, corrTwoTerm},
                 {"D 0", 1000, 0.866f, 0, corrTwoTerm},
                 {"zone beyond the mirror", 10, 0.9f, 150, corrThreeTerm}};
    for (const auto& c : cases) {
        TSchmidtCamValues v = Inputs(c.F1, c.hnz);
        v.D = c.D;
        EXPECT_THROW(SolveSchmidtCamera(v, camSchmidt, c.Shape, BK7), std::exception) << c.Case;
    }
}

TEST(SchmidtCamera, TheReportSectionsAndTheProfileData)
{
    Solved(camSchmidt, corrTwoTerm);
    const TPlateCoefficients a = PlateCoefficients();
    const TReportLines lines = PlateReportSections(a, 150, 6);
    ASSERT_EQ(lines.size(), 3u + 3 + 4 + 16);
    EXPECT_EQ(lines[1], "High Order Coefficients  ");
    EXPECT_EQ(lines[2], std::string(25, '-'));
    EXPECT_EQ(lines[3], "A1 = " + FormatReal(20, 17, a[0]));
    EXPECT_EQ(lines[7], "Schmidt Plate Profile");
    EXPECT_EQ(lines[8], "  H           Z      ");
    EXPECT_EQ(lines[10], " 75.00" + FormatReal(15, 10, float(PlateDepth(a, 75))));
    EXPECT_EQ(lines.back(), "  0.00   0.0000000000");
    const std::string data = PlateProfileData(a, 150);
    std::istringstream in(data);
    std::vector<std::string> points;
    for (std::string line; std::getline(in, line);) points.push_back(line.substr(0, line.find('\r')));
    ASSERT_EQ(points.size(), 101u);
    EXPECT_EQ(points.front(), " 75.00#" + FormatReal(15, 10, PlateDepth(a, 75)));
    EXPECT_EQ(points[1].substr(0, 7), " 73.50#");
    EXPECT_EQ(points.back().substr(0, 7), "-75.00#");
    // A plate without diameter has no profile (and no endless loop).
    EXPECT_TRUE(PlateProfileData(a, 0).empty());
    EXPECT_EQ(PlateReportSections(a, 1e9f, 6).size(), 10u + 1);
}

class SchmidtFrame : public ::testing::Test {
protected:
    void SetUp() override
    {
        Cfg.ConfigPath = Cfg.ExamplesPath = GetProgramFolder();
        Cfg.GlassCatPath = SourceTreeDir() + "data/GlassCat/";
    }
    TDesignerTestHost host_;
    TDesignerFrame frame_{SchmidtCameraKind(), host_};
    TDesignerControls& C() { return frame_.Controls(); }
    std::string Text(const char* label) { return C().Label(label).Text; }
};

TEST_F(SchmidtFrame, TheWindowOpensSolvedOnTheAxis)
{
    EXPECT_EQ(frame_.Design().GetSurfaceCount(), 6);
    EXPECT_FALSE(C().Control("BtDiagram").Enabled);
    frame_.Shown();
    EXPECT_TRUE(C().Control("BtDiagram").Enabled);
    const std::pair<const char*, const char*> labels[] = {
        {"LbTcVal", " 5.000"}, {"LbDcVal", "2000.00"}, {"LbgVal", "1.0000"},   {"LbRcVal", "-983704"},
        {"LbHnzVal", " 64.95"}, {"LbR1Val", "-2000.00"}, {"LbE1Val", "0.0000"}, {"LbFNVal", "  6.67"}};
    for (const auto& [label, text] : labels) EXPECT_EQ(Text(label), text) << label;
    const TPlateCoefficients a = PlateCoefficients();
    EXPECT_EQ(Text("LbA1Val"), FormatRealOrBlank(false, a[0]));
    EXPECT_EQ(Text("LbA3Val"), FormatRealOrBlank(false, 0));
    const std::pair<const char*, int> bars[] = {{"HnzScrollBar", 866}, {"DcScrollBar", 20000}, {"E1ScrollBar", 0}};
    for (const auto& [bar, position] : bars) EXPECT_EQ(C().ScrollBar(bar).Position(), position) << bar;
    // The design: the aspheric back of the plate holds the coefficients
    // the labels show, and only the axis is active.
    TDsgDataObj& d = frame_.Design();
    const TSurfDataObj& back = *d.Surfaces.GetItem(3);
    EXPECT_EQ(back.SurfaceType, surfEvenAsphere);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(back.GetPrm(i), a[static_cast<size_t>(i - 1)]);
    EXPECT_EQ(back.Radius, -983704);
    EXPECT_EQ(back.Thickness, 2000);
    EXPECT_EQ(d.Surfaces.GetItem(2)->Glass, Globals.TelGlass);
    EXPECT_EQ(d.Surfaces.GetItem(4)->Conic, 0);
    EXPECT_EQ(d.GetActiveFieldCount(), 1);
    EXPECT_EQ(Text("LbBFLVal"), FormatReal(6, 2, d.GetBFL()));
    // The autofocus leaves the image near the mirror's focus (the plate's
    // weak power moves it by a millimetre).
    EXPECT_NEAR(d.GetBFL(), -1000, 2);
    ASSERT_EQ(d.Description.size(), 1u);
    EXPECT_EQ(d.Description[0], "This is 150.00 mm, F/ 6.67 Schmidt Camera, designed with VIRON easy telescope designer.");
}

TEST_F(SchmidtFrame, TheLocationAndConicBarsLastUntilTheNextSolve)
{
    frame_.Shown();
    frame_.Scroll("DcScrollBar", 15000);
    EXPECT_EQ(TelDesigns.SchmidtCam.Dc, 1500);
    EXPECT_EQ(frame_.Design().Surfaces.GetItem(3)->Thickness, 1500);
    frame_.Scroll("E1ScrollBar", -1000);
    EXPECT_EQ(frame_.Design().Surfaces.GetItem(4)->Conic, 1);
    EXPECT_EQ(Text("LbE1Val"), "1.0000");
    frame_.Scroll("HnzScrollBar", 700);
    EXPECT_FLOAT_EQ(TelDesigns.SchmidtCam.hnz, 0.7f);
    EXPECT_EQ(TelDesigns.SchmidtCam.Dc, 2000);
    EXPECT_EQ(TelDesigns.SchmidtCam.e1, 0);
    EXPECT_EQ(C().ScrollBar("DcScrollBar").Position(), 15000);  // the bars stay where they were moved
    EXPECT_EQ(Text("LbHnzVal"), " 52.50");
    // Beyond the location bar's range the bar stands at its end.
    C().Edit("EdF1").Value = 3000;
    frame_.Solve();
    EXPECT_EQ(TelDesigns.SchmidtCam.Dc, 6000);
    EXPECT_EQ(C().ScrollBar("DcScrollBar").Position(), 50000);
    frame_.Scroll("DcScrollBar", 49999);
    EXPECT_LE(TelDesigns.SchmidtCam.Dc, 5000);
}

TEST_F(SchmidtFrame, WrightAndThreeTermThroughTheChoices)
{
    C().Combo("ComboCamType").ItemIndex = camWright;
    C().Combo("ComboTerm").ItemIndex = corrThreeTerm;
    frame_.Shown();
    EXPECT_EQ(Text("LbgVal"), "2.0000");
    EXPECT_EQ(Text("LbE1Val"), "1.0000");
    EXPECT_EQ(frame_.Design().Surfaces.GetItem(4)->Conic, 1);
    EXPECT_EQ(frame_.Design().Surfaces.GetItem(3)->Thickness, 1000);
    EXPECT_NE(PlateCoefficients()[2], 0);
}

TEST_F(SchmidtFrame, TheReportHasTheRowsAndTheProfile)
{
    frame_.Shown();
    frame_.Report();
    const std::string& r = host_.Report;
    EXPECT_EQ(r.substr(0, 16), "Schmidt Camera\r\n");
    const TReportRow rows[] = {{"Dc1", "Corrector Clear Diameter", 150, 2},
                               {"Rc", "Corrector Paraxial Radius of Curvature", -983704, 2},
                               {"N", "Corrector Glass Refractive Index", 1.51872f, 5},
                               {"GLS", "Corrector Glass Type", 0, 0, Globals.TelGlass},
                               {"Dc", "Corrector Location", 2000, 2},
                               {"E1\xB2", "Eccentricity at Square of the Primary Mirror", 0, 3},
                               {"2w", "Unvignetted Field Angle in Degrees [\xB0]", 0.9f, 2}};
    for (const TReportRow& row : rows) EXPECT_NE(r.find(FormatReportRow(row) + "\r\n"), std::string::npos) << row.Symbol;
    for (const char* line : {"A3 =  0.00000000000000000", "Schmidt Plate Profile"})
        EXPECT_NE(r.find(line), std::string::npos) << line;
}

TEST_F(SchmidtFrame, SaveAndLoadKeepTheChoices)
{
    frame_.Shown();
    C().Combo("ComboTerm").ItemIndex = corrThreeTerm;
    C().Combo("ComboCamType").ItemIndex = camWright;
    C().Edit("EdHnz").Value = 0.75;
    Cfg.WLp = 3;
    frame_.Save();
    const TSchmidtCamRec& rec = SettingsRecs.Telescope.SchmidtCam;
    EXPECT_EQ(rec.ComboTerm, corrThreeTerm);
    EXPECT_EQ(rec.ComboCamType, camWright);
    EXPECT_EQ(rec.WLp, 3);
    EXPECT_FLOAT_EQ(rec.EdHnz, 0.75f);
    frame_.Restore();
    EXPECT_EQ(C().Combo("ComboTerm").ItemIndex, corrTwoTerm);
    EXPECT_EQ(double(C().Edit("EdHnz").Value), 0.866);
    Cfg.WLp = 2;
    frame_.Load();
    EXPECT_EQ(C().Combo("ComboTerm").ItemIndex, corrThreeTerm);
    EXPECT_EQ(C().Combo("ComboCamType").ItemIndex, camWright);
    EXPECT_FLOAT_EQ(float(C().Edit("EdHnz").Value), 0.75f);
    EXPECT_EQ(Cfg.WLp, 3);
}

// The autofocus lets the message loop run once per trial: scrolls that
// arrive meanwhile are not built inside the build; the newest of them is
// built once after it.
TEST_F(SchmidtFrame, AScrollDuringTheAutofocusRunsOnceAfterIt)
{
    frame_.Shown();
    int pumps = 0;
    TestUi().OnProcessMessages = [&] {
        if (pumps++ > 0) return;
        for (const int position : {750, 800, 850}) frame_.Scroll("HnzScrollBar", position);
        EXPECT_TRUE(frame_.Busy());
        EXPECT_FLOAT_EQ(TelDesigns.SchmidtCam.hnz, 0.7f);  // not yet
    };
    host_.Calls.clear();
    frame_.Scroll("HnzScrollBar", 700);
    TestUi().OnProcessMessages = nullptr;
    EXPECT_GT(pumps, 1);
    EXPECT_FLOAT_EQ(TelDesigns.SchmidtCam.hnz, 0.85f);
    EXPECT_EQ(Text("LbHnzVal"), " 63.75");
    EXPECT_EQ(C().ScrollBar("HnzScrollBar").Position(), 850);
    // The first build and the one kept: two drawings of each thumbnail.
    EXPECT_EQ(host_.Calls, (std::vector<std::string>{"paint sphchr", "paint spot", "paint sphchr", "paint spot"}));
    EXPECT_FALSE(frame_.Busy());
}

// What Apply hands over traces as a camera: on axis the plate brings the
// spot of every camera below the Airy radius, where the same mirror bare,
// at the same F-number and best focus, is far above it.
TEST_F(SchmidtFrame, TheAppliedCameraIsBelowTheAiryRadiusOnAxisWhereTheBareSphereIsNot)
{
    // The bare sphere's best spot grows as the cube of the aperture ratio.
    const struct {
        float F1;
        int CamType, Shape;
        double BareInAiry;
    } cameras[] = {{1000, camSchmidt, corrTwoTerm, 2}, {500, camSchmidt, corrTwoTerm, 10},
                   {500, camSchmidt, corrThreeTerm, 10}, {500, camWright, corrTwoTerm, 10}};
    const auto axialRms = [](TDsgDataObj& d) {
        SelectFields(1, d);
        SetFieldPoint(0, d);
        return CalcRmsSpotRadius(d.GetPrimaryWLIndex(), 1, d);
    };
    for (const auto& camera : cameras) {
        SCOPED_TRACE(testing::Message() << "F1 " << camera.F1 << " type " << camera.CamType << " shape " << camera.Shape);
        const auto d = AppliedDesign(SchmidtCameraKind(), [&](TDesignerControls& c) {
            c.Edit("EdF1").Value = camera.F1;
            c.Combo("ComboCamType").ItemIndex = camera.CamType;
            c.Combo("ComboTerm").ItemIndex = camera.Shape;
        });
        ASSERT_EQ(d->GetSurfaceCount(), 6);
        const double airy = d->GetAiryRadius();
        const double corrected = axialRms(*d);
        EXPECT_LT(corrected, airy);
        // The bare sphere: the plate made flat air, the conic of the mirror
        // back to the sphere, the stop where the plate was.
        TDsgDataObj bare;
        bare.Assign(*d);
        for (int i = 2; i <= 3; ++i) {
            TSurfDataObj& s = *bare.Surfaces.GetItem(i);
            s.Glass.clear();
            s.Radius = 0;
            s.SurfaceType = 0;
            for (int p = 1; p <= 3; ++p) s.SetPrm(p, 0);
        }
        bare.Surfaces.GetItem(4)->Conic = 0;
        bare.UpdateRefractiveIndices();
        SelectFields(1, bare);
        bare.SetBFL(RunAutoFocus(bare));
        EXPECT_NEAR(bare.GetAiryRadius(), airy, 1e-9);
        EXPECT_GT(axialRms(bare), camera.BareInAiry * airy);
        EXPECT_GT(axialRms(bare), 5 * corrected);
    }
}

}  // namespace
