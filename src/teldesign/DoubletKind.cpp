// The achromatic doublet designer's row of the frame: its controls, the
// routines over its working values and its record of "TELDSG.CFG".
#include <cmath>

#include "base/FormatReal.h"
#include "config/SettingsRecords.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "teldesign/CorrectorGlass.h"
#include "teldesign/DesignerFrame.h"
#include "teldesign/DesignerMath.h"
#include "teldesign/DoubletDsg.h"
#include "teldesign/LensDesigners.h"
#include "teldesign/TelDesignState.h"

namespace {

using L = long double;

// The one working set that the routines below read and change; it returns a reference, so changes
// last between calls.
TDoubletValues& V() { return TelDesigns.Doublet; }
TDoubletRec& Rec() { return SettingsRecs.Telescope.Doublet; }

// The choice is not kept among the working values but read from the check box whenever it is
// needed.
bool Cemented(const TDesignerControls& c) { return c.Check("CbCemented").Checked; }

// Recomputes the differences before showing them, so it can be called straight after a change of
// glass.
void ShowDifferences(TDesignerControls& c)
{
    DoubletDifferences(V());
    c.Label("LbdPfeVal").Text = FormatReal(2, 4, V().dPfe);
    c.Label("LbdVeVal").Text = FormatReal(2, 3, V().dVe);
}

void ReadInputs(const TDesignerControls& c)
{
    // The differences of glasses that another window of the kind chose
    // meanwhile; the results show them.
    DoubletDifferences(V());
    // Solve takes these five from the working values, not from the edits, so they must be stored
    // before it runs. For a cemented doublet it then sets Ta to 0, whatever was entered.
    V().D = c.Input("EdDiam");
    V().F = c.Input("EdF");
    V().Te = c.Input("EdTe");
    V().Tc = c.Input("EdTc");
    V().Ta = c.Input("EdTa");
}

void Solve(const TDesignerControls& c) { SolveDoublet(V(), Cfg.Wo, Cemented(c)); }

void Build(const TDesignerControls&, TDsgDataObj& design) { BuildDoublet(V(), design); }

void ShowResults(TDesignerControls& c, const TDsgDataObj& design)
{
    // Radii, thicknesses and lens focal lengths are the formulas' values, while the effective and
    // back focal lengths and the focal ratio come from the design, which must therefore have been
    // built from the current values.
    const TDoubletValues& v = V();
    const struct {
        const char* Label;
        int Width, Decimals;
        double Value;
    } rows[] = {{"LbdRVal", 6, 4, v.k},    {"LbdPVal", 6, 4, v.q},         {"LbR1Val", 6, 2, v.R1},
                {"LbR2Val", 6, 2, v.R2},   {"LbTc1Val", 6, 4, v.Tc1},      {"LbF1Val", 6, 2, v.F1},
                {"LbR3Val", 6, 2, v.R3},   {"LbR4Val", 6, 2, v.R4},        {"LbTc2Val", 6, 4, v.Tc2},
                {"LbF2Val", 6, 2, v.F2},   {"LbTaVal", 2, 2, v.Ta},        {"LbFVal", 5, 2, design.EFL},
                {"LbBFLVal", 5, 2, design.GetBFL()}, {"LbFNVal", 2, 2, design.FNumber}};
    for (const auto& row : rows) c.Label(row.Label).Text = FormatReal(row.Width, row.Decimals, row.Value);
    ShowDifferences(c);
}

void SyncScrollBars(TDesignerControls& c)
{
    // Bars hold whole numbers, so each value is multiplied by the scale in its ScrollBars row of
    // DoubletKind, and the two must agree: a ratio of 1.02 becomes 10200, an air space of 2
    // becomes 200, and R1 = 1333.33 becomes 1333.
    const TDoubletValues& v = V();
    if (!Cemented(c)) {
        c.ScrollBar("dRScrollBar").SetPosition(RoundEven(L(v.k) * 10000));
        c.ScrollBar("TaScrollBar").SetPosition(RoundEven(L(v.Ta) * 100));
    }
    c.ScrollBar("R1ScrollBar").SetPosition(RoundEven(v.R1));
    c.ScrollBar("dFScrollBar").SetPosition(RoundEven(L(v.q) * 10000));
    c.ScrollBar("TeScrollBar").SetPosition(RoundEven(L(v.Te) * 100));
    c.ScrollBar("TcScrollBar").SetPosition(RoundEven(L(v.Tc) * 100));
}

// The ratio and air-space controls serve only an air-spaced doublet.
void ChoiceMade(const char*, TDesignerControls& c)
{
    // The name of the changed control is not needed, as the check box is read afresh.
    const bool spaced = !Cemented(c);
    for (const char* label : {"LbdR", "LbTaOpt", "LbdRVal"}) c.Label(label).Enabled = spaced;
    for (const char* bar : {"dRScrollBar", "TaScrollBar"}) c.ScrollBar(bar).Enabled = spaced;
}

// The radius checks of the scrolls: the message, and the scroll ends.
void CheckRadius(float radius, const char* message)
{
    // The sign does not matter and a radius equal to the diameter passes: with D = 150, -150 is
    // accepted and -149 refused.
    if (std::fabs(radius) < V().D) throw EScrollRefused(message);
}

// The second lens again from R3, once R3 passed its check.
void SecondLensChecked(TDesignerControls&)
{
    // R3 is checked before it serves as a divisor, and R4 before the sagittas are taken from it.
    // DoubletSecondLens then works out the same R4 again and adds F2.
    CheckRadius(V().R3, DoubletR3Message);
    DoubletBackRadius(V());
    CheckRadius(V().R4, DoubletR4Message);
    DoubletSecondLens(V());
    DoubletThicknesses(V());
}

void R1Scrolled(TDesignerControls& c)
{
    TDoubletValues& v = V();
    // Stricter than CheckRadius: R1 must exceed the diameter, and the negated comparison also
    // refuses a value that is no number.
    if (!(std::fabs(v.R1) > v.D)) throw EScrollRefused(DoubletR1Message);
    DoubletFirstLens(v);
    c.ScrollBar("dRScrollBar").SetPosition(RoundEven(L(v.k) * 10000));
    // The ratio k is kept, so a new R1 moves R2 and, through it, the whole second lens.
    v.R3 = ToSingle(L(v.k) * v.R2);
    DoubletSecondLens(v);
    DoubletThicknesses(v);
}

void RatioScrolled(TDesignerControls& c)
{
    // The first lens stays as it is: with R2 = -436.3, a ratio of 1.05 gives R3 of about -458.1.
    V().R3 = ToSingle(L(V().k) * V().R2);
    SecondLensChecked(c);
}

// A new power ratio changes the objective's focal length; the second
// lens's back radius follows it, its thickness stays.
void PowerScrolled(TDesignerControls&)
{
    TDoubletValues& v = V();
    // F1 is held and the two thin lenses are combined by 1 / F = 1 / F1 + 1 / F2. With F1 =
    // 674.35, q = -1.5 gives F2 of about -1011.5 and F of about 2023; as q nears -1 the powers
    // cancel and F grows without bound. The new F stays in the working values until ReadInputs
    // stores the edit's value again.
    v.F2 = ToSingle(L(v.q) * v.F1);
    v.F = ToSingle(Div(L(v.F1) * v.F2, L(v.F1) + v.F2));
    DoubletBackRadius(v);
}

// Lenses that touch take the same radius.
void AirSpaceScrolled(TDesignerControls& c)
{
    // Position 10000 is the ratio 1 at that bar's scale. Opening the gap again does not bring the
    // former ratio back: k stays 1 until something else changes it.
    if (V().Ta == 0) {
        V().k = 1;
        c.ScrollBar("dRScrollBar").SetPosition(10000);
        V().R3 = V().R2;
    }
    SecondLensChecked(c);
}

// Serves both thickness bars. It starts over from R1 = 2F / 3, so an R1 set by its own bar is
// replaced, while the ratio k is kept.
void ThicknessScrolled(TDesignerControls&) { DoubletFromBending(V()); }

TDesignerReport Report(const TDsgDataObj& design) { return DoubletReport(V(), design); }

// Declared ahead because ShowGlasses needs it, while its definition has to follow the button and
// label tables.
const TLensDesignerDef& Lenses();

void ShowGlasses(TDesignerControls& c)
{
    ShowGlassNames(Lenses(), c);
    ShowDifferences(c);
}

void Created(TDesignerControls& c, TDsgDataObj& design)
{
    // The default glasses must be in the working values before ShowGlasses, which displays the
    // names and differences from there.
    LoadDefaultGlassCatalog(design);
    SetDoubletDefaultGlasses(V());
    ShowGlasses(c);
    ShowWavelengthLabel(c, design, design.GetPrimaryWLIndex());
}

void Loaded(TDesignerControls& c, TDsgDataObj& design)
{
    // Shows the glasses as they stand, without setting defaults. The wavelength comes from the
    // settings, less one to make it an index: 2 becomes index 1.
    ShowGlasses(c);
    ShowWavelengthLabel(c, design, Cfg.WLp - 1);
}

// The defaults of the edits and glasses; the check and the bars stay.
void Restore(TDesignerControls& c, TDsgDataObj& design)
{
    RestoreLensDesign(design);
    // Goes before ShowGlasses, so that the names and differences shown are those of the restored
    // glasses.
    SetDoubletDefaultGlasses(V());
    RestoreFormDefaults(DoubletKind(), c);
    ShowGlasses(c);
    ShowWavelengthLabel(c, design, design.GetPrimaryWLIndex());
}

// One table serves both reading and writing the record, so an edit cannot be handled in one
// direction and forgotten in the other. The names are those of the kind's Inputs.
const TRecordEdit<TDoubletRec> RecordEdits[] = {
    {"EdDiam", &TDoubletRec::EdDiam},
    {"EdF", &TDoubletRec::EdF},
    {"EdTe", &TDoubletRec::EdTe},
    {"EdTc", &TDoubletRec::EdTc},
    {"EdTa", &TDoubletRec::EdTa}};

// The glasses have no edit of their own, so the working values' glasses are passed along with the
// controls, here and in ControlsToRecord.
void RecordToControls(TDesignerControls& c) { LensRecordToControls(Rec(), RecordEdits, V().Glass, c); }

void ControlsToRecord(const TDesignerControls& c) { LensControlsToRecord(c, RecordEdits, V().Glass, Rec()); }

// Listed in the order of the Glass array, first lens first. DoubletKind reads this table and the
// next at its first call, so that call must not come before these globals are constructed.
const std::vector<TGlassButtonDef> GlassButtons = {{"BtFirstLensGlass", "&First Lens Glass", "LbGlass1"},
                                                   {"BtSecondLensGlass", "&Second Lens Glass", "LbGlass2"}};
const std::vector<std::pair<const char*, const char*>> DifferenceLabels = {{"LbdPfeVal", "dPfe:"}, {"LbdVeVal", "dVe:"}};

const TLensDesignerDef& Lenses()
{
    // Built at the first call and kept. Kind takes the function itself and not its result, so
    // building this does not build the kind. Glasses hands out a view of the working values' own
    // array, so a glass written through it takes effect there directly.
    static const TLensDesignerDef def{
        .Kind = DoubletKind,
        .Buttons = GlassButtons,
        .ValueLabels = DifferenceLabels,
        .Diagram = DoubletPVLayout,
        .DiagramButton = false,
        .Glasses = []() -> std::span<TLensGlass> { return V().Glass; },
        .GlassChosen = [](size_t, TDesignerControls& c) { ShowDifferences(c); },
    };
    return def;
}

}  // namespace

