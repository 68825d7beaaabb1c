#pragma once
// The detail spot diagram's settings dialog: fields and wavelengths, back
// focal length, scale and its unit, reference marker, ray colours, scale
// bar position, frame, grid and symbols, and the ray pattern.
#include "analysis/frame/ui/AnalysisDlgFrame.h"
#include "analysis/spot/DetailSDDlg.h"

class QCheckBox;
class QComboBox;
class QLabel;
class TNumberEdit;

class TFrmDetailSDDlg : public TAnalysisDlgFrame {
    Q_OBJECT
public:
    // The dialog edits a copy of design.
    explicit TFrmDetailSDDlg(const TDsgDataObj& design, QWidget* parent = nullptr);

    TDetailSDDlg& Logic() { return logic_; }

    // The unit list changed: the scale converted into the new unit.
    void ComboUnitsChange(int unit);
    // The Ray Pattern button: the ray distribution dialog.
    void BtRayDistrClick();

protected:
    void LogicToControls() override;
    void ControlsToLogic() override;

private:
    TDetailSDDlg logic_;
    TNumberEdit* edBFL_;
    TNumberEdit* edScale_;
    QComboBox* comboWL_;
    QComboBox* comboUnits_;
    QComboBox* comboFLD_;
    QComboBox* comboScaleAs_;
    QComboBox* comboColorBy_;
    QComboBox* comboScalebarPos_;
    QCheckBox* cbShowFrame_;
    QCheckBox* cbShowGrid_;
    QCheckBox* cbUseSymbols_;
    QCheckBox* cbUseVign_;
    QLabel* lbRayDistr_;
};

// The dialog on design; on OK the settings and the dialog's copy (its
// fields, wavelengths and focus) go back into design. True exactly on OK.
bool ExecuteDetailSDDlg(TDsgDataObj& design);
