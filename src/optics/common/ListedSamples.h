#pragma once
// Which samples of a curve a tabular listing prints when it thins out its
// rows: a curve of NumPlotPoints intervals has samples 1 .. NumPlotPoints + 1,
// and the first and the last are always listed.
#include <cstdint>

// True for i = 1, i = NumPlotPoints + 1 and every multiple of step.
bool IsListedSample(int32_t i, int32_t step);

// The sample index a printed row shows: i for step 1 and for the first and
// last sample, else i + 1.
int32_t ListedSampleIndex(int32_t i, int32_t step);

// The number of the printed row: i div step, plus 1 from step 2 on.
int32_t ListedRowNumber(int32_t i, int32_t step);
