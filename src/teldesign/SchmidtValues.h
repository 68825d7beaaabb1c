#pragma once
// The working values of the Schmidt camera designer (Singles); lengths in
// millimetres, angles in degrees. The corrector's coefficients A1 to A3 are
// not here: they live in entry 2 of the array-based system's surface
// parameters 1 to 3 (SchmidtCorrector.h), where the rest of the program
// reads them.

// The intermediates of the three-term profile, kept as Singles.
struct TSchmidtThreeTerm {
    float H = 0;   // neutral-zone diameter
    float s = 0;   // sine of the zone ray's angle at the mirror
    float t = 0;   // sine of twice that angle
    float u = 0;   // focal distance of the zone ray
    float v = 0;   // focal shift of the zone against the paraxial focus
    float w = 0;   // distance of the zone's focus from the mirror
    float x = 0;   // axial distance of the zone's point on the mirror
    float y = 0;   // plate depth that bends the zone ray onto the paraxial focus
};

struct TSchmidtCamValues {
    // Inputs.
    float D = 0;    // corrector clear diameter
    float w = 0;    // half field angle
    float Tc = 0;   // corrector thickness
    float hnz = 0;  // neutral-zone height as a fraction of the corrector's radius
    float F1 = 0;   // focal length of the mirror
    float NZ = 0;   // neutral-zone height in mm
    // Results.
    float k = 0;   // camera type: 2 Schmidt, 1 Wright
    float g = 0;   // corrector power, 2 / k
    float R1 = 0;  // radius of the mirror, negative
    float e1 = 0;  // squared eccentricity of the mirror (its conic is -e1)
    float L1 = 0;  // linear field diameter at the focus
    float D1 = 0;  // mirror diameter
    float X1 = 0;  // signed sagitta of the mirror
    float Rc = 0;  // paraxial radius of the corrector's aspheric face, whole millimetres
    float Dc = 0;  // from the corrector's aspheric face to the mirror
    TSchmidtThreeTerm T3;
};

// The Schmidt-Cassegrain: the plate in front of a concave primary, a convex
// secondary sending the light through the primary's hole.
struct TSchmidtCassValues {
    // Inputs.
    float Dc1 = 0;  // clear diameter of the corrector (the entrance pupil)
    float F = 0;    // focal length of the system
    float p = 0;    // from the primary's vertex to the focus behind it
    float w = 0;    // half field angle
    float Tc = 0;   // corrector thickness
    float Hnz = 0;  // neutral-zone height as a fraction of the corrector's radius
    float F1 = 0;   // focal length of the primary
    float NZ = 0;   // neutral-zone height in mm
    // The Cassegrain.
    float R1 = 0;            // radius of the primary, negative
    float L1 = 0;            // linear field diameter at the primary's focus
    float D1 = 0;            // diameter of the primary
    float A = 0;             // focal ratio of the system
    float X1 = 0;            // sagitta of the primary, negative
    float m = 0;             // magnification of the secondary
    float k = 0;             // mirror separation in units of F1
    float B = 0;             // reciprocal magnification of the secondary (beta)
    float q = 0;             // central obstruction ratio
    float R2 = 0, F2 = 0;    // radius and focal length of the secondary
    float Dm = 0;            // mirror separation
    float D2a = 0, D2w = 0;  // axial beam and clear aperture diameter of the secondary
    float X2a = 0, X2w = 0;  // its sagittas at those diameters
    float ODS = 0;           // object distance of the secondary
    float D3 = 0;            // smallest diameter of the hole in the primary
    float Eab = 0, E2w = 0;  // central obstructions in per cent (axial beam, clear aperture)
    float L = 0;             // linear field diameter of the system
    float c[6] = {};         // the mirrors' aberration coefficients c0 to c5
    // The coma correction and the plate.
    float dc = 0;          // corrector location in units of F1
    float g = 0;           // corrector power
    float E1 = 0, E2 = 0;  // squared eccentricities of the primary and the secondary (conics -E1, -E2)
    float Dc = 0;          // from the corrector's aspheric face to the primary (an input where entered)
    float Rc = 0;          // paraxial radius of the corrector's aspheric face, whole millimetres
    TSchmidtThreeTerm T3;
};
