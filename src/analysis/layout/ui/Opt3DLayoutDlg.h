#pragma once
// The 3D layout's settings dialog: rays, surface range, scales, layout
// type, fields and wavelengths, rotations, mesh segments, ray pattern,
// section and what is drawn.
#include "analysis/frame/ui/AnalysisDlgFrame.h"
#include "analysis/layout/Opt3DLayoutDlg.h"

class QCheckBox;
class QComboBox;
class QSpinBox;
class TNumberEdit;

class TFrmOpt3DLayoutDlg : public TAnalysisDlgFrame {
    Q_OBJECT
public:
    explicit TFrmOpt3DLayoutDlg(QWidget* parent = nullptr);

    TOpt3DLayoutDlg& Logic() { return logic_; }

protected:
    void LogicToControls() override;
    void ControlsToLogic() override;

private:
    TOpt3DLayoutDlg logic_;
    QSpinBox* edNr_;
    QSpinBox* edFs_;
    QSpinBox* edLs_;
    TNumberEdit* edOYScale_;
    TNumberEdit* edOZScale_;
    QComboBox* comboOptLayout_;
    QComboBox* comboWL_;
    QComboBox* comboFLD_;
    TNumberEdit* edFix_;
    TNumberEdit* edFiy_;
    TNumberEdit* edFiz_;
    QSpinBox* edNz_;
    QComboBox* comboNs_;
    QComboBox* comboRayFan_;
    QComboBox* comboDrawSection_;
    QCheckBox* cbShowLens_;
    QCheckBox* cbShowRays_;
    QCheckBox* cbShowScale_;
    QCheckBox* cbShowAxis_;
};

// The dialog on the global design and settings; true exactly on OK.
bool ExecuteOpt3DLayoutDlg();
