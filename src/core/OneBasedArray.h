#pragma once
// Fixed arrays indexed 1..N, for the model's quantities that users and files
// number from 1 (surface parameters 1..8, glass coefficients 1..8, the three
// decenter and tilt axes). Keeps the numbers of the texts in the code.
#include <array>
#include <cassert>
#include <cstddef>

template <class T, std::size_t N>
class TOneBasedArray {
public:
    T& operator[](int i)
    {
        assert(i >= 1 && i <= static_cast<int>(N));
        return items_[static_cast<std::size_t>(i - 1)];
    }
    const T& operator[](int i) const
    {
        assert(i >= 1 && i <= static_cast<int>(N));
        return items_[static_cast<std::size_t>(i - 1)];
    }
    static constexpr int Low() { return 1; }
    static constexpr int High() { return static_cast<int>(N); }
    static constexpr bool InRange(int i) { return i >= 1 && i <= static_cast<int>(N); }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    bool operator==(const TOneBasedArray&) const = default;

private:
    std::array<T, N> items_{};
};
