#include "analysis/energy/PupilOpdGrid.h"

#include <cmath>
#include <numbers>
#include <string>

#include "analysis/energy/FftSizes.h"
#include "core/DsgDataObj.h"
#include "optics/WavefrontStats.h"

TOpdSampleGrid SampleWavefrontGrid(TDsgDataObj& design, int32_t wlIndex, int32_t steps)
{
    if (!IsSampleGridSize(steps))
        throw EFftError("Pupil sample grid " + std::to_string(steps) + " is not one of 32, 64, 128, 256");
    const double reference = OpdReferenceRadius(design);
    const double lambda = design.Wavelengths.GetItem(wlIndex)->GetValueMm();
    const double rim = design.EPD / 2, step = design.EPD / steps;
    TOpdSampleGrid grid;
    grid.Steps = steps;
    grid.Opd.assign(static_cast<size_t>(steps + 1) * static_cast<size_t>(steps + 1), 0.0);
    const int32_t h = grid.Half();
    for (int32_t i = -h; i <= h; ++i)
        for (int32_t j = -h; j <= h; ++j) {
            // From the index, so that the rim and the axes are exact.
            const double x = i * step, y = j * step, r = std::sqrt(x * x + y * y);
            if (r > rim) continue;
            const double a = std::atan2(x, y) * 180 / std::numbers::pi;
            grid.At(i, j) = CalcPointOPD(wlIndex, design, lambda, reference, r, a);
        }
    return grid;
}
