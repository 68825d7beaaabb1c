#pragma once
// The flat per-surface model the trace kernel runs on: every value a ray
// needs, precomputed once per design state (curvatures, index ratios per
// wavelength slot, spider vane directions, coordinate-break rotations), in
// one contiguous array, so tracing a ray reads nothing else and allocates
// nothing.
#include <array>
#include <cstdint>
#include <vector>

#include "core/SurfaceData.h"

// Old files give the even asphere the code 10; it is traced as one.
inline constexpr uint8_t surfEvenAsphereOld = 10;

// One surface in design terms: what the model is built from.
struct TTraceSurfaceInput {
    uint8_t SurfaceType = surfStandard;
    uint8_t Stop = 0;  // the stop flag, which places the entrance pupil
    double Radius = 0;  // 0: flat
    double Conic = 0;
    double Thickness = 0;              // to the next surface's vertex
    std::array<double, 8> Prm{};       // parameters 1..8
    double ToroidRadius1 = 0;          // toroid: radius of the y-z profile
    double ToroidRadius2 = 0;          // toroid: radius of rotation (0: a cylinder)
    std::array<double, 3> Decenter{};  // coordinate break: x, y, z
    std::array<double, 3> Tilt{};      // coordinate break: degrees about x, y, z
    uint8_t ApertureType = aperNone;
    std::array<double, 4> AperPrm{};  // parameter 1, parameter 2, x offset, y offset
    std::vector<double> Nidx;         // index after the surface per wavelength slot
};

enum class TSurfaceStep : uint8_t { Sphere, Conic, EvenAsphere, OddAsphere, Toroid, CoordBreak };

// The step of a surface type; unknown types are standard surfaces.
inline TSurfaceStep StepOf(uint8_t surfaceType, double conic)
{
    switch (surfaceType) {
    case surfEvenAsphere:
    case surfEvenAsphereOld: return TSurfaceStep::EvenAsphere;
    case surfOddAsphere: return TSurfaceStep::OddAsphere;
    case surfToroidal: return TSurfaceStep::Toroid;
    case surfCoordBreak: return TSurfaceStep::CoordBreak;
    default: return conic != 0 ? TSurfaceStep::Conic : TSurfaceStep::Sphere;
    }
}

struct TTraceSurface {
    TSurfaceStep Step = TSurfaceStep::Sphere;
    uint8_t ApertureType = aperNone;
    int32_t VaneCount = 0;         // spider: vanes; their directions start at VaneOffset
    int32_t VaneOffset = 0;        //   in TTraceModel::Vanes as (sin, cos) pairs
    double T = 0;                  // distance from the previous vertex along its axis
    double C = 0;                  // curvature (toroid: of the y-z profile)
    double InvC = 0;               // sphere: 1 / C when that root is exact enough, else 0
    double E2 = 0;                 // eccentricity: minus the conic constant
    double CX = 0;                 // toroid: curvature of rotation, in x
    std::array<double, 8> Coef{};  // asphere coefficients; toroid: 2..8 of its profile
    double Ap1 = 0, Ap2 = 0, ApOx = 0, ApOy = 0;
    double ApHalf = 0;              // spider: half the vane width
    std::array<double, 9> Rot{};    // coordinate break: old-to-new rotation, row major
    std::array<double, 3> Shift{};  // coordinate break: decenter
};

struct TTraceModel {
    std::vector<TTraceSurface> Surfaces;  // 0 is the object surface
    std::vector<double> Mu;               // index ratio per surface and slot: [s * Stride + w]
    std::vector<double> Vanes;            // spider vane directions (sin, cos)
    int32_t Slots = 0;                    // wavelength slots with indices
    int32_t Stride = 1;                   // Slots, at least 1

    int32_t Count() const { return static_cast<int32_t>(Surfaces.size()); }
};

// Builds the flat model. Slots is the number of wavelength slots whose
// indices the gathered surfaces carry; surface s refracts with Nidx(s-1) / Nidx(s), the
// image surface with 1.
TTraceModel MakeTraceModel(const std::vector<TTraceSurfaceInput>& surfaces, int32_t slots);

// The model of the first count surfaces of model (storage of front is
// reused): the same values, so a ray takes the same numbers through it up
// to its last surface.
void FrontOfModel(const TTraceModel& model, int32_t count, TTraceModel& front);

// 1 / radius, 0 for a zero radius (flat surface, infinite radius of rotation).
inline double CurvatureOf(double radius)
{
    return radius == 0 ? 0.0 : 1.0 / radius;
}

// The parameter (1..8) that is the coefficient of r^2 (a toroid: of y^2 in
// its profile), 0 for kinds without one.
inline int SquareTermParameter(uint8_t surfaceType)
{
    switch (surfaceType) {
    case surfEvenAsphere:
    case surfEvenAsphereOld: return 1;
    case surfOddAsphere:
    case surfToroidal: return 2;
    default: return 0;
    }
}

// The curvature a paraxial ray meets at the vertex: the radius's and twice
// the coefficient of r^2 (the sag c r^2 / 2 + a r^2 bends like c + 2 a).
inline double VertexCurvatureOf(uint8_t surfaceType, double radius, double squareTerm)
{
    const double c = CurvatureOf(radius);
    return SquareTermParameter(surfaceType) != 0 ? c + 2 * squareTerm : c;
}
