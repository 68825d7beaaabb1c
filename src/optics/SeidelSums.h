#pragma once
// Third-order (Seidel) and chromatic aberration sums of the array-based
// system, over the surfaces 1 .. SurfaceCount - 1, from the paraxial ray
// columns that TraceArrayParaxialRays left (ArrayParaxial.h). In the
// report's normalised system (focal length 1, marginal ray of height 1 at
// surface 1, chief ray of slope -1 in front of it) the five sums are the
// Seidel sums S_I .. S_V in the usual (Welford) form; SurfConic holds the
// eccentricity e^2 = minus the conic constant. A division by zero (a zero
// index, equal indices around a curved surface that refracts, a zero
// marginal height) raises.
#include <cstdint>

struct TSeidelSums {
    double S1 = 0;  // spherical aberration
    double S2 = 0;  // coma
    double S3 = 0;  // astigmatism
    double S4 = 0;  // Petzval curvature
    double S5 = 0;  // distortion
};

struct TChromaticSums {
    double C1 = 0;  // longitudinal chromatic aberration
    double C2 = 0;  // transverse chromatic aberration
    double C3 = 0;  // longitudinal second colour
    double C4 = 0;  // transverse second colour
};

// With the indices of row `row`. Surfaces of shape code 5 and 10, and those
// at which the marginal ray's slope does not change, add nothing.
TSeidelSums SeidelSums(int32_t row);

// The index rows of the short, middle and long wavelength of the colour sums.
struct TColourRows {
    int32_t Short = 0;
    int32_t Middle = 1;
    int32_t Long = 2;
};

// Over every surface, with the index rows of the short, middle and long
// wavelength.
TChromaticSums ChromaticSums(const TColourRows& rows = {});
