/*
 * Designs a Cassegrain with a Schmidt plate: from the focal lengths, back distance and field it
 * derives the two mirrors, then picks the plate's power and place and the mirrors' conics by the
 * chosen coma strategy. The solve is a chain in which each step reads what the earlier ones left
 * in one shared set of values. The edits, bars and stored settings feed that set, and the build,
 * results and report read it after a solve. The plate's coefficients and one back focal length go
 * to global storage instead.
 */
#include "teldesign/SchmidtCassegrain.h"

#include "base/CheckedMath.h"
#include "base/FormatReal.h"
#include "config/SettingsRecords.h"
#include "core/ArraySystem.h"
#include "core/CoreGlobals.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "optics/tools/EditHelpers.h"
#include "teldesign/CassegrainReport.h"
#include "teldesign/CatadioptricMirrors.h"
#include "teldesign/CorrectorGlass.h"
#include "teldesign/DesignerFrame.h"
#include "teldesign/DesignerMath.h"
#include "teldesign/SchmidtCorrector.h"
#include "teldesign/TelDesignState.h"

namespace {

using L = long double;

TSchmidtCassValues& V() { return TelDesigns.SchmidtCass; }
TSchmidtCassRec& Rec() { return SettingsRecs.Telescope.SchmidtCass; }
L N() { return Globals.TelGlassIndex; }
int Strategy(const TDesignerControls& c) { return c.Combo("ComboDeformation").ItemIndex; }
int Shape(const TDesignerControls& c) { return c.Combo("ComboTerm").ItemIndex; }

L Sq(L x) { return x * x; }

// Steps 1 to 5: the primary.
void Primary(TSchmidtCassValues& v)
{
    // With F1 = 750, Dc1 = 150 and w = 0.45 this gives R1 = -1500, L1 = 11.78 and D1 = 161.78: the
    // primary is wider than the plate by the spread of the field over twice F1.
    v.R1 = ToSingle(-2 * L(v.F1));
    v.L1 = ToSingle(TanDeg(v.w) * (2 * L(v.F1)));
    v.D1 = ToSingle(L(v.Dc1) + v.L1);
    v.A = ToSingle(Div(L(v.F), L(v.Dc1)));
    v.X1 = ToSingle(v.R1 + Sqrt(Sq(v.R1) - Sq(L(v.D1) / 2)));
}

// Steps 7 to 14 for the magnification as it stands.
void Secondary(TSchmidtCassValues& v)
{
    // For F = 2000, F1 = 750 and p = 200, m is 2.6667 and pf is 0.2667. The calculation runs in
    // long double, and each result is rounded to single as it is stored, so later lines work from
    // the rounded fields.
    const L t = TanDeg(v.w), m = v.m, pf = Div(L(v.p), L(v.F1));
    // In the example k = 2.4 / 3.6667 = 0.6545, which puts the mirrors Dm = 490.91 apart.
    v.k = ToSingle(Div(m - pf, m + 1));
    // A magnification of 1 makes this divisor zero, which happens when F equals F1.
    v.B = ToSingle(Div(m * (1 - L(v.k)), m - 1));
    v.q = ToSingle(Div(pf + 1, m + 1));
    // B is 0.5527 in the example, so R2 = -829.09 has the sign of R1.
    v.R2 = ToSingle(L(v.B) * v.R1);
    v.F2 = ToSingle(0.5L * v.R2);
    v.Dm = ToSingle(L(v.F1) * v.k);
    // The axial beam needs D2a = 55.89 on the secondary; the field adds tan(w) * 2 Dm = 7.71,
    // which makes D2w = 63.60.
    v.D2a = ToSingle(L(v.q) * v.D1);
    v.D2w = ToSingle(t * (2 * L(v.Dm)) + v.D2a);
    v.X2a = ToSingle(v.R2 + Sqrt(Sq(v.R2) - Sq(L(v.D2a) / 2)));
    v.X2w = ToSingle(v.R2 + Sqrt(Sq(v.R2) - Sq(L(v.D2w) / 2)));
    v.ODS = ToSingle(L(v.F1) - v.Dm);
    // A write outside v: the distance from the secondary to the focus, 200 + 490.91 = 690.91, goes
    // to the array-based system.
    ArraySys.GlobalBFL = ToSingle(L(v.p) + v.Dm);
    // Lengths in units of the primary's diameter D1, while A stays the focal ratio on the plate's
    // diameter Dc1.
    const L a1 = Div(L(v.F1), L(v.D1)), b = Div(L(v.p), L(v.D1)), A = v.A;
    v.D3 = ToSingle(Div((t * a1 * (A * A - b * b) + b * (a1 + b)) * v.D1, (a1 + b) * A));
    // Obstructions in percent of the plate's area, hence the squared diameter ratio: 13.9 for the
    // axial beam alone and 18.0 for the whole field. The results show the second.
    v.Eab = ToSingle(Sq(Div(L(v.D2a), L(v.Dc1))) * 100);
    v.E2w = ToSingle(Sq(Div(L(v.D2w), L(v.Dc1))) * 100);
    v.L = ToSingle(t * (2 * L(v.F)));
}

// Step 15: the mirrors' aberration coefficients, in units of F1.
void MirrorCoefficients(TSchmidtCassValues& v)
{
    // Needs m and k from Secondary. For m = 2.6667 and k = 0.6545 the first four come to 4.84,
    // 0.0843, 0.1598 and 0.2813.
    const L m = v.m, k = v.k, m3 = m * m * m, G = (m - 1) * (m - 1) * (m - 1);
    v.c[0] = ToSingle(Sq(Div(m + 1, m - 1)));
    v.c[1] = ToSingle(Div(G * (1 - k), m3));
    v.c[2] = ToSingle(Div(G * k, m3));
    v.c[3] = ToSingle(Div(L(2), m * m));
    v.c[4] = ToSingle(Div(4 * (m - k), m * m * (1 - k)));
    v.c[5] = ToSingle(Div(G * k * k, m3 * (1 - k)));
}

// The plate's power and place and the mirrors' conics that leave neither
// spherical aberration nor coma (the conics of both mirrors also cancel
// the astigmatism).
void ComaCorrection(TSchmidtCassValues& v, int strategy)
{
    // The four strategies meet the same two conditions: E1 + c1 (c0 - E2) + g - 1 = 0 for
    // spherical aberration and g dc = c3 + c2 (c0 - E2) for coma. They differ in which of g, dc,
    // E1 and E2 are fixed beforehand and which are solved for.
    const L c0 = v.c[0], c1 = v.c[1], c2 = v.c[2], c3 = v.c[3], c4 = v.c[4], c5 = v.c[5];
    if (strategy == comaAllSpherical) {
        // With both conics at 0 the first condition gives g and the second then gives dc, so g has
        // to be set first. In the example g = 1 - 4.84 * 0.0843 = 0.592 and dc = 1.0547 / 0.592 =
        // 1.782, a plate 1337 mm from the primary.
        v.g = ToSingle(1 - c0 * c1);
        v.dc = ToSingle(Div(c3 + c2 * c0, L(v.g)));
        v.E1 = 0;
        v.E2 = 0;
        return;
    }
    // The other strategies take the location as given, in units of F1: 500 mm with F1 = 750 is
    // 0.6667.
    v.dc = ToSingle(Div(L(v.Dc), L(v.F1)));
    const L dc = v.dc;
    switch (strategy) {
    case comaAllConic: {
        const L I = dc * c2 + c5;
        v.g = ToSingle(Div(c3 * c5 + c4 * c2, dc * I));
        const L H = c4 - dc * c2 * c0 - c3 * dc - c5 * c0;
        v.E1 = ToSingle(-((c0 + Div(H, I)) * c1 + v.g - 1));
        v.E2 = ToSingle(-Div(H, I));
        break;
    }
    case comaPrimaryConic:
        // With E2 at 0 the coma condition alone gives g, which again needs a location other than
        // 0, and E1 then takes up the remaining spherical aberration. At 500 mm g is 1.582 and E1
        // is -0.990, shown as a conic of +0.990.
        v.g = ToSingle(Div(c3 + c2 * c0, dc));
        v.E1 = ToSingle(-(c0 * c1 + v.g - 1));
        v.E2 = 0;
        break;
    // Takes the last entry of the combo, Secondary Conic, and also an index that no case names.
    default: {
        // The common divisor from solving both conditions for g and E2 with E1 at 0. Unlike in the
        // two cases above, a location of 0 doesn't make it vanish as long as c2 isn't zero.
        const L M = c2 + dc * c1;
        v.g = ToSingle(Div(c2 + c3 * c1, M));
        v.E1 = 0;
        v.E2 = ToSingle(-Div(dc - dc * c0 * c1 - c2 * c0 - c3, M));
        break;
    }
    }
}

// The whole solve for the magnification v.m as it stands.
void SolveForMagnification(TSchmidtCassValues& v, int strategy, int shape, L n)
{
    // The order matters: Secondary reads R1 and D1, the coefficients read k, the correction reads
    // the coefficients, and the plate needs g and R1.
    Primary(v);
    Secondary(v);
    MirrorCoefficients(v);
    ComaCorrection(v, strategy);
    SetPlateCoefficients(SchmidtPlateCoefficients(shape, v.g, v.Hnz, v.Dc1, v.R1, n, v.T3));
    v.Rc = SchmidtPlateRadius(v.g, v.Hnz, v.Dc1, v.R1, n);
    // Puts the computed location back in millimetres for spherical mirrors; for the other
    // strategies it returns the entered value, apart from rounding.
    v.Dc = ToSingle(L(v.dc) * v.F1);
}

void ReadInputs(const TDesignerControls& c)
{
    TSchmidtCassValues& v = V();
    v.Dc1 = c.Input("EdD1");
    v.F = c.Input("EdF");
    v.p = c.Input("Edp");
    v.w = c.Input("Edw");
    v.Tc = c.Input("EdTc");
    v.Hnz = c.Input("EdHnz");
    v.F1 = c.Input("EdF1");
    // Read for each strategy, but with spherical mirrors the solve replaces it by the computed
    // location.
    v.Dc = c.Input("EdDc");
    v.NZ = ToSingle(L(v.Hnz) * 0.5L * v.Dc1);
}

void Solve(const TDesignerControls& c) { SolveSchmidtCassegrain(V(), Strategy(c), Shape(c), N()); }

void Build(const TDesignerControls&, TDsgDataObj& design) { BuildSchmidtCassegrain(V(), design); }

void ShowResults(TDesignerControls& c, const TDsgDataObj& design)
{
    const TSchmidtCassValues& v = V();
    const TPlateCoefficients a = PlateCoefficients();
    const char* const coefficients[] = {"LbA1Val", "LbA2Val", "LbA3Val"};
    for (size_t i = 0; i < 3; ++i) c.Label(coefficients[i]).Text = FormatRealOrBlank(false, a[i]);
    // The separation is shown negative, as light runs from the primary back to the secondary. The
    // conics have the opposite sign of the stored E1 and E2, and the last three values come from
    // the built design.
    const struct {
        const char* Label;
        int Width, Decimals;
        double Value;
    } rows[] = {{"LbTcVal", 6, 3, v.Tc},        {"LbDcVal", 6, 2, v.Dc},
                {"LbgVal", 6, 4, v.g},          {"LbHnzVal", 6, 2, v.NZ},
                {"LbR1Val", 6, 2, v.R1},        {"LbR2Val", 6, 2, v.R2},
                {"LbDVal", 6, 2, -v.Dm},        {"LbCOVal", 5, 2, v.E2w},
                {"LbD2Val", 6, 2, v.D2w},       {"LbmVal", 6, 2, v.m},
                {"LbE1Val", 6, 4, NegateNonZero(v.E1)}, {"LbE2Val", 6, 4, NegateNonZero(v.E2)},
                {"LbFVal", 6, 2, design.EFL},   {"LbBFLVal", 6, 2, design.GetBFL()},
                {"LbFNVal", 6, 2, design.FNumber}};
    for (const auto& row : rows) c.Label(row.Label).Text = FormatReal(row.Width, row.Decimals, row.Value);
    c.Label("LbRcVal").Text = std::to_string(RoundEven(v.Rc));
}

void SyncScrollBars(TDesignerControls& c)
{
    const TSchmidtCassValues& v = V();
    const struct {
        const char* Bar;
        float Value;
        L Scale;
    } bars[] = {{"HnzScrollBar", v.Hnz, 1000}, {"DcScrollBar", v.Dc, 10}, {"E1ScrollBar", v.E1, 1000},
                {"E2ScrollBar", v.E2, 1000},   {"mScrollBar", v.m, 100}};
    // The factors match the scales of the bars in the kind table, so a position read back gives
    // the value again: a magnification of 2.6667 goes to position 267.
    for (const auto& bar : bars) c.ScrollBar(bar.Bar).SetPosition(RoundEven(L(bar.Value) * bar.Scale));
}

// The bars' recomputations read no edit. The zone and the location move the
// whole solve, which puts the conics back to the strategy's.
void NeutralZoneScrolled(TDesignerControls& c)
{
    TSchmidtCassValues& v = V();
    // The solve leaves NZ alone, so it has to follow the new zone here: 0.866 on 150 mm gives
    // 64.95.
    v.NZ = ToSingle(L(v.Hnz) * 0.5L * v.Dc1);
    Solve(c);
}

// The bar has already written Dc, which the conic strategies take as their input. For spherical
// mirrors the solve would overwrite it, and ChoiceMade turns the bar off.
void LocationScrolled(TDesignerControls& c) { Solve(c); }

// With "fix F" the primary's focal length follows the magnification, else
// the system's.
void MagnificationScrolled(TDesignerControls& c)
{
    TSchmidtCassValues& v = V();
    // Comes before the solve, which reads the adjusted focal lengths. The solve is entered past
    // SolveSchmidtCassegrain, so that m stays as the bar set it instead of being divided anew from
    // rounded lengths.
    FollowMagnification(c, v.F1, v.F, v.m);
    SolveForMagnification(v, Strategy(c), Shape(c), N());
}

void Nothing(TDesignerControls&) {}

// The location is computed for spherical mirrors, entered otherwise; the
// caption says which.
void ChoiceMade(const char* control, TDesignerControls& c)
{
    // A null control updates everything; a change of another combo, such as the corrector shape,
    // is ignored. The name is compared as a string, because comparing the pointers wouldn't
    // compare the text.
    if (control && std::string(control) != "ComboDeformation") return;
    const bool entered = Strategy(c) != comaAllSpherical;
    c.Edit("EdDc").Enabled = entered;
    c.ScrollBar("DcScrollBar").Enabled = entered;
    for (const char* label : {"LbDc", "LbDcOpt"}) c.Label(label).Enabled = entered;
    // Asked for after the edit is enabled, and left out when the location is computed, since the
    // edit is then disabled.
    if (entered) c.RequestFocus("EdDc");
    c.SetCaption(SchmidtCassegrainCaption(Strategy(c)));
}

// Restore puts the location at 500 mm, where the conic strategies solve,
// unlike the form's 0.
void Restore(TDesignerControls& c, TDsgDataObj&)
{
    // Has to run first, because it would otherwise put the form's 0 back over the 500.
    RestoreFormDefaults(SchmidtCassegrainKind(), c);
    c.Edit("EdDc").Value = 500;
}

// These three tables pair controls with record fields and serve both directions, so loading and
// saving cover the same set.
const std::pair<const char*, float TSchmidtCassRec::*> RecordEdits[] = {
    {"EdD1", &TSchmidtCassRec::EdD1}, {"EdTc", &TSchmidtCassRec::EdTc}, {"EdDc", &TSchmidtCassRec::EdDc},
    {"EdHnz", &TSchmidtCassRec::EdHnz}, {"EdF1", &TSchmidtCassRec::EdF1}, {"EdF", &TSchmidtCassRec::EdF},
    {"Edp", &TSchmidtCassRec::Edp},   {"Edw", &TSchmidtCassRec::Edw}};
const std::pair<const char*, int32_t TSchmidtCassRec::*> RecordCombos[] = {
    {"ComboDeformation", &TSchmidtCassRec::ComboDeformation}, {"ComboTerm", &TSchmidtCassRec::ComboTerm}};
const std::pair<const char*, uint8_t TSchmidtCassRec::*> RecordRadios[] = {{"RbFixF", &TSchmidtCassRec::RbFixF},
                                                                           {"RbFixF1", &TSchmidtCassRec::RbFixF1}};

void RecordToControls(TDesignerControls& c)
{
    const TSchmidtCassRec& r = Rec();
    for (const auto& [edit, field] : RecordEdits) c.Edit(edit).Value = r.*field;
    for (const auto& [combo, field] : RecordCombos) c.Combo(combo).ItemIndex = r.*field;
    for (const auto& [radio, field] : RecordRadios) c.Check(radio).Checked = r.*field != 0;
    LoadCorrectorSettings(r.Glass, r.GlassCatalog, r.WLp);
}

void ControlsToRecord(const TDesignerControls& c)
{
    TSchmidtCassRec& r = Rec();
    for (const auto& [edit, field] : RecordEdits) r.*field = c.Input(edit);
    for (const auto& [combo, field] : RecordCombos) r.*field = c.Combo(combo).ItemIndex;
    // Stored as exactly 0 or 1, while loading takes any value other than 0 as checked.
    for (const auto& [radio, field] : RecordRadios) r.*field = c.Check(radio).Checked ? 1 : 0;
    SaveCorrectorSettings(r.Glass, r.GlassCatalog, r.WLp);
}

TDesignerReport Report(const TDsgDataObj&) { return SchmidtCassegrainReport(V()); }

}  // namespace

