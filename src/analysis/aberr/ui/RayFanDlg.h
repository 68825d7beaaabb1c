#pragma once
// The ray aberration fans' settings dialog (TFrmFansRADlg) as widgets: the
// fan dialog with the scale's unit list.
#include "analysis/aberr/RayFanDlg.h"
#include "analysis/aberr/ui/FanPairDlg.h"

class TFrmFansRADlg : public TFrmFanPairDlg {
    Q_OBJECT
public:
    explicit TFrmFansRADlg(const TDsgDataObj& design, QWidget* parent = nullptr);

    TFansRADlg& Logic() { return logic_; }
    // The unit list changed: the scale converted into the new unit.
    void ComboUnitsChange(int unit);

private:
    TFansRADlg logic_;
};

// The dialog on design; on OK the settings and the dialog's copy (its
// fields, wavelengths and focus) go back into design. True exactly on OK.
bool ExecuteFansRADlg(TDsgDataObj& design);
