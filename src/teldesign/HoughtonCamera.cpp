/*
 * Solves a two-lens corrector in front of a spherical mirror and offers the result to the designer
 * window as a table of callbacks. ReadInputs copies the edits into the one set of values in
 * TelDesigns, Solve computes the rest from them, and Build, ShowResults, SyncScrollBars and Report
 * only read them. The scroll handlers work on the same values and redo just the steps that follow
 * from the moved bar. The glass index is shared program state in Globals, not part of those
 * values.
 */
#include "teldesign/HoughtonCamera.h"

#include "base/CheckedMath.h"
#include "base/FormatReal.h"
#include "config/SettingsRecords.h"
#include "core/CoreGlobals.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "optics/tools/EditHelpers.h"
#include "teldesign/CatadioptricMirrors.h"
#include "teldesign/CorrectorGlass.h"
#include "teldesign/DesignerMath.h"
#include "teldesign/HoughtonCorrector.h"
#include "teldesign/TelDesignState.h"

namespace {

using L = long double;

THoughtonCamValues& V() { return TelDesigns.HoughtonCam; }
THoughtonCamRec& Rec() { return SettingsRecs.Telescope.HoughtonCam; }
L N() { return Globals.TelGlassIndex; }

// Steps of the solve, each from the stored values.
void Mirror(THoughtonCamValues& v)
{
    // A solve makes the mirror a sphere again, dropping a conic set with its bar.
    v.E1 = 0;
    // For Dc1 150, F1 1000 and w 0.45 degrees, R1 is 2000, L1 15.71, D1 165.71 and the sagitta X1
    // 1.72.
    v.R1 = ToSingle(2 * L(v.F1));
    v.L1 = ToSingle(TanDeg(v.w) * (2 * L(v.F1)));
    v.D1 = ToSingle(L(v.Dc1) + v.L1);
    v.X1 = ToSingle(v.R1 - Sqrt(L(v.R1) * v.R1 - L(v.D1) / 2 * (L(v.D1) / 2)));
}

// The corrector's distance from the mirror in units of F1, the r of the steps below; F1 must not
// be 0.
L Location(const THoughtonCamValues& v) { return Div(L(v.Dc), L(v.F1)); }

// Lrel cancels the mirror's spherical aberration and coma with a corrector at r.
void FocalLength(THoughtonCamValues& v)
{
    THoughtonCorrector& c = v.C;
    // (2 ga - gb) / gc is -2 whatever the index, so this equals 2 (2 - r): 2 at r = 1, 0 at r = 2
    // and negative beyond.
    c.Lrel = ToSingle(Div((Location(v) - 2) * (2 * L(c.ga) - c.gb), L(c.gc)));
}

void Bending(THoughtonCamValues& v)
{
    THoughtonCorrector& c = v.C;
    // Makes the coma term 2 Q gc / Lrel^2 of HoughtonCorrectorSeidel equal to 2 - r. With Lrel
    // from FocalLength, S1c is then -1 and S2c is -r - (2 - r) = -2. For N 1.5 and r 1, gc is
    // 6.667 and Q is 0.3.
    c.Q = ToSingle(Div(0.5L * c.Lrel * c.Lrel * (2 - Location(v)), L(c.gc)));
}

// The corrector's Seidel contributions at r, and what remains of the mirror's.
void Residuals(THoughtonCamValues& v)
{
    HoughtonCorrectorSeidel(v.C, Location(v));
    // 1, 2 and 4 stand for the mirror's own sums. The solved corrector's sums are negative, hence
    // the magnitudes: for N 1.5 and r 1 they are -1, -2 and -3, which leaves 0, 0 and an
    // astigmatism of 1.
    v.S1 = ToSingle(1 - std::fabs(L(v.C.S1c)));
    v.S2 = ToSingle(2 - std::fabs(L(v.C.S2c)));
    v.S3 = ToSingle(4 - std::fabs(L(v.C.S3c)));
}

void Lenses(THoughtonCamValues& v) { HoughtonLenses(v.C, N(), v.F1, v.Dc1, v.Te, v.Tc); }

void ReadInputs(const TDesignerControls& c)
{
    THoughtonCamValues& v = V();
    v.Dc1 = c.Input("EdD1");
    v.F1 = c.Input("EdF1");
    v.w = c.Input("Edw");
    v.Dc = c.Input("EdDc");
    v.Te = c.Input("EdTe");
    v.Tc = c.Input("EdTc");
}

void Solve(const TDesignerControls&) { SolveHoughtonCamera(V(), N()); }

void Build(const TDesignerControls&, TDsgDataObj& design) { BuildHoughtonCamera(V(), design); }

void ShowResults(TDesignerControls& c, const TDsgDataObj& design)
{
    const THoughtonCamValues& v = V();
    c.Label("LbS1Val").Text = FormatReal(6, 4, v.S1);
    c.Label("LbS2Val").Text = FormatReal(6, 4, v.S2);
    c.Label("LbS3Val").Text = FormatReal(6, 4, v.S3);
    // Three decimals for Q match the 1/1000 step of its bar.
    ShowHoughtonCorrector(c, v.C, v.F1, v.Dc, 3);
    c.Label("LbR1Val").Text = FormatReal(6, 2, -v.R1);
    c.Label("LbE1Val").Text = FormatReal(6, 4, NegateNonZero(v.E1));
    ShowCorrectorSystem(c, design);
}

void SyncScrollBars(TDesignerControls& c)
{
    const THoughtonCamValues& v = V();
    // Each scale must equal the one given for the same bar in HoughtonCameraKind, or a position
    // would stand for another value; at scale 10, a Dc of 1000 mm is position 10000.
    const struct {
        const char* Bar;
        float Value;
        L Scale;
    } bars[] = {{"QScrollBar", v.C.Q, 1000}, {"LScrollBar", v.C.Lrel, 1000}, {"TeScrollBar", v.Te, 10},
                {"TcScrollBar", v.Tc, 10},   {"TaScrollBar", v.C.Ta, 100},   {"DcScrollBar", v.Dc, 10},
                {"E1ScrollBar", v.E1, 1000}};
    for (const auto& bar : bars) c.ScrollBar(bar.Bar).SetPosition(RoundEven(L(bar.Value) * bar.Scale));
}

// The bars' recomputations (none of them reads the edits).
void BendingScrolled(TDesignerControls&)
{
    THoughtonCamValues& v = V();
    HoughtonGlassConstants(v.C, N());
    // Lrel does not depend on Q, so this brings back the solved focal length for the present
    // location and undoes an earlier move of its bar. Bending is left out because it would
    // overwrite the Q just set.
    FocalLength(v);
    Residuals(v);
    Lenses(v);
}

// Q follows the square of the bar's Lrel, so twice the Lrel gives four times the Q; FocalLength is
// left out because it would overwrite the bar's value. S1c becomes -2 (2 - r) / Lrel, so spherical
// aberration comes back once Lrel leaves 2 (2 - r).
void FocalLengthScrolled(TDesignerControls&)
{
    THoughtonCamValues& v = V();
    HoughtonGlassConstants(v.C, N());
    Bending(v);
    Residuals(v);
    Lenses(v);
}

void AirSpaceScrolled(TDesignerControls&) { HoughtonAirSpaceTest(V().C); }

// Lrel, Q and the lenses keep their values, so the residuals show how the balance shifts as the
// corrector moves.
void LocationScrolled(TDesignerControls&) { Residuals(V()); }

void Nothing(TDesignerControls&) {}

// The edits of the record.
const std::pair<const char*, float THoughtonCamRec::*> RecordEdits[] = {
    {"EdD1", &THoughtonCamRec::EdD1}, {"EdF1", &THoughtonCamRec::EdF1}, {"EdDc", &THoughtonCamRec::EdDc},
    {"EdTc", &THoughtonCamRec::EdTc}, {"EdTe", &THoughtonCamRec::EdTe}, {"Edw", &THoughtonCamRec::Edw}};

// Fills the edits, not V(): the design values follow when ReadInputs next runs. RecordEdits drives
// both directions, so one entry there both loads and saves an input.
void RecordToControls(TDesignerControls& c)
{
    const THoughtonCamRec& r = Rec();
    for (const auto& [edit, field] : RecordEdits) c.Edit(edit).Value = r.*field;
    LoadCorrectorSettings(r.Glass, r.GlassCatalog, r.WLp);
}

void ControlsToRecord(const TDesignerControls& c)
{
    THoughtonCamRec& r = Rec();
    for (const auto& [edit, field] : RecordEdits) r.*field = c.Input(edit);
    SaveCorrectorSettings(r.Glass, r.GlassCatalog, r.WLp);
}

void RestoreSettings(TDesignerControls&) { Cfg.WLp = 2; }

TDesignerReport Report(const TDsgDataObj& design) { return HoughtonCameraReport(V(), design); }

std::vector<TResultDef> Results()
{
    std::vector<TResultDef> rows = {{"", "Seidel Aberration Coefficients"},
                                    {"LbS1Val", "Spherical Aberration"},
                                    {"LbS2Val", "Coma"},
                                    {"LbS3Val", "Astigmatism"}};
    for (const TResultDef& row : HoughtonCorrectorResults()) rows.push_back(row);
    rows.insert(rows.end(), {{"", "Primary Mirror Data"}, {"LbR1Val", "Primary Curv. Radius"}, {"LbE1Val", "Primary Conic"}});
    for (const TResultDef& row : CorrectorSystemResults()) rows.push_back(row);
    return rows;
}

}  // namespace

