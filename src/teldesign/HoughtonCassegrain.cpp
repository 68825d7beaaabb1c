/*
 * Designs a telescope of two spherical mirrors whose aberrations are cancelled by a pair of lenses
 * in front. SolveForMagnification is the core: the mirrors first, then their Seidel sums, then the
 * corrector location, focal length and bending that oppose those sums, and last the lenses.
 * SolveHoughtonCassegrain enters it with the magnification F / F1, the magnification bar with its
 * own value. Besides the values in TelDesigns the code shares program state: it reads and writes
 * GlobalEFL and Wo, and a run of the whole chain sets GlobalBFL.
 */
#include "teldesign/HoughtonCassegrain.h"

#include "base/CheckedMath.h"
#include "base/FormatReal.h"
#include "config/SettingsRecords.h"
#include "core/ArraySystem.h"
#include "core/CoreGlobals.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "optics/tools/EditHelpers.h"
#include "teldesign/CatadioptricMirrors.h"
#include "teldesign/CassegrainPrimary.h"
#include "teldesign/CassegrainReport.h"
#include "teldesign/CorrectorGlass.h"
#include "teldesign/DesignerFrame.h"
#include "teldesign/DesignerMath.h"
#include "teldesign/HoughtonCorrector.h"
#include "teldesign/TelDesignState.h"

