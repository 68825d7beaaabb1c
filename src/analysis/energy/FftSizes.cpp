#include "analysis/energy/FftSizes.h"

#include <string>

#include "optics/common/CodeTables.h"

namespace {

// The index in the list of 32 .. 2048, or -1 for another value. The list's
// own lookup takes 16 bits, so larger values are kept from wrapping onto it.
int32_t ListIndex(int32_t n)
{
    if (n < MinFftSize || n > MaxFftSize) return -1;
    const int32_t index = GridSizeToIndex2048(static_cast<uint16_t>(n));
    return IndexToGridSize2048(index) == n ? index : -1;
}

constexpr int32_t SampleGridItems = 4;  // 32, 64, 128, 256

}  // namespace

bool IsFftSize(int32_t n) { return ListIndex(n) >= 0; }

bool IsSampleGridSize(int32_t n)
{
    const int32_t index = ListIndex(n);
    return index >= 0 && index < SampleGridItems;
}

int32_t FftSizeIndex(int32_t n)
{
    const int32_t index = ListIndex(n);
    if (index < 0) throw EFftError("FFT grid size " + std::to_string(n) + " is not one of 32, 64, ... 2048");
    return index;
}

int32_t FftSizeOfSetting(int32_t size) { return IsFftSize(size) ? size : IndexToGridSize2048(0); }

int32_t SampleGridOfSetting(int32_t size) { return IsSampleGridSize(size) ? size : IndexToGridSize2048(0); }
