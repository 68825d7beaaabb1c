#pragma once
// The cells of the through-focus windows: the spot diagram and the ray and
// OPD fans of one field point and wavelength at several image planes, each
// ray traced once (FocusRays.h). Each value equals what the single-focus
// kernels (plots/SpotSamples.h, plots/RayFans.h) give with the design's
// image plane moved there by SetBFL. The design keeps its surfaces and its
// focus, the sampling globals and settings their values; trace failures
// pass on to the caller.
#include <cstdint>
#include <span>
#include <vector>

#include "optics/FanSamples.h"

class TDsgDataObj;

// A ray of a spot: the chief ray's image point minus the ray's (mm), as
// the spot diagrams plot it (RayDX, RayDY), and whether it was vignetted.
struct TSpotPoint {
    double dX = 0, dY = 0;
    bool Vignetted = false;
};

// The samples of the pattern RayPattern at slot w and the present field
// point, with the image plane at each back focal distance: spots[k] for
// bfls[k].
std::vector<std::vector<TSpotPoint>> SpotsAtFoci(TDsgDataObj& design, int32_t w, std::span<const double> bfls);

// The fan of slot w at the present field point, as the fans draw it:
// GetSampleCountFromIndex(pointCode) + 1 points from +EPD/2 down to -EPD/2
// (steps of a single) along the meridional (pupil angle 0) or sagittal (90
// degrees) diameter, every ray used, vignetted or not; the OPD against the
// reference sphere of each image plane at the primary wavelength. fans[k]
// for bfls[k].
std::vector<std::vector<TFanSample>> FanAtFoci(TDsgDataObj& design, TFanKind kind, int32_t w, uint8_t pointCode,
                                               std::span<const double> bfls);
