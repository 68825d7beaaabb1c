#include "optics/trace/TraceModel.h"

#include <cmath>
#include <cstddef>

#include "optics/common/MathHelpers.h"

namespace {

// More vanes than this are no spider any more; the cap keeps a mistyped
// count from allocating without bound.
constexpr int32_t MaxSpiderVanes = 360;

// The sphere's root (b - E) / c loses about |b| / |c| ulps of a millimetre;
// from this curvature on (radii up to 1 m) that stays below a picometre.
constexpr double MinRootCurvature = 1e-3;

// Rows of the transposed rotation Rx(a) Ry(b) Rz(c): the tilted axes are
// the columns of that product, so its transpose maps old coordinates to
// the new ones.
std::array<double, 9> BreakRotation(const std::array<double, 3>& tilt)
{
    const double ca = std::cos(DegToRad(tilt[0])), sa = std::sin(DegToRad(tilt[0]));
    const double cb = std::cos(DegToRad(tilt[1])), sb = std::sin(DegToRad(tilt[1]));
    const double cc = std::cos(DegToRad(tilt[2])), sc = std::sin(DegToRad(tilt[2]));
    // R = Rx(a) Ry(b) Rz(c)
    const double r[3][3] = {
        {cb * cc, -cb * sc, sb},
        {sa * sb * cc + ca * sc, -sa * sb * sc + ca * cc, -sa * cb},
        {-ca * sb * cc + sa * sc, ca * sb * sc + sa * cc, ca * cb},
    };
    std::array<double, 9> t{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) t[static_cast<size_t>(i * 3 + j)] = r[j][i];
    return t;
}

void AddSpiderVanes(TTraceSurface& surf, const TTraceSurfaceInput& input, std::vector<double>& vanes)
{
    const double n = std::nearbyint(input.AperPrm[1]);
    if (!(n > 0)) return;
    surf.VaneCount = n > MaxSpiderVanes ? MaxSpiderVanes : static_cast<int32_t>(n);
    surf.VaneOffset = static_cast<int32_t>(vanes.size());
    double angle = 90;
    for (int32_t k = 0; k < surf.VaneCount; ++k) {
        vanes.push_back(std::sin(DegToRad(angle)));
        vanes.push_back(std::cos(DegToRad(angle)));
        angle += 360.0 / n;
        if (angle > 360) angle -= 360;
    }
}

TTraceSurface MakeSurface(const TTraceSurfaceInput& input, double transfer, std::vector<double>& vanes)
{
    TTraceSurface s;
    s.Step = StepOf(input.SurfaceType, input.Conic);
    s.T = transfer;
    s.E2 = -input.Conic;
    for (size_t i = 0; i < 8; ++i) s.Coef[i] = input.Prm[i];
    if (s.Step == TSurfaceStep::Toroid) {
        s.C = CurvatureOf(input.ToroidRadius1);
        s.CX = CurvatureOf(input.ToroidRadius2);
    } else {
        s.C = CurvatureOf(input.Radius);
        if (s.Step == TSurfaceStep::Sphere && std::fabs(s.C) >= MinRootCurvature) s.InvC = 1 / s.C;
    }
    if (s.Step == TSurfaceStep::CoordBreak) {
        s.Rot = BreakRotation(input.Tilt);
        s.Shift = input.Decenter;
    }
    s.ApertureType = input.ApertureType;
    s.Ap1 = input.AperPrm[0];
    s.Ap2 = input.AperPrm[1];
    s.ApOx = input.AperPrm[2];
    s.ApOy = input.AperPrm[3];
    if (s.ApertureType == aperSpider) {
        s.ApHalf = s.Ap1 / 2;
        AddSpiderVanes(s, input, vanes);
    }
    return s;
}

double IndexAt(const TTraceSurfaceInput& input, int32_t slot)
{
    return static_cast<size_t>(slot) < input.Nidx.size() ? input.Nidx[static_cast<size_t>(slot)] : 0.0;
}

}  // namespace

TTraceModel MakeTraceModel(const std::vector<TTraceSurfaceInput>& surfaces, int32_t slots)
{
    TTraceModel m;
    m.Slots = slots;
    const int32_t n = static_cast<int32_t>(surfaces.size());
    m.Surfaces.reserve(surfaces.size());
    for (int32_t s = 0; s < n; ++s) {
        const double transfer = s > 0 ? surfaces[static_cast<size_t>(s - 1)].Thickness : 0.0;
        m.Surfaces.push_back(MakeSurface(surfaces[static_cast<size_t>(s)], transfer, m.Vanes));
    }
    // At least one row, so a design without wavelengths still has the image
    // surface's ratio of 1.
    const int32_t rows = m.Stride = slots > 0 ? slots : 1;
    m.Mu.assign(static_cast<size_t>(n) * static_cast<size_t>(rows), 1.0);
    for (int32_t s = 1; s < n - 1; ++s)
        for (int32_t w = 0; w < slots; ++w)
            // IEEE division on purpose: a zero index leaves a non-finite
            // ratio that fails the trace when a ray gets there.
            m.Mu[static_cast<size_t>(s * rows + w)] = IndexAt(surfaces[static_cast<size_t>(s - 1)], w) /
                                                      IndexAt(surfaces[static_cast<size_t>(s)], w);
    return m;
}

void FrontOfModel(const TTraceModel& model, int32_t count, TTraceModel& front)
{
    const auto n = static_cast<ptrdiff_t>(count);
    front.Surfaces.assign(model.Surfaces.begin(), model.Surfaces.begin() + n);
    front.Mu.assign(model.Mu.begin(), model.Mu.begin() + n * model.Stride);
    front.Vanes = model.Vanes;
    front.Slots = model.Slots;
    front.Stride = model.Stride;
}
