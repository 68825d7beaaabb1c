#pragma once
// The widgets of the ray and the wavefront aberration fans' settings
// dialogs: field and wavelength lists, back focal length, scale (with its
// unit list in the ray fans), ray density and the five check boxes, bound
// to the fan dialog's logic.
#include "analysis/aberr/FanPairDlg.h"
#include "analysis/frame/ui/AnalysisDlgFrame.h"

class QCheckBox;
class QComboBox;
class TNumberEdit;

class TFrmFanPairDlg : public TAnalysisDlgFrame {
    Q_OBJECT
public:
    // logic: the dialog's logic, a member of the derived dialog; units:
    // whether the scale has a unit list.
    TFrmFanPairDlg(const char* componentName, const char* caption, TFanPairDlg& logic, bool units,
                   QWidget* parent);

protected:
    void LogicToControls() override;
    void ControlsToLogic() override;
    // The scale edit in the unit in force, with its display format.
    void ShowScale();

    TNumberEdit* edScale_;
    QComboBox* comboUnits_ = nullptr;

private:
    TFanPairDlg& logic_;
    TNumberEdit* edBFL_;
    QComboBox* comboFLD_;
    QComboBox* comboWL_;
    QComboBox* comboDensity_;
    QCheckBox* cbShowFrame_;
    QCheckBox* cbShowGrid_;
    QCheckBox* cbUseDashes_;
    QCheckBox* cbVignetting_;
    QCheckBox* cbShowLimit_;
};
