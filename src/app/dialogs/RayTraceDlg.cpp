/*
 * Loads the field, wavelength and pupil point of one ray into plain values and writes them back on
 * OK. The pupil point is not read back from the settings: each opening starts at the upper edge of
 * the pupil. RbPolar decides which pair of edits is stored, and the other pair is then ignored.
 */
#include "app/dialogs/RayTraceDlg.h"

#include <algorithm>

#include "core/CoreGlobals.h"
#include "core/SelectionSlots.h"
#include "core/Settings.h"
#include "optics/RaySampling.h"
#include "optics/common/PupilSampling.h"

namespace {

// 2 meridional, 3 sagittal, 4 skew; the rectangular point (0, 0) names no kind.
uint8_t RectangularRayKind(double x, double y, uint8_t kept)
{
    if (x == 0 && y != 0) return 2;
    if (x != 0 && y == 0) return 3;
    if (x != 0 && y != 0) return 4;
    return kept;
}

}  // namespace

void TRayTraceDlg::SettingsToControls()
{
    ComboFLD.Clear();
    ComboWL.Clear();
    FillCurrentFieldCombo(ComboFLD, Selection.AnalysisFLD[RayTraceSlot], true);
    FillCurrentWavelengthCombo(ComboWL, Selection.AnalysisWL[RayTraceSlot], true);
    // Half the pupil diameter is the edge height: an EPD of 20 starts both H1 and Y1 at 10.
    const double half = DialogDesign().EPD / 2;
    EdTheta = 0;
    EdH1 = half;
    EdX1 = 0;
    EdY1 = half;
    SelectPolar(Cfg.RayPattern != 2);
}

void TRayTraceDlg::SelectPolar(bool polar)
{
    RbPolar = polar;
    PolarEnabled = polar;
    RectEnabled = !polar;
}

void TRayTraceDlg::ControlsToSettings()
{
    ApplyCurrentFieldCombo(ComboFLD, Selection.AnalysisFLD[RayTraceSlot]);
    ApplyCurrentWavelengthCombo(ComboWL, Selection.AnalysisWL[RayTraceSlot]);
    TRaySampling& rs = RaySampling;
    uint8_t& kind = Globals.TraceRayKind;
    if (RbPolar) {
        // Only the rectangular pattern 2 is replaced, so another polar pattern survives OK.
        if (Cfg.RayPattern == 2) Cfg.RayPattern = 0;
        rs.PupilRadius = static_cast<float>(EdH1);
        rs.PupilAngle = static_cast<float>(std::clamp(EdTheta, 0, 180));
        kind = IsMeridionalRay() ? 2 : IsSagittalRay() ? 3 : 4;
    } else {
        Cfg.RayPattern = 2;
        rs.PupilX = EdX1;
        rs.PupilY = EdY1;
        // The present kind is passed in because the point (0, 0) keeps it.
        kind = RectangularRayKind(EdX1, EdY1, kind);
    }
}