namespace {

using L = long double;

THoughtonCassValues& V() { return TelDesigns.HoughtonCass; }
THoughtonCassRec& Rec() { return SettingsRecs.Telescope.HoughtonCass; }
L N() { return Globals.TelGlassIndex; }
// The system's focal length and half field angle are the program's.
L F() { return ArraySys.GlobalEFL; }
L T() { return TanDeg(Cfg.Wo); }
bool Compact(const TDesignerControls& c) { return c.Check("CbTelType").Checked; }

L Sq(L x) { return x * x; }

// The steps of the solve, each from the stored values.
void Primary(THoughtonCassValues& v) { SolveCassegrainPrimary(v, T(), L(v.Dc1), F(), v.a1); }

// The secondary for the magnification m.
void Secondary(THoughtonCassValues& v)
{
    // For F1 500, F 2000 and p 200, m is 4 and pf 0.4, which gives k 0.72, B 0.3733 and q 0.28. At
    // m = 1 the divisor of B would be zero; the magnification bar starts at 1.01.
    const L m = v.m, pf = Div(L(v.p), L(v.F1));
    v.k = ToSingle(Div(m - pf, m + 1));
    v.B = ToSingle(Div(m * (1 - L(v.k)), m - 1));
    v.q = ToSingle(Div(pf + 1, m + 1));
}

// Turns the ratios into lengths, so Primary and Secondary must have run. With F1 500, k 0.72 and p
// 200 the mirrors stand Dm = 360 apart, the primary's focus lies ODS = 140 behind the secondary,
// and the image is Dm + p = 560 from it: four times 140, as m = 4 demands.
void Geometry(THoughtonCassValues& v)
{
    const L t = T();
    v.R2 = ToSingle(L(v.B) * v.R1);
    v.F2 = ToSingle(0.5L * v.R2);
    v.Dm = ToSingle(L(v.F1) * v.k);
    // D2a is the secondary's diameter for the axial beam; D2w adds 2 t Dm, the spread of the
    // field's beams over the mirror separation.
    v.D2a = ToSingle(L(v.q) * v.D1);
    v.D2w = ToSingle(t * (2 * L(v.Dm)) + v.D2a);
    v.X2a = ToSingle(v.R2 - Sqrt(Sq(v.R2) - Sq(L(v.D2a) / 2)));
    v.X2w = ToSingle(v.R2 - Sqrt(Sq(v.R2) - Sq(L(v.D2w) / 2)));
    v.ODS = ToSingle(L(v.F1) - v.Dm);
    ArraySys.GlobalBFL = ToSingle(L(v.Dm) + v.p);
    const L b = Div(L(v.p), L(v.D1)), a1 = v.a1, A = v.A;
    // For t = 0 this comes down to b D1 / A, which is p / A: the width of the axial cone at a
    // distance p before the focus. The term with t adds the field's share.
    v.D3 = ToSingle(Div((t * a1 * (A * A - b * b) + b * (a1 + b)) * v.D1, A * (a1 + b)));
    // The blocked part of the corrector's area in percent: 50 mm in front of 150 mm gives 11.1.
    // Eab counts the axial beam's secondary, E2w the one for the whole field.
    v.Eab = ToSingle(Sq(Div(L(v.D2a), L(v.Dc1))) * 100);
    v.E2w = ToSingle(Sq(Div(L(v.D2w), L(v.Dc1))) * 100);
    v.L = ToSingle(t * (2 * F()));
}

// The sums depend on m and k alone; the conics do not enter, so moving their bars leaves the sums
// as they are. For m 4 and k 0.72, G is 75 and m3 is 64, so Sm1 is 0.6719, Sm2 0.9688 and Sm3
// 0.7589.
void MirrorSums(THoughtonCassValues& v)
{
    const L m = v.m, k = v.k, m3 = m * m * m;
    const L G = (m + 1) * (m + 1) * (m - 1);
    v.Sm1 = ToSingle(1 - Div(G * (1 - k), m3));
    v.Sm2 = ToSingle(Div(L(2), m * m) + Div(G * k, m3));
    v.Sm3 = ToSingle(Div(4 * (m - k), m * m * (1 - k)) - Div(G * k * k, m3 * (1 - k)));
}

// Both locations at which dc^2 Sm1 - 2 dc Sm2 + Sm3 = 0; the compact design
// takes the nearer one.
void Roots(THoughtonCassValues& v, bool compact)
{
    // With Sm1 0.6719, Sm2 0.9688 and Sm3 0.7589 the root is 0.6547, RootA 2.416 and RootB 0.467,
    // so at F1 500 the corrector stands 1208 or 234 mm from the primary. RootB is the nearer one
    // while Sm1 is positive.
    const L root = Sqrt(Sq(v.Sm2) - L(v.Sm1) * v.Sm3);
    v.RootA = ToSingle(Div(v.Sm2 + root, L(v.Sm1)));
    v.RootB = ToSingle(Div(v.Sm2 - root, L(v.Sm1)));
    v.dc = compact ? v.RootB : v.RootA;
}

void FocalLength(THoughtonCassValues& v)
{
    const THoughtonCorrector& c = v.C;
    // (2 ga - gb) / gc is -2, so Lrel is 2 (Sm2 / Sm1 - dc). In the example this is 1.949 at RootB
    // and -1.949 at RootA: the far location swaps the positive and the negative lens.
    v.C.Lrel = ToSingle(Div((L(v.dc) * v.Sm1 - v.Sm2) * (2 * L(c.ga) - c.gb), L(v.Sm1) * c.gc));
}

void Bending(THoughtonCassValues& v)
{
    // The solved Q changes sign together with Lrel. For N 1.5 the near root of the example gives
    // 0.186 and the far one -0.186, so the bars of both values need negative positions.
    v.C.Q = ToSingle(Div(0.5L * v.C.Lrel * v.C.Lrel * (v.Sm2 - L(v.dc) * v.Sm1), L(v.C.gc)));
}

// The corrector's Seidel contributions at dc, and what remains of the mirrors'.
void Residuals(THoughtonCassValues& v)
{
    HoughtonCorrectorSeidel(v.C, v.dc);
    // At a root S1c is -Sm1, S2c is -Sm2 and S3c is dc^2 Sm1 - 2 dc Sm2 = -Sm3. With positive
    // mirror sums, as in the example, all three differences therefore come to 0 apart from
    // rounding.
    v.S1 = ToSingle(v.Sm1 - std::fabs(L(v.C.S1c)));
    v.S2 = ToSingle(v.Sm2 - std::fabs(L(v.C.S2c)));
    v.S3 = ToSingle(v.Sm3 - std::fabs(L(v.C.S3c)));
}

// Steps 12 to 16: the residuals, the lenses and the location in millimetres.
void Corrector(THoughtonCassValues& v, L N)
{
    Residuals(v);
    HoughtonLenses(v.C, N, v.F1, v.Dc1, v.Te, v.Tc);
    // dc is in units of F1: 0.467 times 500 gives 234 mm.
    v.Dc = ToSingle(L(v.dc) * v.F1);
}

// Steps 2 to 16 for the magnification as it stands.
void SolveForMagnification(THoughtonCassValues& v, L N, bool compact)
{
    // Each step reads what earlier ones stored: Geometry needs R1, D1, a1 and A from Primary, the
    // sums need k, the roots need the sums, Lrel needs dc and the glass constants, and Q needs
    // Lrel. m and the conics are not touched, which the magnification bar relies on.
    Primary(v);
    Secondary(v);
    Geometry(v);
    MirrorSums(v);
    HoughtonGlassConstants(v.C, N);
    Roots(v, compact);
    FocalLength(v);
    Bending(v);
    Corrector(v, N);
}

void ReadInputs(const TDesignerControls& c)
{
    THoughtonCassValues& v = V();
    v.Dc1 = c.Input("EdD1");
    v.Te = c.Input("EdTe");
    v.Tc = c.Input("EdTc");
    v.F1 = c.Input("EdF1");
    // GlobalEFL here and Wo below belong to the whole program, so reading this window's edits
    // changes them for other users too.
    ArraySys.GlobalEFL = c.Input("EdF");
    v.p = c.Input("Edp");
    Cfg.Wo = c.Input("Edw");
}

void Solve(const TDesignerControls& c) { SolveHoughtonCassegrain(V(), N(), Compact(c)); }

void Build(const TDesignerControls&, TDsgDataObj& design) { BuildHoughtonCassegrain(V(), design); }

void ShowResults(TDesignerControls& c, const TDsgDataObj& design)
{
    const THoughtonCassValues& v = V();
    // The radii and the mirror separation are shown with their sign turned, and the obstruction
    // shown is E2w, the one for the whole field.
    const struct {
        const char* Label;
        int Width, Decimals;
        double Value;
    } rows[] = {{"LbS1Val", 6, 4, v.S1},       {"LbS2Val", 6, 4, v.S2},         {"LbS3Val", 6, 4, v.S3},
                {"LbR1Val", 6, 2, -v.R1},      {"LbR2Val", 6, 2, -v.R2},        {"LbE1Val", 6, 4, NegateNonZero(v.E1)},
                {"LbE2Val", 6, 4, NegateNonZero(v.E2)}, {"LbDVal", 6, 2, -v.Dm}, {"LbD2Val", 6, 2, v.D2w},
                {"LbmVal", 6, 2, v.m},         {"LbCOVal", 4, 2, v.E2w}};
    for (const auto& row : rows) c.Label(row.Label).Text = FormatReal(row.Width, row.Decimals, row.Value);
    ShowHoughtonCorrector(c, v.C, v.F1, v.Dc, 4);
    ShowCorrectorSystem(c, design);
}

void SyncScrollBars(TDesignerControls& c)
{
    const THoughtonCassValues& v = V();
    const struct {
        const char* Bar;
        float Value;
        L Scale;
    } bars[] = {{"QScrollBar", v.C.Q, 10000}, {"LScrollBar", v.C.Lrel, 1000}, {"TeScrollBar", v.Te, 10},
                {"TcScrollBar", v.Tc, 10},    {"TaScrollBar", v.C.Ta, 100},   {"DcScrollBar", v.Dc, 10},
                {"E1ScrollBar", v.E1, 1000},  {"E2ScrollBar", v.E2, 1000},    {"mScrollBar", v.m, 100}};
    // Rounded, not cut off: an m of 2.29 held as a float gives 228.99999 when multiplied by 100
    // and has to land on 229.
    for (const auto& bar : bars) c.ScrollBar(bar.Bar).SetPosition(RoundEven(L(bar.Value) * bar.Scale));
}

// The bars' recomputations (none of them reads the edits). The glass
// constants stay those of the last solve or focal-length scroll.
void BendingScrolled(TDesignerControls& c)
{
    THoughtonCassValues& v = V();
    MirrorSums(v);
    // Puts dc back on the solved root, so a location chosen with its bar is given up. FocalLength
    // then follows from dc and not from Q, and Bending is left out because it would overwrite the
    // bar's Q.
    Roots(v, Compact(c));
    FocalLength(v);
    Corrector(v, N());
}

// The counterpart of BendingScrolled: the bar's Lrel stays and Bending derives Q from it, so
// FocalLength must not run here. The glass constants have to be renewed before Bending, which
// divides by gc.
void FocalLengthScrolled(TDesignerControls& c)
{
    THoughtonCassValues& v = V();
    MirrorSums(v);
    HoughtonGlassConstants(v.C, N());
    Roots(v, Compact(c));
    Bending(v);
    Corrector(v, N());
}

void AirSpaceScrolled(TDesignerControls&) { HoughtonAirSpaceTest(V().C); }

// The lenses stay; only their contributions at the new place change.
void LocationScrolled(TDesignerControls&)
{
    THoughtonCassValues& v = V();
    // The reverse of the last step in Corrector: the bar changes Dc in millimetres, but Residuals
    // reads dc. Calling Corrector instead would rebuild the lenses and reset their thicknesses and
    // air space.
    v.dc = ToSingle(Div(L(v.Dc), L(v.F1)));
    Residuals(v);
}

// With "fix F" the primary's focal length follows the magnification, else
// the system's; the conics set by their bars stay.
void MagnificationScrolled(TDesignerControls& c)
{
    THoughtonCassValues& v = V();
    FollowMagnification(c, v.F1, ArraySys.GlobalEFL, v.m);
    // SolveHoughtonCassegrain would not do here: it sets the conics to 0 and takes m from the
    // focal lengths again.
    SolveForMagnification(v, N(), Compact(c));
}

void Nothing(TDesignerControls&) {}

// The edits and radio buttons of the record.
const std::pair<const char*, float THoughtonCassRec::*> RecordEdits[] = {
    {"EdD1", &THoughtonCassRec::EdD1}, {"EdF1", &THoughtonCassRec::EdF1}, {"EdF", &THoughtonCassRec::EdF},
    {"Edp", &THoughtonCassRec::Edp},   {"EdTc", &THoughtonCassRec::EdTc}, {"EdTe", &THoughtonCassRec::EdTe},
    {"Edw", &THoughtonCassRec::Edw}};
const std::pair<const char*, uint8_t THoughtonCassRec::*> RecordRadios[] = {{"RbFixF", &THoughtonCassRec::RbFixF},
                                                                            {"RbFixF1", &THoughtonCassRec::RbFixF1}};

void RecordToControls(TDesignerControls& c)
{
    const THoughtonCassRec& r = Rec();
    for (const auto& [edit, field] : RecordEdits) c.Edit(edit).Value = r.*field;
    // Any nonzero byte counts as checked; ControlsToRecord writes back 1 or 0.
    for (const auto& [radio, field] : RecordRadios) c.Check(radio).Checked = r.*field != 0;
    LoadCorrectorSettings(r.Glass, r.GlassCatalog, r.WLp);
}

void ControlsToRecord(const TDesignerControls& c)
{
    THoughtonCassRec& r = Rec();
    for (const auto& [edit, field] : RecordEdits) r.*field = c.Input(edit);
    for (const auto& [radio, field] : RecordRadios) r.*field = c.Check(radio).Checked ? 1 : 0;
    SaveCorrectorSettings(r.Glass, r.GlassCatalog, r.WLp);
}

TDesignerReport Report(const TDsgDataObj&) { return HoughtonCassegrainReport(V()); }

std::vector<TResultDef> Results()
{
    std::vector<TResultDef> rows = {{"", "Seidel Aberration Coefficients"},
                                    {"LbS1Val", "Spherical Aberration"},
                                    {"LbS2Val", "Coma"},
                                    {"LbS3Val", "Astigmatism"},
                                    {"", "Cassegrain Data"},
                                    {"LbR1Val", "Primary Curv. Radius"},
                                    {"LbR2Val", "Secondary Curv. Radius"},
                                    {"LbDVal", "Mirrors Separation"},
                                    {"LbCOVal", "Central Obstruction [%]"},
                                    {"LbD2Val", "Secondary Diameter"},
                                    {"LbmVal", "Secondary Magnification"},
                                    {"LbE1Val", "Primary Conic"},
                                    {"LbE2Val", "Secondary Conic"}};
    for (const TResultDef& row : HoughtonCorrectorResults()) rows.push_back(row);
    for (const TResultDef& row : CorrectorSystemResults()) rows.push_back(row);
    return rows;
}

}  // namespace

