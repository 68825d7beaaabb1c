#pragma once
// The mirror of a simulated test (Foucault, Ronchi) sampled as its light
// reaches a plane near the centre of curvature: a square grid of 301 x 301
// points over the mirror, each with its zonal centre of curvature Z and
// its ray's offset W from that centre in the plane at R + dF. A test is the
// state it gives each sample (a colour, or nothing drawn) and the picture
// draws the samples as small squares, columns first so that a later square
// covers an earlier one.
#include <functional>
#include <optional>
#include <string>

#include "base/Color.h"

class TPantoGraph;

// The mirror as the shared settings give it, with the light source of the
// test (0 fixed at the centre of curvature, 1 moving with the knife).
struct TTestMirror {
    double D1 = 0, F1 = 0, E1 = 0, CO = 0;
    uint8_t Source = 0;
    double R() const;  // radius of curvature, 2 |F1|
    double H() const { return D1 / 2; }
};

// Why the mirror cannot be sampled (no diameter, no focal length, a sphere
// too deep for its radius, values that are no numbers); empty when it can.
std::string TestMirrorProblem(const TTestMirror& m);

struct TMirrorSample {
    double U = 0, V = 0;  // column and row coordinate on the mirror (mm)
    double R2 = 0;        // u^2 + v^2
    double Z = 0;         // distance of the zone's centre of curvature from the mirror
    double W = 0;         // R + dF - Z: the plane's distance from that centre
    // The ray's transverse position in the plane across a horizontal (0)
    // or vertical (1) edge or grating.
    double Across(uint8_t orientation) const { return W * (orientation == 0 ? V : U) / Z; }
};

// Z of a sample at r^2 from the centre: R + E1 r^2 / R for a fixed source,
// half that term for a moving one; a sphere's (E1 = 0) is R + (R -
// sqrt(R^2 - h^2)) for every sample.
double ZonalCentre(const TTestMirror& m, double r2);

// Every sample inside the mirror and outside the obstruction (one on
// either edge counts), in drawing order, for the plane at dF.
void ForEachMirrorSample(const TTestMirror& m, double dF, const std::function<void(const TMirrorSample&)>& visit);

// Where one pattern goes in the picture area's world: centre and diameter.
struct TPatternPlace {
    double X0 = 0, Y0 = 0, Size = 0;
};

// A test's state of one sample: the colour of its square, or none.
using TSampleColor = std::function<std::optional<TColor>(const TMirrorSample&)>;

// The samples of the plane at dF as filled squares of half-size 2 at
// (round(X0 + s u), round(Y0 + yScale s v)), s = Size / D1.
void DrawMirrorSamples(TPantoGraph& plot, const TTestMirror& m, const TPatternPlace& at, double dF, double yScale,
                       const TSampleColor& color);

// A mirror that cannot be sampled: its disc's outline and the reason below it.
void DrawEmptyDisc(TPantoGraph& plot, const TPatternPlace& at, const std::string& problem, TColor color);
