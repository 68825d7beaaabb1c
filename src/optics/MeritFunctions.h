#pragma once
// The built-in merit functions of autofocus, optimization and tolerancing.
// The pupil is sampled on polar rings: the angles 0, Tio, 2 Tio, ... up to
// 360 degrees (both ends when 360 is a multiple of Tio) and Nzo + 1 zones
// at the radii sqrt(Z / (Nzo + 1)) EPD / 2, Z = Nzo + 1 down to 1. The
// merit is a plain sum of squares over the samples (no mean, no root), in
// single precision:
//   0 spot radius  dx^2 + dy^2 of the rays that reach the image unvignetted,
//   1 spot x       dx^2,   2 spot y   dy^2   (dx, dy: chief-ray image point
//                  minus the ray's, mm; the chief ray is traced per angle),
//   3 wavefront    w^2 of the OPD w in waves (CalcOPD, ChiefRay.h),
//   4 peak-valley  (|max w| + |min w|)^2 with max and min starting at 0.
// Any other kind gives 0. Every ray goes through the trace kernel in one
// batch per field and wavelength; the numbers are those of tracing each
// sample with TraceRealRay. Cfg.RayPattern is 0 while a merit is computed
// and put back afterwards, also on an error. A ray that misses a surface
// raises as TraceRealRay does; so does one that the trace would end
// silently (a wavelength without indices, a design without surfaces),
// which has no image point of its own. The ray-sampling globals are left
// with the last ray's pupil point, image offsets and vignetting.
#include <array>
#include <cstdint>

class TDsgDataObj;

enum TMeritKind : uint8_t {
    mkSpotRadius = 0,
    mkSpotX = 1,
    mkSpotY = 2,
    mkWavefrontRms = 3,
    mkWavefrontPtv = 4,
};

// The items of every merit-kind combo box, in kind order.
extern const std::array<const char*, 5> MeritKindNames;

// Kind Cfg.MeritFunction at the wavelength with list index wlIndex and the
// field point of the ray-sampling globals (SetFieldPoint).
float CalcMeritAtWavelength(int32_t wlIndex, TDsgDataObj& Design);

// Kind Cfg.MeritFunction over every active wavelength and, inside each,
// every active field, in list order (weights are not used); 0 when no field
// or no wavelength is active.
float CalcMerit(TDsgDataObj& Design);
