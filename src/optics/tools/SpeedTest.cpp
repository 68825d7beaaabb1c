/*
 * RunSpeedTest traces a fixed polar grid of rays for each active wavelength and returns how many
 * it traced and counted. It takes no time itself: the caller measures the run and hands the count
 * and the elapsed time to SpeedText. Both the settings and the sampling globals are written during
 * a run.
 */
#include "optics/tools/SpeedTest.h"

#include <cmath>
#include <limits>
#include <vector>

#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "optics/ActiveLoops.h"
#include "optics/PupilTracer.h"
#include "optics/common/ChiefRay.h"
#include "optics/common/FieldServices.h"
#include "optics/common/KeepValue.h"
#include "optics/common/MathHelpers.h"
#include "optics/common/PupilSampling.h"

namespace {

constexpr int32_t Rings = 100;
constexpr int32_t Arms = 180;
constexpr double ArmStep = 360.0 / Arms;  // degrees

}  // namespace

TSpeedRun RunSpeedTest(TDsgDataObj& design, bool useSymmetry)
{
    // These keepers restore the pattern settings when the function is left, also when a trace
    // failure raises.
    TKeepValue keepPattern(Cfg.RayPattern);
    TKeepValue keepNr(Cfg.Nr), keepNa(Cfg.Na);
    Cfg.RayPattern = 0;
    Cfg.Nr = Rings;
    Cfg.Na = Arms;
    SetFieldAngle(MaxAbs(design.GetMaxActiveFieldY(), design.GetMaxActiveFieldX()));

    // The arms traced and how many rays each stands for.
    const int32_t arms = useSymmetry ? Arms / 2 + 1 : Arms;
    std::vector<float> angles(static_cast<size_t>(arms));
    std::vector<int32_t> weights(static_cast<size_t>(arms), 1);
    TRaySampling& rs = RaySampling;
    for (int32_t k = 0; k < arms; ++k) {
        angles[static_cast<size_t>(k)] = rs.PupilAngle = static_cast<float>(k * ArmStep);
        // IsMeridionalRay takes no argument, so the arm's angle goes into the sampling globals
        // first. With symmetry 89 of the 91 arms weigh 2, and 89 x 2 + 2 = 180.
        if (useSymmetry && !IsMeridionalRay()) weights[static_cast<size_t>(k)] = 2;
    }
    // Radii run inwards, from EPD / 2 at j = 0 to a tenth of that at j = 99, so the last ray of an
    // arm is its innermost.
    std::vector<float> radii(Rings);
    for (int32_t j = 0; j < Rings; ++j)
        radii[static_cast<size_t>(j)] =
            static_cast<float>(design.EPD / 2 * std::sqrt(static_cast<double>(Rings - j) / Rings));

    TSpeedRun run;
    ForActiveWavelengths(design, [&](int32_t w) {
        TraceChiefRay(w, design, rs.ChiefImageX, rs.ChiefImageY);
        TPupilTracer tracer(design, w);
        tracer.Reserve(radii.size());
        // One batch per arm: the tracer takes the sine and cosine once per
        // angle, and the batch stays in the cache.
        const TImageRay* last = nullptr;
        for (size_t k = 0; k < angles.size(); ++k) {
            for (float r : radii) tracer.Queue({true, r, angles[k]});
            const std::vector<TImageRay>& rays = tracer.TraceQueued();
            run.Counted += weights[k] * static_cast<int32_t>(rays.size());
            run.Traced += static_cast<int32_t>(rays.size());
            last = &rays.back();
        }
        rs.PupilRadius = radii.back();
        rs.PupilAngle = angles.back();
        rs.RayDX = rs.ChiefImageX - last->X;
        rs.RayDY = rs.ChiefImageY - last->Y;
        rs.RayVignetted = last->Vignetted;
    });
    return run;
}

std::string SpeedText(int32_t counted, std::chrono::duration<double> elapsed, int surfaceCount)
{
    const double per = elapsed.count() * surfaceCount;
    // Written as a negation so that a NaN is refused along with zero. For example, 18,000 rays
    // through 20 surfaces in 0.01 s give 18,000 / 0.2 = 90,000.
    if (!(per > 0)) return {};
    const double speed = std::nearbyint(counted / per);
    // Converting a double beyond the range of long long is undefined, so the limit is tested
    // before the cast.
    if (!(speed < static_cast<double>(std::numeric_limits<long long>::max()))) return {};
    return std::to_string(static_cast<long long>(speed));
}
