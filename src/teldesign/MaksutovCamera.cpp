/*
 * Designs a camera of one thick meniscus and one concave mirror, and ties that design to its
 * window. A solve takes the inputs into the shared values V(), lays out the mirror, sets the
 * corrector's targets and lets the meniscus routines search for bending and location; the build
 * and the report then read the same values. The scroll bars change one of those values in place
 * and recompute only what depends on it, from the two faces alone up to a whole solve. The
 * location message of a solve waits in Notice() until the window shows it.
 */
#include "teldesign/MaksutovCamera.h"

#include <cmath>

#include "base/CheckedMath.h"
#include "base/FormatReal.h"
#include "config/SettingsRecords.h"
#include "core/CoreGlobals.h"
#include "core/DsgDataObj.h"
#include "optics/tools/EditHelpers.h"
#include "teldesign/CatadioptricMirrors.h"
#include "teldesign/CorrectorGlass.h"
#include "teldesign/DesignerFrame.h"
#include "teldesign/DesignerMath.h"
#include "teldesign/MaksutovMeniscus.h"
#include "teldesign/TelDesignState.h"

namespace {

using L = long double;

TMaksutovCamValues& V() { return TelDesigns.MaksutovCam; }
TMaksutovCamRec& Rec() { return SettingsRecs.Telescope.MaksutovCam; }
L N() { return Globals.TelGlassIndex; }
// The combo's index is used directly as a TMaksutovCorrection, so the order of the combo's entries
// in the kind below must follow that enumeration.
int Correction(const TDesignerControls& c) { return c.Combo("ComboCorrection").ItemIndex; }

// The mirror alone corrects nothing: its sums are those of a sphere.
void Targets(TMaksutovMeniscus& m)
{
    // The meniscus routines subtract the absolute value of each sum from these, so a residual of
    // zero means that the corrector matches the mirror in size.
    m.T1 = 1;
    m.T2 = 2;
    m.T3 = 4;
}

// Works from F1, D and w alone and puts the conic back to a sphere. The mirror is wider than the
// corrector by the image's diameter 2 F1 tan w, so that oblique beams still land on it. With F1
// 1000, D 150 and w 0.45, R1 is 2000, L1 about 15.71, D1 about 165.71 and the sagitta X1 about
// 1.72. The root needs D1 / 2 to be no larger than R1.
void Mirror(TMaksutovCamValues& v)
{
    v.E1 = 0;
    v.R1 = ToSingle(2 * L(v.F1));
    v.L1 = ToSingle(TanDeg(v.w) * (2 * L(v.F1)));
    v.D1 = ToSingle(L(v.D) + v.L1);
    v.X1 = ToSingle(v.R1 - Sqrt(L(v.R1) * v.R1 - L(v.D1) / 2 * (L(v.D1) / 2)));
}

// The message the last solve left for the error label.
std::string& Notice()
{
    // One text serves every window of this kind, just as V() does; it lives as long as the
    // program.
    static std::string notice;
    return notice;
}

void ReadInputs(const TDesignerControls& c)
{
    TMaksutovCamValues& v = V();
    v.D = c.Input("EdD1");
    v.F1 = c.Input("EdF1");
    v.M.Tc = c.Input("EdTc");
    v.w = c.Input("Edw");
}

// The assignment also clears an old message, because a solve without trouble returns an empty
// text. The glass index is read anew at each solve.
void Solve(const TDesignerControls& c) { Notice() = SolveMaksutovCamera(V(), Correction(c), N()); }

void ShowNotice(TDesignerControls& c)
{
    if (!Notice().empty()) ShowErrorText(c, Notice());
}

void Build(const TDesignerControls&, TDsgDataObj& design) { BuildMaksutovCamera(V(), design); }

void ShowResults(TDesignerControls& c, const TDsgDataObj& design)
{
    const TMaksutovCamValues& v = V();
    ShowMeniscus(c, v.M);
    // The radius is stored positive and shown negative, the sign of a mirror concave towards the
    // incoming light.
    c.Label("LbR1Val").Text = FormatReal(6, 2, -v.R1);
    c.Label("LbE1Val").Text = FormatReal(6, 4, NegateNonZero(v.E1));
    ShowCorrectorSystem(c, design);
}

void SyncScrollBars(TDesignerControls& c)
{
    SyncMeniscusBars(c, V().M);
    // The factor must equal the bar's scale in the kind's table: a conic of 0.25 stands at
    // position 250.
    c.ScrollBar("E1ScrollBar").SetPosition(RoundEven(L(V().E1) * 1000));
}

// The bars' recomputations (none of them reads the edits but the thickness
// bar, which shows its value in its edit).
void BendingScrolled(TDesignerControls&)
{
    TMaksutovCamValues& v = V();
    Targets(v.M);
    // The residuals are taken at M.X, the location left by the last solve or by the location bar;
    // Q itself is kept and not searched for.
    ReevaluateMeniscus(v.M, N(), v.F1, v.D);
}

// Kc scales only the power from which the two radii are found, so bending, location and residuals
// stay as they are. Doubling Kc halves both radii.
void CorrectionFactorScrolled(TDesignerControls&) { MeniscusFaces(V().M, V().D); }

void ThicknessScrolled(TDesignerControls& c)
{
    // Solve takes the thickness from V() and not from the edit, so the edit is set only to keep
    // the two in step. As this is a whole solve, a conic set by its bar goes back to zero.
    c.Edit("EdTc").Value = V().M.Tc;
    Solve(c);
    ShowNotice(c);
}

void LocationScrolled(TDesignerControls& c)
{
    TMaksutovCamValues& v = V();
    // The image lies F1 in front of the mirror. With F1 1000 and the corrector at 800 it falls on
    // the sky side of the meniscus; this only warns, and the recomputation goes on.
    if (std::fabs(v.F1) > v.M.Dc) ShowErrorText(c, OutsideCorrectorText);
    // The bar changes the single-precision Dc, but the residuals are evaluated at X, so X has to
    // follow before the reevaluation.
    v.M.X = v.M.Dc;
    Targets(v.M);
    ReevaluateMeniscus(v.M, N(), v.F1, v.D);
}

// For the conic bar: no other stored value is derived from E1, which the build and the report read
// directly.
void Nothing(TDesignerControls&) {}

// Loading and saving both walk this table, so an edit added here is carried both ways.
const std::pair<const char*, float TMaksutovCamRec::*> RecordEdits[] = {{"EdD1", &TMaksutovCamRec::EdD1},
                                                                        {"EdF1", &TMaksutovCamRec::EdF1},
                                                                        {"EdTc", &TMaksutovCamRec::EdTc},
                                                                        {"Edw", &TMaksutovCamRec::Edw}};

void RecordToControls(TDesignerControls& c)
{
    const TMaksutovCamRec& r = Rec();
    for (const auto& [edit, field] : RecordEdits) c.Edit(edit).Value = r.*field;
    c.Combo("ComboCorrection").ItemIndex = r.ComboCorrection;
    LoadCorrectorSettings(r.Glass, r.GlassCatalog, r.WLp);
}

void ControlsToRecord(const TDesignerControls& c)
{
    TMaksutovCamRec& r = Rec();
    for (const auto& [edit, field] : RecordEdits) r.*field = c.Input(edit);
    r.ComboCorrection = Correction(c);
    SaveCorrectorSettings(r.Glass, r.GlassCatalog, r.WLp);
}

// The record keeps the primary wavelength of the window's design, which the
// wavelength editor may have changed.
void DesignToRecord(const TDsgDataObj& design) { Rec().WLp = design.PrimaryWL; }

TDesignerReport Report(const TDsgDataObj& design) { return MaksutovCameraReport(V(), design); }

// The label names here must be those that ShowResults, ShowMeniscus and ShowCorrectorSystem fill;
// an entry with an empty name is a heading.
std::vector<TResultDef> Results()
{
    std::vector<TResultDef> rows = MeniscusResults("Spherical Aberration");
    rows.insert(rows.end(), {{"", "Primary Mirror Data"}, {"LbR1Val", "Primary Curv. Radius"}, {"LbE1Val", "Primary Conic"}});
    for (const TResultDef& row : CorrectorSystemResults()) rows.push_back(row);
    return rows;
}

}  // namespace

