#pragma once
// A square grid of complex doubles, the work array of the 2-D FFT: real and
// imaginary parts in two arrays (the split form the transform's vector
// passes work on), row by row. Each row is padded to Stride() doubles: with
// rows of a power-of-two length every element of a column falls into the
// same cache set, and the column pass would miss the cache on nearly every
// access. Rows start on 64-byte boundaries.
//
// The storage grows to the largest size asked for and is kept: a grid is
// made once and reused for every computation.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

// Doubles on a 64-byte boundary; Reserve keeps the block when it is large
// enough and otherwise replaces it (contents undefined).
class TAlignedDoubles {
public:
    void Reserve(size_t count);
    double* Data() { return data_.get(); }
    const double* Data() const { return data_.get(); }

private:
    struct TFree {
        void operator()(double* p) const { std::free(p); }
    };
    std::unique_ptr<double[], TFree> data_;
    size_t count_ = 0;
};

class TComplexGrid {
public:
    TComplexGrid() = default;
    explicit TComplexGrid(int32_t n) { SetSize(n); }

    // Size n x n; the contents are undefined until written.
    void SetSize(int32_t n);
    int32_t Size() const { return n_; }
    // Doubles from one row to the next.
    size_t Stride() const { return stride_; }

    double* Re() { return re_.Data(); }
    double* Im() { return im_.Data(); }
    const double* Re() const { return re_.Data(); }
    const double* Im() const { return im_.Data(); }
    double& Re(int32_t r, int32_t c) { return re_.Data()[Offset(r, c)]; }
    double& Im(int32_t r, int32_t c) { return im_.Data()[Offset(r, c)]; }
    double Re(int32_t r, int32_t c) const { return re_.Data()[Offset(r, c)]; }
    double Im(int32_t r, int32_t c) const { return im_.Data()[Offset(r, c)]; }

    // Every element 0.
    void Clear();
    // Every element times f (the padding is left alone).
    void Scale(double f);

private:
    size_t Offset(int32_t r, int32_t c) const
    {
        return static_cast<size_t>(r) * stride_ + static_cast<size_t>(c);
    }
    size_t Count() const { return stride_ * static_cast<size_t>(n_); }

    TAlignedDoubles re_, im_;
    int32_t n_ = 0;
    size_t stride_ = 0;
};
