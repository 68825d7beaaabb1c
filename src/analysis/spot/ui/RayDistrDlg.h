#pragma once
// The ray distribution dialog: the pupil pattern of every geometric
// analysis (kind, rings and arms, or density) with its total of rays.
#include "analysis/frame/ui/AnalysisDlgFrame.h"
#include "analysis/spot/RayDistrDlg.h"

class QComboBox;
class QLabel;
class QSpinBox;

class TFrmRayDistrDlg : public TAnalysisDlgFrame {
    Q_OBJECT
public:
    explicit TFrmRayDistrDlg(QWidget* parent = nullptr);

    TRayDistrDlg& Logic() { return logic_; }

    // The kind changed, or a spin edit's text.
    void ComboRayDistChange();
    void EditChange();

protected:
    void LogicToControls() override;
    void ControlsToLogic() override;

private:
    void ShowPattern();

    TRayDistrDlg logic_;
    QComboBox* comboRayDist_;
    QSpinBox* edNr_;
    QSpinBox* edNa_;
    QSpinBox* edRd_;
    QLabel* lbTotalRays_;
};

// Shows the dialog on the pattern settings; on OK stores them and returns true.
bool ExecuteRayDistrDlg();
