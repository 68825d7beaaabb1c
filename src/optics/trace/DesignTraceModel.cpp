#include "optics/trace/DesignTraceModel.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "base/CheckedMath.h"
#include "core/DsgDataObj.h"
#include "optics/common/MathHelpers.h"

namespace {

// Calls f(gathered value, surface value) for the values of a surface that
// the flat model is made from: all of them, or with usedOnly those that its
// kind of surface reads (a sphere does not read its parameters,
// say). Gathering and matching walk the same list.
template <class Input, class F>
void VisitTraceFields(Input& input, const TSurfDataObj& s, bool usedOnly, F&& f)
{
    f(input.SurfaceType, s.SurfaceType);
    f(input.Thickness, s.Thickness);
    f(input.ApertureType, s.ApertureType);
    const TSurfaceStep step = StepOf(input.SurfaceType, input.Conic);
    const bool all = !usedOnly;
    const bool coefficients =
        step == TSurfaceStep::EvenAsphere || step == TSurfaceStep::OddAsphere || step == TSurfaceStep::Toroid;
    if (all || step != TSurfaceStep::CoordBreak) {
        f(input.Radius, s.Radius);
        f(input.Conic, s.Conic);
    }
    if (all || coefficients)
        for (int i = 1; i <= 8; ++i) f(input.Prm[static_cast<size_t>(i - 1)], s.Prm[i]);
    if (all || step == TSurfaceStep::Toroid) {
        f(input.ToroidRadius1, s.ToroidRadius1);
        f(input.ToroidRadius2, s.ToroidRadius2);
    }
    if (all || step == TSurfaceStep::CoordBreak) {
        f(input.Decenter[0], s.DecenterX);
        f(input.Decenter[1], s.DecenterY);
        f(input.Decenter[2], s.DecenterZ);
        f(input.Tilt[0], s.TiltX);
        f(input.Tilt[1], s.TiltY);
        f(input.Tilt[2], s.TiltZ);
    }
    if (all || ApertureHasParameters(input.ApertureType)) {
        f(input.AperPrm[0], s.AperPrm1);
        f(input.AperPrm[1], s.AperPrm2);
        f(input.AperPrm[2], s.AperPrm3);
        f(input.AperPrm[3], s.AperPrm4);
    }
}

// Bit for bit, so a NaN matches itself and nothing slips through.
bool Same(double a, double b)
{
    return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}
bool Same(uint8_t a, uint8_t b)
{
    return a == b;
}

int32_t SlotsOf(const TDsgDataObj& design)
{
    return std::min<int32_t>(design.Wavelengths.Count(), MaxWavelengthSlots);
}

double IndexAt(const TTraceSurfaceInput& input, int32_t slot)
{
    return slot >= 0 && static_cast<size_t>(slot) < input.Nidx.size() ? input.Nidx[static_cast<size_t>(slot)]
                                                                     : 0.0;
}

// Paraxial height on the image surface of the ray through the vertex of
// surface 1 with slope 1 (n'u' = nu - y c (n' - n)); 0 when it has none.
double ParaxialImageHeightPerTangent(const std::vector<TTraceSurfaceInput>& inputs, int32_t slot)
{
    const size_t n = inputs.size();
    if (n < 3) return 0;
    double y = 0, u = 1;
    for (size_t s = 1; s + 1 < n; ++s) {
        const TTraceSurfaceInput& sp = inputs[s];
        const double n0 = IndexAt(inputs[s - 1], slot), n1 = IndexAt(sp, slot);
        if (sp.SurfaceType != surfCoordBreak) {
            const int k = SquareTermParameter(sp.SurfaceType);
            const double c = VertexCurvatureOf(sp.SurfaceType,
                                               sp.SurfaceType == surfToroidal ? sp.ToroidRadius1 : sp.Radius,
                                               k > 0 ? sp.Prm[static_cast<size_t>(k - 1)] : 0.0);
            u = (n0 * u - y * c * (n1 - n0)) / n1;
        }
        y += u * sp.Thickness;
    }
    return std::isfinite(y) ? y : 0.0;
}

}  // namespace

