/*
 * Paints one simulated mirror test and turns a pointer position back into millimetres on the
 * mirror. DrawPlot takes the derived test's inputs once, records why they cannot be drawn, then
 * chooses the empty disc, the through-focus series or the single pattern. The information block
 * must follow, because it prints Globals.MirrorRadius and whatever a test's DrawPattern leaves for
 * its DrawTestInfo. Readout rebuilds the plot mapping from the present settings and keeps its
 * origin in Globals.PlotOrgX and PlotOrgY.
 */
#include "mirrortest/MirrorTestWindow.h"

#include <array>
#include <initializer_list>

#include "analysis/frame/FrameTexts.h"
#include "base/Exceptions.h"
#include "base/FormatReal.h"
#include "base/UiServices.h"
#include "core/CoreGlobals.h"
#include "graphics/FloatFormat.h"
#include "graphics/RecordingCanvas.h"

namespace {

// X and Y are the pattern's centre. Its label goes 25 to the left and 65 lower: for (195, 350)
// with radius 50 that is (170, 285), 15 below the rim.
struct TThroughCell {
    double X, Y, LabelX, LabelY;
};

// Top row inside focus, the centre of curvature, bottom row outside.
constexpr TThroughCell ThroughCells[ThroughPatterns] = {
    {195, 350, 170, 285}, {320, 350, 295, 285}, {445, 350, 420, 285}, {320, 210, 295, 145},
    {195, 75, 170, 10},   {320, 75, 295, 10},   {445, 75, 420, 10},
};

// The pattern centre of a read-out coordinate: the band it lies in, or the
// centre used before on that axis.
double BandCentre(double w, std::initializer_list<std::array<double, 3>> bands, int32_t& kept)
{
    // The limits are exclusive and a gap changes nothing: 200 gives 195, while 250, between 245
    // and 270, leaves the centre of the last band hit.
    for (const auto& b : bands)
        if (w > b[0] && w < b[1]) kept = static_cast<int32_t>(b[2]);
    return kept;
}

}  // namespace

float ThroughShift(int k, float dFmax)
{
    // With dFmax = 3 the step is 1: k = 1 gives -3 + 1 = -2, k = 3 restarts at exactly 0 and k = 6
    // gives 0 + 3 = 3.
    const float step = dFmax / 3;
    float shift = k < 3 ? -dFmax : 0;
    const int steps = k < 3 ? k : k - 3;
    for (int i = 0; i < steps; ++i) shift += step;
    return shift;
}

TPatternPlace ThroughPlace(int k)
{
    const TThroughCell& c = ThroughCells[k];
    return {c.X, c.Y, ThroughSize};
}

const char* ShiftLocationText(double shift)
{
    if (shift < 0) return "Location [Inside Radius of Curvature]";
    if (shift == 0) return "Location [Radius of Curvature]";
    return "Location [Outside Radius of Curvature]";
}

void TMirrorTestWindow::DrawPlot(DeviceCanvas& canvas)
{
    const TWindowDescriptor& d = Descriptor();
    // A window without a frame setting has a null member pointer, which must be tested before Cfg
    // is read through it.
    const bool frame = d.ShowFrameSetting && Cfg.*d.ShowFrameSetting;
    TPlotterViews v = BeginPlotterPicture(canvas, d, BlackBackground(), frame);
    const TInputs in = Inputs();
    Globals.MirrorRadius = static_cast<float>(in.Mirror.R());
    problem_ = InputProblem(in);
    if (!problem_.empty())
        DrawEmptyDisc(v.Plot, {SingleX, SingleY, SingleSize}, problem_, Ink());
    else if (in.Mode == 1)
        DrawThrough(v, in);
    else
        DrawPattern(v.Plot, in, {SingleX, SingleY, SingleSize}, in.Shift);

    DrawPlotterTitle(v, in.Name, in.NameX);
    DrawMirrorInfo(v.Info, in);
    DrawTestInfo(v.Info, in);
    v.Design.StrokeText(PlotDateTimeText(Ui().Now()), clBlack, 10, 85, 7, 0);
    v.Design.StrokeText(PictureSignature, clBlack, 10, 5, 7, 0);
}

