#pragma once
// The combination plot's settings dialog: one field, the wavelength, back
// focal length, scale and unit, fan density, reference marker, scale bar
// position, the check boxes and the ray pattern.
#include "analysis/frame/ui/AnalysisDlgFrame.h"
#include "analysis/spot/CombPlotDlg.h"

class QCheckBox;
class QComboBox;
class QLabel;
class TNumberEdit;

class TFrmCombPlotDlg : public TAnalysisDlgFrame {
    Q_OBJECT
public:
    explicit TFrmCombPlotDlg(const TDsgDataObj& design, QWidget* parent = nullptr);

    TCombPlotDlg& Logic() { return logic_; }
    void ComboUnitsChange(int unit);
    void BtRayDistrClick();

protected:
    void LogicToControls() override;
    void ControlsToLogic() override;

private:
    TCombPlotDlg logic_;
    TNumberEdit* edBFL_;
    TNumberEdit* edScale_;
    QComboBox* comboWL_;
    QComboBox* comboUnits_;
    QComboBox* comboDensity_;
    QComboBox* comboScaleAs_;
    QComboBox* comboFLD_;
    QComboBox* comboScalebarPos_;
    QCheckBox* cbShowFrame_;
    QCheckBox* cbShowGrid_;
    QCheckBox* cbShowLimit_;
    QCheckBox* cbUseSymbols_;
    QCheckBox* cbUseDashes_;
    QCheckBox* cbUseVign_;
    QLabel* lbRayDistr_;
};

bool ExecuteCombPlotDlg(TDsgDataObj& design);
