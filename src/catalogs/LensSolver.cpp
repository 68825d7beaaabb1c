#include "catalogs/LensSolver.h"

#include <cmath>
#include <utility>

#include "base/CheckedMath.h"

namespace {

// A result stored as a Single, as every value of the calculator is.
float S(double x) { return CheckFinite(static_cast<float>(x)); }

float Curvature(float R) { return R != 0 ? S(Div(1.0, double(R))) : 0.0f; }

// Tc from Te (the edge thickness given) or Te from Tc.
void CompleteThickness(TLensValues& v, bool edgeGiven)
{
    if (edgeGiven)
        v.Tc = S(double(v.X1) + v.Te - v.X2);
    else
        v.Te = S(double(v.Tc) - v.X1 + v.X2);
}

void Sagittas(TLensValues& v, float h)
{
    v.X1 = Sagitta(v.R1, h);
    v.X2 = Sagitta(v.R2, h);
}

// Halves [R1 - 5, R1 + 5] until the error of the lens is below 0.001:
// Error gives it for the lens as it is, Complete fits the lens to a new R1.
// Each search checks its end after it has moved the radius once more,
// towards the side the last error points to.
template <class Error, class Complete>
void BisectFirstRadius(TLensValues& v, Error error, Complete complete)
{
    float lower = S(double(v.R1) - 5), upper = S(double(v.R1) + 5);
    for (int pass = 0; pass < MaxBisectionPasses; ++pass) {
        const float e = error();
        const float middle = S(lower + (double(upper) - lower) / 2);
        (e > 0 ? lower : upper) = middle;
        v.R1 = S(lower + (double(upper) - lower) / 2);
        complete();
        if (std::fabs(e) < 0.001f) return;
    }
    throw ENoConvergence();
}

// The bi lens (R2 = -R1) of focal length FL.
void BisectFocalLength(TLensValues& v, float h, bool edgeGiven)
{
    BisectFirstRadius(
        v, [&] { return S(double(v.FL) - TraceLensRay(v.R1, v.R2, v.Tc, v.N, h).F); },
        [&] {
            v.R2 = -v.R1;
            Sagittas(v, h);
            CompleteThickness(v, edgeGiven);
        });
}

// Moves R2 of the meniscus in steps of 0.001 mm until its focal length is
// within 0.01 of FL.
void StepSecondRadius(TLensValues& v, float h, bool edgeGiven)
{
    for (int pass = 0; pass < MaxSteppingPasses; ++pass) {
        const float e = S(double(v.FL) - TraceLensRay(v.R1, v.R2, v.Tc, v.N, h).F);
        v.R2 = S(double(v.R2) + (e > 0 ? -0.001 : 0.001));
        v.X2 = Sagitta(v.R2, h);
        CompleteThickness(v, edgeGiven);
        if (std::fabs(e) < 0.01f) return;
    }
    throw ENoConvergence();
}

// The meniscus's first R2: the second surface that bends the ray inside
// the lens (height y2) to the slope w of the focus.
void StartMeniscus(TLensValues& v, float h, float y2, float w, float u)
{
    v.R2 = S(Div((1.0 - v.N) * y2, double(w) - double(v.N) * u));
    Sagittas(v, h);
}

float FirstSlope(const TLensValues& v, float h)
{
    return S(Div(double(h) * Curvature(v.R1) * (double(v.N) - 1), double(v.N)));
}

// Modes 0 and 1: FL with Te (edgeGiven) or with Tc.
void CalcDiamFL(int shape, TLensValues& v, float h, bool edgeGiven)
{
    if (IsPlanoShape(shape)) {
        v.R1 = S((double(v.N) - 1) * v.FL);
        v.R2 = 0;
        Sagittas(v, h);
        CompleteThickness(v, edgeGiven);
    } else if (IsBiShape(shape)) {
        v.R1 = S(2 * (double(v.N) - 1) * v.FL);
        v.R2 = -v.R1;
        Sagittas(v, h);
        CompleteThickness(v, edgeGiven);
        BisectFocalLength(v, h, edgeGiven);
    } else {
        const float u = FirstSlope(v, h);
        const float y2 = edgeGiven ? h : S(h - double(v.Tc) * u);
        StartMeniscus(v, h, y2, S(Div(double(h), double(v.FL))), u);
        CompleteThickness(v, edgeGiven);
        StepSecondRadius(v, h, edgeGiven);
    }
}

void CalcDiamBFLTe(int shape, TLensValues& v, float h)
{
    if (!IsPlanoShape(shape)) return;
    const double n = v.N, b0 = v.BFL, k = n * v.Te + b0;
    double roots[2];
    const int count = SolveQuadratic(1 - 2 * n * (n - 1), -2 * k * (1 - n * (n - 1)), k * k + (n * h) * (n * h), roots);
    if (count == 0) throw ENoConvergence();
    v.FL = S(roots[count - 1]);
    v.R1 = S((n - 1) * v.FL);
    v.R2 = 0;
    Sagittas(v, h);
    v.Tc = S(double(v.Te) + v.X1 - v.X2);
    BisectFirstRadius(
        v, [&] { return S(b0 - TraceLensRay(v.R1, v.R2, v.Tc, v.N, h).BFL); },
        [&] {
            v.X1 = Sagitta(v.R1, h);
            v.Tc = S(double(v.Te) + v.X1 - v.X2);
        });
}

// Plano and bi types become the lens of mode 1 for the focal length that
// gives the back focal length (exactly for plano types, as a thin bi lens).
void CalcDiamBFLTc(int shape, TLensValues& v, float h)
{
    const double n = v.N;
    if (!IsMeniscusShape(shape)) {
        v.FL = S((IsPlanoShape(shape) ? 1.0 : 0.5) * Div(double(v.Tc), n) + v.BFL);
        CalcDiamFL(shape, v, h, false);
        return;
    }
    const float u = FirstSlope(v, h);
    const float y2 = S(h - double(v.Tc) * u);
    const float w = S(Div(double(y2), double(v.BFL)));
    v.FL = S(Div(double(h), double(w)));
    StartMeniscus(v, h, y2, w, u);
    CompleteThickness(v, false);
    StepSecondRadius(v, h, false);
}

}  // namespace

