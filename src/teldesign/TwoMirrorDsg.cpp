/*
 * Solves a two-mirror telescope in closed form and passes the result to a designer window, a
 * surface list and a report. A solve takes the window's inputs into working values shared through
 * TelDesigns, derives magnification, spacing and sizes, then the conics and Seidel sums, and last
 * the light shields. Build, labels and report read what that left behind, so a solve has to come
 * first. The half field angle and the back focal length travel outside the record, in Cfg.Wo and
 * ArraySys.GlobalBFL. The scroll bars rerun parts of the chain on the same values.
 */
#include "teldesign/TwoMirrorDsg.h"

#include <cmath>
#include <memory>

#include "base/CheckedMath.h"
#include "base/FormatReal.h"
#include "base/TextHelpers.h"
#include "config/SettingsRecords.h"
#include "core/ArraySystem.h"
#include "core/CoreGlobals.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "optics/tools/EditHelpers.h"
#include "teldesign/DesignerMath.h"
#include "teldesign/LightShields.h"
#include "teldesign/TelDesignState.h"

namespace {

using L = long double;

TTwoMirrorValues& V() { return TelDesigns.TwoMirror; }
TTwoMirrorRec& Rec() { return SettingsRecs.Telescope.TwoMirror; }

int TypeCode() { return Globals.TelDsgType; }
bool UserConics(const TDesignerControls& c) { return c.Check("CbUserConics").Checked; }
bool Baffles(const TDesignerControls& c) { return c.Check("CbApplyBaffles").Checked; }
bool FixF(const TDesignerControls& c) { return c.Check("RbFixF").Checked; }

float Single(L x) { return static_cast<float>(CheckFinite(x)); }

// The sagitta of a mirror of radius r over the diameter d; a concave
// secondary of the Gregorian (negative r) lies the other way.
L Sagitta(L r, L d, bool convexSide)
{
    const L root = Sqrt(r * r - (d / 2) * (d / 2));
    // With r = -373.33 and d = 70 the root is 371.69 and r + root gives -1.64; r - root would give
    // -745.02, the far side of the sphere.
    return convexSide ? r - root : r + root;
}

// beta, k, rho and q from m, p and F1.
void SeparationRatios(TTwoMirrorValues& v)
{
    // The order is fixed: k needs beta, and rho needs k. For F1 500, p 200 and m 4, beta is 0.4, k
    // is 3.6 / 5 = 0.72, rho is 4 * 0.28 / 3 = 0.3733 and q is 1.4 / 5 = 0.28. With m -4 the last
    // three are 1.4667, -0.3733 and -0.4667.
    v.beta = Single(Div(L(v.p), L(v.F1)));
    v.k = Single(Div(L(v.m) - v.beta, L(v.m) + 1));
    v.rho = Single(Div(L(v.m) * (1 - L(v.k)), L(v.m) - 1));
    v.q = Single(Div(1 + L(v.beta), L(v.m) + 1));
}

// The terms depend on m and k alone, so the ratios must be current, and a changed conic needs no
// new terms. At m 4 and k 0.72 A, B, C, G, H and J are 2.7778, 0.1181, 0.3038, 0.125, 2.9286 and
// 0.7811.
void SeidelTerms(TTwoMirrorValues& v)
{
    const L m = v.m, k = v.k;
    const L m3 = m * m * m, cube = (m - 1) * (m - 1) * (m - 1);
    const L ratio = Div(m + 1, m - 1);
    v.A = Single(ratio * ratio);
    v.B = Single(Div(cube * (1 - k), m3));
    v.C = Single(Div(cube * k, m3));
    v.G = Single(Div(L(2), m * m));
    v.H = Single(Div(4 * (m - k), m * m * (1 - k)));
    v.J = Single(Div(cube * k * k, m3 * (1 - k)));
}

L Obstruction(L diameter, L d1)
{
    const L ratio = Div(diameter, d1);
    return ratio * ratio * 100;
}

// The conics are read only with user conics; otherwise E1 and E2 stay until TwoMirrorConics sets
// them. The field angle goes straight into the shared setting.
void ReadInputs(const TDesignerControls& c)
{
    TTwoMirrorValues& v = V();
    v.D1 = c.Input("EdD1");
    v.F1 = c.Input("EdF1");
    v.F = c.Input("EdF");
    v.p = c.Input("Edp");
    Cfg.Wo = c.Input("Edw");
    if (UserConics(c)) {
        v.E1 = c.Input("EdE1");
        v.E2 = c.Input("EdE2");
    }
}

void Solve(const TDesignerControls& c)
{
    SolveTwoMirror(V(), TypeCode(), UserConics(c));
    TwoMirrorLightShields(V());
}

void Build(const TDesignerControls& c, TDsgDataObj& design) { BuildTwoMirror(V(), Baffles(c), design); }

// Radii, separation and conics are shown with the signs the built surfaces carry: R1 1000 appears
// as -1000.00 and E1 1 as -1.0000. A Gregorian's R2 is stored negative and so appears positive.
void ShowResults(TDesignerControls& c, const TDsgDataObj&)
{
    const TTwoMirrorValues& v = V();
    const auto show = [&](const char* label, int width, int decimals, double x) {
        c.Label(label).Text = FormatReal(width, decimals, x);
    };
    show("LbS1Val", 6, 4, v.S1);
    show("LbS2Val", 6, 4, v.S2);
    show("LbS3Val", 6, 4, v.S3);
    show("LbR1Val", 6, 2, -double(v.R1));
    show("LbR2Val", 6, 2, -double(v.R2));
    show("LbE1Val", 6, 4, NegateNonZero(v.E1));
    show("LbE2Val", 6, 4, NegateNonZero(v.E2));
    show("LbDVal", 6, 2, -double(v.D));
    show("LbD2Val", 6, 2, v.D2w);
    show("LbmVal", 6, 2, v.m);
    show("LbCOVal", 5, 2, v.E2w);
    show("LbFVal", 6, 2, v.F);
    show("LbpVal", 6, 2, v.p);
    // The focal ratio is divided afresh because a magnification scroll can change F but leaves N
    // at its solved value.
    show("LbFNVal", 6, 2, Div(double(v.F), double(v.D1)));
}

// The magnification bar's range: negative for the Gregorian. At the first
// show it reaches down to 0.1, after a solve to 1.01.
void SetMagnificationRange(TDesignerControls& c, int lowest)
{
    // Positions are hundredths of the magnification, so 1000 stands for 10. The limit of 101 keeps
    // the bar off m = 1, and mirrored to -101 off m = -1, where SeparationRatios would divide by
    // zero.
    TScrollBarState& bar = c.ScrollBar("mScrollBar");
    if (TypeCode() == telGregorian)
        bar.SetRange(-1000, -lowest);
    else
        bar.SetRange(lowest, 1000);
}

// The factors 10, 1000, 1000 and 100 repeat the last number of each bar's row in TwoMirrorKind and
// must change with it. A back working distance of 200 puts its bar at 2000.
void SyncScrollBars(TDesignerControls& c)
{
    const TTwoMirrorValues& v = V();
    c.ScrollBar("pScrollBar").SetPosition(RoundEven(L(v.p) * 10));
    c.ScrollBar("E1ScrollBar").SetPosition(RoundEven(L(v.E1) * 1000));
    c.ScrollBar("E2ScrollBar").SetPosition(RoundEven(L(v.E2) * 1000));
    SetMagnificationRange(c, 101);
    c.ScrollBar("mScrollBar").SetPosition(RoundEven(L(v.m) * 100));
}

// "User Conics" opens the two conic edits.
void ChoiceMade(const char* control, TDesignerControls& c)
{
    const std::string changed = control ? control : "";
    if (!changed.empty() && changed != "CbUserConics") return;
    for (const char* edit : {"EdE1", "EdE2"}) c.Edit(edit).Enabled = UserConics(c);
}

// A type code of another designer leaves the name of an earlier show in place. The name is kept in
// the shared values because the build and the report use it later.
std::string FormShow(TDesignerControls& c)
{
    TTwoMirrorValues& v = V();
    if (const char* name = TwoMirrorTypeName(TypeCode())) v.TypeName = name;
    // The Gregorian's focus lies in front of the secondary: no baffles.
    c.Check("CbApplyBaffles").Visible = TypeCode() != telGregorian;
    SetMagnificationRange(c, 10);
    return v.TypeName + " Telescope Design";
}

// CbApplyBaffles has no field in the record and keeps its state. Ticking CbUserConics here does
// not open the conic edits; ChoiceMade does that.
void RecordToControls(TDesignerControls& c)
{
    const TTwoMirrorRec& r = Rec();
    c.Edit("EdD1").Value = r.EdD1;
    c.Edit("EdF1").Value = r.EdF1;
    c.Edit("EdF").Value = r.EdF;
    c.Edit("Edp").Value = r.Edp;
    c.Edit("Edw").Value = r.Edw;
    c.Edit("EdE1").Value = r.EdE1;
    c.Edit("EdE2").Value = r.EdE2;
    c.Check("RbFixF").Checked = r.RbFixF != 0;
    c.Check("RbFixF1").Checked = r.RbFixF1 != 0;
    c.Check("CbUserConics").Checked = r.CbUserConics != 0;
}

void ControlsToRecord(const TDesignerControls& c)
{
    TTwoMirrorRec& r = Rec();
    r.EdD1 = c.Input("EdD1");
    r.EdF1 = c.Input("EdF1");
    r.EdF = c.Input("EdF");
    r.Edp = c.Input("Edp");
    r.Edw = c.Input("Edw");
    r.EdE1 = c.Input("EdE1");
    r.EdE2 = c.Input("EdE2");
    r.RbFixF = FixF(c) ? 1 : 0;
    r.RbFixF1 = c.Check("RbFixF1").Checked ? 1 : 0;
    r.CbUserConics = UserConics(c) ? 1 : 0;
}

// The working distance solves again, without the light shields, and is the
// one scroll that puts all bars at the solved values.
void WorkingDistanceScrolled(TDesignerControls& c)
{
    // The edits are not read here: the solve starts from the shared values, so a focal length
    // changed by the magnification bar stays in force.
    SolveTwoMirror(V(), TypeCode(), UserConics(c));
    SyncScrollBars(c);
}

// The auxiliary terms do not contain the conics, so the three sums are enough. A magnification
// scroll, or a solve without user conics, replaces a scrolled conic by the type's own.
void ConicScrolled(TDesignerControls&) { TwoMirrorSeidel(V()); }

void MagnificationScrolled(TDesignerControls& c) { TwoMirrorMagnification(V(), TypeCode(), FixF(c)); }

TDesignerReport Report(const TDsgDataObj& design) { return TwoMirrorReport(V(), design); }

}  // namespace

