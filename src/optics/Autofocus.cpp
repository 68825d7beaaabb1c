#include "optics/Autofocus.h"

#include <cmath>

#include "base/UiServices.h"
#include "core/DsgDataObj.h"
#include "optics/MeritFunctions.h"
#include "optics/OptToolsState.h"

namespace {

constexpr float FocusStep = 0.5f;  // mm
constexpr int32_t MaxTrials = 101;
constexpr double EpsLimit = 0.01;

template <class Merit>
bool Trial(TDsgDataObj& d, Merit&& merit, double& correction, double& predicted)
{
    TOptToolsState& o = OptTools;
    const float bfl = static_cast<float>(d.GetBFL());
    o.MeritNominal = merit();
    try {
        d.ShiftFocusPlus(FocusStep);
        o.MeritPlus = merit();
        d.SetBFL(bfl);
        d.ShiftFocusMinus(FocusStep);
        o.MeritMinus = merit();
    } catch (...) {
        d.SetBFL(bfl);
        throw;
    }
    d.SetBFL(bfl);
    SetTrialQuotients(FocusStep);
    return TrialVertex(correction, predicted);
}

template <class Merit>
float Search(TDsgDataObj& d, Merit&& merit, TFocusOutcome* outcome)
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
        for (;;) {
            ++out.Trials;
            double correction = 0, predicted = 0;
            if (!Trial(d, merit, correction, predicted) || o.MeritNominal == 0) {
                o.OptEps = 0;
                out.NoImprovement = true;
                break;
            }
            o.OptEps = std::fabs(predicted) / o.MeritNominal;
            d.ShiftFocusPlus(correction);
            Ui().ProcessMessages();
            if (o.OptEps <= EpsLimit || out.Trials >= MaxTrials) break;
        }
    } catch (...) {
        d.SetBFL(original);
        throw;
    }
    if (outcome) *outcome = out;
    return static_cast<float>(d.GetBFL());
}

}  // namespace

bool TryFocus(TDsgDataObj& Design, double& correction, double& predicted)
{
    return Trial(Design, [&] { return CalcMerit(Design); }, correction, predicted);
}

bool TryFocusAtWavelength(int32_t wlIndex, TDsgDataObj& Design, double& correction, double& predicted)
{
    return Trial(Design, [&] { return CalcMeritAtWavelength(wlIndex, Design); }, correction, predicted);
}

float RunAutoFocus(TDsgDataObj& Design, TFocusOutcome* outcome)
{
    return Search(Design, [&] { return CalcMerit(Design); }, outcome);
}

float AutoFocusAtWavelength(int32_t wlIndex, TDsgDataObj& Design, TFocusOutcome* outcome)
{
    return Search(Design, [&] { return CalcMeritAtWavelength(wlIndex, Design); }, outcome);
}
