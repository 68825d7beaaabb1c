/*
 * Keeps the last trial's values and fits a parabola through its three merits. SetTrialQuotients
 * has to run once those merits are stored and before TrialVertex, which reads the slope and
 * curvature it leaves.
 */
#include "optics/OptToolsState.h"

#include <cmath>

#include "core/Settings.h"

TOptToolsState OptTools;

double StepOfKind(uint8_t kind, double previous)
{
    switch (kind) {
    case varSemiDiameter: return Cfg.dh;
    case varRadius: return Cfg.dc;
    case varConic: return Cfg.de;
    case varThickness: return Cfg.dd;
    case varIndex: return Cfg.dn;
    default: return previous;
    }
}

void SetTrialQuotients(double step)
{
    TOptToolsState& o = OptTools;
    if (step == 0 || !std::isfinite(o.MeritPlus) || !std::isfinite(o.MeritMinus)) {
        o.MeritSlope = o.MeritCurvature = 0;
        return;
    }
    // With step 1 and merits 2, 3 and 6 (minus, nominal, plus) the slope is 2 and the curvature 2;
    // TrialVertex then gives the change -1 and the predicted merit change -1.
    o.MeritSlope = (o.MeritPlus - o.MeritMinus) * 0.5 / step;
    o.MeritCurvature = (o.MeritPlus + o.MeritMinus - 2 * o.MeritNominal) / (step * step);
}

bool TrialVertex(double& correction, double& predicted)
{
    const TOptToolsState& o = OptTools;
    correction = predicted = 0;
    if (!std::isfinite(o.MeritPlus) || !std::isfinite(o.MeritMinus)) {
        // A side whose rays failed is worse than any merit, so the parabola
        // has no vertex to go by: the other side, when it is better.
        const bool plus = std::isfinite(o.MeritPlus);
        const double other = plus ? o.MeritPlus : o.MeritMinus;
        if (other < o.MeritNominal) {
            correction = plus ? o.VarStep : -o.VarStep;
            predicted = other - o.MeritNominal;
        }
        return true;
    }
    if (o.MeritCurvature == 0) return false;
    correction = -o.MeritSlope / o.MeritCurvature;
    // A negative curvature makes this positive: the vertex is a maximum, not a gain.
    predicted = o.MeritSlope * o.MeritSlope * -0.5 / o.MeritCurvature;
    return true;
}
