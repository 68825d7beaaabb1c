#pragma once
// The two-mirror designer: Cassegrain, Gregorian, Dall-Kirkham,
// Pressmann-Camichel and Ritchey-Chretien telescopes from the primary's
// diameter and focal length, the system's focal length, the back working
// distance and the half field angle. It gives the secondary's
// magnification, radii, separation and sizes, the central obstruction, the
// exit pupil, the conics of the type, three normalised Seidel coefficients
// and the light shields, and builds a design of five surfaces (object,
// entrance, primary, secondary, image), or seven with the shields in front
// of the secondary and behind it. The type follows the telescope type code
// (Globals.TelDsgType), read at the first show for the caption and at every
// solve and magnification scroll for the conics and the magnification's
// sign.
#include "teldesign/DesignerKind.h"
#include "teldesign/TwoMirrorValues.h"

class TDsgDataObj;

// The telescope type codes of this designer.
inline constexpr int telCassegrain = 2;
inline constexpr int telGregorian = 3;
inline constexpr int telDallKirkham = 4;
inline constexpr int telPressmannCamichel = 5;
inline constexpr int telRitcheyChretien = 6;

// " Cassegrain" ... " Ritchey-Chretien" (with the leading blank); nullptr
// for a code of another designer.
const char* TwoMirrorTypeName(int typeCode);

// The closed formulas, in extended precision with every stored value
// rounded to Single: the half field angle is Cfg.Wo, the back focal length
// goes to ArraySys.GlobalBFL. Without user conics the conics are the
// type's. m = +-1, k = 1, a secondary wider than its sphere and other zero
// divisors raise.
void SolveTwoMirror(TTwoMirrorValues& v, int typeCode, bool userConics);
// The conics of the type (a code of no type leaves them).
void TwoMirrorConics(TTwoMirrorValues& v, int typeCode);
// S1, S2, S3 from the conics and the auxiliary terms A ... J.
void TwoMirrorSeidel(TTwoMirrorValues& v);
// A new magnification m: F1 (FixF) or F follows it, and what the
// separation, the secondary and the Seidel terms need; the conics become
// the type's also with user conics. The rest keeps its solved values.
void TwoMirrorMagnification(TTwoMirrorValues& v, int typeCode, bool fixF);
// The light shields of the solved values; the analysed field angle becomes w.
void TwoMirrorLightShields(TTwoMirrorValues& v);
// The window's design from the values, with the shields as surfaces 3 and 5
// when Baffles is set.
void BuildTwoMirror(const TTwoMirrorValues& v, bool baffles, TDsgDataObj& design);
// The report's title line, rows and Seidel section.
TDesignerReport TwoMirrorReport(const TTwoMirrorValues& v, const TDsgDataObj& design);

// The designer's row: "Two Mirror Telescope Design", captioned by the type
// at its first show, on TelDesigns.TwoMirror.
const TDesignerKind& TwoMirrorKind();
