#pragma once
// Settings combo boxes store an item index; these tables translate it to
// the value it stands for and back (sample counts, grid sizes, rotations),
// plus the ray-pattern names and the obstruction percentage conversions.
#include <cstdint>
#include <string>

// 1..9 -> 20, 30, ..., 100; any other index -> 10.
int32_t GetSampleCountFromIndex(int32_t index);

// 1 -> 40, 2 -> 60, 3 -> 80, any other -> 20; and back (unknown sizes -> 0).
int32_t IndexToGridSize20(int32_t index);
int32_t GridSizeToIndex20(int32_t size);

// 1 -> 64 ... 5 -> 1024, any other -> 32; and back.
int32_t IndexToGridSize1024(int32_t index);
int32_t GridSizeToIndex1024(int32_t size);

// 1 -> 64 ... 6 -> 2048, any other -> 32; and back.
uint16_t IndexToGridSize2048(int32_t index);
int32_t GridSizeToIndex2048(uint16_t size);

// 1 -> 90, 2 -> 180, 3 -> 270, any other -> 0 degrees; and back.
uint16_t IndexToRotation(int32_t index);
int32_t RotationToIndex(uint16_t degrees);

// "Regular Polar", "Hexapolar", "Rectangular"; empty for other patterns.
std::string RayPatternName(uint8_t pattern);

// The central obstruction (mm) as a percentage of the aperture diameter
// GlobalEPD of the array-based system, rounded half to even; 0 without one.
int32_t MmToDiameterPercent(int32_t mm);
int32_t DiameterPercentToMm(int32_t percent);

// True for "MOVED" in any case; the knife-edge files' light-source word.
bool IsMovedText(const std::string& s);