// The names stand in the order of the type codes, counted from telCassegrain, so code 4 picks
// index 2.
const char* TwoMirrorTypeName(int typeCode)
{
    static const char* const Names[] = {" Cassegrain", " Gregoriain", " Dall-Kirkham", " Pressmann-Camichel",
                                        " Ritchey-Chretien"};
    if (typeCode < telCassegrain || typeCode > telRitcheyChretien) return nullptr;
    return Names[typeCode - telCassegrain];
}

// The order matters: the sign of m before the ratios, the ratios before radii and separation, the
// terms A to J before the conics, and the conics before the Seidel sums. The numbers below are for
// a Cassegrain with D1 150, F1 500, F 2000, p 200 and a half field angle of 0.45 degrees.
void SolveTwoMirror(TTwoMirrorValues& v, int typeCode, bool userConics)
{
    v.m = Single(Div(L(v.F), L(v.F1)));
    if (typeCode == telGregorian) v.m = -v.m;
    SeparationRatios(v);
    const L pD = Div(L(v.p), L(v.D1));
    v.N1 = Single(Div(L(v.F1), L(v.D1)));
    v.N = Single(Div(L(v.F), L(v.D1)));
    const L t = TanDeg(Cfg.Wo);
    // Twice the tangent of the half angle times a focal length is the full width of the field in
    // that focus: 7.85 at the primary's, 31.42 at the system's.
    v.L1 = Single(t * 2 * v.F1);
    v.R1 = Single(2 * L(v.F1));
    v.X1 = Single(Sagitta(v.R1, v.D1, true));
    v.R2 = Single(L(v.rho) * v.R1);
    v.F2 = Single(0.5L * v.R2);
    v.D = Single(L(v.k) * v.F1);
    v.ODS = Single(L(v.F1) - v.D);
    ArraySys.GlobalBFL = Single(L(v.p) + v.D);
    // The entered focal length, whatever the magnification's sign.
    const L spread = typeCode == telGregorian ? L(v.F) - v.F1 : L(v.F) + v.F1;
    // This gives 700 * 150 / 2500 = 42, or 700 * 150 / 1500 = 70 for a Gregorian, the same as |q|
    // * D1 in TwoMirrorMagnification.
    v.D2a = Single(Div((L(v.p) + v.F1) * v.D1, spread));
    v.D2w = Single(t * 2 * v.D + v.D2a);
    // Two widths at the primary add up: the spread of the field, 5.65 * 2200 / 560 = 22.2, and the
    // axial cone, 150 * 200 / 2000 = 15, together 37.2.
    v.Dh = Single(Div(t * 2 * v.D * (L(v.F) + v.p), L(v.p) + v.D) + Div(L(v.D1) * v.p, L(v.F)));
    // Here 0.28 * 42 - 5.65 = 6.1; the field's share is subtracted, so a wide field can make the
    // result negative.
    v.D2i = Single((1 - Div(L(v.D), L(v.F1))) * v.D2a - t * 2 * v.D);
    v.D1i = v.D2a;
    v.X2a = Single(Sagitta(v.R2, v.D2a, v.m > 0));
    v.X2w = Single(Sagitta(v.R2, v.D2w, v.m > 0));
    v.Eab = Single(Obstruction(v.D2a, v.D1));
    v.E2w = Single(Obstruction(v.D2w, v.D1));
    // This factor serves both the size and the distance of the exit pupil: 4.667 / 54.667 = 0.0854
    // gives a diameter of 51.2 and a distance of -682.9, the minus placing the pupil on the
    // secondary's side of the focus.
    const L pupil = Div(L(v.N1) + pD, L(v.m) * v.N + pD);
    v.Dep = Single(L(v.D1) * v.m * pupil);
    v.Lep = Single(-L(v.m) * v.N * v.D1 * pupil);
    v.Lf = Single(t * 2 * v.F);
    SeidelTerms(v);
    if (!userConics) TwoMirrorConics(v, typeCode);
    TwoMirrorSeidel(v);
}

