#pragma once
// The settings dialogs of spot size versus focus, field and wavelength:
// the versus dialog (analysis/frame/VersusPlotDlg.h) with the scale in
// microns, millimetres or Airy disks, converted by the Airy radius, and
// the records TSSvsFocusRec, TSSvsFieldRec and TSSvsWLRec. Restore puts
// the scale unit to Airy disks, and the full scale to 0 (focus) or 5.
#include "analysis/frame/VersusPlotDlg.h"

inline constexpr int SSvsFocusSlot = 21, SSvsFieldSlot = 22, SSvsWLSlot = 23;

class TSSvsFocusDlg : public TVersusRecordDlg<TSSvsFocusRec> {
public:
    explicit TSSvsFocusDlg(const TDsgDataObj& design);
};

class TSSvsFieldDlg : public TVersusRecordDlg<TSSvsFieldRec> {
public:
    explicit TSSvsFieldDlg(const TDsgDataObj& design);

protected:
    double RestoredScale() const override { return 5; }
};

class TSSvsWLDlg : public TVersusRecordDlg<TSSvsWLRec> {
public:
    explicit TSSvsWLDlg(const TDsgDataObj& design);

protected:
    double RestoredScale() const override { return 5; }
};