float Sagitta(float R, float h)
{
    if (R == 0) return 0;
    const double r = R;
    return S(r - (r / std::fabs(r)) * Sqrt(r * r - double(h) * h));
}

TParaxialRay TraceLensRay(float R1, float R2, float t, float N, float h)
{
    TParaxialRay ray;
    const float c1 = Curvature(R1), c2 = Curvature(R2);
    ray.U = S(Div(double(h) * c1 * (double(N) - 1), double(N)));
    ray.Y2 = S(h - double(t) * ray.U);
    ray.W = S(double(N) * ray.U + double(ray.Y2) * c2 * (1.0 - N));
    ray.F = S(Div(double(h), double(ray.W)));
    ray.BFL = S(Div(double(ray.Y2), double(ray.W)));
    return ray;
}

int SolveQuadratic(double a, double b, double c, double roots[2])
{
    const double disc = b * b - 4 * a * c;
    if (disc < 0) return 0;
    if (disc == 0) {
        roots[0] = Div(-b, 2 * a);
        return 1;
    }
    const double r = std::sqrt(disc);
    roots[0] = Div(-b - r, 2 * a);
    roots[1] = Div(-b + r, 2 * a);
    if (roots[0] > roots[1]) std::swap(roots[0], roots[1]);
    return 2;
}

void RunLensSolver(int mode, int shape, TLensValues& v)
{
    const float h = S(double(v.D) / 2);
    switch (mode) {
    case imDiamFLTe: CalcDiamFL(shape, v, h, true); break;
    case imDiamFLTc: CalcDiamFL(shape, v, h, false); break;
    case imDiamBFLTe: CalcDiamBFLTe(shape, v, h); break;
    case imDiamBFLTc: CalcDiamBFLTc(shape, v, h); break;
    case imDiamR1R2Te:
        Sagittas(v, h);
        CompleteThickness(v, true);
        break;
    case imDiamR1R2Tc:
        Sagittas(v, h);
        CompleteThickness(v, false);
        break;
    default: break;
    }
}

void EvaluateLens(TLensValues& v)
{
    const float h = S(double(v.D) / 2);
    const TParaxialRay ray = TraceLensRay(v.R1, v.R2, v.Tc, v.N, h);
    v.FL = ray.F;
    v.BFL = ray.BFL;
    v.FFL = S(-double(v.FL) * (1 - Div((1.0 - v.N) * v.Tc * Curvature(v.R2), double(v.N))));
    Sagittas(v, h);
}
