#pragma once
// The two-mirror designer's working values (Singles). The half field angle
// is the setting Wo and the back focal length ArraySys.GlobalBFL: other
// designers write them too, and the light shields, the build and the report
// read them from there.
#include <string>

struct TTwoMirrorValues {
    float D1 = 0;   // primary mirror diameter (input)
    float F1 = 0;   // primary focal length (input)
    float F = 0;    // effective focal length of the system (input)
    float p = 0;    // back working distance behind the primary (input, scroll bar)
    float E1 = 0;   // eccentricity squared of the primary (user input or by type; scroll bar); the conic is -E1
    float E2 = 0;   // of the secondary
    float m = 0;    // secondary magnification F / F1, negative for the Gregorian (scroll bar)
    float beta = 0; // p / F1
    float k = 0;    // separation ratio (m - beta) / (m + 1)
    float rho = 0;  // R2 / R1
    float q = 0;    // ray height ratio at the secondary (beta + 1) / (m + 1)
    float N1 = 0, N = 0;    // focal ratios of the primary and of the system
    float R1 = 0, R2 = 0;   // radii of curvature
    float F2 = 0;           // focal length of the secondary, R2 / 2
    float X1 = 0;           // sagitta of the primary
    float D = 0;            // mirror separation
    float ODS = 0;          // secondary to the primary's focus
    float D2a = 0, D2w = 0; // axial-beam and full-field diameters of the secondary
    float X2a = 0, X2w = 0; // sagittas of the secondary over D2a and D2w
    float Dh = 0;           // minimum diameter of the hole in the primary
    float D1i = 0, D2i = 0; // diameters of the inoperative zones of primary and secondary
    float Dep = 0, Lep = 0; // exit pupil diameter and distance
    float L1 = 0, Lf = 0;   // linear field diameters at the primary's focus and at the system's
    float Eab = 0, E2w = 0; // central obstruction (D2a / D1)^2 and (D2w / D1)^2 in per cent
    float A = 0, B = 0, C = 0, G = 0, H = 0, J = 0;  // Seidel auxiliary terms
    float S1 = 0, S2 = 0, S3 = 0;  // Seidel coefficients: spherical aberration, meridional coma, astigmatism
    float Dfs = 0, Lfs = 0;  // diameter and length of the front light shield
    float Drs = 0, Lrs = 0;  // of the rear light shield
    float Efs = 0;           // central obstruction (Dfs / D1)^2 in per cent
    std::string TypeName;    // " Cassegrain" ... by the type code of the last first show; empty at first
};
