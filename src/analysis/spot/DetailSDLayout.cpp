/*
 * Places the cells of the diagram, finds the cell under a point and works out the drawing scale.
 * DetailSDCells picks the grid and cell size from the number of fields, and CellAt tests points
 * against the centres it stored. DetailSDScale uses the same cell factor F, so that the scale
 * length fills a cell's box of 50 F to each side.
 */
#include "analysis/spot/DetailSDLayout.h"

#include <algorithm>
#include <array>

#include "base/CheckedMath.h"

namespace {

// Cell centres in multiples of (W, H), for 1 .. 12 cells.
using TGrid = std::vector<std::pair<int, int>>;
// Indexed by the number of cells; the empty first entry serves a drawing without active fields.
// Each pair is multiplied by W and H, and its place in the list is the cell's index.
const std::array<TGrid, MaxSpotCells + 1>& CentreGrids()
{
    static const std::array<TGrid, MaxSpotCells + 1> grids{{
        {},
        {{2, 2}},
        {{2, 3}, {2, 1}},
        {{1, 3}, {3, 3}, {2, 1}},
        {{1, 3}, {3, 3}, {1, 1}, {3, 1}},
        {{1, 3}, {3, 3}, {5, 3}, {2, 1}, {4, 1}},
        {{1, 3}, {3, 3}, {5, 3}, {1, 1}, {3, 1}, {5, 1}},
        {{1, 5}, {3, 5}, {5, 5}, {1, 3}, {3, 3}, {5, 3}, {3, 1}},
        {{1, 5}, {3, 5}, {5, 5}, {1, 3}, {3, 3}, {5, 3}, {2, 1}, {4, 1}},
        {{1, 5}, {3, 5}, {5, 5}, {1, 3}, {3, 3}, {5, 3}, {1, 1}, {3, 1}, {5, 1}},
        {{1, 5}, {3, 5}, {5, 5}, {7, 5}, {1, 3}, {3, 3}, {5, 3}, {7, 3}, {3, 1}, {5, 1}},
        {{1, 5}, {3, 5}, {5, 5}, {7, 5}, {1, 3}, {3, 3}, {5, 3}, {7, 3}, {2, 1}, {4, 1}, {6, 1}},
        {{1, 5}, {3, 5}, {5, 5}, {7, 5}, {1, 3}, {3, 3}, {5, 3}, {7, 3}, {1, 1}, {3, 1}, {5, 1}, {7, 1}},
    }};
    return grids;
}

}  // namespace

TDetailSDCells DetailSDCells(int activeFields)
{
    TDetailSDCells c;
    c.Fields = activeFields;
    // More than twelve fields still give twelve cells, while Fields keeps the full number.
    c.Count = std::clamp(activeFields, 0, MaxSpotCells);
    c.F = activeFields == 1 ? 3.75 : activeFields >= 2 && activeFields <= 6 ? 1.75 : 1.0;
    const int n = c.Count;
    // Integer division drops the remainder: with 5 fields W is 640 / 6 = 106 and H is 105, so the
    // first centre {1, 3} lies at (106, 315).
    c.W = n <= 4 ? 640 / 4 : n <= 9 ? 640 / 6 : 640 / 8;
    c.H = n <= 6 ? 420 / 4 : 420 / 6;
    for (const auto& [i, j] : CentreGrids()[static_cast<size_t>(n)]) c.Centres.push_back({i * c.W, j * c.H});
    return c;
}

int TDetailSDCells::CellAt(double x, double y) const
{
    for (int k = 0; k < Count; ++k) {
        const TPoint ctr = Centres[static_cast<size_t>(k)];
        bool inside = false;
        // One cell takes the whole 640 x 420 window, and two cells share it as full-width halves.
        // The comparisons are strict, so with two cells a point at y = 210 belongs to neither.
        if (Count == 1) inside = x > 0 && x < 4 * W && y > 0 && y < 4 * H;
        else if (Count == 2) inside = x > 0 && x < 4 * W && y > ctr.Y - H && y < ctr.Y + H;
        else inside = x > ctr.X - W && x < ctr.X + W && y > ctr.Y - H && y < ctr.Y + H;
        if (inside) return k;
    }
    return -1;
}

TDetailSDScale DetailSDScale(double scale, uint8_t unit, double F, double extentMm, double airyDiameter)
{
    TDetailSDScale s;
    // The automatic value is the extent in the chosen unit: 0.05 mm gives 50 in microns.
    if (scale != 0) s.P = scale;
    else s.P = unit == 1 ? extentMm : unit == 2 ? Div(extentMm, airyDiameter) : 1000 * extentMm;
    if (unit == 1) {
        s.Q = Div(F * 100, s.P);
        s.r = s.P / 2;
    } else if (unit == 2) {
        s.Q = Div(F * 100, s.P * airyDiameter);
        s.r = s.P / 2 * airyDiameter;
    } else {
        // With 200 microns and F = 1.75, Q is 175000 / 200 = 875 units per mm and r is 0.1 mm.
        // Then r * Q = 87.5, which is 50 F; the other two units keep the same relation.
        s.Q = Div(F * 100 * 1000, s.P);
        s.r = s.P / 2 / 1000;
    }
    return s;
}
