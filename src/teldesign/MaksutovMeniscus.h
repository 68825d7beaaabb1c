#pragma once
// The meniscus corrector of the Maksutov camera and Maksutov-Cassegrain
// designers: a thick lens of spherical faces whose bending factor Q is found
// by bisection so that its spherical-aberration sum reaches the target T1 in
// magnitude, and whose location X by a second bisection so that its coma
// sum, its astigmatism sum or the balance of the two reaches its target. Its
// power makes it achromatic: |Rc1 - Rc2| = Tc (n^2 - 1) / n^2 for Kc = 1.
// The expressions are evaluated in extended precision; the Singles of the
// values are rounded when they are stored.
#include <string>
#include <vector>

#include "teldesign/DesignerKind.h"
#include "teldesign/MaksutovValues.h"

class TDsgDataObj;

// The items of "System with".
enum TMaksutovCorrection : int { mkComa = 0, mkAstigmatism = 1, mkBalanced = 2 };

// Where a location bisection stops before its residual is met.
struct TLocationStops {
    bool AtZero = false;  // X = 0
    bool Beyond = false;  // X > 2 F1
    bool Below = false;   // X < Floor
    double Floor = 0;
};

// A location beyond twice the primary's focal length (the error label's text).
inline constexpr const char* LocationTooLongText = "Error: Corrector location too long !";

// Both bisections give up after this many passes.
inline constexpr int MeniscusPassLimit = 1001;

// a to C at the bending factor Q (Q itself is not stored).
void MeniscusQuantities(TMaksutovMeniscus& m, long double n, long double Q);

// The spherical aberration, coma and astigmatism sums at the location X.
struct TMeniscusSums {
    long double s1, s2, s3;
};
TMeniscusSums MeniscusSums(const TMaksutovMeniscus& m, long double n, long double X, float F1);

// r1, r2 and r3 at the current X against the current targets.
void MeniscusResiduals(TMaksutovMeniscus& m, long double n, float F1);

// p = |F1 / Tc|, then the bending bisection: Q from 100 in [0, 200] until
// |r1| < 1e-8; the quantities and r1 stay those of the last Q evaluated,
// while Q is the new midpoint. The passes it took.
int BendingBisection(TMaksutovMeniscus& m, long double n, float F1);

// The location bisection for the correction: X from |F1| in [0, |2 F1|]
// with the quantities of the bending; Dc = X, and r2 and r3 of the last
// location evaluated. The passes it took.
int LocationBisection(TMaksutovMeniscus& m, long double n, float F1, int correction, const TLocationStops& stops);

// K from the quantities, then the faces.
void MeniscusPower(TMaksutovMeniscus& m, long double n, float F1);
// Rc1, Rc2, Z1 and Z2 from K, Kc, d and f, over the diameter D.
void MeniscusFaces(TMaksutovMeniscus& m, float D);

// Both bisections and the faces, the targets set.
void SolveMeniscus(TMaksutovMeniscus& m, long double n, float F1, float D, int correction, const TLocationStops& stops);

// A bar changed the bending or the location: p and the quantities at the
// current Q, K, the faces and the residuals at the current X.
void ReevaluateMeniscus(TMaksutovMeniscus& m, long double n, float F1, float D);

// Surfaces 0 to 3 of the window's design: object, entrance (the stop) and
// the meniscus in TelGlass, its rear face Dc in front of the primary.
void BuildMeniscus(const TMaksutovMeniscus& m, float D, TDsgDataObj& design);

// The residuals and the corrector's result labels, and their rows under
// "Seidel Aberration Coefficients" and "Corrector Specifications".
void ShowMeniscus(TDesignerControls& controls, const TMaksutovMeniscus& m);
std::vector<TResultDef> MeniscusResults(const char* sphericalCaption);

// The bars of the bending, correction factor, thickness and location.
void SyncMeniscusBars(TDesignerControls& controls, const TMaksutovMeniscus& m);

// The report rows from "Dc1" to "Dc" (Z2 with z2Decimals decimals).
std::vector<TReportRow> MeniscusReportRows(const TMaksutovMeniscus& m, float D, int z2Decimals);
