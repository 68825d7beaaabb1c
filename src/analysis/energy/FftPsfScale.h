#pragma once
// The physical scale of the FFT PSF. A pupil of 2R cells across in a grid
// of N cells per axis samples the exit pupil at D / 2R; the transform's
// step in the image plane is then lambda times the focal distance over the
// grid's width in the pupil, so one PSF cell is
//     2R lambda F# / N
// (lambda in mm, F# the design's F-number), and the first dark ring of a
// perfect pupil lies 1.21967 N / 2R cells from the centre. The windows
// show lengths in microns ("mc"), millimetres ("mm") or Airy disks ("AD",
// the Airy diameter 2 x 1.2197 lambda F# at the primary wavelength).
#include <cstdint>

class TDsgDataObj;

// Cell size in mm of a PSF of the given wavelength (mm).
double FftCellSizeMm(double wavelengthMm, double fNumber, double pupilRadiusCells, int32_t fftSize);
// The same for wavelength slot wlIndex of the design.
double FftCellSizeMm(const TDsgDataObj& design, int32_t wlIndex, double pupilRadiusCells, int32_t fftSize);

// The scale units of the PSF windows, by the index their settings store.
enum : uint8_t { psfUnitMicrons, psfUnitMillimetres, psfUnitAiryDisks };
// "mc", "mm" or "AD"; other indexes count as microns.
const char* PsfUnitText(uint8_t unit);
// One unit in mm: 0.001, 1, or the design's Airy diameter.
double PsfUnitMm(uint8_t unit, const TDsgDataObj& design);
// One cell of a PSF of wavelength slot wlIndex in the unit.
double FftCellSizeIn(uint8_t unit, const TDsgDataObj& design, int32_t wlIndex, double pupilRadiusCells,
                     int32_t fftSize);

// The MTF of a PSF (TFftPsfEngine::ComputeMtf) has the frequency step
// 1 / (N x cell) cycles per mm, 1 / 2R of the cutoff 1 / (lambda F#).
double MtfFrequencyStep(double cellSizeMm, int32_t fftSize);
// The MTF of a perfect circular pupil at v = frequency / cutoff, 0 <= v:
// (2/pi)(acos v - v sqrt(1 - v^2)), 0 from v = 1 on.
double DiffractionLimitedMtf(double v);
