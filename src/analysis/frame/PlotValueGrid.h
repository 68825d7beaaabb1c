#pragma once
// What the false-colour windows (wavefront maps, PSFs) paint into their plot
// area, as values: for each whole world unit of the area (640 x 420) the
// palette value or brightness of the last square painted over it, written
// in the order the squares are painted, so that a later square covers an
// earlier one as it does in the picture. Their cursor read-outs take the
// value under the pointer from here rather than from the picture's pixels:
// the value itself, whatever the palette, and never the colour of a
// background read as if it were one.
#include <optional>
#include <vector>

class TPlotValueGrid {
public:
    // Nothing painted yet.
    void Clear();
    // The rectangle from (x1, y1) to (x2, y2) with its corners rounded to
    // whole units, as TPantoGraph::FillSquare and FillRect fill it.
    void FillWorldRect(double x1, double y1, double x2, double y2, double value);
    void FillSquare(double x, double y, double halfSize, double value)
    {
        FillWorldRect(x - halfSize, y - halfSize, x + halfSize, y + halfSize, value);
    }
    void FillRect(double x, double y, double width, double height, double value)
    {
        FillWorldRect(x, y, x + width, y + height, value);
    }
    // The value painted at the whole unit nearest to the world point; none
    // where nothing was painted or outside the area.
    std::optional<double> At(double wx, double wy) const;

    static constexpr int Width = 640, Height = 420;

private:
    std::vector<float> values_;  // (Width + 1) x (Height + 1), NaN where nothing was painted
};