// Works on the values and the index passed in, so it calls HoughtonLenses directly; Lenses would
// take the index from Globals. The order matters: the glass constants feed Lrel, Lrel feeds Q, and
// the residuals and the lens radii need both.
void SolveHoughtonCamera(THoughtonCamValues& v, L N)
{
    Mirror(v);
    HoughtonGlassConstants(v.C, N);
    FocalLength(v);
    Bending(v);
    Residuals(v);
    HoughtonLenses(v.C, N, v.F1, v.Dc1, v.Te, v.Tc);
}

void BuildHoughtonCamera(const THoughtonCamValues& v, TDsgDataObj& design)
{
    design.Title = "Houghton Camera";
    design.ApertureValue = v.Dc1;
    design.SetEFL(v.F1);
    design.UpdateAperture(v.F1);
    BuildHoughtonCorrector(v.C, v.Dc1, v.Dc, design);
    // Surface 6 comes after the four lens faces, which BuildHoughtonCorrector puts at 2 to 5.
    BuildCameraMirror(design, 6, {v.D1, v.R1, v.E1, v.F1, v.L1});
    FinishCorrectorDesign(design, v.Dc1, Div(double(v.F1), double(v.Dc1)));
}

TDesignerReport HoughtonCameraReport(const THoughtonCamValues& v, const TDsgDataObj& design)
{
    std::vector<TReportRow> rows = HoughtonCorrectorRows(v.C, v.Dc1, v.Te, v.Tc, v.Dc, 4, 5);
    // Taken over the mirror's full diameter, 1000 / 165.71 = 6.03, while BuildHoughtonCamera uses
    // the corrector's, 1000 / 150 = 6.67. A D1 of 0 gives 0 instead of a division by zero.
    const double ratio = v.D1 != 0 ? double(v.F1) / v.D1 : 0;
    const std::vector<TReportRow> mirror =
        PrimaryMirrorRows({.D1 = v.D1, .F1 = v.F1, .A1 = ratio, .R1 = v.R1, .X1 = v.X1, .E1 = v.E1, .L1 = v.L1});
    rows.insert(rows.end(), mirror.begin(), mirror.end());
    const std::vector<TReportRow> system = CameraSystemRows(design, v.w);
    rows.insert(rows.end(), system.begin(), system.end());
    return {rows, SeidelSection(v.S1, v.S2, v.S3)};
}

