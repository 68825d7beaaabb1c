#pragma once
// The lens calculator's dispersion curve: Cornu's formula
// n(lambda) = N0 + K / (lambda - lambda0), lambda in nanometres, fitted
// exactly through a glass table row's three indices at the F, e and C lines.
// The constants are Singles, as the calculator keeps them.
#include "catalogs/LensGlasses.h"

struct TCornuFit {
    float A = 0;        // (ne - nF)(lambdaC - lambdaF) / ((nC - nF)(lambdaE - lambdaF))
    float Lambda0 = 0;  // nm
    float N0 = 0;
    float K = 0;
};

// Raises EMathError when the three points admit no curve (equal indices,
// points on a straight line).
TCornuFit FitDispersion(float nF, float ne, float nC);

// The fitted index at Lambda (nm); 1.0 when the fit or the evaluation fails
// (a division by zero, Lambda equal to lambda0), without a message.
float DispersionIndex(const TGlass& glass, float lambda);
