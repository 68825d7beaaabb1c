/*
 * Finds the shape and place of a thick meniscus whose aberration sums match given targets, and
 * writes it into a design, a window and a report. The caller sets T1 to T3, the thickness and Kc;
 * one bisection then finds the bending from the spherical sum, a second finds the location from
 * coma, astigmatism or both, and the power and the two radii follow. All steps share the
 * intermediate quantities kept in TMaksutovMeniscus, so those must belong to the current bending
 * and thickness before sums, power or faces are computed.
 */
#include "teldesign/MaksutovMeniscus.h"

#include <cmath>

#include "base/CheckedMath.h"
#include "base/FormatReal.h"
#include "core/CoreGlobals.h"
#include "core/DsgDataObj.h"
#include "teldesign/DesignerMath.h"

namespace {

using L = long double;

// The bound on a residual, which is a pure number and not a length.
constexpr L Converged = 1e-8L;

L Sq(L x) { return x * x; }

}  // namespace

// Needs m.p to be set already, because B is built from it. M comes before P and R, which use it. Q
// = 1 makes e and f zero and n = 1 makes b zero, and each of these is a divisor. For n 1.5 and Q
// 100, M is 1.0121, P 99.8 and C 0.9644.
void MeniscusQuantities(TMaksutovMeniscus& m, L n, L Q)
{
    m.a = double(n + 1);
    m.b = double(n * n - 1);
    m.c = double(n - 1);
    m.d = double(Q + 1);
    m.e = double(Q * Q - 1);
    m.f = double(Q - 1);
    m.M = double(Div(2 * n, L(m.a) * m.f) + 1);
    m.P = double(L(m.M) * n * m.f - L(m.c) * m.d);
    m.R = double((n * n * m.M * m.f - L(m.b) * m.d) * m.M);
    m.B = double(Div(-8 * L(m.p), L(m.a) * m.e));
    m.C = double(1 - Div(2 * n * n, L(m.b) * m.d));
}

TMeniscusSums MeniscusSums(const TMaksutovMeniscus& m, L n, L X, float F1)
{
    const L p = m.p, B = m.B, P = m.P, R = m.R, C = m.C, d = m.d, e = m.e, b = m.b;
    const L f1 = std::fabs(L(F1));
    TMeniscusSums s{};
    s.s1 = CheckFinite(Div(4 * B * p * p * Sq(Sq(n)) * (d * d * d - P * P * R), b * b * e * e));
    // The sums move with the location X as in the stop-shift formulas. The s2 used for s3 already
    // contains s1 X / f1, so twice it brings in the square term twice; subtracting it once leaves
    // a single one. At X = 0 only the meniscus's own terms remain.
    s.s2 = CheckFinite(Div(2 * B * p * n * n * (d * d - P * R * C), e * b) + Div(s.s1 * X, f1));
    s.s3 = CheckFinite(B * (d - C * C * R) + Div(2 * X * s.s2, f1) - Sq(Div(X, L(F1))) * s.s1);
    return s;
}

void MeniscusResiduals(TMaksutovMeniscus& m, L n, float F1)
{
    const TMeniscusSums s = MeniscusSums(m, n, m.X, F1);
    // A positive residual means that the sum falls short of its target, a negative one that it
    // overshoots; the sign of the sum itself is dropped.
    m.r1 = double(m.T1 - std::fabs(s.s1));
    m.r2 = double(m.T2 - std::fabs(s.s2));
    m.r3 = double(m.T3 - std::fabs(s.s3));
}

int BendingBisection(TMaksutovMeniscus& m, L n, float F1)
{
    // Focal length over thickness, 1000 / 20 = 50; the quantities below depend on it.
    m.p = double(std::fabs(Div(L(F1), L(m.Tc))));
    double lo = 0, hi = 200, Q = (hi - lo) / 2;
    int pass = 1;
    for (;; ++pass) {
        MeniscusQuantities(m, n, Q);
        m.r1 = double(m.T1 - std::fabs(MeniscusSums(m, n, 0, F1).s1));
        const double mid = lo + (hi - lo) / 2;
        // An overshooting sum asks for a larger Q. From the first trial at 100, a negative
        // residual leads to 150, any other to 50.
        if (m.r1 < 0)
            lo = mid;
        else
            hi = mid;
        Q = lo + (hi - lo) / 2;
        if (std::fabs(m.r1) < Converged || pass == MeniscusPassLimit) break;
    }
    m.Q = Q;
    return pass;
}

