#pragma once
// The Houghton-Cassegrain designer: a Houghton corrector (two lenses of one
// glass of equal and opposite power), a spherical concave primary and a
// spherical convex secondary that sends the light back through a hole of
// the primary. From the corrector's diameter, the primary's and the
// system's focal lengths, the working distance behind the primary, the half
// field angle and two lens thicknesses it computes the Cassegrain, the
// Seidel sums of its mirrors, the corrector location at which the corrector
// cancels spherical aberration, coma and astigmatism together (one of the
// two roots of a quadratic: "Compact Design" takes the nearer one), and
// the corrector; it builds a nine-surface design.
#include "teldesign/DesignerKind.h"
#include "teldesign/HoughtonValues.h"

class TDsgDataObj;

// The closed formulas with the corrector glass's index N, the system focal
// length GlobalEFL and the half field angle Wo; they set GlobalBFL.
void SolveHoughtonCassegrain(THoughtonCassValues& v, long double N, bool compact);
// The window's design from the values.
void BuildHoughtonCassegrain(const THoughtonCassValues& v, TDsgDataObj& design);
// The report's rows and the Seidel section.
TDesignerReport HoughtonCassegrainReport(const THoughtonCassValues& v);

// The designer's row: " Houghton-Cassegrain Design" on TelDesigns.HoughtonCass.
const TDesignerKind& HoughtonCassegrainKind();
