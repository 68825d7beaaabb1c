// The single-lens solvers: the worked examples of the calculator, and every
// input mode checked against the thick-lens lensmaker's formula, which
// gives the focal lengths of the lens the solver made independently of its
// ray.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/FormatReal.h"
#include "catalogs/LensSolver.h"

namespace {

std::string Shown(float x) { return FormatReal(5, 3, x); }

TLensValues Lens(float d, float n)
{
    TLensValues v;
    v.D = d;
    v.N = n;
    return v;
}

TLensValues Solved(int mode, int shape, TLensValues v)
{
    RunLensSolver(mode, shape, v);
    EvaluateLens(v);
    return v;
}

// The thick lens in air: power, back and front focal distances.
struct TThickLens {
    double F, BFL, FFL;
};

TThickLens Lensmaker(double r1, double r2, double t, double n)
{
    const double c1 = r1 == 0 ? 0 : 1 / r1, c2 = r2 == 0 ? 0 : 1 / r2;
    const double power = (n - 1) * (c1 - c2) + (n - 1) * (n - 1) * t * c1 * c2 / n;
    const double f = 1 / power;
    return {f, f * (1 - (n - 1) * t * c1 / n), -f * (1 + (n - 1) * t * c2 / n)};
}

double SagittaOf(double r, double h) { return r == 0 ? 0 : r - std::copysign(std::sqrt(r * r - h * h), r); }

}  // namespace

TEST(LensSolver, PlanoConvexFromFocalLengthAndEdge)
{
    TLensValues v = Lens(50, 1.5f);
    v.FL = 100;
    v.Te = 2;
    v = Solved(imDiamFLTe, lsPlanoConvex, v);
    EXPECT_EQ(Shown(v.R1), "50.000");
    EXPECT_EQ(Shown(v.R2), "0.000");
    EXPECT_EQ(Shown(v.X1), "6.699");
    EXPECT_EQ(Shown(v.X2), "0.000");
    EXPECT_EQ(Shown(v.Tc), "8.699");
    EXPECT_EQ(Shown(v.FL), "100.000");
    EXPECT_EQ(Shown(v.BFL), "94.201");
    EXPECT_EQ(Shown(v.FFL), "-100.000");
}

TEST(LensSolver, BiConvexFromFocalLengthAndCentre)
{
    TLensValues v = Lens(50, 1.5f);
    v.FL = 100;
    v.Tc = 10;
    v = Solved(imDiamFLTc, lsBiConvex, v);
    EXPECT_EQ(Shown(v.R1), "98.305");
    EXPECT_EQ(Shown(v.R2), "-98.305");
    EXPECT_EQ(Shown(v.Te), "3.536");
    EXPECT_EQ(Shown(v.BFL), "96.610");
    EXPECT_EQ(Shown(v.FFL), "-96.610");
}

TEST(LensSolver, PositiveMeniscusStepsItsSecondRadius)
{
    TLensValues v = Lens(50, 1.5f);
    v.FL = 200;
    v.Te = 3;
    v.R1 = 50;
    v = Solved(imDiamFLTe, lsPosMeniscus, v);
    EXPECT_NEAR(v.R2, 95.75, 0.01);
    EXPECT_NEAR(v.FL, 200, 0.01);
    EXPECT_EQ(v.R1, 50);
}

