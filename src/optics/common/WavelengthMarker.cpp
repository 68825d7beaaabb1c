/*
 * Draws a marker by replaying the line strokes stored for its slot around the given centre, with
 * the circle drawn as an ellipse instead. The pen colour is set before the slot is checked, so it
 * changes even when nothing is drawn.
 */
#include "optics/common/WavelengthMarker.h"

#include <array>
#include <vector>

#include "optics/common/PlotColors.h"

namespace {

// A polyline of offsets from the marker's centre; the canvas leaves out
// the end pixel of each line.
using TMarkerStroke = std::vector<TPoint>;
using TMarkerShape = std::vector<TMarkerStroke>;

// The end lies at 3 because that pixel is not drawn: the line covers -2 to 2, five pixels about
// the centre.
const TMarkerStroke Plus1{{-2, 0}, {3, 0}};
const TMarkerStroke Plus2{{0, -2}, {0, 3}};
const TMarkerStroke Cross1{{-2, -2}, {3, 3}};
const TMarkerStroke Cross2{{-2, 2}, {3, -3}};

// The position in the table is the slot number. The strokes above are copied in, so they must stay
// defined before it.
const std::array<TMarkerShape, 9> MarkerShapes{{
    {Plus1, Plus2},
    {Cross1, Cross2},
    {Plus1, Plus2, Cross1, Cross2},
    {{{0, -3}, {3, 3}}, {{0, -3}, {-3, 3}}, {{-3, 3}, {4, 3}}},  // triangle
    {{{-2, -2}, {3, -2}, {3, 3}, {-2, 3}, {-2, -2}}},            // square
    {},                                                          // circle: an ellipse
    {{{-2, -2}, {3, -2}}, {{-2, 3}, {3, 3}}, {{-2, 2}, {3, -3}}},  // Z
    {{{-2, -2}, {-2, 3}}, {{3, -2}, {3, 3}}, {{-2, 0}, {3, 0}}},   // H
    {{{-2, -2}, {3, -2}}, {{-2, 3}, {3, 3}}, {{0, -2}, {0, 3}}},   // I
}};

constexpr int CircleSlot = 5;

}  // namespace

void DrawWavelengthMarker(DeviceCanvas& canvas, int x, int y, const TDsgDataObj& design, int index)
{
    canvas.Pen.Color = GetWavelengthColor(index, design, true);
    if (index < 0 || index >= static_cast<int>(MarkerShapes.size())) return;
    if (index == CircleSlot) {
        canvas.Ellipse(x - 3, y - 3, x + 3, y + 3);
        return;
    }
    for (const TMarkerStroke& stroke : MarkerShapes[static_cast<size_t>(index)]) {
        // front() needs a stroke with points, which each stroke in the table has. Slot 0 at (100,
        // 50) runs from (98, 50) to (103, 50), then from (100, 48) to (100, 53).
        canvas.MoveTo(x + stroke.front().X, y + stroke.front().Y);
        for (size_t i = 1; i < stroke.size(); ++i) canvas.LineTo(x + stroke[i].X, y + stroke[i].Y);
    }
}
