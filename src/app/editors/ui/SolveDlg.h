#pragma once
// The solve dialog: the solve of one item of one surface of the current
// design (semi-diameter, radius, conic, thickness, glass, a parameter, a
// tilt or a decenter), with the controls its type needs.
#include <array>
#include <memory>

#include "app/editors/SolveDlgLogic.h"
#include "app/forms/ui/FixedDialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class TNumberEdit;

class TFrmSolveDlg : public TFixedDialog {
    Q_OBJECT
public:
    TFrmSolveDlg(TDsgDataObj& design, int surfaceIndex, int item, int subItem, QWidget* parent = nullptr);

    TSolveDlgState& State() { return state_; }
    QComboBox* ComboSolveType() const { return comboSolveType_; }
    QComboBox* ComboSurface() const { return comboSurface_; }
    TNumberEdit* EdSolvePrm(int i) const { return edits_.at(static_cast<size_t>(i)); }
    QCheckBox* CbVaryPrm(int i) const { return vary_.at(static_cast<size_t>(i)); }
    QWidget* PnVaryPrm() const { return pnVaryPrm_; }

    // The first show: the stored type with its values.
    void FormShow();
    // The type list changed (a pickup of the object surface is refused).
    void ComboSolveTypeChange(int type);
    // OK: the controls into the design's surface.
    void ControlsToSettings();

    // The dialog for surface SurfaceIndex of the current design; true on OK.
    static bool EditSolve(int surfaceIndex, int item, int subItem);

private:
    void ShowState();
    void ReadControls();

    TDsgDataObj& design_;
    TSolveDlgState state_;
    QComboBox* comboSolveType_;
    QComboBox* comboSurface_;
    QWidget* pnSolveType_;
    QWidget* pnSurface_;
    std::array<QWidget*, 3> pnPrm_{};
    std::array<QLabel*, 3> labels_{};
    std::array<TNumberEdit*, 3> edits_{};
    std::array<QCheckBox*, 3> vary_{};
    QWidget* pnVaryPrm_;
    QWidget* pnButtons_;
};
