#pragma once
// The Newtonian designer: a one-mirror telescope with a flat diagonal from
// the primary's diameter and focal length, the back working distance and
// the half field angle. It gives the primary's radius, sagitta and conic,
// the size and offset of the diagonal, the central obstruction and three
// normalised Seidel coefficients, and builds a four-surface design of the
// primary alone (object, aperture surface, primary, image); the diagonal
// is sized, not placed. A spherical primary may get an aperture diaphragm
// at its centre of curvature, which corrects its coma.
#include "teldesign/DesignerKind.h"
#include "teldesign/OneMirrorValues.h"

class TDsgDataObj;

// Mirror types of "Primary Mirror Type" (ComboMirror).
inline constexpr int mirrorSpherical = 0;
inline constexpr int mirrorParaboloidal = 1;

// The closed formulas, in extended precision with every stored result
// rounded to Single; a sphere wider than its radius or 2a = b is an error.
void SolveOneMirror(TOneMirrorValues& v, int mirrorType, bool addDiaphragm);
// The Seidel coefficients from E1sq, Xd and F1 alone.
void OneMirrorSeidel(TOneMirrorValues& v);
// The window's design from the values.
void BuildOneMirror(const TOneMirrorValues& v, bool addDiaphragm, TDsgDataObj& design);
// The report's rows and the Seidel section.
TDesignerReport OneMirrorReport(const TOneMirrorValues& v);

// The designer's row: "One Mirror Telescope Design" on TelDesigns.OneMirror.
const TDesignerKind& OneMirrorKind();
