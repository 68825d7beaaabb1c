#pragma once
// The OPD of a field point over a square grid on the entrance pupil, the
// phase the FFT PSF is made from: n steps of EPD / n across the diameter in
// x and in y, (n + 1) x (n + 1) points from -EPD/2 to +EPD/2, each inside
// the pupil (radius <= EPD/2) with the OPD in waves of its own pupil point
// (x = r sin a, y = r cos a, the angle a unrounded), every other point 0.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "optics/ImageRay.h"
#include "optics/RayPatterns.h"
#include "optics/common/ChiefRay.h"

class TDsgDataObj;

struct TOpdSampleGrid {
    int32_t Steps = 0;        // n, even
    std::vector<double> Opd;  // (n + 1)^2 values, row i + n/2 (x), column j + n/2 (y)

    int32_t Half() const { return Steps / 2; }
    // The point (i, j) x EPD / n, i and j from -n/2 to n/2.
    double At(int32_t i, int32_t j) const { return Opd[Index(i, j)]; }
    double& At(int32_t i, int32_t j) { return Opd[Index(i, j)]; }
    size_t Index(int32_t i, int32_t j) const
    {
        return static_cast<size_t>(i + Half()) * static_cast<size_t>(Steps + 1) + static_cast<size_t>(j + Half());
    }
};

// The grid of wavelength slot wlIndex with n steps (one of 32, 64, 128,
// 256; EFftError otherwise) at the field point of the sampling globals
// (SetFieldPoint), against the reference sphere whose radius is the exit-
// pupil distance at the primary wavelength (OpdReferenceRadius), each OPD
// as CalcPointOPD gives it. No global changes; trace failures pass on.
TOpdSampleGrid SampleWavefrontGrid(TDsgDataObj& design, int32_t wlIndex, int32_t steps);

// The same grid with the image plane at each back focal distance bfls[k]
// (as SetBFL would put it there), the rays traced once (optics/sweeps/
// FocusRays.h): grids[k]. The reference sphere is each plane's: the exit
// pupil stays where it is, so its distance from the plane shrinks by what
// the back focal distance grows. The design keeps its focus.
std::vector<TOpdSampleGrid> SampleWavefrontGridsAtFoci(TDsgDataObj& design, int32_t wlIndex, int32_t steps,
                                                       std::span<const double> bfls);

// A polar pupil point: height in mm (as the sampling globals hold it, a
// single) and angle in degrees from +y towards +x.
struct TPolarPoint {
    double H = 0;
    double A = 0;
};

// Queues the rays of the points' OPDs on a tracer (PupilTracer.h,
// sweeps/FocusRays.h): the chief ray, which every OPD shares, then for each
// point the rays at OpdZoneHeight(1 .. OpdZoneRays, h), whose last is the
// point itself.
template <class Tracer>
void QueueOpdRays(Tracer& tracer, std::span<const TPolarPoint> points)
{
    TPupilSample s;
    tracer.Queue(s);
    for (const TPolarPoint& p : points) {
        s.Angle = static_cast<float>(p.A);
        for (int i = 1; i <= OpdZoneRays; ++i) {
            s.Radius = static_cast<float>(OpdZoneHeight(i, p.H));
            tracer.Queue(s);
        }
    }
}

// The OPD in waves (wavelength lambda in mm, reference radius R) of each
// point from its rays as QueueOpdRays queued them: the numbers of
// CalcPointOPD point by point.
std::vector<double> OpdOfQueuedRays(std::span<const TImageRay> rays, std::span<const TPolarPoint> points,
                                    double lambda, double R);

// The OPD of each point at slot w and the present field point with the
// image plane at each bfls[k], the reference sphere each plane's: opd[k].
std::vector<std::vector<double>> OpdAtFoci(TDsgDataObj& design, int32_t w, std::span<const TPolarPoint> points,
                                           std::span<const double> bfls);
