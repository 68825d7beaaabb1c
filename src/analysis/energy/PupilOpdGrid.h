#pragma once
// The OPD of a field point over a square grid on the entrance pupil, the
// phase the FFT PSF is made from: n steps of EPD / n across the diameter in
// x and in y, (n + 1) x (n + 1) points from -EPD/2 to +EPD/2, each inside
// the pupil (radius <= EPD/2) with the OPD in waves of its own pupil point
// (x = r sin a, y = r cos a, the angle a unrounded), every other point 0.
#include <cstddef>
#include <cstdint>
#include <vector>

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
