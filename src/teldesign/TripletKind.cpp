// The triplet designer's row of the frame: its controls, the routines over
// its working values and its record of "TELDSG.CFG".
#include <cmath>

#include "base/DebugLog.h"
#include "base/FormatReal.h"
#include "config/SettingsRecords.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "teldesign/CorrectorGlass.h"
#include "teldesign/DesignerFrame.h"
#include "teldesign/DesignerMath.h"
#include "teldesign/LensDesigners.h"
#include "teldesign/TelDesignState.h"
#include "teldesign/TripletDsg.h"

namespace {

using L = long double;

// The one set of working values shared by the solve, the scrolls, the labels and the report. The
// scroll routines change it in place, so each starts from what the last one left.
TTripletValues& V() { return TelDesigns.Triplet; }
TTripletRec& Rec() { return SettingsRecs.Telescope.Triplet; }

bool Cemented(const TDesignerControls& c) { return c.Check("CbCemented").Checked; }

void ReadInputs(const TDesignerControls& c)
{
    // Air spaces, ratios and R1 are not read here and keep what V() holds. A solve needs D and F
    // from here first.
    V().D = c.Input("EdDiam");
    V().F = c.Input("EdF");
    V().Te1 = c.Input("EdTe1");
    V().Tc = c.Input("EdTc");
    V().Te2 = c.Input("EdTe2");
}

// Every solve puts the radius ratios back.
void Solve(const TDesignerControls& c) { SolveTriplet(V(), Cfg.Wo, Cemented(c), true); }

// The controls are not read, so V() must be solved before the design is built from it.
void Build(const TDesignerControls&, TDsgDataObj& design) { BuildTriplet(V(), design); }

void ShowResults(TDesignerControls& c, const TDsgDataObj& design)
{
    const TTripletValues& v = V();
    // The lens rows come from V(), but the last three values come from the design, so they fit the
    // lenses only if it was built from the present values.
    const struct {
        const char* Label;
        int Width, Decimals;
        double Value;
    } rows[] = {{"LbdR1Val", 6, 4, v.k1},  {"LbdR2Val", 6, 4, v.k2},  {"LbdP1Val", 6, 4, v.q1},
                {"LbdP2Val", 6, 4, v.q2},  {"LbR1Val", 6, 2, v.R1},   {"LbR2Val", 6, 2, v.R2},
                {"LbR3Val", 6, 2, v.R3},   {"LbR4Val", 6, 2, v.R4},   {"LbR5Val", 6, 2, v.R5},
                {"LbR6Val", 6, 2, v.R6},   {"LbTc1Val", 6, 4, v.Tc1}, {"LbTc2Val", 6, 4, v.Tc2},
                {"LbTc3Val", 6, 4, v.Tc3}, {"LbF1Val", 6, 2, v.F1},   {"LbF2Val", 6, 2, v.F2},
                {"LbF3Val", 6, 2, v.F3},   {"LbTa1Val", 2, 2, v.Ta1}, {"LbTa2Val", 2, 2, v.Ta2},
                {"LbFVal", 5, 2, design.EFL}, {"LbBFLVal", 5, 2, design.GetBFL()}, {"LbFNVal", 2, 2, design.FNumber}};
    for (const auto& row : rows) c.Label(row.Label).Text = FormatReal(row.Width, row.Decimals, row.Value);
}

void SyncScrollBars(TDesignerControls& c)
{
    const TTripletValues& v = V();
    // A position is the value times the scale of the bar's definition in TripletKind, rounded to a
    // whole step: k1 = 1.04 gives 10400, an air space of 2.5 mm gives 250 and R1 = 972.03 gives
    // 972.
    const auto set = [&](const char* bar, L value) { c.ScrollBar(bar).SetPosition(RoundEven(value)); };
    // When cemented, these four bars keep their positions; ChoiceMade disables them.
    if (!Cemented(c)) {
        set("dR1ScrollBar", L(v.k1) * 10000);
        set("dR2ScrollBar", L(v.k2) * 10000);
        set("Ta1ScrollBar", L(v.Ta1) * 100);
        set("Ta2ScrollBar", L(v.Ta2) * 100);
    }
    set("R1ScrollBar", v.R1);
    set("dF1ScrollBar", L(v.q1) * 10000);
    set("dF2ScrollBar", L(v.q2) * 10000);
    set("Te1ScrollBar", L(v.Te1) * 100);
    set("TcScrollBar", L(v.Tc) * 100);
    set("Te2ScrollBar", L(v.Te2) * 100);
}

// The ratio and air-space controls serve only an air-spaced triplet.
void ChoiceMade(const char*, TDesignerControls& c)
{
    // SolveTriplet overrides both ratios and both spaces when cemented. Nothing is solved here;
    // only the controls change.
    const bool spaced = !Cemented(c);
    for (const char* label : {"LbdR1", "LbdR2", "LbTa1Opt", "LbTa2Opt", "LbdR1Val", "LbdR2Val"})
        c.Label(label).Enabled = spaced;
    for (const char* bar : {"dR1ScrollBar", "dR2ScrollBar", "Ta1ScrollBar", "Ta2ScrollBar"})
        c.ScrollBar(bar).Enabled = spaced;
}

// The radius checks of the scrolls: the message, and the scroll ends.
void CheckRadius(float radius, const char* message)
{
    // The sign does not count and a radius equal to D passes: with D = 150, -150 is accepted and
    // -149 refused. The throw puts nothing back, so what the caller stored in V() before it stays.
    if (std::fabs(radius) < V().D) throw EScrollRefused(message);
}

// A lens's focal length and back radius for the term and sum kept.
void LensFromFront(int lens)
{
    // The focal length goes first because the back radius is computed from it. It comes from the
    // glass terms again, so one set by a power ratio is replaced.
    TripletFocal(V(), lens);
    TripletBackRadius(V(), lens);
}

void R1Scrolled(TDesignerControls&)
{
    // Stricter than CheckRadius, as R1 equal to D is refused too. Testing before the recompute
    // leaves the other radii untouched when R1 is refused.
    if (!(std::fabs(V().R1) > V().D)) throw EScrollRefused(TripletR1Message);
    TripletFromR1(V());
}

// The second and third lens from R3 = k1 R2.
void Ratio1Scrolled(TDesignerControls&)
{
    TTripletValues& v = V();
    // Each radius builds on the one before, so R3 and R4 are checked before lens C is derived from
    // them. The thicknesses need both radii of a lens and wait until the checks have passed.
    TripletFrontRadius(v, 1);
    CheckRadius(v.R3, TripletR3Message);
    LensFromFront(1);
    CheckRadius(v.R4, TripletR4Message);
    TripletFrontRadius(v, 2);
    LensFromFront(2);
    CheckRadius(v.R6, TripletR6Message);
    TripletThickness(v, 1);
    TripletThickness(v, 2);
}

// The third lens from R5 = k2 R4.
void Ratio2Scrolled(TDesignerControls&)
{
    TTripletValues& v = V();
    // Lenses A and B lie in front of this ratio and keep their values.
    TripletFrontRadius(v, 2);
    LensFromFront(2);
    CheckRadius(v.R6, TripletR6Message);
    TripletThickness(v, 2);
}

// A power ratio moves the power between the lenses behind it; the
// objective's focal length stays.
void Power1Scrolled(TDesignerControls&)
{
    TTripletValues& v = V();
    // F1 stays fixed: with F1 = 900 and q1 = -0.5, F2 becomes -450.
    v.F2 = ToSingle(L(v.q1) * v.F1);
    // LensFromFront would overwrite the new F2 with the one from the glass terms, so only the back
    // radius is computed. R3 stays, R4 takes up the change and R5 follows R4.
    TripletBackRadius(v, 1);
    TripletFrontRadius(v, 2);
    LensFromFront(2);
    TripletThickness(v, 1);
    TripletThickness(v, 2);
}

void Power2Scrolled(TDesignerControls&)
{
    TTripletValues& v = V();
    // F2 is taken as it stands, so an earlier move of the first power ratio counts. The back
    // radius is again computed alone, to keep the new F3.
    v.F3 = ToSingle(L(v.q2) * v.F2);
    TripletBackRadius(v, 2);
    TripletThickness(v, 2);
}

// An air space's bar, its lens behind it and the radius checks.
struct TAirSpace {
    float TTripletValues::*Space;
    float TTripletValues::*Ratio;
    float Reset;  // the ratio a solve starts from
    const char* RatioBar;
    // Reset in steps of the ratio bar, whose scale is 10000: 1.04 becomes 10400.
    int ResetPosition;
    int Lens;
    float TTripletValues::*Front;
    float TTripletValues::*Back;
    const char* FrontMessage;
    const char* BackMessage;
};

using T = TTripletValues;
// The row number is the template argument of AirSpaceScrolled: 0 for the space from A to B, 1 for
// B to C.
constexpr TAirSpace AirSpaces[] = {
    {&T::Ta1, &T::k1, 1.04f, "dR1ScrollBar", 10400, 1, &T::R3, &T::R4, TripletR3Message, TripletR4Message},
    {&T::Ta2, &T::k2, 1.0005f, "dR2ScrollBar", 10005, 2, &T::R5, &T::R6, TripletR5Message, TripletR6Message}};

// Lenses that touch take the ratio a solve starts from; the lens behind the
// space follows its ratio.
template <int I>
void AirSpaceScrolled(TDesignerControls& c)
{
    const TAirSpace& a = AirSpaces[I];
    TTripletValues& v = V();
    // With a space above zero the ratio stays as set. The width of the space does not enter the
    // radii; BuildTriplet uses it to place the surfaces.
    if (v.*a.Space == 0) {
        v.*a.Ratio = a.Reset;
        c.ScrollBar(a.RatioBar).SetPosition(a.ResetPosition);
    }
    TripletFrontRadius(v, a.Lens);
    CheckRadius(v.*a.Front, a.FrontMessage);
    LensFromFront(a.Lens);
    CheckRadius(v.*a.Back, a.BackMessage);
    // This takes Tc as the edge of a middle lens that is not negative; the first space then
    // replaces that thickness with one from Te1.
    TripletThickness(v, a.Lens);
    // The first space measures the middle lens from the first edge thickness.
    if (I == 0 && v.F2 >= 0) v.Tc2 = ToSingle(L(v.Te1) + v.X3 + v.X4);
}

// R1 returns to its bending rule; the ratios stay.
void ThicknessScrolled(TDesignerControls& c) { SolveTriplet(V(), Cfg.Wo, Cemented(c), false); }

TDesignerReport Report(const TDsgDataObj& design) { return TripletReport(V(), design); }

void Created(TDesignerControls& c, TDsgDataObj& design)
{
    LoadDefaultGlassCatalog(design);
    SetTripletDefaultThicknesses(V());
    SetTripletDefaultGlasses(V());
    // The names are shown from V().Glass, so the default glasses must be in place first.
    ShowGlassNames(TripletLenses(), c);
    ShowWavelengthLabel(c, design, design.GetPrimaryWLIndex());
}

void Loaded(TDesignerControls& c, TDsgDataObj& design)
{
    ShowGlassNames(TripletLenses(), c);
    // The setting counts from 1 and the index from 0, so a WLp of 2 becomes index 1. No defaults
    // are set, which keeps the glasses already in V().
    ShowWavelengthLabel(c, design, Cfg.WLp - 1);
}

// The glasses and the working thicknesses; the edits keep their values.
void Restore(TDesignerControls& c, TDsgDataObj& design)
{
    RestoreLensDesign(design);
    // This also sets both air spaces to 0. Te1, Tc and Te2 become 10 in V() only, until the next
    // ReadInputs takes them from the edits.
    SetTripletDefaultThicknesses(V());
    SetTripletDefaultGlasses(V());
    ShowGlassNames(TripletLenses(), c);
    ShowWavelengthLabel(c, design, design.GetPrimaryWLIndex());
}

// Loading and saving share this table, so an edit cannot be paired with different fields in the
// two directions. Air spaces and ratios have no row here.
const TRecordEdit<TTripletRec> RecordEdits[] = {
    {"EdDiam", &TTripletRec::EdDiam},
    {"EdF", &TTripletRec::EdF},
    {"EdTe1", &TTripletRec::EdTe1},
    {"EdTc", &TTripletRec::EdTc},
    {"EdTe2", &TTripletRec::EdTe2}};

void RecordToControls(TDesignerControls& c) { LensRecordToControls(Rec(), RecordEdits, V().Glass, c); }

void ControlsToRecord(const TDesignerControls& c) { LensControlsToRecord(c, RecordEdits, V().Glass, Rec()); }

// The chosen glass in the debug output.
void GlassChosen(size_t lens, TDesignerControls&)
{
    const TLensGlass& g = V().Glass[lens];
    DebugLog(g.Name + "\r" + g.Catalog + "\r" + FormatReal(8, 5, g.NF) + "\r" + FormatReal(8, 5, g.Ne) + "\r" +
                 FormatReal(8, 5, g.NC) + "\r" + FormatReal(8, 5, g.P),
             0);
}

const std::vector<TGlassButtonDef> GlassButtons = {{"BtFirstLensGlass", "&First Lens Glass     A", "LbGlass1"},
                                                   {"BtSecondLensGlass", "&Second Lens Glass B", "LbGlass2"},
                                                   {"BtThirdLensGlass", "&Third Lens Glass    C", "LbGlass3"}};

}  // namespace

