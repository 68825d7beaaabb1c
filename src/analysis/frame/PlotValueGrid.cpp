/*
 * Keeps painted values in one row-by-row array: a fill rounds and clips its rectangle to whole
 * units, and a lookup rounds its point the same way, so both meet in the same cell.
 */
#include "analysis/frame/PlotValueGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// One more than the size, since units 0 and 640 both count: 641 by 421 cells.
constexpr int Columns = TPlotValueGrid::Width + 1, Rows = TPlotValueGrid::Height + 1;

}  // namespace

void TPlotValueGrid::Clear() { values_.clear(); }

void TPlotValueGrid::FillWorldRect(double x1, double y1, double x2, double y2, double value)
{
    if (values_.empty()) values_.assign(static_cast<size_t>(Columns) * Rows, std::numeric_limits<float>::quiet_NaN());
    const auto range = [](double a, double b, int count) {
        const double lo = std::nearbyint(std::min(a, b)), hi = std::nearbyint(std::max(a, b));
        // Clamped while still double, as converting a value beyond int's range is undefined; x
        // from 650 to 660 gives 650 and 640, an empty range.
        return std::pair<int, int>(static_cast<int>(std::max(lo, 0.0)), static_cast<int>(std::min(hi, count - 1.0)));
    };
    const auto [c0, c1] = range(x1, x2, Columns);
    const auto [r0, r1] = range(y1, y2, Rows);
    if (c0 > c1 || r0 > r1) return;  // wholly outside the area
    for (int r = r0; r <= r1; ++r)
        std::fill(values_.begin() + r * Columns + c0, values_.begin() + r * Columns + c1 + 1, static_cast<float>(value));
}

std::optional<double> TPlotValueGrid::At(double wx, double wy) const
{
    // The negated test also turns away NaN, and the half-unit margins keep the rounded indices
    // within the array.
    if (values_.empty() || !(wx > -0.5 && wx < Columns - 0.5 && wy > -0.5 && wy < Rows - 0.5)) return std::nullopt;
    const float v = values_[static_cast<size_t>(std::nearbyint(wy)) * Columns + static_cast<size_t>(std::nearbyint(wx))];
    if (std::isnan(v)) return std::nullopt;
    return v;
}
