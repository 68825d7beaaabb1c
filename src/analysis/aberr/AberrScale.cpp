/*
 * Reads and changes the scale setting of a curve window through the member pointers in
 * TAberrScale, so one set of functions serves windows with different settings. ApplyAberrKey looks
 * the key up in the window's table and acts on Cfg or the design at once.
 */
#include "analysis/aberr/AberrScale.h"

#include <algorithm>

#include "core/DsgDataObj.h"

namespace {

constexpr double FocusKeyStep = 0.05;  // mm

void ScaleDown(float& s, const TAberrScale& scale)
{
    // Percent is clamped after the step: 0.08 would become 0.03 and is held at 0.05.
    if (!scale.Unit) {
        s = std::max(static_cast<float>(s - 0.05), 0.05f);
    } else if (InMicrons(scale)) {
        s = s > 5 ? s - 5 : 5;
    } else {
        // Compared in single precision: a scale the key set to 0.05 is at
        // its smallest step.
        s = s <= 0.05f ? 0.05f : static_cast<float>(s - 0.05);
    }
}

}  // namespace

bool InMicrons(const TAberrScale& scale) { return scale.Unit && Cfg.*scale.Unit == UnitMicrons; }

TCurveScaleSetting CurveScaleSetting(const TAberrScale& scale)
{
    // The missing unit is tested first because InMicrons is also false for it, and percent would
    // pass as millimetres.
    const TCurveUnit unit = !scale.Unit ? TCurveUnit::Percent : InMicrons(scale) ? TCurveUnit::Microns : TCurveUnit::Millimetres;
    return {Cfg.*scale.Scale, unit, Cfg.UseMaxAberr};
}

bool ApplyAberrKey(std::span<const TAberrKey> table, TPlotKey key, const TAberrScale& scale, TDsgDataObj& design)
{
    const auto it = std::find_if(table.begin(), table.end(), [&](const TAberrKey& k) { return k.Key == key; });
    if (it == table.end()) return false;
    float& s = Cfg.*scale.Scale;
    // Read before the switch, so ToggleUnit converts the scale and picks the new unit from the
    // same old unit.
    const bool microns = InMicrons(scale);
    switch (it->Action) {
    case TAberrKeyAction::Home:
        if (scale.Unit) Cfg.*scale.Unit = UnitMillimetres;
        s = 1;
        Cfg.UseDashes = false;
        Cfg.UseMaxAberr = true;
        break;
    case TAberrKeyAction::ScaleUp: s = static_cast<float>(s + (microns ? 5 : 0.05)); break;
    case TAberrKeyAction::ScaleDown: ScaleDown(s, scale); break;
    case TAberrKeyAction::FocusPlus: design.ShiftFocusPlus(FocusKeyStep); break;
    case TAberrKeyAction::FocusMinus: design.ShiftFocusMinus(FocusKeyStep); break;
    case TAberrKeyAction::DashesOn: Cfg.UseDashes = true; break;
    case TAberrKeyAction::DashesOff: Cfg.UseDashes = false; break;
    case TAberrKeyAction::ToggleUnit:
        // A percent scale has no other unit; the key counts as not handled, like one outside the
        // table.
        if (!scale.Unit) return false;
        // The edge of the box keeps its meaning: 0.5 mm becomes 500 microns.
        s = static_cast<float>(microns ? s / 1000.0 : s * 1000.0);
        Cfg.*scale.Unit = microns ? UnitMillimetres : UnitMicrons;
        break;
    case TAberrKeyAction::ToggleMax: Cfg.UseMaxAberr = !Cfg.UseMaxAberr; break;
    }
    return true;
}
