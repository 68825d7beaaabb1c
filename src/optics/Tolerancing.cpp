#include "optics/Tolerancing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>

#include "base/Messages.h"
#include "base/UiServices.h"
#include "core/ArraySystem.h"
#include "core/CoreGlobals.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "optics/ArraySystemSync.h"
#include "optics/MeritFunctions.h"
#include "optics/OptReportTexts.h"
#include "optics/OptToolsState.h"
#include "optics/OptVariables.h"
#include "optics/SystemSummaryTexts.h"
#include "optics/ToleranceReport.h"

namespace {

// Fills the arrays from the design and builds the variable list.
void BuildFromDesign(TDsgDataObj& design)
{
    FillArraySystem(design);
    BuildVariableList();
}

// False, after telling the user, when the list is empty.
bool HasVariables(TOptRunView& view)
{
    if (OptTools.OptVarCount > 0) return true;
    ShowInfo("No Tolerancing Variables!");
    view.SetButtons({true, true, false, false});
    return false;
}

// The focus follow-up moves the image plane to the paraxial focus while a
// run goes on; the design gets its own back focal distance back afterwards,
// on every path.
class TKeepFocus {
public:
    explicit TKeepFocus(TDsgDataObj& design) : design_(design), bfl_(design.GetBFL()) {}
    ~TKeepFocus() { design_.SetBFL(bfl_); }
    TKeepFocus(const TKeepFocus&) = delete;
    TKeepFocus& operator=(const TKeepFocus&) = delete;

private:
    TDsgDataObj& design_;
    double bfl_;
};

void AddReportHeader(const TDsgDataObj& design)
{
    Globals.TolReport.clear();
    std::string header;
    GetToleranceReportHeader(design, header);
    AddTextLines(Globals.TolReport, header);
}

// The image distance, always the last variable when it is one, is not
// followed by the paraxial focus while it is itself the variable.
void SetFocusFollowUp(int32_t k)
{
    const size_t last = static_cast<size_t>(std::clamp<int32_t>(ArraySys.SurfaceCount, 0, MaxArraySurfaces - 1));
    OptTools.ArrayBFLUpdate = !(ArraySys.VarThickness[last] == 1 && k >= OptTools.OptVarCount);
}

void Finish(bool terminated, TOptRunView& view)
{
    if (Cfg.StampDateTime) Globals.TolReport.push_back(DateStampLine());
    view.SetReadout("LbStatusVal", terminated ? "Terminated" : "Completed");
    if (terminated) view.SetReadoutColor("LbStatusVal", ReadoutRed);
    view.SetButtons({true, true, false, true});
}

// Puts variable k back to its nominal value and writes it back when the
// scope is left by an error.
class TNominalOnError {
public:
    TNominalOnError(TDsgDataObj& design, int32_t k, double nominal) : design_(design), k_(k), nominal_(nominal) {}
    ~TNominalOnError()
    {
        if (std::uncaught_exceptions() == exceptions_) return;
        OptTools.OptVarValues[static_cast<size_t>(k_)] = nominal_;
        try {
            ApplyVariables(design_);
        } catch (...) {
            // The error that left the scope is the one to report.
        }
    }
    TNominalOnError(const TNominalOnError&) = delete;
    TNominalOnError& operator=(const TNominalOnError&) = delete;

private:
    TDsgDataObj& design_;
    int32_t k_;
    double nominal_;
    int exceptions_ = std::uncaught_exceptions();
};

struct TWalkEnd {
    bool Terminated = false;
    bool AtStepLimit = false;
};

// Steps variable k away from its nominal value (sign -1 or +1) until the
// merit exceeds limit, Terminate is pressed or the step limit is reached.
TWalkEnd Walk(TDsgDataObj& design, int32_t k, int sign, double nominal, double limit, TOptRunView& view)
{
    TOptToolsState& o = OptTools;
    double& value = o.OptVarValues[static_cast<size_t>(k)];
    TWalkEnd end;
    for (int32_t steps = 1;; ++steps) {
        value += sign * o.VarStep;
        ApplyVariables(design);
        const double merit = CalcMerit(design);
        if (sign < 0) {
            o.MeritMinus = merit;
            o.TolNegDeviation = -std::fabs(nominal - value);
            ShowFabricationMinusProgress(k, view);
        } else {
            o.MeritPlus = merit;
            o.TolPosDeviation = std::fabs(nominal - value);
            ShowFabricationPlusProgress(k, view);
        }
        Ui().ProcessMessages();
        if (Globals.OptTerminate) {
            view.SetButtons({false, false, true, false});
            end.Terminated = true;
            return end;
        }
        if (merit > limit) return end;
        if (steps >= MaxFabricationSteps) {
            end.AtStepLimit = true;
            return end;
        }
    }
}

// Back to the nominal value after a walk; a Terminate of that walk is used up.
bool EndWalk(TDsgDataObj& design, int32_t k, double nominal)
{
    OptTools.OptVarValues[static_cast<size_t>(k)] = nominal;
    const bool terminated = Globals.OptTerminate;
    Globals.OptTerminate = false;
    ApplyVariables(design);
    return terminated;
}

}  // namespace

