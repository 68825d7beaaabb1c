#pragma once
// The Schmidt-Cassegrain designer: a thin Schmidt plate in front of a
// concave primary and a convex secondary that sends the light through the
// primary's hole to a focus behind it. From the plate's diameter,
// thickness and neutral zone, the two focal lengths, the back working
// distance and the half field angle it computes the Cassegrain by closed
// formulas, then by one of four ways of cancelling coma the plate's power
// and place and the mirrors' conics, and the plate's profile (two or three
// terms). It builds a seven-surface design (object, entrance, plate front,
// aspheric plate back, primary, secondary, image) focused on axis by the
// autofocus.
#include "teldesign/DesignerKind.h"
#include "teldesign/SchmidtValues.h"

class TDsgDataObj;

// The choices of "Correct Coma with": what cancels the coma beside the
// plate's power. With spherical mirrors the plate's place does, and is
// computed; otherwise the place is entered and the conics do.
inline constexpr int comaAllConic = 0, comaAllSpherical = 1, comaPrimaryConic = 2, comaSecondaryConic = 3;

// The closed formulas with the corrector glass's index N (the magnification
// F / F1); the coefficients go to the array-based system
// (SchmidtCorrector.h), the back focal length to GlobalBFL.
void SolveSchmidtCassegrain(TSchmidtCassValues& v, int strategy, int shape, long double N);
// The window's design from the values and the plate's coefficients,
// focused by the autofocus on the axis, which stays the only active field.
void BuildSchmidtCassegrain(const TSchmidtCassValues& v, TDsgDataObj& design);
TDesignerReport SchmidtCassegrainReport(const TSchmidtCassValues& v);

// The window's caption for the coma strategy: the spherical mirrors need
// the plate far out, the others let it sit near the secondary.
const char* SchmidtCassegrainCaption(int strategy);

// The designer's row on TelDesigns.SchmidtCass.
const TDesignerKind& SchmidtCassegrainKind();
