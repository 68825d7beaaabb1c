#pragma once
// The Foucault settings dialog "Foucaultgrams Settings": the title with
// Assign Design Title, the mirror and knife-edge edits, the obstruction in
// millimetres or percent, the five lists (type, source, orientation,
// approach, palette) and Load, Save, Restore, OK, Cancel, Help. The widgets
// bind the control values of TFoucaultDlg.
#include "analysis/frame/ui/AnalysisDlgFrame.h"
#include "mirrortest/FoucaultDlg.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class TNumberEdit;

class TFrmFoucaultDlg : public TAnalysisDlgFrame {
    Q_OBJECT
public:
    explicit TFrmFoucaultDlg(QWidget* parent = nullptr);
    TFoucaultDlg& Logic() { return logic_; }

protected:
    void LogicToControls() override;
    void ControlsToLogic() override;

private:
    void ShowUnit();
    // A control's handler on the values of all controls.
    void Act(void (TFoucaultDlg::*handler)());

    TFoucaultDlg logic_;
    QLineEdit* edTitle_;
    QCheckBox* cbTitle_;
    TNumberEdit *edD1_, *edF1_, *edE1_, *eddF_, *eddFmax_, *eddX_, *eddXmax_, *edSrcZ_;
    QSpinBox* edCO_;
    QRadioButton *rbMM_ = nullptr, *rbPercent_ = nullptr;
    QLabel *lbMM_ = nullptr, *lbPercent_ = nullptr;
    QComboBox *comboFM_, *comboST_, *comboKD_, *comboKE_, *comboSP_;
};

// The dialog on the shared settings; true exactly on OK.
bool ExecuteFoucaultDlg();
