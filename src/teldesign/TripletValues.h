#pragma once
// The triplet designer's working values (Singles), lengths in millimetres;
// its three lens glasses are its own (a solve never reads the catalog
// again). The air spaces have no edits: they live here and in their bars.
#include <array>

#include "teldesign/LensGlass.h"

struct TTripletValues {
    float D = 0;     // clear diameter
    float F = 0;     // focal length of the objective
    float Te1 = 0;   // edge thickness of the positive lens A
    float Tc = 0;    // centre thickness of the negative lens B
    float Te2 = 0;   // edge thickness of the positive lens C
    float Ta1 = 0, Ta2 = 0;           // air spaces A to B and B to C
    std::array<TLensGlass, 3> Glass;  // Ne, V and P of the glasses 1 to 3
    float R1 = 0, R2 = 0, R3 = 0, R4 = 0, R5 = 0, R6 = 0;  // radii of the six lens surfaces
    float X1 = 0, X2 = 0, X3 = 0, X4 = 0, X5 = 0, X6 = 0;  // their sagittas over D, never negative
    float F1 = 0, F2 = 0, F3 = 0;  // focal lengths of the three lenses
    float S = 0;                   // the sum of the apochromat terms of the last solve
    float k1 = 0, k2 = 0;          // R3 / R2 and R5 / R4
    float q1 = 0, q2 = 0;          // F2 / F1 and F3 / F2
    float Tc1 = 0, Tc2 = 0, Tc3 = 0;  // centre thicknesses of the three lenses
    float L = 0;                      // linear field diameter
};
