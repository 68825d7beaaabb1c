#pragma once
// The surface settings dialog: type, colour, stop and hide flags and the
// aperture of one surface of the current design; the user aperture's
// points open in their own dialog.
#include <array>

#include "app/editors/SurfaceDlgLogic.h"
#include "app/forms/ui/FixedDialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class TColorCombo;
class TNumberEdit;

class TFrmSurfaceDlg : public TFixedDialog {
    Q_OBJECT
public:
    TFrmSurfaceDlg(const TDsgDataObj& design, int index, QWidget* parent = nullptr);

    TSurfaceDlgState& State() { return state_; }
    QTabWidget* PgSurface() const { return pgSurface_; }
    QComboBox* ComboSurfType() const { return comboSurfType_; }
    QComboBox* ComboApertureType() const { return comboApertureType_; }
    TColorCombo* ComboSurfColor() const { return comboSurfColor_; }
    QCheckBox* CbSurfStop() const { return cbSurfStop_; }
    QCheckBox* CbHideSurf() const { return cbHideSurf_; }
    QCheckBox* CbHideRays() const { return cbHideRays_; }
    TNumberEdit* EdAperPrm(int i) const { return edits_.at(static_cast<size_t>(i)); }
    QWidget* PnWidth() const { return pnWidth_; }
    QWidget* PnOffset() const { return pnOffset_; }
    QWidget* PnButton() const { return pnButton_; }

    void FormShow();
    void ComboSurfTypeChange(int position);
    void ComboApertureTypeChange(int position);
    void BtUserClick();
    // OK: the controls into the design's surface.
    void ControlsToSettings(TDsgDataObj& design);

    // The dialog for surface Index of the current design; true on OK.
    static bool EditSurfaceSettings(int index);

private:
    void ShowAperture();
    void ReadControls();

    TSurfaceDlgState state_;
    QTabWidget* pgSurface_;
    QComboBox* comboSurfType_;
    TColorCombo* comboSurfColor_;
    QCheckBox* cbSurfStop_;
    QCheckBox* cbHideSurf_;
    QCheckBox* cbHideRays_;
    QComboBox* comboApertureType_;
    QWidget* pnWidth_;
    QWidget* pnOffset_;
    QWidget* pnButton_;
    std::array<QLabel*, 4> labels_{};
    std::array<TNumberEdit*, 4> edits_{};
};
