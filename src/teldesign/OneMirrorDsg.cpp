/*
 * Turns four inputs into a Newtonian telescope and gives the designer window a table of callbacks
 * to drive it. ReadInputs copies the edits into the shared values behind V(), Solve derives the
 * rest from them, and the build and the report then only read them. ShowResults also takes the
 * F-number from the design, so a build has to come before it. The scroll bars change single values
 * and rerun either the full solve or only the Seidel coefficients.
 */
#include "teldesign/OneMirrorDsg.h"

#include <cmath>
#include <memory>

#include "base/CheckedMath.h"
#include "base/FormatReal.h"
#include "config/SettingsRecords.h"
#include "core/DsgDataObj.h"
#include "optics/tools/EditHelpers.h"
#include "teldesign/DesignerMath.h"
#include "teldesign/TelDesignState.h"

namespace {

using L = long double;

TOneMirrorValues& V() { return TelDesigns.OneMirror; }
TOneMirrorRec& Rec() { return SettingsRecs.Telescope.OneMirror; }

int MirrorType(const TDesignerControls& c) { return c.Combo("ComboMirror").ItemIndex; }
bool AddDiaphragm(const TDesignerControls& c) { return c.Check("CbAddAD").Checked; }

void ReadInputs(const TDesignerControls& c)
{
    V().D1 = c.Input("EdD1");
    V().F1 = c.Input("EdF1");
    V().p = c.Input("Edp");
    V().w = c.Input("Edw");
}

// Works from V() and the two choices, not from the edits, so a focal length or back working
// distance moved by its bar is not overwritten by the edit's older value.
void Solve(const TDesignerControls& c) { SolveOneMirror(V(), MirrorType(c), AddDiaphragm(c)); }

void Build(const TDesignerControls& c, TDsgDataObj& design) { BuildOneMirror(V(), AddDiaphragm(c), design); }

void ShowResults(TDesignerControls& c, const TDsgDataObj& design)
{
    const TOneMirrorValues& v = V();
    const auto show = [&](const char* label, int width, int decimals, double x) {
        c.Label(label).Text = FormatReal(width, decimals, x);
    };
    show("LbS1Val", 6, 4, v.S1);
    show("LbS2Val", 6, 4, v.S2);
    show("LbS3Val", 6, 4, v.S3);
    show("LbDmVal", 6, 2, v.Dm);
    show("LbE1Val", 6, 3, NegateNonZero(v.E1sq));
    show("LbLAVal", 6, 2, v.LA);
    show("LbCOVal", 5, 2, v.E2w);
    show("LbF1Val", 6, 2, v.F1);
    show("LbpVal", 6, 2, v.p);
    show("LbFNVal", 6, 2, design.FNumber);
    show("LbXdVal", 6, 2, v.Xd);
}

void SyncScrollBars(TDesignerControls& c)
{
    const TOneMirrorValues& v = V();
    // The multipliers repeat the scales of the bars in OneMirrorKind (10, 1000, 10 and 1) and must
    // change with them: F1 = 1200 stands at 12000, a paraboloid's E1sq = 1 at 1000.
    c.ScrollBar("F1ScrollBar").SetPosition(RoundEven(L(v.F1) * 10));
    c.ScrollBar("E1ScrollBar").SetPosition(RoundEven(L(v.E1sq) * 1000));
    c.ScrollBar("pScrollBar").SetPosition(RoundEven(L(v.p) * 10));
    TScrollBarState& xd = c.ScrollBar("XdScrollBar");
    // The range follows R1 before the position is set, since a newly solved diaphragm stands at
    // R1, the very end of the range.
    xd.SetRange(1, RoundEven(v.R1));
    xd.SetPosition(RoundEven(v.Xd));
}

void ShowDiaphragm(TDesignerControls& c, bool shown)
{
    for (const char* name : {"LbXd", "LbXdVal"}) c.Label(name).Visible = shown;
    c.ScrollBar("XdScrollBar").Visible = shown;
}

// A null or empty name means that both choices were set together. The diaphragm goes with a
// sphere, so ticking it selects and locks the spherical type, and choosing a paraboloid clears and
// disables it.
void ChoiceMade(const char* control, TDesignerControls& c)
{
    TComboState& mirror = c.Combo("ComboMirror");
    TCheckState& diaphragm = c.Check("CbAddAD");
    const std::string changed = control ? control : "";
    if (changed == "CbAddAD") {
        mirror.ItemIndex = diaphragm.Checked ? mirrorSpherical : mirrorParaboloidal;
        mirror.Enabled = !diaphragm.Checked;
        ShowDiaphragm(c, diaphragm.Checked);
        return;
    }
    // The mirror type, and after Load and Restore everything that depends on
    // the choices (without changing the choices themselves).
    diaphragm.Enabled = mirror.ItemIndex == mirrorSpherical;
    // Comes before the block below, which reads the tick: a loaded paraboloid with the diaphragm
    // ticked ends up unticked, with the mirror type enabled and the bar hidden.
    if (!diaphragm.Enabled) diaphragm.Checked = false;
    if (changed.empty()) {
        mirror.Enabled = !diaphragm.Checked;
        ShowDiaphragm(c, diaphragm.Checked);
    }
}

void RecordToControls(TDesignerControls& c)
{
    c.Edit("EdD1").Value = Rec().EdD1;
    c.Edit("EdF1").Value = Rec().EdF1;
    c.Edit("Edp").Value = Rec().Edp;
    c.Edit("Edw").Value = Rec().Edw;
    c.Combo("ComboMirror").ItemIndex = Rec().ComboMirror;
    c.Check("CbAddAD").Checked = Rec().CbAddAD != 0;
}

void ControlsToRecord(const TDesignerControls& c)
{
    Rec().EdD1 = c.Input("EdD1");
    Rec().EdF1 = c.Input("EdF1");
    Rec().Edp = c.Input("Edp");
    Rec().Edw = c.Input("Edw");
    Rec().ComboMirror = MirrorType(c);
    Rec().CbAddAD = AddDiaphragm(c) ? 1 : 0;
}

// F1 moves the diaphragm's range with it (before the solve, so a range
// that cannot be is the scroll's error).
void F1Scrolled(TDesignerControls& c)
{
    // Uses 2 F1 because V().R1 still belongs to the previous focal length until Solve runs.
    c.ScrollBar("XdScrollBar").SetMax(RoundEven(2 * L(V().F1)));
    Solve(c);
}

// Serves the eccentricity and diaphragm bars; the sagitta, the diagonal and the obstruction stay
// as last solved. A full solve here would undo the bar, as it sets E1sq to 0 or 1 and Xd to R1 or
// 0.
void SeidelOnly(TDesignerControls&) { OneMirrorSeidel(V()); }

void SolveAgain(TDesignerControls& c) { Solve(c); }

TDesignerReport Report(const TDsgDataObj&) { return OneMirrorReport(V()); }

}  // namespace

