#pragma once
// The Houghton corrector shared by the Houghton camera and the
// Houghton-Cassegrain designers: two lenses of one glass of index N, the
// second with the first's radii turned round, which together have no power
// and by their bending cancel the mirrors' third-order aberrations. Every
// value is stored as a Single when it is computed; the expressions are
// evaluated in extended precision.
#include <vector>

#include "teldesign/DesignerKind.h"
#include "teldesign/HoughtonValues.h"

class TDsgDataObj;

inline constexpr const char* LensesTouchText = "Error: The edges of the lenses will touch before the centers !";

// The sagitta of a sphere of radius R at the height Dc1 / 2, as a positive
// number; a radius below Dc1 / 2 is an error.
float HoughtonSag(float Dc1, float R);

// ga, gb and gc of the glass.
void HoughtonGlassConstants(THoughtonCorrector& c, long double N);

// The corrector's Seidel contributions at the location dc (units of F1).
void HoughtonCorrectorSeidel(THoughtonCorrector& c, long double dc);

// The lenses from Lrel and Q: the radii, focal lengths and sagittas; the
// positive lens gets the edge thickness Te and both sagittas as its centre
// thickness, the negative one Tc; the air space is the first lens's deeper
// sagitta.
void HoughtonLenses(THoughtonCorrector& c, long double N, float F1, float Dc1, float Te, float Tc);

// The air space a scroll set against the first lens's deeper sagitta: when
// the edges would touch, EScrollRefused with LensesTouchText.
void HoughtonAirSpaceTest(const THoughtonCorrector& c);

// Surfaces 0 to 5 of the window's design: object, entrance (the stop) and
// the two lenses in TelGlass, the last one Dc in front of the primary.
void BuildHoughtonCorrector(const THoughtonCorrector& c, float Dc1, float Dc, TDsgDataObj& design);

// The corrector's result labels (the bending factor with qDecimals decimals).
void ShowHoughtonCorrector(TDesignerControls& controls, const THoughtonCorrector& c, float F1, float Dc, int qDecimals);

// The result rows of the lenses ("First Lens ", "Second Lens ", air space,
// focal length, location, bending).
std::vector<TResultDef> HoughtonCorrectorResults();

// The report rows from "Dc1" to "GLS2" and "Dc" (the sagittas with
// sagDecimals, the first lens's index with firstIndexDecimals decimals).
// "Tc1" prints the entered edge thickness of the positive lens, as its
// description says; "Tc2" the entered centre thickness of the negative one.
std::vector<TReportRow> HoughtonCorrectorRows(const THoughtonCorrector& c, float Dc1, float Te, float Tc, float Dc,
                                              int sagDecimals, int firstIndexDecimals);
