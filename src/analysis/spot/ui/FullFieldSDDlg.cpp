/*
 * Builds the settings dialog of the full field spot diagram and moves its values between the
 * widgets and logic_. Unlike dialogs that are given a design, logic_ is default-constructed here
 * and Execute gets a null pointer. LogicToControls and ControlsToLogic mirror each other, except
 * that the scale unit and the ray pattern's name reach logic_ through their own handlers as soon
 * as the user changes them.
 */
#include "analysis/spot/ui/FullFieldSDDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include "analysis/frame/ui/DialogControls.h"
#include "analysis/spot/ui/SpotDlgControls.h"
#include "app/controls/ui/NumEdit.h"
#include "app/forms/ui/FormRegistry.h"
#include "app/forms/ui/WidgetHelpers.h"

namespace {

// Wider than designed (362) so that the lists show their whole texts.
constexpr int LeftLabel = 5, LeftControl = 120, LeftWidth = 60;
// The right controls end at 262 + 133 = 395, five short of the frame's width of 400; widening them
// further needs a wider frame.
constexpr int RightLabel = 190, RightControl = 262, RightWidth = 133;

}  // namespace

// The base is given logic_ before that member's constructor has run, so it can only bind the
// reference at this point. The widgets get their values later, in LogicToControls.
TFrmFullFieldSDDlg::TFrmFullFieldSDDlg(QWidget* parent)
    : TAnalysisDlgFrame("FrmFullFieldSDDlg", " Full Field Spot Diagram Settings", 400, 175, logic_, TButtons::Records,
                        parent)
{
    SetHint(this, "Full field spot diagram settings");
    SetHint(PnSettings(), "Detail spot diagram settings");
    QWidget* p = PnSettings();
    const auto left = [](int y) { return QRect(LeftControl, y, LeftWidth, 21); };
    const auto right = [](int y) { return QRect(RightControl, y, RightWidth, 21); };
    AddLabel(p, "LbBFL", "Back Focal Length", LeftLabel, 14);
    edBFL_ = AddNumberEdit(p, "EdBFL", left(10), "0.00000;-0.00000", utMetric, "Enter location of analysed focal plane");
    AddLabel(p, "LbW", "Max Half Field", LeftLabel, 36);
    edW_ = AddNumberEdit(p, "EdW", left(32), "0.00;-0.00", utNone, "Enter maximal half field");
    AddLabel(p, "LbScale", "Scale Factor", LeftLabel, 58);
    edScale_ = AddNumberEdit(p, "EdScale", left(54), "0.0;-0.0", utNone, "Enter plot scale factor");
    AddLabel(p, "LbWL", "Wavelength", RightLabel, 14);
    comboWL_ = AddComboList(p, "ComboWL", right(10), {}, "Select analysed wavelength");
    comboWL_->setMaxVisibleItems(10);
    AddLabel(p, "LbUnits", "Scale Units", RightLabel, 37);
    comboUnits_ = AddComboList(p, "ComboUnits", right(32), ScaleUnitItems, "Select scale units");
    AddLabel(p, "LbScaleAs", "Scale as", RightLabel, 58);
    // A list of its own instead of ScaleAsItems: the first seven entries agree, but the last,
    // index 7, is Photo Limit and not User Limit. The choice is stored as a bare index, so
    // reordering the entries would change what a stored number selects.
    comboScaleAs_ = AddComboList(p, "ComboScaleAs", right(54),
                                 {"None", "Cross", "Circle", "Square", "Hor. Bar", "Ver. Bar", "Airy Disk", "Photo Limit"},
                                 "Select scale units");
    lbRayDistr_ = AddRayPatternButton(p, {5, 80}, {101, 86}, [this] { BtRayDistrClick(); });
    cbUseVign_ = AddCheckBox(p, "CbUseVign", "Vignetting", {RightLabel, 85, 85, 17}, "Check for use vignetting ");
    // The offset of 90 clears the box before it: that one spans 190 to 275, this one 280 to 360.
    cbUseSymbols_ = AddCheckBox(p, "CbUseSymbols", "Symbols", {RightLabel + 90, 85, 80, 17}, "Check for use symbols ");
    connect(comboUnits_, &QComboBox::activated, this, [this](int unit) { ComboUnitsChange(unit); });
}

void TFrmFullFieldSDDlg::LogicToControls()
{
    ShowComboList(comboWL_, logic_.ComboWL);
    edBFL_->SetValue(logic_.EdBFL);
    edW_->SetValue(logic_.EdW);
    ShowScaleEdit(edScale_, comboUnits_, logic_.EdScale);
    comboScaleAs_->setCurrentIndex(logic_.ComboScaleAs);
    cbUseVign_->setChecked(logic_.CbUseVign);
    cbUseSymbols_->setChecked(logic_.CbUseSymbols);
    ShowRayPatternName(lbRayDistr_, logic_.LbRayDistr);
}

void TFrmFullFieldSDDlg::ControlsToLogic()
{
    logic_.ComboWL.Index = comboWL_->currentIndex();
    logic_.EdBFL = ReadNumber(edBFL_);
    logic_.EdW = ReadNumber(edW_);
    // Value alone is replaced, so the unit kept in EdScale stays as the last ComboUnitsChange or
    // the initial state left it.
    logic_.EdScale.Value = ReadNumber(edScale_);
    logic_.ComboScaleAs = comboScaleAs_->currentIndex();
    logic_.CbUseVign = cbUseVign_->isChecked();
    logic_.CbUseSymbols = cbUseSymbols_->isChecked();
}

void TFrmFullFieldSDDlg::ComboUnitsChange(int unit) { ChangeScaleUnit(logic_, edScale_, comboUnits_, unit); }

void TFrmFullFieldSDDlg::BtRayDistrClick() { RunRayPatternButton(logic_, lbRayDistr_); }

// The parameter stays unnamed because the logic takes no design; it keeps the signature in line
// with the other spot dialogs.
bool ExecuteFullFieldSDDlg(TDsgDataObj&)
{
    TFrmFullFieldSDDlg dialog(FindMainForm());
    return dialog.Execute(nullptr);
}
