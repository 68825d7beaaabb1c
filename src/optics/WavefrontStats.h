#pragma once
// Wavefront statistics of a field point: the largest OPD along a pupil
// radius (the scale of wavefront fans and maps) and RMS, peak-to-valley and
// Strehl ratio, each OPD sampled through the trace kernel (PupilTracer.h).
// OPDs are in waves, against the reference sphere whose radius is the
// exit-pupil distance at the primary wavelength (CalcExitPupilDistance).
//
// The kernels change no global (the sampling globals, RayPattern, Ti and
// the largest field angle keep their values; the variants for a field or
// an angle put the field point back). The per-wavelength kernels work on
// the present field point; trace failures pass on to the caller.
#include <cstdint>

class TDsgDataObj;

// The OPD of the polar pupil point at height h (mm) and angle a (degrees)
// at wavelength lambda (mm) against the reference radius R: the same
// computation as CalcOPD, with the same numbers, through the kernel.
double CalcPointOPD(int32_t WLIndex, TDsgDataObj& Design, double lambda, double R, double h, double a);

// The largest |OPD| at the radii R, 0.9 R, ... 0.1 R of the pupil at angle
// 0, at the wavelength of slot WLIndex; at least 1.
double MaxOpdOnRadius(int32_t WLIndex, TDsgDataObj& Design);
// The largest MaxOpdOnRadius over the active wavelengths of one field, of
// every active field, or of the fields one by one; each at least 1.
double MaxOpdForField(int32_t FieldIndex, TDsgDataObj& Design);
double MaxOpdForDesign(TDsgDataObj& Design);
double MaxOpdOverFields(TDsgDataObj& Design);

struct TWavefrontStats {
    double Rms = 0;     // about the mean of the same samples
    double Ptv = 0;     // |largest| + |smallest|, both starting from 0
    double Strehl = 1;  // StrehlFromRms(Rms)
};

// Over 72 pupil points: six rings of equal area (radius R sqrt((6 - i)/6))
// of twelve arms 30 degrees apart.
TWavefrontStats CalcWavefrontStats(int32_t WLIndex, TDsgDataObj& Design, double WavelengthMm);
// Each value the mean over the active wavelengths of the field (all 0 with none active).
TWavefrontStats CalcWavefrontStatsAtField(int32_t FieldIndex, TDsgDataObj& Design);
// The same for the field of one angle (SetFieldAngle, degrees).
TWavefrontStats CalcWavefrontStatsAtAngle(TDsgDataObj& Design, double FieldAngle);
