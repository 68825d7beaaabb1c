/*
 * Runs a one-variable-at-a-time descent on the merit function. Each pass tries every variable
 * around the current values, picks the one with the largest predicted drop and adds its correction
 * to the list; the next pass's trials show whether that change holds. If it loses rays, the last
 * good values come back and half the change is tried. RunOptimization prepares the arrays, the
 * list and the report before the passes, and afterwards leaves usable values in the design.
 * Progress and results travel through OptTools and Globals.OptReport.
 */
#include "optics/Optimizer.h"

#include <cmath>
#include <stdexcept>

#include "base/FormatReal.h"
#include "base/Messages.h"
#include "base/UiServices.h"
#include "core/CoreGlobals.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "optics/ArraySystemSync.h"
#include "optics/MeritFunctions.h"
#include "optics/OptReportTexts.h"
#include "optics/OptToolsState.h"
#include "optics/OptVariables.h"
#include "optics/SystemSummaryTexts.h"

namespace {

// The run counts as completed once the predicted gain is at most this fraction of the merit.
constexpr double EpsLimit = 0.01;

// A change whose rays fail is tried again at half its size, so many times.
constexpr int MaxStepHalvings = 20;

// Passes after the first by Cfg.Iteration; -1 for none.
int32_t PassLimit()
{
    // The caller stops when the pass count exceeds this number, so a limit of 1 allows two passes.
    switch (Cfg.Iteration) {
    case 0: return 1;
    case 1: return 5;
    case 2: return 10;
    default: return -1;
    }
}

const char* StatusText(TRunStatus status)
{
    switch (status) {
    case TRunStatus::Completed: return "Completed";
    case TRunStatus::NoImprovement: return "No improvement";
    default: return "Terminated";
    }
}

const char* StatusReportLine(TRunStatus status)
{
    switch (status) {
    case TRunStatus::Completed: return "Status             Complete";
    case TRunStatus::NoImprovement: return "Status            No improvement";
    default: return "Status            Terminate";
    }
}

// The passes of a run; the status it ended with and the elapsed time text.
struct TPassOutcome {
    TRunStatus Status = TRunStatus::Completed;
    std::string Elapsed;
};

// The pass's trials at the values of the list. A merit at those values
// that fails (rays lost) gives false, except at the starting values, where
// the error ends the run.
bool TryPass(TDsgDataObj& design, std::vector<double>& corrections, std::vector<double>& predicted, bool& changes)
{
    try {
        changes = TryVariables(design, corrections, predicted);
        return true;
    } catch (const EMathError&) {
        // At iteration 0 there are no earlier good values to return to.
        if (OptTools.OptIteration == 0) throw;
        return false;
    }
}

TPassOutcome RunPasses(TDsgDataObj& design, TOptRunView& view, std::vector<double>& accepted)
{
    TOptToolsState& o = OptTools;
    // One more than the variable count, because entry 0 stays unused. Its correction and
    // prediction remain 0, which stands for no change.
    const size_t n = static_cast<size_t>(o.OptVarCount) + 1;
    std::vector<double> corrections(n, 0.0), predicted(n, 0.0);
    const int32_t limit = PassLimit();
    const uint32_t start = Ui().TickCount();
    TPassOutcome out;
    int32_t chosen = 0;
    int halvings = 0;
    for (;;) {
        // Has to precede the next line: the read-out compares PrevMerit with MeritNominal, which
        // that line would make equal.
        if (o.OptIteration > 0) ShowOptimizationProgress(chosen, view);
        // OptEps starts at 1.0, so the first pass does not take over a nominal merit left by an
        // earlier trial.
        if (o.OptEps < 1.0) o.PrevMerit = o.MeritNominal;
        bool changes = false;
        if (!TryPass(design, corrections, predicted, changes)) {
            // The last change lost rays: a worse merit. The search goes on
            // from the last good values with half that change.
            o.OptVarValues = accepted;
            // A change of 0.8 that fails is retried as 0.4, then 0.2, each time from the accepted
            // values. The twenty-first failure in a row ends the run. Retries do not count as
            // iterations.
            if (++halvings > MaxStepHalvings) {
                o.OptEps = 0;
                out.Status = TRunStatus::NoImprovement;
                break;
            }
            o.OptCorrection /= 2;
            o.OptVarValues[static_cast<size_t>(chosen)] += o.OptCorrection;
            continue;
        }
        halvings = 0;
        // Accepted only now, after the nominal merit was computed at these values without losing
        // rays. The trials have also rounded them to single precision.
        accepted = o.OptVarValues;
        // Also a pass that ends the run with no improvement has taken time.
        out.Elapsed = ElapsedTimeText(std::chrono::milliseconds(Ui().TickCount() - start));
        view.SetReadout("LbTimeVal", out.Elapsed);
        // A merit of 0 cannot improve and would be the divisor for OptEps below.
        if (o.MeritNominal == 0 || !changes) {
            o.OptEps = 0;
            out.Status = TRunStatus::NoImprovement;
            break;
        }
        // If no prediction is negative, chosen is 0: the list stays as it is, OptEps becomes 0 and
        // the run ends as completed.
        FindMinimumIndex(predicted, o.OptVarCount, chosen);
        const size_t c = static_cast<size_t>(chosen);
        o.OptCorrection = corrections[c];
        o.OptVarValues[c] += corrections[c];
        // The predicted gain relative to the merit: -0.002 at a merit of 0.1 gives 0.02 and the
        // search goes on, while -0.0005 gives 0.005 and ends it.
        o.OptEps = std::fabs(predicted[c]) / o.MeritNominal;
        ++o.OptIteration;
        view.PassDone(design);
        Ui().ProcessMessages();
        // OptTerminate is read again after messages are processed, because a window can set it
        // meanwhile.
        if ((limit >= 0 && o.OptIteration > limit) || Globals.OptTerminate) break;
        Ui().ProcessMessages();
        // Written as a negation so that a NaN also stops the loop; it then fails the test below
        // and reports as terminated.
        if (Globals.OptTerminate || !(o.OptEps > EpsLimit)) break;
    }
    if (out.Status != TRunStatus::NoImprovement)
        out.Status = o.OptEps <= EpsLimit ? TRunStatus::Completed : TRunStatus::Terminated;
    return out;
}

// The list's values into the design; when they lose rays (the change of
// the last pass is not tried before the run ends), the last good values.
void ApplyLastValues(TDsgDataObj& design, TRunStatus status, const std::vector<double>& accepted)
{
    // With no improvement the list already holds the accepted values, so there is no untried
    // change to check.
    if (status != TRunStatus::NoImprovement) {
        try {
            ApplyVariables(design);
            // The merit itself is not used; the call is there to raise if the last change loses
            // rays.
            CalcMerit(design);
            return;
        } catch (const EMathError&) {
            OptTools.OptVarValues = accepted;
        }
    }
    ApplyVariables(design);
}

}  // namespace

