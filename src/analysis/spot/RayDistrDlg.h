#pragma once
// The ray distribution dialog on plain values: the pupil pattern of every
// geometric analysis (RayPattern 0 Regular Polar, 1 Hexapolar, 2
// Rectangular, with Nr rings and Na arms, or the density Rd), the edits the
// chosen kind uses, and the total number of rays. Everything is stored on
// OK only. The dialog works on the settings alone (no design copy, no
// record).
#include <cstdint>
#include <string>

#include "analysis/frame/SettingsDialog.h"

// "Total " + n + " rays": Nr x Na rays, 6 (1 + .. + Rd) + 1 or (2 Rd + 1)^2.
std::string TotalRaysText(int kind, int nr, int na, int rd);

class TRayDistrDlg : public TSettingsDialog {
public:
    TRayDistrDlg() : TSettingsDialog(nullptr) {}

    int ComboRayDist = 0;
    int EdNr = 0, EdNa = 0, EdRd = 0;
    bool NrEnabled = false, NaEnabled = false, RdEnabled = false;  // EdNr and EdNa, or EdRd
    std::string LbTotalRays = "Total";

    // The kind changed (and once on show): which edits it uses, and the total.
    void PatternChanged();
    // A spin edit's text changed: a text that is no number leaves the
    // value and the total label as they are.
    void EditTextsChanged(const std::string& nr, const std::string& na, const std::string& rd);

protected:
    void SettingsToControls() override;
    void ControlsToSettings() override;
};
