#pragma once
// The geometric MTF through focus: at N + 1 image-plane positions from
// -ddmax to +ddmax mm around the design's back focal distance (N from
// MTFFocusDensity), the counting grid of the geometric MTF (GeoMtf.h) for
// the first active field and wavelength; each position's value is the mean
// of the 21 MTF samples from 0 to GeomTFMTFScale cycles/mm, for the y
// profile (tangential) and the x profile (sagittal). A position whose spot
// the counting grid cannot resolve up to GeomTFMTFScale (GeoMtf.h) has no
// value: a gap in the curves, "n/a" in the tables, and the texts say why.
//
// The sweep runs on a copy of the design: the user's focus never moves.
// Its axis labels are the back focal distances of the sweep itself (the
// centre it was computed around, +- ddmax), not a shared global that other
// windows overwrite.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "analysis/energy/CountingGrid.h"

class TDsgDataObj;

inline constexpr int32_t ThroughFocusMtfSlot = 35;  // the selection slot of the window and dialog

struct TThroughFocusMtf {
    int32_t Field = 0, Wavelength = 0;  // list indices
    std::string FieldAngleLine;         // "Y Half Field Angle  w  = 14.00°" (by AnalysedField)
    std::string WavelengthText;         // "587.56 nm"
    double CentreBFL = 0;               // the back focal distance at defocus 0, mm
    float Range = 0;                    // ddmax, mm
    float MaxFrequency = 0;             // GeomTFMTFScale, cycles/mm
    int32_t Intervals = 0;              // N: N + 1 focus positions
    int32_t ListStep = 0;               // N div 10, the report table's step
    // Per focus position k = 0..N: ddmax (2k - N) / N, the means (0 where
    // the grid does not resolve the spot) and whether it does.
    std::vector<float> Defocus, Tangential, Sagittal;
    std::vector<bool> Resolved;
    bool HasValue(size_t k) const { return k < Resolved.size() && Resolved[k]; }
};

// Nothing when no field or no wavelength is active. Trace failures and a
// focus position without unvignetted rays raise; the design is unchanged
// either way.
std::optional<TThroughFocusMtf> ComputeThroughFocusMtf(const TDsgDataObj& design, const TProgressHook& progress = {});

// The x-axis labels under the left end, the centre and the right end:
// FormatReal(4, 2) of the back focal distance at -ddmax, 0 and +ddmax.
std::array<std::string, 3> ThroughFocusMtfAxisLabels(const TThroughFocusMtf& mtf);

// The note of the texts and the plot on the positions without value;
// empty when every position has its value.
std::string ThroughFocusMtfLimitNote(const TThroughFocusMtf& mtf);
std::string ThroughFocusMtfPlotNote(const TThroughFocusMtf& mtf);

// Show as Text and Export to MS Excel.
std::string ThroughFocusMtfText(const TThroughFocusMtf& mtf);
std::vector<std::string> ThroughFocusMtfCsvLines(const TThroughFocusMtf& mtf);
