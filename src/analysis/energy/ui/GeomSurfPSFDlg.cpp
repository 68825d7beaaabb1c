/*
 * Shows the surface PSF settings as controls and carries their values to and from logic_. The
 * constructor creates the controls once; LogicToControls and ControlsToLogic are then the two
 * directions of one mapping, so a setting needs its line in both. Each call of
 * ExecuteGeomSurfPSFDlg builds a dialog for a single run.
 */
#include "analysis/energy/ui/GeomSurfPSFDlg.h"

#include <QCheckBox>
#include <QComboBox>

#include "analysis/frame/ui/DialogControls.h"
#include "app/controls/ui/NumEdit.h"
#include "app/forms/ui/FormRegistry.h"

// The base is constructed before logic_, so its constructor may keep the address of logic_ but
// must not read values from it.
TFrmGeomSurfPSFDlg::TFrmGeomSurfPSFDlg(QWidget* parent)
    : TEnergyDlgFrame("FrmGeomSurfPSFDlg", " Surface Geometrical PSF Settings", ClientHeight, logic_, parent)
{
    // The argument clears the check boxes below, which end at 110 + 17 = 127.
    AddCommonControls(140);
    edADNum_ = AddEdit(TColumn::Left, 1, "EdADNum", "Limit in AD Units", "0.00;-0.00",
                       "Enter half width of the grid in Airy disk radii");
    edScale_ = AddEdit(TColumn::Left, 2, "EdScale", "Scale Factor", "0.00;-0.00", "Enter height factor of the surfaces");
    comboGridSize_ = AddList(TColumn::Left, 3, "ComboGridSize", "Grid Size", GridSize15Items, "Select counting grid size");
    comboRotation_ = AddList(TColumn::Right, 2, "ComboRotation", "Rotation", RotationItems, "Select view rotation");
    cbUseVign_ = AddCheckBox(PnSettings(), "CbUseVign", "Vignetting", {5, 110, 110, 17}, "Mark vignetted rays");
    cbPolyChrScale_ = AddCheckBox(PnSettings(), "CbPolyChrScale", "Use Polychromatic Scaling", {125, 110, 200, 17},
                                  "Draw all wavelengths on one count scale");
}

void TFrmGeomSurfPSFDlg::LogicToControls()
{
    CommonToControls();
    edADNum_->SetValue(logic_.EdADNum);
    edScale_->SetValue(logic_.EdScale);
    // The list position itself is the setting, so reordering GridSize15Items would change what a
    // stored index selects.
    comboGridSize_->setCurrentIndex(logic_.ComboGridSize);
    comboRotation_->setCurrentIndex(logic_.ComboRotation);
    cbUseVign_->setChecked(logic_.CbUseVign);
    cbPolyChrScale_->setChecked(logic_.CbPolyChrScale);
}

void TFrmGeomSurfPSFDlg::ControlsToLogic()
{
    ControlsToCommon();
    logic_.EdADNum = ReadNumber(edADNum_);
    logic_.EdScale = ReadNumber(edScale_);
    logic_.ComboGridSize = comboGridSize_->currentIndex();
    logic_.ComboRotation = comboRotation_->currentIndex();
    logic_.CbUseVign = cbUseVign_->isChecked();
    logic_.CbPolyChrScale = cbPolyChrScale_->isChecked();
}

bool ExecuteGeomSurfPSFDlg(TDsgDataObj&)
{
    // The design parameter stays unused, and Execute gets no design either.
    TFrmGeomSurfPSFDlg dialog(FindMainForm());
    return dialog.Execute(nullptr);
}