// Reads D1, F1, p and w from v and overwrites the other fields. R1 and X1 come first because the
// diagonal depends on the depth of the rim. With D1 = 150, F1 = 1200, p = 200, w = 0.45 and a
// paraboloid, R1 = 2400, X1 = 1.17 and L1 = 18.85.
void SolveOneMirror(TOneMirrorValues& v, int mirrorType, bool addDiaphragm)
{
    v.R1 = static_cast<float>(2 * L(v.F1));
    v.Dm = static_cast<float>(L(v.F1) - v.p);
    const L r = L(v.D1) / 2;
    if (mirrorType == mirrorSpherical) {
        // The exact sagitta of a sphere; D1 > 4 F1 would make the root's argument negative. The
        // widened factor keeps the square of R1 from being rounded to Single before r * r is
        // subtracted.
        v.X1 = static_cast<float>(v.R1 - Sqrt(L(v.R1) * v.R1 - r * r));
        v.E1sq = 0;
    } else {
        v.X1 = static_cast<float>(Div(r * r * 0.5L, L(v.R1)));
        v.E1sq = 1;
    }
    v.Xd = addDiaphragm && v.E1sq == 0 ? v.R1 : 0;
    v.L1 = static_cast<float>(TanDeg(v.w) * 2 * v.F1);
    // The light cone's half width at a distance z from the focus is L1 / 2 + z b / (2a). A
    // 45-degree plane crossing the axis at z = p meets its two sides at n / (2a - b) and n / (2a +
    // b) from the axis. In the example a = 1198.83, b = 131.15 and n = 48828, which gives 21.54
    // and 19.31.
    const auto a = static_cast<float>(L(v.F1) - v.X1);
    const auto b = static_cast<float>(L(v.D1) - v.L1);
    const auto n = static_cast<float>(L(v.L1) * a + L(v.p) * b);
    const L inner = Div(L(n), 2 * L(a) - b), outer = Div(L(n), 2 * L(a) + b);
    // The two distances add up to the minor axis, 40.85. The 45-degree tilt stretches it to a
    // major axis of 57.77, and half their difference, 1.12, is the centre's offset. Squaring 40.85
    // / 150 gives an obstruction of 7.42 per cent of the area.
    v.LA = static_cast<float>(inner + outer);
    v.BA = static_cast<float>(std::sqrt(2.0L) * v.LA);
    v.BC = static_cast<float>((inner - outer) * 0.5L);
    const L obstruction = Div(L(v.LA), L(v.D1));
    v.E2w = static_cast<float>(obstruction * obstruction * 100);
    OneMirrorSeidel(v);
}

