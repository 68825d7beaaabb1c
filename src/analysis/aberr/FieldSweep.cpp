/*
 * Prepares what a field sweep needs besides the curves: the list of angles to sample, and the
 * texts and range of the axis they are drawn along.
 */
#include "analysis/aberr/FieldSweep.h"

#include "analysis/frame/FrameTexts.h"
#include "core/Settings.h"

std::vector<float> FieldSweepAngles(double wmax, int count, float start)
{
    std::vector<float> angles;
    // One angle needs no step, and count - 1 would be a zero divisor; 21 angles up to 20 degrees
    // give a step of 1.
    const float step = count > 1 ? static_cast<float>(wmax / (count - 1)) : 0.0f;
    float w = start;
    for (int k = 0; k < count; ++k) {
        angles.push_back(w);
        w += step;
    }
    return angles;
}

void SetFieldSweepAxis(TCurvePicture& picture, double wmax)
{
    const char* label = Cfg.AnalysedField == 0   ? "Max. X Half Field Angle "
                        : Cfg.AnalysedField == 1 ? "Max. Y Half Field Angle "
                                                 : "Max. XY Half Field Angle ";
    picture.YAxisTitle = "w [deg]";
    picture.SubTitle = label + FloatToStrFixed(wmax, 4, 2) + " [deg]";
    picture.ArgRange = wmax;
}