// Built once, on the first call. The callbacks capture nothing and reach the values through V(),
// so there is one camera design at a time. The bars' accessors return references into those
// values, and the handlers expect a bar's new value to be stored there before they run.
const TDesignerKind& HoughtonCameraKind()
{
    static const TDesignerKind kind{
        .FormName = "FrmHoughtonCamera",
        .ClassName = "TFrmHoughtonCamera",
        .Caption = " Houghton Camera Design",
        .TypeCode = 10,
        .SurfaceCount = 8,
        .WavelengthKind = 1,
        .Thumbnails = TThumbnailSet::SpotAndSphChr,
        .Corrector = true,
        .DataGroup = "GbDsgData",
        .DataCaption = "Houghton Camera Data",
        .Inputs = {{"EdD1", "Corrector Diameter ", 150, utMetric},
                   {"EdF1", "Primary Focal Length", 1000, utMetric},
                   {"Edw", "Half Field Angle", 0.45, utAngular},
                   {"EdDc", "Corrector Location", 1000, utMetric},
                   {"EdTe", "Pos. Lens Edge Tickness", 10, utMetric},
                   {"EdTc", "Neg. Lens Center Tickness", 10, utMetric}},
        .ScrollBars = {{"QScrollBar", "Bending Factor", "", 0, 1000, 0, 10, 1000, []() -> float& { return V().C.Q; },
                        BendingScrolled},
                       {"LScrollBar", "Corr. Focal Length", "", 1, 10000, 1, 10, 1000,
                        []() -> float& { return V().C.Lrel; }, FocalLengthScrolled},
                       {"TeScrollBar", "Lens Edge Tickness", "", 1, 1000, 1, 10, 10, []() -> float& { return V().C.Tc1; },
                        Nothing},
                       {"TcScrollBar", "Lens Center Tickness", "", 1, 1000, 1, 10, 10,
                        []() -> float& { return V().C.Tc2; }, Nothing},
                       {"TaScrollBar", "Air Space", "", 0, 10000, 0, 10, 100, []() -> float& { return V().C.Ta; },
                        AirSpaceScrolled},
                       {"DcScrollBar", "Corrector Location", "", 10, 50000, 10, 10, 10, []() -> float& { return V().Dc; },
                        LocationScrolled},
                       {"E1ScrollBar", "Primary Conic", "", 0, 10000, 0, 10, 1000, []() -> float& { return V().E1; },
                        Nothing}},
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
        .RestoreSettings = RestoreSettings,
    };
    return kind;
}
