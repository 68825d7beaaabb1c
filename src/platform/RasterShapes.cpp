/*
 * Turns a polygon or an ellipse into rows of pixels by testing pixel centres, and splits an
 * ellipse into the runs to fill and the pixels to outline. Polygon and ellipse both clip to the
 * requested rows before any work is done per row. SplitEllipse starts from the ellipse's spans,
 * looks up each pixel's neighbours in them, and sorts the outline by angle at the end.
 */
#include "platform/RasterShapes.h"

#include <algorithm>
#include <cmath>

std::vector<TSpan> PolygonSpans(const std::vector<TPoint>& points, int rowFrom, int rowTo)
{
    std::vector<TSpan> spans;
    if (points.size() < 3) return spans;
    int top = points[0].Y, bottom = points[0].Y;
    for (const TPoint& p : points) {
        top = std::min(top, p.Y);
        bottom = std::max(bottom, p.Y);
    }
    std::vector<double> xs;
    for (int y = std::max(top, rowFrom); y < std::min(bottom, rowTo); ++y) {
        // Vertices sit on whole numbers and the sample line on a half, so the line never meets a
        // vertex and crosses the closed outline an even number of times; the pairing below relies
        // on that.
        const double yc = y + 0.5;
        xs.clear();
        for (size_t i = 0; i < points.size(); ++i) {
            const TPoint a = points[i], b = points[(i + 1) % points.size()];
            if (a.Y == b.Y || yc < std::min(a.Y, b.Y) || yc >= std::max(a.Y, b.Y)) continue;
            xs.push_back(a.X + (yc - a.Y) * (static_cast<double>(b.X) - a.X) / (static_cast<double>(b.Y) - a.Y));
        }
        std::sort(xs.begin(), xs.end());
        for (size_t i = 0; i + 1 < xs.size(); i += 2) {
            // Rounds a crossing to the first pixel whose centre is at or beyond it: crossings 1.5
            // and 4.0 give x0 = 1 and x1 = 4, the centres 1.5 to 3.5.
            const int x0 = static_cast<int>(std::ceil(xs[i] - 0.5));
            const int x1 = static_cast<int>(std::ceil(xs[i + 1] - 0.5));
            if (x1 > x0) spans.push_back({y, x0, x1});
        }
    }
    return spans;
}

std::vector<TSpan> EllipseSpans(const TRect& box, int rowFrom, int rowTo)
{
    std::vector<TSpan> spans;
    if (box.IsEmpty()) return spans;
    const double cx = (box.Left + static_cast<double>(box.Right)) / 2.0, cy = (box.Top + static_cast<double>(box.Bottom)) / 2.0;
    const double rx = (static_cast<double>(box.Right) - box.Left) / 2.0, ry = (static_cast<double>(box.Bottom) - box.Top) / 2.0;
    for (int y = std::max(box.Top, rowFrom); y < std::min(box.Bottom, rowTo); ++y) {
        const double v = (y + 0.5 - cy) / ry;
        if (v * v > 1) continue;
        const double half = rx * std::sqrt(1 - v * v);
        const int x0 = static_cast<int>(std::ceil(cx - half - 0.5));
        // A centre exactly on the right edge counts here, unlike in a polygon. In the top row of a
        // 4 by 4 box at 0, half is about 1.32, so x0 = ceil(0.18) = 1 and x1 = floor(2.82) + 1 =
        // 3.
        const int x1 = static_cast<int>(std::floor(cx + half - 0.5)) + 1;
        if (x1 > x0) spans.push_back({y, x0, x1});
    }
    return spans;
}

TEllipseRing SplitEllipse(const TRect& box, int width, const TRect& within)
{
    const int w = std::max(1, width);
    // The rows asked for and the neighbours that decide their outline.
    const int firstRow = std::max(box.Top, within.Top - w), lastRow = std::min(box.Bottom, within.Bottom + w);
    TEllipseRing ring;
    if (firstRow >= lastRow) return ring;
    const std::vector<TSpan> spans = EllipseSpans(box, firstRow, lastRow);
    std::vector<TSpan> byRow(static_cast<size_t>(lastRow - firstRow));  // empty rows: X0 == X1
    for (const TSpan& s : spans) byRow[static_cast<size_t>(s.Y - firstRow)] = s;
    auto covered = [&](int x, int y) {
        if (y < firstRow || y >= lastRow) return false;  // outside the box
        const TSpan& s = byRow[static_cast<size_t>(y - firstRow)];
        return x >= s.X0 && x < s.X1;
    };
    for (const TSpan& s : spans) {
        if (s.Y < within.Top || s.Y >= within.Bottom) continue;
        const int from = std::max(s.X0, within.Left), to = std::min(s.X1, within.Right);
        // The first x not yet given to either list.
        int runStart = from;
        for (int x = from; x < to; ++x) {
            bool edge = false;
            for (int k = 1; k <= w && !edge; ++k)
                edge = !covered(x - k, s.Y) || !covered(x + k, s.Y) || !covered(x, s.Y - k) || !covered(x, s.Y + k);
            if (edge) {
                ring.Outline.push_back({x, s.Y});
                if (x > runStart) ring.Inside.push_back({s.Y, runStart, x});
                runStart = x + 1;
            }
        }
        if (to > runStart) ring.Inside.push_back({s.Y, runStart, to});
    }
    const double cx = (box.Left + static_cast<double>(box.Right)) / 2.0, cy = (box.Top + static_cast<double>(box.Bottom)) / 2.0;
    auto angle = [&](const TPoint& p) { return std::atan2(p.Y + 0.5 - cy, p.X + 0.5 - cx); };
    // Angles run from -pi to pi, so the order begins near the left end and takes the smaller Y
    // values first; pixels at an equal angle keep their row order.
    std::stable_sort(ring.Outline.begin(), ring.Outline.end(),
                     [&](const TPoint& a, const TPoint& b) { return angle(a) < angle(b); });
    return ring;
}
