#pragma once
// The merit function settings dialog of autofocus and the optimizer: the
// merit kind, the field and wavelength choice, the pupil sampling and the
// Update option, with Load, Save and Restore on its record.
#include <string>

#include "analysis/frame/ui/AnalysisDlgFrame.h"
#include "app/dialogs/MeritFuncDlg.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
class QSpinBox;

class TFrmMeritFuncDlg : public TAnalysisDlgFrame {
    Q_OBJECT
public:
    // caption: the window title; an empty one gives an empty title.
    explicit TFrmMeritFuncDlg(const std::string& caption, QWidget* parent = nullptr);

    TMeritFuncDlg& Logic() { return logic_; }

    void ComboMFTypeChange();
    void RbPolarClick();
    void RbRectClick();
    // A spin edit lost the focus.
    void SpinEditExit();

protected:
    void LogicToControls() override;
    void ControlsToLogic() override;

private:
    void ShowStates();

    TMeritFuncDlg logic_;
    QComboBox* comboMFType_;
    QComboBox* comboFLD_;
    QComboBox* comboWL_;
    QRadioButton* rbPolar_;
    QRadioButton* rbRect_;
    QSpinBox* edNzo_;
    QSpinBox* edTio_;
    QSpinBox* edXno_;
    QSpinBox* edYno_;
    QCheckBox* cbUpdate_;
    QLabel* lbTotalRays_;
};

// Shows the dialog on the settings; on OK stores them and returns true.
bool ExecuteMeritFuncDlg(const std::string& caption);