// Each trial puts its variable back, so every correction is found with the other variables at
// their list values. Corrections are only collected here; the caller applies one of them.
bool TryVariables(TDsgDataObj& design, std::vector<double>& corrections, std::vector<double>& predicted)
{
    TOptToolsState& o = OptTools;
    const size_t n = static_cast<size_t>(o.OptVarCount) + 1;
    corrections.resize(n, 0.0);
    predicted.resize(n, 0.0);
    bool changes = false;
    for (int32_t k = 1; k <= o.OptVarCount; ++k) {
        const size_t e = static_cast<size_t>(k);
        o.VarStep = StepOfKind(o.OptVarKind[e], o.VarStep);
        TryVariable(design, k, true, TFailedTrial::Worse);
        // TrialVertex stands on the left of the or, since on the right it would be skipped once
        // changes is true and leave old entries in both vectors.
        changes = TrialVertex(corrections[e], predicted[e]) || changes;
    }
    return changes;
}

// Entry 0 is the value to beat, and ties keep the lower index: {0, -0.2, -0.5, 0.1} sets Index to
// 2 and returns -0.5. An empty vector raises.
double FindMinimumIndex(const std::vector<double>& Values, int32_t Count, int32_t& Index)
{
    Index = 0;
    double best = Values.at(0);
    for (int32_t i = 1; i <= Count && static_cast<size_t>(i) < Values.size(); ++i) {
        if (Values[static_cast<size_t>(i)] < best) {
            best = Values[static_cast<size_t>(i)];
            Index = i;
        }
    }
    return best;
}

