#pragma once
// The ray-trace texts of the current design (Globals.CurrentDesign): the
// real-ray listing of the ray the Ray Trace Settings dialog chose, the
// paraxial and real ray-trace report, and the ray- and wave-aberration
// tables over the pupil. Lines end with CR LF; numbers are FormatReal's.
// The reports loop over the active fields and wavelengths of the current
// design. A trace failure ends a report and reaches the caller; Text is
// then left as it was.
//
// The reports that read the array-based system fill it from the current
// design first. Every report puts back the field point and the sampling
// globals it sets for its rays, so the ray the dialog chose survives it.
#include <cstdint>
#include <string>

class TDsgDataObj;

// "Feder Raytrace" of the ray of the sampling globals (pattern, pupil point)
// for every active wavelength and field: each surface's point and
// direction cosines, traced on Design.
void RealRayListing(TDsgDataObj& Design, std::string& Text);

// Kind (TraceRayKind) 0: the paraxial aperture ray and 1: the principal ray
// of the array-based system, per active wavelength at its first active
// field (the principal ray crosses the axis at the stop); 2 .. 4: the real
// ray of the sampling globals per active wavelength and field.
void RayTraceReport(uint8_t Kind, std::string& Text);

// The ray aberrations of the pattern RayPattern (within the obstruction CO
// and the pupil), per active field and wavelength.
void RayAberrationTable(std::string& Text);

// The OPD along every Ti degrees and at Nr + 1 radii outside the
// obstruction, per active field and wavelength.
void WaveAberrationTable(std::string& Text);
