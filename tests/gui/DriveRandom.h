#pragma once
// The drive's random numbers: one seeded stream (splitmix64) that is the
// same with every compiler and library, so that a seed replays its run.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

class TDriveRandom {
public:
    explicit TDriveRandom(uint64_t seed) : state_(seed) {}

    // The stream of a round of a run: rounds of one seed differ.
    static TDriveRandom OfRound(uint64_t seed, uint32_t round)
    {
        return TDriveRandom(TDriveRandom(seed ^ (0xD1B54A32D192ED03ull * round)).Next());
    }

    uint64_t Next()
    {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 .. n - 1; n > 0.
    uint32_t Below(uint32_t n) { return static_cast<uint32_t>(Next() % n); }
    // lo .. hi, both included.
    int Between(int lo, int hi) { return lo + static_cast<int>(Below(static_cast<uint32_t>(hi - lo + 1))); }
    bool OneIn(uint32_t n) { return Below(n) == 0; }
    // An index drawn with the given weights (not all zero).
    size_t Weighted(std::initializer_list<int> weights)
    {
        int total = 0;
        for (const int w : weights) total += w;
        int r = static_cast<int>(Below(static_cast<uint32_t>(total)));
        size_t i = 0;
        for (const int w : weights) {
            if (r < w) return i;
            r -= w;
            ++i;
        }
        return weights.size() - 1;
    }
    template <class T>
    const T& Pick(const std::vector<T>& items)
    {
        return items[Below(static_cast<uint32_t>(items.size()))];
    }

private:
    uint64_t state_;
};
