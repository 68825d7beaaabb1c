#pragma once
// The settings dialogs of the six aberration curve windows as widgets: one
// dialog class on the one dialog logic, laid out by the logic's row (which
// of the back focal distance, wavelength and unit controls it has) and the
// form's own row (names, caption, check-box text). The dialogs edit the
// global design and the global settings.
#include "analysis/aberr/AberrCurveDlg.h"
#include "analysis/frame/ui/AnalysisDlgFrame.h"

// The back focal distance edits of the aberration dialogs show five
// decimals: leaving a field reads back what it shows, and the design's
// focus must not be rounded by passing through it.
inline constexpr const char* AberrBFLMask = "0.00000;-0.00000";

class QCheckBox;
class QComboBox;
class QLabel;
class TNumberEdit;

// One dialog form of the family.
struct TAberrCurveForm {
    const TAberrCurveSettings& Logic;
    const char* ComponentName;   // "FrmSphAberrDlg"
    const char* WindowClass;     // its window's descriptor row gives the caption
    const char* MaxAberrCaption; // the text of CbMaxAberr
    const char* Hint;            // of the settings panel
};

extern const TAberrCurveForm SphAberrForm, ComaForm, AstigmFCForm, DistortionForm, SphChrAberrForm, ChrAberrForm;

class TFrmAberrCurveDlg : public TAnalysisDlgFrame {
    Q_OBJECT
public:
    explicit TFrmAberrCurveDlg(const TAberrCurveForm& form, QWidget* parent = nullptr);

    TAberrCurveDlg& Logic() { return logic_; }

    // The unit list changed: the scale converted into the new unit.
    void ComboUnitsChange(int unit);
    // Scale by maximum switched: the scale's label and edit follow it.
    void CbMaxAberrClick();

protected:
    void LogicToControls() override;
    void ControlsToLogic() override;

private:
    void ShowScale();

    TAberrCurveDlg logic_;
    TNumberEdit* edBFL_ = nullptr;
    TNumberEdit* edScale_ = nullptr;
    QLabel* lbScale_ = nullptr;
    QComboBox* comboWL_ = nullptr;
    QComboBox* comboUnits_ = nullptr;
    QCheckBox* cbMaxAberr_ = nullptr;
    QCheckBox* cbShowTable_ = nullptr;
    QCheckBox* cbUseDashes_ = nullptr;
};

// The dialog of the form on the global design; true exactly on OK, when
// the settings (and the back focal distance where the dialog has it) are
// stored. The design argument is the window's, which for these windows is
// the global design itself.
bool ExecuteAberrCurveDlg(const TAberrCurveForm& form);
bool ExecuteSphAberrDlg(TDsgDataObj& design);
bool ExecuteComaDlg(TDsgDataObj& design);
bool ExecuteAstigmFCDlg(TDsgDataObj& design);
bool ExecuteDistortionDlg(TDsgDataObj& design);
bool ExecuteSphChrAberrDlg(TDsgDataObj& design);
bool ExecuteChrAberrDlg(TDsgDataObj& design);
