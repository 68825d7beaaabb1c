#pragma once
// The geometric MTF of one field point and wavelength from real rays: the
// unvignetted image points of the pupil pattern RayPattern are counted on
// a grid of GridSize x GridSize cells centred on the chief ray that holds
// every one of them (CountingGrid.h); the counts projected onto y and x
// give two line-spread profiles, and the modulus of each profile's Fourier
// transform, 1 at frequency 0, is taken at 21 frequencies from 0 to
// GeomMTFScale cycles/mm. The y profile (spread along y) gives the
// tangential MTF, the x profile the sagittal one, in every table.
//
// Computed on the design as it stands (its focus is not moved) for its
// first active field and first active wavelength, the pair the window's
// texts name.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "analysis/energy/CountingGrid.h"

class TDsgDataObj;

inline constexpr int GeomMtfSamples = 21;
inline constexpr int32_t GeomMTFSlot = 34;  // the selection slot of the window and dialog

// The modulus of the profile's Fourier transform at frequency f
// (cycles/mm) over its value at 0, with the profile's cells of width
// `cell` at the positions CellCentre of a grid of that half-width. A
// profile without counts raises (EInvalidOp).
double ProfileMtf(std::span<const double> profile, double cell, double halfWidth, double f);

// The MTF of a counted grid at the frequencies k S / 20 (k = 0..20,
// cycles/mm, singles as S): from the y profile and from the x profile.
struct TMtfSamples {
    std::array<float, GeomMtfSamples> Frequency{}, Tangential{}, Sagittal{};
};
TMtfSamples GridMtfSamples(const TCountingGrid& grid, float maxFrequency);

// The counting grid of one spot: GridSize cells per side, the covering
// half-width; no ray counted (all vignetted) raises EZeroDivide.
TCountingGrid CountSpot(const TSpotIntercepts& spot);

struct TGeomMtf : TMtfSamples {
    int32_t Field = 0, Wavelength = 0;  // list indices
    std::string FieldText;              // the field's text ("0.00,14.00 deg")
    std::string WavelengthText;         // "587.56 nm"
    int32_t GridSize = 0;   // cells per side
    double HalfWidth = 0;   // of the grid, mm
    int32_t Traced = 0, Counted = 0;
};

// Nothing when no field or no wavelength is active (the window keeps what
// it shows). Trace failures and a spot without unvignetted rays raise.
std::optional<TGeomMtf> ComputeGeomMtf(TDsgDataObj& design);

// Show as Text and Export to MS Excel.
std::string GeomMtfText(const TGeomMtf& mtf);
std::vector<std::string> GeomMtfCsvLines(const TGeomMtf& mtf);

// The text view of both MTF windows: the design title, the field line, the
// wavelength line, the two head lines and one row per sample of the first
// column (FormatReal 6 with firstDecimals) with the sagittal and the
// tangential MTF (FormatReal 15, 8).
std::string MtfText(const std::string& fieldLine, const std::string& wavelengthText, const std::string& head1,
                    const std::string& head2, int firstDecimals, std::span<const float> first,
                    std::span<const float> sagittal, std::span<const float> tangential);

// The CSV lines of both MTF windows: title, "Wavelength ...", the head
// "Frequency ; Sag.MTF ; Tang.MTF" and one row per sample of the first
// column (frequency, or defocus through focus) with the two MTFs.
std::vector<std::string> MtfCsvLines(const std::string& wavelengthText, std::span<const float> first,
                                     std::span<const float> sagittal, std::span<const float> tangential);

// The first active field's and wavelength's list index, -1 for none.
int32_t FirstActiveField(const TDsgDataObj& design);
int32_t FirstActiveWavelength(const TDsgDataObj& design);
