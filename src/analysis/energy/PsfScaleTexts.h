#pragma once
// The scale texts of the FFT PSF windows' information blocks and read-outs,
// in the window's scale unit (0 microns "mc", 1 millimetres "mm", 2 Airy
// disks "AD", the Airy diameter at the primary wavelength): one PSF cell is
// 2R lambda F# / N (FftPsfScale.h).
#include <cstdint>
#include <string>

class TDsgDataObj;

struct TPsfScaleTexts {
    double CellMm = 0;     // one cell of the PSF, in mm
    std::string Unit;      // "mc", "mm" or "AD"
    std::string Size;      // `cells` cells in the unit: 1 decimal in mc and AD, 4 in mm
    std::string Airy;      // the Airy diameter in the unit and its unit: "1.00 AD" in Airy disks
};

// The texts of a PSF of wavelength slot wlIndex, R cells of pupil radius
// in a grid of N, of which `cells` are shown across.
TPsfScaleTexts PsfScaleTexts(uint8_t unit, const TDsgDataObj& design, int32_t wlIndex, double R, int32_t N,
                             int32_t cells);

// name + a length of mm millimetres in the unit, as the read-outs write it
// (4 significant digits; 1 decimal and " [mc]", 4 and " [mm]", 1 and " [AD]").
std::string PsfLengthReadout(const std::string& name, double mm, uint8_t unit, const TDsgDataObj& design);

// The scale factor a grid of N cells holds: the pupil disc of R cells
// within the grid, R from 2 to N / 2.
int32_t PsfScaleInGrid(int32_t scale, int32_t N);

// The warning of a PSF window whose pattern does not fit its grid: the
// scale factor limited to N / 2, or the PSF running over the grid's edge
// (TFftPsfEngine::ExceedsGrid); empty when neither.
std::string PsfGridWarning(int32_t scale, int32_t N, bool exceedsGrid);

// The unit key's next unit: millimetres, microns, Airy disks, millimetres ...
uint8_t NextPsfScaleUnit(uint8_t unit);
