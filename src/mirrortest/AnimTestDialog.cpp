/*
 * Moves the animation settings of the Foucault and Ronchi tests into dialog controls and back.
 * Both tests share the pause, GIF delay, destination and picture type, while each has its own
 * sequence name and save flag.
 */
#include "mirrortest/AnimTestDialog.h"

#include <algorithm>

#include "core/CoreGlobals.h"
#include "core/Settings.h"

namespace {

// Returns a reference, so the same choice serves for reading the name and for storing it.
std::string& SequenceName(TAnimatedTest test) { return test == TAnimatedTest::Foucault ? Cfg.FAnimSeqName : Cfg.RAnimSeqName; }

}  // namespace

TAnimTestControls AnimTestSettingsToControls(TAnimatedTest test)
{
    TAnimTestControls c;
    c.ComboVary = Globals.FoucaultAnimVary;
    c.EddFi = Cfg.dFi;
    c.EddXi = Cfg.dXi;
    c.EdPause = Cfg.Pause;
    c.EdAnimDelay = Globals.AnimDelay;
    c.ComboDest = Globals.AnimDest;
    c.ComboType = Globals.AnimFileType;
    c.EdName = SequenceName(test);
    c.CbAnimBack = Cfg.AnimateBack;
    ApplyDestinationRule(c);
    return c;
}

void AnimTestControlsToSettings(TAnimatedTest test, const TAnimTestControls& c)
{
    // A Ronchi dialog leaves the varied shift and the transverse step as they were.
    if (test == TAnimatedTest::Foucault) {
        Globals.FoucaultAnimVary = static_cast<uint8_t>(std::clamp(c.ComboVary, 0, 1));
        Cfg.dXi = static_cast<float>(c.EddXi);
    }
    Cfg.dFi = static_cast<float>(c.EddFi);
    Cfg.Pause = std::clamp(c.EdPause, 1, 10000);
    Globals.AnimDelay = std::clamp(c.EdAnimDelay, 1, 5000);
    Globals.AnimDest = static_cast<uint8_t>(std::clamp(c.ComboDest, 0, 2));
    // A position outside 0 to 5 is skipped, not clamped.
    if (c.ComboType >= 0 && c.ComboType <= 5) Globals.AnimFileType = static_cast<uint8_t>(c.ComboType);
    SequenceName(test) = c.EdName;
    Cfg.AnimateBack = c.CbAnimBack;
    (test == TAnimatedTest::Foucault ? Cfg.FSaveSequence : Cfg.RSaveSequence) = Globals.AnimDest != 0;
}
