/*
 * Builds the settings dialog shared by the through-focus fans and copies its values to and from
 * the logic, which the derived template holds. The flag units decides between a scale with a unit
 * list and one fixed in waves. A change of unit is handled at once by ComboUnitsChange, while the
 * other entries wait for ControlsToLogic. The two functions at the end run the dialog for the
 * tangential and the sagittal ray fans.
 */
#include "analysis/aberr/ui/ThroughFocusFansDlg.h"

#include <QCheckBox>
#include <QComboBox>

#include "analysis/frame/WindowDescriptor.h"
#include "analysis/frame/ui/DialogControls.h"
#include "app/controls/ui/NumEdit.h"
#include "app/forms/ui/FormRegistry.h"

namespace {

// Both columns leave 10 pixels after their controls: 125 + 95 = 220 before the labels at 230, and
// 305 + 130 = 435 before the edge at 445.
constexpr int LeftLabel = 5, LeftControl = 125, LeftWidth = 95;
constexpr int RightLabel = 230, RightControl = 305, RightWidth = 130;
constexpr int DialogWidth = 445, DialogHeight = 205;

}  // namespace

// The derived template's logic is constructed after this class, so nothing here may read it; the
// values arrive later through LogicToControls.
TFrmThroughFocusFansDlg::TFrmThroughFocusFansDlg(const char* componentName, const char* windowClass, bool units,
                                                 TThroughFocusFansDlg& logic, QWidget* parent)
    : TAnalysisDlgFrame(componentName, WindowDescriptorOf(windowClass).DialogCaption.c_str(), DialogWidth,
                        DialogHeight, logic, TButtons::Records, parent),
      logic_(logic)
{
    QWidget* p = PnSettings();
    const auto left = [](int y) { return QRect(LeftControl, y, LeftWidth, 21); };
    const auto right = [](int y) { return QRect(RightControl, y, RightWidth, 21); };
    AddLabel(p, "LbBFL", "Back Focal Length", LeftLabel, 13);
    edBFL_ = AddNumberEdit(p, "EdBFL", left(10), "0.00000;-0.00000", utMetric,
                           "Enter location of analysed focal plane");
    AddLabel(p, "LbWL", "Wavelength", RightLabel, 13);
    comboWL_ = AddComboList(p, "ComboWL", right(10), {}, "Select analysed wavelength");
    comboWL_->setMaxVisibleItems(10);
    AddLabel(p, "Lbdd", "Defocus +/- in [mm]", LeftLabel, 36);
    eddd_ = AddNumberEdit(p, "Eddd", left(33), "0.00000;-0.00000", utMetric, "Enter lower and upper defocus");
    AddLabel(p, "LbFLD", "Field", RightLabel, 36);
    comboFLD_ = AddComboList(p, "ComboFLD", right(33), {}, "Select analysed field");
    // With no unit list the label itself has to name the unit, waves.
    AddLabel(p, "LbScale", units ? "Scale Factor" : "Scale Factor [waves]", LeftLabel, 59);
    edScale_ = AddNumberEdit(p, "EdScale", left(56), "0.0;-0.0", utNone,
                             units ? "Enter scale factor" : "Enter scale  factor in waves");
    if (units) {
        AddLabel(p, "LbUnits", "Scale Units", RightLabel, 59);
        // The positions serve as the logic's unit numbers: 0 for microns, 1 for millimetres.
        // Reordering the items would make the list disagree with EdScale.Unit.
        comboUnits_ = AddComboList(p, "ComboUnits", right(56), {"Microns     [mc]", "Millimeters [mm]"},
                                   "Select scale units");
        // Connected only where the list exists. As activated is not sent by setCurrentIndex,
        // showing the unit in ShowScale does not start a second conversion.
        connect(comboUnits_, &QComboBox::activated, this, [this](int unit) { ComboUnitsChange(unit); });
    }
    AddLabel(p, "LbDensity", "Ray Number", LeftLabel, 82);
    // The logic stores the position, so 10 rays is index 0 and 100 rays is index 9.
    comboDensity_ = AddComboList(p, "ComboDensity", left(79),
                                 {"10", "20", "30", "40", "50", "60", "70", "80", "90", "100"}, "Select ray number");
    comboDensity_->setMaxVisibleItems(5);
    cbShowFrame_ = AddCheckBox(p, "CbShowFrame", "Show Frame", {5, 113, 95, 17}, "Show frame around the plot");
    cbShowLimit_ = AddCheckBox(p, "CbShowLimit", "Show Diffraction Limit", {105, 113, 160, 17},
                               "Check for show diffraction limit");
    cbShowGrid_ = AddCheckBox(p, "CbShowGrid", "Show Grid", {270, 113, 85, 17}, "Show grid in every cell");
    cbUseDashes_ = AddCheckBox(p, "CbUseDashes", "Use Dashes", {355, 113, 90, 17}, "Check for use dasces");
}

