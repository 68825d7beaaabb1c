// The Maksutov-Cassegrain designer's formulas against the worked example
// of its three corrections, the targets of the corrector's sums for any
// Cassegrain, a corrector that would stand between the mirrors, the mirrors
// traced paraxially without the corrector, the design it builds and its
// report.
#include <gtest/gtest.h>

#include <cmath>

#include "core/ArraySystem.h"
#include "core/CoreGlobals.h"
#include "core/DsgDataObj.h"
#include "core/FieldDefaults.h"
#include "core/Settings.h"
#include "optics/common/FocusServices.h"
#include "support/TestData.h"
#include "teldesign/CorrectorGlass.h"
#include "teldesign/DesignerReport.h"
#include "teldesign/DesignerTestHost.h"
#include "teldesign/MaksutovCassegrain.h"
#include "teldesign/MaksutovMeniscus.h"

namespace {

// The defaults give a secondary magnification m = F / F1 = 2000 / 750 = 2.6667. Tests override the
// members by position, in the order F1, F, BWD.
struct TSystem {
    float F1 = 750, F = 2000, BWD = 200;
};

// Aperture 150 and corrector thickness 20 are fixed here, so the cases differ only in correction
// and mirror layout. The solver's text reaches a caller only through the optional pointer.
TMaksutovCassValues Solved(int correction = mkComa, TSystem s = {}, std::string* message = nullptr)
{
    TMaksutovCassValues v;
    v.D = 150, v.M.Tc = 20, v.F1 = s.F1, v.F = s.F, v.p = s.BWD;
    // The half field angle goes in through the global settings, not through v, so it must be set
    // before the solve. It keeps this value after the call.
    Cfg.Wo = 0.45f;
    const std::string said = SolveMaksutovCassegrain(v, correction, DefaultCorrectorIndex);
    if (message) *message = said;
    return v;
}

TEST(MaksutovCassegrainSolve, TheDefaultsGiveTheWorkedExample)
{
    // Starting from a non-empty text makes the later empty check prove that the solve returned an
    // empty message.
    std::string message = "none";
    const TMaksutovCassValues v = Solved(mkComa, {}, &message);
    const TMaksutovMeniscus& m = v.M;
    // The rows hang together: delta F1 = 0.65455 * 750 gives dm = 490.91, F1 - dm gives ODS =
    // 259.09, and dm + BWD gives BFL = 690.91. That last one is read from the global ArraySys, not
    // from v. Most tolerances are about half a unit of the last decimal given; r1 is what the
    // bending bisection leaves, hence 1e-8.
    ExpectValueRows({{"m", v.m, 2.6667, 5e-5},       {"delta", v.delta, 0.65455, 5e-6}, {"dm", v.Dm, 490.91, 0.005},
                     {"R2", v.R2, 829.09, 0.005},    {"F2", v.F2, 414.55, 0.005},       {"D1", v.D1, 161.78, 0.005},
                     {"D2a", v.D2a, 55.89, 0.005},   {"D2w", v.D2w, 63.60, 0.005},      {"D3", v.D3, 28.26, 0.005},
                     {"Eab", v.Eab, 13.88, 0.005},   {"E2w", v.E2w, 17.98, 0.005},      {"ODS", v.ODS, 259.09, 0.005},
                     {"BFL", ArraySys.GlobalBFL, 690.91, 0.005}, {"L", v.L, 31.42, 0.005}, {"A", v.A, 13.33, 0.005},
                     {"T1", m.T1, 0.5918, 5e-5},     {"T2", m.T2, 1.0547, 5e-5},        {"T3", m.T3, 1.8109, 5e-5},
                     {"Q", m.Q, 57.468, 5e-4},       {"r1", m.r1, 0, 1e-8},             {"Rc1", m.Rc1, -319.86, 0.005},
                     {"Rc2", m.Rc2, -331.19, 0.005}, {"Dc", m.Dc, 775.28, 0.005},       {"r3", m.r3, -0.0041, 5e-5}});
    EXPECT_TRUE(message.empty());
    EXPECT_EQ(v.E1, 0);
    EXPECT_EQ(v.E2, 0);
}

TEST(MaksutovCassegrainSolve, TheThreeCorrections)
{
    // The coma choice brings r2 to zero, the astigmatism choice r3, and the balanced one makes the
    // two equal, here 0.0016. Only the corrector's location changes between them, so Q and Rc1 are
    // checked against the same numbers in each case.
    const struct {
        int Correction;
        double Dc, r2, r3;
    } cases[] = {{mkComa, 775.28, 0, -0.0041}, {mkAstigmatism, 773.81, 0.0012, 0}, {mkBalanced, 773.23, 0.0016, 0.0016}};
    for (const auto& t : cases) {
        SCOPED_TRACE(t.Correction);
        std::string message = "none";
        const TMaksutovCassValues v = Solved(t.Correction, {}, &message);
        ExpectValueRows({{"Q", v.M.Q, 57.468, 5e-4},
                         {"Dc", v.M.Dc, t.Dc, 0.005},
                         {"r2", v.M.r2, t.r2, 5e-5},
                         {"r3", v.M.r3, t.r3, 5e-5},
                         {"Rc1", v.M.Rc1, -319.86, 0.005}});
        EXPECT_TRUE(message.empty());
    }
}

// For every Cassegrain the mirrors are laid out as its magnification and
// working distance say, the targets are what the two mirrors leave of a
// sphere's sums, and the bending reaches T1.
TEST(MaksutovCassegrainSolve, TheTargetsOfAnyCassegrain)
{
    // The first two systems share m = 2.6667 but differ in BWD / F1, so their separations and
    // targets differ; the others have m = 2.4 and m = 5.
    const TSystem systems[] = {{750, 2000, 200}, {900, 2400, 200}, {750, 1800, 150}, {600, 3000, 100}};
    for (const TSystem& s : systems) {
        const TMaksutovCassValues v = Solved(mkComa, s);
        // k is the solve's own delta, so the targets below are checked against the layout it
        // chose, while the separation check works from m, F1 and BWD alone. For the defaults G =
        // 3.6667^2 * 1.6667 = 22.407.
        const double m = double(s.F) / s.F1, k = v.delta, G = (m + 1) * (m + 1) * (m - 1);
        SCOPED_TRACE(m);
        // With the defaults: 1 - 22.407 * 0.34545 / 18.963 = 0.5918.
        EXPECT_NEAR(v.M.T1, 1 - G * (1 - k) / (m * m * m), 1e-6);
        // With the defaults: 2 / 7.1111 + 22.407 * 0.65455 / 18.963 = 1.0547.
        EXPECT_NEAR(v.M.T2, 2 / (m * m) + G * k / (m * m * m), 1e-6);
        // The Cassegrain of the separation delta F1 with its focus BWD behind the primary.
        EXPECT_NEAR(v.Dm, (m - s.BWD / s.F1) / (m + 1) * s.F1, 1e-3);
        EXPECT_NEAR(v.R2, 2 * s.F1 * (1 - k) * m / (m - 1), 1e-2);
        EXPECT_LT(std::fabs(v.M.r1), 1e-8);
    }
}

// A corrector that the coma would put between the mirrors: the bisection
// stops there, the solve says so and goes on.
TEST(MaksutovCassegrainSolve, ACorrectorBetweenTheMirrorsIsReported)
{
    for (const int correction : {mkComa, mkAstigmatism, mkBalanced}) {
        std::string message;
        // Here m = 3 and the separation is 800 * (3 - 0.3125) / 4 = 537.5, so a corrector at 400
        // stands in front of the secondary's place.
        const TMaksutovCassValues v = Solved(correction, {800, 2400, 250}, &message);
        EXPECT_EQ(message, BelowSeparationText) << correction;
        EXPECT_LT(v.M.Dc, v.Dm);
        EXPECT_FLOAT_EQ(v.M.Dc, 400);  // the first halving
    }
    // R2 has m - 1 in its denominator, so a system no longer than its primary has no finite
    // secondary radius.
    EXPECT_THROW(Solved(mkComa, {750, 750, 200}), EZeroDivide);  // m = 1
    EXPECT_THROW(Solved(mkComa, {0, 2000, 200}), EZeroDivide);    // F1 = 0
}

class MaksutovCassegrainDesign : public ::testing::Test {
protected:
    void SetUp() override
    {
        Cfg.GlassCatPath = SourceTreeDir() + "data/GlassCat/";
        ResetCorrectorGlass();
        design_.NewDefault();
        // The builder is handed a design that already has its surfaces. These four bring it to
        // seven, items 0 to 6, with the image last.
        for (int i = 0; i < 4; ++i) design_.Surfaces.Add(std::make_unique<TSurfDataObj>());
        SetDefaultWavelengths(1, design_);
        LoadDefaultGlassCatalog(design_);
    }
    TDsgDataObj design_;
};

TEST_F(MaksutovCassegrainDesign, SevenSurfacesWithTheHoleInThePrimary)
{
    const TMaksutovCassValues v = Solved();
    BuildMaksutovCassegrain(v, design_);
    EXPECT_EQ(design_.Title, "Maksutov-Cassegrain Telescope");
    // Items 2 and 3 are the meniscus faces, 4 and 5 the mirrors. Each thickness is the distance to
    // the next surface, so the front face holds Tc and the back face Dc.
    const TSurfDataObj& front = *design_.Surfaces.GetItem(2);
    EXPECT_EQ(front.Glass, "N-BK7");
    EXPECT_DOUBLE_EQ(front.Radius, v.M.Rc1);
    EXPECT_DOUBLE_EQ(front.Thickness, 20);
    EXPECT_DOUBLE_EQ(design_.Surfaces.GetItem(3)->Thickness, v.M.Dc);
    const TSurfDataObj& primary = *design_.Surfaces.GetItem(4);
    EXPECT_EQ(primary.Glass, "MIRROR");
    EXPECT_EQ(primary.ApertureType, aperCircular);
    // The aperture parameters are radii: the hole's first, 28.26 / 2, then the mirror's edge,
    // 161.78 / 2.
    EXPECT_DOUBLE_EQ(primary.AperPrm1, v.D3 / 2.0);
    EXPECT_DOUBLE_EQ(primary.AperPrm2, v.D1 / 2.0);
    EXPECT_DOUBLE_EQ(primary.Radius, -1500);
    // The thickness turns negative because the light runs backwards after the first reflection.
    EXPECT_DOUBLE_EQ(primary.Thickness, -v.Dm);
    const TSurfDataObj& secondary = *design_.Surfaces.GetItem(5);
    EXPECT_EQ(secondary.Glass, "MIRROR");
    // v keeps R2 as a positive length; the sign is added when the surface is built.
    EXPECT_DOUBLE_EQ(secondary.Radius, -v.R2);
    // The secondary is sized by D2w, 63.60, not by the smaller D2a, 55.89.
    EXPECT_DOUBLE_EQ(secondary.SemiDiameter, v.D2w / 2.0);
    EXPECT_NEAR(design_.Surfaces.GetItem(6)->SemiDiameter, 31.42 / 2, 0.005);
    // The image at the paraxial focus, a little beyond the designed one
    // (the meniscus is weakly negative).
    EXPECT_NEAR(SetParaxialFocus(design_.GetPrimaryWLIndex(), design_), design_.GetBFL(), 1e-9);
    // 690.91 is the focus of the mirrors alone, 490.91 + 200 from the secondary; the upper bound
    // only keeps the meniscus's shift moderate.
    EXPECT_GT(design_.GetBFL(), 690.91);
    EXPECT_LT(design_.GetBFL(), 800);
    ASSERT_EQ(design_.Description.size(), 1u);
    EXPECT_EQ(design_.Description[0],
              "This is 150.00 mm, F/13.33 Maksutov-Cassegrain Telescope, designed with VIRON easy telescope designer.");
}

// Without the meniscus the mirrors trace paraxially as the Cassegrain
// formulas say: the system's focal length F and the focus BWD behind the
// primary.
TEST_F(MaksutovCassegrainDesign, TheMirrorsAloneTraceAsTheCassegrainFormulasSay)
{
    for (const TSystem& s : {TSystem{750, 2000, 200}, TSystem{900, 2400, 200}, TSystem{750, 1800, 150}}) {
        const TMaksutovCassValues v = Solved(mkComa, s);
        BuildMaksutovCassegrain(v, design_);
        // An empty glass and a radius of 0 turn both faces into planes in air, which keep their
        // thicknesses but bend no ray. The next pass's build writes the meniscus back into the
        // same design.
        for (int i = 2; i <= 3; ++i) {
            design_.Surfaces.GetItem(i)->Glass.clear();
            design_.Surfaces.GetItem(i)->Radius = 0;
        }
        // The surfaces store their indices, so a changed glass name has to be followed by this
        // update before tracing.
        design_.UpdateRefractiveIndices();
        const double bfl = SetParaxialFocus(design_.GetPrimaryWLIndex(), design_);
        EXPECT_NEAR(design_.EFL, s.F, 1e-2) << s.F;
        // The focus is measured from the secondary, so the separation is added: 600 + 200 = 800
        // for the second system.
        EXPECT_NEAR(bfl, v.Dm + s.BWD, 1e-2) << s.F;
    }
}

TEST_F(MaksutovCassegrainDesign, ReportRowsAndTheSeidelSection)
{
    const TMaksutovCassValues v = Solved();
    BuildMaksutovCassegrain(v, design_);
    const std::string text = BuildReportText(design_, MaksutovCassegrainReport(v), {});
    // The report gives R2 without the sign it has in the design. Z2 follows from Rc2 at the half
    // aperture: 331.19 - sqrt(331.19^2 - 75^2) = 8.604, with the radius's sign. The escapes are
    // single bytes, so the text is not UTF-8.
    const char* const rows[] = {
        "Rc1          First Corrector Radius of Curvature                     -319.86",
        "Z2           Sagitta of the Second Corrector Surface                 -8.6040",
        "Q            Corrector Bending Factor                                 57.468",
        "Dc           Corrector Location                                       775.28",
        "D2w          Clear Aperture Diameter of the Secondary Mirror           63.60",
        "R2           Radius of Curvature of the Secondary Mirror              829.09",
        "D3           Minimum Diameter of Hole in the Primary Mirror            28.26",
        "Dm           Mirror Separation                                        490.91",
        "BFL          Back Focal Length                                        690.91",
        "ODS          Object Distance of the Secondary Mirror                  259.09",
        "F            Effective Focal Length of the System                    2000.00",
        "A            Effective Focal Ratio of the System                       13.33",
        "\xDF            Reciprocal Magnification of the Secondary Mirror           0.55",
        "m            Magnification of the Secondary Mirror                      2.67",
        "2w           Unvignetted Field Angle in Degrees [\xB0]                     0.90",
        "SIII         Coefficient for Astigmatism                            -0.00413",
    };
    size_t at = 0;
    for (const char* row : rows) {
        // Each search starts at the previous match, so the rows must come in this order, though
        // others may stand between them. The line end in the pattern rejects a value with further
        // digits.
        const size_t found = text.find(std::string(row) + "\r\n", at);
        ASSERT_NE(found, std::string::npos) << row;
        at = found;
    }
}

}  // namespace
