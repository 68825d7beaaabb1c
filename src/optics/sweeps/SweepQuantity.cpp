/*
 * Evaluates a spot or wavefront quantity at several image planes from one set of rays.
 * QuantityAtFoci queues the rays, traces them once and then asks TFocusRays for their image points
 * plane by plane. An EMathError ends up as an invalid value in the output; other exceptions pass
 * on.
 */
#include "optics/sweeps/SweepQuantity.h"

#include <optional>

#include "base/Exceptions.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "optics/SpotStats.h"
#include "optics/WavefrontStats.h"
#include "optics/sweeps/FocusRays.h"

namespace {

TVersusValue SpotValue(std::span<const TImageRay> rays)
{
    const TSpotRms s = SpotRmsOfRays(rays);
    return {{s.R, s.X, s.Y}, true};
}

TVersusValue WavefrontValue(std::span<const TImageRay> rays, double epd, double lambda, double R)
{
    const TWavefrontStats s = WavefrontStatsOfRays(rays, epd, lambda, R);
    return {{s.Rms, s.Ptv, s.Strehl}, true};
}

}  // namespace

void QuantityAtFoci(TDsgDataObj& design, TVersusQuantity quantity, int32_t w, double lambda,
                    std::span<const double> bfls, std::span<TVersusValue> out)
{
    const bool spot = quantity == TVersusQuantity::Spot;
    const double epd = design.EPD;
    TFocusRays rays(design, w);
    std::optional<TFocusReference> reference;
    try {
        if (spot) {
            QueueSpotRays(rays, Cfg.RayPattern, epd / 2);
        } else {
            reference.emplace(design);
            rays.Reserve(1 + WavefrontSampleCount * OpdZoneRays);
            QueueWavefrontRays(rays, epd);
        }
        rays.Trace();
    } catch (const EMathError&) {
        // A failure up to this point concerns what all planes share, so no sample can be worked
        // out.
        for (TVersusValue& v : out) v = {{}, false};
        return;
    }
    for (size_t k = 0; k < bfls.size(); ++k) {
        try {
            // The vector is refilled by the next At, so its values are used up within this pass.
            const std::vector<TImageRay>& image = rays.At(bfls[k]);
            out[k] = spot ? SpotValue(image) : WavefrontValue(image, epd, lambda, reference->At(bfls[k]));
        } catch (const EMathError&) {
            // Caught per plane, so one failing position leaves the others on the curve.
            out[k] = {{}, false};
        }
    }
}
