#pragma once
// The settings dialogs of wavefront error versus focus, field and
// wavelength: the versus dialog (analysis/frame/VersusPlotDlg.h) with the
// scale in waves and the records TWFvsFocusRec, TWFvsFieldRec and
// TWFvsWLRec. The data list's change (by the user, and at the end of Load
// and Restore, not when the dialog opens) writes its choice into the data
// setting at once, so that Cancel keeps it; the Strehl ratio fixes the
// scale at 1 and disables its edit, the other two enable it.
#include "analysis/frame/VersusPlotDlg.h"

inline constexpr int WFvsFocusSlot = 24, WFvsFieldSlot = 25, WFvsWLSlot = 26;

// The data list's change on a dialog of the settings; whether the scale
// edit is enabled afterwards.
bool WavefrontDataChanged(TVersusPlotDlg& dialog);

template <class Rec>
class TWavefrontVersusDlg : public TVersusRecordDlg<Rec> {
public:
    using TVersusRecordDlg<Rec>::TVersusRecordDlg;

    bool EdScaleEnabled = true;  // the scale edit and its label
    // ComboData changed by the user.
    void DataChanged() { EdScaleEnabled = WavefrontDataChanged(*this); }

protected:
    void RecordToControls() override
    {
        TVersusRecordDlg<Rec>::RecordToControls();
        DataChanged();
    }
    void RestoreDefaults() override
    {
        TVersusRecordDlg<Rec>::RestoreDefaults();
        DataChanged();
    }
};

class TWFvsFocusDlg : public TWavefrontVersusDlg<TWFvsFocusRec> {
public:
    explicit TWFvsFocusDlg(const TDsgDataObj& design);
};

class TWFvsFieldDlg : public TWavefrontVersusDlg<TWFvsFieldRec> {
public:
    explicit TWFvsFieldDlg(const TDsgDataObj& design);
};

class TWFvsWLDlg : public TWavefrontVersusDlg<TWFvsWLRec> {
public:
    explicit TWFvsWLDlg(const TDsgDataObj& design);
};
