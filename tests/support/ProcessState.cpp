/*
 * Keeps one copy of the program's global objects and assigns it back on request, so that a test
 * starts from known values. KeepPristineProcessState has to run first, before anything changes the
 * globals, because the restore reads the copy without checking that it exists. The copy survives a
 * restore and can be used again any number of times.
 */
#include "support/ProcessState.h"

#include <memory>

#include "app/DataModule.h"
#include "app/Texts.h"
#include "app/controls/ControlsState.h"
#include "base/DebugLog.h"
#include "config/SettingsRecords.h"
#include "core/ArraySystem.h"
#include "core/CoreGlobals.h"
#include "core/SelectionSlots.h"
#include "core/Settings.h"
#include "mirrortest/AberratorState.h"
#include "optics/OptToolsState.h"
#include "optics/RaySampling.h"
#include "report/PrintPreviewModel.h"
#include "teldesign/TelDesignState.h"

namespace {

// The member initialisers take the copy: constructing the struct reads each global at that moment.
// A new global needs both a member here and an assignment in RestorePristineProcessState, or its
// changes leak into the next test.
struct TProcessState {
    TConfig Config = Cfg;
    TCoreGlobals Core = Globals;
    TArraySystem Arrays = ArraySys;
    TRaySampling Sampling = RaySampling;
    TSelectionSlots Slots = Selection;
    TSettingsRecords Records = SettingsRecs;
    TOptToolsState Optimizer = OptTools;
    TDebugLogState Log = DebugLogState;
    TDM DataModule = DM();
    TControlsState Controls = ControlsState;
    TTelDesignState Designers = TelDesigns;
    TPreviewImageOrigin PreviewOrigin = PreviewImageOrigin;
    TAberratorState AberratorValues = Aberrators;
};

// Heap-held: the array system alone is several megabytes.
std::unique_ptr<TProcessState> Pristine;

}  // namespace

// A second call replaces the copy with whatever the globals hold by then.
void KeepPristineProcessState() { Pristine = std::make_unique<TProcessState>(); }

void RestorePristineProcessState()
{
    const TProcessState& p = *Pristine;
    Cfg = p.Config;
    Globals = p.Core;
    ArraySys = p.Arrays;
    RaySampling = p.Sampling;
    Selection = p.Slots;
    SettingsRecs = p.Records;
    OptTools = p.Optimizer;
    DebugLogState = p.Log;
    // DM() gives access to the one data module, so this assigns into the existing object and
    // references to it stay valid.
    DM() = p.DataModule;
    ControlsState = p.Controls;
    TelDesigns = p.Designers;
    PreviewImageOrigin = p.PreviewOrigin;
    Aberrators = p.AberratorValues;
    // Not loaded yet: the next lookup reads the table the test services give.
    FinalizeStringTable();
}
