/*
 * Builds the widgets of the combination plot dialog and copies values between them and logic_,
 * which holds the dialog's state without Qt. LogicToControls fills the widgets and ControlsToLogic
 * reads them back. Two actions bypass this pair and work on logic_ at once: choosing another scale
 * unit and pressing the ray pattern button. A new setting therefore needs a widget here and a line
 * in both copy methods.
 */
#include "analysis/spot/ui/CombPlotDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include "analysis/frame/ui/DialogControls.h"
#include "analysis/spot/ui/SpotDlgControls.h"
#include "app/controls/ui/NumEdit.h"
#include "app/forms/ui/FormRegistry.h"
#include "app/forms/ui/WidgetHelpers.h"

namespace {

// Wider than designed (410) so that the lists show their whole texts.
constexpr int LeftLabel = 5, LeftControl = 125, LeftWidth = 95;
// The right column ends at 300 + 135 = 435, which leaves 10 of the dialog's width of 445.
constexpr int RightLabel = 225, RightControl = 300, RightWidth = 135;

}  // namespace

// The base class receives logic_ before that member is constructed, so the base constructor may
// keep the reference but not use the object.
TFrmCombPlotDlg::TFrmCombPlotDlg(const TDsgDataObj& design, QWidget* parent)
    : TAnalysisDlgFrame("FrmCombPlotDlg", "Combination Plot Settings", 445, 265, logic_, TButtons::Records, parent),
      logic_(design)
{
    SetHint(this, "Combination plot settings");
    QWidget* p = PnSettings();
    // Both helpers take just the top edge: left(10) is the rectangle at x 125, y 10, 95 wide and
    // 21 high. Labels sit 4 lower than their controls to line up with the text.
    const auto left = [](int y) { return QRect(LeftControl, y, LeftWidth, 21); };
    const auto right = [](int y) { return QRect(RightControl, y, RightWidth, 21); };
    AddLabel(p, "LbBFL", "Back Focal Length", LeftLabel, 14);
    edBFL_ = AddNumberEdit(p, "EdBFL", left(10), "0.00000;-0.00000", utMetric, "Enter location of analysed focal plane");
    AddLabel(p, "LbWL", "Wavelength", RightLabel, 14);
    // Created empty, like the field list below: the entries depend on the design and come from
    // logic_ in LogicToControls.
    comboWL_ = AddComboList(p, "ComboWL", right(10), {}, "Select analysed wavelength");
    comboWL_->setMaxVisibleItems(10);
    AddLabel(p, "LbScale", "Scale Factor", LeftLabel, 37);
    edScale_ = AddNumberEdit(p, "EdScale", left(33), "0.0;-0.0", utNone, "Enter plot scale factor");
    AddLabel(p, "LbUnits", "Scale Units", RightLabel, 37);
    comboUnits_ = AddComboList(p, "ComboUnits", right(33), ScaleUnitItems, "Select scale units");
    AddLabel(p, "LbDensity", "Ray Density", LeftLabel, 60);
    // The logic keeps the position in this list, not the number shown: position 0 is "10" and
    // position 9 is "100". Changing the entries changes what a position stands for.
    comboDensity_ = AddComboList(p, "ComboDensity", left(56), {"10", "20", "30", "40", "50", "60", "70", "80", "90", "100"},
                                 "Select fan density");
    AddLabel(p, "LbScaleAs", "Scale as", RightLabel, 60);
    comboScaleAs_ = AddComboList(p, "ComboScaleAs", right(56), ScaleAsItems, "Select reference marker");
    AddLabel(p, "LbW", "Field", LeftLabel, 83);
    comboFLD_ = AddComboList(p, "ComboFLD", left(79), {}, "Select analysed field");
    AddLabel(p, "LbScalebarPos", "Position", RightLabel, 83);
    comboScalebarPos_ = AddComboList(p, "ComboScalebarPos", right(79), {"Top left", "Bottom right"},
                                     "Select scale bar position");
    cbShowFrame_ = AddCheckBox(p, "CbShowFrame", "Show Frame", {5, 110, 110, 17});
    cbShowGrid_ = AddCheckBox(p, "CbShowGrid", "Show Grid", {125, 110, 95, 17});
    cbShowLimit_ = AddCheckBox(p, "CbShowLimit", "Show Diffraction Limit", {225, 110, 180, 17});
    cbUseSymbols_ = AddCheckBox(p, "CbUseSymbols", "Use Symbols", {5, 135, 110, 17});
    cbUseDashes_ = AddCheckBox(p, "CbUseDashes", "Use Dashes", {125, 135, 95, 17});
    cbUseVign_ = AddCheckBox(p, "CbUseVign", "Vignetting", {225, 135, 95, 17});
    // The hidden box still takes part in both copy methods, so the vignetting value passes through
    // the dialog unchanged.
    cbUseVign_->setVisible(false);
    lbRayDistr_ = AddRayPatternButton(p, {5, 165}, {105, 171}, [this] { BtRayDistrClick(); });
    // The activated signal comes from a user's choice only. With currentIndexChanged, filling the
    // list in LogicToControls could start a conversion of a scale that is already in the right
    // unit.
    connect(comboUnits_, &QComboBox::activated, this, [this](int unit) { ComboUnitsChange(unit); });
}

