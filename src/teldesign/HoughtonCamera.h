#pragma once
// The Houghton camera designer: a corrector of two lenses of one glass (the
// second with the first's radii turned round, so that the pair has no
// power) Dc in front of a spherical concave mirror. From the corrector's
// diameter, the mirror's focal length, the half field angle, the location
// and two lens thicknesses it computes the corrector's focal length and
// bending that cancel the mirror's third-order spherical aberration and
// coma, the lenses, and the astigmatism that remains; it builds an
// eight-surface design (object, entrance, four lens faces, mirror, image).
#include "teldesign/DesignerKind.h"
#include "teldesign/HoughtonValues.h"

class TDsgDataObj;

// The closed formulas with the corrector glass's index N.
void SolveHoughtonCamera(THoughtonCamValues& v, long double N);
// The window's design from the values.
void BuildHoughtonCamera(const THoughtonCamValues& v, TDsgDataObj& design);
// The report's rows and the Seidel section; the system's focal length and
// ratio are those of the design.
TDesignerReport HoughtonCameraReport(const THoughtonCamValues& v, const TDsgDataObj& design);

// The designer's row: " Houghton Camera Design" on TelDesigns.HoughtonCam.
const TDesignerKind& HoughtonCameraKind();