TEST(LensSolver, EveryModeAgreesWithTheLensmakersFormula)
{
    struct TCase {
        int Mode, Shape;
        float D, N, FL, BFL, Te, Tc, R1, R2;
        // How close the solved lens comes to its given focal length: the
        // search's tolerance and the radius's last move after it.
        double GivenTolerance;
    };
    const TCase cases[] = {
        {imDiamFLTe, lsPlanoConvex, 50, 1.5f, 100, 0, 2, 0, 0, 0, 1e-4},
        {imDiamFLTe, lsPlanoConcave, 30, 1.6f, -80, 0, 5, 0, 0, 0, 1e-4},
        {imDiamFLTe, lsBiConvex, 40, 1.5168f, 120, 0, 3, 0, 0, 0, 0.02},
        {imDiamFLTe, lsBiConcave, 25, 1.7f, -60, 0, 6, 0, 0, 0, 0.02},
        {imDiamFLTe, lsPosMeniscus, 50, 1.5f, 200, 0, 3, 0, 50, 0, 0.05},
        {imDiamFLTe, lsNegMeniscus, 30, 1.5f, -150, 0, 4, 0, 40, 0, 0.05},
        {imDiamFLTc, lsPlanoConvex, 40, 1.6f, 150, 0, 0, 6, 0, 0, 1e-4},
        {imDiamFLTc, lsBiConvex, 50, 1.5f, 100, 0, 0, 10, 0, 0, 0.02},
        {imDiamFLTc, lsBiConcave, 30, 1.5f, -100, 0, 0, 2, 0, 0, 0.02},
        {imDiamFLTc, lsPosMeniscus, 40, 1.6f, 150, 0, 0, 6, 40, 0, 0.05},
        {imDiamBFLTe, lsPlanoConvex, 50, 1.5f, 0, 94.201f, 2, 0, 0, 0, 0.02},
        {imDiamBFLTe, lsPlanoConvex, 30, 1.6f, 0, 60, 3, 0, 0, 0, 0.02},
        {imDiamBFLTc, lsPlanoConvex, 40, 1.5f, 0, 80, 0, 7, 0, 0, 1e-4},
        {imDiamBFLTc, lsPlanoConcave, 20, 1.5f, 0, -60, 0, 2, 0, 0, 1e-4},
        {imDiamBFLTc, lsBiConvex, 40, 1.5f, 0, 90, 0, 8, 0, 0, 0.05},
        {imDiamBFLTc, lsPosMeniscus, 40, 1.5f, 0, 150, 0, 5, 45, 0, 0.05},
        {imDiamR1R2Te, lsBiConvex, 40, 1.5f, 0, 0, 3, 0, 100, -80, 0},
        {imDiamR1R2Te, lsPlanoConvex, 40, 1.5f, 0, 0, 2, 0, 60, 0, 0},
        {imDiamR1R2Tc, lsNegMeniscus, 30, 1.6f, 0, 0, 0, 3, 50, 30, 0},
        {imDiamR1R2Tc, lsBiConcave, 30, 1.5f, 0, 0, 0, 2, -70, 70, 0},
    };
    for (const TCase& c : cases) {
        const std::string name = std::to_string(c.Mode) + "/" + std::to_string(c.Shape);
        SCOPED_TRACE(name);
        TLensValues v = Lens(c.D, c.N);
        v.FL = c.FL;
        v.BFL = c.BFL;
        v.Te = c.Te;
        v.Tc = c.Tc;
        v.R1 = c.R1;
        v.R2 = c.R2;
        ASSERT_NO_THROW(v = Solved(c.Mode, c.Shape, v));
        const TThickLens lens = Lensmaker(v.R1, v.R2, v.Tc, c.N);
        const double f = std::fabs(lens.F);
        EXPECT_NEAR(v.FL, lens.F, 2e-6 * f) << name;
        EXPECT_NEAR(v.BFL, lens.BFL, 2e-6 * f) << name;
        EXPECT_NEAR(v.FFL, lens.FFL, 2e-6 * f) << name;
        // The shape asked for, and the two thicknesses of one lens.
        EXPECT_EQ(v.FL > 0, IsPositiveShape(c.Shape)) << name;
        if (IsPlanoShape(c.Shape)) {
            EXPECT_EQ(v.R2, 0) << name;
        }
        if (IsBiShape(c.Shape) && c.R1 == 0) {  // the solvers make them symmetric
            EXPECT_EQ(v.R2, -v.R1) << name;
        }
        const double h = c.D / 2.0;
        EXPECT_NEAR(v.X1, SagittaOf(v.R1, h), 1e-5) << name;
        EXPECT_NEAR(v.X2, SagittaOf(v.R2, h), 1e-5) << name;
        EXPECT_NEAR(v.Te, v.Tc - v.X1 + v.X2, 1e-5) << name;
        EXPECT_GT(v.Te, 0) << name;
        EXPECT_GT(v.Tc, 0) << name;
        // The given values: focal length, back focal length (exact for
        // plano types, through the focal length the bi and meniscus types
        // aim at otherwise), radii and thicknesses.
        if (c.FL != 0) {
            EXPECT_NEAR(v.FL, c.FL, c.GivenTolerance) << name;
        }
        if (c.BFL != 0) {
            EXPECT_NEAR(v.BFL, c.BFL, IsPlanoShape(c.Shape) ? c.GivenTolerance : 0.02 * std::fabs(c.BFL)) << name;
        }
        if (c.Te != 0) {
            EXPECT_FLOAT_EQ(v.Te, c.Te) << name;
        }
        if (c.Tc != 0) {
            EXPECT_FLOAT_EQ(v.Tc, c.Tc) << name;
        }
        if (c.R1 != 0) {
            EXPECT_EQ(v.R1, c.R1) << name;
        }
        if (c.R2 != 0) {
            EXPECT_EQ(v.R2, c.R2) << name;
        }
    }
}

