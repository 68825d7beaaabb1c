#pragma once
// The settings dialogs of the wavefront maps as widgets: one dialog for the
// detail, through-focus, matrix and combination maps (back focal length,
// the field and wavelength lists, colour palette, the defocus and the
// diffraction-limit box where the map has them, inverse scale, Show Frame;
// the combination plot adds the fans' scale, ray number and grid), and the
// surface wire map's dialog. Their captions are their windows'
// descriptors'.
#include <memory>

#include "analysis/frame/ui/AnalysisDlgFrame.h"
#include "analysis/wavefront/SurfaceWFDlg.h"
#include "analysis/wavefront/WFMapDlg.h"

class QCheckBox;
class QComboBox;
class TNumberEdit;

class TFrmWFMapDlg : public TAnalysisDlgFrame {
    Q_OBJECT
public:
    // The dialog of the window class on `logic`, which edits a copy of a
    // design.
    TFrmWFMapDlg(const char* windowClass, std::unique_ptr<TWFMapDlg> logic, QWidget* parent = nullptr);

    TWFMapDlg& Logic() { return *logic_; }

protected:
    void LogicToControls() override;
    void ControlsToLogic() override;

private:
    std::unique_ptr<TWFMapDlg> logic_;
    TCombWFDlg* comb_;  // the combination plot's logic, or none
    TNumberEdit* edBFL_;
    TNumberEdit* eddd_ = nullptr;
    QComboBox* comboWL_;
    QComboBox* comboFLD_;
    QComboBox* comboPalette_;
    TNumberEdit* edScale_ = nullptr;
    QComboBox* comboDensity_ = nullptr;
    QCheckBox* cbLimit_ = nullptr;
    QCheckBox* cbInvScale_;
    QCheckBox* cbShowFrame_;
    QCheckBox* cbShowGrid_ = nullptr;
};

class TFrmSurfaceWFDlg : public TAnalysisDlgFrame {
    Q_OBJECT
public:
    explicit TFrmSurfaceWFDlg(const TDsgDataObj& design, QWidget* parent = nullptr);

    TSurfaceWFDlg& Logic() { return logic_; }

protected:
    void LogicToControls() override;
    void ControlsToLogic() override;

private:
    TSurfaceWFDlg logic_;
    TNumberEdit* edBFL_;
    TNumberEdit* edScale_;
    QComboBox* comboWL_;
    QComboBox* comboFLD_;
    QComboBox* comboGridSize_;
    QCheckBox* cbUseWLColor_;
    QCheckBox* cbShowFrame_;
};

// The dialogs on design; on OK the settings and the dialog's copy (its
// fields, wavelengths and focus) go back into design. True exactly on OK.
bool ExecuteDetailWFDlg(TDsgDataObj& design);
bool ExecuteMultiWFDlg(TDsgDataObj& design);
bool ExecuteMatrixWFDlg(TDsgDataObj& design);
bool ExecuteCombWFDlg(TDsgDataObj& design);
bool ExecuteSurfaceWFDlg(TDsgDataObj& design);
