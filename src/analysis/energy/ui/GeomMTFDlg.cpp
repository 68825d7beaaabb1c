/*
 * One widget class serves both the MTF and the through-focus MTF settings. The flag given to the
 * constructor picks name, title and logic, and adds the defocus range and the focus density; both
 * transfer methods handle the shared controls first and stop there when the dialog is not
 * through-focus.
 */
#include "analysis/energy/ui/GeomMTFDlg.h"

#include <QComboBox>

#include "analysis/frame/ui/DialogControls.h"
#include "app/controls/ui/NumEdit.h"
#include "app/forms/ui/FormRegistry.h"

// The base class is set up before logic_, so name and title are chosen by the parameter and not by
// asking the logic.
TFrmGeomMTFDlg::TFrmGeomMTFDlg(bool throughFocus, QWidget* parent)
    : TEnergyDlgFrame(throughFocus ? "FrmGeomTFMTFDlg" : "FrmGeomMTFDlg",
                      throughFocus ? "Geometrical TF MTF Settings" : "Geometrical MTF Settings", ClientHeight, logic_, parent),
      logic_(throughFocus)
{
    AddCommonControls(140);
    edScale_ = AddEdit(TColumn::Left, 1, "EdScale", "Max Frequency", "0.00;-0.00", "Enter maximum spatial frequency [cycles/mm]");
    comboGridSize_ = AddList(TColumn::Left, 2, "ComboGridSize", "Grid Size", GridSize15Items, "Select counting grid size");
    AddCurveOptions(3, 110);
    if (throughFocus) {
        eddd_ = AddEdit(TColumn::Right, 2, "Eddd", "Defocus +/- in [mm]", "0.00;-0.00", "Enter defocus range");
        comboDensity_ = AddList(TColumn::Right, 3, "ComboDensity", "Focus Density", DensityItems, "Select number of focus steps");
    }
}

void TFrmGeomMTFDlg::LogicToControls()
{
    CommonToControls();
    edScale_->SetValue(logic_.EdScale);
    comboGridSize_->setCurrentIndex(logic_.ComboGridSize);
    OptionsToControls(logic_.Options);
    // The two controls below are created only for through-focus, so they must not be touched
    // otherwise.
    if (!logic_.ThroughFocus()) return;
    eddd_->SetValue(logic_.Eddd);
    comboDensity_->setCurrentIndex(logic_.ComboDensity);
}

void TFrmGeomMTFDlg::ControlsToLogic()
{
    ControlsToCommon();
    logic_.EdScale = ReadNumber(edScale_);
    logic_.ComboGridSize = comboGridSize_->currentIndex();
    ControlsToOptions(logic_.Options);
    // In the plain MTF dialog the logic keeps its defocus range and density as they were.
    if (!logic_.ThroughFocus()) return;
    logic_.Eddd = ReadNumber(eddd_);
    logic_.ComboDensity = comboDensity_->currentIndex();
}

bool ExecuteGeomMTFDlg(TDsgDataObj&)
{
    TFrmGeomMTFDlg dialog(false, FindMainForm());
    return dialog.Execute(nullptr);
}

// Differs from ExecuteGeomMTFDlg only in the flag, which must be true here for the two extra
// controls to exist.
bool ExecuteGeomTFMTFDlg(TDsgDataObj&)
{
    TFrmGeomMTFDlg dialog(true, FindMainForm());
    return dialog.Execute(nullptr);
}