void TwoMirrorConics(TTwoMirrorValues& v, int typeCode)
{
    switch (typeCode) {
    case telCassegrain:
    case telGregorian:
        v.E1 = 1;
        v.E2 = v.A;
        break;
    case telDallKirkham:
        v.E1 = Single(1 - L(v.A) * v.B);
        v.E2 = 0;
        break;
    case telPressmannCamichel:
        v.E1 = 0;
        v.E2 = Single(L(v.A) - Div(L(1), L(v.B)));
        break;
    case telRitcheyChretien:
        v.E1 = Single(Div(L(v.B) * v.G, L(v.C)) + 1);
        v.E2 = Single(L(v.A) + Div(L(v.G), L(v.C)));
        break;
    default: break;
    }
}

// With E2 equal to A the difference is zero and the secondary's part drops out, so the Cassegrain
// of the example ends at S1 0, S2 = G = 0.125 and S3 = H = 2.9286.
void TwoMirrorSeidel(TTwoMirrorValues& v)
{
    const L left = L(v.A) - v.E2;
    v.S1 = Single(1 - L(v.E1) - left * v.B);
    v.S2 = Single(left * v.C + v.G);
    v.S3 = Single(L(v.H) - left * v.J);
}

// The new m is already in the values, and one focal length is fitted to it. Raising m from 4 to 5
// with F 2000 fixed gives F1 400, k 0.75, D 300 and a back focal length of 500; with F1 500 fixed
// F becomes 2500.
void TwoMirrorMagnification(TTwoMirrorValues& v, int typeCode, bool fixF)
{
    if (fixF)
        v.F1 = Single(std::fabs(Div(L(v.F), L(v.m))));
    else
        v.F = Single(std::fabs(L(v.F1) * v.m));
    SeparationRatios(v);
    v.R1 = Single(2 * L(v.F1));
    v.R2 = Single(L(v.rho) * v.R1);
    v.D = Single(L(v.k) * v.F1);
    ArraySys.GlobalBFL = Single(L(v.p) + v.D);
    // q is negative for the Gregorian, whose image at the secondary is upside down.
    v.D2a = Single(std::fabs(L(v.q)) * v.D1);
    v.D2w = Single(TanDeg(Cfg.Wo) * 2 * v.D + v.D2a);
    v.E2w = Single(Obstruction(v.D2w, v.D1));
    SeidelTerms(v);
    TwoMirrorConics(v, typeCode);
    TwoMirrorSeidel(v);
}

