#pragma once
// The settings dialogs of the geometric MTF and the through-focus MTF as
// widgets.
#include "analysis/energy/GeomMTFDlg.h"
#include "analysis/energy/ui/EnergyDlgFrame.h"

class TFrmGeomMTFDlg : public TEnergyDlgFrame {
    Q_OBJECT
public:
    // throughFocus: the dialog of the through-focus MTF.
    explicit TFrmGeomMTFDlg(bool throughFocus, QWidget* parent = nullptr);

    TGeomMTFDlg& Logic() { return logic_; }

protected:
    void LogicToControls() override;
    void ControlsToLogic() override;

private:
    TGeomMTFDlg logic_;
    TNumberEdit* edScale_;
    QComboBox* comboGridSize_;
    TNumberEdit* eddd_ = nullptr;
    QComboBox* comboDensity_ = nullptr;
};

// The dialogs on the global design (design is the global design); true
// exactly on OK.
bool ExecuteGeomMTFDlg(TDsgDataObj& design);
bool ExecuteGeomTFMTFDlg(TDsgDataObj& design);
