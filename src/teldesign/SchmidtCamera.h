#pragma once
// The Schmidt camera designer: a spherical mirror with a thin aspheric plate
// at its centre of curvature (Schmidt), or a plate of twice the power at its
// focus and an oblate mirror of conic +1 (Wright). From the plate's
// diameter, thickness and neutral zone, the mirror's focal length and the
// half field angle it computes the plate's coefficients (two or three
// terms) and builds a six-surface design (object, entrance, plate front,
// aspheric plate back, mirror, image) focused on axis by the autofocus.
#include "teldesign/DesignerKind.h"
#include "teldesign/SchmidtValues.h"

class TDsgDataObj;

// The choices of "Camera Type".
inline constexpr int camSchmidt = 0, camWright = 1;

// The closed formulas with the corrector glass's index N; the coefficients
// go to the array-based system (SchmidtCorrector.h).
void SolveSchmidtCamera(TSchmidtCamValues& v, int camType, int shape, long double N);
// The window's design from the values and the plate's coefficients,
// focused by the autofocus on the axis.
void BuildSchmidtCamera(const TSchmidtCamValues& v, TDsgDataObj& design);
TDesignerReport SchmidtCameraReport(const TSchmidtCamValues& v);

// The designer's row: " Schmidt Camera Design" on TelDesigns.SchmidtCam.
const TDesignerKind& SchmidtCameraKind();
