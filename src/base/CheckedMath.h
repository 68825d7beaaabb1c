#pragma once
// Checked floating-point helpers: a domain error or a division by zero
// raises instead of producing NaN or infinity.
#include <cmath>

#include "base/Exceptions.h"

template <class T>
inline T Sqrt(T x)
{
    if (!(x >= 0)) throw EInvalidOp();  // also catches NaN
    return std::sqrt(x);
}

template <class T>
inline T Div(T a, T b)
{
    if (b == 0) {
        if (a == 0 || std::isnan(a)) throw EInvalidOp();
        throw EZeroDivide();
    }
    T q = a / b;
    if (!std::isfinite(q)) {
        if (std::isnan(q)) throw EInvalidOp();
        throw EOverflow();
    }
    return q;
}

template <class T>
inline T ArcSin(T x)
{
    if (!(x >= -1 && x <= 1)) throw EInvalidOp();
    return std::asin(x);
}

template <class T>
inline T ArcCos(T x)
{
    if (!(x >= -1 && x <= 1)) throw EInvalidOp();
    return std::acos(x);
}

template <class T>
inline T Ln(T x)
{
    if (!(x > 0)) {
        if (x == 0) throw EZeroDivide();
        throw EInvalidOp();
    }
    return std::log(x);
}

// Any value that is not finite is an error from here on.
template <class T>
inline T CheckFinite(T x)
{
    if (std::isnan(x)) throw EInvalidOp();
    if (std::isinf(x)) throw EOverflow();
    return x;
}
