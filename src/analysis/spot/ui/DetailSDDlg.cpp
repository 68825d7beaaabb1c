/*
 * Builds the settings dialog of the detail spot diagram and carries its values between the widgets
 * and logic_, the working state made from design. LogicToControls fills the widgets and
 * ControlsToLogic reads them back, so a new setting needs a line in both. Two values take their
 * own path: a new scale unit goes to logic_ at once through ComboUnitsChange, and the ray
 * pattern's name is renewed after the dialog that BtRayDistrClick opens.
 */
#include "analysis/spot/ui/DetailSDDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include "analysis/frame/ui/DialogControls.h"
#include "analysis/spot/ui/SpotDlgControls.h"
#include "app/controls/ui/NumEdit.h"
#include "app/forms/ui/FormRegistry.h"

namespace {

constexpr int LeftLabel = 5, LeftControl = 125, LeftWidth = 95;
// The left controls end at 125 + 95 = 220, ten short of the right labels; the right ones end at
// 305 + 130 = 435 of the width of 445.
constexpr int RightLabel = 230, RightControl = 305, RightWidth = 130;

}  // namespace

// Bases are initialised before members, so logic_ is not yet constructed when the base receives
// it: the base constructor may keep the reference but must not read through it.
TFrmDetailSDDlg::TFrmDetailSDDlg(const TDsgDataObj& design, QWidget* parent)
    : TAnalysisDlgFrame("FrmDetailSDDlg", " Detail Spot Diagram Settings", 445, 240, logic_, TButtons::Records, parent),
      logic_(design)
{
    QWidget* p = PnSettings();
    const auto left = [](int y) { return QRect(LeftControl, y, LeftWidth, 21); };
    const auto right = [](int y) { return QRect(RightControl, y, RightWidth, 21); };
    AddLabel(p, "LbBFL", "Back Focal Length", LeftLabel, 13);
    edBFL_ = AddNumberEdit(p, "EdBFL", left(10), "0.00000;-0.00000", utMetric, "Enter back focal length");
    AddLabel(p, "LbWL", "Wavelength", RightLabel, 13);
    // Created without entries; they depend on the design and come from logic_.ComboWL in
    // LogicToControls.
    comboWL_ = AddComboList(p, "ComboWL", right(10), {}, "Select wavelength");
    comboWL_->setMaxVisibleItems(10);
    AddLabel(p, "LbScale", "Scale Factor", LeftLabel, 36);
    edScale_ = AddNumberEdit(p, "EdScale", left(33), "0.0;-0.0", utNone, "Enter scale factor (0 = automatic)");
    AddLabel(p, "LbUnits", "Scale Units", RightLabel, 36);
    comboUnits_ = AddComboList(p, "ComboUnits", right(33), ScaleUnitItems,
                               "Select scale units");
    AddLabel(p, "LbField", "Field", LeftLabel, 59);
    comboFLD_ = AddComboList(p, "ComboFLD", left(56), {}, "Select field");
    AddLabel(p, "LbScaleAs", "Scale as", RightLabel, 59);
    comboScaleAs_ = AddComboList(p, "ComboScaleAs", right(56),
                                 ScaleAsItems,
                                 "Select reference marker");
    AddLabel(p, "LbColorBy", "Ray Color by", LeftLabel, 82);
    comboColorBy_ = AddComboList(p, "ComboColorBy", left(79), {"Field", "Wavelength"}, "Select ray color");
    AddLabel(p, "LbScalebarPos", "Position", RightLabel, 82);
    comboScalebarPos_ = AddComboList(p, "ComboScalebarPos", right(79), {"Top left", "Bottom right"},
                                     "Select scale bar position");
    cbShowFrame_ = AddCheckBox(p, "CbShowFrame", "Show Frame", {5, 110, 110, 17}, "Show frame around the plot");
    cbShowGrid_ = AddCheckBox(p, "CbShowGrid", "Show Grid", {125, 110, 95, 17}, "Show grid in each cell");
    cbUseSymbols_ = AddCheckBox(p, "CbUseSymbols", "Use Symbols", {230, 110, 110, 17}, "Draw rays as symbols");
    lbRayDistr_ = AddRayPatternButton(p, {5, 140}, {105, 145}, [this] { BtRayDistrClick(); });
    cbUseVign_ = AddCheckBox(p, "CbUseVign", "Vignetting", {185, 143, 95, 17});
    // Though hidden, the box still carries CbUseVign from LogicToControls back to ControlsToLogic,
    // so the setting passes through the dialog unchanged.
    cbUseVign_->setVisible(false);
    // activated reports only choices made by the user, so setting the list's index from code
    // starts no conversion of the scale.
    connect(comboUnits_, &QComboBox::activated, this, [this](int unit) { ComboUnitsChange(unit); });
}

void TFrmDetailSDDlg::LogicToControls()
{
    ShowComboList(comboFLD_, logic_.ComboFLD);
    ShowComboList(comboWL_, logic_.ComboWL);
    edBFL_->SetValue(logic_.EdBFL);
    ShowScaleEdit(edScale_, comboUnits_, logic_.EdScale);
    comboColorBy_->setCurrentIndex(logic_.ComboColorBy);
    comboScaleAs_->setCurrentIndex(logic_.ComboScaleAs);
    comboScalebarPos_->setCurrentIndex(logic_.ComboScalebarPos);
    cbShowFrame_->setChecked(logic_.CbShowFrame);
    cbShowGrid_->setChecked(logic_.CbShowGrid);
    cbUseSymbols_->setChecked(logic_.CbUseSymbols);
    cbUseVign_->setChecked(logic_.CbUseVign);
    ShowRayPatternName(lbRayDistr_, logic_.LbRayDistr);
}

void TFrmDetailSDDlg::ControlsToLogic()
{
    logic_.ComboFLD.Index = comboFLD_->currentIndex();
    logic_.ComboWL.Index = comboWL_->currentIndex();
    logic_.EdBFL = ReadNumber(edBFL_);
    // Only the number is read here; the unit already reached logic_ when it was chosen.
    logic_.EdScale.Value = ReadNumber(edScale_);
    logic_.ComboColorBy = comboColorBy_->currentIndex();
    logic_.ComboScaleAs = comboScaleAs_->currentIndex();
    logic_.ComboScalebarPos = comboScalebarPos_->currentIndex();
    logic_.CbShowFrame = cbShowFrame_->isChecked();
    logic_.CbShowGrid = cbShowGrid_->isChecked();
    logic_.CbUseSymbols = cbUseSymbols_->isChecked();
    logic_.CbUseVign = cbUseVign_->isChecked();
}

// The typed number is stored before UnitsChanged runs, because it still counts in the old unit; in
// the other order a number just typed would miss the conversion.
void TFrmDetailSDDlg::ComboUnitsChange(int unit) { ChangeScaleUnit(logic_, edScale_, comboUnits_, unit); }

void TFrmDetailSDDlg::BtRayDistrClick() { RunRayPatternButton(logic_, lbRayDistr_); }

bool ExecuteDetailSDDlg(TDsgDataObj& design)
{
    TFrmDetailSDDlg dialog(design, FindMainForm());
    return dialog.Execute(&design);
}
