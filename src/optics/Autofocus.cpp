#include "optics/Autofocus.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/UiServices.h"
#include "core/DsgDataObj.h"
#include "optics/MeritFunctions.h"
#include "optics/OptToolsState.h"

namespace {

constexpr float FirstProbe = 0.5f;  // mm
constexpr int32_t MaxTrials = 101;
constexpr double ToleranceFraction = 0.05;  // of the depth of focus
// The merit is a single: a probe whose second difference is below this
// part of the merit would fit its rounding rather than its shape.
constexpr double ResolvableCurvature = 1e-5;
constexpr double MaxStepInProbes = 4;  // the reach of a trial after the first
// A parabola fits where it foretells the merit it leads to within this
// share of the change it foretold, and the next trial's curvature within
// this share of its own.
constexpr double FitShare = 0.01;

template <class Merit>
bool Trial(TDsgDataObj& d, Merit&& merit, float probe, double& correction, double& predicted)
{
    TOptToolsState& o = OptTools;
    const float bfl = static_cast<float>(d.GetBFL());
    o.VarStep = probe;
    o.MeritNominal = merit();
    try {
        d.ShiftFocusPlus(probe);
        o.MeritPlus = merit();
        d.SetBFL(bfl);
        d.ShiftFocusMinus(probe);
        o.MeritMinus = merit();
    } catch (...) {
        d.SetBFL(bfl);
        throw;
    }
    d.SetBFL(bfl);
    SetTrialQuotients(probe);
    return TrialVertex(correction, predicted);
}

// The probe below which the merit's rounding would decide: the one at
// which the second difference of the last trial's parabola is
// ResolvableCurvature of its merit; never below the tolerance.
double ProbeFloor(double tolerance)
{
    const TOptToolsState& o = OptTools;
    if (!(o.MeritCurvature > 0 && o.MeritNominal > 0)) return tolerance;
    return std::max(tolerance, std::sqrt(ResolvableCurvature * o.MeritNominal / o.MeritCurvature));
}

// The probes of the next trial: as far out as the last step went, within
// the first trial's; a smaller step shrinks them down to the floor, the
// floor itself makes no probe larger.
float NextProbe(double step, float probe, double floor)
{
    const double s = std::fabs(step);
    const double next = s >= probe ? s : std::max(s, std::min(static_cast<double>(probe), floor));
    return static_cast<float>(std::min(next, static_cast<double>(FirstProbe)));
}

// A merit whose rays failed counts as worse than any.
double Worst(double merit) { return std::isfinite(merit) ? merit : std::numeric_limits<double>::infinity(); }

// Where the trials so far put the minimum of a merit with one minimum:
// within the outer probes of a trial whose centre is lowest, beyond the
// centre on the side of a lower probe. The wavefront kinds are no parabola
// near focus (the peak-to-valley bends where another ray takes the
// extreme); a later step stays inside, so that the search closes in.
struct TMinimumBracket {
    double Lo = -std::numeric_limits<double>::infinity();
    double Hi = std::numeric_limits<double>::infinity();

    // The trial of OptTools at focus x with the probe.
    void Add(double x, double probe)
    {
        const TOptToolsState& o = OptTools;
        const double nominal = Worst(o.MeritNominal), plus = Worst(o.MeritPlus), minus = Worst(o.MeritMinus);
        double lo = -std::numeric_limits<double>::infinity(), hi = std::numeric_limits<double>::infinity();
        if (nominal <= plus && nominal <= minus) {
            lo = x - probe;
            hi = x + probe;
        } else if (plus < minus) {
            lo = x;
        } else {
            hi = x;
        }
        // Trials that contradict each other: the merit has more than one
        // minimum, and the latest trial is what counts.
        if (std::max(Lo, lo) >= std::min(Hi, hi)) *this = {};
        Lo = std::max(Lo, lo);
        Hi = std::min(Hi, hi);
    }