void SolveSchmidtCassegrain(TSchmidtCassValues& v, int strategy, int shape, L n)
{
    // The one place where m is derived from the focal lengths, 2000 / 750 = 2.6667 with the form's
    // values. A solve started from the edits, the zone or the location passes through here.
    v.m = ToSingle(Div(L(v.F), L(v.F1)));
    SolveForMagnification(v, strategy, shape, n);
}

void BuildSchmidtCassegrain(const TSchmidtCassValues& v, TDsgDataObj& design)
{
    // The object, entrance and plate fill items 0 to 3, so the mirrors start at 4. R1 and R2 are
    // negative in v and are handed over with the sign turned, 1500 and 829.09 in the example, and
    // the last distance is Dm + p, from the secondary to the focus.
    BuildPlateSurfaces(design, "Schmidt-Cassegrain Telescope", v.F, v.Dc1, v.Tc, v.Rc, v.Dc);
    // Its radii are kept as the design has them.
    BuildCassegrainMirrors(design, 4, {v.D1, v.D3, -v.R1, v.E1, v.Dm, v.D2w, -v.R2, v.E2, double(v.Dm) + v.p, v.L});
    // Follows the mirrors, because the focusing needs the complete system; A is the focal ratio F
    // / Dc1, 13.33 with the form's values.
    FocusPlateDesign(design, v.Dc1, v.A);
}

