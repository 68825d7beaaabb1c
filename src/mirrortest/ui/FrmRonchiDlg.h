#pragma once
// The Ronchi settings dialog "Ronchigram Settings": the title with Assign
// Design Title, the mirror and grating edits, the obstruction in
// millimetres or percent, the grating frequency, the four lists
// (Ronchigram, grid orientation, source type, palette) and Load, Save,
// Restore, OK, Cancel, Help. The widgets bind the control values of TRonchiDlg.
#include "mirrortest/RonchiDlg.h"
#include "mirrortest/ui/FrmSimulatedTestDlg.h"

class TFrmRonchiDlg : public TFrmSimulatedTestDlg {
    Q_OBJECT
public:
    explicit TFrmRonchiDlg(QWidget* parent = nullptr);
    TRonchiDlg& Logic() { return logic_; }

protected:
    void LogicToControls() override;
    void ControlsToLogic() override;

private:
    TRonchiDlg logic_;
    QSpinBox* eddL_;
    QComboBox *comboRM_, *comboRG_;
};

// The dialog on the shared settings; true exactly on OK.
bool ExecuteRonchiDlg();
