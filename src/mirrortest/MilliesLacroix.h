#pragma once
// The Millies-Lacroix graphical approach of the knife-edge test: the
// readings of each zone against the theoretical readings of the mirror's
// conic (TheoreticalReading) and a band of tolerance around them, whose
// half-width at a zone follows from the radius of the Airy disc. A mirror
// is good where its readings, shifted as a whole, stay inside the band.
#include <vector>

#include "mirrortest/MirrorSpec.h"

// 1.22 lambda F / D (mm), the radius of the Airy disc.
double AiryTolerance(const TMirrorSpec& m);

// The half-width of the band at zone z (mm): the tolerance times 2 R / z
// for a moving source, and twice that for a fixed one, whose readings are
// twice as large: the band keeps its width against the readings whatever
// the source.
double ToleranceHalfWidth(const TMirrorSpec& m, double z);

// The theoretical reading and the band at one zone.
struct TToleranceSample {
    double Zone = 0, Reading = 0, Upper = 0, Lower = 0;
};
// count zones from rm / count to the rim, each the last plus rm / count.
std::vector<TToleranceSample> ToleranceSamples(const TMirrorSpec& m, int count);

// The value axis of the plot in mm: "Std." spans +- the result, "Corr."
// +- half of it. From a positive scale setting (twice it for "Corr."),
// else the nearest whole millimetre (halves to even) of the largest
// reading of the shown series or the band's upper edge at the rim; an
// automatic scale below half a millimetre takes the round value above it
// (0.25, 0.5), so that it never becomes 0.
double ReadingScale(const TMirrorSpec& m, float setting, bool corrected);
