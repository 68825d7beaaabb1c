#pragma once
// Loops of the kernels and reports over a design's active fields and
// wavelengths, the plain mean they average with, and the keeper of the
// field point that the per-field variants set for their duration.
#include <cstdint>

#include "core/DsgDataObj.h"
#include "optics/RaySampling.h"
#include "optics/common/KeepValue.h"

template <class List, class Fn>
void ForActive(const List& list, Fn&& fn)
{
    for (int32_t i = 0; i < list.Count(); ++i)
        if (list.GetItem(i)->Active != 0) fn(i);
}

template <class Fn>
void ForActiveWavelengths(const TDsgDataObj& design, Fn&& fn)
{
    ForActive(design.Wavelengths, fn);
}

template <class Fn>
void ForActiveFields(const TDsgDataObj& design, Fn&& fn)
{
    ForActive(design.Fields, fn);
}

// Sums values into a plain mean; the mean of nothing is 0.
struct TMean {
    double Sum = 0;
    int32_t Count = 0;
    void Add(double x)
    {
        Sum += x;
        ++Count;
    }
    double Value() const { return Count == 0 ? 0.0 : Sum / Count; }
};

// A result of several values, each the plain mean of fn(w) over the
// design's active wavelengths w (0 with none active).
template <class T, class Fn, class... Members>
T MeanOverActiveWavelengths(const TDsgDataObj& design, Fn&& fn, Members... members)
{
    T sum{};
    ((sum.*members = 0), ...);
    int32_t n = 0;
    ForActiveWavelengths(design, [&](int32_t w) {
        const T v = fn(w);
        ((sum.*members += v.*members), ...);
        ++n;
    });
    if (n > 0) ((sum.*members /= n), ...);
    return sum;
}

// The field point of the sampling globals, put back on every way out.
class TFieldPointKept {
private:
    TKeepValue<float> x_{RaySampling.FieldX}, y_{RaySampling.FieldY};
};
