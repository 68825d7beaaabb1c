#pragma once
// Quantities made of single real rays: the chief ray's image point, the
// exit-pupil distance, the optical path difference of a pupil point and the
// wavefront statistics over the regular polar pupil grid. They work through
// the ray-sampling globals (RaySampling) like every caller of the trace.
#include <cstdint>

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

// The steps of CalcOPD, shared with the computations that trace their rays
// through the trace kernel in batches:
// the exit-pupil height of a ray that reaches the image at (x, y) with the
// direction cosines (X, Y, Z), carried back by R;
double ExitPupilHeight(double x, double y, double X, double Y, double Z, double R);
// the transverse aberration along the pupil radius at pupil height r and
// angle a (degrees), from the chief-ray image point minus the ray's (dx, dy);
double RadialAberrationOf(double dx, double dy, double r, double a);
// the OPD in waves from the exit-pupil height H, the aberrations e[i] at
// the pupil heights i h / 10 (e[0] unused) and the chief ray's image height.
double OpdFromAberrations(double H, const double (&e)[11], double chiefY, double lambda, double R);

// (1 - min(2 pi^2 rms^2, 1))^2.
double StrehlFromRms(double rms);

// RMS (about the mean), peak-to-valley and Strehl ratio of the OPD over Nr
// rings of equal area and Na arms, at the primary wavelength's exit-pupil
// distance; the pattern is regular polar for the computation.
void CalcWavefrontStatsPolar(int32_t WLIndex, TDsgDataObj& Design, double lambda, double& rms, double& ptv,
                             double& strehl);
