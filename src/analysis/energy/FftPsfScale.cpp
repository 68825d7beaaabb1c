/*
 * Turns pupil sampling into image-plane lengths: the cell size in mm comes first, and is then
 * divided by the length of one display unit or used for the MTF's frequency step. No state is kept
 * between calls. A unit index outside the list gives microns in both the text and the factor, so
 * label and number agree.
 */
#include "analysis/energy/FftPsfScale.h"

#include <cmath>
#include <numbers>

#include "base/CheckedMath.h"
#include "core/DsgDataObj.h"

double FftCellSizeMm(double wavelengthMm, double fNumber, double pupilRadiusCells, int32_t fftSize)
{
    // fabs keeps the cell positive for a negative F-number: R = 32, 0.0005 mm, F-number -4 and N =
    // 256 give 64 x 0.0005 x 4 / 256 = 0.0005 mm.
    return 2 * pupilRadiusCells * wavelengthMm * std::fabs(fNumber) / fftSize;
}

double FftCellSizeMm(const TDsgDataObj& design, int32_t wlIndex, double pupilRadiusCells, int32_t fftSize)
{
    return FftCellSizeMm(design.Wavelengths.GetItem(wlIndex)->GetValueMm(), design.FNumber, pupilRadiusCells,
                         fftSize);
}

const char* PsfUnitText(uint8_t unit)
{
    switch (unit) {
    case psfUnitMillimetres: return "mm";
    case psfUnitAiryDisks: return "AD";
    default: return "mc";
    }
}

double PsfUnitMm(uint8_t unit, const TDsgDataObj& design)
{
    switch (unit) {
    case psfUnitMillimetres: return 1;
    case psfUnitAiryDisks: return design.GetAiryDiameter();
    default: return 0.001;
    }
}

double FftCellSizeIn(uint8_t unit, const TDsgDataObj& design, int32_t wlIndex, double pupilRadiusCells,
                     int32_t fftSize)
{
    return Div(FftCellSizeMm(design, wlIndex, pupilRadiusCells, fftSize), PsfUnitMm(unit, design));
}

double MtfFrequencyStep(double cellSizeMm, int32_t fftSize) { return Div(1.0, fftSize * cellSizeMm); }

double DiffractionLimitedMtf(double v)
{
    // Above 1 neither acos nor the root has a real value, so the formula must not be reached
    // there.
    if (v >= 1) return 0;
    return 2 / std::numbers::pi * (std::acos(v) - v * std::sqrt(1 - v * v));
}
