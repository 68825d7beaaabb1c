#pragma once
// The encircled-energy settings dialog as a widget.
#include "analysis/energy/GeomEEDlg.h"
#include "analysis/energy/ui/EnergyDlgFrame.h"

class TFrmGeomEEDlg : public TEnergyDlgFrame {
    Q_OBJECT
public:
    explicit TFrmGeomEEDlg(QWidget* parent = nullptr);

    TGeomEEDlg& Logic() { return logic_; }
    // The unit list changed: the scale converted into the new unit.
    void ComboUnitsChange(int unit);

protected:
    void LogicToControls() override;
    void ControlsToLogic() override;

private:
    TGeomEEDlg logic_;
    TNumberEdit* edScale_;
    QComboBox* comboGridSize_;
    QComboBox* comboUnits_;
    QComboBox* comboData_;
};

// The dialog on the global design (design is the global design); true
// exactly on OK.
bool ExecuteGeomEEDlg(TDsgDataObj& design);