void TwoMirrorLightShields(TTwoMirrorValues& v)
{
    Globals.AnalysedFieldAngle = Cfg.Wo;
    BuildLightShields(v, Cfg.Wo, ArraySys.GlobalBFL);
}

namespace {

// The list at count surfaces; when its length changes, the surfaces between
// object and image start afresh, so that no mirror or aperture of the other
// layout stays on a surface that now has another role.
void SetSurfaceCount(TDsgDataObj& design, int count)
{
    TSurfaceObj& s = design.Surfaces;
    // An equal count keeps the surfaces, so what BuildTwoMirror does not assign survives a
    // rebuild. Going from 5 to 7 removes the three middle surfaces and inserts five new ones.
    if (s.Count() == count) return;
    while (s.Count() > 2) s.Delete(1);
    while (s.Count() < count) s.Insert(1, std::make_unique<TSurfDataObj>());
}

TSurfDataObj& Mirror(TDsgDataObj& design, int index, double semiDiameter, double radius, double e, double thickness)
{
    TSurfDataObj& s = *design.Surfaces.GetItem(index);
    s.Glass = MirrorGlass;
    s.SemiDiameter = semiDiameter;
    s.Radius = radius;
    // The values hold the eccentricity squared, the surface the conic constant, hence the turned
    // sign: E1 1 becomes -1, a paraboloid.
    s.Conic = NegateNonZero(e);
    s.Thickness = thickness;
    return s;
}

void Shield(TDsgDataObj& design, int index, double semiDiameter, double thickness)
{
    TSurfDataObj& s = *design.Surfaces.GetItem(index);
    s.SemiDiameter = semiDiameter;
    s.Thickness = thickness;
    s.ApertureType = aperFloating;
}

}  // namespace

