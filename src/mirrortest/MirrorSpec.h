#pragma once
// The mirror under test as the knife-edge reductions see it at a drawing:
// taken from the settings D1, F1, E1 and LambdaSrc and the light source of
// the readings (Globals.LightSourceMode) each time, never kept.
#include <cstdint>
#include <string>

struct TMirrorSpec {
    double R = 0;         // radius of curvature, 2 F1 (mm)
    double Rm = 0;        // radius of the mirror, D1 / 2 (mm)
    double E2 = 0;        // squared eccentricity (0 sphere, 1 paraboloid)
    double LambdaMm = 0;  // source wavelength (mm)
    uint8_t Source = 0;   // 0 fixed at the centre of curvature, 1 moving with the knife
};

TMirrorSpec CurrentMirror();

// Why the mirror data cannot be reduced (the diameter, focal length and
// wavelength divide every reduction): the text the picture shows instead;
// empty when they can.
std::string MirrorDataProblem();

// The knife-edge reading of zone z that the mirror's conic gives:
// z^2 e^2 / R for a fixed source, half that for a moving one, 0 for any
// other source value.
double TheoreticalReading(const TMirrorSpec& m, double z);
