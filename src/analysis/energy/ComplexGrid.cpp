/*
 * Allocates the two blocks behind the grid, and clears or scales what they hold. SetSize comes
 * first, since it fixes the stride from which every offset is computed. A smaller later size
 * reuses the blocks with a new stride, so old elements are no longer found at their old row and
 * column.
 */
#include "analysis/energy/ComplexGrid.h"

#include <algorithm>
#include <new>

namespace {

constexpr size_t Alignment = 64;                       // bytes
constexpr size_t RowPad = Alignment / sizeof(double);  // one cache line

}  // namespace

void TAlignedDoubles::Reserve(size_t count)
{
    if (count <= count_) return;
    // The old block goes before the new one is requested, so the two never take memory together;
    // the zero count keeps the object consistent if the allocation fails.
    data_.reset();
    count_ = 0;
    // aligned_alloc wants a multiple of the alignment.
    const size_t bytes = (count * sizeof(double) + Alignment - 1) / Alignment * Alignment;
    // 100 doubles are 800 bytes, rounded up to 832.
    void* p = std::aligned_alloc(Alignment, bytes);
    if (!p) throw std::bad_alloc();
    data_.reset(static_cast<double*>(p));
    count_ = count;
}

void TComplexGrid::SetSize(int32_t n)
{
    const size_t stride = static_cast<size_t>(n) + RowPad, count = stride * static_cast<size_t>(n);
    // If a Reserve throws, the size stays 0 and Clear and Scale touch nothing.
    n_ = 0;  // until both blocks are there
    re_.Reserve(count);
    im_.Reserve(count);
    n_ = n;
    stride_ = stride;
}

void TComplexGrid::Clear()
{
    std::fill_n(re_.Data(), Count(), 0.0);
    std::fill_n(im_.Data(), Count(), 0.0);
}

void TComplexGrid::Scale(double f)
{
    for (int32_t r = 0; r < n_; ++r) {
        double* re = re_.Data() + Offset(r, 0);
        double* im = im_.Data() + Offset(r, 0);
        for (int32_t c = 0; c < n_; ++c) {
            re[c] *= f;
            im[c] *= f;
        }
    }
}