int LocationBisection(TMaksutovMeniscus& m, L n, float F1, int correction, const TLocationStops& stops)
{
    // The search covers 0 to twice the focal length and starts in the middle: 0 to 2000 from 1000
    // for F1 1000.
    double lo = 0, hi = double(std::fabs(2 * L(F1))), X = std::fabs(F1);
    int pass = 1;
    for (;; ++pass) {
        const TMeniscusSums s = MeniscusSums(m, n, X, F1);
        m.r2 = double(m.T2 - std::fabs(s.s2));
        m.r3 = double(m.T3 - std::fabs(s.s3));
        const double mid = lo + (hi - lo) / 2;
        double residual = 0;
        // Coma and astigmatism move outwards while the sum falls short; the balance moves inwards
        // when its difference is positive. From 1000 a positive residual thus gives 1500 for the
        // first two and 500 for the balance.
        switch (correction) {
        case mkComa:
            residual = m.r2;
            (residual >= 0 ? lo : hi) = mid;
            break;
        case mkAstigmatism:
            residual = m.r3;
            (residual >= 0 ? lo : hi) = mid;
            break;
        default:  // the balance: coma and astigmatism left alike
            residual = m.r2 - m.r3;
            (residual > 0 ? hi : lo) = mid;
            break;
        }
        X = lo + (hi - lo) / 2;
        if (std::fabs(residual) < Converged || pass == MeniscusPassLimit) break;
        if ((stops.AtZero && X == 0) || (stops.Beyond && X > 2 * double(F1)) || (stops.Below && X < stops.Floor)) break;
    }
    m.X = X;
    m.Dc = ToSingle(X);
    return pass;
}

void MeniscusPower(TMaksutovMeniscus& m, L n, float F1)
{
    // Negative for a bending above 1, which makes both radii negative. For n 1.5, Q 100, p 50 and
    // F1 1000 it is about -0.000018.
    m.K = double(Div(-4 * L(m.p) * n * n, std::fabs(L(F1)) * m.a * m.e));
}

void MeniscusFaces(TMaksutovMeniscus& m, float D)
{
    // With the K of that example and Kc 1 the radii are -550 and -561.11. The plus sign before the
    // root suits negative radii: for D 150 the first sagitta is -550 + 544.86 = -5.14.
    const L power = L(m.K) * m.Kc, rim = Sq(L(D) / 2);
    m.Rc1 = ToSingle(Div(2 * L(m.c), power * m.d));
    m.Rc2 = ToSingle(Div(2 * L(m.c), power * m.f));
    m.Z1 = ToSingle(m.Rc1 + Sqrt(Sq(m.Rc1) - rim));
    m.Z2 = ToSingle(m.Rc2 + Sqrt(Sq(m.Rc2) - rim));
}

void SolveMeniscus(TMaksutovMeniscus& m, L n, float F1, float D, int correction, const TLocationStops& stops)
{
    // The bending comes first because the spherical sum does not depend on the location; the
    // location search then reuses the quantities it leaves in m.
    BendingBisection(m, n, F1);
    LocationBisection(m, n, F1, correction, stops);
    MeniscusPower(m, n, F1);
    MeniscusFaces(m, D);
}

void ReevaluateMeniscus(TMaksutovMeniscus& m, L n, float F1, float D)
{
    // The same chain without the searches: Q, X and the targets are taken as the caller left them,
    // and p is renewed in case the thickness or the focal length has changed.
    m.p = double(std::fabs(Div(L(F1), L(m.Tc))));
    MeniscusQuantities(m, n, m.Q);
    MeniscusPower(m, n, F1);
    MeniscusFaces(m, D);
    MeniscusResiduals(m, n, F1);
}

