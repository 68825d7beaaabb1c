/*
 * Copies colours from the settings into named grid styles, driven by two tables that pair a style
 * name with a pointer to a settings member. Row styles take the value as Color, solve styles as
 * TextColor. The settings are read at the call, so a changed one needs the matching function to
 * run again.
 */
#include "app/GridStyles.h"

#include "core/Settings.h"

namespace {

// The settings that colour the surface rows and the solve cells.
const std::pair<const char*, uint32_t TConfig::*> RowColorSettings[] = {
    {"RowAirSpace", &TConfig::RowAirSpaceColor}, {"RowLens", &TConfig::RowLensColor},
    {"RowMirror", &TConfig::RowMirrorColor},     {"RowObject", &TConfig::RowObjectColor},
    {"RowImage", &TConfig::RowImageColor},
};
const std::pair<const char*, uint32_t TConfig::*> SolveColorSettings[] = {
    {"SolveNone", &TConfig::SolveNoneColor},     {"SolveAuto", &TConfig::SolveAutoColor},
    {"SolveVar", &TConfig::SolveVarColor},       {"SolvePickup", &TConfig::SolvePickupColor},
    {"SolveCommon", &TConfig::SolveCommonColor},
};

}  // namespace

void ApplyRowColors(TxpGridStyles& styles)
{
    for (const auto& [name, setting] : RowColorSettings) styles.Style(name).Color = Cfg.*setting;
}

void ApplySolveColors(TxpGridStyles& styles)
{
    for (const auto& [name, setting] : SolveColorSettings) styles.Style(name).TextColor = Cfg.*setting;
}
