/*
 * Traces a pupil pattern into image points relative to the chief ray, then counts these either on
 * a full grid or straight into its two profiles. TraceSpotIntercepts supplies the points,
 * CoveringHalfWidth can derive a grid extent from them, and TCountingGrid or CountProfiles does
 * the counting. Both counters leave the choice of cell to TCells, which is why their profiles
 * agree.
 */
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
    // Queued ahead of the pattern so that its result is rays[0], the reference for all the others.
    tracer.Queue(centre);
    ForEachPupilSample(pattern, design.EPD / 2, [&](const TPupilSample& s) { tracer.Queue(s); });
    const std::vector<TImageRay>& rays = tracer.TraceQueued();
    TSpotIntercepts spot;
    spot.ChiefX = rays[0].X;
    spot.ChiefY = rays[0].Y;
    // The chief ray is left out, so Traced equals Vignetted plus the size of Rays.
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

namespace {

// The cells along one side of a grid of n cells (n at least 1) of side
// 2 halfWidth / n; a half-width that is not above 0 holds nothing.
struct TCells {
    int32_t N;
    double HalfWidth, Cell;

    TCells(int32_t n, double halfWidth)
        : N(std::max(n, 1)), HalfWidth(halfWidth > 0 ? halfWidth : 0), Cell(2 * HalfWidth / N)
    {
    }
    bool Holds(const TIntercept& r) const
    {
        // The test of Cell also protects the division in Of, so Holds has to be asked first.
        return Cell > 0 && std::fabs(r.X) <= HalfWidth && std::fabs(r.Y) <= HalfWidth;
    }
    // The cell of a coordinate inside the grid; the high edge joins the last cell.
    int32_t Of(double v) const
    {
        // With N = 4 and a half-width of 2 the cell side is 1: -2 falls into cell 0, 0 into cell
        // 2, and 2 gives 4, which the clamp brings back to 3.
        return std::clamp(static_cast<int32_t>(std::floor((v + HalfWidth) / Cell)), 0, N - 1);
    }
};

}  // namespace

int32_t ClampedGridSize(int32_t gridSize) { return std::clamp(gridSize, 1, MaxGridSize); }

double CoveringHalfWidth(const TSpotIntercepts& spot, int32_t n)
{
    const double m = spot.MaxDeviation();
    // With m = 0.05 and n = 10 the half-width is 0.055, which keeps the farthest ray off the
    // grid's edge.
    return m > 0 ? m * (1 + 1.0 / n) : 1e-6;
}

TCountingGrid::TCountingGrid(int32_t n, double halfWidth)
{
    // The corrected values are stored, not the arguments, so Count can rebuild exactly these
    // cells.
    const TCells cells(n, halfWidth);
    n_ = cells.N;
    halfWidth_ = cells.HalfWidth;
    cell_ = cells.Cell;
    counts_.assign(static_cast<size_t>(n_) * static_cast<size_t>(n_), 0);
}

int32_t TCountingGrid::Count(std::span<const TIntercept> rays)
{
    const TCells cells(n_, halfWidth_);
    int32_t added = 0;
    for (const TIntercept& r : rays) {
        if (!cells.Holds(r)) continue;
        ++counts_[static_cast<size_t>(cells.Of(r.Y) * n_ + cells.Of(r.X))];
        ++added;
    }
    // The total runs on over several calls, while the return value covers this call alone.
    counted_ += added;
    return added;
}

// The grid has at least one cell, so there is always an element to dereference.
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

TGridProfiles CountProfiles(std::span<const TIntercept> rays, int32_t n, double halfWidth)
{
    const TCells cells(n, halfWidth);
    TGridProfiles p;
    p.N = cells.N;
    p.HalfWidth = cells.HalfWidth;
    p.Cell = cells.Cell;
    p.Y.assign(static_cast<size_t>(p.N), 0.0);
    p.X.assign(static_cast<size_t>(p.N), 0.0);
    for (const TIntercept& r : rays) {
        if (!cells.Holds(r)) continue;
        // Each ray inside adds one to both arrays, so each of them sums to Counted. A ray outside
        // in only one direction is left out of both, just as on the full grid.
        ++p.Y[static_cast<size_t>(cells.Of(r.Y))];
        ++p.X[static_cast<size_t>(cells.Of(r.X))];
        ++p.Counted;
    }
    return p;
}
