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

inline constexpr int MeritSlot = 42;

class TMeritFuncDlg : public TSettingsDialog {
public:
    // caption: the window title ("Merit function Settings - Autofocus"
    // from the autofocus command, empty from the merit-function editor).
    explicit TMeritFuncDlg(std::string caption) : TSettingsDialog(nullptr), Caption(std::move(caption)) {}

    std::string Caption;
    int ComboMFType = 0;  // MeritKindNames
    TComboList ComboFLD, ComboWL;
    bool RbPolar = false, RbRect = false;
    int EdNzo = 0, EdTio = 0, EdXno = 0, EdYno = 0;
    bool CbUpdate = false;
    std::string LbTotalRays;
    // Enabled states: RbRect (RbPolar always), the polar pair EdNzo and
    // EdTio and the rectangular pair EdXno and EdYno; a disabled spin edit
    // takes the button face.
    bool RbRectEnabled = true, PolarPairEnabled = true, RectPairEnabled = false;

    static constexpr int KindCount = 5;

    // ComboMFTypeChange: the wavefront kinds sample polar only.
    void KindChanged();
    // RbPolarClick (true), RbRectClick (false).
    void SelectPolar(bool polar);
    // A spin edit lost the focus.
    void UpdateTotalRays();

protected:
    void SettingsToControls() override;
    void ControlsToSettings() override;
    uint8_t* RecordValid() override;
    void RecordToControls() override;
    void ControlsToRecord() override;
    void RestoreDefaults() override;

private:
    void FillLists();
    void EnablePairs();
};

// "Total " + the rays of the merit's sampling + " rays": 360 / Tio x (Nzo +
// 1) rounded (ties to even) for the polar one, Xno x Yno for the other;
// empty when there is no count (an angle step below 1).
std::string MeritTotalRaysText(bool polar, int nzo, int tio, int xno, int yno);
