/*
 * Computes a Schmidt or Wright camera from the entered sizes, builds it as an optical design and
 * fills the designer's labels, bars, settings record and report. The callbacks in the kind table
 * work on one shared set of values: the inputs are read into it, the solve adds the derived ones,
 * and the build, results and report read them, so these need a solve first. The plate's
 * coefficients are kept outside that set; the solve stores them, and the results and report fetch
 * those of the latest solve.
 */
#include "teldesign/SchmidtCamera.h"

#include "base/CheckedMath.h"
#include "base/FormatReal.h"
#include "base/TextHelpers.h"
#include "config/SettingsRecords.h"
#include "core/CoreGlobals.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "optics/common/Selection.h"
#include "optics/tools/EditHelpers.h"
#include "teldesign/CorrectorGlass.h"
#include "teldesign/DesignerMath.h"
#include "teldesign/SchmidtCorrector.h"
#include "teldesign/TelDesignState.h"

namespace {

using L = long double;

TSchmidtCamValues& V() { return TelDesigns.SchmidtCam; }
TSchmidtCamRec& Rec() { return SettingsRecs.Telescope.SchmidtCam; }
// Read anew at each call, so a change of corrector glass takes effect with the next solve.
L N() { return Globals.TelGlassIndex; }

void ReadInputs(const TDesignerControls& c)
{
    TSchmidtCamValues& v = V();
    v.D = c.Input("EdD1");
    v.Tc = c.Input("EdTc");
    v.hnz = c.Input("EdHnz");
    v.F1 = c.Input("EdF1");
    v.w = c.Input("Edw");
    // The entered height is a fraction of the plate's half diameter: 0.866 on a plate of 150 mm
    // gives 0.5 * 0.866 * 150 = 64.95 mm.
    v.NZ = ToSingle(0.5L * v.hnz * v.D);
}

void Solve(const TDesignerControls& c)
{
    // The positions in the combos serve directly as camera type and shape, so the order of their
    // entries in the kind table must stay in step with camSchmidt = 0 and camWright = 1.
    SolveSchmidtCamera(V(), c.Combo("ComboCamType").ItemIndex, c.Combo("ComboTerm").ItemIndex, N());
}

void Build(const TDesignerControls&, TDsgDataObj& design) { BuildSchmidtCamera(V(), design); }

void ShowResults(TDesignerControls& c, const TDsgDataObj& design)
{
    const TSchmidtCamValues& v = V();
    const TPlateCoefficients a = PlateCoefficients();
    const char* const coefficients[] = {"LbA1Val", "LbA2Val", "LbA3Val"};
    for (int i = 0; i < 3; ++i) c.Label(coefficients[i]).Text = FormatRealOrBlank(false, a[static_cast<size_t>(i)]);
    // The zone is shown as the height NZ in millimetres, not as the fraction its bar moves. The
    // focal lengths and the F/# come from the built design rather than from the closed formulas.
    const struct {
        const char* Label;
        int Width, Decimals;
        double Value;
    } rows[] = {{"LbTcVal", 6, 3, v.Tc},
                {"LbDcVal", 6, 2, v.Dc},
                {"LbgVal", 6, 4, v.g},
                {"LbHnzVal", 6, 2, v.NZ},
                {"LbR1Val", 6, 2, v.R1},
                {"LbE1Val", 6, 4, NegateNonZero(v.e1)},
                {"LbFVal", 6, 2, design.EFL},
                {"LbBFLVal", 6, 2, design.GetBFL()},
                {"LbFNVal", 6, 2, design.FNumber}};
    for (const auto& row : rows) c.Label(row.Label).Text = FormatReal(row.Width, row.Decimals, row.Value);
    c.Label("LbRcVal").Text = std::to_string(RoundEven(v.Rc));
}

void SyncScrollBars(TDesignerControls& c)
{
    const TSchmidtCamValues& v = V();
    // Each factor must equal the scale given for the bar in the kind table: a zone of 0.866
    // becomes position 866, and a location of 2000 mm becomes 20000.
    c.ScrollBar("HnzScrollBar").SetPosition(RoundEven(L(v.hnz) * 1000));
    c.ScrollBar("DcScrollBar").SetPosition(RoundEven(L(v.Dc) * 10));
    c.ScrollBar("E1ScrollBar").SetPosition(RoundEven(L(v.e1) * 1000));
}

// The neutral zone moves the whole solve, which puts the location and the
// conic back to the camera type's; the other two bars change only themselves.
void NeutralZoneScrolled(TDesignerControls& c)
{
    TSchmidtCamValues& v = V();
    // The solve doesn't set NZ and the edits aren't read here, so without this line the results
    // and report would show the old height.
    v.NZ = ToSingle(0.5L * v.hnz * v.D);
    Solve(c);
}

void Nothing(TDesignerControls&) {}

// One table serves loading and saving, so an edit added here is handled in both directions.
const std::pair<const char*, float TSchmidtCamRec::*> RecordEdits[] = {{"EdD1", &TSchmidtCamRec::EdD1},
                                                                       {"EdTc", &TSchmidtCamRec::EdTc},
                                                                       {"EdHnz", &TSchmidtCamRec::EdHnz},
                                                                       {"EdF1", &TSchmidtCamRec::EdF1},
                                                                       {"Edw", &TSchmidtCamRec::Edw}};

void RecordToControls(TDesignerControls& c)
{
    const TSchmidtCamRec& r = Rec();
    // This fills the edits, not the shared values; those take the numbers when ReadInputs next
    // runs.
    for (const auto& [edit, field] : RecordEdits) c.Edit(edit).Value = r.*field;
    c.Combo("ComboCamType").ItemIndex = r.ComboCamType;
    c.Combo("ComboTerm").ItemIndex = r.ComboTerm;
    LoadCorrectorSettings(r.Glass, r.GlassCatalog, r.WLp);
}

void ControlsToRecord(const TDesignerControls& c)
{
    TSchmidtCamRec& r = Rec();
    for (const auto& [edit, field] : RecordEdits) r.*field = c.Input(edit);
    r.ComboCamType = c.Combo("ComboCamType").ItemIndex;
    r.ComboTerm = c.Combo("ComboTerm").ItemIndex;
    SaveCorrectorSettings(r.Glass, r.GlassCatalog, r.WLp);
}

TDesignerReport Report(const TDsgDataObj&) { return SchmidtCameraReport(V()); }

}  // namespace