// Distances are signed along the light path: forward to the primary, back to the secondary,
// forward to the image. Steps of 360, -360 and 560 leave the image 200 behind the primary. The
// shields split two steps without changing their sums: a front shield of length 100 turns -360
// into -260 and -100, a rear one of 150 turns 560 into 210 and 350.
void BuildTwoMirror(const TTwoMirrorValues& v, bool baffles, TDsgDataObj& design)
{
    SetSurfaceCount(design, baffles ? 7 : 5);
    design.Title = v.TypeName + " Telescope";
    design.ApertureValue = v.D1;
    design.SetEFL(v.F);
    design.UpdateAperture(v.F);
    const double bfl = ArraySys.GlobalBFL, d = v.D;
    TSurfaceObj& s = design.Surfaces;
    s.GetItem(0)->Thickness = 0;
    TSurfDataObj& entrance = *s.GetItem(1);
    entrance.SemiDiameter = v.D1 / 2.0;
    entrance.Thickness = d;
    // The primary's central hole.
    TSurfDataObj& primary = Mirror(design, 2, v.D1 / 2.0, -double(v.R1), v.E1, baffles ? -d + v.Lfs : -d);
    primary.ApertureType = aperCircular;
    primary.AperPrm1 = v.Dh / 2.0;
    primary.AperPrm2 = v.D1 / 2.0;
    if (baffles) {
        Shield(design, 3, v.Dfs / 2.0, -double(v.Lfs));
        Mirror(design, 4, v.D2w / 2.0, -double(v.R2), v.E2, d - v.Lrs);
        Shield(design, 5, v.Drs / 2.0, bfl - d + v.Lrs);
    } else {
        Mirror(design, 3, v.D2w / 2.0, -double(v.R2), v.E2, bfl);
    }
    TSurfDataObj& image = *s.GetItem(s.Count() - 1);
    image.SemiDiameter = v.Lf / 2.0;
    image.Thickness = 0;
    design.SetStopSurface(1);
    design.UpdateRefractiveIndices();
    s.Renumber();
    std::string text = "This is " + FormatReal(5, 2, v.D1) + " mm, F/" + FormatReal(5, 2, v.N) + " " + design.Title +
                       ", designed with VIRON easy telescope designer.";
    if (baffles) text += " Surface 3 and 5 applies the casssegrain light shields (baffles).";
    design.Description = {text};
}

