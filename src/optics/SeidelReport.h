#pragma once
// The Seidel third-order report of the current design: per active field a
// header, per active wavelength the Seidel coefficients and the
// longitudinal and transverse third-order aberrations, and once per field
// the chromatic coefficients and aberrations. It fills the array-based
// system from the current design first (ArraySystemSync.h) and computes on
// the arrays. The colour sums take the shortest, a middle and the longest
// wavelength by value, whatever the order of the list, from a pass at the
// middle one's index row.
#include <cstdint>
#include <string>

#include "optics/SeidelSums.h"

class TDsgDataObj;

// Lines ended by CR LF; empty with no active field. Arithmetic errors reach
// the caller; the arrays are restored on every path.
void BuildSeidelReport(std::string& Text);

// One pass at index row `row` on the arrays as they stand: F is the
// paraxial focal length at that row (for a system without a surface
// between object and image, GlobalEFL as it stands); the sums are those of
// the system scaled to focal length 1, traced with a marginal ray of height
// 1 and a chief ray of slope -1 (ArrayParaxial.h). The radii, thicknesses
// and heights are restored afterwards; the paraxial ray columns keep the
// normalised rays.
struct TSeidelPass {
    double F = 0;
    TSeidelSums Seidel;
    TChromaticSums Chromatic;  // only when asked for
};
TSeidelPass RunSeidelPass(int32_t row, bool chromatic, const TColourRows& colours = {});

// The shortest and the longest wavelength of the design's list by value,
// and between them the primary wavelength, or where that is not between
// them the middle one by value (the one of three). A list of fewer than
// three gives the default rows.
TColourRows ColourRowsOf(const TDsgDataObj& design);
