#pragma once
// The achromatic doublet designer: a positive and a negative lens, air-spaced
// or cemented, from the clear diameter, the focal length, two thicknesses,
// the air space and two catalog glasses. The thin-lens achromat on the e
// line's Abbe numbers gives each lens its share of the power, the first
// radius follows a bending rule (2F / 3), the second lens's front radius
// the first lens's back radius by the ratio k, and the centre thicknesses
// the edge thickness and the sagittas. The window's design has seven
// surfaces: object, aperture surface, the four lens surfaces, image.
#include "teldesign/DesignerKind.h"
#include "teldesign/DoubletValues.h"

class TDsgDataObj;
struct TLensDesignerDef;

// The radius checks of the live re-solve.
inline constexpr const char* DoubletR1Message = "R1 cannot be zero or lower than doublet diameter !";
inline constexpr const char* DoubletR3Message = "R3 cannot be zero or lower than doublet diameter !";
inline constexpr const char* DoubletR4Message = "R4 cannot be zero or lower than doublet diameter !";

// FK52 and KZFSN2 with the differences of their Abbe numbers and partial dispersions.
void SetDoubletDefaultGlasses(TDoubletValues& v);
// dVe and dPfe from the two glasses.
void DoubletDifferences(TDoubletValues& v);

// The closed formulas (extended precision, every result stored as a
// Single) for the half field angle wo in degrees.
void SolveDoublet(TDoubletValues& v, float wo, bool cemented);
// The parts a scroll recomputes: the first lens's back radius and focal
// length from R1; the second lens's back radius from R3 (and its focal
// length); the sagittas and centre thicknesses; the whole doublet again
// from R1 = 2F / 3 with the ratio k as it stands.
void DoubletFirstLens(TDoubletValues& v);
void DoubletBackRadius(TDoubletValues& v);
void DoubletSecondLens(TDoubletValues& v);
void DoubletThicknesses(TDoubletValues& v);
void DoubletFromBending(TDoubletValues& v);

// The window's design from the values: the lenses in the glasses, the
// image at the paraxial focus of the primary wavelength.
void BuildDoublet(const TDoubletValues& v, TDsgDataObj& design);
// The report's rows.
TDesignerReport DoubletReport(const TDoubletValues& v, const TDsgDataObj& design);

// The designer's row: " Achromatic Doublet Design" on TelDesigns.Doublet; its lens glasses.
const TDesignerKind& DoubletKind();
const TLensDesignerDef& DoubletLenses();
