#pragma once
// The Foucault settings dialog "Foucaultgrams Settings": the title with
// Assign Design Title, the mirror and knife-edge edits, the obstruction in
// millimetres or percent, the five lists (type, source, orientation,
// approach, palette) and Load, Save, Restore, OK, Cancel, Help. The widgets
// bind the control values of TFoucaultDlg.
#include "mirrortest/FoucaultDlg.h"
#include "mirrortest/ui/FrmSimulatedTestDlg.h"

class TFrmFoucaultDlg : public TFrmSimulatedTestDlg {
    Q_OBJECT
public:
    explicit TFrmFoucaultDlg(QWidget* parent = nullptr);
    TFoucaultDlg& Logic() { return logic_; }

protected:
    void LogicToControls() override;
    void ControlsToLogic() override;

private:
    TFoucaultDlg logic_;
    TNumberEdit *eddX_ = nullptr, *eddXmax_ = nullptr;
    QComboBox *comboFM_, *comboKD_, *comboKE_;
};

// The dialog on the shared settings; true exactly on OK.
bool ExecuteFoucaultDlg();
