#pragma once
// The single-lens calculator's optics: a singlet in air from its diameter
// and two or three more values, by a paraxial ray parallel to the axis at
// the rim height. Lengths in mm; every value is a Single, as the lens file
// stores it. Radii are 0 for a plane surface.
#include <string>

#include "base/Exceptions.h"

struct TLensValues {
    float D = 0;    // diameter (clear aperture)
    float FL = 0;   // effective focal length
    float Tc = 0;   // centre thickness
    float Te = 0;   // edge thickness
    float R1 = 0, R2 = 0;
    float X1 = 0, X2 = 0;  // sagittas at D/2
    float BFL = 0;  // last vertex to focus
    float FFL = 0;  // first vertex to the front focus (negative in front of the lens)
    float WL = 0;   // wavelength, nm
    float N = 0;    // refractive index at WL
};

// "Lens Type" items.
enum TLensShape : int { lsPlanoConvex, lsPlanoConcave, lsBiConvex, lsBiConcave, lsPosMeniscus, lsNegMeniscus };
inline constexpr int LensShapeCount = 6;
inline bool IsPositiveShape(int shape) { return shape == lsPlanoConvex || shape == lsBiConvex || shape == lsPosMeniscus; }
inline bool IsPlanoShape(int shape) { return shape == lsPlanoConvex || shape == lsPlanoConcave; }
inline bool IsBiShape(int shape) { return shape == lsBiConvex || shape == lsBiConcave; }
inline bool IsMeniscusShape(int shape) { return shape == lsPosMeniscus || shape == lsNegMeniscus; }

// "Data Entering" items: the values given besides the diameter.
enum TLensInputMode : int { imDiamFLTe, imDiamFLTc, imDiamBFLTe, imDiamBFLTc, imDiamR1R2Te, imDiamR1R2Tc };
inline constexpr int LensInputModeCount = 6;

// A search that met its pass bound, or the back-focus mode's equation
// without a real root.
inline constexpr const char* NoConvergenceText = "Calculation does not converge";
class ENoConvergence : public Exception {
public:
    ENoConvergence() : Exception(NoConvergenceText) {}
};

// Passes of the radius searches: halving a 10 mm interval reaches the
// resolution of a Single long before the first bound; the 0.001 mm steps
// of the meniscus search cover a kilometre before the second.
inline constexpr int MaxBisectionPasses = 100;
inline constexpr int MaxSteppingPasses = 1000000;

// Sagitta of radius R at height h; 0 for a plane. EInvalidOp when h > |R|.
float Sagitta(float R, float h);

// The ray parallel to the axis at height h through the lens (centre
// thickness t): slope U inside, height Y2 at the second surface, slope W
// behind, focal length F = h / W and back focal length BFL = Y2 / W.
struct TParaxialRay {
    float U = 0, Y2 = 0, W = 0, F = 0, BFL = 0;
};
TParaxialRay TraceLensRay(float R1, float R2, float t, float N, float h);

// The solver of the input mode for the lens type: the missing radii and
// thicknesses from the given values (R1 is given for a meniscus in every
// mode). The back-focus-and-edge mode solves plano types only and leaves
// the others as they are. Raises ENoConvergence, or EMathError when a radius
// is smaller than the semi-diameter or a division by zero occurs.
void RunLensSolver(int mode, int shape, TLensValues& v);

// FL, BFL, FFL, X1 and X2 of the lens from D, R1, R2, Tc and N.
void EvaluateLens(TLensValues& v);

// Real roots of A x^2 + B x + C = 0: 0, 1 or 2 (the smaller first).
int SolveQuadratic(double a, double b, double c, double roots[2]);
