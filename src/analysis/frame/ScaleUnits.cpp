/*
 * Steps a scale up or down, turns it to the next unit and formats lengths, all by the unit code
 * and without stored state.
 */
#include "analysis/frame/ScaleUnits.h"

#include "analysis/frame/FrameTexts.h"
#include "base/CheckedMath.h"

namespace {

enum : uint8_t { unitMicrons = 0, unitMillimetres = 1, unitAiryDisks = 2 };

double StepOf(uint8_t unit) { return unit == unitMillimetres ? 0.01 : unit == unitAiryDisks ? 0.1 : 5; }

}  // namespace

float ScaleKeyUp(float scale, uint8_t unit)
{
    // The arithmetic runs in double and is rounded to float once. An automatic scale of 0 becomes
    // one step, 5 in microns.
    const double step = StepOf(unit), s = scale;
    return static_cast<float>(s > step ? s - step : step);
}

float ScaleKeyDown(float scale, uint8_t unit) { return static_cast<float>(scale + StepOf(unit)); }

// With an Airy disk of 0.01 mm, 250 microns become 0.25 mm, then 25 disks, then 250 microns again.
void ScaleKeyBack(float& scale, uint8_t& unit, double airyDiameter)
{
    const double s = scale;
    if (unit == unitMicrons) scale = static_cast<float>(s / 1000.0);
    else if (unit == unitMillimetres) scale = static_cast<float>(Div(s, airyDiameter));
    else scale = static_cast<float>(s * airyDiameter * 1000);
    // The unit moves last, so an error raised by Div leaves both arguments as they were.
    unit = static_cast<uint8_t>(unit >= unitAiryDisks ? unitMicrons : unit + 1);
}

std::string ScaleUnitReadout(const std::string& name, double mm, uint8_t unit, double airyDiameter)
{
    if (unit == unitMillimetres) return name + FloatToStrFixed(mm, 4, 4) + " [mm]";
    if (unit == unitAiryDisks) return name + FloatToStrFixed(Div(mm, airyDiameter), 4, 1) + " [AD]";
    return name + FloatToStrFixed(mm * 1000, 4, 1) + " [mc]";
}
