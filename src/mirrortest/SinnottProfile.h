#pragma once
// Sinnott's reduction of knife-edge readings: the zonal slope errors of
// the first four rows of a series are fitted by an odd polynomial in the
// zone radius, a7 z^7 + a5 z^5 + a3 z^3 + a1 z (waves per mm), whose
// integral is the surface profile h(r) = a7 r^8/8 + a5 r^6/6 + a3 r^4/4 +
// c r^2/2 in waves; the focus term c is the one of the smallest
// peak-to-valley error that the search finds. Rows 5 to 50 are not used.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/CoreGlobals.h"
#include "mirrortest/MirrorSpec.h"

// The notes of a series without a profile.
inline constexpr const char* NeedsFourZonesNote = "Rows 1-4 need 4 different zones";
inline constexpr const char* NoConvergenceNote = "Calculation does not converge";

// The passes the focus search may take; the example series need some 150.
inline constexpr int MaxFocusSearchPasses = 10000;

struct TSinnottFit {
    std::string Note;  // why the series has no profile; empty when it has one
    double A7 = 0, A5 = 0, A3 = 0, C = 0;

    bool Fitted() const { return Note.empty(); }
    double Height(double r) const;  // waves
};

// The slope error of zone z with reading m: 0.5 z (LAth(z) - m) / (R^2 lambda).
double SlopeError(const TMirrorSpec& mirror, double z, double m);

// Row i of the augmented matrix: z^7, z^5, z^3, z and the slope error of
// row i of the series (i = 1..4).
using TSlopeSystem = std::array<std::array<double, 5>, 4>;
TSlopeSystem BuildSlopeSystem(const TMirrorSpec& mirror, const TSerieRec& serie);

// a7, a5, a3 and a1 by Gauss-Jordan elimination with the largest pivot of
// each column; none when the rows do not determine them (fewer than four
// different non-zero zones).
std::optional<std::array<double, 4>> SolveSlopeSystem(TSlopeSystem m);

// The coefficients and the focus term; a series that cannot be fitted, or
// whose search does not settle within MaxFocusSearchPasses, gets its note.
TSinnottFit FitProfile(const TMirrorSpec& mirror, const TSerieRec& serie);

// The mean height over the centre and r = 1, 2, ... mm up to the first
// sample beyond rm.
float MeanProfileHeight(const TSinnottFit& fit, double rm);

struct TProfileStatistics {
    double Rms = 0, Ptv = 0;  // waves
    float Strehl = 0;
};
// Sampled every 0.1 mm from the centre to the first sample beyond rm.
TProfileStatistics ProfileStatistics(const TSinnottFit& fit, double rm);

// (1 - 2 pi^2 sigma^2)^2, 0 from sigma = 1 / (pi sqrt 2) waves on.
float StrehlRatio(double rms);

// The full height of the plot in waves: twice the scale setting when it is
// positive, else the round value above twice the largest height of the
// fitted series sampled every 5 mm.
double ProfileScale(float scaleSetting, const std::vector<TSinnottFit>& shown, double rm);
