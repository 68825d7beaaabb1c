#pragma once
// The zonal reduction of knife-edge readings of Maksutov and Texereau: the
// reading of every filled row of a series becomes a slope error of the
// wavefront, s = -z (T(z) - m) / (R^2 lambda) (waves per mm; T the
// theoretical reading of zone z, m the reading), and the slopes are
// integrated zone by zone from the centre outwards by trapezoids (the
// slope is 0 at the centre): the profile in waves, 0 at the centre, which
// the windows draw with positive values above the centre line.
#include "core/CoreGlobals.h"
#include "mirrortest/MirrorSpec.h"

double ZonalSlope(const TMirrorSpec& mirror, double z, double m);

// The profile of every row with a zone > 0 of series 1..5 (shown or not)
// into its Profile field; the other rows keep theirs. Each filled row takes
// its step from the filled row before it (the first from the centre), so
// that an empty row between filled ones is passed over.
void ComputeZonalProfiles(const TMirrorSpec& mirror);

// The lowest and highest profile value of the filled rows and the centre's 0.
struct TProfileRange {
    double Min = 0, Max = 0;
    double Ptv() const;  // |min| + |max|
};
TProfileRange ZonalProfileRange(const TSerieRec& serie);

// The full height of the plot in waves from the last ComputeZonalProfiles:
// twice a positive scale setting, else twice the largest |value| of the
// shown series (0.01 at least) rounded up to a scale step. Texereau's
// rounds a fixed scale up to a step too.
double MaksutovProfileScale(float setting);
double TexereauProfileScale(float setting);
