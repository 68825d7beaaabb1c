/*
 * Keeps what differs between the four reductions in one constant table whose rows hold member
 * pointers into Cfg and Globals. A caller finds its row by kind and passes it to the reset, toggle
 * and step functions, which write through those pointers straight into the shared settings.
 */
#include "mirrortest/ReductionSettings.h"

#include <array>

#include "base/Exceptions.h"

namespace {

using G = TCoreGlobals;
using C = TConfig;

// The size is fixed at 4: an extra row needs a larger size to compile, while a missing one would
// leave a zeroed entry with null pointers.
constexpr std::array<TReductionSettings, 4> Table{{
    {TReduction::MilliesLacroix, "MLGA", "FrmMLGraphApproachDlg", &G::MLGATitle, &G::MLGAShowLimit, &C::MLGAScale,
     &C::MLGASrcType, &C::MLGAGridType, &C::MLGAUseSymbols, &C::MLGAShowGrid, "Scale [mm]", 0.0f, true},
    {TReduction::Sinnott, "SMRP", "FrmSinnottMirrorProfilDlg", &G::SMRPTitle, &G::SMRPShowLimit, &C::SMRPScale,
     &C::SMRPSrcType, &C::SMRPGridType, &C::SMRPUseSymbols, &C::SMRPShowGrid, "Scale [wave]", 2.5f, false},
    {TReduction::Maksutov, "MMRP", "FrmMaksutovMirrorProfilDlg", &G::MMRPTitle, &G::MMRPShowLimit, &C::MMRPScale,
     &C::MMRPSrcType, &C::MMRPGridType, &C::MMRPUseSymbols, &C::MMRPShowGrid, "Scale [wave]", 2.5f, false},
    {TReduction::Texereau, "TMRP", "FrmTexereauMirrorProfilDlg", &G::TMRPTitle, &G::TMRPShowLimit, &C::TMRPScale,
     &C::TMRPSrcType, &C::TMRPGridType, &C::TMRPUseSymbols, &C::TMRPShowGrid, "Scale [wave]", 2.5f, false},
}};

}  // namespace

std::span<const TReductionSettings> ReductionSettingsTable() { return Table; }

const TReductionSettings& ReductionSettingsOf(TReduction kind)
{
    for (const TReductionSettings& s : Table)
        if (s.Kind == kind) return s;
    throw Exception("No reduction settings");
}

// Scale goes to the automatic 0, not to the row's RestoreScale; the source type keeps its value.
void RestoreReductionDefaults(const TReductionSettings& s)
{
    Cfg.*s.Scale = 0;
    Cfg.*s.ShowGrid = false;
    Globals.*s.ShowLimit = true;
    Cfg.*s.UseSymbols = true;
    Cfg.*s.GridType = 0;
}

void ToggleReductionGrid(const TReductionSettings& s) { Cfg.*s.ShowGrid = !(Cfg.*s.ShowGrid); }

void StepReductionGridType(const TReductionSettings& s)
{
    uint8_t& type = Cfg.*s.GridType;
    // Steps 0, 1, 2, 0; a stored value above 2 also goes back to 0.
    type = static_cast<uint8_t>(type >= 2 ? 0 : type + 1);
}
