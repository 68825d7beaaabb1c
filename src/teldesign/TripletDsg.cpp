/*
 * Computes a three-lens objective in closed form and turns it into a design and report rows.
 * SolveTriplet sets the field size, the ratios and R1; TripletFromR1 then works from front to back
 * through the sum S, the focal lengths and the back radii, and ends with the thicknesses. The
 * steps share the one TTripletValues passed in, so a step called alone relies on what earlier ones
 * left there, such as S for TripletFocal.
 */
#include "teldesign/TripletDsg.h"

#include <cmath>

#include "base/CheckedMath.h"
#include "core/CoreGlobals.h"
#include "core/DsgDataObj.h"
#include "teldesign/DesignerMath.h"
#include "teldesign/LensDesigners.h"

namespace {

using L = long double;
using V = TTripletValues;

// Each lens's members: front and back radius and sagitta, focal length, centre thickness.
struct TLensMembers {
    float V::*Front;
    float V::*Back;
    float V::*FrontSag;
    float V::*BackSag;
    float V::*Focal;
    float V::*Centre;
};
// The order is that of Glass, so one lens number selects both the members and the glass.
constexpr TLensMembers Lens[] = {{&V::R1, &V::R2, &V::X1, &V::X2, &V::F1, &V::Tc1},
                                 {&V::R3, &V::R4, &V::X3, &V::X4, &V::F2, &V::Tc2},
                                 {&V::R5, &V::R6, &V::X5, &V::X6, &V::F3, &V::Tc3}};

// A positive lens gets its edge thickness (Tc for the middle one) and both
// sagittas, a negative lens the entered centre thickness.
float EdgeOf(const V& v, int lens) { return lens == 0 ? v.Te1 : lens == 1 ? v.Tc : v.Te2; }

}  // namespace

void SetTripletDefaultGlasses(TTripletValues& v)
{
    const struct {
        const char* Name;
        float NF, Ne, NC;
    } defaults[] = {{"BK7", 1.52238f, 1.51872f, 1.51432f},
                    {"KZFS1", 1.62276f, 1.61639f, 1.60894f},
                    {"TIF3", 1.55680f, 1.55072f, 1.54382f}};
    for (int i = 0; i < 3; ++i) {
        const auto& d = defaults[i];
        v.Glass[static_cast<size_t>(i)] = LensGlassOfIndices(d.Name, "", d.NF, d.Ne, d.NC);
        Globals.GlassNF = d.NF;
        Globals.GlassNe = d.Ne;
        Globals.GlassNC = d.NC;
    }
}

void SetTripletDefaultThicknesses(TTripletValues& v)
{
    v.Te1 = v.Te2 = v.Tc = 10;
    v.Ta1 = v.Ta2 = 0;
}

long double TripletTerm(const TTripletValues& v, int lens)
{
    const auto& g = v.Glass;
    // The indices run in a circle: lens 1 takes next = 2 and after = 0, hence (P3 - P1) V2.
    const int next = (lens + 1) % 3, after = (lens + 2) % 3;
    return (L(g[static_cast<size_t>(next)].P) - g[static_cast<size_t>(after)].P) * g[static_cast<size_t>(lens)].V;
}

void TripletFocal(TTripletValues& v, int lens)
{
    // The lens gets the share term / S of the power 1 / F, so its focal length is F * S / term: F
    // = 2000 and a share of 2 give 1000.
    v.*Lens[lens].Focal = ToSingle(Div(L(1), Div(L(1), L(v.F)) * Div(TripletTerm(v, lens), L(v.S))));
}

void TripletBackRadius(TTripletValues& v, int lens)
{
    const TLensMembers& m = Lens[lens];
    const L index = v.Glass[static_cast<size_t>(lens)].Ne;
    // The thin-lens formula 1/f = (n - 1)(1/front - 1/back) solved for the back radius: front 972,
    // n = 1.5 and f = 1000 give 1/back = 0.00103 - 0.002, so about -1030.
    v.*m.Back = ToSingle(Div(L(1), Div(L(1), L(v.*m.Front)) - Div(L(1), (index - 1) * (v.*m.Focal))));
}

void TripletThickness(TTripletValues& v, int lens)
{
    const TLensMembers& m = Lens[lens];
    v.*m.FrontSag = ToSingle(LensSagitta(v.*m.Front, v.D));
    v.*m.BackSag = ToSingle(LensSagitta(v.*m.Back, v.D));
    // An edge of 10 with sagittas of 2.9 and 2.7 gives a positive lens a centre thickness of 15.6.
    v.*m.Centre = v.*m.Focal >= 0 ? ToSingle(L(EdgeOf(v, lens)) + v.*m.FrontSag + v.*m.BackSag) : v.Tc;
}

