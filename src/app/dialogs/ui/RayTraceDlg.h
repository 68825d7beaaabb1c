#pragma once
// The Ray Trace Settings dialog (app/dialogs/RayTraceDlg.h): the field and
// wavelength of the real-ray listing and its one ray, by a polar or a
// rectangular pupil point.
#include "analysis/frame/ui/AnalysisDlgFrame.h"
#include "app/dialogs/RayTraceDlg.h"

class QComboBox;
class QRadioButton;
class QSpinBox;
class TNumberEdit;

class TFrmRayTraceDlg : public TAnalysisDlgFrame {
    Q_OBJECT
public:
    explicit TFrmRayTraceDlg(QWidget* parent = nullptr);

    TRayTraceDlg& Logic() { return logic_; }

    // RbPolarClick (true), RbRectClick (false).
    void SelectPolar(bool polar);

protected:
    void LogicToControls() override;
    void ControlsToLogic() override;

private:
    void ShowEnabled();

    TRayTraceDlg logic_;
    QRadioButton* rbPolar_;
    QRadioButton* rbRect_;
    TNumberEdit* edH1_;
    QSpinBox* edTheta_;
    TNumberEdit* edX1_;
    TNumberEdit* edY1_;
    QComboBox* comboFLD_;
    QComboBox* comboWL_;
};

// The dialog on the current design; on OK the choice and the ray stored.
bool ExecuteRayTraceDlg();
