#pragma once
// The performance test dialog on plain values: its caption names the
// current design's file, Run measures the real-ray trace speed
// (RunSpeedTest) in rays per surface and second with the hourglass on, and
// any error of a run leaves the value empty. Cancel and Esc ask "Close
// Performance Test?" when the setting ShowCloseQueryDlg is on.
#include <string>

#include "analysis/frame/SettingsDialog.h"

class TToolHost;

class TSpeedDlg : public TSettingsDialog {
public:
    explicit TSpeedDlg(TToolHost& host) : TSettingsDialog(nullptr), host_(host) {}

    std::string Caption;     // " Performance Test - " + the design's file name
    std::string LbSpeedVal;  // the speed, or empty
    bool CbSymmetry = false;  // "Use axial symmetry"

    void Run();

protected:
    void SettingsToControls() override;
    void ControlsToSettings() override {}
    const char* CloseQuestion() const override { return "Close Performance Test?"; }

private:
    TToolHost& host_;
};
