/*
 * Lays out the encircled-energy dialog and copies its values between the widgets and logic_. Most
 * values pass only in LogicToControls and ControlsToLogic, but a change of unit is handled at
 * once, because the scale factor means nothing without its unit.
 */
#include "analysis/energy/ui/GeomEEDlg.h"

#include <QComboBox>

#include "analysis/frame/ui/DialogControls.h"
#include "app/controls/ui/NumEdit.h"
#include "app/forms/ui/FormRegistry.h"

TFrmGeomEEDlg::TFrmGeomEEDlg(QWidget* parent)
    : TEnergyDlgFrame("FrmGeomEEDlg", "Geometrical Encircled Energy Settings", ClientHeight, logic_, parent)
{
    AddCommonControls(140);
    edScale_ = AddEdit(TColumn::Left, 1, "EdScale", "Scale Factor", "0.00;-0.00", "Enter length of the radius axis");
    comboGridSize_ = AddList(TColumn::Left, 2, "ComboGridSize", "Display Grid Size", GeomEEGridSizeItems, "Select counting grid size");
    AddCurveOptions(3, 110);
    comboUnits_ = AddList(TColumn::Right, 2, "ComboUnits", "Scale Units", GeomEEUnitItems, "Select scale units");
    comboData_ = AddList(TColumn::Right, 3, "ComboData", "Data", GeomEEDataItems, "Select plotted quantity");
    // The activated signal comes only from a choice by the user. Setting the list from code
    // doesn't send it, so filling the dialog can't convert the scale a second time.
    connect(comboUnits_, &QComboBox::activated, this, [this](int unit) { ComboUnitsChange(unit); });
}

void TFrmGeomEEDlg::LogicToControls()
{
    CommonToControls();
    // The number format comes from the logic and replaces the mask given in the constructor.
    edScale_->SetDisplayFormat(logic_.EdScale.Mask);
    edScale_->SetValue(logic_.EdScale.Value);
    comboUnits_->setCurrentIndex(logic_.EdScale.Unit);
    comboGridSize_->setCurrentIndex(logic_.ComboGridSize);
    comboData_->setCurrentIndex(logic_.ComboData);
    OptionsToControls(logic_.Options);
}

void TFrmGeomEEDlg::ControlsToLogic()
{
    ControlsToCommon();
    // The unit is not read here, since ComboUnitsChange has already passed it to the logic.
    logic_.EdScale.Value = ReadNumber(edScale_);
    logic_.ComboGridSize = comboGridSize_->currentIndex();
    logic_.ComboData = comboData_->currentIndex();
    ControlsToOptions(logic_.Options);
}

void TFrmGeomEEDlg::ComboUnitsChange(int unit)
{
    // Fetches the number as typed before the conversion; otherwise the logic would convert an
    // older value and the entry would be lost.
    logic_.EdScale.Value = ReadNumber(edScale_);
    logic_.UnitsChanged(unit);
    edScale_->SetValue(logic_.EdScale.Value);
    comboUnits_->setCurrentIndex(logic_.EdScale.Unit);
}

bool ExecuteGeomEEDlg(TDsgDataObj&)
{
    TFrmGeomEEDlg dialog(FindMainForm());
    return dialog.Execute(nullptr);
}
