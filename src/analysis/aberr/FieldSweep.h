#pragma once
// The field sweep of the coma, astigmatism and distortion windows: the
// field angles from the axis (or just off it) to the largest active field,
// applied in x, y or both by the setting AnalysedField, and the curves of
// one value per active wavelength and angle. A sample whose rays cannot be
// traced (a ray that misses a surface or is reflected totally) has no
// value: a gap in its curve, "n/a" in the tables.
#include <optional>
#include <string>
#include <vector>

#include "analysis/frame/CanvasCurves.h"
#include "base/Exceptions.h"
#include "core/DsgDataObj.h"
#include "optics/ActiveLoops.h"
#include "optics/common/FieldServices.h"

// count angles: start, then each wmax / (count - 1) further, summed in
// single precision as the sampling globals hold them.
std::vector<float> FieldSweepAngles(double wmax, int count, float start = 0);

// The vertical axis of a field sweep up to wmax: its title "w [deg]" and
// the sub-title "Max. X Half Field Angle ", "Max. Y ..." or "Max. XY ..."
// by AnalysedField, wmax with 2 decimals and " [deg]".
void SetFieldSweepAxis(TCurvePicture& picture, double wmax);

// One curve per active wavelength i of the design, in list order: at each
// angle w the field point SetFieldAngle(w) and the sample value(i, w); a
// sample whose value is none, or whose trace fails, is a gap.
template <class Value>
TCurveSet SweepCurves(TDsgDataObj& design, const std::vector<float>& angles, Value&& value)
{
    TCurveSet set;
    const TFieldPointKept field;
    ForActiveWavelengths(design, [&](int32_t i) {
        TWavelengthCurve curve = WavelengthCurve(design, i);
        for (const float w : angles) {
            SetFieldAngle(w);
            std::optional<float> v;
            try {
                v = value(i, w);
            } catch (const EMathError&) {
                v.reset();
            }
            curve.Samples.push_back({w, v.value_or(0.0f), v.has_value()});
        }
        set.Add(std::move(curve));
    });
    return set;
}
