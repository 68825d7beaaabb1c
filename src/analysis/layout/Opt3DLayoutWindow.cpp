/*
 * Turns the 3D layout's buttons, keys and menu items into changes of the global settings and of
 * the shared Layout3DOptions, from which the layout object draws. Buttons and keys are plain
 * functions without a window, and the window adds the redraw, the caption and the busy check
 * around the buttons. The rotation about Y is kept within 0 .. 360 by each command, but the wrap
 * differs between buttons and keys.
 */
#include "analysis/layout/Opt3DLayoutWindow.h"

#include "base/FormatReal.h"
#include "core/Settings.h"

// Must outlive every window, since their layout objects keep a pointer to it; as a global it does.
TLayout3DOptions Layout3DOptions;

namespace {

// The zoom steps of the tool buttons; a scale that would not stay above 0 is undone.
void AddScale(float& scale, float step)
{
    // The test is strict: 0.075 less 0.075 would be 0, so the scale stays at 0.075.
    if (scale + step > 0) scale += step;
}

void ZoomY(bool in) { AddScale(Cfg.OYScale, in ? 0.075f : -0.075f); }

void ZoomZ(bool in)
{
    const float before = Cfg.OZScale;
    AddScale(Cfg.OZScale, in ? 0.15f : -0.15f);
    // The drawing shifts only when the zoom took effect, so repeated clicks at the lower limit do
    // not move it.
    if (Cfg.OZScale != before) Layout3DOptions.O3DShift += in ? 0.05f : -0.05f;
}

// Shared by the Restore button, which also resets the mesh counts, and the Home key, which keeps
// them. The lens and scale switches, colours, ray fan and section are not touched.
void RestoreDefaults(bool meshToo)
{
    TConfig& c = Cfg;
    Layout3DOptions.O3DShift = 0;
    c.Nr = 10;
    if (meshToo) {
        c.Nz = 10;
        c.Ns = 36;
    }
    c.Fix = c.Fiy = c.Fiz = 0;
    c.OYScale = 0.5f;
    c.OZScale = 1;
    c.ShowOptAxis = c.ShowRays = true;
    c.OptLayout3D = 0;
    c.DrwPlane = 0;
}

}  // namespace

std::string Layout3DRotationCaption()
{
    // The byte B0 is the degree sign in Latin-1, so the text is single-byte and not UTF-8.
    return " Optical 3D Layout    Rotation about Y " + FormatReal(5, 1, Cfg.Fiy) + "\xB0";
}

void Layout3DButtonAction(TLayout3DButton button)
{
    using B = TLayout3DButton;
    TConfig& c = Cfg;
    TLayout3DOptions& o = Layout3DOptions;
    switch (button) {
    case B::Axis: c.ShowOptAxis = !c.ShowOptAxis; break;
    case B::Rays: c.ShowRays = !c.ShowRays; break;
    case B::Scale: c.ShowScale = !c.ShowScale; break;
    case B::Lens: c.ShowLens = !c.ShowLens; break;
    // Cycles through wire frame, solid and shaded: 0, 1, 2, then 0 again.
    case B::Layout: c.OptLayout3D = static_cast<uint8_t>((c.OptLayout3D + 1) % 3); break;
    case B::RayFan: o.O3DRayFan = static_cast<uint8_t>((o.O3DRayFan + 1) % 4); break;
    case B::DrawSection: o.O3DDrawSection = o.O3DDrawSection == 0 ? 1 : 0; break;
    case B::Restore: RestoreDefaults(true); break;
    // The shift is in millimetres, so the move on the picture grows with the axial scale: at 2.24
    // pixels per mm it is about 22 pixels.
    case B::MoveLeft: o.O3DShift -= 10; break;
    case B::MoveRight: o.O3DShift += 10; break;
    case B::YIn: ZoomY(true); break;
    case B::YOut: ZoomY(false); break;
    case B::ZIn: ZoomZ(true); break;
    case B::ZOut: ZoomZ(false); break;
    case B::YZIn:
        ZoomY(true);
        ZoomZ(true);
        break;
    case B::YZOut:
        ZoomY(false);
        ZoomZ(false);
        break;
    case B::Rotate:
        c.Fiy -= 5;
        // 0 goes to 360, which is the same view, and the next click gives 355.
        if (c.Fiy < 0) c.Fiy = 360;
        break;
    case B::RotateBack:
        c.Fiy += 5;
        // The views straight along the surfaces show nothing: they are passed over.
        if (c.Fiy >= 85 && c.Fiy <= 95) c.Fiy = 95;
        else if (c.Fiy >= 265 && c.Fiy <= 275) c.Fiy = 275;
        else if (c.Fiy >= 360) c.Fiy = 0;
        break;
    case B::NrInc: ++c.Nr; break;
    case B::NrDec:
        if (c.Nr > 1) --c.Nr;
        break;
    }
}

