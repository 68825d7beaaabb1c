#pragma once
// The settings dialogs of wavefront error versus focus, field and
// wavelength as widgets: back focal length, the defocus range (focus), the
// scale in waves, the field and wavelength lists the axis has, the
// density, data and grid type lists, the field direction (field; shown
// but not to be changed) and the check boxes, bound to the versus dialog's
// logic. The data list's change writes the data setting at once and
// enables the scale for RMS and PTV only.
#include "analysis/frame/ui/AnalysisDlgFrame.h"
#include "analysis/wavefront/WavefrontVersusDlg.h"

class QCheckBox;
class QComboBox;
class QLabel;
class TNumberEdit;

class TFrmWavefrontVersusDlg : public TAnalysisDlgFrame {
    Q_OBJECT
public:
    // logic: the dialog's logic, a member of the derived dialog (not yet
    // made: the axis is told apart); the caption is the window's dialog
    // caption.
    TFrmWavefrontVersusDlg(const char* componentName, const char* windowClass, TVersusAxis axis,
                           TVersusPlotDlg& logic, QWidget* parent);

    // The data list changed by the user.
    void ComboDataChange(int index);

protected:
    void LogicToControls() override;
    void ControlsToLogic() override;
    // The logic's data change; whether the scale edit is enabled after it.
    virtual bool DataChanged() = 0;
    virtual bool ScaleEnabled() const = 0;

private:
    QComboBox* RightList(const char* label, const char* name, std::initializer_list<const char*> items,
                         const char* hint);
    TNumberEdit* LeftEdit(const char* label, const char* name, const char* hint);
    void ShowScaleEnabled(bool enabled);

    TVersusPlotDlg& logic_;
    QWidget* p_;
    int leftY_ = 10, rightY_ = 10;
    TNumberEdit* edBFL_;
    TNumberEdit* eddd_ = nullptr;
    TNumberEdit* edScale_;
    QLabel* lbScale_ = nullptr;
    QComboBox* comboFLD_ = nullptr;
    QComboBox* comboWL_ = nullptr;
    QComboBox* comboDensity_;
    QComboBox* comboData_;
    QComboBox* comboGridType_;
    QComboBox* comboFieldDir_ = nullptr;
    QCheckBox* cbShowLimit_;
    QCheckBox* cbShowGrid_;
    QCheckBox* cbUseDashes_;
    QCheckBox* cbShowPolyChr_ = nullptr;
};

// The dialog of window class with its logic L.
template <class L>
class TFrmWavefrontVersus : public TFrmWavefrontVersusDlg {
public:
    TFrmWavefrontVersus(const char* componentName, const char* windowClass, TVersusAxis axis,
                        const TDsgDataObj& design, QWidget* parent = nullptr)
        : TFrmWavefrontVersusDlg(componentName, windowClass, axis, logic_, parent), logic_(design)
    {
    }
    L& Logic() { return logic_; }

protected:
    bool DataChanged() override
    {
        logic_.DataChanged();
        return logic_.EdScaleEnabled;
    }
    bool ScaleEnabled() const override { return logic_.EdScaleEnabled; }

private:
    L logic_;
};

// The dialogs on design; on OK the settings and the dialog's copy (its
// fields, wavelengths and focus) go back into design. True exactly on OK.
bool ExecuteWFvsFocusDlg(TDsgDataObj& design);
bool ExecuteWFvsFieldDlg(TDsgDataObj& design);
bool ExecuteWFvsWLDlg(TDsgDataObj& design);
