#pragma once
// What the optimization and tolerancing windows share, on plain values:
// the variable choice, the merit kind, the field and wavelength lists of
// their selection slot, the pupil sampling with its ray count, and the
// group of variable kinds; the variable flags of the array-based system
// that the choice sets; the cursor read-outs of the two thumbnails.
//
// A pattern in force that neither radio button names (hexapolar) stays as
// it is; the stored "All" of a list stays "All".
#include <cstdint>
#include <string>

#include "analysis/frame/SettingsDialog.h"
#include "app/dialogs/MeritSampling.h"

class TDsgDataObj;

inline constexpr int OptimizeSlot = 44;
inline constexpr int TolerancingSlot = 45;

struct TRunDlgState : TMeritSampling {
    explicit TRunDlgState(int slot) : Slot(slot) {}

    int Slot;
    int RgVar = 0;        // 0 All, 1 Group, 2 Custom
    TComboList ComboFLD, ComboWL;
    bool CbH = false, CbR = false, CbE = false, CbD = false, CbN = false;
    bool GroupEnabled = false;

    void SettingsToControls();
    // Lists into the slot (and the Active flags), the kinds, the sampling,
    // and the variable flags of the design's arrays.
    void ControlsToSettings(TDsgDataObj& design);

    // RgVarClick.
    void VariablesChanged();
};

// The flags VarRadius, VarConic and VarThickness of surfaces 1..SurfaceCount
// by the choice: 0 all radii and conics (never of the shape codes 5, 6, 7)
// and all distances but the first; 1 the kinds r, e, d that are checked;
// any other choice leaves them.
void SetVariableFlags(int variables, bool radius, bool conic, bool distance);

// The thumbnails' plot box (left 20, top 20, 120 x 120; centre 60, 60) and
// what the cursor read-outs say, in the window's caption.
bool InsideThumbnailBox(int x, int y);
// "Optimization Settings - Aberr. Curve : dS=... mm   H=... mm"; empty
// when a scale is 0 (nothing drawn yet).
std::string SphChrCursorCaption(int x, int y, double scaleX, double scaleY);
// "Optimization Settings - Spot Diagram : dX=...   dY=..." in the unit of
// DSDScaleUnit (0 microns, 1 mm, 2 Airy disks of airyDiameter).
std::string SpotCursorCaption(int x, int y, int unit, double spotScale, double airyDiameter);
