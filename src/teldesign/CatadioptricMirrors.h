#pragma once
// The mirrors behind the corrector of the catadioptric designers, written
// into the window's design from the surface after the corrector on: a
// camera's spherical (or conic) primary with the image at its focus, or a
// Cassegrain's perforated primary and its secondary. Radii are given as
// positive numbers (the design takes them negative), conics as squared
// eccentricities.

class TDsgDataObj;

struct TCameraMirror {
    double D1, R1, E1, F1;  // diameter, radius, squared eccentricity and focal length of the primary
    double L1;              // linear field diameter
};
void BuildCameraMirror(TDsgDataObj& design, int primary, const TCameraMirror& m);

struct TCassegrainMirrors {
    double D1, D3, R1, E1;  // the primary: diameter, diameter of its hole, radius and squared eccentricity
    double Dm;              // mirror separation
    double D2w, R2, E2;     // the secondary
    double BFL;             // the designed back focus behind the secondary
    double L;               // linear field diameter of the system
};
void BuildCassegrainMirrors(TDsgDataObj& design, int primary, const TCassegrainMirrors& m);
