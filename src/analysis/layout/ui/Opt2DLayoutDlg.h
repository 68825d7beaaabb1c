#pragma once
// The 2D layout's settings dialog: ray number, surface range, stretch and
// scale, ray colours, fields and wavelengths and what is drawn.
#include "analysis/frame/ui/AnalysisDlgFrame.h"
#include "analysis/layout/Opt2DLayoutDlg.h"

class QCheckBox;
class QComboBox;
class QSpinBox;
class TNumberEdit;

class TFrmOpt2DLayoutDlg : public TAnalysisDlgFrame {
    Q_OBJECT
public:
    // The dialog edits a copy of design.
    explicit TFrmOpt2DLayoutDlg(const TDsgDataObj& design, QWidget* parent = nullptr);

    TOpt2DLayoutDlg& Logic() { return logic_; }

protected:
    void LogicToControls() override;
    void ControlsToLogic() override;

private:
    TOpt2DLayoutDlg logic_;
    QSpinBox* edNr_;
    QComboBox* comboFs_;
    QComboBox* comboLs_;
    TNumberEdit* edYStrech_;
    TNumberEdit* edScale_;
    QComboBox* comboColorBy_;
    QComboBox* comboScaleBy_;
    QComboBox* comboWL_;
    QComboBox* comboFLD_;
    QCheckBox* cbShowRays_;
    QCheckBox* cbShowScale_;
    QCheckBox* cbShowAxis_;
    QCheckBox* cbSolidLens_;
    QCheckBox* cbShowMCRays_;
    QCheckBox* cbShowElements_;
    TNumberEdit* edUP_;
    TNumberEdit* edLP_;
};

// The dialog on design; on OK the settings and the dialog's copy (its
// active fields and wavelengths) go back into design. True exactly on OK.
bool ExecuteOpt2DLayoutDlg(TDsgDataObj& design);
