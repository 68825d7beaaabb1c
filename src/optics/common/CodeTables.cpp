/*
 * Translates combo box indices to values and back through constant tables, where an entry's
 * position is its index. Both directions fall back to entry 0, so unknown input yields the default
 * choice instead of an error. The obstruction conversions depend on the current
 * ArraySys.GlobalEPD.
 */
#include "optics/common/CodeTables.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include "core/ArraySystem.h"

namespace {

// Value of an index (the first entry stands for every unknown index) and
// index of a value (0 for an unknown value).
template <size_t N>
int32_t ValueAt(const std::array<int32_t, N>& table, int32_t index)
{
    // The sign is tested before the cast to size_t, so a negative index also gets the first entry.
    return index > 0 && index < static_cast<int32_t>(N) ? table[static_cast<size_t>(index)] : table[0];
}

template <size_t N>
int32_t IndexOf(const std::array<int32_t, N>& table, int32_t value)
{
    const auto it = std::find(table.begin(), table.end(), value);
    // Size 45 in GridSizes20 gives 0, which translates back to 20, not 45.
    return it == table.end() ? 0 : static_cast<int32_t>(it - table.begin());
}

constexpr std::array<int32_t, 10> SampleCounts = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
constexpr std::array<int32_t, 4> GridSizes20 = {20, 40, 60, 80};
constexpr std::array<int32_t, 6> GridSizes1024 = {32, 64, 128, 256, 512, 1024};
constexpr std::array<int32_t, 7> GridSizes2048 = {32, 64, 128, 256, 512, 1024, 2048};
constexpr std::array<int32_t, 4> Rotations = {0, 90, 180, 270};

int32_t RoundHalfEven(double x)
{
    // In the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
    return static_cast<int32_t>(std::nearbyint(x));
}

}  // namespace

int32_t GetSampleCountFromIndex(int32_t index)
{
    return ValueAt(SampleCounts, index);
}

int32_t IndexToGridSize20(int32_t index)
{
    return ValueAt(GridSizes20, index);
}
int32_t GridSizeToIndex20(int32_t size)
{
    return IndexOf(GridSizes20, size);
}

int32_t IndexToGridSize1024(int32_t index)
{
    return ValueAt(GridSizes1024, index);
}
int32_t GridSizeToIndex1024(int32_t size)
{
    return IndexOf(GridSizes1024, size);
}

uint16_t IndexToGridSize2048(int32_t index)
{
    return static_cast<uint16_t>(ValueAt(GridSizes2048, index));
}
int32_t GridSizeToIndex2048(uint16_t size)
{
    return IndexOf(GridSizes2048, size);
}

uint16_t IndexToRotation(int32_t index)
{
    return static_cast<uint16_t>(ValueAt(Rotations, index));
}
int32_t RotationToIndex(uint16_t degrees)
{
    return IndexOf(Rotations, degrees);
}

std::string RayPatternName(uint8_t pattern)
{
    static constexpr const char* Names[] = {"Regular Polar", "Hexapolar", "Rectangular"};
    return pattern < 3 ? Names[pattern] : "";
}

int32_t MmToDiameterPercent(int32_t mm)
{
    const double epd = ArraySys.GlobalEPD;
    // 20 mm of a 50 mm aperture gives 40; the test avoids dividing by zero.
    return epd > 0 ? RoundHalfEven(mm / epd * 100) : 0;
}

int32_t DiameterPercentToMm(int32_t percent)
{
    // Whole numbers both ways can lose the original: 1 mm of 250 gives 0 percent, then 0 mm.
    return RoundHalfEven(percent * static_cast<double>(ArraySys.GlobalEPD) / 100);
}

bool IsMovedText(const std::string& s)
{
    static constexpr char Moved[] = "MOVED";
    // The length test keeps std::equal inside Moved; the unsigned cast keeps toupper defined for
    // negative chars.
    return s.size() == 5 && std::equal(s.begin(), s.end(), Moved, [](char a, char b) {
               return std::toupper(static_cast<unsigned char>(a)) == b;
           });
}
