/*
 * Presents the vignetting settings as four lists and moves their selected positions to and from
 * logic_. Both transfer routines handle the shared controls first and then the four lists, so a
 * new list needs a line in each.
 */
#include "analysis/energy/ui/VignettingDlg.h"

#include <QComboBox>

#include "app/forms/ui/FormRegistry.h"

// The base receives logic_ before that member is constructed and must not read it yet.
TFrmVignettingDlg::TFrmVignettingDlg(QWidget* parent)
    : TEnergyDlgFrame("FrmVignettingDlg", "Vignetting Settings", 185, logic_, parent)
{
    AddCommonControls(87);  // under the three rows; no check boxes
    comboDensity_ = AddList(TColumn::Left, 1, "ComboDensity", "Field Density", DensityItems, "Select number of field steps");
    comboGridType_ = AddList(TColumn::Left, 2, "ComboGridType", "Grid Type", VignGridTypeItems, "Select grid type");
    comboVign_ = AddList(TColumn::Right, 1, "ComboVign", "Vignetting vs.", VignItems, "Select horizontal axis");
    comboPlotType_ = AddList(TColumn::Right, 2, "ComboPlotType", "Plot Type", VignPlotTypeItems, "Select plotted quantity");
}

void TFrmVignettingDlg::LogicToControls()
{
    CommonToControls();
    comboDensity_->setCurrentIndex(logic_.ComboDensity);
    comboVign_->setCurrentIndex(logic_.ComboVign);
    comboPlotType_->setCurrentIndex(logic_.ComboPlotType);
    comboGridType_->setCurrentIndex(logic_.ComboGridType);
}

void TFrmVignettingDlg::ControlsToLogic()
{
    ControlsToCommon();
    // An index of -1 would mean that nothing is selected; it is stored unchecked.
    logic_.ComboDensity = comboDensity_->currentIndex();
    logic_.ComboVign = comboVign_->currentIndex();
    logic_.ComboPlotType = comboPlotType_->currentIndex();
    logic_.ComboGridType = comboGridType_->currentIndex();
}

bool ExecuteVignettingDlg(TDsgDataObj&)
{
    // The dialog lives for this one call, and the design argument is not used.
    TFrmVignettingDlg dialog(FindMainForm());
    return dialog.Execute(nullptr);
}
