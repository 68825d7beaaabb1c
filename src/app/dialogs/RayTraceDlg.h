#pragma once
// The Ray Trace Settings dialog on plain values, on the current design: the
// field and wavelength choice (slot 41, "All" too) and the one real ray of
// the listing and the ray-trace report, by its polar pupil point (height
// and angle 0 .. 180 degrees) or its rectangular one. OK stores the choice
// (the Active flags follow it), the pupil globals, the pattern kind the
// trace reads them by, and the ray's kind TraceRayKind; nothing is put back
// when the reports run. A polar pattern in force (regular polar or
// hexapolar) shows the polar point and stays as it is on OK.
#include "analysis/frame/SettingsDialog.h"

inline constexpr int RayTraceSlot = 41;

class TRayTraceDlg : public TSettingsDialog {
public:
    TRayTraceDlg() : TSettingsDialog(nullptr) {}

    static constexpr const char* Caption = " Ray Trace Settings";
    TComboList ComboFLD, ComboWL;
    bool RbPolar = true;  // RbRect is the other button
    double EdH1 = 0;      // "Ray Height", mm
    int EdTheta = 0;      // "Polar Angle", degrees 0 .. 180
    double EdX1 = 0, EdY1 = 0;  // "X Height", "Y Height", mm
    // EdH1 and EdTheta, or EdX1 and EdY1; a disabled edit takes the button face.
    bool PolarEnabled = true, RectEnabled = false;

    // RbPolarClick (true) and RbRectClick (false).
    void SelectPolar(bool polar);

protected:
    void SettingsToControls() override;
    void ControlsToSettings() override;
};