TRunStatus RunOptimization(TOptRunView& view)
{
    TOptToolsState& o = OptTools;
    TDsgDataObj& design = RunDesign();
    // The variable list is read from the arrays, so they have to be filled from the design first.
    FillArraySystem(design);
    BuildVariableList();
    if (o.OptVarCount == 0) {
        ShowInfo("No Optimization Variables!");
        view.SetButtons({true, true, false, false});
        return TRunStatus::NoVariables;
    }
    Globals.OptReport.clear();
    std::string header;
    GetOptimizationReportHeader(design, header);
    AddTextLines(Globals.OptReport, header);
    o.OptEps = 1.0;
    o.OptIteration = 0;

    // RunPasses updates this by reference, so the handler below can return to the last good values
    // even when the passes end in an exception.
    std::vector<double> accepted = o.OptVarValues;
    TPassOutcome outcome;
    try {
        outcome = RunPasses(design, view, accepted);
        AddOptimizationResult(outcome.Status, outcome.Elapsed);
        ApplyLastValues(design, outcome.Status, accepted);
    } catch (...) {
        o.OptVarValues = accepted;
        try {
            ApplyVariables(design);
        } catch (...) {
            // The run's own error is the one to report.
        }
        // The window must become usable again before the error leaves; the report button stays off
        // because the report may be incomplete.
        view.SetButtons({true, true, false, false});
        throw;
    }
    view.SetReadout("LbStatusVal", StatusText(outcome.Status));
    if (outcome.Status != TRunStatus::Completed) view.SetReadoutColor("LbStatusVal", ReadoutRed);
    view.SetButtons({true, true, false, true});
    return outcome.Status;
}

void ShowOptimizationProgress(int32_t Index, TOptRunView& view)
{
    const TOptToolsState& o = OptTools;
    if (o.OptIteration <= 0) return;
    const size_t i = static_cast<size_t>(Index);
    view.SetReadout("LbIterVal", std::to_string(o.OptIteration));
    view.SetReadout("LbActVar", o.OptVarNames.at(i));
    view.SetReadout("LbVarVal", FormatReal(12, 6, o.OptVarValues.at(i)));
    view.SetReadout("LbCorrVal", FormatReal(12, 8, o.OptCorrection));
    // Blue marks a merit lower than the previous one; an equal or higher merit shows in red.
    view.SetReadoutColor("LbMFVal", o.PrevMerit > o.MeritNominal ? ReadoutBlue : ReadoutRed);
    view.SetReadout("LbMFVal", FormatReal(12, 8, o.MeritNominal));
    view.SetReadout("LbEpsVal", FormatReal(12, 8, o.OptEps));
}

// Appends to the report that RunOptimization has cleared and headed. The figures come from
// OptTools as the passes left them, so no other trial may run in between.
void AddOptimizationResult(TRunStatus status, const std::string& elapsed)
{
    const TOptToolsState& o = OptTools;
    const TDsgDataObj& design = RunDesign();
    std::vector<std::string>& r = Globals.OptReport;
    const std::string gap(14, ' ');
    r.push_back("Last System Data");
    std::string table;
    GetSurfaceTableText(design, table);
    AddTextLines(r, table);
    r.push_back("");
    r.push_back("Iterations       " + FormatReal(10, 0, o.OptIteration));
    r.push_back("Merit Function   " + FormatReal(10, 8, o.MeritNominal) + gap + ActiveWavelengthLine());
    r.push_back("Eps              " + FormatReal(10, 8, o.OptEps) + gap + ActiveFieldLine(design));
    r.push_back(StatusReportLine(status));
    r.push_back("");
    r.push_back("Execution Time  " + elapsed);
    if (Cfg.StampDateTime) r.push_back(DateStampLine());
}
