#pragma once
// The achromatic doublet designer's working values (Singles), lengths in
// millimetres; its two lens glasses are its own (a solve never reads the
// catalog again).
#include <array>

#include "teldesign/LensGlass.h"

struct TDoubletValues {
    float D = 0;   // clear diameter
    float F = 0;   // focal length of the objective
    float Te = 0;  // edge thickness of the positive lens
    float Tc = 0;  // centre thickness of the negative lens
    float Ta = 0;  // air space between the lenses
    std::array<TLensGlass, 2> Glass;  // Ne, V and P of glass 1 and glass 2
    float dVe = 0, dPfe = 0;          // abs(V1 - V2), abs(P1 - P2)
    float R1 = 0, R2 = 0, R3 = 0, R4 = 0;  // radii of the four surfaces
    float X1 = 0, X2 = 0, X3 = 0, X4 = 0;  // their sagittas over D, never negative
    float F1 = 0, F2 = 0;    // focal lengths of the two lenses
    float k = 0;             // R3 / R2
    float q = 0;             // F2 / F1
    float Tc1 = 0, Tc2 = 0;  // centre thicknesses of the two lenses
    float L = 0;             // linear field diameter
};
