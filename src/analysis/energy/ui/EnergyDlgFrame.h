#pragma once
// What the settings dialogs of the energy windows share as widgets: two
// columns of labelled controls on the settings panel, the back focal
// distance, the wavelength and (where the dialog has one) the field list,
// the Ray Pattern button with the name of the pattern in force, and the
// grid style list with the check boxes Vignetting, Use Dashes and Show
// Table of the curve plots. The dialogs work on the global design.
#include <QRect>
#include <span>

#include "analysis/energy/EnergyDlg.h"
#include "analysis/frame/ui/AnalysisDlgFrame.h"

class QCheckBox;
class QComboBox;
class QLabel;
class TNumberEdit;

class TEnergyDlgFrame : public TAnalysisDlgFrame {
    Q_OBJECT
public:
    // The Ray Pattern button: the ray distribution dialog, whose OK stores
    // the pattern at once; the label names it.
    void BtRayDistrClick();

protected:
    // The panel rows 0, 1, ... of the two columns; the client area is the
    // panel and the buttons below it.
    TEnergyDlgFrame(const char* componentName, const char* caption, int clientHeight, TEnergyDlg& logic,
                    QWidget* parent);

    enum class TColumn { Left, Right };
    // A number edit or a list with its label (named Lb + the control's name
    // without its kind) in a row of a column.
    TNumberEdit* AddEdit(TColumn column, int row, const char* name, const char* label, const char* mask,
                         const char* hint);
    QComboBox* AddList(TColumn column, int row, const char* name, const char* label,
                       std::span<const char* const> items, const char* hint);
    // The back focal distance in the left column's first row, the field
    // list (where the dialog has one) and the wavelength list in the right
    // column's first rows, and the Ray Pattern button with its label at y.
    void AddCommonControls(int rayPatternY);
    // The grid style list at the left column's row and the three check
    // boxes in a line at y.
    void AddCurveOptions(int gridRow, int checksY);

    void CommonToControls();
    void ControlsToCommon();
    void OptionsToControls(const TCurveOptions& options);
    void ControlsToOptions(TCurveOptions& options);

    // The client height of a dialog with four rows, the check boxes and the button.
    static constexpr int ClientHeight = 240;

private:
    QRect ControlRect(TColumn column, int row) const;
    void AddRowLabel(TColumn column, int row, const char* controlName, const char* label);
    void ShowRayPattern();

    TEnergyDlg& logic_;
    TNumberEdit* edBFL_ = nullptr;
    QComboBox* comboFLD_ = nullptr;
    QComboBox* comboWL_ = nullptr;
    QLabel* lbRayDistr_ = nullptr;
    QComboBox* comboGridType_ = nullptr;
    QCheckBox* cbUseVign_ = nullptr;
    QCheckBox* cbUseDashes_ = nullptr;
    QCheckBox* cbShowTable_ = nullptr;
};