// The design supplies only the title; the figures are the working values as the last solve or
// scroll left them.
TDesignerReport TwoMirrorReport(const TTwoMirrorValues& v, const TDsgDataObj& design)
{
    const double bfl = ArraySys.GlobalBFL;
    std::vector<TReportRow> rows =
        PrimaryMirrorRows({.D1 = v.D1, .F1 = v.F1, .A1 = v.N1, .R1 = v.R1, .X1 = v.X1, .E1 = v.E1, .L1 = v.L1});
    const std::vector<TReportRow> secondary = SecondaryMirrorRows(
        {.D2a = v.D2a, .D2w = v.D2w, .F2 = v.F2, .R2 = v.R2, .X2a = v.X2a, .X2w = v.X2w, .E2 = v.E2});
    rows.insert(rows.end(), secondary.begin(), secondary.end());
    rows.insert(rows.end(), {{"D3", "Minimum Diameter of Hole in the Primary Mirror", v.Dh, 2},
             {"F", "Effective Focal Length of the System", v.F, 2},
             {"A", "Effective Focal Ratio of the System", v.N, 2},
             {"L", "Linear Field Diameter of the System", v.Lf, 2},
             {"Dm", "Mirror Separation", v.D, 2},
             {"BWD", "Back Working Distance", v.p, 2},
             {"BFL", "Back Focal Length", bfl, 2},
             {"ODS", "Object Distance of the Secondary Mirror", v.ODS, 2},
             {"Dfs", "Diameter of the Front Shield", v.Dfs, 2},
             {"Lfs", "Length of the Front Shield", v.Lfs, 2},
             {"Drs", "Diameter of the Rear Shield", v.Drs, 2},
             {"Lrs", "Length of the Rear Shield", v.Lrs, 2},
             {"Dep", "Diameter of the Exit Pupil", v.Dep, 2},
             {"Lep", "Exit Pupil Distance", v.Lep, 2},
             {"Eab", "Central Obstruction [D2a/D1] in [%]", v.Eab, 2},
             {"E2w", "Central Obstruction [D2w/D1] in [%]", v.E2w, 2},
             {"Efs", "Central Obstruction [Dfs/D1] in [%]", v.Efs, 2},
             {"D1i", "Diameter of Inoperative Zone of the Primary Mirror", v.D1i, 2},
             {"D2i", "Diameter of Inoperative Zone of the Secondary Mirror", v.D2i, 2},
             {"q", "Central Obstruction Ratio", v.q, 2},
             {"\xDF", "Reciprocal Magnification of the Secondary Mirror", v.rho, 2},
             {"m", "Magnification of the Secondary Mirror", v.m, 2},
             {"2w", "Unvignetted Field Angle in Degrees [\xB0]", 2.0 * Cfg.Wo, 2}});
    return {rows, SeidelSection(v.S1, v.S2, v.S3), Trim(v.TypeName) + " " + design.Title};
}

