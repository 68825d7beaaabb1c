/*
 * Computes a two-lens achromat with thin-lens formulas, each step reading and writing the same
 * TDoubletValues. The order matters: R1 gives R2 and F1, R3 follows from R2 by the ratio k, R3
 * gives R4 and F2, and the thicknesses come last because they need the four radii and the signs of
 * both focal lengths. Results are narrowed to float as they are stored, so a later step works from
 * the rounded value. BuildDoublet and DoubletReport only read the finished values.
 */
#include "teldesign/DoubletDsg.h"

#include <cmath>

#include "base/CheckedMath.h"
#include "core/DsgDataObj.h"
#include "teldesign/DesignerMath.h"
#include "teldesign/LensDesigners.h"

namespace {

using L = long double;

// The lens's back radius: its front radius and its share of the power 1 / F.
L BackRadius(L front, L share, L index, L focal) { return Div(L(1), Div(L(1), front) - Div(share, focal * (index - 1))); }

// The lens's focal length for its share of the power 1 / F.
L LensFocal(L share, L focal) { return Div(L(1), Div(L(1), focal) * share); }

// V1 / (V1 - V2) for the first lens, V2 / (V2 - V1) for the second.
L Share(const TDoubletValues& v, int lens)
{
    // The index is 0 or 1, so 1 - lens is the other glass. Abbe numbers 82.0662 and 54.3954 give
    // shares of about 2.966 and -1.966, which add up to 1; equal Abbe numbers would leave a zero
    // divisor.
    const L own = v.Glass[lens].V, other = v.Glass[1 - lens].V;
    return Div(own, own - other);
}

}  // namespace

void SetDoubletDefaultGlasses(TDoubletValues& v)
{
    v.Glass = {LensGlassOfDispersion("FK52", "", 1.48747f, 82.0662f, 0.45623f),
               LensGlassOfDispersion("KZFSN2", "", 1.56082f, 54.3954f, 0.45587f)};
    DoubletDifferences(v);
}

void DoubletDifferences(TDoubletValues& v)
{
    v.dVe = ToSingle(std::fabs(L(v.Glass[0].V) - v.Glass[1].V));
    v.dPfe = ToSingle(std::fabs(L(v.Glass[0].P) - v.Glass[1].P));
}

void DoubletFirstLens(TDoubletValues& v)
{
    // With R1 = 1333.33, F = 2000, an index of 1.48747 and a share of 2.966, R2 comes to about
    // -436.3 and F1 to about 674.
    v.R2 = ToSingle(BackRadius(v.R1, Share(v, 0), v.Glass[0].Ne, v.F));
    v.F1 = ToSingle(LensFocal(Share(v, 0), v.F));
}

void DoubletBackRadius(TDoubletValues& v) { v.R4 = ToSingle(BackRadius(v.R3, Share(v, 1), v.Glass[1].Ne, v.F)); }

void DoubletSecondLens(TDoubletValues& v)
{
    DoubletBackRadius(v);
    v.F2 = ToSingle(LensFocal(Share(v, 1), v.F));
}

void DoubletThicknesses(TDoubletValues& v)
{
    // Sagittas carry no sign, whatever the sign of the radius. For D = 150, radii of 1333.33 and
    // -436.3 give about 2.11 and 6.49, so an edge of 10 makes a positive first lens about 18.61
    // thick.
    v.X1 = ToSingle(LensSagitta(v.R1, v.D));
    v.X2 = ToSingle(LensSagitta(v.R2, v.D));
    v.X3 = ToSingle(LensSagitta(v.R3, v.D));
    v.X4 = ToSingle(LensSagitta(v.R4, v.D));
    // A positive lens gets the edge thickness and both sagittas, a negative
    // lens the entered centre thickness.
    v.Tc1 = v.F1 >= 0 ? ToSingle(L(v.Te) + v.X1 + v.X2) : v.Tc;
    v.Tc2 = v.F2 >= 0 ? ToSingle(L(v.Te) + v.X3 + v.X4) : v.Tc;
}

void DoubletFromBending(TDoubletValues& v)
{
    // Unlike SolveDoublet, this leaves L, q, k and Ta as they stand.
    v.R1 = ToSingle(L(v.F) * 2 / 3);
    DoubletFirstLens(v);
    v.R3 = ToSingle(L(v.k) * v.R2);
    DoubletSecondLens(v);
    DoubletThicknesses(v);
}

void SolveDoublet(TDoubletValues& v, float wo, bool cemented)
{
    v.L = ToSingle(TanDeg(wo) * 2 * v.F);
    // Equals F2 / F1 of the thin lenses, since the shares of the power are V1 / (V1 - V2) and V2 /
    // (V2 - V1): 82.0662 and 54.3954 give about -1.509.
    v.q = ToSingle(Div(-L(v.Glass[0].V), L(v.Glass[1].V)));
    v.R1 = ToSingle(L(v.F) * 2 / 3);
    DoubletFirstLens(v);
    // Needs the F1 just computed. With a positive first lens, an R2 of -436.3 leads to an R3 of
    // about -445.0.
    v.k = v.F1 > 0 ? 1.02f : 0.98f;
    // Cemented faces share one radius and leave no gap, so this overrides both the ratio chosen
    // above and the air space entered.
    if (cemented) {
        v.k = 1;
        v.Ta = 0;
    }
    v.R3 = ToSingle(L(v.k) * v.R2);
    DoubletSecondLens(v);
    DoubletThicknesses(v);
}

void BuildDoublet(const TDoubletValues& v, TDsgDataObj& design)
{
    BuildLensObjective(design, "Achromatic Doublet", v.D, v.F, v.L,
                       {{v.Glass[0].Name, v.R1, v.Tc1}, {"", v.R2, v.Ta}, {v.Glass[1].Name, v.R3, v.Tc2}, {"", v.R4, 0}},
                       v.Glass);
}

TDesignerReport DoubletReport(const TDoubletValues& v, const TDsgDataObj& design)
{
    // Both arrays run from the first surface to the last, so a radius and its sagitta share an
    // index.
    const float radii[] = {v.R1, v.R2, v.R3, v.R4}, sagittas[] = {v.X1, v.X2, v.X3, v.X4};
    std::vector<TReportRow> rows = ObjectiveReportRows(v.D, design, design.FNumber, v.L, v.F1, v.F2, radii, sagittas);
    rows.insert(rows.end(), {{"Ta", "Air Space between two lenses", v.Ta, 2},
                             {"Te", "Edge thickness of the positive Lens", v.Te, 2},
                             {"Tc", "Center thickness of the negative Lens", v.Tc, 2},
                             {"Ne1", "First Lens Refractive Index", v.Glass[0].Ne, 5},
                             {"Ne2", "Second Lens Refractive Index", v.Glass[1].Ne, 5},
                             {"Ve1", "First Lens Abbe Number", v.Glass[0].V, 5},
                             {"Ve2", "Second Lens Abbe Number", v.Glass[1].V, 5},
                             {"dVe", "Difference between Abbe Numbers", v.dVe, 5},
                             {"dPfe", "Difference between Relative Partial Dispersions", v.dPfe, 5},
                             {"GLS1", "First Lens Glass Type", 0, 0, v.Glass[0].Name},
                             {"GLS2", "Second Lens Glass Type", 0, 0, v.Glass[1].Name}});
    return {rows, {}};
}