void SolveSchmidtCamera(TSchmidtCamValues& v, int camType, int shape, L n)
{
    // With F1 = 1000, D = 150 and w = 0.45 the radius is -2000, L1 is tan(0.45) * 2000 = 15.71,
    // and the mirror needs D1 = 165.71, wider than the plate so that the oblique beams still land
    // on it.
    v.R1 = ToSingle(-2 * L(v.F1));
    v.L1 = ToSingle(TanDeg(v.w) * (2 * L(v.F1)));
    v.D1 = ToSingle(L(v.D) + v.L1);
    // The depth of the mirror's curve at its edge, negative like R1: about -1.72 in the same
    // example. The root needs half of D1 to be no larger than the size of R1.
    v.X1 = ToSingle(v.R1 + Sqrt(L(v.R1) * v.R1 - L(v.D1) / 2 * (L(v.D1) / 2)));
    // From k follow the plate's power, the conic and the location: Schmidt gets k = 2, g = 1, e1 =
    // 0 and a plate at 2 F1; Wright gets k = 1, g = 2, e1 = -1 and a plate at F1.
    v.k = camType == camWright ? 1 : 2;
    v.g = 2 / v.k;
    v.e1 = 1 - v.g;
    // Needs g and R1 from the steps above. The result goes to shared storage instead of v, so a
    // second solve replaces the coefficients of the first.
    SetPlateCoefficients(SchmidtPlateCoefficients(shape, v.g, v.hnz, v.D, v.R1, n, v.T3));
    v.Rc = SchmidtPlateRadius(v.g, v.hnz, v.D, v.R1, n);
    v.Dc = ToSingle(L(v.k) * v.F1);
}

void BuildSchmidtCamera(const TSchmidtCamValues& v, TDsgDataObj& design)
{
    // Comes first: the mirror and image follow the object, entrance and two plate surfaces, which
    // makes them items 4 and 5.
    BuildPlateSurfaces(design, "Schmidt Camera", v.F1, v.D, v.Tc, v.Rc, v.Dc);
    TSurfDataObj& mirror = *design.Surfaces.GetItem(4);
    mirror.Glass = MirrorGlass;
    mirror.SemiDiameter = v.D1 / 2.0;
    mirror.Radius = v.R1;
    // The design holds the conic with the opposite sign of e1, so the Wright's e1 of -1 becomes a
    // conic of +1.
    mirror.Conic = NegateNonZero(v.e1);
    // Negative because light runs back to the left after the mirror; the focus lies F1 in front of
    // it.
    mirror.Thickness = -static_cast<double>(v.F1);
    TSurfDataObj& image = *design.Surfaces.GetItem(5);
    image.SemiDiameter = v.L1 / 2.0;
    image.Thickness = 0;
    // The focusing needs the complete surface list, so it follows the mirror and the image.
    FocusPlateDesign(design, v.D, Div(double(v.F1), double(v.D)));
    SelectFields(design.GetActiveFieldCount(), design);
}

