/*
 * Gives each active field a cell with two fan squares and finds the square under a point. Sizes
 * fall in steps as the number of fields grows.
 */
#include "analysis/aberr/FanPairLayout.h"

namespace {

struct TFanSize {
    double P;
    int R, G;
};

TFanSize FanSizeOf(int fields)
{
    if (fields <= 1) return {2.75, 88, 50};
    if (fields <= 4) return {2.0, 64, 15};
    if (fields <= 9) return {1.5, 48, 0};
    return {1.25, 40, 0};
}

}  // namespace

TFanPairLayout FanPairLayout(int activeFields)
{
    TFanPairLayout f;
    f.Cells = DetailSDCells(activeFields);
    const TFanSize size = FanSizeOf(activeFields);
    f.P = size.P;
    f.R = size.R;
    f.G = size.G;
    // Four fields give 2.0 * 64 / 2 = 64, so there the axes end at the square's edge.
    f.L = f.P * f.R / 2;
    return f;
}

TPoint TFanPairLayout::TangentialCentre(int cell) const
{
    const TPoint c = Cells.Centres[static_cast<size_t>(cell)];
    return {c.X - R - G, c.Y};
}

TPoint TFanPairLayout::SagittalCentre(int cell) const
{
    const TPoint c = Cells.Centres[static_cast<size_t>(cell)];
    return {c.X + R + G, c.Y};
}

TFanHit TFanPairLayout::FanAt(double x, double y) const
{
    const int k = Cells.CellAt(x, y);
    if (k < 0) return {};
    const TPoint c = Cells.Centres[static_cast<size_t>(k)];
    if (!(y > c.Y - R && y < c.Y + R)) return {k, TFanSide::None};
    // With one field, R 88 and G 50, the square spans c.X - 226 to c.X - 50 around its centre at
    // c.X - 138.
    if (x > c.X - 2 * R - G && x < c.X - G) return {k, TFanSide::Tangential};
    if (x > c.X + G && x < c.X + 2 * R + G) return {k, TFanSide::Sagittal};
    return {k, TFanSide::None};
}
