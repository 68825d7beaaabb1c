#pragma once
// The 3D optical layout window on the analysis frame: a fixed picture of
// the global design and the array-based system (no design copy), its tool
// buttons, keys, Z and height read-out with the frame's ruler, the Tool&bar
// and Key Control pair and the rotation animation. The options the
// configuration does not hold (ray fan, section, shift, rotation step)
// are shared by every 3D layout window and its dialog.
#include <functional>
#include <string>

#include "analysis/frame/AnalysisWindow.h"
#include "analysis/layout/Layout3DAnimation.h"
#include "analysis/layout/Opt3DLayout.h"

extern TLayout3DOptions Layout3DOptions;

// The tool buttons of the window's panel.
enum class TLayout3DButton : uint8_t {
    Axis, Rays, Scale, Lens, Layout, RayFan, DrawSection, Restore, MoveLeft, MoveRight, YIn, YOut, ZIn, ZOut,
    YZIn, YZOut, Rotate, RotateBack, NrInc, NrDec
};

// A button's action on the settings (the window draws anew after it).
void Layout3DButtonAction(TLayout3DButton button);
// A key's action; false for a key without one.
bool Layout3DKey(TPlotKey key);
// The caption while the rotate buttons turn the layout.
std::string Layout3DRotationCaption();

class TOpt3DLayoutWindow : public TAnalysisWindow {
public:
    explicit TOpt3DLayoutWindow(TFrameHost& host);

    void DrawPlot(DeviceCanvas& canvas) override;
    const TOpt3DLayout& Layout() const { return layout_; }

    // A tool button pressed (or repeated while held).
    void ButtonClicked(TLayout3DButton button);
    // The tool panel shows exactly while Key Control is off.
    bool ToolPanelVisible() const;

    // The widget's part of the animation: its dialog (which stores the
    // settings and the rotation step on OK) and the frames on its picture.
    std::function<bool(TRotationAnimationSettings&)> AnimationDialog;
    std::function<TAnimationFrameSink&()> FrameSink;

protected:
    bool HandleKey(TPlotKey key) override;
    std::optional<std::string> Readout(int x, int y) override;
    bool InRulerArea(int x, int y) const override { return InLayoutArea(x, y); }
    TRect RulerSpan() const override { return LayoutRulerSpan(); }
    void OwnCommand(const std::string& item) override;

private:
    void Animate();
    TOpt3DLayout layout_;
};