const TLensDesignerDef& TripletLenses()
{
    // Built on the first call and shared afterwards. Kind is given the function TripletKind, not
    // its result, and Glasses returns a view of V().Glass itself, so a glass written through it is
    // in the working values at once.
    static const TLensDesignerDef def{
        .Kind = TripletKind,
        .Buttons = GlassButtons,
        .ValueLabels = {},
        .Diagram = TripletPVLayout,
        .DiagramButton = true,
        .Glasses = []() -> std::span<TLensGlass> { return V().Glass; },
        .GlassChosen = GlassChosen,
    };
    return def;
}

const TDesignerKind& TripletKind()
{
    // Scale is the number of steps per unit and must match the factor in SyncScrollBars: 100 to
    // 20000 at 10000 is a ratio of 0.01 to 2, and -50000 to 50000 is -5 to 5. Variable returns a
    // reference into V(), where the recompute routine reads the value.
    const auto bar = [](const char* name, const char* caption, int min, int max, int initial, double scale,
                        float& (*variable)(), void (*recompute)(TDesignerControls&), const char* captionName = "",
                        const char* valueLabel = "") {
        return TScrollBarDef{name, caption, "", min, max, initial, 10, scale, variable, recompute, captionName, valueLabel};
    };
    // The lambdas in this row capture nothing and look up V() or Rec() when called, so the row
    // stays valid as the values change.
    static const TDesignerKind kind{
        .FormName = "FrmTripletDsg",
        .ClassName = "TFrmTripletDsg",
        .Caption = " Triplet Design",
        .TypeCode = 17,
        .SurfaceCount = 9,
        .WavelengthKind = 1,
        .Thumbnails = TThumbnailSet::SpotAndSphChr,
        .DataGroup = "GbTripletData",
        .DataCaption = "Triplet Design Data",
        .Inputs = {{"EdDiam", "Triplet Diameter", 150, utMetric},
                   {"EdF", "Triplet Focal Length", 2000, utMetric},
                   {"EdTe1", "Edge Thickness   Pos. Lens A", 10, utMetric},
                   {"EdTc", "Center Thickness Neg. Lens B", 10, utMetric},
                   {"EdTe2", "Edge Thickness   Pos. Lens C", 10, utMetric}},
        .Checks = {{"CbCemented", "Cemented", false}},
        .ScrollBars = {bar("R1ScrollBar", "R1", -10000, 10000, 0, 1, []() -> float& { return V().R1; }, R1Scrolled),
                       bar("Ta1ScrollBar", "First Air Space", 0, 10000, 0, 100, []() -> float& { return V().Ta1; },
                           AirSpaceScrolled<0>, "LbTa1Opt"),
                       bar("dR1ScrollBar", "R3/R2 Ratio", 100, 20000, 1000, 10000, []() -> float& { return V().k1; },
                           Ratio1Scrolled, "LbdR1", "LbdR1Val"),
                       bar("dF1ScrollBar", "F2/F1 Ratio", -50000, 50000, 0, 10000, []() -> float& { return V().q1; },
                           Power1Scrolled, "", "LbdP1Val"),
                       bar("Te1ScrollBar", "Edge Thickness   A", 0, 10000, 0, 100, []() -> float& { return V().Te1; },
                           ThicknessScrolled),
                       bar("TcScrollBar", "Center Thickness B", 0, 10000, 0, 100, []() -> float& { return V().Tc; },
                           ThicknessScrolled),
                       bar("dR2ScrollBar", "R5/R4 Ratio", 100, 20000, 1000, 10000, []() -> float& { return V().k2; },
                           Ratio2Scrolled, "LbdR2", "LbdR2Val"),
                       bar("dF2ScrollBar", "F3/F2 Ratio", -50000, 50000, 0, 10000, []() -> float& { return V().q2; },
                           Power2Scrolled, "", "LbdP2Val"),
                       bar("Ta2ScrollBar", "Second Air Space", 0, 10000, 0, 100, []() -> float& { return V().Ta2; },
                           AirSpaceScrolled<1>, "LbTa2Opt"),
                       bar("Te2ScrollBar", "Edge Thickness   C", 0, 10000, 0, 100, []() -> float& { return V().Te2; },
                           ThicknessScrolled)},
        .Results = {{"", "First Lens"},
                    {"LbR1Val", "R1"},
                    {"LbR2Val", "R2"},
                    {"LbTc1Val", "Tc"},
                    {"LbF1Val", "F"},
                    {"LbTa1Val", "First Air Space"},
                    {"", "Second Lens"},
                    {"LbR3Val", "R3"},
                    {"LbR4Val", "R4"},
                    {"LbTc2Val", "Tc"},
                    {"LbF2Val", "F"},
                    {"LbTa2Val", "Second Air Space"},
                    {"", "Third Lens"},
                    {"LbR5Val", "R5"},
                    {"LbR6Val", "R6"},
                    {"LbTc3Val", "Tc"},
                    {"LbF3Val", "F"},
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
        .SolveCaption = "S&olve",
        .OwnControls = LensOwnControls(GlassButtons, {}, true),
        .Created = Created,
        .Loaded = Loaded,
        .Restore = Restore,
    };
    return kind;
}