TDesignerReport SchmidtCassegrainReport(const TSchmidtCassValues& v)
{
    // The primary's own ratio, 750 / 150 = 5, with 0 standing in when the plate has no diameter.
    const double ratio = v.Dc1 != 0 ? double(v.F1) / v.Dc1 : 0;
    std::vector<TReportRow> rows = PlateReportRows(v.Dc1, v.Rc, v.NZ, v.g, v.Tc, v.Dc);
    for (const TReportRow& row : CassegrainReportRows(v, ratio, v.F)) rows.push_back(row);
    rows.push_back({"2w", "Unvignetted Field Angle in Degrees [\xB0]", 2.0 * v.w, 2});
    // The coefficients follow the dimensions note without a blank line here.
    TReportLines sections = PlateReportSections(PlateCoefficients(), v.Dc1, 10);
    // Removes the first line of the sections, so the list must not be empty at this point.
    sections.erase(sections.begin());
    TDesignerReport report{rows, sections};
    report.Units = "Millimetres";
    return report;
}

const char* SchmidtCassegrainCaption(int strategy)
{
    // The same test as in ChoiceMade: computed location means non compact, entered location
    // compact.
    return strategy == comaAllSpherical ? " Non Compact Schmidt-Cassegrain Design" : " Compact Schmidt-Cassegrain Design";
}