// The full solve makes both mirrors spheres again and takes m from the two focal lengths, 2000 /
// 500 = 4. The system's focal length and the field angle are not arguments, so GlobalEFL and Wo
// must be set before the call.
void SolveHoughtonCassegrain(THoughtonCassValues& v, L N, bool compact)
{
    v.E1 = 0;
    v.E2 = 0;
    v.m = ToSingle(Div(F(), L(v.F1)));
    SolveForMagnification(v, N, compact);
}

void BuildHoughtonCassegrain(const THoughtonCassValues& v, TDsgDataObj& design)
{
    design.Title = "Houghton-Cassegrain Telescope";
    design.ApertureValue = v.Dc1;
    design.SetEFL(ArraySys.GlobalEFL);
    design.UpdateAperture(ArraySys.GlobalEFL);
    BuildHoughtonCorrector(v.C, v.Dc1, v.Dc, design);
    // The mirrors begin at surface 6, after the lens faces at 2 to 5. Dm + p is the distance from
    // the secondary to the image, which Geometry also stores in GlobalBFL.
    BuildCassegrainMirrors(design, 6, {v.D1, v.D3, v.R1, v.E1, v.Dm, v.D2w, v.R2, v.E2, double(v.Dm) + v.p, v.L});
    FinishCorrectorDesign(design, v.Dc1, v.A);
}

