#pragma once
// The settings dialog of the Foucault window without widgets: the mirror,
// the knife and the picture's options as control values, filled from the
// shared settings and stored into them on OK; Load and Save of its record
// in the telescope settings file, Restore of its defaults. The
// eccentricity and the transverse shift are no part of the record: Load
// shows the settings' values, Save stores the edits into the settings at once.
#include "mirrortest/SimulatedTestDlg.h"

class TFoucaultDlg : public TSimulatedTestDlg {
public:
    static constexpr const char* Caption = "Foucaultgrams Settings";
    TFoucaultDlg();

    double EddX = 0, EddXmax = 0;
    int ComboFM = 0;  // "Single", "Through"
    int ComboKD = 0;  // "Horizontal", "Vertical"
    int ComboKE = 0;  // "Left", "Right"

protected:
    void SettingsToControls() override;
    void ControlsToSettings() override;
    uint8_t* RecordValid() override;
    void RecordToControls() override;
    void ControlsToRecord() override;
    void RestoreDefaults() override;
};
