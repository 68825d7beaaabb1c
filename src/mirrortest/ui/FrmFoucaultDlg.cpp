/*
 * Lays out the Foucault settings on the common simulated-test dialog and adds the values that
 * dialog does not carry: the transverse shift, its maximum and three lists. Data moves in both
 * directions through logic_, which the base shares by reference; each override runs the base
 * transfer first and then its own five values.
 */
#include "mirrortest/ui/FrmFoucaultDlg.h"

#include <QComboBox>

#include "analysis/frame/ui/DialogControls.h"
#include "app/controls/ui/NumEdit.h"
#include "app/forms/ui/FormRegistry.h"

// The member logic_ is constructed after the base, so the base constructor may keep the reference
// but must not read through it.
TFrmFoucaultDlg::TFrmFoucaultDlg(QWidget* parent)
    : TFrmSimulatedTestDlg("FrmFoucaultDlg", TFoucaultDlg::Caption, 505, 305, logic_, parent)
{
    // The last pair is the column and the row, so {false, 0} and {true, 0} share the top row. The
    // address is where AddEdits leaves the new edit; only eddX_ and eddXmax_ belong to this class,
    // the others to the base.
    AddEdits({
        {"EdD1", "Mirror Diameter", "0.00;-0.00", utMetric, &edD1_, {false, 0}},
        {"EdF1", "Mirror Focal Length", "0.00;-0.00", utMetric, &edF1_, {false, 1}},
        {"EdE1", "Mirror Eccentricity", "0.000;-0.000", utConic, &edE1_, {false, 2}},
        {"EdSrcZ", "Source Location", "0.00;-0.00", utMetric, &edSrcZ_, {false, 3}},
        {"EddF", "KE Longitudinal Shift", "0.000;-0.000", utMetric, &eddF_, {true, 0}},
        {"EddFmax", "Max. Long. Shift -/+", "0.000;-0.000", utMetric, &eddFmax_, {true, 1}},
        {"EddX", "KE Transverse Shift", "0.000;-0.000", utMetric, &eddX_, {true, 2}},
        {"EddXmax", "Max. Trans. Shift -/+", "0.000;-0.000", utMetric, &eddXmax_, {true, 3}},
    });
    AddObstruction(4);
    comboFM_ = AddList("ComboFM", "Foucaultgram Type", {true, 4}, {"Single", "Through"}, "Select foucaultgram type");
    AddSourceType({true, 5});
    comboKD_ = AddList("ComboKD", "KE Orientation", {false, 6}, {"Horizontal", "Vertical"}, "Select knife-edge orientation");
    comboKE_ = AddList("ComboKE", "KE Approaches from", {true, 6}, {"Left", "Right"}, "Select knife-edge approach side");
    AddSourcePalette({false, 7});
    BoldLabels();
}

void TFrmFoucaultDlg::LogicToControls()
{
    TFrmSimulatedTestDlg::LogicToControls();
    eddX_->SetValue(logic_.EddX);
    eddXmax_->SetValue(logic_.EddXmax);
    comboFM_->setCurrentIndex(logic_.ComboFM);
    comboKD_->setCurrentIndex(logic_.ComboKD);
    comboKE_->setCurrentIndex(logic_.ComboKE);
}

void TFrmFoucaultDlg::ControlsToLogic()
{
    TFrmSimulatedTestDlg::ControlsToLogic();
    // A value added to this dialog needs a line here and its counterpart in LogicToControls.
    logic_.EddX = ReadNumber(eddX_);
    logic_.EddXmax = ReadNumber(eddXmax_);
    logic_.ComboFM = comboFM_->currentIndex();
    logic_.ComboKD = comboKD_->currentIndex();
    logic_.ComboKE = comboKE_->currentIndex();
}

bool ExecuteFoucaultDlg()
{
    TFrmFoucaultDlg dialog(FindMainForm());
    return dialog.Execute(nullptr);
}