TDesignerReport SchmidtCameraReport(const TSchmidtCamValues& v)
{
    // A zero diameter gives a ratio of 0 instead of a division by zero.
    const double ratio = v.D != 0 ? double(v.F1) / v.D : 0;
    std::vector<TReportRow> rows = PlateReportRows(v.D, v.Rc, v.NZ, v.g, v.Tc, v.Dc);
    const std::vector<TReportRow> mirror =
        PrimaryMirrorRows({.D1 = v.D1, .F1 = v.F1, .A1 = ratio, .R1 = v.R1, .X1 = v.X1, .E1 = v.e1, .L1 = v.L1});
    rows.insert(rows.end(), mirror.begin(), mirror.end());
    rows.push_back({"2w", "Unvignetted Field Angle in Degrees [\xB0]", 2.0 * v.w, 2});
    // These are the stored coefficients of the latest solve, so v should hold the values of that
    // same solve.
    return {rows, PlateReportSections(PlateCoefficients(), v.D, 6)};
}

const TDesignerKind& SchmidtCameraKind()
{
    // Built at the first call and shared from then on. The lambdas return references into the
    // global values, so a moved bar writes straight into the field that the solve and build read.
    static const TDesignerKind kind{
        .FormName = "FrmSchmidtCamera",
        .ClassName = "TFrmSchmidtCamera",
        .Caption = " Schmidt Camera Design",
        .TypeCode = 11,
        .SurfaceCount = 6,
        .WavelengthKind = 1,
        .Thumbnails = TThumbnailSet::SpotAndSphChr,
        .DiagramAction = true,
        .Corrector = true,
        .SolveHint = "Calculate Schmidt Camera design data",
        .DataGroup = "GbDsgData",
        .DataCaption = "Schmidt Camera Data",
        .ApplyHint = "Apply Schmidt Camera design data",
        .CloseHint = "Close Schmidt Camera design",
        .LayoutHint = "Schmidt-Cassegrain optical schema",
        .ReportHint = "Schmidt-Cassegrain specifications",
        .Inputs = {{"EdD1", "Corrector Diameter", 150, utMetric, "Enter corrector clear diameter"},
                   {"Edw", "Half Field Angle", 0.45, utAngular, "Enter half field angle"},
                   {"EdTc", "Corrector Thickness", 5, utMetric, "Enter corrector thickness"},
                   {"EdHnz", "Neutral Zone Height", 0.866, utNone, "Enter corrector neutral zone height"},
                   {"EdF1", "Primary Focal Length", 1000, utMetric, "Enter primary focal length"}},
        .Combos = {{"ComboTerm", "Corrector shape", {"Two term", "Three term"}, 0, "Select corrector shape term"},
                   {"ComboCamType",
                    "Camera Type",
                    {"Anastigmant (Schmidt)", "Aplant (Wright)"},
                    0,
                    "Select aberration correction"}},
        .ScrollBars = {{"HnzScrollBar", "Neutral Zone Height", "Corrector neutral zone height change", 100, 1000, 100, 5,
                        1000, []() -> float& { return V().hnz; }, NeutralZoneScrolled},
                       {"DcScrollBar", "Corrector Location", "Corrector location change", 10, 50000, 10, 5, 10,
                        []() -> float& { return V().Dc; }, Nothing},
                       {"E1ScrollBar", "Primary Conic", "Primary mirror eccentricity change", -10000, 10000, 0, 5, 1000,
                        []() -> float& { return V().e1; }, Nothing}},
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
                    {"", "Primary Mirror Data"},
                    {"LbR1Val", "Primary Curv. Radius"},
                    {"LbE1Val", "Primary Conic"},
                    {"LbFVal", "Feff"},
                    {"LbBFLVal", "BFL"},
                    {"LbFNVal", "F/#"}},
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
