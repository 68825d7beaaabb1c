#pragma once
// The performance test: how many rays per surface and second the real-ray
// trace achieves on a design. Per active wavelength the chief ray and then
// 100 rings x 180 arms of the full field (the larger of the largest active
// field values, set by SetFieldAngle), 2 degrees apart, on equal-area rings
// R sqrt((100 - j) / 100), j = 0 .. 99, traced arm by arm in batches
// through the trace kernel, as the analyses and the benchmarks trace. With axial
// symmetry only the arms 0 .. 180 degrees are traced and every one but the
// two meridional arms counts twice, so both ways count 18,000 rays per
// wavelength. The pattern settings are put back; the field point and the
// pupil values of the last ray stay in the sampling globals.
#include <chrono>
#include <cstdint>
#include <string>

class TDsgDataObj;

struct TSpeedRun {
    int32_t Counted = 0;  // the rays the speed counts
    int32_t Traced = 0;
};

// A trace failure (a ray that misses a surface) raises.
TSpeedRun RunSpeedTest(TDsgDataObj& design, bool useSymmetry);

// counted / (seconds x surfaceCount) rounded to the nearest integer (ties
// to even), in decimal; empty when it cannot be computed (a run too short
// to measure, a design without surfaces).
std::string SpeedText(int32_t counted, std::chrono::duration<double> elapsed, int surfaceCount);
