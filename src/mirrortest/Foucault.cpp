/*
 * Simulates the knife-edge test: each mirror sample is judged lit or dark by where its ray passes
 * the knife, then coloured from the chosen palette. The window class supplies the mirror, the
 * sample colours, the info texts and the key handling to its base classes, which place and animate
 * the pattern. Mirror, knife and shifts live in the shared settings, so a key or an animation step
 * changes the next picture by changing a setting.
 */
#include "mirrortest/Foucault.h"

#include "analysis/frame/WindowDescriptor.h"
#include "base/FormatReal.h"
#include "base/SpectrumLib.h"
#include "core/CoreGlobals.h"
#include "core/Settings.h"

namespace {

struct TShades {
    TColor Lit1, Lit2, Dark1, Dark2;
};

// Indexed by the source palette. A new entry also needs the palette count in
// TFoucaultDlg::ControlsToSettings raised.
constexpr TShades Palettes[] = {
    {RGB(225, 0, 0), RGB(125, 0, 0), RGB(100, 0, 0), RGB(50, 0, 0)},
    {RGB(0, 225, 0), RGB(0, 125, 0), RGB(0, 100, 0), RGB(0, 50, 0)},
    {RGB(0, 0, 225), RGB(0, 0, 125), RGB(0, 0, 100), RGB(0, 0, 50)},
    {RGB(200, 200, 200), RGB(100, 100, 100), RGB(100, 100, 100), RGB(50, 50, 50)},
    {RGB(255, 225, 0), RGB(225, 155, 0), RGB(100, 100, 0), RGB(50, 50, 0)},
};

}  // namespace

bool FoucaultSampleDark(const TMirrorSample& s, const TKnife& knife)
{
    const double e = s.Across(knife.Orientation);
    // With dXke 0.01 the edge lies at -0.01: approach 0 darkens a ray at 0, approach 1 one at
    // -0.02. A ray exactly on the edge stays lit either way.
    return knife.Approach == 0 ? e > -knife.dXke : e < -knife.dXke;
}

std::optional<TColor> FoucaultSampleColor(const TMirrorSample& s, const TTestMirror& m, uint8_t palette, bool dark)
{
    // Keeps a palette number beyond the table from reading past its end.
    if (palette >= std::size(Palettes)) return std::nullopt;
    const TShades& p = Palettes[palette];
    // Where Z equals R this is r^2 / h^2: 0 at the centre, 0.25 at half of h and 1 at h.
    const double t = s.R2 * m.R() / (s.Z * m.H() * m.H());
    return dark ? BlendColors(p.Dark1, p.Dark2, t) : BlendColors(p.Lit1, p.Lit2, t);
}

TTestMirror FoucaultMirror() { return {Cfg.D1, Cfg.F1, Cfg.E1, static_cast<double>(Cfg.CO), Cfg.FoucaultSrc}; }

TKnife CurrentKnife() { return {Cfg.dXke, Cfg.KnifeEdge, Cfg.KnifeEdgeDir}; }

TFoucault::TFoucault(TFrameHost& host) : TAnimatedTestWindow(WindowDescriptorOf("TFrmFoucault"), host) {}

TMirrorTestWindow::TInputs TFoucault::Inputs() const
{
    return {FoucaultMirror(), Cfg.FoucaultMode, Cfg.dF, Cfg.dFmax, Globals.FoucaultTitle, "Foucaultgram", 100};
}

void TFoucault::DrawPattern(TPantoGraph& plot, const TInputs& in, const TPatternPlace& at, double shift)
{
    // Knife and palette are read once, so one pattern uses the same values for all its samples.
    const TKnife knife = CurrentKnife();
    const uint8_t palette = Cfg.FoucaultSrcPalette;
    DrawMirrorSamples(plot, in.Mirror, at, shift, 1, [&](const TMirrorSample& s) {
        return FoucaultSampleColor(s, in.Mirror, palette, FoucaultSampleDark(s, knife));
    });
}

void TFoucault::DrawTestInfo(TPantoGraph& info, const TInputs& in)
{
    info.StrokeText("KE Transverse Shift  : " + FormatReal(8, 3, Cfg.dXke), clBlack, 350, 65, 6, 0);
    // Mode 1 draws a row of shifts, so the range is printed in place of a single shift and its
    // location.
    if (in.Mode == 1) {
        info.StrokeText("Maximal Defocus +/-  : " + FormatReal(8, 3, in.MaxShift), clBlack, 350, 55, 6, 0);
        return;
    }
    info.StrokeText("KE Longitudinal Shift: " + FormatReal(8, 3, in.Shift), clBlack, 350, 55, 6, 0);
    info.StrokeText(ShiftLocationText(in.Shift), clBlack, 350, 45, 6, 0);
}

void TFoucault::ClearShift() { Cfg.dF = 0; }

bool TFoucault::HandleKey(TPlotKey key)
{
    if (key != TPlotKey::Insert && key != TPlotKey::Delete) return FoucaultKey(key);
    // Tested before FoucaultAnimVary is touched, so the running animation keeps its kind.
    if (Animating()) return false;  // a second start
    // Has to be set before the start, because FoucaultAnimation reads it to choose the shift.
    Globals.FoucaultAnimVary = key == TPlotKey::Insert ? 0 : 1;
    StartAnimation();
    return false;  // the animation ends with a drawing
}

TTestAnimation FoucaultAnimation()
{
    // The address of the setting itself is passed on, so the drawing and the caption see each step
    // of the animation.
    if (Globals.FoucaultAnimVary == 1) return {&Cfg.dXke, Cfg.dXmax, Cfg.dXi, Cfg.FAnimSeqName};
    return {&Cfg.dF, Cfg.dFmax, Cfg.dFi, Cfg.FAnimSeqName};
}

TTestAnimation TFoucault::Animation() const { return FoucaultAnimation(); }

std::string TFoucault::AnimationCaption() const
{
    return "Foucaultgram Animation   Longitudinal Shift dF=" + FormatReal(6, 2, Cfg.dF) + " [mm]   Transverse Shift dX=" +
           FormatReal(6, 2, Cfg.dXke) + " [mm]";
}

bool FoucaultKey(TPlotKey key)
{
    switch (key) {
    case TPlotKey::Back: Cfg.FoucaultMode = Cfg.FoucaultMode == 0 ? 1 : 0; return true;
    // These keys change no setting here but still ask for a new drawing.
    case TPlotKey::Space:
    case TPlotKey::PageUp:
    case TPlotKey::PageDown: return true;
    case TPlotKey::End: Cfg.dF = Cfg.dFmax; return true;
    // Resets the shifts, their steps and limits, the mode and the knife's orientation; the mirror,
    // the palette and KnifeEdge keep their values.
    case TPlotKey::Home:
        Cfg.dF = 0;
        Cfg.dFi = 0.25f;
        Cfg.dXi = 0.0025f;
        Cfg.dXke = 0;
        Cfg.dFmax = 3;
        Cfg.dXmax = 0.05f;
        Globals.FoucaultAnimVary = 0;
        Cfg.FoucaultMode = 0;
        Cfg.KnifeEdgeDir = 1;
        return true;
    case TPlotKey::Left: Cfg.dXke -= 0.001f; return true;
    case TPlotKey::Right: Cfg.dXke += 0.001f; return true;
    case TPlotKey::Up: Cfg.dF -= 0.05f; return true;
    case TPlotKey::Down: Cfg.dF += 0.05f; return true;
    default: return false;
    }
}
