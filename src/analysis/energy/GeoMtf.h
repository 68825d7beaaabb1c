#pragma once
// The geometric MTF of one field point and wavelength from real rays: the
// unvignetted image points of the pupil pattern RayPattern are counted on
// a grid centred on the chief ray that holds every one of them
// (CountingGrid.h); the counts projected onto y and x give two line-spread
// profiles, and the modulus of each profile's Fourier transform, 1 at
// frequency 0, is taken at 21 frequencies from 0 to GeomMTFScale
// cycles/mm. The y profile (spread along y) gives the tangential MTF, the
// x profile the sagittal one, in every table.
//
// The grid has GridSize cells per side, or more where the spot is wide
// for the highest frequency (MtfGridSize); a frequency whose period spans
// too few cells of the grid (ResolvedFrequency) is beyond what the
// counting resolves: it has no value ("n/a"), and the texts say where the
// values end.
//
// Computed on the design as it stands (its focus is not moved) for its
// first active field and first active wavelength, the pair the window's
// texts name.
#include <array>
#include <cstdint>
#include <functional>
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

// Counting puts each ray at its cell's centre, up to half a cell from its
// place. A grid grows until the period of the highest frequency spans
// CellsPerPeriod cells (a ray's phase moves by at most 1/128 of a turn);
// a frequency whose period spans fewer than ResolvedCellsPerPeriod cells
// of the grid it got has no value: there the counting (each ray's phase
// off by up to 1/32 of a turn, the cells' blur and the few rays of a
// pattern) keeps no longer within 0.01 of the rays' own transform.
inline constexpr double CellsPerPeriod = 64;
inline constexpr double ResolvedCellsPerPeriod = 16;

// The cells per side of the grid a spot is counted on for its MTF up to
// maxFrequency (cycles/mm): GridSize (ClampedGridSize), or more, until the
// period of maxFrequency spans CellsPerPeriod cells of the covering grid;
// at most MaxGridSize.
int32_t MtfGridSize(const TSpotIntercepts& spot, float maxFrequency);

// The highest frequency (cycles/mm) cells of that size resolve: its period
// spans ResolvedCellsPerPeriod of them.
double ResolvedFrequency(double cell);

// The MTF of counted profiles at the frequencies k S / 20 (k = 0..20,
// cycles/mm, singles as S): from the y profile and from the x profile.
// The samples from Resolved on lie beyond Limit (ResolvedFrequency of the
// cells) and have no value (0).
struct TMtfSamples {
    std::array<float, GeomMtfSamples> Frequency{}, Tangential{}, Sagittal{};
    int32_t Resolved = GeomMtfSamples;
    double Limit = 0;  // cycles/mm
    bool HasValue(size_t k) const { return static_cast<int32_t>(k) < Resolved; }
};
TMtfSamples ProfileMtfSamples(const TGridProfiles& profiles, float maxFrequency);

// The profiles of one spot on its grid for the MTF up to maxFrequency
// (MtfGridSize cells per side, the covering half-width); no ray counted
// (all vignetted) raises EZeroDivide.
TGridProfiles CountSpotProfiles(const TSpotIntercepts& spot, float maxFrequency);

struct TGeomMtf : TMtfSamples {
    int32_t Field = 0, Wavelength = 0;  // list indices
    std::string FieldText;              // the field's text ("0.00,14.00 deg")
    std::string WavelengthText;         // "587.56 nm"
    int32_t GridSize = 0;   // cells per side (MtfGridSize)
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
// tangential MTF (FormatReal 15, 8), or "n/a" where resolved(k) is false;
// then the note, when there is one.
std::string MtfText(const std::string& fieldLine, const std::string& wavelengthText, const std::string& head1,
                    const std::string& head2, int firstDecimals, std::span<const float> first,
                    std::span<const float> sagittal, std::span<const float> tangential,
                    const std::function<bool(size_t)>& resolved, const std::string& note);

// The CSV lines of both MTF windows: title, "Wavelength ...", the head
// "Frequency ; Sag.MTF ; Tang.MTF" and one row per sample of the first
// column (frequency, or defocus through focus) with the two MTFs, or
// "n/a" where resolved(k) is false; then the note, when there is one.
std::vector<std::string> MtfCsvLines(const std::string& wavelengthText, std::span<const float> first,
                                     std::span<const float> sagittal, std::span<const float> tangential,
                                     const std::function<bool(size_t)>& resolved, const std::string& note);

// The note of the texts and the plot on where the counting grid ends the
// geometric MTF; empty when every sample has its value.
std::string GeomMtfLimitNote(const TMtfSamples& mtf);
std::string GeomMtfPlotNote(const TMtfSamples& mtf);

// The first active field's and wavelength's list index, -1 for none.
int32_t FirstActiveField(const TDsgDataObj& design);
int32_t FirstActiveWavelength(const TDsgDataObj& design);
