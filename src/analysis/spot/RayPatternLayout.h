#pragma once
// The points the ray pattern window shows: the pupil pattern RayPattern
// (Nr, Na, Rd) over a pupil of diameter D with a central obstruction CO,
// for the field direction AnalysedField. For a Y field (1) only the half
// x >= 0 is generated and each point off the meridional line comes with
// its mirror (-x, y); for an X field (0) the half y <= 0 with the mirrors
// (x, -y) of the points off the sagittal line; both (2) the whole pupil.
//
// Regular polar rings lie on equal areas from D/2 inward (down to CO/2
// with an obstruction); hexapolar ring k has radius k D / (2 Rd) and 6k
// points, none inside the obstruction; the rectangular grid has the step
// D / (2 Rd) and keeps the points between CO/2 and D/2 from the centre.
// Angles: degrees from +y towards +x.
#include <cstdint>
#include <functional>

struct TPatternShape {
    uint8_t Kind = 1;
    int32_t Nr = 5, Na = 36, Rd = 6;
    double D = 0;       // mm
    double CO = 0;      // mm
    uint8_t Field = 1;  // 0 X, 1 Y, 2 both
};

// The pattern of the settings for pupil diameter d.
TPatternShape PatternOfSettings(double d);

// Calls fn(x, y) (mm) for every point drawn, mirrors included.
void ForEachPatternPoint(const TPatternShape& pattern, const std::function<void(double x, double y)>& fn);

// The radius of polar ring i of n (0 the outermost). One ring with an
// obstruction lies on the pupil edge.
double PolarRingRadius(int i, int n, double d, double co);
