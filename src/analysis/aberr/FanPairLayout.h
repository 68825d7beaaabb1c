#pragma once
// The layout of the ray and the wavefront aberration fans in the plot
// area's world window (640 x 420): one cell per active field, at most
// twelve, on the cell grid of the detail spot diagram, each with its
// tangential fan left and its sagittal fan right of the cell's centre. A
// fan has a square of half-side R round its centre, which lies R + G from
// the cell's centre; its axes reach L to each side and stand for half the
// pupil and half the full scale. With one field the axes (121) reach
// beyond the square (88); the read-out works in the square only.
#include <cstdint>

#include "analysis/spot/DetailSDLayout.h"

enum class TFanSide : uint8_t { None, Tangential, Sagittal };

struct TFanHit {
    int Cell = -1;  // the cell's index in the layout; -1: none
    TFanSide Side = TFanSide::None;
};

struct TFanPairLayout {
    TDetailSDCells Cells;  // count, grid units, centres and hit rectangles of the cells
    double P = 0;          // the size factor
    int R = 0;             // Round(32 P)
    int G = 0;
    double L = 0;          // P R / 2

    TPoint TangentialCentre(int cell) const;
    TPoint SagittalCentre(int cell) const;
    // The fan square under a world point (its bounds excluded), in the cell
    // whose hit rectangle holds the point.
    TFanHit FanAt(double x, double y) const;
};

// The layout for the number of active fields; more than twelve take the
// sizes of twelve.
TFanPairLayout FanPairLayout(int activeFields);
