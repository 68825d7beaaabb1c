#pragma once
// The settings dialogs of the FFT PSF windows as widgets, one dialog for
// the detail, slices, through-focus and matrix PSFs: back focal length, the
// defocus of the through-focus windows, the field and wavelength lists,
// the scale factor (a spin edit whose largest value follows the display
// grid), colour palette, scale unit, sample and display grid, inverse scale
// and Show Frame. Their captions are their windows' descriptors'.
#include <memory>

#include "analysis/energy/PsfSettingsDlg.h"
#include "analysis/frame/ui/AnalysisDlgFrame.h"

class QCheckBox;
class QComboBox;
class QSpinBox;
class TNumberEdit;
struct TDialogColumns;

// The first two rows of the false-colour dialogs (the FFT PSFs and the
// wavefront maps): back focal length and wavelength, field and palette.
struct TFalseColorRows {
    TNumberEdit* EdBFL;
    QComboBox* ComboWL;
    QComboBox* ComboFLD;
    QComboBox* ComboPalette;
};
TFalseColorRows AddFalseColorRows(QWidget* panel, const TDialogColumns& c, const char* bflLabel = "Back Focal Length");

class TFrmPsfDlg : public TAnalysisDlgFrame {
    Q_OBJECT
public:
    struct TLook {
        const char* WindowClass;
        const char* BflLabel = "Back Focal Length";
        bool SampleGridSetsMax = false;  // a change of either grid list sets the scale's largest value
    };
    // The dialog of the window class on `logic`, which edits a copy of a
    // design.
    TFrmPsfDlg(const TLook& look, std::unique_ptr<TPsfDlg> logic, QWidget* parent = nullptr);

    TPsfDlg& Logic() { return *logic_; }

    // A grid list changed: the spin edit's largest value follows.
    void ComboGridChange();

protected:
    void LogicToControls() override;
    void ControlsToLogic() override;

private:
    std::unique_ptr<TPsfDlg> logic_;
    TNumberEdit* edBFL_;
    TNumberEdit* eddd_ = nullptr;
    QComboBox* comboWL_;
    QComboBox* comboFLD_;
    QSpinBox* edScale_;
    QComboBox* comboPalette_;
    QComboBox* comboUnits_;
    QComboBox* comboSampleGrid_;
    QComboBox* comboDisplayGrid_;
    QCheckBox* cbInvScale_;
    QCheckBox* cbShowFrame_;
};

// The dialogs on design; on OK the settings and the dialog's copy (its
// fields, wavelengths and focus) go back into design. True exactly on OK.
bool ExecuteDetailPSFDlg(TDsgDataObj& design);
bool ExecuteSlicesPSFDlg(TDsgDataObj& design);
bool ExecuteDetailSlicesPSFDlg(TDsgDataObj& design);
bool ExecuteMultiPSFDlg(TDsgDataObj& design);
bool ExecuteMatrixPSFDlg(TDsgDataObj& design);