const TLensDesignerDef& DoubletLenses() { return Lenses(); }

const TDesignerKind& DoubletKind()
{
    // Ties the routines above to the frame. The control names here must match the strings those
    // routines look up. Each scroll bar's getter returns a reference into the working values, and
    // the routine beside it recomputes what depends on that value; the number before the getter is
    // the scale that SyncScrollBars multiplies by.
    static const TDesignerKind kind{
        .FormName = "FrmDoubletDsg",
        .ClassName = "TFrmDoubletDsg",
        .Caption = " Achromatic Doublet Design",
        .TypeCode = 15,
        .SurfaceCount = 7,
        .WavelengthKind = 1,
        .Thumbnails = TThumbnailSet::SpotAndSphChr,
        .DataGroup = "GbDoubletData",
        .DataCaption = "Doublet Design Data",
        .Inputs = {{"EdDiam", "Doublet Diameter", 150, utMetric},
                   {"EdF", "Doublet Focal Length", 2000, utMetric},
                   {"EdTe", "Edge Thickness Positive Lens", 10, utMetric},
                   {"EdTc", "Center Thickness Negative Lens", 10, utMetric},
                   {"EdTa", "Air Space", 2, utMetric}},
        .Checks = {{.Name = "CbCemented", .Caption = "Cemented", .Default = false, .Restored = false, .InOptimize = true}},
        .ScrollBars = {{"R1ScrollBar", "R1", "", -10000, 10000, 0, 10, 1, []() -> float& { return V().R1; }, R1Scrolled},
                       {"TaScrollBar", "Air Space", "", 0, 10000, 0, 10, 100, []() -> float& { return V().Ta; },
                        AirSpaceScrolled, "LbTaOpt"},
                       {"dRScrollBar", "R3/R2 Ratio", "", 100, 20000, 1000, 10, 10000,
                        []() -> float& { return V().k; }, RatioScrolled, "LbdR", "LbdRVal"},
                       {"dFScrollBar", "F2/F1 Ratio", "", -50000, 50000, -100, 10, 10000,
                        []() -> float& { return V().q; }, PowerScrolled, "", "LbdPVal"},
                       {"TeScrollBar", "Edge Thickness", "", 0, 10000, 0, 10, 100, []() -> float& { return V().Te; },
                        ThicknessScrolled},
                       {"TcScrollBar", "Center Thickness", "", 0, 10000, 0, 10, 100, []() -> float& { return V().Tc; },
                        ThicknessScrolled}},
        .Results = {{"", "First Lens"},
                    {"LbR1Val", "R1"},
                    {"LbR2Val", "R2"},
                    {"LbTc1Val", "Tc"},
                    {"LbF1Val", "F"},
                    {"LbTaVal", "Air Space"},
                    {"", "Second Lens"},
                    {"LbR3Val", "R3"},
                    {"LbR4Val", "R4"},
                    {"LbTc2Val", "Tc"},
                    {"LbF2Val", "F"},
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
        .OwnControls = LensOwnControls(GlassButtons, DifferenceLabels, false),
        .Created = Created,
        .Loaded = Loaded,
        .Restore = Restore,
        .BackgroundEveryBuild = true,
        .AlternativeTypeCode = 16,
    };
    return kind;
}
