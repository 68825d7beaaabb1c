/*
 * Moves the animation settings between the global settings and a plain set of control values, and
 * works out which controls the chosen destination leaves editable. Loading applies that rule at
 * once, and storing limits the pause, the delay and the list choices to their ranges.
 */
#include "analysis/frame/AnimFocusDialog.h"

#include <algorithm>

#include "base/TextHelpers.h"
#include "core/CoreGlobals.h"
#include "core/Settings.h"

TAnimFocusControls AnimFocusSettingsToControls()
{
    TAnimFocusControls c;
    c.EddFmax = Globals.AnimFocusRange;
    c.EddFi = Globals.AnimFocusStep;
    c.EdPause = Cfg.Pause;
    c.EdAnimDelay = Globals.AnimDelay;
    c.ComboDest = Globals.AnimDest;
    c.ComboType = Globals.AnimFileType;
    c.EdName = Globals.AnimName;
    c.CbAnimBack = Cfg.AnimateBack;
    ApplyDestinationRule(c);
    return c;
}

void ApplyDestinationRule(TAnimFocusControls& c)
{
    const int d = c.ComboDest;
    c.DelayEnabled = d == 2;
    c.NameEnabled = d > 0;
    c.TypeEnabled = d == 1;
    if (d == 0) {
        c.EdName.clear();
        c.NameLook = c.TypeLook = c.DelayLook = TEditLook::ButtonFace;
        return;
    }
    // After a change from Screen, which cleared the name, the stored one returns; a name already
    // entered stays.
    if (c.EdName.empty()) c.EdName = Globals.AnimName;
    c.NameLook = TEditLook::Window;
    c.TypeLook = d == 1 ? TEditLook::Window : TEditLook::ButtonFace;
    c.DelayLook = d == 1 ? TEditLook::ButtonFace : TEditLook::Window;
}

void TakeBrowsedName(TAnimFocusControls& c, const std::string& fileName) { c.EdName = ExtractFileBaseName(fileName); }

void AnimFocusControlsToSettings(const TAnimFocusControls& c)
{
    Globals.AnimFocusRange = static_cast<float>(c.EddFmax);
    Globals.AnimFocusStep = static_cast<float>(c.EddFi);
    Cfg.Pause = std::clamp(c.EdPause, 1, 10000);
    Globals.AnimDelay = std::clamp(c.EdAnimDelay, 1, 5000);
    // Limited before the cast: -1 becomes 0, whereas cast directly to uint8_t it would become 255.
    Globals.AnimDest = static_cast<uint8_t>(std::clamp(c.ComboDest, 0, 2));
    Globals.AnimFileType = static_cast<uint8_t>(std::clamp(c.ComboType, 0, 5));
    Globals.AnimName = c.EdName;
    Cfg.AnimateBack = c.CbAnimBack;
    Cfg.VSaveSequence = Globals.AnimDest != 0;
}
