#pragma once
// The working values of the Houghton camera and Houghton-Cassegrain
// designers (Singles); lengths in millimetres, angles in degrees.

// The corrector: two lenses of one glass, the second with the radii of the
// first turned round, of equal and opposite power.
struct THoughtonCorrector {
    float ga = 0, gb = 0, gc = 0;     // constants of the glass
    float Lrel = 0;                   // focal length of the corrector in units of F1
    float Q = 0;                      // bending factor
    float S1c = 0, S2c = 0, S3c = 0;  // its Seidel contributions
    float Rc1 = 0, Rc2 = 0;           // first lens, front and back radius
    float Rc3 = 0, Rc4 = 0;           // second lens
    float f1 = 0, f2 = 0;             // focal lengths of the lenses
    float Z1 = 0, Z2 = 0, Z3 = 0, Z4 = 0;  // sagittas of the faces at the rim
    float Tc1 = 0, Tc2 = 0;           // centre thicknesses
    float Ta = 0;                     // air space between the lenses
};

struct THoughtonCamValues {
    // Inputs.
    float Dc1 = 0;  // clear diameter of the corrector (the entrance pupil)
    float F1 = 0;   // focal length of the primary mirror
    float w = 0;    // half field angle
    float Dc = 0;   // from the corrector's last face to the mirror
    float Te = 0;   // edge thickness of the positive lens
    float Tc = 0;   // centre thickness of the negative lens
    // Results.
    float E1 = 0;   // squared eccentricity of the primary (its conic is -E1)
    float R1 = 0;   // radius of the primary, positive
    float L1 = 0;   // linear field diameter
    float D1 = 0;   // diameter of the primary
    float X1 = 0;   // its sagitta
    THoughtonCorrector C;
    float S1 = 0, S2 = 0, S3 = 0;  // residual Seidel coefficients
};

// The system focal length F is the program's GlobalEFL and the half field
// angle its setting Wo, not values of the designer.
struct THoughtonCassValues {
    // Inputs.
    float Dc1 = 0;  // clear diameter of the corrector (the entrance pupil)
    float Te = 0;   // edge thickness of the positive lens
    float Tc = 0;   // centre thickness of the negative lens
    float F1 = 0;   // focal length of the primary mirror
    float p = 0;    // from the primary's vertex to the focus behind it
    // The Cassegrain.
    float E1 = 0, E2 = 0;  // squared eccentricities of the primary and the secondary
    float R1 = 0;          // radius of the primary, positive
    float L1 = 0;          // linear field diameter of the primary
    float D1 = 0;          // diameter of the primary
    float A = 0;           // focal ratio of the system
    float a1 = 0;          // focal ratio of the primary
    float X1 = 0;          // sagitta of the primary
    float m = 0;           // magnification of the secondary
    float k = 0;           // mirror separation in units of F1
    float B = 0;           // reciprocal magnification of the secondary (beta)
    float q = 0;           // central obstruction ratio
    float R2 = 0, F2 = 0;  // radius and focal length of the secondary, positive
    float Dm = 0;          // mirror separation
    float D2a = 0, D2w = 0;  // axial beam and clear aperture diameter of the secondary
    float X2a = 0, X2w = 0;  // its sagittas at those diameters
    float ODS = 0;         // object distance of the secondary
    float D3 = 0;          // smallest diameter of the hole in the primary
    float Eab = 0, E2w = 0;  // central obstructions in per cent (axial beam, clear aperture)
    float L = 0;           // linear field diameter of the system
    float Sm1 = 0, Sm2 = 0, Sm3 = 0;  // Seidel sums of the two mirrors
    float RootA = 0, RootB = 0;       // the corrector locations that correct all three
    float dc = 0;          // the corrector's location in units of F1
    float Dc = 0;          // and in millimetres
    THoughtonCorrector C;
    float S1 = 0, S2 = 0, S3 = 0;  // residual Seidel coefficients
};
