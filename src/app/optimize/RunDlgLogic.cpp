/*
 * Carries the run settings into plain control values and back, and computes the cursor texts of
 * the two thumbnails. SettingsToControls fills the state and ControlsToSettings writes it back
 * within limits, then rebuilds the surface arrays from the design before it sets their variable
 * flags. The cursor functions share the box constants and keep no state of their own.
 */
#include "app/optimize/RunDlgLogic.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/dialogs/MeritFuncDlg.h"
#include "core/ArraySystem.h"
#include "core/SelectionSlots.h"
#include "core/Settings.h"
#include "optics/ArraySystemSync.h"
#include "optics/common/Selection.h"

namespace {

bool NoShapeVariables(uint8_t type) { return type >= 5 && type <= 7; }

constexpr int BoxLeft = 20, BoxTop = 20, BoxSize = 120, BoxCentre = 60;

// Width 4 pads short numbers with a leading blank: 5 with one decimal reads " 5.0", while 50 reads
// "50.0".
std::string Fixed(double x, int decimals)
{
    char text[48];
    std::snprintf(text, sizeof text, "%4.*f", decimals, x);
    return text;
}

}  // namespace

void TRunDlgState::SettingsToControls()
{
    ComboFLD.Clear();
    ComboWL.Clear();
    FillCurrentFieldCombo(ComboFLD, Selection.AnalysisFLD[static_cast<size_t>(Slot)], true);
    FillCurrentWavelengthCombo(ComboWL, Selection.AnalysisWL[static_cast<size_t>(Slot)], true);
    RgVar = ClampListPosition(Cfg.Variables, 3);
    ComboMFType = ClampListPosition(Cfg.MeritFunction, 5);
    RbPolar = Cfg.RayPattern == 0;
    RbRect = Cfg.RayPattern == 2;
    EdNzo = Cfg.Nzo;
    EdTio = Cfg.Tio;
    EdXno = Cfg.Xno;
    EdYno = Cfg.Yno;
    // Assigning RgVar above triggers nothing by itself, so the check boxes are derived here: all
    // ticked for choice 0, all cleared for 1 and 2.
    VariablesChanged();
    ShowStoredChoice();
}

void TRunDlgState::ControlsToSettings(TDsgDataObj& design)
{
    ApplyCurrentFieldCombo(ComboFLD, Selection.AnalysisFLD[static_cast<size_t>(Slot)]);
    ApplyCurrentWavelengthCombo(ComboWL, Selection.AnalysisWL[static_cast<size_t>(Slot)]);
    Cfg.Variables = static_cast<uint8_t>(std::clamp(RgVar, 0, 2));
    Cfg.MeritFunction = static_cast<uint8_t>(ClampListPosition(ComboMFType, 5));
    // Out-of-range entries are pulled to the nearest limit, not refused: an EdNzo of 0 is stored
    // as 1 and 600 as 500. The control values themselves stay as typed.
    Cfg.Nzo = std::clamp(EdNzo, 1, 500);
    Cfg.Tio = std::clamp(EdTio, 1, 90);
    Cfg.Xno = std::clamp(EdXno, 2, 500);
    Cfg.Yno = std::clamp(EdYno, 2, 500);
    if (RbPolar) Cfg.RayPattern = 0;
    if (RbRect) Cfg.RayPattern = 2;
    // The flags belong to the design's surfaces: the arrays describe it first.
    FillArraySystem(design);
    SetVariableFlags(Cfg.Variables, CbR, CbE, CbD);
}

void TRunDlgState::VariablesChanged()
{
    GroupEnabled = RgVar == 1;
    const bool checked = RgVar == 0;
    CbH = CbR = CbE = CbD = CbN = checked;
}

// Flags that are not chosen are cleared, not kept. With choice 1 and only radius ticked, a surface
// of type 6 ends with three zeros and one of type 2 with VarRadius alone.
void SetVariableFlags(int variables, bool radius, bool conic, bool distance)
{
    if (variables != 0 && variables != 1) return;
    const bool all = variables == 0;
    for (int32_t s = 1; s <= ArraySys.ImageSurface(); ++s) {
        const size_t e = static_cast<size_t>(s);
        const bool shape = !NoShapeVariables(ArraySys.SurfType[e]);
        ArraySys.VarRadius[e] = shape && (all || radius) ? 1 : 0;
        ArraySys.VarConic[e] = shape && (all || conic) ? 1 : 0;
        ArraySys.VarThickness[e] = s >= 2 && (all || distance) ? 1 : 0;
    }
}

bool InsideThumbnailBox(int x, int y)
{
    // Leaves out the one-pixel frame, so both coordinates run from 21 to 138.
    return BoxLeft + 1 <= x && x < BoxLeft + BoxSize - 1 && BoxTop + 1 <= y && y < BoxTop + BoxSize - 1;
}

std::string SphChrCursorCaption(int x, int y, double scaleX, double scaleY)
{
    if (scaleX == 0 || scaleY == 0) return {};
    // At x = 100 with scaleX 40, (100 - 20 - 60) / 40 gives 0.5. Pixel rows count downwards, so
    // the height is taken from the bottom edge at 140.
    const double dS = (x - BoxLeft - BoxCentre) / scaleX;
    const double h = (BoxTop + BoxSize - y) / scaleY;
    return "Optimization Settings - Aberr. Curve : dS=" + Fixed(dS, 4) + " mm   H=" + Fixed(h, 2) + " mm";
}

std::string SpotCursorCaption(int x, int y, int unit, double spotScale, double airyDiameter)
{
    if (spotScale == 0 || (unit == 2 && airyDiameter == 0)) return {};
    const double px = x - BoxLeft - BoxCentre, py = BoxTop + BoxCentre - y;
    // spotScale is pixels per mm. Ten pixels at a scale of 200 are 50.0 mc or 0.0500 mm, and 5.0
    // AD for an Airy diameter of 0.01 mm.
    double factor = 1000 / spotScale;
    int decimals = 1;
    const char* name = " mc";
    if (unit == 1) {
        factor = 1 / spotScale;
        decimals = 4;
        name = " mm";
    } else if (unit == 2) {
        factor = 1 / (airyDiameter * spotScale);
        name = " AD";
    }
    return "Optimization Settings - Spot Diagram : dX=" + Fixed(px * factor, decimals) + name + "   dY=" +
           Fixed(py * factor, decimals) + name;
}