void TripletFrontRadius(TTripletValues& v, int lens)
{
    // Lens must be 1 or 2, as lens 0 has no back radius before it to follow.
    const float ratio = lens == 1 ? v.k1 : v.k2;
    v.*Lens[lens].Front = ToSingle(L(ratio) * (v.*Lens[lens - 1].Back));
}

void TripletFromR1(TTripletValues& v)
{
    // S comes first because TripletFocal divides by it. In the loop each later front radius needs
    // the back radius of the lens before, and the thicknesses need both radii.
    v.S = ToSingle(TripletTerm(v, 0) + TripletTerm(v, 1) + TripletTerm(v, 2));
    for (int lens = 0; lens < 3; ++lens) {
        if (lens > 0) TripletFrontRadius(v, lens);
        TripletFocal(v, lens);
        TripletBackRadius(v, lens);
    }
    for (int lens = 0; lens < 3; ++lens) TripletThickness(v, lens);
}

void SolveTriplet(TTripletValues& v, float wo, bool cemented, bool resetRatios)
{
    v.L = ToSingle(TanDeg(wo) * 2 * v.F);
    if (resetRatios) {
        v.k1 = 1.04f;
        v.k2 = 1.0005f;
    }
    // This follows the reset so that it wins: cemented faces share one radius, so both ratios are
    // 1 and no air is left.
    if (cemented) {
        v.k1 = v.k2 = 1;
        v.Ta1 = v.Ta2 = 0;
    }
    // F = 2000 gives R1 = 972.03.
    v.R1 = ToSingle(0.486015L * v.F);
    TripletFromR1(v);
    v.q1 = ToSingle(Div(L(v.F2), L(v.F1)));
    v.q2 = ToSingle(Div(L(v.F3), L(v.F2)));
}

void BuildTriplet(const TTripletValues& v, TDsgDataObj& design)
{
    const float spaces[] = {v.Ta1, v.Ta2, 0};
    std::vector<TObjectiveSurface> lenses;
    for (int lens = 0; lens < 3; ++lens) {
        // The front surface carries the glass and the centre thickness, the back surface the space
        // to the next lens; the last space is 0.
        lenses.push_back({v.Glass[static_cast<size_t>(lens)].Name, v.*Lens[lens].Front, v.*Lens[lens].Centre});
        lenses.push_back({"", v.*Lens[lens].Back, spaces[lens]});
    }
    BuildLensObjective(design, "Triplet", v.D, v.F, v.L, lenses, v.Glass);
}

TDesignerReport TripletReport(const TTripletValues& v, const TDsgDataObj& design)
{
    const auto& g = v.Glass;
    const float radii[] = {v.R1, v.R2, v.R3, v.R4, v.R5, v.R6}, sagittas[] = {v.X1, v.X2, v.X3, v.X4, v.X5, v.X6};
    // A zero diameter gives a focal ratio of 0 instead of a division by zero.
    std::vector<TReportRow> rows =
        ObjectiveReportRows(v.D, design, v.D != 0 ? design.EFL / v.D : 0, v.L, v.F1, v.F2, radii, sagittas);
    rows.insert(rows.end(), {{"Ta1", "Air Space between first and second lenses", v.Ta1, 2},
                             {"Ta2", "Air Space between second and third lenses", v.Ta2, 2},
                             {"Te1", "Edge thickness of the first positive Lens", v.Te1, 2},
                             {"Te2", "Edge thickness of the second positive Lens", v.Te2, 2},
                             {"Tc", "Center thickness of the negative Lens", v.Tc, 2},
                             {"Ne1", "First Lens Refractive Index", g[0].Ne, 5},
                             {"Ne2", "Second Lens Refractive Index", g[1].Ne, 5},
                             {"Ne3", "Third Lens Refractive Index", g[2].Ne, 5},
                             {"V1", "First Lens Abbe Number", g[0].V, 3},
                             {"V2", "Second Lens Abbe Number", g[1].V, 3},
                             {"V3", "Third Lens Abbe Number", g[2].V, 3},
                             {"P1", "First Lens Partial Dispersion", g[0].P, 5},
                             {"P2", "Second Lens Partial Dispersion", g[1].P, 5},
                             {"P3", "Third Lens Partial Dispersion", g[2].P, 5},
                             {"GLS1", "First Lens Glass Type", 0, 0, g[0].Name},
                             {"GLS2", "Second Lens Glass Type", 0, 0, g[1].Name},
                             {"GLS3", "Third Lens Glass Type", 0, 0, g[2].Name}});
    return {rows, {}};
}
