#pragma once
// Quantities made of single real rays: the chief ray's image point, the
// exit-pupil distance, the optical path difference of a pupil point and the
// wavefront statistics over the regular polar pupil grid. They work through
// the ray-sampling globals (RaySampling) like every caller of the trace.
#include <cstdint>
#include <span>

#include "optics/ImageRay.h"

class TDsgDataObj;

// Image-plane point of the chief ray (pupil point 0) of the current field;
// the pupil values are put back. Nothing is traced for a pattern other than
// 0, 1 (polar) and 2 (rectangular).
void TraceChiefRay(int32_t WLIndex, TDsgDataObj& Design, double& x, double& y);

// Exit-pupil distance from the image plane (the reference-sphere radius of
// CalcOPD), traced paraxially at the largest active field value (1e-6 when
// that is 0, left in Globals.PrincipalRayAngle); PupilRadius is left at
// half the entrance-pupil diameter.
double CalcExitPupilDistance(int32_t WLIndex, TDsgDataObj& Design);

// OPD in waves (wavelength lambda in mm) of the pupil point at height h and
// angle a (degrees) of a polar pattern, against the reference sphere of
// radius R: the transverse aberration integrated along the pupil radius.
// The caller sets PupilRadius := h and PupilAngle := a.
double CalcOPD(int32_t WLIndex, TDsgDataObj& Design, double lambda, double R, double h, double a);

// The OPD integral samples the pupil radius at the heights
// OpdZoneHeight(i, h), i = 1 .. OpdZoneRays (the last is h itself).
inline constexpr int OpdZoneRays = 10;
inline double OpdZoneHeight(int i, double h) { return i * h / OpdZoneRays; }

// The OPD of CalcOPD from the traced rays of the pupil point, however they
// were traced (the kernels and the merit functions trace them in batches):
// `ray` at h itself, gives the exit-pupil height; `chief` is the chief ray
// at angle a; zone[i - 1] is the ray at OpdZoneHeight(i, h), where a
// vignetted ray adds nothing.
double OpdOfRays(const TImageRay& ray, const TImageRay& chief, std::span<const TImageRay, OpdZoneRays> zone, double h,
                 double a, double lambda, double R);

// (1 - min(2 pi^2 rms^2, 1))^2.
double StrehlFromRms(double rms);

// RMS (about the mean), peak-to-valley and Strehl ratio of the OPD over Nr
// rings of equal area and Na arms, at the primary wavelength's exit-pupil
// distance; the pattern is regular polar for the computation.
void CalcWavefrontStatsPolar(int32_t WLIndex, TDsgDataObj& Design, double lambda, double& rms, double& ptv,
                             double& strehl);