std::string SolveMaksutovCamera(TMaksutovCamValues& v, int correction, L n)
{
    Mirror(v);
    TMaksutovMeniscus& m = v.M;
    Targets(m);
    const bool corrects = correction == mkAstigmatism || correction == mkBalanced;
    // The message is chosen only after the meniscus has been computed in full, so the values are
    // filled in even when a message is returned. Coma sets neither stop and returns no message.
    SolveMeniscus(m, n, v.F1, v.D, correction, {.AtZero = corrects, .Beyond = corrects});
    if (!corrects) return {};
    if (m.Dc == 0) return correction == mkAstigmatism ? ZeroLocationAstigmatismText : ZeroLocationBalanceText;
    if (m.Dc > 2 * L(v.F1)) return LocationTooLongText;
    return {};
}

void BuildMaksutovCamera(const TMaksutovCamValues& v, TDsgDataObj& design)
{
    design.Title = "Maksutov Camera";
    design.ApertureValue = v.D;
    design.SetEFL(v.F1);
    design.UpdateAperture(v.F1);
    // The meniscus fills surfaces 0 to 3, which is why the mirror starts at index 4; the image is
    // left as number 5.
    BuildMeniscus(v.M, v.D, design);
    BuildCameraMirror(design, 4, {v.D1, v.R1, v.E1, v.F1, v.L1});
    // The ratio uses the corrector's diameter, the aperture of the system: 1000 / 150 is about
    // 6.67.
    FinishCorrectorDesign(design, v.D, Div(double(v.F1), double(v.D)));
}

