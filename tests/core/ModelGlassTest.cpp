/*
 * Checks that the index curve made from Nd, Vd and dPgF gives those three values back, that it
 * equals a Cornu formula laid through its own indices at three lines, and that it turns into a
 * constant when there is no dispersion to spread.
 */
#include "core/ModelGlass.h"

#include <gtest/gtest.h>

#include "core/GlassData.h"

namespace {
constexpr double Lg = 0.43583;
}

TEST(ModelGlass, KeepsNdVdAndThePartialDispersion)
{
    struct Case { double Nd, Vd, dPgF; };
    const Case cases[] = {{1.5168, 64.17, 0}, {1.64769, 33.82, 0.0036}, {1.7, 50, -0.01}, {1.45, 90, 0.03}};
    for (const Case& c : cases) {
        const double nF = ModelGlassIndex(c.Nd, c.Vd, c.dPgF, LineF);
        const double nd = ModelGlassIndex(c.Nd, c.Vd, c.dPgF, LineD);
        const double nC = ModelGlassIndex(c.Nd, c.Vd, c.dPgF, LineC);
        const double ng = ModelGlassIndex(c.Nd, c.Vd, c.dPgF, Lg);
        EXPECT_NEAR(nd, c.Nd, 1e-12);
        // The Abbe number, recomputed from the curve. For 1.5168 and 64.17 the difference nF - nC
        // is only about 0.00805, hence the wider tolerance than for nd.
        EXPECT_NEAR((nd - 1) / (nF - nC), c.Vd, 1e-8);
        // Schott's normal line of Pg,F, moved by the deviation.
        EXPECT_NEAR((ng - nF) / (nF - nC), 0.6438 - 0.001682 * c.Vd + c.dPgF, 1e-9);
        EXPECT_GT(ng, nF);
        EXPECT_GT(nC, ModelGlassIndex(c.Nd, c.Vd, c.dPgF, 1.0));
    }
}

TEST(ModelGlass, IsTheCornuCurveThroughItsLineIndices)
{
    const double Nd = 1.62, Vd = 36.37, dPgF = 0.002;
    TGLSDataObj cornu;
    cornu.FormulaCode = dfCornu;
    const double lines[] = {LineF, LineD, LineC};
    for (int i = 0; i < 3; ++i) {
        // Coefficients 1 to 3 take the wavelengths times 1000 and 4 to 6 the indices there, while
        // IndexAt takes the unscaled wavelength.
        cornu.Coeff[1 + i] = lines[i] * 1000;
        cornu.Coeff[4 + i] = ModelGlassIndex(Nd, Vd, dPgF, lines[i]);
    }
    for (double L : {0.4, 0.5, 0.7, 1.2}) EXPECT_NEAR(cornu.IndexAt(L), ModelGlassIndex(Nd, Vd, dPgF, L), 1e-10) << L;
}

TEST(ModelGlass, NoAbbeNumberMeansNoDispersion)
{
    EXPECT_EQ(ModelGlassIndex(1.8, 0, 0, 0.4), 1.8);
    EXPECT_EQ(ModelGlassIndex(1.8, 0, 0.01, 1.0), 1.8);
    EXPECT_EQ(ModelGlassIndex(1.0, 40, 0, 0.4), 1.0);  // air-like: no dispersion either
}