TColor TMirrorTestWindow::Ink() const
{
    // White where the picture area shows the black background through: an
    // area that swaps its colours does so itself, and a frame fills it white.
    const TWindowDescriptor& d = Descriptor();
    const bool framed = d.ShowFrameSetting && Cfg.*d.ShowFrameSetting;
    return BlackBackground() && d.PlotColorMode == TPlotColorMode::AlwaysNormal && !framed ? clWhite : clBlack;
}

void TMirrorTestWindow::DrawThrough(TPlotterViews& v, const TInputs& in)
{
    // The frame keeps commands for after the drawing; this keeps a drawing
    // that still reached here from starting inside the one under way.
    if (drawingThrough_) return;
    // The flag and its guard come after the early return, so a nested call cannot clear the outer
    // call's flag. The guard's destructor also runs when a pattern throws.
    drawingThrough_ = true;
    struct TEnd {
        TMirrorTestWindow& W;
        ~TEnd()
        {
            W.drawingThrough_ = false;
            W.ClearShift();
        }
    } end{*this};
    const TColor ink = Ink();
    for (int k = 0; k < ThroughPatterns; ++k) {
        const float shift = ThroughShift(k, in.MaxShift);
        const TThroughCell& c = ThroughCells[k];
        DrawPattern(v.Plot, in, ThroughPlace(k), shift);
        v.Plot.StrokeText("dF:" + FormatReal(5, 2, shift), ink, c.LabelX, c.LabelY, 5, 0);
        LetMessagesRun();
        if (ClosePending()) break;
    }
}

void TMirrorTestWindow::DrawMirrorInfo(TPantoGraph& info, const TInputs& in) const
{
    info.StrokeText(in.Title, clBlack, 10, 85, 7, 0);
    info.StrokeText("Mirror Diameter      : " + FormatReal(8, 2, in.Mirror.D1), clBlack, 10, 65, 6, 0);
    info.StrokeText("Radius of Curvature  : " + FormatReal(8, 2, Globals.MirrorRadius), clBlack, 10, 55, 6, 0);
    info.StrokeText("Mirror Eccentriccity : " + FormatReal(8, 3, in.Mirror.E1), clBlack, 10, 45, 6, 0);
    info.StrokeText("Central Obstruction  : " + FormatReal(8, 2, in.Mirror.CO), clBlack, 10, 35, 6, 0);
    info.StrokeText("All Lengths are in [mm]", clBlack, 10, 5, 6, 0);
}

std::optional<std::string> TMirrorTestWindow::Readout(int x, int y)
{
    const TPictureSize picture = Sizes().Picture;
    RecordingCanvas mapping(picture.Width, picture.Height);
    const TPantoGraph plot = PlotterPlotView(mapping, Descriptor());
    double wx = 0, wy = 0;
    if (!plot.DeviceToWorld(x, y, wx, wy)) return NumberedCaption();
    const TInputs in = Inputs();
    if (!InputProblem(in).empty()) return NumberedCaption();
    double scale = 0;
    if (in.Mode == 1) {
        scale = ThroughSize / in.Mirror.D1;
        // The axes are looked up separately, so (195, 210), where no pattern lies, still gets the
        // origin 195, 210 and reads as zero on both axes.
        BandCentre(wx, {{145, 245, 195}, {270, 370, 320}, {395, 495, 445}}, Globals.PlotOrgX);
        BandCentre(wy, {{300, 400, 350}, {160, 260, 210}, {25, 125, 75}}, Globals.PlotOrgY);
    } else {
        // World units per millimetre. For D1 = 150 this is 250 / 150 = 1.667, so wx = 445 reads
        // (445 - 320) / 1.667 = 75 mm, the mirror's edge.
        scale = SingleSize / in.Mirror.D1;
        Globals.PlotOrgX = static_cast<int32_t>(SingleX);
        Globals.PlotOrgY = static_cast<int32_t>(SingleY);
    }
    try {
        const std::string values[] = {"X=" + FloatToStrFixed((wx - Globals.PlotOrgX) / scale, 4, 2) + " [mm]",
                                      "Y=" + FloatToStrFixed((wy - Globals.PlotOrgY) / scale, 4, 2) + " [mm]"};
        return ReadoutCaption(NumberedCaption(), values);
    } catch (const Exception&) {
        return std::nullopt;
    }
}
