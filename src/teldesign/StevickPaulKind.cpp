// The Stevick-Paul designer's row of the designer frame: its controls and
// the routines over TelDesigns.StevickPaul and the array-based system.
#include <string>

#include "analysis/layout/OpticalLayout2DSchematic.h"
#include "base/FormatReal.h"
#include "config/SettingsRecords.h"
#include "core/ArraySystem.h"
#include "core/CoreGlobals.h"
#include "core/DsgDataObj.h"
#include "core/FieldDefaults.h"
#include "core/Settings.h"
#include "graphics/DeviceCanvas.h"
#include "optics/common/Selection.h"
#include "optics/common/SurfaceArrays.h"
#include "teldesign/DesignerMath.h"
#include "teldesign/StevickPaulDsg.h"
#include "teldesign/TelDesignState.h"

namespace {

using L = long double;

// Returns a reference into the shared set, so what a scroll bar writes through it is what the next
// Build, ShowResults or Report reads, with nothing to copy back.
TStevickPaulValues& V() { return TelDesigns.StevickPaul; }
TStevickPaulRec& Rec() { return SettingsRecs.Telescope.StevickPaul; }

constexpr int LayoutMargin = 25;

// Stores the inputs only. Radii, tilts and separations still belong to the previous solve until
// Solve has run on the new D1, F1, dR and Cfg.Wo.
void ReadInputs(const TDesignerControls& c)
{
    V().D1 = static_cast<double>(c.Edit("EdD1").Value);
    V().F1 = static_cast<double>(c.Edit("EdF1").Value);
    V().dR = static_cast<double>(c.Edit("EddR").Value);
    // The half field angle of every telescope designer.
    Cfg.Wo = c.Input("Edw");
}

void Solve(const TDesignerControls&) { SolveStevickPaul(V(), Cfg.Wo); }

// The spot thumbnail shows the third of the four fields; the five entries
// are the array system now, traced as Cfg.RayTraceType 0.
void Solved(TDesignerControls&, TDsgDataObj& design)
{
    SetDefaultFields(4, design, 0, Cfg.Wo);
    // The field count is read after SetDefaultFields has set the fields up: with four active, 4 -
    // 1 = 3 selects the third.
    SelectFields(design.GetActiveFieldCount() - 1, design);
    Cfg.RayTraceType = 0;
    FillStevickPaulArrays(V());
    ClearSurfaceVariableFlags();
}

void Build(const TDesignerControls&, TDsgDataObj& design)
{
    // The scroll routines below change the values but not the arrays, so the entries are filled
    // again here. Without this the design would be built from the entries of the last calculation.
    FillStevickPaulArrays(V());
    BuildStevickPaulDesign(V(), design);
}

void ShowResults(TDesignerControls& c, const TDsgDataObj&)
{
    const TStevickPaulValues& v = V();
    const auto show = [&](const char* label, int width, int decimals, double x) {
        c.Label(label).Text = FormatReal(width, decimals, x);
    };
    // Radii, diameters, separations and the focal ratio get two decimals, conics, tilts and
    // decenters four. LbFVal shows F1 because the primary's focal length is also the system's.
    // LbFNVal shows A, which for F1 = 1500 and D1 = 150 is 10.
    const struct {
        const char* Label;
        int Decimals;
        double Value;
    } rows[] = {{"LbR1Val", 2, v.R1},  {"LbR2Val", 2, v.R2},   {"LbR3Val", 2, v.R3},  {"LbE1Val", 4, v.E1},
                {"LbE2Val", 4, v.E2},  {"LbE3Val", 4, v.E3},   {"LbTx1Val", 4, v.Tx1}, {"LbTx2Val", 4, v.Tx2},
                {"LbTx3Val", 4, v.Tx3}, {"LbTx4Val", 4, v.Tx4}, {"LbTx5Val", 4, v.Tx5}, {"LbDx1Val", 4, v.Dx1},
                {"LbDx2Val", 4, v.Dx2}, {"LbDx3Val", 4, v.Dx3}, {"LbDx4Val", 4, v.Dx4}, {"LbD12Val", 2, v.D12},
                {"LbD23Val", 2, v.D23}, {"LbD34Val", 2, v.D34}, {"LbD1Val", 2, v.D1},   {"LbD2Val", 2, v.D2},
                {"LbD3Val", 2, v.D3},   {"LbFVal", 2, v.F1},    {"LbpVal", 2, v.BWD},   {"LbFNVal", 2, v.A}};
    for (const auto& row : rows) show(row.Label, 6, row.Decimals, row.Value);
    // Kept out of the table for its narrower width of 4. The label is the scroll bar's own value
    // label, not one of the Results rows.
    show("LbdRVal", 4, 2, v.dR);
}

// Puts the bars where the values are, after a solve or a scroll has changed values other than the
// scrolled one. The scales here must equal those given to Bar() in StevickPaulKind, or a bar would
// stand at a place that means another value. Tx4 has no bar, as it follows Tx3.
void SyncScrollBars(TDesignerControls& c)
{
    const TStevickPaulValues& v = V();
    const struct {
        const char* Bar;
        double Value, Scale;
    } bars[] = {{"dRScrollBar", v.dR, 1000}, {"pScrollBar", v.BWD, 100},   {"Tx1ScrollBar", v.Tx1, 1000},
                {"Tx2ScrollBar", v.Tx2, 1000}, {"Tx3ScrollBar", v.Tx3, 1000}, {"Tx5ScrollBar", v.Tx5, 1000},
                {"E1ScrollBar", v.E1, 1000},  {"E2ScrollBar", v.E2, 1000},   {"E3ScrollBar", v.E3, 1000}};
    // A position is the value times its scale, rounded to a whole number: dR = 0.40 stands at 400
    // and BWD = 250.5 at 25050. The finest step is therefore 0.001 for ratio, tilts and conics,
    // and 0.01 mm for BWD.
    for (const auto& bar : bars) c.ScrollBar(bar.Bar).SetPosition(RoundEven(L(bar.Value) * bar.Scale));
}

// dR solves again: conics, tilts, decenters and BWD return to their computed values.
void RatioScrolled(TDesignerControls& c)
{
    // Works on the D1, F1 and Cfg.Wo already stored; this routine does not read the edit fields.
    SolveStevickPaul(V(), Cfg.Wo);
    SyncScrollBars(c);
}

// Moves the fold along the path from the tertiary to its focus: D34 + BWD stays equal to F3. With
// F3 = 1000, a BWD of 300 puts the fold 700 behind the tertiary. There is no new solve here, since
// that would put the computed BWD back.
void BwdScrolled(TDesignerControls& c)
{
    V().D34 = V().F3 - V().BWD;
    SyncScrollBars(c);
}

// The fold flat turns with the tertiary.
void TertiaryTiltScrolled(TDesignerControls& c)
{
    // A tertiary tilt of 5 degrees gives the flat 40, and one of -3 gives 48.
    V().Tx4 = 45 - V().Tx3;
    SyncScrollBars(c);
}

// No other working value is derived again from the primary, secondary or image tilt, so only the
// bars are brought into line. Solving here would overwrite the tilt just set.
void TiltScrolled(TDesignerControls& c) { SyncScrollBars(c); }

// The conic is reached through the bar's DoubleVariable and no other working value follows from
// it, so nothing is left to recompute.
void ConicScrolled(TDesignerControls&) {}

// The figures come from the shared values, not from the design passed in, so scrolled tilts and
// conics appear in the report.
TDesignerReport Report(const TDsgDataObj&) { return StevickPaulReport(V(), Cfg.Wo); }

// Only the four inputs go to and from the settings record. Conics, tilts and BWD set by scroll bar
// are not part of it and come back as computed values with the next solve.
void RecordToControls(TDesignerControls& c)
{
    c.Edit("EdD1").Value = Rec().EdD1;
    c.Edit("EdF1").Value = Rec().EdF1;
    c.Edit("EddR").Value = Rec().EddR;
    c.Edit("Edw").Value = Rec().Edw;
}

void ControlsToRecord(const TDesignerControls& c)
{
    Rec().EdD1 = c.Input("EdD1");
    Rec().EdF1 = c.Input("EdF1");
    Rec().EddR = c.Input("EddR");
    Rec().Edw = c.Input("Edw");
}

// Opening the window empties the whole array system; the schema viewer has
// no picture of this telescope, so Layout stays off.
void Created(TDesignerControls& c, TDsgDataObj& design)
{
    ClearAllSurfaceEntries(design);
    c.Control("BtLayout").Enabled = false;
}

void DrawLayout(DeviceCanvas& canvas, const TDsgDataObj& design)
{
    canvas.Brush.Color = clWhite;
    canvas.Brush.Style = TBrushStyle::Solid;
    canvas.FillRect({0, 0, canvas.Width(), canvas.Height()});
    DrawOpticalLayout2D(canvas, design, LayoutMargin, canvas.Width(), canvas.Height());
}

// The reports print the title; the layouts draw the applied design's
// surfaces between object and image.
void Applying(const TDsgDataObj& design)
{
    Globals.DesignTitle = StevickPaulTitle;
    Globals.FirstSurface = 1;
    // Surface 0 is the object and Count() - 1 the image, so 15 surfaces give 13 as the last. The
    // count is taken from the design because the coordinate breaks make it larger than the five
    // array entries.
    Globals.LastSurface = design.Surfaces.Count() - 2;
}

// Fills one scroll bar row. min, max and initial are bar positions, not values: -100000 to 100000
// at scale 1000 is a tilt of -100 to 100 degrees. LargeStep is in positions too, so it moves a
// tilt by 0.01 degrees and BWD by 0.1 mm. Variable stays null because these working values are
// Doubles, reached through DoubleVariable.
TScrollBarDef Bar(const char* name, const char* caption, const char* hint, int min, int max, int initial, double scale,
                  double& (*variable)(), void (*recompute)(TDesignerControls&), const char* valueLabel = "")
{
    return {.Name = name,
            .Caption = caption,
            .Hint = hint,
            .Min = min,
            .Max = max,
            .Initial = initial,
            .LargeStep = 10,
            .Scale = scale,
            .Variable = nullptr,
            .Recompute = recompute,
            .ValueLabel = valueLabel,
            .DoubleVariable = variable};
}

}  // namespace

