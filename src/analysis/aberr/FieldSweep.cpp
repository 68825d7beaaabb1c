#include "analysis/aberr/FieldSweep.h"

#include "analysis/frame/FrameTexts.h"
#include "core/Settings.h"

std::vector<float> FieldSweepAngles(double wmax, int count, float start)
{
    std::vector<float> angles;
    const float step = count > 1 ? static_cast<float>(wmax / (count - 1)) : 0.0f;
    float w = start;
    for (int k = 0; k < count; ++k) {
        angles.push_back(w);
        w += step;
    }
    return angles;
}

std::string MaxFieldAngleSubTitle(double wmax)
{
    const char* label = Cfg.AnalysedField == 0   ? "Max. X Half Field Angle "
                        : Cfg.AnalysedField == 1 ? "Max. Y Half Field Angle "
                                                 : "Max. XY Half Field Angle ";
    return label + FloatToStrFixed(wmax, 4, 2) + " [deg]";
}
