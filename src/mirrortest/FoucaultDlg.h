#pragma once
// The settings dialog of the Foucault window without widgets: the mirror,
// the knife and the picture's options as control values, filled from the
// shared settings and stored into them on OK; Load and Save of its record
// in the telescope settings file, Restore of its defaults. The
// eccentricity and the transverse shift are no part of the record: Load
// shows the settings' values, Save stores the edits into the settings at once.
#include <string>

#include "analysis/frame/SettingsDialog.h"

// The mirror-test dialogs' Assign Design Title: checked, the edit shows the
// current design's title (when there is a design); unchecked, the
// picture's own title.
void AssignDesignTitle(bool checked, const std::string& own, std::string& edit);

class TFoucaultDlg : public TSettingsDialog {
public:
    static constexpr const char* Caption = "Foucaultgrams Settings";
    TFoucaultDlg() : TSettingsDialog(nullptr, TSettingsFileKind::Telescope) {}

    std::string EdTitle;
    bool CbTitle = false;
    double EdD1 = 0, EdF1 = 0, EdE1 = 0;
    double EddF = 0, EddFmax = 0, EddX = 0, EddXmax = 0;
    double EdSrcZ = 0;  // the source's distance from the mirror: shown, never stored
    int32_t EdCO = 0;   // in the unit of the radio buttons
    bool RbMM = true, RbPercent = false;
    int ComboFM = 0;  // "Single", "Through"
    int ComboST = 0;  // "Fixed", "Moved"
    int ComboKD = 0;  // "Horizontal", "Vertical"
    int ComboKE = 0;  // "Left", "Right"
    int ComboSP = 0;  // "Red", "Green", "Blue", "Gray", "True"

    // Assign Design Title: the current design's title, or the picture's.
    void CbTitleClick();
    // The source type chosen: EdSrcZ from the focal length setting.
    void ComboSTChange();
    // A click on "in %" (percent true) or "in mm": the obstruction shown
    // converted (of the program's aperture diameter), unless that unit is
    // checked already.
    void UnitClicked(bool percent);

protected:
    void SettingsToControls() override;
    void ControlsToSettings() override;
    uint8_t* RecordValid() override;
    void RecordToControls() override;
    void ControlsToRecord() override;
    void RestoreDefaults() override;
};
