#pragma once
// The random source of tolerancing, replaceable so that tests can choose
// the deviations.
#include <cstdint>
#include <random>

class TRandomSource {
public:
    virtual ~TRandomSource() = default;
    // A uniformly distributed integer r with 0 <= r < n; 0 when n <= 0.
    virtual int32_t Below(int32_t n) = 0;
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

private:
    std::mt19937 engine_;
};
