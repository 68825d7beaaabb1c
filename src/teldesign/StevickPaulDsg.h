#pragma once
// The Stevick-Paul designer: an unobstructed telescope of three tilted
// mirrors, a paraboloidal primary, a convex spherical secondary and a
// concave spherical tertiary of the same radius, folded by a flat onto a
// tilted image plane. From the primary's diameter and focal length, the
// half field angle and the curvature ratio R2 / R1 it gives the radii,
// diameters, separations, tilts and decenters.
//
// The system lives as entries 1 to 5 of the array-based system (primary,
// secondary, tertiary, fold flat, image), where the rest of the program
// reads it. The window's design is built from those entries, each tilt a
// pair of coordinate breaks around its surface, so that the spot
// thumbnail, the report and Apply describe the same telescope.
#include <optional>

#include "teldesign/DesignerKind.h"
#include "teldesign/StevickPaulValues.h"

class TDsgDataObj;

inline constexpr const char* StevickPaulTitle = "Stevick-Paul Telescope Design";
inline constexpr int StevickPaulSurfaces = 5;

// The primary's tilt constant by its diameter (each band's upper end
// included), as the Single it is kept in; none above 300 mm.
std::optional<float> StevickPaulTiltConstant(double D1);

// The closed formulas for the half field angle w; t0 keeps its last value
// above 300 mm. D1 or dR of 0 raise.
void SolveStevickPaul(TStevickPaulValues& v, double w);

// Entries 1 to 5 of the arrays from the values, the image at BWD behind
// the fold; the arrays' surface count becomes 5 and their aperture D1.
void FillStevickPaulArrays(const TStevickPaulValues& v);

// The design of array entries 1 .. SurfaceCount behind the design's object
// surface: a tilted entry becomes a coordinate break, the surface and the
// same break again (the image only the first break), the medium's sign
// change between two entries makes a mirror, entry 1 is the stop.
void DesignFromArrayEntries(TDsgDataObj& design);

// The window's design from the arrays, with the image distance of the
// arrays set to the paraxial focus behind the fold, which the design
// takes too; title, aperture D1 and description from the values.
void BuildStevickPaulDesign(const TStevickPaulValues& v, TDsgDataObj& design);

// The sagitta over a diameter of a mirror of radius R and eccentricity
// squared e2 (the conic's exact sag).
double MirrorSagitta(double R, double e2, double diameter);

// The report's rows for the half field angle w.
TDesignerReport StevickPaulReport(const TStevickPaulValues& v, double w);

// The designer's row: "Stevick-Paul Telescope Design" on TelDesigns.StevickPaul.
const TDesignerKind& StevickPaulKind();
