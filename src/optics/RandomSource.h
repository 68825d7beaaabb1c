#pragma once
// The random source of tolerancing and of the star-test simulators,
// replaceable so that tests can choose the numbers drawn.
#include <cmath>
#include <cstdint>
#include <random>

class TRandomSource {
public:
    virtual ~TRandomSource() = default;
    // A uniformly distributed integer r with 0 <= r < n; 0 when n <= 0.
    virtual int32_t Below(int32_t n) = 0;
    // A uniformly distributed real f with 0 <= f < 1 (30 bits of Below
    // unless a source has finer ones).
    virtual double Fraction() { return std::ldexp(static_cast<double>(Below(1 << 30)), -30); }
};

// Seeded once from the system's entropy source.
class TStdRandomSource : public TRandomSource {
public:
    TStdRandomSource() : engine_(std::random_device{}()) {}
    int32_t Below(int32_t n) override
    {
        if (n <= 0) return 0;
        return std::uniform_int_distribution<int32_t>(0, n - 1)(engine_);
    }
    // The 32 bits of one draw over 2^32: never 1.
    double Fraction() override { return std::ldexp(static_cast<double>(engine_()), -32); }

private:
    std::mt19937 engine_;
};
