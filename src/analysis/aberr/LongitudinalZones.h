#pragma once
// The pupil zones of the longitudinal aberration curves on axis: for 21
// heights from the axis to the rim of the entrance pupil, the back focal
// distance at which the meridional real ray of one wavelength crosses the
// chief ray, searched around that wavelength's paraxial focus.
#include <array>
#include <cstdint>
#include <optional>

class TDsgDataObj;

inline constexpr int ZoneCount = 21;

struct TZone {
    float Height = 0;               // pupil height H, mm (Single, as the sampling globals hold it)
    std::optional<double> Focus;    // none: the search found no crossing (a gap)
};

struct TZoneFoci {
    double ParaxialFocus = 0;  // F: the wavelength's paraxial back focal distance
    std::array<TZone, ZoneCount> Zones;
};

// The zones of wavelength wl at the heights 0, dH, ..., 20 dH (the height
// grows by dH in single precision), each searched within F +- halfWidth;
// a zone whose ray cannot be traced has no focus either. The object point
// is the one of the sampling globals; the pupil angle is 0 (meridional).
// Moves the design's back focal distance (compute on a copy).
TZoneFoci ZoneFociOf(TDsgDataObj& design, int32_t wl, double halfWidth, double dH);
