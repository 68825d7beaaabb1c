/*
 * Computes and presents a corrector of two lenses of one glass, the second with the first's radii
 * negated. HoughtonGlassConstants must run first, since HoughtonCorrectorSeidel combines its
 * constants with Lrel and Q; HoughtonLenses turns Lrel and Q into radii, sagittas and thicknesses,
 * which the building, showing and report functions only read. Lrel and dc are in units of the
 * mirror's focal length.
 */
#include "teldesign/HoughtonCorrector.h"

#include <cmath>

#include "base/CheckedMath.h"
#include "base/FormatReal.h"
#include "core/CoreGlobals.h"
#include "core/DsgDataObj.h"
#include "optics/common/MathHelpers.h"
#include "teldesign/CorrectorGlass.h"
#include "teldesign/DesignerMath.h"

namespace {

using L = long double;

// The lens of radii Front and Back: its focal length, its sagittas and, for
// a positive lens, Te plus both sagittas as its centre thickness.
struct TLens {
    float f, Zf, Zb, Tc;
};

TLens Lens(float front, float back, L N, float Dc1, float Te, float Tc)
{
    TLens lens{};
    lens.f = ToSingle(Div(L(1), (Div(L(1), L(front)) - Div(L(1), L(back))) * (N - 1)));
    lens.Zf = HoughtonSag(Dc1, front);
    lens.Zb = HoughtonSag(Dc1, back);
    // The two lenses have opposite powers, and the sign of Lrel decides which is the positive one.
    // That one gets its centre thickness from the edge thickness Te, while the negative one takes
    // Tc as given.
    lens.Tc = lens.f >= 0 ? ToSingle(L(Te) + lens.Zf + lens.Zb) : Tc;
    return lens;
}

}  // namespace

float HoughtonSag(float Dc1, float R)
{
    const L h = Div(L(Dc1), 2 * L(R));
    // Equals R - sqrt(R^2 - Dc1^2 / 4) in size, without subtracting two nearly equal numbers. For
    // Dc1 150 and R 2000, h is 0.0375 and the sagitta 1.41. The radius must be at least Dc1 / 2 in
    // size, or the argument of the root turns negative.
    return std::fabs(ToSingle(Div(L(Dc1) * Dc1, (Sqrt(1 - h * h) + 1) * (4 * L(R)))));
}

void HoughtonGlassConstants(THoughtonCorrector& c, L N)
{
    const L n1 = N - 1;
    // For N 1.5 the three are 9.333, 32 and 6.667. 2 ga - gb always equals -2 gc, and N must not
    // be 1.
    c.ga = ToSingle(Div(N + 2, N * n1 * n1));
    c.gb = ToSingle(Div(2 * (2 * N + 1), n1 * n1));
    c.gc = ToSingle(Div(2 * (N + 1), N * n1));
}

void HoughtonCorrectorSeidel(THoughtonCorrector& c, L dc)
{
    const L lrel = c.Lrel, q = c.Q, gc = c.gc;
    c.S1c = ToSingle(Div(2 * q * (2 * L(c.ga) - c.gb), lrel * lrel * lrel));
    // S1c has to be computed first, as both other sums carry it over to the location dc. At dc =
    // 0, S3c is 0 and S2c keeps only its second term.
    c.S2c = ToSingle(dc * c.S1c - Div(2 * q * gc, lrel * lrel));
    c.S3c = ToSingle(dc * dc * c.S1c - Div(4 * q * gc * dc, lrel * lrel));
}

void HoughtonLenses(THoughtonCorrector& c, L N, float F1, float Dc1, float Te, float Tc)
{
    // Gives the first lens the focal length Lrel F1, whatever Q is: with F1 1000, Lrel 2, Q 0.3
    // and N 1.5, power is 2000, the radii are 1538.46 and -2857.14, and f1 is 2000.
    const L power = 2 * L(F1) * c.Lrel * (N - 1);
    c.Rc1 = ToSingle(Div(power, L(c.Q) + 1));
    c.Rc2 = ToSingle(Div(power, L(c.Q) - 1));
    const TLens first = Lens(c.Rc1, c.Rc2, N, Dc1, Te, Tc);
    c.f1 = first.f, c.Z1 = first.Zf, c.Z2 = first.Zb, c.Tc1 = first.Tc;
    // Rc3 is -Rc1, so Z1 is also the sagitta of the second lens's front, and the larger of the two
    // covers both faces along the gap.
    c.Ta = static_cast<float>(MaxAbs(c.Z1, c.Z2));
    c.Rc3 = -c.Rc1;
    c.Rc4 = -c.Rc2;
    const TLens second = Lens(c.Rc3, c.Rc4, N, Dc1, Te, Tc);
    c.f2 = second.f, c.Z3 = second.Zf, c.Z4 = second.Zb, c.Tc2 = second.Tc;
}

