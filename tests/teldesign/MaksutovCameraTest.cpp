// The Maksutov camera designer's formulas against the worked examples of
// its three corrections, the meniscus's achromatism for every glass,
// thickness and focal length, the bisections' pass bound, the design it
// builds and its report.
#include <gtest/gtest.h>

#include <cmath>

#include "base/ProgramFolder.h"
#include "core/CoreGlobals.h"
#include "core/DsgDataObj.h"
#include "core/FieldDefaults.h"
#include "core/Settings.h"
#include "optics/common/FocusServices.h"
#include "support/TestData.h"
#include "teldesign/CorrectorGlass.h"
#include "teldesign/DesignerReport.h"
#include "teldesign/DesignerTestHost.h"
#include "teldesign/MaksutovCamera.h"
#include "teldesign/MaksutovMeniscus.h"

namespace {

struct TCamera {
    float D = 150, F1 = 1000, Tc = 20;
};

TMaksutovCamValues Solved(int correction = mkComa, float n = DefaultCorrectorIndex, TCamera s = {},
                          std::string* message = nullptr)
{
    TMaksutovCamValues v;
    v.D = s.D, v.F1 = s.F1, v.w = 0.45f, v.M.Tc = s.Tc;
    const std::string said = SolveMaksutovCamera(v, correction, n);
    if (message) *message = said;
    return v;
}

TEST(MaksutovCameraSolve, TheDefaultsGiveTheWorkedExample)
{
    std::string message = "none";
    const TMaksutovCamValues v = Solved(mkComa, DefaultCorrectorIndex, {}, &message);
    const TMaksutovMeniscus& m = v.M;
    ExpectValueRows({{"E1", v.E1, 0, 0},           {"R1", v.R1, 2000, 0},          {"L1", v.L1, 15.708, 5e-4},
                     {"D1", v.D1, 165.708, 5e-4},  {"X1", v.X1, 1.7169, 5e-5},     {"T1", m.T1, 1, 0},
                     {"T2", m.T2, 2, 0},           {"T3", m.T3, 4, 0},             {"p", m.p, 50, 0},
                     {"Q", m.Q, 62.519, 5e-4},     {"r1", m.r1, 0, 1e-8},          {"Dc", m.Dc, 1388.14, 0.005},
                     {"r2", m.r2, 0, 1e-8},        {"r3", m.r3, 0.0728, 5e-5},     {"Rc1", m.Rc1, -348.47, 0.005},
                     {"Rc2", m.Rc2, -359.80, 0.005}, {"Z1", m.Z1, -8.1667, 5e-5},  {"Z2", m.Z2, -7.90, 0.005},
                     {"Kc", m.Kc, 1, 0}});
    EXPECT_TRUE(message.empty());
    // r1 of the order of 1e-9, not exactly met.
    EXPECT_GT(std::fabs(m.r1), 1e-10);
}

// The bending bisection ends after 30 passes whatever the correction; the
// location differs, the bending and the radii do not.
TEST(MaksutovCameraSolve, TheThreeCorrections)
{
    const struct {
        int Correction;
        double Dc, r2, r3;
    } cases[] = {{mkComa, 1388.14, 0, 0.0728}, {mkAstigmatism, 1406.26, -0.0181, 0}, {mkBalanced, 1412.21, -0.0241, -0.0241}};
    for (const auto& t : cases) {
        SCOPED_TRACE(t.Correction);
        std::string message = "none";
        const TMaksutovCamValues v = Solved(t.Correction, DefaultCorrectorIndex, {}, &message);
        ExpectValueRows({{"Q", v.M.Q, 62.519, 5e-4},
                         {"Dc", v.M.Dc, t.Dc, 0.005},
                         {"r2", v.M.r2, t.r2, 5e-5},
                         {"r3", v.M.r3, t.r3, 5e-5},
                         {"Rc1", v.M.Rc1, -348.47, 0.005},
                         {"Rc2", v.M.Rc2, -359.80, 0.005}});
        EXPECT_TRUE(message.empty());
        TMaksutovMeniscus m = v.M;
        m.Tc = 20;
        EXPECT_EQ(BendingBisection(m, DefaultCorrectorIndex, 1000), 30);
        EXPECT_EQ(m.Q, v.M.Q);
    }
}

// For every glass, thickness and focal length, and whatever the bending,
// the meniscus is achromatic: its radii differ by Tc (n^2 - 1) / n^2 (the
// thick lens of one glass whose power does not change with the index); the
// correction factor scales both radii, and the difference with them.
TEST(MaksutovCameraSolve, TheMeniscusIsAchromaticOverAGrid)
{
    for (const float n : {1.45f, 1.51872f, 1.62f, 1.8f})
        for (const float tc : {8.0f, 20.0f, 40.0f})
            for (const float f1 : {500.0f, 1000.0f, 1600.0f}) {
                SCOPED_TRACE(testing::Message() << "n " << n << " Tc " << tc << " F1 " << f1);
                TMaksutovCamValues v = Solved(mkComa, n, {150, f1, tc});
                const double expected = tc * (double(n) * n - 1) / (double(n) * n);
                EXPECT_NEAR(std::fabs(v.M.Rc1 - v.M.Rc2), expected, 4e-7 * std::fabs(v.M.Rc1) + 1e-6);
                // |s1| reaches its target of 1 and the coma sum its target of 2.
                EXPECT_LT(std::fabs(v.M.r1), 1e-8);
                EXPECT_LT(std::fabs(v.M.r2), 1e-8);
                // Another bending, another correction factor.
                v.M.Q *= 1.5;
                v.M.Kc = 0.8;
                ReevaluateMeniscus(v.M, n, f1, 150);
                EXPECT_NEAR(std::fabs(v.M.Rc1 - v.M.Rc2), expected / 0.8, 4e-7 * std::fabs(v.M.Rc1) + 1e-6);
            }
}

TEST(MaksutovCameraSolve, ImpossibleCamerasRaiseAndTheBisectionsStop)
{
    EXPECT_THROW(Solved(mkComa, DefaultCorrectorIndex, {150, 1000, 0}), EZeroDivide);  // Tc = 0
    EXPECT_THROW(Solved(mkComa, DefaultCorrectorIndex, {150, 0, 20}), EInvalidOp);     // F1 = 0: a mirror of no radius
    EXPECT_THROW(Solved(mkComa, DefaultCorrectorIndex, {300, 70, 20}), EInvalidOp);    // a mirror radius below D1 / 2
    // The bending bar's position 1000 is Q = 1: no meniscus.
    TMaksutovCamValues v = Solved();
    v.M.Q = 1;
    EXPECT_THROW(ReevaluateMeniscus(v.M, DefaultCorrectorIndex, v.F1, v.D), EZeroDivide);
    // A target no bending reaches: the bisection gives up after its pass bound.
    TMaksutovMeniscus m = Solved().M;
    m.T1 = -1;
    EXPECT_EQ(BendingBisection(m, DefaultCorrectorIndex, 1000), MeniscusPassLimit);
    m = Solved().M;
    m.T2 = -1;
    EXPECT_EQ(LocationBisection(m, DefaultCorrectorIndex, 1000, mkComa, {}), MeniscusPassLimit);
    EXPECT_NEAR(m.X, 0, 1e-9);  // pushed to the lower end
}

// A mirror of negative focal length: the location bisection runs above
// 2 F1, which the astigmatism and the balance report (and stop at).
TEST(MaksutovCameraSolve, ALocationBeyondTwiceTheFocalLengthIsReported)
{
    for (const int correction : {mkAstigmatism, mkBalanced}) {
        std::string message;
        const TMaksutovCamValues v = Solved(correction, DefaultCorrectorIndex, {150, -1000, 20}, &message);
        EXPECT_EQ(message, LocationTooLongText) << correction;
        EXPECT_GT(v.M.Dc, -2000);
    }
    std::string message = "none";
    Solved(mkComa, DefaultCorrectorIndex, {150, -1000, 20}, &message);
    EXPECT_TRUE(message.empty());
}

class MaksutovCameraDesign : public ::testing::Test {
protected:
    void SetUp() override
    {
        Cfg.GlassCatPath = SourceTreeDir() + "data/GlassCat/";
        ResetCorrectorGlass();
        design_.NewDefault();
        for (int i = 0; i < 3; ++i) design_.Surfaces.Add(std::make_unique<TSurfDataObj>());
        SetDefaultWavelengths(1, design_);
        LoadDefaultGlassCatalog(design_);
    }
    TDsgDataObj design_;
};

TEST_F(MaksutovCameraDesign, SixSurfacesWithTheImageAtTheParaxialFocus)
{
    const TMaksutovCamValues v = Solved();
    BuildMaksutovCamera(v, design_);
    EXPECT_EQ(design_.Title, "Maksutov Camera");
    EXPECT_DOUBLE_EQ(design_.EPD, 150);
    const struct {
        const char* Glass;
        double Semi, Radius, Thickness;
    } surfaces[] = {{"", 75, 0, 0},
                    {"N-BK7", 75, v.M.Rc1, 20},
                    {"", 75, v.M.Rc2, v.M.Dc},
                    {"MIRROR", v.D1 / 2.0, -2000, design_.GetBFL()}};
    for (int i = 1; i <= 4; ++i) {
        const TSurfDataObj& s = *design_.Surfaces.GetItem(i);
        const auto& e = surfaces[i - 1];
        EXPECT_EQ(s.Glass, e.Glass) << i;
        EXPECT_DOUBLE_EQ(s.SemiDiameter, e.Semi) << i;
        EXPECT_DOUBLE_EQ(s.Radius, e.Radius) << i;
        EXPECT_DOUBLE_EQ(s.Thickness, e.Thickness) << i;
    }
    EXPECT_EQ(design_.Surfaces.GetItem(4)->Conic, 0);
    EXPECT_FALSE(std::signbit(design_.Surfaces.GetItem(4)->Conic));
    EXPECT_NEAR(design_.Surfaces.GetItem(5)->SemiDiameter, 15.708 / 2, 5e-4);
    EXPECT_EQ(design_.Surfaces.GetItem(1)->Stop, 1);
    EXPECT_NEAR(design_.Surfaces.GetItem(2)->Nidx[1], DefaultCorrectorIndex, 1e-5);
    // No autofocus: the thickness before the image is the paraxial focus,
    // a little beyond the mirror's (the meniscus is weakly negative).
    const double bfl = design_.GetBFL();
    EXPECT_NEAR(SetParaxialFocus(design_.GetPrimaryWLIndex(), design_), bfl, 1e-9);
    EXPECT_LT(bfl, -1000);
    EXPECT_GT(bfl, -1050);
    ASSERT_EQ(design_.Description.size(), 1u);
    EXPECT_EQ(design_.Description[0],
              "This is 150.00 mm, F/ 6.67 Maksutov Camera, designed with VIRON easy telescope designer.");
    // A conic from its bar.
    TMaksutovCamValues conic = v;
    conic.E1 = 0.25f;
    BuildMaksutovCamera(conic, design_);
    EXPECT_DOUBLE_EQ(design_.Surfaces.GetItem(4)->Conic, -0.25);
}

TEST_F(MaksutovCameraDesign, ReportRowsAndTheSeidelSection)
{
    const TMaksutovCamValues v = Solved();
    BuildMaksutovCamera(v, design_);
    const std::string text = BuildReportText(design_, MaksutovCameraReport(v, design_), {});
    const char* const rows[] = {
        "Dc1          Corrector Clear Diameter                                 150.00",
        "Rc1          First Corrector Radius of Curvature                     -348.47",
        "Rc2          Second Corrector Radius of Curvature                    -359.80",
        "Z1           Sagitta of the First Corrector Surface                  -8.1667",
        "Z2           Sagitta of the Second Corrector Surface                   -7.90",
        "Tc           Corrector Thickness                                       20.00",
        "N            Corrector Glass Refractive Index                        1.51872",
        "GLS          Corrector Glass Type                                      N-BK7",
        "Q            Corrector Bending Factor                                 62.519",
        "Kc           Corrector Correction Factor                              1.0000",
        "Dc           Corrector Location                                      1388.14",
        "D1           Diameter of the Primary Mirror                           165.71",
        "A1           Focal Ratio of the Primary Mirror                          6.03",
        "R1           Radius of Curvature of the Primary Mirror               2000.00",
        "X1           Sagitta of the Primary Mirror                            1.7169",
        "E1\xB2          Eccentricity at Square of the Primary Mirror              0.000",
        "L1           Linear Field Diameter of the Primary Mirror               15.71",
        "2w           Unvignetted Field Angle in Degrees [\xB0]                     0.90",
        "SI           Coefficient for Spherical Aberration                   -0.00000",
        "SIII         Coefficient for Astigmatism                             0.07280",
    };
    size_t at = 0;
    for (const char* row : rows) {
        const size_t found = text.find(std::string(row) + "\r\n", at);
        ASSERT_NE(found, std::string::npos) << row;
        at = found;
    }
    // The system's focal length and ratio are those of the built design.
    EXPECT_NE(text.find(FormatReportRow({"F", "System Focal Length", design_.EFL, 2})), std::string::npos);
    EXPECT_NE(text.find(FormatReportRow({"A", "System Focal Ratio", design_.FNumber, 2})), std::string::npos);
}

}  // namespace
