/*
 * Keeps the two sampling buttons, their edit pairs and the ray total in step. Choosing a button
 * sets both radio flags first, then derives the enabled pairs and the total from them. The total
 * tests RbRect alone, so with neither button set it is counted as polar.
 */
#include "app/dialogs/MeritSampling.h"

#include <cmath>

namespace {

bool IsWavefrontKind(int kind) { return kind == 3 || kind == 4; }

}  // namespace

std::string MeritTotalRaysText(bool polar, int nzo, int tio, int xno, int yno)
{
    if (polar && tio < 1) return {};
    // With tio 7 and nzo 3, 51.43 x 4 = 205.7 gives 206 rays; the other product is widened first
    // so it cannot overflow an int.
    const long long n = polar ? static_cast<long long>(std::nearbyint(360.0 / tio * (nzo + 1)))
                              : static_cast<long long>(xno) * yno;
    return "Total " + std::to_string(n) + " rays";
}

void TMeritSampling::EnablePairs()
{
    PolarPairEnabled = !RbRect;
    RectPairEnabled = RbRect;
}

void TMeritSampling::KindChanged()
{
    RbRectEnabled = !IsWavefrontKind(ComboMFType);
    if (!RbRectEnabled) {
        RbPolar = true;
        RbRect = false;
    }
    // Whatever the kind, the merit samples the polar zones.
    PolarPairEnabled = true;
    RectPairEnabled = false;
}

void TMeritSampling::SelectPolar(bool polar)
{
    RbPolar = polar;
    RbRect = !polar;
    EnablePairs();
    UpdateTotalRays();
}

void TMeritSampling::UpdateTotalRays()
{
    const std::string text = MeritTotalRaysText(!RbRect, EdNzo, EdTio, EdXno, EdYno);
    // Without a count the label keeps its last total.
    if (!text.empty()) LbTotalRays = text;
}

void TMeritSampling::ShowStoredChoice()
{
    RbRectEnabled = !IsWavefrontKind(ComboMFType);
    EnablePairs();
    UpdateTotalRays();
}
