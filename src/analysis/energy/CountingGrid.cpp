#include "analysis/energy/CountingGrid.h"

#include <algorithm>
#include <cmath>

#include "core/DsgDataObj.h"
#include "optics/PupilTracer.h"
#include "optics/RayPatterns.h"

double TSpotIntercepts::MaxDeviation() const
{
    double m = 0;
    for (const TIntercept& r : Rays) m = std::max({m, std::fabs(r.X), std::fabs(r.Y)});
    return m;
}

TSpotIntercepts TraceSpotIntercepts(TDsgDataObj& design, int32_t wl, uint8_t pattern)
{
    TPupilTracer tracer(design, wl);
    TPupilSample centre;
    centre.Polar = pattern != 2;
    tracer.Queue(centre);
    ForEachPupilSample(pattern, design.EPD / 2, [&](const TPupilSample& s) { tracer.Queue(s); });
    const std::vector<TImageRay>& rays = tracer.TraceQueued();
    TSpotIntercepts spot;
    spot.ChiefX = rays[0].X;
    spot.ChiefY = rays[0].Y;
    spot.Traced = static_cast<int32_t>(rays.size() - 1);
    spot.Rays.reserve(rays.size() - 1);
    for (size_t i = 1; i < rays.size(); ++i) {
        if (rays[i].Vignetted)
            ++spot.Vignetted;
        else
            spot.Rays.push_back({rays[i].X - spot.ChiefX, rays[i].Y - spot.ChiefY});
    }
    return spot;
}

int32_t ClampedGridSize(int32_t gridSize) { return std::clamp(gridSize, 1, MaxGridSize); }

double CoveringHalfWidth(const TSpotIntercepts& spot, int32_t n)
{
    const double m = spot.MaxDeviation();
    return m > 0 ? m * (1 + 1.0 / n) : 1e-6;
}

TCountingGrid::TCountingGrid(int32_t n, double halfWidth)
    : n_(std::max(n, 1)),
      halfWidth_(halfWidth > 0 ? halfWidth : 0),
      cell_(2 * halfWidth_ / n_),
      counts_(static_cast<size_t>(n_) * static_cast<size_t>(n_), 0)
{
}

int32_t TCountingGrid::Count(std::span<const TIntercept> rays)
{
    if (cell_ <= 0) return 0;
    // The cell of a coordinate inside the grid; the high edge joins the last cell.
    const auto cellOf = [this](double v) {
        const auto i = static_cast<int32_t>(std::floor((v + halfWidth_) / cell_));
        return std::clamp(i, 0, n_ - 1);
    };
    int32_t added = 0;
    for (const TIntercept& r : rays) {
        if (!(std::fabs(r.X) <= halfWidth_ && std::fabs(r.Y) <= halfWidth_)) continue;
        ++counts_[static_cast<size_t>(cellOf(r.Y) * n_ + cellOf(r.X))];
        ++added;
    }
    counted_ += added;
    return added;
}

int32_t TCountingGrid::Peak() const { return *std::max_element(counts_.begin(), counts_.end()); }

std::vector<double> TCountingGrid::YProfile() const
{
    std::vector<double> p(static_cast<size_t>(n_), 0.0);
    for (int32_t r = 0; r < n_; ++r)
        for (int32_t s = 0; s < n_; ++s) p[static_cast<size_t>(r)] += At(r, s);
    return p;
}

std::vector<double> TCountingGrid::XProfile() const
{
    std::vector<double> p(static_cast<size_t>(n_), 0.0);
    for (int32_t r = 0; r < n_; ++r)
        for (int32_t s = 0; s < n_; ++s) p[static_cast<size_t>(s)] += At(r, s);
    return p;
}
