#pragma once
// Homogeneous 2D and 3D points and their transformation matrices: the value
// types that carry every world point of the plotting canvas through its
// drawing pipeline. Plain values, copied freely, never allocating.
#include <cstdint>

#include "base/Exceptions.h"

// Size 3: (X, Y, W); Size 4: (X, Y, Z, W); Size 1: no value. Only the first
// Size elements mean something; the last of them is the weight, 1.0 in
// every vector made here.
struct THomVector {
    uint8_t Size = 1;
    double Elements[4] = {0, 0, 0, 0};
    double operator[](int i) const { return Elements[i]; }
    double& operator[](int i) { return Elements[i]; }
};

// Size 3 (upper-left 3 x 3 block used) for 2D points, 4 for 3D points,
// 1 for no transformation. Row-major; points are row vectors (V x M).
struct THomMatrix {
    uint8_t Size = 1;
    double Elements[4][4] = {};
};

class EVectorError : public Exception {
public:
    EVectorError() : Exception("Vector Addition Mismatch") {}
};

class EMatrixError : public Exception {
public:
    EMatrixError() : Exception("Transform multiply error") {}
};

THomVector HomVector2D(double x, double y);
THomVector HomVector3D(double x, double y, double z);

// A + B with the weight set to 1.0; EVectorError unless both have the same
// size 3 or 4.
THomVector AddVectors(const THomVector& a, const THomVector& b);

// V x M with every product defuzzed and the weight set to 1.0 (affine
// transformations only); EMatrixError when the sizes differ.
THomVector TransformVector(const THomVector& v, const THomMatrix& m);

// Mode 0: V unchanged. Mode 1 on a 3D point: (r, theta, phi) spherical.
// Any other nonzero mode, or mode 1 on a 2D point: (r, theta) polar, a 3D
// point keeping its Z (cylindrical). Angles in radians.
THomVector PolarToCartesian(uint8_t mode, const THomVector& v);

// 0 when |x| is below the fuzz threshold (1e-6 unless SetFuzz changed it).
double Defuzz(double x);
void SetFuzz(double threshold);