TEST(LensSolver, SearchesThatFindNoLensSayTheyDoNotConverge)
{
    // The bi-convex search looks within 5 mm of the thin-lens radius; this
    // thick lens needs more.
    TLensValues thick = Lens(50, 1.5f);
    thick.FL = 30;
    thick.Te = 1;
    EXPECT_THROW(RunLensSolver(imDiamFLTe, lsBiConvex, thick), ENoConvergence);
    // The back-focus mode's equation: its larger root is positive, so no
    // plano-concave lens is ever found; a low index gives no real root.
    TLensValues concave = Lens(20, 1.5f);
    concave.Te = 4;
    concave.BFL = -110;
    EXPECT_THROW(RunLensSolver(imDiamBFLTe, lsPlanoConcave, concave), ENoConvergence);
    TLensValues low = Lens(50, 1.2f);
    low.Te = 2;
    low.BFL = 50;
    try {
        RunLensSolver(imDiamBFLTe, lsPlanoConvex, low);
        ADD_FAILURE();
    } catch (const ENoConvergence& e) {
        EXPECT_EQ(e.Message, "Calculation does not converge");
    }
}

TEST(LensSolver, ARadiusSmallerThanTheSemiDiameterIsAFloatingPointError)
{
    TLensValues v = Lens(60, 1.5f);
    v.R1 = 25;
    v.R2 = -40;
    v.Te = 2;
    const TLensValues before = v;
    EXPECT_THROW(RunLensSolver(imDiamR1R2Te, lsBiConvex, v), EInvalidOp);
    EXPECT_EQ(v.Tc, before.Tc);
}

TEST(LensSolver, BackFocusModeSolvesPlanoTypesOnly)
{
    TLensValues v = Lens(40, 1.5f);
    v.R1 = 80;
    v.R2 = -80;
    v.Tc = 6;
    v.Te = 2;
    v.BFL = 50;
    const TLensValues before = v;
    RunLensSolver(imDiamBFLTe, lsBiConvex, v);
    EXPECT_EQ(v.R1, before.R1);
    EXPECT_EQ(v.Tc, before.Tc);
    double roots[2];
    ASSERT_EQ(SolveQuadratic(1, -3, 2, roots), 2);
    EXPECT_EQ(roots[0], 1);
    EXPECT_EQ(roots[1], 2);
    ASSERT_EQ(SolveQuadratic(1, -2, 1, roots), 1);
    EXPECT_EQ(roots[0], 1);
    EXPECT_EQ(SolveQuadratic(1, 0, 1, roots), 0);
}