void OneMirrorSeidel(TOneMirrorValues& v)
{
    // A sphere with its diaphragm at R1 has xd = 2, so S1 = 1, S2 = 2 - 2 = 0 and S3 = 4 + 4 - 8 =
    // 0. A paraboloid without one gives 0, 2 and 4.
    const L sphere = 1 - L(v.E1sq);
    const L xd = Div(L(v.Xd), L(v.F1));
    v.S1 = static_cast<float>(sphere);
    v.S2 = static_cast<float>(2 - sphere * xd);
    v.S3 = static_cast<float>(xd * xd * sphere + (4 - 4 * xd));
}

void BuildOneMirror(const TOneMirrorValues& v, bool addDiaphragm, TDsgDataObj& design)
{
    design.Title = "Newtonian Telescope";
    design.ApertureValue = v.D1;
    design.SetEFL(v.F1);
    design.UpdateAperture(v.F1);
    TSurfaceObj& s = design.Surfaces;
    s.GetItem(0)->Thickness = 0;
    TSurfDataObj& aperture = *s.GetItem(1);
    aperture.SemiDiameter = v.D1 / 2.0;
    // Xd = 0 means no diaphragm; the aperture surface then stands one focal length in front of the
    // mirror.
    aperture.Thickness = v.Xd != 0 ? v.Xd : v.F1;
    TSurfDataObj& primary = *s.GetItem(2);
    primary.Glass = "MIRROR";
    primary.SemiDiameter = v.D1 / 2.0;
    primary.Radius = -static_cast<double>(v.R1);
    primary.Conic = NegateNonZero(v.E1sq);
    primary.Thickness = -static_cast<double>(v.F1);
    TSurfDataObj& image = *s.GetItem(3);
    image.SemiDiameter = v.L1 / 2.0;
    image.Thickness = 0;
    design.SetStopSurface(1);
    design.UpdateRefractiveIndices();
    s.Renumber();
    std::string text = "This is " + FormatReal(5, 2, v.D1) + " mm, F/" + FormatReal(5, 2, Div(double(v.F1), double(v.D1))) +
                       " " + design.Title + ", designed with VIRON easy telescope designer.";
    // The flag decides only this sentence; the stop's distance was taken from Xd above.
    if (addDiaphragm) text += " The aperture stop location allows to correct the coma.";
    design.Description = {text};
}