// The row is built at the first call and shared from then on. The control names in its tables are
// the keys the functions above look up, so a rename has to be made in both places. The bars'
// accessors return references into the shared values, the same members their handlers read.
const TDesignerKind& TwoMirrorKind()
{
    static const TDesignerKind kind{
        .FormName = "FrmTwoMirrorDsg",
        .ClassName = "TFrmTwoMirrorDsg",
        .Caption = "Two Mirror Telescope Design",
        .TypeCode = 0,
        .SurfaceCount = 5,
        .WavelengthKind = 0,
        .Thumbnails = TThumbnailSet::Spot,
        .SeidelLabels = true,
        .SolveHint = "Calculate two mirror design data",
        .DataGroup = "GbTwoMirrorData",
        .DataCaption = "Two Mirror Data",
        .ApplyHint = "Apply two mirror design data",
        .CloseHint = "Close two mirror design",
        .LayoutHint = "Two mirror optical schema",
        .ReportHint = "Two mirror specifications",
        .Inputs = {{"EdD1", "Primary Mirror Diameter ", 150, utMetric},
                   {"EdF1", "Primary Focal Length", 500, utMetric},
                   {"Edp", "Back Working Distance", 200, utMetric, "Enter work distance"},
                   {"Edw", "Half Field Angle", 0.45, utAngular},
                   {"EdF", "Effective Focal Length", 2000, utMetric},
                   {"EdE1", "Primary Eccentricity", 1.0, utConic},
                   {"EdE2", "Secondary Eccentricity", 2.778, utConic}},
        .Checks = {{"RbFixF1", "", false, "Fix primary focal length, if secondary magnification changed", "EdF1"},
                   {"RbFixF", "", true, "Fix system focal length, if secondary magnification changed", "EdF"},
                   {"CbUserConics", "User Conics", false, "Check to enable user defined conics"},
                   {"CbApplyBaffles", "Apply Baffles", false, "Add baffles to the spread sheet", "", false}},
        .ScrollBars = {{"pScrollBar", "BWD", "", 0, 10000, 0, 5, 10, []() -> float& { return V().p; },
                        WorkingDistanceScrolled},
                       {"E1ScrollBar", "Primary Conic", "", -10000, 10000, 0, 5, 1000,
                        []() -> float& { return V().E1; }, ConicScrolled},
                       {"E2ScrollBar", "Secondary Conic", "", -10000, 10000, 0, 5, 1000,
                        []() -> float& { return V().E2; }, ConicScrolled},
                       {"mScrollBar", "Secondary Magn.", "", 10, 1000, 10, 5, 100, []() -> float& { return V().m; },
                        MagnificationScrolled}},
        .Results = {{"LbFVal", "F"},
                    {"LbpVal", "BWD"},
                    {"LbFNVal", "F/#"},
                    {"LbCOVal", "Central Obstruction [%]"},
                    {"LbR1Val", "Primary Curv. Radius"},
                    {"LbR2Val", "Secondary Curv. Radius"},
                    {"LbE1Val", "Primary Conic"},
                    {"LbE2Val", "Secondary Conic"},
                    {"LbDVal", "Mirrors Separation"},
                    {"LbD2Val", "Secondary Diameter"},
                    {"LbmVal", "Secondary Magnification"}},
        .ReadInputs = ReadInputs,
        .SolveDesign = Solve,
        .BuildDesign = Build,
        .ShowResults = ShowResults,
        .SyncScrollBars = SyncScrollBars,
        .BuildReport = Report,
        .ChoiceMade = ChoiceMade,
        .RecordValid = []() -> uint8_t& { return Rec().Valid; },
        .RecordToControls = RecordToControls,
        .ControlsToRecord = ControlsToRecord,
        .FormShow = FormShow,
    };
    return kind;
}
