#pragma once
// The 18 point markers of the plotting canvas, as offsets in world units
// from the marked point. A marker may start with a circle of radius 3 or a
// square of half size 3 before its strokes.
#include <cstdint>

#include "graphics/StrokeFont.h"

struct TMarkerShape {
    bool Circle = false;
    bool Square = false;
    std::vector<TStrokePolyline> Strokes;  // U, V = dx, dy
};

inline constexpr int MarkerKindCount = 18;
inline constexpr double MarkerCircleRadius = 3;
inline constexpr double MarkerSquareHalfSize = 3;

// nullptr for a kind above 17.
const TMarkerShape* MarkerShape(uint32_t kind);
