/*
 * Moves the optimization variables between three places: the list in OptTools, the columns of
 * ArraySys and the design that is traced. BuildVariableList reads flagged entries into the list,
 * and ApplyVariables writes them back in the same order and on into the design. TryVariable
 * changes one list entry, applies the whole list and takes the merit on both sides of the value.
 * List entries carry no surface number, so the flags must stay unchanged between building and
 * applying.
 */
#include "optics/OptVariables.h"

#include <algorithm>
#include <limits>
#include <string>

#include "base/Exceptions.h"
#include "core/ArraySystem.h"
#include "core/CoreGlobals.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "optics/ArrayParaxial.h"
#include "optics/ArraySystemSync.h"
#include "optics/MeritFunctions.h"
#include "optics/OptToolsState.h"

namespace {

// Ties a variable kind to its name prefix and, through member pointers, to its flag and value
// columns, so one loop serves all three kinds.
struct TVariableGroup {
    uint8_t Kind;
    const char* Prefix;
    std::array<int32_t, MaxArraySurfaces> TArraySystem::*Flags;
    TArraySystem::Column TArraySystem::*Values;
};

// In list order.
constexpr TVariableGroup Groups[] = {
    {varRadius, "r[", &TArraySystem::VarRadius, &TArraySystem::SurfRadius},
    {varConic, "e[", &TArraySystem::VarConic, &TArraySystem::SurfConic},
    {varThickness, "d[", &TArraySystem::VarThickness, &TArraySystem::SurfThickness},
};

// The clamp keeps the index inside the fixed-size arrays. With a surface count of 0 it gives 0,
// and the loop over the variables, which starts at 1, does nothing.
int32_t LastSurface() { return std::clamp<int32_t>(ArraySys.SurfaceCount, 0, MaxArraySurfaces - 1); }

// Calls f(group, surface entry) for every variable, in list order.
template <class F>
void ForEachVariable(F&& f)
{
    const int32_t last = LastSurface();
    for (const TVariableGroup& g : Groups)
        for (int32_t s = 1; s <= last; ++s)
            if ((ArraySys.*g.Flags)[static_cast<size_t>(s)] == 1) f(g, s);
}

}  // namespace

void BuildVariableList()
{
    TOptToolsState& o = OptTools;
    TArraySystem& a = ArraySys;
    o.OptVarValues.assign(1, 0.0);
    o.OptVarNames.assign(1, "");
    o.OptVarKind.assign(1, 0);
    ForEachVariable([&](const TVariableGroup& g, int32_t s) {
        const size_t e = static_cast<size_t>(s);
        // This runs before the value is copied below, so that the list and the arrays both start
        // from 1.0E6.
        if (g.Kind == varRadius && s < a.SurfaceCount && a.SurfRadius[e] == 0) a.SurfRadius[e] = 1.0E6;
        o.OptVarKind.push_back(g.Kind);
        o.OptVarNames.push_back(g.Prefix + std::to_string(s) + "]");
        o.OptVarValues.push_back((a.*g.Values)[e]);
    });
    o.OptVarCount = static_cast<int32_t>(o.OptVarValues.size()) - 1;
    o.TolSensitivity.assign(o.OptVarValues.size(), 0.0);
}

void ApplyVariables(TDsgDataObj& design)
{
    size_t i = 1;
    const std::vector<double>& values = OptTools.OptVarValues;
    ForEachVariable([&](const TVariableGroup& g, int32_t s) {
        if (i < values.size()) (ArraySys.*g.Values)[static_cast<size_t>(s)] = values[i];
        ++i;
    });
    // Must come after the list is written, since it overwrites the last distance, and before the
    // design is updated, so that the new focus is traced.
    if (OptTools.ArrayBFLUpdate) UpdateArrayBFL(design);
    WriteArraySystemToDesign(design);
}

void UpdateArrayBFL(const TDsgDataObj& design)
{
    TArraySystem& a = ArraySys;
    const int32_t rows = std::min(design.Wavelengths.Count(), MaxArrayWavelengths);
    // WLp counts from 1 and rows from 0: with three wavelengths WLp 2 picks row 1, while WLp 5
    // falls back to the primary index. With no wavelengths the clamp gives row 0.
    const int32_t row = Cfg.WLp >= 1 && Cfg.WLp <= rows ? Cfg.WLp - 1
                                                        : std::clamp(design.GetPrimaryWLIndex(), 0, std::max(rows - 1, 0));
    const TArrayFocalLengths f = ArrayFocalLengths(row);
    a.GlobalEFL = static_cast<float>(f.EFL);
    a.GlobalBFL = static_cast<float>(f.BFL);
    a.SurfThickness[static_cast<size_t>(LastSurface())] = a.GlobalBFL;
}

void TryVariable(TDsgDataObj& design, int32_t k, bool roundToSingle, TFailedTrial failed)
{
    TOptToolsState& o = OptTools;
    // A reference into the list, so the vector must not be resized during the trial. An index past
    // its end raises here, before anything has changed.
    double& value = o.OptVarValues.at(static_cast<size_t>(k));
    const double original = value;
    const double saved = roundToSingle ? static_cast<float>(value) : value;
    // The list may hold changes the arrays do not (the correction of the
    // last pass, the focus follow-up of this variable): the nominal merit
    // is to see them.
    ApplyVariables(design);
    o.MeritNominal = CalcMerit(design);
    const auto meritAt = [&](double v) -> double {
        value = v;
        try {
            ApplyVariables(design);
            return CalcMerit(design);
        } catch (const EMathError&) {
            // Only math errors can count as an infinite merit; other exceptions go on to the
            // restoring handler below in either mode.
            if (failed == TFailedTrial::Raise) throw;
            return std::numeric_limits<double>::infinity();
        }
    };
    try {
        o.MeritPlus = meritAt(original + o.VarStep);
        o.MeritMinus = meritAt(saved - o.VarStep);
    } catch (...) {
        value = saved;
        try {
            ApplyVariables(design);
        } catch (...) {
            // The error of the trial is the one to report.
        }
        throw;
    }
    // The minus side was applied last, so the list, arrays and design all have to be brought back
    // before the next variable is tried.
    value = saved;
    ApplyVariables(design);
    SetTrialQuotients(o.VarStep);
}

TDsgDataObj& RunDesign()
{
    if (!Globals.CurrentDesign) throw Exception("No current design");
    return *Globals.CurrentDesign;
}