// Sets the format before the value, so that the number appears with the decimals of the unit in
// force. The null test covers the dialogs without a unit list.
void TFrmThroughFocusFansDlg::ShowScale()
{
    edScale_->SetDisplayFormat(logic_.EdScale.Mask);
    edScale_->SetValue(logic_.EdScale.Value);
    if (comboUnits_) comboUnits_->setCurrentIndex(logic_.EdScale.Unit);
}

void TFrmThroughFocusFansDlg::LogicToControls()
{
    ShowComboList(comboFLD_, logic_.ComboFLD);
    ShowComboList(comboWL_, logic_.ComboWL);
    edBFL_->SetValue(logic_.EdBFL);
    eddd_->SetValue(logic_.Eddd);
    ShowScale();
    comboDensity_->setCurrentIndex(logic_.ComboDensity);
    cbShowFrame_->setChecked(logic_.CbShowFrame);
    cbShowLimit_->setChecked(logic_.CbShowLimit);
    cbShowGrid_->setChecked(logic_.CbShowGrid);
    cbUseDashes_->setChecked(logic_.CbUseDashes);
}

// The unit is left out, since the logic already has it from ComboUnitsChange; the scale read here
// is taken to be in that unit.
void TFrmThroughFocusFansDlg::ControlsToLogic()
{
    logic_.ComboFLD.Index = comboFLD_->currentIndex();
    logic_.ComboWL.Index = comboWL_->currentIndex();
    logic_.EdBFL = ReadNumber(edBFL_);
    logic_.Eddd = ReadNumber(eddd_);
    logic_.EdScale.Value = ReadNumber(edScale_);
    logic_.ComboDensity = comboDensity_->currentIndex();
    logic_.CbShowFrame = cbShowFrame_->isChecked();
    logic_.CbShowLimit = cbShowLimit_->isChecked();
    logic_.CbShowGrid = cbShowGrid_->isChecked();
    logic_.CbUseDashes = cbUseDashes_->isChecked();
}

void TFrmThroughFocusFansDlg::ComboUnitsChange(int unit)
{
    // The logic converts its own copy of the scale, so the edit has to be read before the call.
    // ShowScale then replaces the typed number with the converted one and leaves the other fields,
    // which may hold unread entries, alone.
    logic_.EdScale.Value = ReadNumber(edScale_);
    logic_.UnitsChanged(unit);
    ShowScale();
}

bool ExecuteTangRADlg(TDsgDataObj& design)
{
    // The template only adds the logic object of the given type; the controls and the unit handler
    // come from its base. The design is given twice: here to build the logic, and to Execute for
    // storing the result.
    TFrmThroughFocusDlg<TTangRADlg> dialog("FrmTangRADlg", "TFrmTangRA", true, design, FindMainForm());
    return dialog.Execute(&design);
}

bool ExecuteSagRADlg(TDsgDataObj& design)
{
    // Differs from the tangential dialog only in its logic type and names; true again asks for the
    // unit list.
    TFrmThroughFocusDlg<TSagRADlg> dialog("FrmSagRADlg", "TFrmSagRA", true, design, FindMainForm());
    return dialog.Execute(&design);
}
