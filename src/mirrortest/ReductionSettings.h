#pragma once
// The four reductions of knife-edge readings (Millies-Lacroix, Sinnott,
// Maksutov, Texereau) as data: the settings of each one's prefix, which
// its window draws with and its readings dialog edits, and what the four
// dialogs differ in. The mirror data and the series are shared by all four.
#include <cstdint>
#include <span>
#include <string>

#include "core/CoreGlobals.h"
#include "core/Settings.h"

enum class TReduction : uint8_t { MilliesLacroix, Sinnott, Maksutov, Texereau };

struct TReductionSettings {
    TReduction Kind;
    const char* Prefix;      // "SMRP"
    const char* DialogName;  // component name of its readings dialog
    std::string TCoreGlobals::*Title;
    bool TCoreGlobals::*ShowLimit;
    float TConfig::*Scale;  // half the plot's range (mm for Millies-Lacroix, else waves); 0 automatic
    uint8_t TConfig::*SrcType;
    uint8_t TConfig::*GridType;
    bool TConfig::*UseSymbols;
    bool TConfig::*ShowGrid;
    const char* ScaleLabel;  // the dialog's label of the scale edit
    float RestoreScale;      // what Restore puts into the scale edit
    bool GraphChoice;        // the dialog has the "Graphic Type" list (GraphApproach)
};

std::span<const TReductionSettings> ReductionSettingsTable();
const TReductionSettings& ReductionSettingsOf(TReduction kind);

// Home of the reduction windows: automatic scale, no grid, solid grid
// lines, symbols and the diffraction limit on.
void RestoreReductionDefaults(const TReductionSettings& s);
// Ins: grid on or off. Del: the grid style solid, dotted, dashed, solid ...
void ToggleReductionGrid(const TReductionSettings& s);
void StepReductionGridType(const TReductionSettings& s);