    // The step from x towards target, stopped halfway to a bound it would reach.
    double Step(double x, double target) const
    {
        if (target >= Hi) target = (x + Hi) / 2;
        if (target <= Lo) target = (x + Lo) / 2;
        return target - x;
    }
};

// The step of a trial after the first: the parabola's vertex, at most
// MaxStepInProbes probes away; a parabola that opens downwards or is
// straight points at no minimum, and the step goes that far towards the
// lower probe instead. Inside the bracket either way.
double LaterStep(bool vertex, double correction, double x, float probe, const TMinimumBracket& bracket)
{
    const TOptToolsState& o = OptTools;
    const double reach = MaxStepInProbes * probe;
    if (!vertex || o.MeritCurvature < 0)
        correction = Worst(o.MeritPlus) < Worst(o.MeritMinus) ? reach : -reach;
    return bracket.Step(x, x + std::clamp(correction, -reach, reach));
}

template <class Merit>
float Search(TDsgDataObj& d, double tolerance, Merit&& merit, TFocusOutcome* outcome)
{
    TOptToolsState& o = OptTools;
    const double original = d.GetBFL();
    TFocusOutcome out;
    // Without a surface between object and image there is no back focal
    // distance to move, so no trial.
    if (d.Surfaces.Count() < 3) {
        o.OptEps = 0;
        out.NoImprovement = true;
        if (outcome) *outcome = out;
        return static_cast<float>(original);
    }
    try {
        float probe = FirstProbe;
        TMinimumBracket bracket;
        // The last trial's parabola: the merit it foretold where its step
        // led, the merit it started from and its curvature.
        double foretold = std::numeric_limits<double>::quiet_NaN(), left = foretold, curvature = foretold;
        for (;;) {
            ++out.Trials;
            const double x = static_cast<float>(d.GetBFL());
            double correction = 0, predicted = 0;
            const bool vertex = Trial(d, merit, probe, correction, predicted);
            // The first trial has its vertex or ends; a later one ends
            // only where the merit is flat.
            const bool flat = !vertex && (out.Trials == 1 || o.MeritSlope == 0);
            if (flat || o.MeritNominal == 0) {
                o.OptEps = 0;
                out.NoImprovement = true;
                break;
            }
            // A small step means the minimum is near only where the
            // parabolas fit (the last one foretold this merit and has this
            // one's curvature), or where the probes are as close as the
            // merit's rounding allows.
            const bool fitted = std::fabs(o.MeritNominal - foretold) <= FitShare * std::fabs(left - foretold) &&
                                std::fabs(o.MeritCurvature - curvature) <= FitShare * std::fabs(curvature);
            const double floor = ProbeFloor(tolerance);
            const bool fine = out.Trials == 1 || fitted || probe <= 2 * floor;
            bracket.Add(x, probe);
            if (out.Trials > 1) correction = LaterStep(vertex, correction, x, probe, bracket);
            o.OptEps = std::fabs(predicted) / o.MeritNominal;
            d.ShiftFocusPlus(correction);
            Ui().ProcessMessages();
            if (std::fabs(correction) < tolerance && fine) {
                out.Converged = true;
                break;
            }
            if (out.Trials >= MaxTrials) break;
            left = o.MeritNominal;
            curvature = o.MeritCurvature;
            foretold = o.MeritNominal + correction * (o.MeritSlope + 0.5 * o.MeritCurvature * correction);
            probe = NextProbe(correction, probe, floor);
        }
    } catch (...) {
        d.SetBFL(original);
        throw;
    }
    if (outcome) *outcome = out;
    return static_cast<float>(d.GetBFL());
}

}  // namespace

double FocusTolerance(const TDsgDataObj& Design, int32_t wlIndex)
{
    if (wlIndex < 0 || wlIndex >= Design.Wavelengths.Count()) return 0;
    const double lambda = Design.Wavelengths.GetItem(wlIndex)->GetValueMm();
    double f = std::fabs(Design.FNumber);
    if (!(f > 0 && std::isfinite(f))) f = Design.EPD > 0 ? std::fabs(Design.EFL) / Design.EPD : 0;
    if (!(f > 0 && std::isfinite(f))) f = 1;
    return ToleranceFraction * lambda * f * f;
}

bool TryFocus(TDsgDataObj& Design, double& correction, double& predicted)
{
    return Trial(Design, [&] { return CalcMerit(Design); }, FirstProbe, correction, predicted);
}

bool TryFocusAtWavelength(int32_t wlIndex, TDsgDataObj& Design, double& correction, double& predicted)
{
    return Trial(Design, [&] { return CalcMeritAtWavelength(wlIndex, Design); }, FirstProbe, correction, predicted);
}

float RunAutoFocus(TDsgDataObj& Design, TFocusOutcome* outcome)
{
    return Search(Design, FocusTolerance(Design, Design.GetPrimaryWLIndex()), [&] { return CalcMerit(Design); },
                  outcome);
}

float AutoFocusAtWavelength(int32_t wlIndex, TDsgDataObj& Design, TFocusOutcome* outcome)
{
    return Search(Design, FocusTolerance(Design, wlIndex), [&] { return CalcMeritAtWavelength(wlIndex, Design); },
                  outcome);
}