// The row is built on the first call and lives until the program ends, so callers may keep the
// reference.
const TDesignerKind& StevickPaulKind()
{
    // Designated initializers must follow the order in which TDesignerKind declares its members,
    // so a new entry goes in its declared place. The control names are the keys that the routines
    // above pass to Edit, Input, Label and ScrollBar; rename them in both places. TypeCode 19 is
    // the code of the Stevick-Paul button in the selection tree. The variable lambdas capture
    // nothing, so they convert to plain function pointers.
    static const TDesignerKind kind{
        .FormName = "FrmStevickPaulDsg",
        .ClassName = "TFrmStevickPaulDsg",
        .Caption = StevickPaulTitle,
        .TypeCode = 19,
        .SurfaceCount = 0,
        .WavelengthKind = 0,
        .Thumbnails = TThumbnailSet::Spot,
        .SolveHint = "Calculate Stevick-Paul design data",
        .DataGroup = "GbTelData",
        .DataCaption = "Telescope Data",
        .ApplyHint = "Apply Stevick-Paul design data",
        .CloseHint = "Close Stevick-Paul design",
        .LayoutHint = "Stevick-Paul optical schema",
        .ReportHint = "Stevick-Paul specifications",
        .Inputs = {{"EdD1", "Primary Mirror Diameter ", 150, utMetric},
                   {"EdF1", "Primary Focal Length", 1500, utMetric},
                   {"Edw", "Half Field Angle", 0.45, utAngular},
                   {"EddR", "Curvature Ratio", 0.40, utNone}},
        .ScrollBars = {Bar("dRScrollBar", "Curv. Ratio", "Curvature ratio change", 0, 1000, 0, 1000,
                           []() -> double& { return V().dR; }, RatioScrolled, "LbdRVal"),
                       Bar("pScrollBar", "BWD", "Back working distance change", 0, 100000, 0, 100,
                           []() -> double& { return V().BWD; }, BwdScrolled),
                       Bar("Tx1ScrollBar", "Primary Tilt", "Primary tilt change", -100000, 100000, 0, 1000,
                           []() -> double& { return V().Tx1; }, TiltScrolled),
                       Bar("Tx2ScrollBar", "Secondary Tilt", "Secondary tilt change", -100000, 100000, 0, 1000,
                           []() -> double& { return V().Tx2; }, TiltScrolled),
                       Bar("Tx3ScrollBar", "Tertiary Tilt", "Tertiary tilt change", -100000, 100000, 0, 1000,
                           []() -> double& { return V().Tx3; }, TertiaryTiltScrolled),
                       Bar("Tx5ScrollBar", "Image Tilt", "Image tilt change", -100000, 100000, 0, 1000,
                           []() -> double& { return V().Tx5; }, TiltScrolled),
                       Bar("E1ScrollBar", "Primary Conic", "Primary conic change", -10000, 10000, 0, 1000,
                           []() -> double& { return V().E1; }, ConicScrolled),
                       Bar("E2ScrollBar", "Secondary Conic", "Secondary conic change", -10000, 10000, 0, 1000,
                           []() -> double& { return V().E2; }, ConicScrolled),
                       Bar("E3ScrollBar", "Tertiary Conic", "Tertiary conic change", -1000, 1000, 1, 1000,
                           []() -> double& { return V().E3; }, ConicScrolled)},
        .Results = {{"LbFVal", "F"},
                    {"LbpVal", "BWD"},
                    {"LbFNVal", "F/#"},
                    {"LbR1Val", "Primary Curv. Radius"},
                    {"LbR2Val", "Secondary Curv. Radius"},
                    {"LbR3Val", "Tertiary Curv. Radius"},
                    {"LbE1Val", "Primary Conic"},
                    {"LbE2Val", "Secondary Conic"},
                    {"LbE3Val", "Tertiary Conic"},
                    {"LbD12Val", "Primary to Secondary"},
                    {"LbD23Val", "Secondary to Tertiary"},
                    {"LbD34Val", "Tertiary to Folded"},
                    {"LbD1Val", "Primary Diameter"},
                    {"LbD2Val", "Secondary Diameter"},
                    {"LbD3Val", "Tertiary Diameter"},
                    {"LbTx1Val", "Primary Tilt"},
                    {"LbTx2Val", "Secondary Tilt"},
                    {"LbTx3Val", "Tertiary Tilt"},
                    {"LbTx4Val", "Folded Tilt"},
                    {"LbTx5Val", "Image Tilt"},
                    {"LbDx1Val", "Primary Decenter"},
                    {"LbDx2Val", "Secondary Decenter"},
                    {"LbDx3Val", "Tertiary Decenter"},
                    {"LbDx4Val", "Folded Decenter"}},
        .ReadInputs = ReadInputs,
        .SolveDesign = Solve,
        .BuildDesign = Build,
        .ShowResults = ShowResults,
        .SyncScrollBars = SyncScrollBars,
        .BuildReport = Report,
        .RecordValid = []() -> uint8_t& { return Rec().Valid; },
        .RecordToControls = RecordToControls,
        .ControlsToRecord = ControlsToRecord,
        .Created = Created,
        .DrawLayoutPicture = DrawLayout,
        .BlackBackgroundSetting = true,
        .Solved = Solved,
        .Applying = Applying,
    };
    return kind;
}
