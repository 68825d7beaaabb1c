/*
 * Builds the settings dialog shared by the aberration fans in two columns and copies its values to
 * and from the logic. The logic object belongs to the derived dialog and is reached through a
 * reference. ShowScale stands apart from LogicToControls so that a derived dialog can refresh the
 * scale alone after a change of unit.
 */
#include "analysis/aberr/ui/FanPairDlg.h"

#include <QCheckBox>
#include <QComboBox>

#include "analysis/frame/ui/DialogControls.h"
#include "app/controls/ui/NumEdit.h"

namespace {

// The left controls end at 125 + 95 = 220, 10 before the right labels; the right ones end at 305 +
// 130 = 435, 10 before the dialog's edge.
constexpr int LeftLabel = 5, LeftControl = 125, LeftWidth = 95;
constexpr int RightLabel = 230, RightControl = 305, RightWidth = 130;
constexpr int DialogWidth = 445, DialogHeight = 200;

}  // namespace

// The logic is a member of the derived class and is not yet constructed here, so this constructor
// may bind the reference but not read from it. That is why units comes as a parameter and the
// field and wavelength lists start empty.
TFrmFanPairDlg::TFrmFanPairDlg(const char* componentName, const char* caption, TFanPairDlg& logic, bool units,
                               QWidget* parent)
    : TAnalysisDlgFrame(componentName, caption, DialogWidth, DialogHeight, logic, TButtons::Records, parent),
      logic_(logic)
{
    QWidget* p = PnSettings();
    const auto left = [](int y) { return QRect(LeftControl, y, LeftWidth, 21); };
    const auto right = [](int y) { return QRect(RightControl, y, RightWidth, 21); };
    AddLabel(p, "LbBFL", "Back Focal Length", LeftLabel, 13);
    edBFL_ = AddNumberEdit(p, "EdBFL", left(10), "0.00000;-0.00000", utMetric, "Enter back focal length");
    AddLabel(p, "LbWL", "Wavelength", RightLabel, 13);
    comboWL_ = AddComboList(p, "ComboWL", right(10), {}, "Select wavelength");
    comboWL_->setMaxVisibleItems(10);
    AddLabel(p, "LbScale", "Scale Factor", LeftLabel, 36);
    edScale_ = AddNumberEdit(p, "EdScale", left(33), "0.0;-0.0", utNone, "Enter scale factor (0 = automatic)");
    AddLabel(p, "LbField", "Field", RightLabel, 36);
    comboFLD_ = AddComboList(p, "ComboFLD", right(33), {}, "Select field");
    AddLabel(p, "LbDensity", "Ray Density", LeftLabel, 59);
    // The logic keeps the index and not the number: index 0 is 10 rays, index 4 is 50. Inserting
    // an item would change the meaning of stored indexes.
    comboDensity_ = AddComboList(p, "ComboDensity", left(56),
                                 {"10", "20", "30", "40", "50", "60", "70", "80", "90", "100"}, "Select ray density");
    // Without units comboUnits_ stays null, which ShowScale tests. The order of the items must
    // match the logic's unit numbers, as EdScale.Unit is used directly as the index.
    if (units) {
        AddLabel(p, "LbUnits", "Scale Units", RightLabel, 59);
        comboUnits_ = AddComboList(p, "ComboUnits", right(56),
                                   {"Microns     [mc]", "Millimeters [mm]", "Airy Disks  [AD]"}, "Select scale units");
    }
    cbShowFrame_ = AddCheckBox(p, "CbShowFrame", "Show Frame", {5, 88, 110, 17}, "Show frame around the plot");
    cbShowGrid_ = AddCheckBox(p, "CbShowGrid", "Show Grid", {125, 88, 95, 17}, "Show grid in each fan");
    cbUseDashes_ = AddCheckBox(p, "CbUseDashes", "Use Dashes", {230, 88, 110, 17}, "Draw each wavelength dashed");
    cbVignetting_ = AddCheckBox(p, "CbVignetting", "Vignetting", {5, 111, 110, 17}, "Use vignetting");
    cbShowLimit_ = AddCheckBox(p, "CbShowLimit", "Show Diffraction Limit", {125, 111, 200, 17},
                               "Check for show diffraction limit");
}

void TFrmFanPairDlg::ShowScale()
{
    // The format goes in first, so that the value is shown with the decimals of its own unit.
    edScale_->SetDisplayFormat(logic_.EdScale.Mask);
    edScale_->SetValue(logic_.EdScale.Value);
    if (comboUnits_) comboUnits_->setCurrentIndex(logic_.EdScale.Unit);
}

void TFrmFanPairDlg::LogicToControls()
{
    ShowComboList(comboFLD_, logic_.ComboFLD);
    ShowComboList(comboWL_, logic_.ComboWL);
    edBFL_->SetValue(logic_.EdBFL);
    ShowScale();
    comboDensity_->setCurrentIndex(logic_.ComboDensity);
    cbShowFrame_->setChecked(logic_.CbShowFrame);
    cbShowGrid_->setChecked(logic_.CbShowGrid);
    cbUseDashes_->setChecked(logic_.CbUseDashes);
    cbVignetting_->setChecked(logic_.CbVignetting);
    cbShowLimit_->setChecked(logic_.CbShowLimit);
}

// The unit list is not read here. A new unit has to go through the logic together with a converted
// scale; taking over the index alone would leave the old number under the new unit.
void TFrmFanPairDlg::ControlsToLogic()
{
    logic_.ComboFLD.Index = comboFLD_->currentIndex();
    logic_.ComboWL.Index = comboWL_->currentIndex();
    logic_.EdBFL = ReadNumber(edBFL_);
    logic_.EdScale.Value = ReadNumber(edScale_);
    logic_.ComboDensity = comboDensity_->currentIndex();
    logic_.CbShowFrame = cbShowFrame_->isChecked();
    logic_.CbShowGrid = cbShowGrid_->isChecked();
    logic_.CbUseDashes = cbUseDashes_->isChecked();
    logic_.CbVignetting = cbVignetting_->isChecked();
    logic_.CbShowLimit = cbShowLimit_->isChecked();
}
