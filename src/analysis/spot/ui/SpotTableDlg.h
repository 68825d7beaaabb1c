#pragma once
// The settings dialogs of the through-focus and the matrix spot diagrams:
// one widget on the shared dialog logic; the through-focus dialog has the
// defocus range, the matrix one the polychromatic check box.
#include <memory>

#include "analysis/frame/ui/AnalysisDlgFrame.h"
#include "analysis/spot/SpotTableDlg.h"

class QCheckBox;
class QComboBox;
class QLabel;
class TNumberEdit;

class TFrmSpotTableDlg : public TAnalysisDlgFrame {
    Q_OBJECT
public:
    // The through-focus (defocus true) or the matrix dialog on a copy of design.
    TFrmSpotTableDlg(const TDsgDataObj& design, bool defocus, QWidget* parent = nullptr);
    ~TFrmSpotTableDlg() override;

    TSpotTableDlg& Logic() { return *logic_; }

    void ComboUnitsChange(int unit);
    void BtRayDistrClick();

protected:
    void LogicToControls() override;
    void ControlsToLogic() override;

private:
    TFrmSpotTableDlg(std::unique_ptr<TSpotTableDlg> logic, bool defocus, QWidget* parent);

    std::unique_ptr<TSpotTableDlg> logic_;
    TNumberEdit* edBFL_;
    TNumberEdit* eddd_ = nullptr;
    TNumberEdit* edScale_;
    QComboBox* comboFLD_;
    QComboBox* comboColorBy_;
    QComboBox* comboWL_;
    QComboBox* comboUnits_;
    QComboBox* comboScaleAs_;
    QComboBox* comboScalebarPos_;
    QCheckBox* cbShowFrame_;
    QCheckBox* cbShowGrid_;
    QCheckBox* cbUseSymbols_;
    QCheckBox* cbShowPolyChr_ = nullptr;
    QCheckBox* cbUseVign_;
    QLabel* lbRayDistr_;
};

bool ExecuteMultiSDDlg(TDsgDataObj& design);
bool ExecuteMatrixSDDlg(TDsgDataObj& design);
