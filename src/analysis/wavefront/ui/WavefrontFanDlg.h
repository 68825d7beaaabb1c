#pragma once
// The wavefront aberration fans' settings dialog (TFrmFansWFDlg) as
// widgets: the fan dialog with the scale in waves.
#include "analysis/aberr/ui/FanPairDlg.h"
#include "analysis/wavefront/WavefrontFanDlg.h"

class TFrmFansWFDlg : public TFrmFanPairDlg {
    Q_OBJECT
public:
    explicit TFrmFansWFDlg(const TDsgDataObj& design, QWidget* parent = nullptr);

    TFansWFDlg& Logic() { return logic_; }

private:
    TFansWFDlg logic_;
};

// The dialog on design; on OK the settings and the dialog's copy go back
// into design. True exactly on OK.
bool ExecuteFansWFDlg(TDsgDataObj& design);
