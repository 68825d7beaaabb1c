#include "optics/trace/DesignTraceModel.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "base/CheckedMath.h"
#include "core/DsgDataObj.h"
#include "optics/Paraxial.h"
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
    f(input.Stop, s.Stop);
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
    model.FieldType = design.FieldType;
    model.FromObject = HasFiniteObject(design);
    // Rays from an object at infinity start in the plane of surface 1 when
    // the object distance is infinite (files of other programs write it so):
    // carried over 1e10 mm they would miss, or lose every digit on axis.
    if (!model.FromObject && model.Flat.Surfaces.size() > 1 && inputs[0].Thickness >= InfiniteThickness)
        model.Flat.Surfaces[1].T = 0;
    model.ObjectThickness = inputs.empty() ? 0.0 : inputs[0].Thickness;
    const int32_t w = model.PrimarySlot = design.GetPrimaryWLIndex();
    model.PrimaryWL = design.PrimaryWL;
    model.WavelengthCount = design.Wavelengths.Count();
    model.PupilDistance = model.ImageHeightScale = 0;
    model.ReadsPrimarySlot = false;
    // Without wavelengths there is no index to image the stop with.
    if (model.Flat.Slots == 0) return;
    const int stop = StopSurfaceOf(design);
    model.ReadsPrimarySlot = design.FieldType == fieldImageHeight || stop > 1;
    const double z = model.PupilDistance = CalcEntrancePupil(w, design).Distance;
    if (design.FieldType != fieldImageHeight) return;
    // The principal ray crosses the axis in the pupil, z behind surface 1:
    // of unit slope from infinity, or from a unit object height s = t0 + z
    // in front of the pupil.
    const double s = model.ObjectThickness + z;
    const double h = model.FromObject ? ParaxialImageHeight(w, design, z / s, 1 / s)
                                      : ParaxialImageHeight(w, design, z == 0 ? 0.0 : -z, -1);
    model.ImageHeightScale = std::isfinite(h) ? h : 0.0;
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
    // The wavelength count also fixes the slots.
    return static_cast<size_t>(design.Surfaces.Count()) == surfaceCount && design.FieldType == model.FieldType &&
           design.Wavelengths.Count() == model.WavelengthCount && design.PrimaryWL == model.PrimaryWL;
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

TBeamStart::TBeamStart(const TDesignTraceModel& model, double fx, double fy)
{
    const double z = model.PupilDistance;
    fromObject_ = model.FromObject;
    if (model.FieldType == fieldImageHeight) {
        fx = Div(fx, model.ImageHeightScale);
        fy = Div(fy, model.ImageHeightScale);
    }
    if (fromObject_) {
        pupilZ_ = model.ObjectThickness + z;
        base_ = {fx, fy, 0, 0, 0, 0};
        if (model.FieldType != fieldAngle) return;
    }
    if (model.FieldType == fieldImageHeight) {
        const double k = 1 / std::sqrt(1 + fx * fx + fy * fy);
        base_ = {0, 0, 0, fx * k, fy * k, k};
    } else {
        // Field angles; the sign of X is the program's convention.
        const double ax = DegToRad(fx), ay = DegToRad(fy);
        base_ = {0, 0, 0, -std::sin(ax), std::sin(ay) * std::cos(ax), std::cos(ay) * std::cos(ax)};
    }
    if (fromObject_) {
        // The object point whose ray through the pupil's centre runs in the
        // field's direction.
        base_ = {-pupilZ_ * base_.X / base_.Z, -pupilZ_ * base_.Y / base_.Z, 0, 0, 0, 0};
        return;
    }
    aimed_ = z != 0;
    if (aimed_) {
        shiftX_ = -z * base_.X / base_.Z;
        shiftY_ = -z * base_.Y / base_.Z;
    }
}