TDesignerReport OneMirrorReport(const TOneMirrorValues& v)
{
    const double ratio = v.D1 != 0 ? double(v.F1) / v.D1 : 0;
    std::vector<TReportRow> rows =
        PrimaryMirrorRows({.D1 = v.D1, .F1 = v.F1, .A1 = ratio, .R1 = v.R1, .X1 = v.X1, .E1 = v.E1sq, .L1 = v.L1});
    rows.insert(rows.end(), {{"LA", "Little Axis of the Secondary Mirror", v.LA, 2},
             {"BA", "Big Axis of the Secondary Mirror", v.BA, 2},
             {"BC", "Diagonal Displacement of the Secondary Mirror Center", v.BC, 2},
             {"D", "Mirror Separation", v.Dm, 2},
             {"BWD", "Back Working Distance", v.p, 2},
             {"E2w", "Central Obstruction [LA/D1] in [%]", v.E2w, 2},
             {"2w", "Unvignetted Field Angle in Degrees [\xB0]", 2.0 * v.w, 2}});
    return {rows, SeidelSection(v.S1, v.S2, v.S3)};
}

// The table is built on the first call and shared afterwards. Its lambdas fetch the values when
// they are called, so it holds no design data itself.
const TDesignerKind& OneMirrorKind()
{
    static const TDesignerKind kind{
        .FormName = "FrmOneMirrorDsg",
        .ClassName = "TFrmOneMirrorDsg",
        .Caption = "One Mirror Telescope Design",
        .TypeCode = 1,
        .SurfaceCount = 4,
        .WavelengthKind = 0,
        .Thumbnails = TThumbnailSet::Spot,
        .SeidelLabels = true,
        .GeneralHint = "General newtonian data",
        .SolveHint = "Calculate Newtonian design data",
        .DataGroup = "GbOneMirrorData",
        .DataCaption = "Newtonian",
        .ApplyHint = "Apply newtonian design data",
        .CloseHint = "Close newtonian design",
        .LayoutHint = "Newtonian optical schema",
        .ReportHint = "Newtonian specifications",
        .Inputs = {{"EdD1", "Primary Mirror Diameter", 150, utMetric, "Enter primary clear diameter"},
                   {"EdF1", "Primary Mirror Focal Length", 1200, utMetric},
                   {"Edp", "Back Working Distance", 200, utMetric},
                   {"Edw", "Half Field Angle", 0.45, utAngular}},
        .Combos = {{"ComboMirror", "Primary Mirror Type", {"Spherical", "Paraboloidal"}, mirrorParaboloidal}},
        .Checks = {{"CbAddAD", "Add Aperture Diaphragm", false,
                    "Add aperture diaphragm to correct coma, if spherical primary is used"}},
        .ScrollBars = {{"F1ScrollBar", "Primary Focal Length", "Primary focal length change", 1, 100000, 10, 5, 10,
                        []() -> float& { return V().F1; }, F1Scrolled},
                       {"E1ScrollBar", "Primary Eccentricity", "Primary eccentricity change", -10000, 10000, 0, 5,
                        1000, []() -> float& { return V().E1sq; }, SeidelOnly},
                       {"pScrollBar", "BWD", "Back working distance  change", 0, 10000, 10, 5, 10,
                        []() -> float& { return V().p; }, SolveAgain},
                       {"XdScrollBar", "AD Location", "Aperture diafragm location change", 1, 200000, 1, 5, 1,
                        []() -> float& { return V().Xd; }, SeidelOnly, "LbXd", "LbXdVal"}},
        .Results = {{"LbF1Val", "F1"},
                    {"LbpVal", "BWD"},
                    {"LbFNVal", "F/#"},
                    {"LbDmVal", "Mirrors Separation"},
                    {"LbE1Val", "Primary Eccentricity"},
                    {"LbLAVal", "Diagonal minor axis"},
                    {"LbCOVal", "Central Obstr. [%]"}},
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
    };
    return kind;
}
