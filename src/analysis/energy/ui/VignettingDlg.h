#pragma once
// The vignetting settings dialog as a widget.
#include "analysis/energy/VignettingDlg.h"
#include "analysis/energy/ui/EnergyDlgFrame.h"

class TFrmVignettingDlg : public TEnergyDlgFrame {
    Q_OBJECT
public:
    explicit TFrmVignettingDlg(QWidget* parent = nullptr);

    TVignettingDlg& Logic() { return logic_; }

protected:
    void LogicToControls() override;
    void ControlsToLogic() override;

private:
    TVignettingDlg logic_;
    QComboBox* comboDensity_;
    QComboBox* comboVign_;
    QComboBox* comboPlotType_;
    QComboBox* comboGridType_;
};

// The dialog on the global design (design is the global design); true
// exactly on OK.
bool ExecuteVignettingDlg(TDsgDataObj& design);