void GatherTraceInputs(const TDsgDataObj& design, std::vector<TTraceSurfaceInput>& inputs)
{
    const int n = design.Surfaces.Count();
    const int32_t slots = SlotsOf(design);
    inputs.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const TSurfDataObj& s = *design.Surfaces.GetItem(i);
        TTraceSurfaceInput& input = inputs[static_cast<size_t>(i)];
        VisitTraceFields(input, s, false, [](auto& member, const auto& value) { member = value; });
        input.Nidx.assign(s.Nidx.begin(), s.Nidx.begin() + slots);
    }
}

void MakeDesignTraceModel(const TDsgDataObj& design, const std::vector<TTraceSurfaceInput>& inputs,
                          TDesignTraceModel& model)
{
    model.Flat = MakeTraceModel(inputs, SlotsOf(design));
    // Rays from an object at infinity start in the plane of surface 1 when
    // the object distance is infinite (files of other programs write it so):
    // carried over 1e10 mm they would miss, or lose every digit on axis.
    if (design.FieldType != fieldObjectHeight && model.Flat.Surfaces.size() > 1 &&
        inputs[0].Thickness >= InfiniteThickness)
        model.Flat.Surfaces[1].T = 0;
    model.FieldType = design.FieldType;
    model.ObjectThickness = inputs.empty() ? 0.0 : inputs[0].Thickness;
    model.PrimarySlot = design.GetPrimaryWLIndex();
    model.ImageHeightPerTangent =
        design.FieldType == fieldImageHeight ? ParaxialImageHeightPerTangent(inputs, model.PrimarySlot) : 0.0;
}

TDesignTraceModel BuildTraceModel(const TDsgDataObj& design)
{
    std::vector<TTraceSurfaceInput> inputs;
    GatherTraceInputs(design, inputs);
    TDesignTraceModel model;
    MakeDesignTraceModel(design, inputs, model);
    return model;
}

bool TraceModelFitsDesign(const TDesignTraceModel& model, size_t surfaceCount, const TDsgDataObj& design)
{
    return static_cast<size_t>(design.Surfaces.Count()) == surfaceCount &&
           design.FieldType == model.FieldType && SlotsOf(design) == model.Flat.Slots &&
           (design.FieldType != fieldImageHeight || design.GetPrimaryWLIndex() == model.PrimarySlot);
}

bool TraceInputMatches(const TTraceSurfaceInput& input, const TSurfDataObj& surface)
{
    bool same = true;
    VisitTraceFields(input, surface, true,
                     [&same](const auto& member, const auto& value) { same = same && Same(member, value); });
    return same;
}

bool TraceInputIsPlain(const TTraceSurfaceInput& input)
{
    const TSurfaceStep step = StepOf(input.SurfaceType, input.Conic);
    return (step == TSurfaceStep::Sphere || step == TSurfaceStep::Conic) && !ApertureHasParameters(input.ApertureType);
}

TRayState FieldDirectionOf(const TDesignTraceModel& model, double fx, double fy)
{
    if (model.FieldType == fieldImageHeight) {
        const double tx = Div(fx, model.ImageHeightPerTangent), ty = Div(fy, model.ImageHeightPerTangent);
        const double k = 1 / std::sqrt(1 + tx * tx + ty * ty);
        return {0, 0, 0, tx * k, ty * k, k};
    }
    // Field angles; the sign of X is the program's convention.
    const double ax = DegToRad(fx), ay = DegToRad(fy);
    return {0, 0, 0, -std::sin(ax), std::sin(ay) * std::cos(ax), std::cos(ay) * std::cos(ax)};
}

TStartRay StartRayOf(const TDesignTraceModel& model, double px, double py, double fx, double fy)
{
    TStartRay r;
    switch (model.FieldType) {
    case fieldObjectHeight: {
        // From the object point to the pupil point.
        const double dx = px - fx, dy = py - fy, t0 = model.ObjectThickness;
        const double d = std::sqrt(dx * dx + dy * dy + t0 * t0);
        r.State = {fx, fy, 0, 0, 0, 0};
        r.Traceable = d != 0;
        if (r.Traceable) {
            r.State.X = dx / d;
            r.State.Y = dy / d;
            r.State.Z = t0 / d;
        }
        break;
    }
    default:
        r.State = FieldDirectionOf(model, fx, fy);
        r.State.x = px;
        r.State.y = py;
    }
    return r;
}