TDesignerReport HoughtonCassegrainReport(const THoughtonCassValues& v)
{
    std::vector<TReportRow> rows = HoughtonCorrectorRows(v.C, v.Dc1, v.Te, v.Tc, v.Dc, 2, 2);
    for (const TReportRow& row : CassegrainReportRows(v, v.a1, ArraySys.GlobalEFL)) rows.push_back(row);
    // The escape is the degree sign as a single Latin-1 byte, not UTF-8.
    rows.push_back({"2w", "Unvignetted Field Angle in Degrees [\xB0]", 2.0 * Cfg.Wo, 2});
    return {rows, SeidelSection(v.S1, v.S2, v.S3)};
}

// The bars hold whole numbers, value times scale: m runs from 101 / 100 = 1.01 to 10, Q from -1 to
// 1 and Lrel from -10 to 10. The scales must agree with those in SyncScrollBars.
const TDesignerKind& HoughtonCassegrainKind()
{
    static const TDesignerKind kind{
        .FormName = "FrmHoughtonCassegrain",
        .ClassName = "TFrmHoughtonCassegrain",
        .Caption = " Houghton-Cassegrain Design",
        .TypeCode = 13,
        .SurfaceCount = 9,
        .WavelengthKind = 1,
        .Thumbnails = TThumbnailSet::SpotAndSphChr,
        .Corrector = true,
        .DataGroup = "GbDsgData",
        .DataCaption = "Houghton-Cassegrain Data",
        .Inputs = {{"EdD1", "Corrector Diameter ", 150, utMetric},
                   {"EdTe", "Pos.Lens Edge Thickness", 10, utMetric},
                   {"EdTc", "Neg.Lens Center Thickness", 10, utMetric},
                   {"EdF1", "Primary Focal Length", 500, utMetric},
                   {"EdF", "Effective Focal Length", 2000, utMetric},
                   {"Edp", "Work Distance", 200, utMetric},
                   {"Edw", "Half Field Angle", 0.45, utAngular}},
        .Checks = {{"CbTelType", "Compact Design", true, "", "", false, true},
                   {"RbFixF1", "", false, "Fix primary focal length, if secondary magnification changed", "EdF1"},
                   {"RbFixF", "", true, "Fix system focal length, if secondary magnification changed", "EdF"}},
        .ScrollBars = {{"QScrollBar", "Bending Factor", "", -10000, 10000, 0, 10, 10000,
                        []() -> float& { return V().C.Q; }, BendingScrolled},
                       {"LScrollBar", "Corr. Focal Length", "", -10000, 10000, 0, 10, 1000,
                        []() -> float& { return V().C.Lrel; }, FocalLengthScrolled},
                       {"TeScrollBar", "Lens Edge Tickness", "", 1, 1000, 1, 10, 10, []() -> float& { return V().C.Tc1; },
                        Nothing},
                       {"TcScrollBar", "Lens Center Tickness", "", 1, 1000, 1, 10, 10,
                        []() -> float& { return V().C.Tc2; }, Nothing},
                       {"TaScrollBar", "Air Space", "", 1, 10000, 1, 10, 100, []() -> float& { return V().C.Ta; },
                        AirSpaceScrolled},
                       {"DcScrollBar", "Corrector Location", "", 0, 50000, 0, 10, 10, []() -> float& { return V().Dc; },
                        LocationScrolled},
                       {"E1ScrollBar", "Primary Conic", "", 0, 10000, 0, 10, 1000, []() -> float& { return V().E1; },
                        Nothing},
                       {"E2ScrollBar", "Secondary Conic", "", 0, 10000, 0, 10, 1000, []() -> float& { return V().E2; },
                        Nothing},
                       {"mScrollBar", "Secondary Magn.", "", 101, 1000, 101, 10, 100, []() -> float& { return V().m; },
                        MagnificationScrolled}},
        .Results = Results(),
        .ReadInputs = ReadInputs,
        .SolveDesign = Solve,
        .BuildDesign = Build,
        .ShowResults = ShowResults,
        .SyncScrollBars = SyncScrollBars,
        .BuildReport = Report,
        .RecordValid = []() -> uint8_t& { return Rec().Valid; },
        .RecordToControls = RecordToControls,
        .ControlsToRecord = ControlsToRecord,
    };
    return kind;
}