const TDesignerKind& SchmidtCassegrainKind()
{
    // Built at the first call and shared afterwards. The caption fits the default strategy, All
    // Spherical, and ChoiceMade replaces it later. The order of the strategy entries must match
    // the coma constants, because Strategy passes the position on unchanged. The magnification bar
    // starts at 101, a value of 1.01, which keeps it off the zero divisor at 1.
    static const TDesignerKind kind{
        .FormName = "FrmSchmidtCassegr",
        .ClassName = "TFrmSchmidtCassegr",
        .Caption = " Non Compact Schmidt-Cassegrain Design",
        .TypeCode = 14,
        .SurfaceCount = 7,
        .WavelengthKind = 1,
        .Thumbnails = TThumbnailSet::SpotAndSphChr,
        .DiagramAction = true,
        .Corrector = true,
        .DataGroup = "GbDsgData",
        .DataCaption = "Schmidt-Cassegrain Data",
        .Inputs = {{"EdD1", "Corrector Diameter", 150, utMetric},
                   {"EdF", "Effective Focal Length", 2000, utMetric},
                   {"Edp", "Back Working Distance", 200, utMetric},
                   {"Edw", "Half Field Angle", 0.45, utAngular},
                   {"EdTc", "Corrector Thickness", 5, utMetric},
                   {"EdHnz", "Neutral Zone Height", 0.866, utNone},
                   {"EdF1", "Primary Focal Length", 750, utMetric},
                   {"EdDc", "Corrector Location", 0, utMetric, "", "LbDc"}},
        .Combos = {{"ComboTerm", "Corrector  shape", {"Two term", "Three term"}, corrTwoTerm},
                   {"ComboDeformation",
                    "Correct Coma with",
                    {"All Conic", "All Spherical", "Primary Conic", "Secondary Conic"},
                    comaAllSpherical}},
        .Checks = {{"RbFixF1", "", false, "Fix primary focal length, if secondary magnification changed", "EdF1"},
                   {"RbFixF", "", true, "Fix system focal length, if secondary magnification changed", "EdF"}},
        .ScrollBars = {{"mScrollBar", "Secondary Magn.", "", 101, 1000, 101, 5, 100, []() -> float& { return V().m; },
                        MagnificationScrolled},
                       {"HnzScrollBar", "Neutral Zone Height", "", 100, 1000, 100, 5, 1000,
                        []() -> float& { return V().Hnz; }, NeutralZoneScrolled},
                       {"DcScrollBar", "Corrector Location", "", 10, 50000, 10, 5, 10, []() -> float& { return V().Dc; },
                        LocationScrolled, "LbDcOpt"},
                       {"E1ScrollBar", "Primary Conic", "", -10000, 10000, 0, 5, 1000, []() -> float& { return V().E1; },
                        Nothing},
                       {"E2ScrollBar", "Secondary Conic", "", -10000, 10000, 0, 5, 1000,
                        []() -> float& { return V().E2; }, Nothing}},
        .Results = {{"", "Corrector High Order Coefficients"},
                    {"LbA1Val", "A1"},
                    {"LbA2Val", "A2"},
                    {"LbA3Val", "A3"},
                    {"", ""},  // the profile's formula (ImageAsphEqt) over these two rows
                    {"", ""},
                    {"LbTcVal", "Corrector Tickness"},
                    {"LbDcVal", "Corrector Location"},
                    {"LbgVal", "Corrector Power"},
                    {"LbRcVal", "Corr. Paraxial Radius"},
                    {"LbHnzVal", "Neutral Zone Heigth"},
                    {"", "Cassegrain Data"},
                    {"LbR1Val", "Primary Curv. Radius"},
                    {"LbR2Val", "Secondary Curv. Radius"},
                    {"LbDVal", "Mirrors Separation"},
                    {"LbCOVal", "Central Obstruction [%]"},
                    {"LbD2Val", "Secondary Diameter"},
                    {"LbmVal", "Secondary Magnification"},
                    {"LbE1Val", "Primary Conic"},
                    {"LbE2Val", "Secondary Conic"},
                    {"LbFVal", "Feff"},
                    {"LbBFLVal", "BFL"},
                    {"LbFNVal", "F/#"}},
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
        .Restore = Restore,
        .KeepsRayTraceType = true,
    };
    return kind;
}
