/*
 * Times one trace run of the current design and shows the speed, with the clock read directly
 * around the run so that nothing else is measured.
 */
#include "app/dialogs/SpeedDlg.h"

#include <exception>

#include "app/dialogs/ToolHost.h"
#include "core/CoreGlobals.h"
#include "optics/tools/SpeedTest.h"

void TSpeedDlg::SettingsToControls()
{
    Caption = " Performance Test - " + Globals.DsgFileName;
    LbSpeedVal.clear();
}

void TSpeedDlg::Run()
{
    TBusyCursor busy(host_);
    // Cleared first, so a failed run cannot leave the previous speed showing.
    LbSpeedVal.clear();
    try {
        TDsgDataObj& d = DialogDesign();
        const auto t0 = Ui().Now();
        const TSpeedRun run = RunSpeedTest(d, CbSymmetry);
        const auto t1 = Ui().Now();
        LbSpeedVal = SpeedText(run.Counted, t1 - t0, d.GetSurfaceCount());
    } catch (const std::exception&) {
        // A failed run shows no value.
    }
}
