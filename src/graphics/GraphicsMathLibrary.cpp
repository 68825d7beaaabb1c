/*
 * Builds, adds and transforms homogeneous points, returning each result as a new value. Sums and
 * transformed points get their weight set back to 1.0, so they can be fed to the next step.
 * FuzzThreshold is shared by all callers, and a change through SetFuzz affects later
 * TransformVector calls.
 */
#include "graphics/GraphicsMathLibrary.h"

#include <cmath>

namespace {
// The library's one setting; only SetFuzz changes it.
double FuzzThreshold = 1e-6;
}  // namespace

THomVector HomVector2D(double x, double y)
{
    THomVector v;
    v.Size = 3;
    v[0] = x;
    v[1] = y;
    v[2] = 1.0;
    return v;
}

THomVector HomVector3D(double x, double y, double z)
{
    THomVector v;
    v.Size = 4;
    v[0] = x;
    v[1] = y;
    v[2] = z;
    v[3] = 1.0;
    return v;
}

THomVector AddVectors(const THomVector& a, const THomVector& b)
{
    const bool valid = (a.Size == 3 || a.Size == 4) && a.Size == b.Size;
    if (!valid) throw EVectorError();
    THomVector r;
    r.Size = a.Size;
    for (int i = 0; i < r.Size - 1; ++i) r[i] = a[i] + b[i];
    r[r.Size - 1] = 1.0;
    return r;
}

THomVector TransformVector(const THomVector& v, const THomMatrix& m)
{
    if (m.Size != v.Size) throw EMatrixError();
    THomVector r;
    r.Size = m.Size;
    for (int j = 0; j < r.Size - 1; ++j) {
        double sum = 0;
        // With weight 1.0 in the last element of v, the last matrix row is added as the
        // translation.
        for (int k = 0; k < r.Size; ++k) sum += v[k] * m.Elements[k][j];
        r[j] = Defuzz(sum);
    }
    r[r.Size - 1] = 1.0;
    return r;
}

THomVector PolarToCartesian(uint8_t mode, const THomVector& v)
{
    THomVector r = v;
    if (mode == 0) return r;
    if (mode == 1 && v.Size == 4) {
        const double radius = v[0], theta = v[1], phi = v[2];
        r[0] = radius * std::cos(theta) * std::sin(phi);
        r[1] = radius * std::sin(theta) * std::sin(phi);
        r[2] = radius * std::cos(phi);
        return r;
    }
    // r began as a copy of v, so the Z and weight of a 3D point pass through unchanged.
    r[0] = v[0] * std::cos(v[1]);
    r[1] = v[0] * std::sin(v[1]);
    return r;
}

double Defuzz(double x) { return std::fabs(x) < FuzzThreshold ? 0.0 : x; }

void SetFuzz(double threshold) { FuzzThreshold = threshold; }
