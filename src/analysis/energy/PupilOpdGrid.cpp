/*
 * Samples the optical path difference over the pupil, either at the design's focus with one
 * CalcPointOPD a point, or at many foci from a single trace. The second path lists the points
 * within the pupil, queues their rays, traces them once and evaluates them for each plane, then
 * puts the results back into square grids. Both paths must choose the same points and angles, or
 * their grids would no longer agree.
 */
#include "analysis/energy/PupilOpdGrid.h"

#include <cmath>
#include <numbers>
#include <string>

#include "analysis/energy/FftSizes.h"
#include "core/DsgDataObj.h"
#include "optics/WavefrontStats.h"
#include "optics/sweeps/FocusRays.h"

TOpdSampleGrid SampleWavefrontGrid(TDsgDataObj& design, int32_t wlIndex, int32_t steps)
{
    if (!IsSampleGridSize(steps))
        throw EFftError("Pupil sample grid " + std::to_string(steps) + " is not one of 32, 64, 128, 256");
    const double reference = OpdReferenceRadius(design);
    const double lambda = design.Wavelengths.GetItem(wlIndex)->GetValueMm();
    const double rim = design.EPD / 2, step = design.EPD / steps;
    TOpdSampleGrid grid;
    grid.Steps = steps;
    grid.Opd.assign(static_cast<size_t>(steps + 1) * static_cast<size_t>(steps + 1), 0.0);
    const int32_t h = grid.Half();
    for (int32_t i = -h; i <= h; ++i)
        for (int32_t j = -h; j <= h; ++j) {
            // From the index, so that the rim and the axes are exact.
            const double x = i * step, y = j * step, r = std::sqrt(x * x + y * y);
            // A point beyond the rim keeps the 0 from assign. With 32 steps (16, 0) lies exactly
            // on the rim and is sampled, while (16, 1) is skipped.
            if (r > rim) continue;
            // With x first the angle runs from +y towards +x: a point on the +x axis gets 90
            // degrees, one on +y gets 0.
            const double a = std::atan2(x, y) * 180 / std::numbers::pi;
            grid.At(i, j) = CalcPointOPD(wlIndex, design, lambda, reference, r, a);
        }
    return grid;
}

std::vector<double> OpdOfQueuedRays(std::span<const TImageRay> rays, std::span<const TPolarPoint> points,
                                    double lambda, double R)
{
    std::vector<double> opd(points.size());
    for (size_t k = 0; k < points.size(); ++k) {
        // Ray 0 is the shared chief ray, so the rays of point k start at 1 + k * OpdZoneRays. The
        // span must hold 1 + points.size() * OpdZoneRays rays in the order of QueueOpdRays.
        const auto zone = rays.subspan(1 + k * OpdZoneRays).first<OpdZoneRays>();
        opd[k] = OpdOfRays(zone[OpdZoneRays - 1], rays[0], zone, points[k].H, points[k].A, lambda, R);
    }
    return opd;
}

std::vector<std::vector<double>> OpdAtFoci(TDsgDataObj& design, int32_t w, std::span<const TPolarPoint> points,
                                           std::span<const double> bfls)
{
    TFocusRays rays(design, w);
    rays.Reserve(1 + points.size() * OpdZoneRays);
    QueueOpdRays(rays, points);
    rays.Trace();
    const TFocusReference reference(design);
    const double lambda = design.Wavelengths.GetItem(w)->GetValueMm();
    std::vector<std::vector<double>> opd;
    opd.reserve(bfls.size());
    // Only the image plane and the reference radius change from focus to focus; the traced rays
    // serve all of them.
    for (const double bfl : bfls) opd.push_back(OpdOfQueuedRays(rays.At(bfl), points, lambda, reference.At(bfl)));
    return opd;
}

std::vector<TOpdSampleGrid> SampleWavefrontGridsAtFoci(TDsgDataObj& design, int32_t wlIndex, int32_t steps,
                                                       std::span<const double> bfls)
{
    if (!IsSampleGridSize(steps))
        throw EFftError("Pupil sample grid " + std::to_string(steps) + " is not one of 32, 64, 128, 256");
    // Serves as the template copied for every plane, which leaves the points outside the pupil at
    // 0.
    TOpdSampleGrid empty;
    empty.Steps = steps;
    empty.Opd.assign(static_cast<size_t>(steps + 1) * static_cast<size_t>(steps + 1), 0.0);
    // The grid points within the pupil, as SampleWavefrontGrid takes them.
    const double rim = design.EPD / 2, step = design.EPD / steps;
    const int32_t h = empty.Half();
    std::vector<TPolarPoint> points;
    std::vector<size_t> cells;
    for (int32_t i = -h; i <= h; ++i)
        for (int32_t j = -h; j <= h; ++j) {
            const double x = i * step, y = j * step, r = std::sqrt(x * x + y * y);
            if (r > rim) continue;
            points.push_back({r, std::atan2(x, y) * 180 / std::numbers::pi});
            // Pushed together with its point, so cells[p] is the place in the grid of points[p];
            // the last loop relies on this pairing.
            cells.push_back(empty.Index(i, j));
        }
    const std::vector<std::vector<double>> opd = OpdAtFoci(design, wlIndex, points, bfls);
    std::vector<TOpdSampleGrid> grids(bfls.size(), empty);
    for (size_t k = 0; k < bfls.size(); ++k)
        for (size_t p = 0; p < cells.size(); ++p) grids[k].Opd[cells[p]] = opd[k][p];
    return grids;
}