void TFrmCombPlotDlg::LogicToControls()
{
    ShowComboList(comboFLD_, logic_.ComboFLD);
    ShowComboList(comboWL_, logic_.ComboWL);
    edBFL_->SetValue(logic_.EdBFL);
    // Value and unit are shown together, since the number has a meaning only in its unit.
    ShowScaleEdit(edScale_, comboUnits_, logic_.EdScale);
    comboDensity_->setCurrentIndex(logic_.ComboDensity);
    comboScaleAs_->setCurrentIndex(logic_.ComboScaleAs);
    comboScalebarPos_->setCurrentIndex(logic_.ComboScalebarPos);
    cbShowFrame_->setChecked(logic_.CbShowFrame);
    cbShowGrid_->setChecked(logic_.CbShowGrid);
    cbShowLimit_->setChecked(logic_.CbShowLimit);
    cbUseSymbols_->setChecked(logic_.CbUseSymbols);
    cbUseDashes_->setChecked(logic_.CbUseDashes);
    cbUseVign_->setChecked(logic_.CbUseVign);
    ShowRayPatternName(lbRayDistr_, logic_.LbRayDistr);
}

void TFrmCombPlotDlg::ControlsToLogic()
{
    logic_.ComboFLD.Index = comboFLD_->currentIndex();
    logic_.ComboWL.Index = comboWL_->currentIndex();
    logic_.EdBFL = ReadNumber(edBFL_);
    // Only the value is read back. The unit is left out because ComboUnitsChange hands a new one
    // to logic_ as soon as it is chosen.
    logic_.EdScale.Value = ReadNumber(edScale_);
    logic_.ComboDensity = comboDensity_->currentIndex();
    logic_.ComboScaleAs = comboScaleAs_->currentIndex();
    logic_.ComboScalebarPos = comboScalebarPos_->currentIndex();
    logic_.CbShowFrame = cbShowFrame_->isChecked();
    logic_.CbShowGrid = cbShowGrid_->isChecked();
    logic_.CbShowLimit = cbShowLimit_->isChecked();
    logic_.CbUseSymbols = cbUseSymbols_->isChecked();
    logic_.CbUseDashes = cbUseDashes_->isChecked();
    // The ray pattern's name is not read back either: its label is for display, and
    // RunRayPatternButton handles changes.
    logic_.CbUseVign = cbUseVign_->isChecked();
}

// Passes both widgets along with the logic, because a new unit also changes the number in the
// scale edit.
void TFrmCombPlotDlg::ComboUnitsChange(int unit) { ChangeScaleUnit(logic_, edScale_, comboUnits_, unit); }

void TFrmCombPlotDlg::BtRayDistrClick() { RunRayPatternButton(logic_, lbRayDistr_); }

// The dialog is built from the design as a const reference; only Execute receives it writable. The
// dialog lives on the stack for the length of the call, with the main form as parent, and the
// result of Execute is passed on.
bool ExecuteCombPlotDlg(TDsgDataObj& design)
{
    TFrmCombPlotDlg dialog(design, FindMainForm());
    return dialog.Execute(&design);
}
