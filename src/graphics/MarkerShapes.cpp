#include "graphics/MarkerShapes.h"

#include <array>

namespace {

struct TMarkerRow {
    bool Circle;
    bool Square;
    const char* Strokes;
};

// The plus and crosses run from -2 to +3 and the triangle's top edge to +4:
// with the end pixel of a line left out they come out symmetric.
constexpr TMarkerRow MarkerRows[MarkerKindCount] = {
    {false, false, "-2,0 3,0; 0,-2 0,3"},                              // 0 plus
    {false, false, "-2,-2 3,3; -2,2 3,-3"},                            // 1 diagonal cross
    {false, false, "-2,0 3,0; 0,-2 0,3; -2,-2 3,3; -2,2 3,-3"},        // 2 star
    {false, false, "0,-3 3,3; 0,-3 -3,3; -3,3 4,3"},                   // 3 triangle, point down
    {true, false, ""},                                                 // 4 circle
    {true, false, "0,-3 0,3; -3,0 3,0"},                               // 5 circle with plus
    {false, true, ""},                                                 // 6 square
    {false, true, "-3,-3 3,3; -3,3 3,-3"},                             // 7 square with cross
    {false, true, "0,-3 0,3; -3,0 3,0"},                               // 8 square with plus
    {false, true, "-2,0 3,0; 0,-2 0,3; -2,-2 3,3; -2,2 3,-3"},         // 9 square with star
    {false, true, "-3,0 3,0"},                                         // 10 square with horizontal bar
    {false, true, "0,-3 0,3"},                                         // 11 square with vertical bar
    {false, false, "-3,-3 3,-3 -3,3 3,3 -3,-3"},                       // 12 hourglass
    {false, false, "-3,-3 3,-3 -3,3 3,3 -3,-3; 0,-3 0,3"},             // 13 hourglass with bar
    {false, false, "-3,-3 -3,3 3,-3 3,3 -3,-3"},                       // 14 bow tie
    {false, false, "-3,-3 -3,3 3,-3 3,3 -3,-3; -3,0 3,0"},             // 15 bow tie with bar
    {false, false, "-3,-3 -3,3; 3,-3 3,3; -3,0 3,0"},                  // 16 vertical bars joined
    {false, false, "-3,-3 3,-3; -3,3 3,3; 0,-3 0,3"},                  // 17 horizontal bars joined
};

std::array<TMarkerShape, MarkerKindCount> BuildShapes()
{
    std::array<TMarkerShape, MarkerKindCount> shapes;
    for (int k = 0; k < MarkerKindCount; ++k) {
        const TMarkerRow& row = MarkerRows[k];
        shapes[k].Circle = row.Circle;
        shapes[k].Square = row.Square;
        if (*row.Strokes) shapes[k].Strokes = ParseStrokePolylines(row.Strokes);
    }
    return shapes;
}

}  // namespace

const TMarkerShape* MarkerShape(uint32_t kind)
{
    static const std::array<TMarkerShape, MarkerKindCount> shapes = BuildShapes();
    return kind < shapes.size() ? &shapes[kind] : nullptr;
}
