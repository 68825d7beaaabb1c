#pragma once
// The surface PSF settings dialog as a widget.
#include "analysis/energy/GeomSurfPSFDlg.h"
#include "analysis/energy/ui/EnergyDlgFrame.h"

class TFrmGeomSurfPSFDlg : public TEnergyDlgFrame {
    Q_OBJECT
public:
    explicit TFrmGeomSurfPSFDlg(QWidget* parent = nullptr);

    TGeomSurfPSFDlg& Logic() { return logic_; }

protected:
    void LogicToControls() override;
    void ControlsToLogic() override;

private:
    TGeomSurfPSFDlg logic_;
    TNumberEdit* edADNum_;
    TNumberEdit* edScale_;
    QComboBox* comboGridSize_;
    QComboBox* comboRotation_;
    QCheckBox* cbUseVign_;
    QCheckBox* cbPolyChrScale_;
};

// The dialog on the global design (design is the global design); true
// exactly on OK.
bool ExecuteGeomSurfPSFDlg(TDsgDataObj& design);
