#pragma once
// The full-field spot diagram's settings dialog: back focal length and
// wavelength choice of the global design, half field, scale and unit,
// reference marker, Vignetting, Symbols and the ray pattern.
#include "analysis/frame/ui/AnalysisDlgFrame.h"
#include "analysis/spot/FullFieldSDDlg.h"

class QCheckBox;
class QComboBox;
class QLabel;
class TNumberEdit;

class TFrmFullFieldSDDlg : public TAnalysisDlgFrame {
    Q_OBJECT
public:
    explicit TFrmFullFieldSDDlg(QWidget* parent = nullptr);

    TFullFieldSDDlg& Logic() { return logic_; }
    void ComboUnitsChange(int unit);
    void BtRayDistrClick();

protected:
    void LogicToControls() override;
    void ControlsToLogic() override;

private:
    TFullFieldSDDlg logic_;
    TNumberEdit* edBFL_;
    TNumberEdit* edW_;
    TNumberEdit* edScale_;
    QComboBox* comboWL_;
    QComboBox* comboUnits_;
    QComboBox* comboScaleAs_;
    QCheckBox* cbUseVign_;
    QCheckBox* cbUseSymbols_;
    QLabel* lbRayDistr_;
};

// The dialog on the global design (it has no copy of its own); the design
// passed is the one the window draws, the global design. True exactly on OK.
bool ExecuteFullFieldSDDlg(TDsgDataObj& design);
