#pragma once
// Pixel geometry of the raster canvas: which pixels a line, a polygon or an
// ellipse covers. No colours here; RasterCanvas paints what these give.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "graphics/DeviceCanvas.h"

// Pixels x0 <= x < x1 of row Y.
struct TSpan {
    int Y = 0;
    int X0 = 0;
    int X1 = 0;
    bool operator==(const TSpan&) const = default;
};

// Bresenham's walk from a to b; the end pixel only when includeEnd. Ties
// step the minor axis late, so (0,0)-(2,1) covers (0,0) and (1,0).
// Only the pixels inside `within` are visited, each as visit(x, y, step)
// with its step number from a (the end pixel's is the step count), so a
// line that runs far outside the picture costs no more than its visible
// part. Returns the number of pixels of the whole walk.
template <class Visit>
int64_t WalkLine(TPoint a, TPoint b, bool includeEnd, const TRect& within, Visit visit)
{
    const int64_t dx = std::llabs(int64_t{b.X} - a.X), dy = std::llabs(int64_t{b.Y} - a.Y);
    const int sx = b.X >= a.X ? 1 : -1, sy = b.Y >= a.Y ? 1 : -1;
    const bool xMajor = dx >= dy;
    const int64_t major = xMajor ? dx : dy, minor = xMajor ? dy : dx;
    const int majorStart = xMajor ? a.X : a.Y, minorStart = xMajor ? a.Y : a.X;
    const int majorSign = xMajor ? sx : sy, minorSign = xMajor ? sy : sx;
    const int64_t total = major + (includeEnd ? 1 : 0);

    // Step i is at majorStart + majorSign i and minorStart + minorSign k(i):
    // k(i) minor steps have been taken before it.
    using Wide = __int128;
    auto minorSteps = [&](int64_t i) {
        return static_cast<int64_t>((Wide{2} * minor * i + major - 1) / (Wide{2} * major));
    };
    // The steps i in [0, major) whose coordinate start + sign i lies in [lo, hi).
    auto stepRange = [](int start, int sign, int64_t count, int lo, int hi, int64_t& first, int64_t& last) {
        const int64_t from = sign > 0 ? int64_t{lo} - start : int64_t{start} - (hi - 1);
        const int64_t to = sign > 0 ? int64_t{hi} - start : int64_t{start} - lo + 1;
        first = std::max<int64_t>(0, from);
        last = std::min<int64_t>(count, to);
    };
    const int majorLo = xMajor ? within.Left : within.Top, majorHi = xMajor ? within.Right : within.Bottom;
    const int minorLo = xMajor ? within.Top : within.Left, minorHi = xMajor ? within.Bottom : within.Right;
    int64_t first = 0, last = 0;
    stepRange(majorStart, majorSign, major, majorLo, majorHi, first, last);
    const bool allInside = within.Contains(a.X, a.Y) && within.Contains(b.X, b.Y);
    if (!allInside && first < last) {
        // k(i) never falls: the steps whose minor coordinate is inside form one run.
        int64_t kFirst = 0, kLast = 0;
        stepRange(minorStart, minorSign, minor + 1, minorLo, minorHi, kFirst, kLast);
        auto firstStepWith = [&](int64_t k, int64_t lo, int64_t hi) {  // first i in [lo, hi) with k(i) >= k
            while (lo < hi) {
                const int64_t mid = lo + (hi - lo) / 2;
                if (minorSteps(mid) >= k) hi = mid;
                else lo = mid + 1;
            }
            return lo;
        };
        first = firstStepWith(kFirst, first, last);
        last = firstStepWith(kLast, first, last);
    }
    if (first < last) {
        int64_t k = minorSteps(first);
        int64_t err = static_cast<int64_t>(Wide{2} * minor * (first + 1) - major - Wide{2} * major * k);
        int64_t along = majorStart + majorSign * first;
        int64_t across = minorStart + minorSign * k;
        for (int64_t i = first; i < last; ++i) {
            if (xMajor) visit(static_cast<int>(along), static_cast<int>(across), i);
            else visit(static_cast<int>(across), static_cast<int>(along), i);
            if (err > 0) {
                across += minorSign;
                err -= 2 * major;
            }
            err += 2 * minor;
            along += majorSign;
        }
    }
    if (includeEnd && within.Contains(b.X, b.Y)) visit(b.X, b.Y, major);
    return total;
}

// Inside of a closed polygon by the even-odd rule, sampled at pixel
// centres, for the rows rowFrom <= y < rowTo only.
std::vector<TSpan> PolygonSpans(const std::vector<TPoint>& points, int rowFrom = INT_MIN, int rowTo = INT_MAX);

// Pixels whose centres lie inside the ellipse that fills the rectangle
// (right and bottom exclusive), one span per row, for the rows
// rowFrom <= y < rowTo only.
std::vector<TSpan> EllipseSpans(const TRect& box, int rowFrom = INT_MIN, int rowTo = INT_MAX);

struct TEllipseRing {
    std::vector<TSpan> Inside;    // what the brush fills
    std::vector<TPoint> Outline;  // what the pen paints, in order round the centre
};

// The outline is every covered pixel within `width` pixels (along a row or
// a column) of an uncovered one. Only the pixels inside `within` are
// given, so a huge ellipse costs no more than its part on the picture.
TEllipseRing SplitEllipse(const TRect& box, int width,
                          const TRect& within = {INT_MIN / 2, INT_MIN / 2, INT_MAX / 2, INT_MAX / 2});
