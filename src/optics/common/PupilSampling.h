#pragma once
// Small helpers of the pupil sampling: the pupil point of the current ray,
// ray counts of the pupil patterns, and the ray classes by pupil angle.
#include <cstdint>

// Radial pupil coordinate of the current ray; for the polar patterns it
// first fills PupilX and PupilY from PupilRadius and PupilAngle.
double GetPupilRayRadius();

// Rays of a pupil pattern: 0 Nr x Na, 1 hexapolar 1 + 3 Rd (Rd + 1),
// 2 (2 Rd + 1)^2; any other pattern gives def.
int32_t GetRayPatternCount(uint8_t pattern, int32_t def);

// By PupilAngle rounded to 2 decimals: 0 or 180 meridional, 90 or 270
// sagittal, anything else skew.
bool IsMeridionalRay();
bool IsSagittalRay();
bool IsSkewRay();
