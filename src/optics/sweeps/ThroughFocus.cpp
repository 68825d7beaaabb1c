/*
 * Computes spot offsets, ray fans and OPD fans at a list of image planes while queueing the rays
 * just once. Both functions follow the same path: queue the chief ray first, then the samples,
 * call Trace, and read the image points with At for each plane. The results depend on the queue
 * order, since rays are found again by their index alone.
 */
#include "optics/sweeps/ThroughFocus.h"

#include <optional>

#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "optics/SpotStats.h"
#include "optics/common/ChiefRay.h"
#include "optics/common/CodeTables.h"
#include "optics/sweeps/FocusRays.h"

namespace {

bool IsOpd(TFanKind kind) { return kind == TFanKind::TangentialOpd || kind == TFanKind::SagittalOpd; }

// The pupil coordinates of a fan, stepped as a single as the fans step them.
std::vector<float> FanCoordinates(double epd, int32_t n)
{
    std::vector<float> p(static_cast<size_t>(n) + 1);
    // Each coordinate is rounded to a single before the next step is taken from it; p[0] - i *
    // step would differ in the last bits. With epd 10 and n 4 the points are 5, 2.5, 0, -2.5 and
    // -5.
    const double step = epd / n;
    p[0] = static_cast<float>(epd / 2);
    for (size_t i = 1; i < p.size(); ++i) p[i] = static_cast<float>(p[i - 1] - step);
    return p;
}

}  // namespace

std::vector<std::vector<TSpotPoint>> SpotsAtFoci(TDsgDataObj& design, int32_t w, std::span<const double> bfls)
{
    TFocusRays rays(design, w);
    QueueSpotRays(rays, Cfg.RayPattern, design.EPD / 2);
    rays.Trace();
    std::vector<std::vector<TSpotPoint>> spots(bfls.size());
    for (size_t k = 0; k < bfls.size(); ++k) {
        const std::vector<TImageRay>& image = rays.At(bfls[k]);
        // Index 0 is the chief ray, which is the reference and not a spot, so each list is one
        // shorter than the ray list.
        const TImageRay& chief = image[0];
        spots[k].reserve(image.size() - 1);
        for (size_t i = 1; i < image.size(); ++i)
            spots[k].push_back({chief.X - image[i].X, chief.Y - image[i].Y, image[i].Vignetted});
    }
    return spots;
}

std::vector<std::vector<TFanSample>> FanAtFoci(TDsgDataObj& design, TFanKind kind, int32_t w, uint8_t pointCode,
                                               std::span<const double> bfls)
{
    const bool opd = IsOpd(kind);
    const float angle = kind == TFanKind::SagittalRay || kind == TFanKind::SagittalOpd ? 90.0f : 0.0f;
    const std::vector<float> p = FanCoordinates(design.EPD, GetSampleCountFromIndex(pointCode));
    // The chief ray, then each point's ray, or the rays along the radius
    // of its OPD (the last of which is the point's own).
    TFocusRays rays(design, w);
    TPupilSample s;
    s.Angle = opd ? angle : 0.0f;
    rays.Queue(s);
    s.Angle = angle;
    for (float r : p) {
        if (!opd) {
            s.Radius = r;
            rays.Queue(s);
            continue;
        }
        for (int i = 1; i <= OpdZoneRays; ++i) {
            // Every point adds OpdZoneRays rays in a row, which is the block length the reading
            // loop below counts on.
            s.Radius = static_cast<float>(OpdZoneHeight(i, r));
            rays.Queue(s);
        }
    }
    rays.Trace();
    const double lambda = opd ? design.Wavelengths.GetItem(w)->GetValueMm() : 0.0;
    std::optional<TFocusReference> reference;
    // Built once from the design's own focus; At then gives the radius that belongs to each plane.
    if (opd) reference.emplace(design);
    std::vector<std::vector<TFanSample>> fans(bfls.size(), std::vector<TFanSample>(p.size()));
    for (size_t k = 0; k < bfls.size(); ++k) {
        const std::vector<TImageRay>& image = rays.At(bfls[k]);
        const std::span<const TImageRay> all(image);
        const TImageRay& chief = image[0];
        const double R = opd ? reference->At(bfls[k]) : 0.0;
        for (size_t i = 0; i < p.size(); ++i) {
            TFanSample& f = fans[k][i];
            f.R = p[i];
            if (opd) {
                // Skips the chief ray and the blocks of the earlier points: point 2 starts at 1 +
                // 2 * OpdZoneRays. The last ray of the block is the one at the point's full
                // height.
                const auto zone = all.subspan(1 + i * OpdZoneRays).first<OpdZoneRays>();
                f.W = OpdOfRays(zone[OpdZoneRays - 1], chief, zone, p[i], angle, lambda, R);
            } else {
                // A ray fan has one ray per point, so point i is simply ray 1 + i.
                f.dX = chief.X - image[1 + i].X;
                f.dY = chief.Y - image[1 + i].Y;
            }
        }
    }
    return fans;
}
