#pragma once
// The tolerancing window: the sensitivity or fabrication run's settings
// (mode, variables, merit kind, limits, field and wavelength, pupil
// sampling), its progress read-out and its report. A run goes on in the
// Tolerance button's handler, letting the message loop run, so Terminate
// stays usable.
#include "app/optimize/ui/RunDlgFrame.h"
#include "optics/RandomSource.h"

class TNumberEdit;

class TFrmToleranceDlg : public TRunDlgFrame {
    Q_OBJECT
public:
    explicit TFrmToleranceDlg(QWidget* parent = nullptr);

    QComboBox* ComboTol() const { return comboTol_; }
    TNumberEdit* EdSSLimit() const { return edSSLimit_; }
    TNumberEdit* EdWFLimit() const { return edWFLimit_; }

    void FormShow();
    void ControlsToSettings();
    void ComboTolChange();
    void BtToleranceClick();
    void BtReportClick();

    // The window on the current design, run modally; true when it closed with OK.
    static bool ExecuteToleranceDlg();

private:
    QComboBox* comboTol_;
    TNumberEdit* edSSLimit_;
    TNumberEdit* edWFLimit_;
    TStdRandomSource random_;
};
