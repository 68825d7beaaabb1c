#include "mirrortest/PhaseScreen.h"

#include <algorithm>

#include "optics/RandomSource.h"

namespace {

constexpr double Roughness = 0.05;

double Read(const TPhaseScreen& s, int i, int j)
{
    return i < 0 || j < 0 || i > 511 || j > 511 ? 0.0 : s.At(i, j);
}

// The mean of the four points at distance h along the axes, in single precision.
double AxisMean(const TPhaseScreen& s, int i, int j, int h)
{
    return static_cast<float>((Read(s, i + h, j) + Read(s, i - h, j) + Read(s, i, j + h) + Read(s, i, j - h)) / 4);
}

double Displacement(TRandomSource& random, int h) { return (101 - random.Below(200)) * h * Roughness; }

}  // namespace

void BuildPhaseScreen(TPhaseScreen& screen, TRandomSource& random)
{
    std::fill(screen.Values.begin(), screen.Values.end(), 0.0);
    int a = 512;
    for (int round = 0; round < 9; ++round) {
        a /= 2;
        const int h = a / 2, n = 512 / a;
        // Centres of the squares from their four corners.
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j) {
                const int x = a * j - h, y = a * i - h;
                const double mean = static_cast<float>(
                    (Read(screen, x - h, y - h) + Read(screen, x - h, y + h) + Read(screen, x + h, y - h) +
                     Read(screen, x + h, y + h)) /
                    4);
                screen.At(x, y) = mean + Displacement(random, h);
            }
        // Middles of the edges from their neighbours along the axes.
        for (int j = 1; j <= n; ++j)
            for (int c = 1; c <= n; ++c) {
                const int x = a * c - h, y = a * j - h;
                const int points[4][2] = {{x + h, y}, {x - h, y}, {x, y + h}, {x, y - h}};
                for (const auto& p : points)
                    screen.At(p[0], p[1]) = AxisMean(screen, p[0], p[1], h) + Displacement(random, h) / 2;
            }
    }
}
