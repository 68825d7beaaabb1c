#pragma once
// The Schmidt corrector plate of the Schmidt designers: a flat front and an
// even-asphere back z = A1 h^2 + A2 h^4 + A3 h^6 whose profile bends every
// zone ray of a spherical mirror onto the paraxial focus. Its coefficients
// are kept in entry 2 of the array-based system's surface parameters 1 to 3
// (doubles), which every solve of a Schmidt designer overwrites.
#include <array>
#include <string>
#include <vector>

#include "graphics/DeviceCanvas.h"
#include "optics/ReportLines.h"
#include "teldesign/DesignerReport.h"
#include "teldesign/SchmidtValues.h"

class TDsgDataObj;

using TPlateCoefficients = std::array<double, 3>;  // A1, A2, A3

// The two shapes of "Corrector shape".
inline constexpr int corrTwoTerm = 0, corrThreeTerm = 1;

// The coefficients of a plate of power g (1 at the centre of curvature of a
// mirror of radius R1, 2 at its focus) over a clear diameter D, with its
// neutral zone at hnz of the plate's radius, in glass of index n. The two
// terms cancel the mirror's third-order spherical aberration and put the
// slope's zero at the neutral zone; the three terms bend the neutral zone's
// ray exactly, with the intermediates in t3. An undefined formula (R1, D,
// hnz or n - 1 zero, a zone beyond the mirror) is an error.
TPlateCoefficients SchmidtPlateCoefficients(int shape, float g, float hnz, float D, float R1, long double n,
                                            TSchmidtThreeTerm& t3);

// The paraxial radius of the aspheric face, truncated to whole millimetres.
float SchmidtPlateRadius(float g, float hnz, float D, float R1, long double n);

// Entry 2 of the surface parameters 1 to 3.
TPlateCoefficients PlateCoefficients();
void SetPlateCoefficients(const TPlateCoefficients& a);

// The plate's depth at height h.
double PlateDepth(const TPlateCoefficients& a, double h);

// The report's rows of the plate, "Dc1" to "Dc" (its glass and index the
// corrector's).
std::vector<TReportRow> PlateReportRows(float D, float Rc, float NZ, float g, float Tc, float Dc);

// The report's sections after the dimensions note: the coefficients, and
// the profile from D/2 down to 0 in 5 mm steps (h a Single, z rounded to a
// Single), h in a column of heightWidth characters.
TReportLines PlateReportSections(const TPlateCoefficients& a, float D, int heightWidth);

// The profile for the graph viewer: "h#z" lines from D/2 down to -D/2 in
// steps of D/100 (doubles).
std::string PlateProfileData(const TPlateCoefficients& a, float D);

// The start of a Schmidt designer's design: its title, aperture (the
// plate's clear diameter D) and focal length, and surfaces 0 to 3: the
// object, the entrance, the plate's flat front in the corrector glass and
// its aspheric back with the coefficients and the paraxial radius Rc, Dc
// before the mirror.
void BuildPlateSurfaces(TDsgDataObj& design, const char* title, float focal, float D, float Tc, float Rc, float Dc);
// Its end: the glasses looked up, the surfaces numbered, the image at the
// paraxial focus and then at the best focus of the axis, which stays the
// only active field, and the one-line description with the F-number.
void FocusPlateDesign(TDsgDataObj& design, float D, double fNumber);

// The graph viewer's caption of the profile.
inline constexpr const char* PlateProfileCaption = "Schmidt Plate Profile";

// The profile's formula z = A1 h^2 + A2 h^4 + A3 h^6 (coefficient numbers
// as subscripts, powers as superscripts) in black on grey inside a black
// frame, over the whole canvas (130 x 40 in the designer windows); the
// depth z with the subscript depthIndex where it has one.
void DrawPlateEquation(DeviceCanvas& canvas, const char* depthIndex = "");
