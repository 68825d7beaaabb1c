#pragma once
// The settings dialog of the Ronchi window without widgets: the mirror,
// the grating and the picture's options as control values, filled from the
// shared settings and stored into them on OK; Load and Save of its record
// in the telescope settings file (the eccentricity is no part of it: Load
// leaves its edit), Restore of its defaults.
#include "mirrortest/SimulatedTestDlg.h"

class TRonchiDlg : public TSimulatedTestDlg {
public:
    static constexpr const char* Caption = "Ronchigram Settings";
    TRonchiDlg();

    int32_t EddL = 10;  // lines per mm, 1 .. 255
    int ComboRM = 0;    // "Single", "Through"
    int ComboRG = 0;    // "Horizontal", "Vertical"

protected:
    void SettingsToControls() override;
    void ControlsToSettings() override;
    uint8_t* RecordValid() override;
    void RecordToControls() override;
    void ControlsToRecord() override;
    void RestoreDefaults() override;
};
