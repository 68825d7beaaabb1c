#pragma once
// The initialisation settings dialog (app/dialogs/InitDlg.h): the back
// focal distance, the through-focus range, the central obstruction in
// millimetres or percent, the grid style, the print orientation, the
// ray-trace method and the switches, with Load, Save and Restore of its
// record.
#include "analysis/frame/ui/AnalysisDlgFrame.h"
#include "app/dialogs/InitDlg.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class TNumberEdit;

class TFrmInitDlg : public TAnalysisDlgFrame {
    Q_OBJECT
public:
    explicit TFrmInitDlg(QWidget* parent = nullptr);

    TInitDlg& Logic() { return logic_; }

    // RbMMClick (false), RbPercentClick (true).
    void SelectPercent(bool percent);

protected:
    void LogicToControls() override;
    void ControlsToLogic() override;

private:
    void ShowUnit();

    TInitDlg logic_;
    TNumberEdit* edBFL_;
    TNumberEdit* eddd_;
    QSpinBox* edCO_;
    QRadioButton* rbMM_;
    QRadioButton* rbPercent_;
    QLabel* lbMM_;
    QLabel* lbPercent_;
    QComboBox* comboGridType_;
    QComboBox* comboPrint_;
    QComboBox* comboRayTrace_;
    QCheckBox* cbAutoInit_;
    QCheckBox* cbAutofocus_;
    QCheckBox* cbUseSymbols_;
    QCheckBox* cbUseDashes_;
    QCheckBox* cbVign_;
    QCheckBox* cbPrnToFit_;
};

// The dialog on the current design; on OK the settings stored.
bool ExecuteInitDlg();