void HoughtonAirSpaceTest(const THoughtonCorrector& c)
{
    // Equality passes, so the air space that HoughtonLenses sets is accepted.
    if (MaxAbs(c.Z1, c.Z2) > c.Ta) throw EScrollRefused(LensesTouchText);
}

void BuildHoughtonCorrector(const THoughtonCorrector& c, float Dc1, float Dc, TDsgDataObj& design)
{
    TSurfaceObj& s = design.Surfaces;
    s.GetItem(0)->Thickness = 0;
    TSurfDataObj& entrance = *s.GetItem(1);
    entrance.SemiDiameter = Dc1 / 2.0;
    entrance.Thickness = 0;
    const struct {
        bool Glass;
        float Radius, Thickness;
    } faces[] = {{true, c.Rc1, c.Tc1}, {false, c.Rc2, c.Ta}, {true, c.Rc3, c.Tc2}, {false, c.Rc4, Dc}};
    for (int i = 0; i < 4; ++i) {
        TSurfDataObj& face = *s.GetItem(2 + i);
        // The flag tells whether glass follows the face; the empty name clears what the surface
        // held before. The last face has Dc as its thickness, the way to the mirror.
        face.Glass = faces[i].Glass ? Globals.TelGlass : "";
        face.SemiDiameter = Dc1 / 2.0;
        face.Radius = faces[i].Radius;
        face.Thickness = faces[i].Thickness;
    }
    design.SetStopSurface(1);
}

void ShowHoughtonCorrector(TDesignerControls& controls, const THoughtonCorrector& c, float F1, float Dc, int qDecimals)
{
    const struct {
        const char* Label;
        double Value;
        int Decimals;
    } rows[] = {{"LbRc1Val", c.Rc1, 2}, {"LbRc2Val", c.Rc2, 2}, {"LbTc1Val", c.Tc1, 2},
                {"LbRc3Val", c.Rc3, 2}, {"LbRc4Val", c.Rc4, 2}, {"LbTc2Val", c.Tc2, 2},
                {"LbTaVal", c.Ta, 2},   {"LbLVal", double(c.Lrel) * F1, 2},
                {"LbDcVal", Dc, 2},     {"LbQVal", c.Q, qDecimals}};
    for (const auto& row : rows) controls.Label(row.Label).Text = FormatReal(6, row.Decimals, row.Value);
}

std::vector<TResultDef> HoughtonCorrectorResults()
{
    return {{"", "First Lens "},         {"LbRc1Val", "R1"},
            {"LbRc2Val", "R2"},          {"LbTc1Val", "Tc"},
            {"", "Second Lens "},        {"LbRc3Val", "R3"},
            {"LbRc4Val", "R4"},          {"LbTc2Val", "Tc"},
            {"LbTaVal", "Air Space"},    {"LbLVal", "Corr. Focal Length"},
            {"LbDcVal", "Corrector Location"}, {"LbQVal", "Bending Factor"}};
}

std::vector<TReportRow> HoughtonCorrectorRows(const THoughtonCorrector& c, float Dc1, float Te, float Tc, float Dc,
                                              int sagDecimals, int firstIndexDecimals)
{
    const double N = Globals.TelGlassIndex;
    const std::string& glass = Globals.TelGlass;
    // The thickness rows give the entered Te and Tc, not the computed centre thicknesses in c.
    return {{"Dc1", "Corrector Clear Diameter", Dc1, 2},
            {"Rc1", "First Lens Front Radius of Curvature", c.Rc1, 2},
            {"Rc2", "First Lens Back Radius of Curvature", c.Rc2, 2},
            {"Z1", "Sagitta of the First Lens Front Surface", c.Z1, sagDecimals},
            {"Z2", "Sagitta of the First Lens Back Surface", c.Z2, sagDecimals},
            {"Tc1", "First Lens Edge Thickness", Te, 2},
            {"N1", "First Lens Refractive Index", N, firstIndexDecimals},
            {"GLS1", "First Lens Glass Type", 0, 0, glass},
            {"Rc3", "Second Lens Front Radius of Curvature", c.Rc3, 2},
            {"Rc4", "Second Lens Back Radius of Curvature", c.Rc4, 2},
            {"Z3", "Sagitta of the Second Lens Front Surface", c.Z3, sagDecimals},
            {"Z4", "Sagitta of the Second Lens Back Surface", c.Z4, sagDecimals},
            {"Tc2", "Second Lens Center Thickness", Tc, 2},
            {"N2", "Second Lens Refractive Index", N, 5},
            {"GLS2", "Second Lens Glass Type", 0, 0, glass},
            {"Dc", "Corrector Location", Dc, 2}};
}