TDesignerReport MaksutovCameraReport(const TMaksutovCamValues& v, const TDsgDataObj& design)
{
    std::vector<TReportRow> rows = MeniscusReportRows(v.M, v.D, 2);
    // This ratio is the mirror's own, on its larger diameter: 1000 / 165.71 is about 6.03. A
    // mirror not yet solved has D1 zero and reports 0 instead of dividing.
    const double ratio = v.D1 != 0 ? double(v.F1) / v.D1 : 0;
    const std::vector<TReportRow> mirror =
        PrimaryMirrorRows({.D1 = v.D1, .F1 = v.F1, .A1 = ratio, .R1 = v.R1, .X1 = v.X1, .E1 = v.E1, .L1 = v.L1});
    rows.insert(rows.end(), mirror.begin(), mirror.end());
    const std::vector<TReportRow> system = CameraSystemRows(design, v.w);
    rows.insert(rows.end(), system.begin(), system.end());
    return {rows, SeidelSection(v.M.r1, v.M.r2, v.M.r3)};
}

const TDesignerKind& MaksutovCameraKind()
{
    // Built once, at the first call; the accessors look up V() each time they run. A bar's scale
    // is the number of steps per unit, so the bending bar's 200000 steps at 1000 cover Q from 0 to
    // 200, the range of the bending search. The same factors appear in SyncScrollBars and
    // SyncMeniscusBars and must change together with these.
    static const TDesignerKind kind{
        .FormName = "FrmMaksutovCamera",
        .ClassName = "TFrmMaksutovCamera",
        .Caption = " Maksutov Camera Design",
        .TypeCode = 9,
        .SurfaceCount = 6,
        .WavelengthKind = 1,
        .Thumbnails = TThumbnailSet::SpotAndSphChr,
        .Corrector = true,
        .SolveHint = "Calculate Maksutov Camera design data",
        .DataGroup = "GbDsgData",
        .DataCaption = "Maksutov Camera Data",
        .ApplyHint = "Apply Maksutov Camera design data",
        .CloseHint = "Close Maksutov Camera design",
        .LayoutHint = "Maksutov Camera optical schema",
        .ReportHint = "Maksutov Camera specifications",
        .Inputs = {{"EdD1", "Corrector Diameter ", 150, utMetric, "Enter corrector clear diameter"},
                   {"EdF1", "Primary Focal Length", 1000, utMetric, "Enter primary focal length"},
                   {"Edw", "Half Field Angle", 0.45, utAngular, "Enter design half field angle"},
                   {"EdTc", "Corrector Thickness", 20, utMetric, "Enter corrector thickness"}},
        .Combos = {{"ComboCorrection",
                    "System with",
                    {"Corrected Coma", "Corrected Astigmatism", "Balanced Coma-Astigmatism"},
                    mkComa,
                    "Select aberration correction"}},
        .ScrollBars = {{"QScrollBar", "Bending Factor", "Corrector bending factor", 0, 200000, 0, 100, 1000, nullptr,
                        BendingScrolled, "", "", []() -> double& { return V().M.Q; }},
                       {"TcScrollBar", "Corrector Tickness", "Corrector thickness change", 5, 100, 5, 5, 1,
                        []() -> float& { return V().M.Tc; }, ThicknessScrolled},
                       {"DcScrollBar", "Corrector Location", "Corrector location change", 0, 50000, 10, 5, 10,
                        []() -> float& { return V().M.Dc; }, LocationScrolled},
                       {"E1ScrollBar", "Primary Conic", "Primary mirror eccentricity change", 0, 10000, 0, 5, 1000,
                        []() -> float& { return V().E1; }, Nothing},
                       {"KcScrollBar", "Correction Factor", "Secondary magnification change", 1, 10000, 1, 5, 1000, nullptr,
                        CorrectionFactorScrolled, "", "", []() -> double& { return V().M.Kc; }}},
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
        // A new window starts every window of the kind at the meniscus's own power.
        .Created = [](TDesignerControls&, TDsgDataObj&) { V().M.Kc = 1; },
        .Solved = [](TDesignerControls& c, TDsgDataObj&) { ShowNotice(c); },
        .DesignToRecord = DesignToRecord,
        .WindowHint = "Maksutov camera design",
        .LoadHint = "Load from file costum dialog settings",
        .SaveHint = "Save to file costum dialog settings",
    };
    return kind;
}
