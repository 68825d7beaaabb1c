#pragma once
// The grid sizes of the FFT PSF: the transform size N (32, 64, ... 2048, the
// "Display Grid Size") and the pupil sample count n (32 .. 256, the "Sample
// Grid Size"), and what a stored setting of either becomes.
#include <cstdint>

#include "base/Exceptions.h"

// A size or radius the PSF engine cannot work with.
class EFftError : public Exception {
public:
    using Exception::Exception;
};

inline constexpr int32_t MinFftSize = 32;
inline constexpr int32_t MaxFftSize = 2048;

bool IsFftSize(int32_t n);
bool IsSampleGridSize(int32_t n);

// 32 -> 0, 64 -> 1, ... 2048 -> 6: the item of the grid-size lists.
int32_t FftSizeIndex(int32_t n);

// A stored size (INI file, settings record) as the settings dialogs show
// it: a size of the table stays, any other value becomes the first item of
// the list (32), so that what is computed is what the dialog shows.
int32_t FftSizeOfSetting(int32_t size);
int32_t SampleGridOfSetting(int32_t size);
