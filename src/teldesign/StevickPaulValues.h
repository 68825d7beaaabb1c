#pragma once
// The Stevick-Paul designer's working values (Doubles, unlike the other
// designers'); lengths in millimetres, angles in degrees. The half field
// angle is the program setting Wo.
struct TStevickPaulValues {
    double D1 = 0;   // primary mirror diameter (input)
    double F1 = 0;   // primary focal length, also the system's (input)
    double dR = 0;   // curvature ratio R2 / R1 (input, scroll bar)
    double A = 0;    // focal ratio F1 / D1
    double L = 0;    // linear field diameter
    double R1 = 0, R2 = 0, R3 = 0;  // mirror radii
    double F2 = 0, F3 = 0;          // focal lengths of secondary and tertiary
    double D2 = 0, D3 = 0;          // secondary and tertiary diameters
    double E1 = 0, E2 = 0, E3 = 0;  // eccentricity squared: 1 paraboloid, 0 sphere (scroll bars)
    double c = 0;                   // tilt ratio (dR + 1) / (2 dR)
    double t0 = 0;  // tilt constant of the primary, a Single of the table; kept above 300 mm
    double Tx1 = 0, Tx2 = 0, Tx3 = 0, Tx4 = 0, Tx5 = 0;  // tilts: primary, secondary, tertiary, fold flat, image
    double Dx1 = 0, Dx2 = 0, Dx3 = 0, Dx4 = 0;           // decenters: primary, secondary, tertiary, fold flat
    double D12 = 0, D23 = 0, D34 = 0;                    // separations: primary-secondary, secondary-tertiary, tertiary-fold
    double BWD = 0;  // back working distance, fold to image (scroll bar)
};