bool Layout3DKey(TPlotKey key)
{
    TConfig& c = Cfg;
    switch (key) {
    case TPlotKey::Back: c.FillColorIx = c.FillColorIx >= 16 ? 1 : c.FillColorIx + 1; break;
    case TPlotKey::Space: c.OptLayout3D = static_cast<uint8_t>((c.OptLayout3D + 1) % 3); break;
    case TPlotKey::Home: RestoreDefaults(false); break;
    case TPlotKey::Left:
        c.Fiy += 5;
        // 360 is allowed to stand; from there the step gives 365, which becomes 5, as 360 and 0
        // are one view.
        if (c.Fiy > 360) c.Fiy = 5;
        break;
    case TPlotKey::Right:
        c.Fiy -= 5;
        // From 0 the step goes directly to 355, without the stop at 360 that the button makes.
        if (c.Fiy < 0) c.Fiy = 355;
        break;
    case TPlotKey::Up: ZoomY(true); break;
    case TPlotKey::Down: ZoomY(false); break;
    case TPlotKey::Insert: ++c.Nr; break;
    case TPlotKey::Delete:
        if (c.Nr > 1) --c.Nr;
        break;
    case TPlotKey::LetterA: c.ShowOptAxis = !c.ShowOptAxis; break;
    case TPlotKey::LetterR: c.ShowRays = !c.ShowRays; break;
    case TPlotKey::LetterS: c.ShowScale = !c.ShowScale; break;
    // These keys are taken without any effect, so they return true like the real commands.
    case TPlotKey::PageUp:
    case TPlotKey::PageDown:
    case TPlotKey::End:
    case TPlotKey::LetterX:
    case TPlotKey::LetterY: break;
    default: return false;
    }
    return true;
}

TOpt3DLayoutWindow::TOpt3DLayoutWindow(TFrameHost& host)
    : TAnalysisWindow(WindowDescriptorOf("TFrmOpt3DLayout"), host), layout_(Layout3DOptions)
{
}

void TOpt3DLayoutWindow::DrawPlot(DeviceCanvas& canvas) { layout_.DrawPlot(canvas, Descriptor().Caption); }

void TOpt3DLayoutWindow::ButtonClicked(TLayout3DButton button)
{
    // Checked before the settings change, so a click during a running task is dropped whole and
    // not applied later.
    if (Busy()) return;
    Layout3DButtonAction(button);
    Redraw(false);
    // Only these two buttons change the angle that the caption shows.
    if (button == TLayout3DButton::Rotate || button == TLayout3DButton::RotateBack)
        Host().SetCaption(Layout3DRotationCaption());
}

bool TOpt3DLayoutWindow::ToolPanelVisible() const { return !Menu().Checked("MiKeyControl"); }

bool TOpt3DLayoutWindow::HandleKey(TPlotKey key) { return Layout3DKey(key); }

std::optional<std::string> TOpt3DLayoutWindow::Readout(int x, int y)
{
    return layout_.Readout(x, y, NumberedCaption());
}

void TOpt3DLayoutWindow::OwnCommand(const std::string& item)
{
    if (item == "MiAnimate") {
        Animate();
    } else if (item == "MiToolbar" || item == "MiKeyControl") {
        // The tool panel and the keys take turns.
        const bool keys = !EditMenu().Checked("MiKeyControl");
        EditMenu().SetChecked("MiKeyControl", keys);
        EditMenu().SetChecked("MiToolbar", !keys);
    }
}

void TOpt3DLayoutWindow::Animate()
{
    // Both hooks are needed: one for the dialog, one to supply the target of the frames. If either
    // is unset the command does nothing.
    if (!AnimationDialog || !FrameSink) return;
    TRotationAnimationSettings settings = RotationAnimationSettings(Layout3DOptions.O3DRotStep);
    // The animation runs inside the window's busy state, the state that ButtonClicked tests before
    // it changes any setting.
    Busy([&] { RunRotationAnimation(settings, AnimationDialog, FrameSink(), NumberedCaption()); }, false);
}