void BuildMeniscus(const TMaksutovMeniscus& m, float D, TDsgDataObj& design)
{
    TSurfaceObj& s = design.Surfaces;
    s.GetItem(0)->Thickness = 0;
    TSurfDataObj& entrance = *s.GetItem(1);
    entrance.SemiDiameter = D / 2.0;
    entrance.Thickness = 0;
    TSurfDataObj& front = *s.GetItem(2);
    front.Glass = Globals.TelGlass;
    front.SemiDiameter = D / 2.0;
    front.Radius = m.Rc1;
    front.Thickness = m.Tc;
    TSurfDataObj& rear = *s.GetItem(3);
    rear.Glass.clear();
    rear.SemiDiameter = D / 2.0;
    rear.Radius = m.Rc2;
    // Each thickness is the distance to the next surface, so Dc is the gap from the rear face to
    // the mirror.
    rear.Thickness = m.Dc;
    // The entrance surface lies at zero distance from the front face, which puts the stop at the
    // corrector.
    design.SetStopSurface(1);
}

void ShowMeniscus(TDesignerControls& controls, const TMaksutovMeniscus& m)
{
    // The three aberration labels show the residuals against the targets, not the sums, so zero
    // means corrected.
    const struct {
        const char* Label;
        int Decimals;
        double Value;
    } rows[] = {{"LbS1Val", 4, m.r1},  {"LbS2Val", 4, m.r2}, {"LbS3Val", 4, m.r3}, {"LbRc1Val", 2, m.Rc1},
                {"LbTcVal", 2, m.Tc},  {"LbRc2Val", 2, m.Rc2}, {"LbDcVal", 2, m.Dc}, {"LbQVal", 3, m.Q},
                {"LbKcVal", 4, m.Kc}};
    for (const auto& row : rows) controls.Label(row.Label).Text = FormatReal(6, row.Decimals, row.Value);
}

std::vector<TResultDef> MeniscusResults(const char* sphericalCaption)
{
    return {{"", "Seidel Aberration Coefficients"},
            {"LbS1Val", sphericalCaption},
            {"LbS2Val", "Coma"},
            {"LbS3Val", "Astigmatism"},
            {"", "Corrector Specifications"},
            {"LbTcVal", "Corrector Thickness"},
            {"LbDcVal", "Corrector Location"},
            {"LbRc1Val", "Corrector First Radius"},
            {"LbRc2Val", "Corrector Second Radius"},
            {"LbQVal", "Bending Factor"},
            {"LbKcVal", "Correction Factor"}};
}

void SyncMeniscusBars(TDesignerControls& controls, const TMaksutovMeniscus& m)
{
    // Each factor must equal the bar's scale in both designers' tables: a location of 1000 stands
    // at 10000, and the thickness moves in whole units.
    const struct {
        const char* Bar;
        L Position;
    } bars[] = {{"QScrollBar", L(m.Q) * 1000},
                {"KcScrollBar", L(m.Kc) * 1000},
                {"TcScrollBar", m.Tc},
                {"DcScrollBar", L(m.Dc) * 10}};
    for (const auto& bar : bars) controls.ScrollBar(bar.Bar).SetPosition(RoundEven(bar.Position));
}

std::vector<TReportRow> MeniscusReportRows(const TMaksutovMeniscus& m, float D, int z2Decimals)
{
    // Index and glass name come from the program's current settings when the report is made, not
    // from the solved values.
    return {{"Dc1", "Corrector Clear Diameter", D, 2},
            {"Rc1", "First Corrector Radius of Curvature", m.Rc1, 2},
            {"Rc2", "Second Corrector Radius of Curvature", m.Rc2, 2},
            {"Z1", "Sagitta of the First Corrector Surface", m.Z1, 4},
            {"Z2", "Sagitta of the Second Corrector Surface", m.Z2, z2Decimals},
            {"Tc", "Corrector Thickness", m.Tc, 2},
            {"N", "Corrector Glass Refractive Index", Globals.TelGlassIndex, 5},
            {"GLS", "Corrector Glass Type", 0, 0, Globals.TelGlass},
            {"Q", "Corrector Bending Factor", m.Q, 3},
            {"Kc", "Corrector Correction Factor", m.Kc, 4},
            {"Dc", "Corrector Location", m.Dc, 2}};
}
