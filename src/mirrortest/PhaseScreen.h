#pragma once
// The turbulence of the wave aberrator: a 513 x 513 phase screen of
// fractal roughness made by diamond-square subdivision, which the pupil
// samples through a window that drifts across it.
#include <cstddef>
#include <vector>

class TRandomSource;

struct TPhaseScreen {
    static constexpr int Size = 513;  // indices 0 .. 512 on both axes
    std::vector<double> Values = std::vector<double>(Size * Size, 0.0);

    double At(int i, int j) const { return Values[static_cast<size_t>(i) * Size + j]; }
    double& At(int i, int j) { return Values[static_cast<size_t>(i) * Size + j]; }
};

// Nine rounds of subdivision from a flat screen, sides 256 down to 1, each
// new point the mean of its four neighbours (single precision) plus
// (101 - k) x h x 0.05 (halved on the edges), k drawn from 0 .. 199 and h
// the half side. Reads beyond index 511 count as 0, so the points whose
// indices are both multiples of 256 stay 0.
void BuildPhaseScreen(TPhaseScreen& screen, TRandomSource& random);
