#pragma once
// The widgets of the through-focus fans' settings dialogs (ray and
// wavefront, tangential and sagittal): back focal length, defocus range,
// field and wavelength lists, scale (with the unit list of the ray
// aberrations), ray number and the four check boxes, bound to the
// through-focus dialog's logic.
#include "analysis/aberr/ThroughFocusFansDlg.h"
#include "analysis/frame/ui/AnalysisDlgFrame.h"

class QCheckBox;
class QComboBox;
class TNumberEdit;

class TFrmThroughFocusFansDlg : public TAnalysisDlgFrame {
    Q_OBJECT
public:
    // logic: the dialog's logic, a member of the derived dialog (not yet
    // made: units tells whether the scale has a unit list); the caption is
    // the window's dialog caption.
    TFrmThroughFocusFansDlg(const char* componentName, const char* windowClass, bool units,
                            TThroughFocusFansDlg& logic, QWidget* parent);

    // The unit list changed: the scale converted into the new unit.
    void ComboUnitsChange(int unit);

protected:
    void LogicToControls() override;
    void ControlsToLogic() override;

private:
    void ShowScale();

    TThroughFocusFansDlg& logic_;
    TNumberEdit* edBFL_;
    TNumberEdit* eddd_;
    TNumberEdit* edScale_;
    QComboBox* comboFLD_;
    QComboBox* comboWL_;
    QComboBox* comboUnits_ = nullptr;
    QComboBox* comboDensity_;
    QCheckBox* cbShowFrame_;
    QCheckBox* cbShowLimit_;
    QCheckBox* cbShowGrid_;
    QCheckBox* cbUseDashes_;
};

// The dialog of window class (its descriptor's dialog caption) with its
// logic L.
template <class L>
class TFrmThroughFocusDlg : public TFrmThroughFocusFansDlg {
public:
    TFrmThroughFocusDlg(const char* componentName, const char* windowClass, bool units, const TDsgDataObj& design,
                        QWidget* parent = nullptr)
        : TFrmThroughFocusFansDlg(componentName, windowClass, units, logic_, parent), logic_(design)
    {
    }
    L& Logic() { return logic_; }

private:
    L logic_;
};

// The dialogs on design; on OK the settings and the dialog's copy (its
// fields, wavelengths and focus) go back into design. True exactly on OK.
bool ExecuteTangRADlg(TDsgDataObj& design);
bool ExecuteSagRADlg(TDsgDataObj& design);
