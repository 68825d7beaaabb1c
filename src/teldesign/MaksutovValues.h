#pragma once
// The working values of the Maksutov camera and Maksutov-Cassegrain
// designers; lengths in millimetres, angles in degrees. Singles, but for
// the values the bisections and the bars keep as Doubles.

// The thick meniscus corrector of spherical faces shared by both designers.
struct TMaksutovMeniscus {
    float Tc = 0;                  // centre thickness
    float Dc = 0;                  // from the rear face to the primary
    float Rc1 = 0, Rc2 = 0;        // radii of the front and rear face
    float Z1 = 0, Z2 = 0;          // their signed sagittas at the rim
    float T1 = 0, T2 = 0, T3 = 0;  // targets of the spherical aberration, coma and astigmatism sums
    double Q = 0;                  // bending factor
    double p = 0;                  // |F1 / Tc|
    double X = 0;                  // the location the sums are taken at
    double Kc = 1;                 // correction factor, scales the meniscus's power
    double K = 0;                  // power constant
    double r1 = 0, r2 = 0, r3 = 0; // residuals T - |s| of the three sums
    // The quantities of the bending factor last evaluated.
    double a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
    double M = 0, P = 0, R = 0, B = 0, C = 0;
};

struct TMaksutovCamValues {
    // Inputs.
    float D = 0;   // corrector clear diameter (the entrance pupil)
    float F1 = 0;  // focal length of the primary
    float w = 0;   // half field angle
    // Results.
    float R1 = 0;  // radius of the primary, positive
    float L1 = 0;  // linear field diameter
    float D1 = 0;  // diameter of the primary
    float X1 = 0;  // its sagitta
    float E1 = 0;  // its squared eccentricity (its conic is -E1)
    TMaksutovMeniscus M;
};

// The half field angle is the program's setting Wo, not a value of the
// designer; the mirrors' values are named as the Cassegrain report rows
// take them (CassegrainReport.h).
struct TMaksutovCassValues {
    // Inputs.
    float D = 0;    // corrector clear diameter (the entrance pupil)
    float F1 = 0;   // focal length of the primary
    float F = 0;    // effective focal length of the system
    float p = 0;    // BWD: from the primary's vertex to the focus behind it
    // The Cassegrain.
    float E1 = 0, E2 = 0;    // squared eccentricities of the primary and the secondary
    float R1 = 0;            // radius of the primary, positive
    float L1 = 0;            // linear field diameter of the primary
    float D1 = 0;            // diameter of the primary
    float A = 0;             // focal ratio of the system
    float A1 = 0;            // focal ratio of the primary
    float X1 = 0;            // sagitta of the primary
    double m = 0;            // magnification of the secondary
    double beta = 0;         // BWD / F1
    double gamma = 0;        // BWD / D1
    double delta = 0;        // mirror separation in units of F1
    double B = 0;            // rho = R2 / R1, the reciprocal magnification
    double q = 0;            // kappa: ray height at the secondary, the central obstruction ratio
    float R2 = 0, F2 = 0;    // radius and focal length of the secondary, positive
    float Dm = 0;            // mirror separation
    float D2a = 0, D2w = 0;  // axial beam and clear aperture diameter of the secondary
    float X2a = 0, X2w = 0;  // its sagittas at those diameters
    float ODS = 0;           // object distance of the secondary
    float D3 = 0;            // smallest diameter of the hole in the primary
    float Eab = 0, E2w = 0;  // central obstructions in per cent (axial beam, clear aperture)
    float L = 0;             // linear field diameter of the system
    TMaksutovMeniscus M;
};
