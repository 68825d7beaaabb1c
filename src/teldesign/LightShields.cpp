#include "teldesign/LightShields.h"

#include <cmath>

#include "base/CheckedMath.h"
#include "base/Exceptions.h"
#include "teldesign/DesignerMath.h"

namespace {

using L = long double;

constexpr L Settled = 0.001L;

// The axis runs from the primary's rim plane (z = 0) towards the sky; y is
// the height, negative below the axis where the grazing rays of the upper
// field edge run.
struct TShieldGeometry {
    L y1, rh;      // half the primary's diameter, half its hole
    L zF, hF;      // the primary's focus and half its field there
    L zS, hS;      // the secondary's rim and half its diameter
    L zI, hI;      // the system's focus and half its field there
    L t, theta;    // tan w, and the slope of the steepest sky ray past the front shield
    L g;           // slope of the line from the secondary's rim to the field edge
    L f1, x1;      // of the primary's profile s(y) = y^2 / (4 F1) - X1

    L Profile(L y) const { return y * y / (4 * f1) - x1; }
};

// The edges being solved: the front shield (zf, yf), the rear shield
// (zr, yr) and the angle phi of the ray from the field edge past the front.
struct TShieldEdges {
    L zf = 0, yf = 0, zr = 0, yr = 0, phi = 0;
};

// Repeats step until the change it returns is at most Settled.
template <class Step>
void Settle(Step step)
{
    for (int pass = 0; pass < MaxShieldPasses; ++pass)
        if (step() <= Settled) return;
    throw EMathError(ShieldsDoNotConverge);
}

// Where the sky ray grazing the front shield's edge meets the primary.
struct TMirrorPoint {
    L y, z, start;
};

TMirrorPoint SkyRayOnPrimary(const TShieldGeometry& s, const TShieldEdges& e)
{
    TMirrorPoint a{s.t * e.zf + e.yf, 0, 0};
    a.start = a.y;
    Settle([&] {
        a.z = s.Profile(a.y);
        const L next = s.t * (e.zf - a.z) + e.yf;
        const L change = std::fabs(a.y - next);
        a.y = next;
        return change;
    });
    return a;
}

// P of the correction: how the mismatch moves with the front edge.
L Sensitivity(const TShieldGeometry& s, const TShieldEdges& e)
{
    const L a = Div(((s.zF - e.zr) * s.g + (s.hF - e.yr)) * -s.zF, (s.zF - e.zr) * (s.zF - e.zr));
    const L tanPhiG = std::tan(e.phi) + s.g;
    const L b = Div(s.g * s.zI + s.hI + s.rh, tanPhiG * tanPhiG);
    const L c = Div((e.zf - s.zI) - Div(e.yf - s.hI, std::tan(s.theta)), (e.zf - s.zI) * (e.zf - s.zI));
    return a * b * c;
}

// The matching step: the sky ray past the front edge and the ray from the
// primary's focus edge past the rear edge should meet the primary at one
// height; the correction of the front edge that makes them.
L Matching(const TShieldGeometry& s, const TShieldEdges& e)
{
    const TMirrorPoint a = SkyRayOnPrimary(s, e);
    const L tanPsi = Div(s.hF - e.yr, s.zF - e.zr);
    L yB = a.start;
    Settle([&] {
        const L zB = s.Profile(yB);
        const L next = e.yr - tanPsi * (e.zr - zB);
        const L change = std::fabs(yB - next);
        yB = next;
        return change;
    });
    const L q = Div(s.t, std::tan(s.theta)) + 1;
    return Div(a.y - yB, Sensitivity(s, e) - q);
}

L FrontZ(const TShieldGeometry& s, L yf) { return Div(yf + s.hS, std::tan(s.theta)) + s.zS; }

L PhiOf(const TShieldGeometry& s, const TShieldEdges& e) { return std::atan(Div(e.yf - s.hI, e.zf - s.zI)); }

void WideField(const TShieldGeometry& s, TShieldEdges& e, L bfl)
{
    e.zr = Div(s.zF * bfl, s.zF + bfl);
    e.yr = Div((e.zr - s.zI) * -s.hS, bfl) - s.hI;
    e.phi = PhiOf(s, e);
    L delta = Matching(s, e);
    Settle([&] {
        const L z0 = FrontZ(s, e.yf);
        e.yf += delta;
        e.zf = FrontZ(s, e.yf);
        e.phi = PhiOf(s, e);
        const L tanPhi = std::tan(e.phi);
        e.zr = Div(tanPhi * s.zI - (s.hI + s.rh), tanPhi + s.g);
        e.yr = -(s.g * e.zr + s.rh);
        delta = Matching(s, e);
        return std::fabs(z0 - e.zf);
    });
}

void NarrowField(const TShieldGeometry& s, TShieldEdges& e)
{
    Settle([&] {
        const TMirrorPoint a = SkyRayOnPrimary(s, e);
        const L u = Div(s.hF - a.y, s.zF - a.z);
        e.zr = Div(s.g * s.zI + u * a.z - s.hI - a.y, s.g + u);
        e.yr = (e.zr - a.z) * u + a.y;
        e.phi = PhiOf(s, e);
        const L yT = Div((e.zf - s.zI) * (s.hI - e.yr), s.zI - e.zr) + s.hI;
        const L delta = Div(yT - e.yf, 1 - Sensitivity(s, e));
        e.yf += delta;
        e.zf = FrontZ(s, e.yf);
        return std::fabs(delta);
    });
}

}  // namespace

void BuildLightShields(TTwoMirrorValues& v, double w, double bfl)
{
    TShieldGeometry s;
    s.y1 = L(v.D1) / 2;
    s.rh = L(v.Dh) / 2;
    s.zF = L(v.F1) + v.X1;
    s.zS = L(v.D) + v.X2w - v.X1;
    s.hS = L(v.D2w) / 2;
    s.zI = -L(v.X1) - v.p;
    s.hI = L(v.Lf) / 2;
    s.hF = L(v.L1) / 2;
    s.t = TanDeg(w);
    s.theta = std::atan(Div(s.y1, s.zF)) - L(DegToRad(w));
    s.g = Div(s.hS - s.hI, s.zS - s.zI);
    s.f1 = v.F1;
    s.x1 = v.X1;
    const L back = bfl;
    TShieldEdges e;
    e.yf = Div(-s.hI * v.D, back) - s.hS;
    e.zf = FrontZ(s, e.yf);
    if (0.1L * s.y1 <= s.hI)
        WideField(s, e, back);
    else
        NarrowField(s, e);
    v.Lfs = static_cast<float>(CheckFinite(L(v.D) + v.X2w - e.zf));
    v.Dfs = static_cast<float>(CheckFinite(-2 * e.yf));
    v.Lrs = static_cast<float>(CheckFinite(e.zr + v.X1));
    v.Drs = static_cast<float>(CheckFinite(-2 * e.yr));
    const L obstruction = Div(L(v.Dfs), L(v.D1));
    v.Efs = static_cast<float>(obstruction * obstruction * 100);
}
