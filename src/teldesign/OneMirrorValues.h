#pragma once
// The Newtonian designer's working values (Singles).
struct TOneMirrorValues {
    float D1 = 0;    // primary mirror diameter (input)
    float F1 = 0;    // primary focal length (input, scroll bar)
    float p = 0;     // back working distance, diagonal to focus (input, scroll bar)
    float w = 0;     // half field angle, degrees (input)
    float R1 = 0;    // primary radius of curvature, 2 F1
    float X1 = 0;    // sagitta of the primary at the rim
    float E1sq = 0;  // eccentricity squared: 0 sphere, 1 paraboloid (scroll bar)
    float Xd = 0;    // aperture diaphragm distance in front of the primary; 0 none (scroll bar)
    float L1 = 0;    // linear field diameter at the focus
    float LA = 0;    // minor axis of the diagonal
    float BA = 0;    // major axis of the diagonal
    float BC = 0;    // displacement of the diagonal's centre along its major axis
    float Dm = 0;    // mirror separation, primary to diagonal
    float E2w = 0;   // central obstruction, area ratio in per cent
    float S1 = 0, S2 = 0, S3 = 0;  // Seidel coefficients: spherical aberration, meridional coma, astigmatism
};
