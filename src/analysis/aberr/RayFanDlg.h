#pragma once
// The ray aberration fans' settings dialog (TFrmFansRADlg): the fan
// dialog with the unit list of the scale (microns, millimetres, Airy
// disks of the dialog design's Airy diameter), on slot 17.
#include "analysis/aberr/FanPairDlg.h"

inline constexpr int FansRASlot = 17;

class TFansRADlg : public TFanPairDlg {
public:
    explicit TFansRADlg(const TDsgDataObj& design);

    // ComboUnits changed: the scale converted into the new unit.
    void UnitsChanged(int unit);
};
