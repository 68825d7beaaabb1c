#pragma once
// The merit function settings dialog of autofocus and the optimizer on
// plain values, on the current design: the merit kind, the pupil sampling
// (polar zones and angle step, or the rectangular densities), the field and
// wavelength choice (slot 42, "All" too) and the Update option (UpdateBFL:
// autofocus keeps the new back focal distance). Its record TMeritFuncRec
// (block 4 of the per-design settings file) is behind Load and Save.
//
// The stored choice is shown as it is, also "All"; a pattern in force that
// neither button names (hexapolar) stays as it is unless a button is
// chosen.
#include <string>

#include "analysis/frame/SettingsDialog.h"
#include "app/dialogs/MeritSampling.h"

inline constexpr int MeritSlot = 42;

class TMeritFuncDlg : public TSettingsDialog, public TMeritSampling {
public:
    // caption: the window title ("Merit function Settings - Autofocus"
    // from the autofocus command, empty from the merit-function editor).
    explicit TMeritFuncDlg(std::string caption) : TSettingsDialog(nullptr), Caption(std::move(caption)) {}

    std::string Caption;
    TComboList ComboFLD, ComboWL;
    bool CbUpdate = false;

    static constexpr int KindCount = 5;

protected:
    void SettingsToControls() override;
    void ControlsToSettings() override;
    uint8_t* RecordValid() override;
    void RecordToControls() override;
    void ControlsToRecord() override;
    void RestoreDefaults() override;

private:
    void FillLists();
};