double SensitivityStep(uint8_t kind, double previous, TRandomSource& random)
{
    switch (Cfg.Deviation) {
    case 0: return StepOfKind(kind, previous);
    case 1: {
        const int32_t n = static_cast<int32_t>(std::nearbyint(100 * StepOfKind(kind, previous)));
        return (random.Below(n) + 1) / 100.0;
    }
    default: return previous;
    }
}

TRunStatus RunSensitivityTolerancing(TRandomSource& random, TOptRunView& view)
{
    TOptToolsState& o = OptTools;
    TDsgDataObj& design = RunDesign();
    BuildFromDesign(design);
    AddReportHeader(design);
    if (!HasVariables(view)) return TRunStatus::NoVariables;
    const TKeepFocus keepFocus(design);
    std::array<double, VarKindCount> groups{};
    for (int32_t k = 1; k <= o.OptVarCount; ++k) {
        const size_t e = static_cast<size_t>(k);
        SetFocusFollowUp(k);
        o.VarStep = SensitivityStep(o.OptVarKind[e], o.VarStep, random);
        TryVariable(design, k, false);
        o.TolSensitivity[e] = o.VarStep * o.VarStep * 0.5 * o.MeritCurvature + o.MeritSlope * o.VarStep;
        if (o.OptVarKind[e] < VarKindCount) {
            const double half = (o.MeritPlus - o.MeritMinus) * 0.5;
            groups[o.OptVarKind[e]] += half * half;
        }
        ShowSensitivityProgress(k, view);
        Ui().ProcessMessages();
        if (Globals.OptTerminate) break;
    }
    double sum = 0;
    for (double g : groups) sum += g;
    const double total = o.OptVarCount < 5 ? sum : std::sqrt(sum);
    AddIndividualSensitivityTable();
    AddPeakSensitivityTable(groups, total);
    const bool terminated = Globals.OptTerminate;
    Finish(terminated, view);
    return terminated ? TRunStatus::Terminated : TRunStatus::Completed;
}

TRunStatus RunFabricationTolerancing(TOptRunView& view)
{
    TOptToolsState& o = OptTools;
    TDsgDataObj& design = RunDesign();
    BuildFromDesign(design);
    if (!HasVariables(view)) return TRunStatus::NoVariables;
    const TKeepFocus keepFocus(design);
    const double limit = Cfg.MeritFunction >= mkWavefrontRms ? o.WFErrorLimit : o.SpotSizeLimit;
    AddReportHeader(design);
    std::vector<std::string>& r = Globals.TolReport;
    r.push_back("Fabrication Tolerancing -/+ from nominal value");
    r.push_back("");
    r.push_back("Variable      Tolerance     Merit Function");
    bool terminated = false;
    for (int32_t k = 1; k <= o.OptVarCount; ++k) {
        const size_t e = static_cast<size_t>(k);
        SetFocusFollowUp(k);
        o.VarStep = StepOfKind(o.OptVarKind[e], o.VarStep);
        const double nominal = o.OptVarValues[e];
        TNominalOnError restore(design, k, nominal);
        const TWalkEnd minus = Walk(design, k, -1, nominal, limit, view);
        terminated = EndWalk(design, k, nominal) || terminated;
        const TWalkEnd plus = Walk(design, k, +1, nominal, limit, view);
        terminated = EndWalk(design, k, nominal) || terminated;
        AddFabricationRows(k, minus.AtStepLimit, plus.AtStepLimit);
    }
    r.push_back("");
    Finish(terminated, view);
    return terminated ? TRunStatus::Terminated : TRunStatus::Completed;
}
