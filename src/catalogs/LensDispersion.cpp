/*
 * Solves Cornu's formula for its constants one after another, each step using the rounded Singles
 * before it, so the order matters.
 */
#include "catalogs/LensDispersion.h"

#include <cmath>

#include "base/CheckedMath.h"

namespace {

// A step's result stored as a Single; a value beyond its range is an error.
float Single(double x) { return CheckFinite(static_cast<float>(x)); }

}  // namespace

TCornuFit FitDispersion(float nF, float ne, float nC)
{
    const double l1 = LambdaF, l2 = LambdaE, l3 = LambdaC;
    TCornuFit f;
    f.A = Single(Div((double(ne) - nF) * (l3 - l1), (double(nC) - nF) * (l2 - l1)));
    // A equals (l3 - Lambda0) / (l2 - Lambda0), solved here for Lambda0. Points on a straight line
    // give A = 1, and the zero divisor raises EMathError.
    f.Lambda0 = Single(Div(l3 - double(f.A) * l2, 1.0 - f.A));
    const double d3 = l3 - f.Lambda0, d1 = l1 - f.Lambda0;
    const float m = Single(Div(1.0, d3) - Div(1.0, d1));
    f.N0 = Single(Div(Div(double(nF), d3) - Div(double(nC), d1), double(m)));
    f.K = Single(Div(double(nC) - nF, double(m)));
    return f;
}

float DispersionIndex(const TGlass& glass, float lambda)
{
    try {
        const TCornuFit f = FitDispersion(glass.NF, glass.Ne, glass.NC);
        return Single(f.N0 + Div(double(f.K), double(lambda) - f.Lambda0));
    } catch (const EMathError&) {
        return 1.0f;
    }
}
