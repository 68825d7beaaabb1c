#pragma once
// The settings dialogs of the aberration reports as widgets: the Seidel
// third-order report's field and wavelength, the ray- and wave-aberration
// tables' settings (with their record, the obstruction in millimetres or
// percent and the ray pattern), and the Aberrator OPD export's settings.
// Each edits the global design and the global settings; the commands of
// the main window run the reports after them (AberrReportCommands.h).
#include "analysis/aberr/AberrReportDlgs.h"
#include "analysis/frame/ui/AnalysisDlgFrame.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class TNumberEdit;

class TFrmSTOCDlg : public TAnalysisDlgFrame {
    Q_OBJECT
public:
    explicit TFrmSTOCDlg(QWidget* parent = nullptr);
    TSTOCDlg& Logic() { return logic_; }

protected:
    void LogicToControls() override;
    void ControlsToLogic() override;

private:
    TSTOCDlg logic_;
    QComboBox* comboFLD_;
    QComboBox* comboWL_;
};

class TFrmAberrCalcDlg : public TAnalysisDlgFrame {
    Q_OBJECT
public:
    explicit TFrmAberrCalcDlg(QWidget* parent = nullptr);
    TAberrCalcDlg& Logic() { return logic_; }

    // "in mm" (percent false) or "in %" clicked: the obstruction converted.
    void UnitClick(bool percent);
    // The Ray Pattern button: the ray distribution dialog.
    void BtRayDistrClick();

protected:
    void LogicToControls() override;
    void ControlsToLogic() override;

private:
    void ShowUnit();

    TAberrCalcDlg logic_;
    TNumberEdit* edBFL_;
    QComboBox* comboFLD_;
    QComboBox* comboWL_;
    QSpinBox* edCO_;
    QRadioButton* rbMM_;
    QRadioButton* rbPercent_;
    QLabel* lbMM_;
    QLabel* lbPercent_;
    QCheckBox* cbVignetting_;
    QLabel* lbRayDistr_;
};

class TFrmAberratorExpDlg : public TAnalysisDlgFrame {
    Q_OBJECT
public:
    explicit TFrmAberratorExpDlg(QWidget* parent = nullptr);
    TAberratorExpDlg& Logic() { return logic_; }

protected:
    void LogicToControls() override;
    void ControlsToLogic() override;

private:
    TAberratorExpDlg logic_;
    TNumberEdit* edBFL_;
    TNumberEdit* edw_;
    QComboBox* comboWL_;
    QComboBox* comboSampleGrid_;
};

// Each dialog on the global design; true exactly on OK, when its values
// are stored.
bool ExecuteSTOCDlg();
bool ExecuteAberrCalcDlg();
bool ExecuteAberratorExpDlg();
