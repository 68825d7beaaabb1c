/*
 * Builds and runs the settings dialog shared by the plots of wavefront error against focus, field
 * and wavelength. The axis decides in the constructor which controls are made; those an axis lacks
 * stay null, and the two transfer routines test for that. LogicToControls fills the widgets from
 * the logic and ControlsToLogic reads them back, while a change of the data list goes to the logic
 * at once through ComboDataChange. The Execute routines pick the logic type, the window class and
 * the axis, which have to agree.
 */
#include "analysis/wavefront/ui/WavefrontVersusDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include "analysis/frame/WindowDescriptor.h"
#include "analysis/frame/ui/DialogControls.h"
#include "app/controls/ui/NumEdit.h"
#include "app/forms/ui/FormRegistry.h"

namespace {

constexpr int LeftLabel = 5, LeftControl = 125, LeftWidth = 95;
constexpr int RightLabel = 230, RightControl = 315, RightWidth = 125;
constexpr int DialogWidth = 445, RowStep = 23, ChecksGap = 8, ButtonsHeight = 65;
constexpr const char* EditMask = "0.00000;-0.00000";

// Rows of the taller column. Focus has four on both sides, field three on the left and four on the
// right, wavelength three on both, so a control added to a column must be counted here too.
int Rows(TVersusAxis axis) { return axis == TVersusAxis::Wavelength ? 3 : 4; }

const char* DensityLabel(TVersusAxis axis)
{
    switch (axis) {
    case TVersusAxis::Field: return "Field Density";
    case TVersusAxis::Wavelength: return "Wave Density";
    default: return "Focus Density";
    }
}

// The field axis's polychromatic box takes a second row of check boxes.
int DialogHeight(TVersusAxis axis)
{
    // With 23 per row the height comes to 10 + 4*23 + 8 + 50 + 65 = 225 for field, 205 for focus
    // and 182 for wavelength.
    const int checks = axis == TVersusAxis::Field ? 50 : 30;
    return 10 + Rows(axis) * RowStep + ChecksGap + checks + ButtonsHeight;
}

}  // namespace

// The logic is a member of the derived class and not constructed yet, so this body neither reads
// it nor calls the pure virtual functions. The values arrive later through LogicToControls.
TFrmWavefrontVersusDlg::TFrmWavefrontVersusDlg(const char* componentName, const char* windowClass,
                                               TVersusAxis axis, TVersusPlotDlg& logic, QWidget* parent)
    : TAnalysisDlgFrame(componentName, WindowDescriptorOf(windowClass).DialogCaption.c_str(), DialogWidth,
                        DialogHeight(axis), logic, TButtons::Records, parent),
      logic_(logic), p_(PnSettings())
{
    edBFL_ = LeftEdit("Back Focal Length", "EdBFL", "Enter location of analysed focal plane");
    if (axis == TVersusAxis::Focus) eddd_ = LeftEdit("Defocus +/- in [mm]", "Eddd", "Enter lower and upper defocus");
    // Not made by LeftEdit, because the label is kept for greying and the value has no metric
    // unit.
    lbScale_ = AddLabel(p_, "LbScale", "Scale Factor [waves]", LeftLabel, leftY_ + 3);
    edScale_ = AddNumberEdit(p_, "EdScale", {LeftControl, leftY_, LeftWidth, 21}, EditMask, utNone,
                             "Enter scale factor in waves (0 = automatic)");
    leftY_ += RowStep;
    AddLabel(p_, "LbDensity", DensityLabel(axis), LeftLabel, leftY_ + 3);
    // The setting is the list index, not the number: index 0 is 10 points, index 9 is 100.
    comboDensity_ = AddComboList(p_, "ComboDensity", {LeftControl, leftY_, LeftWidth, 21},
                                 {"10", "20", "30", "40", "50", "60", "70", "80", "90", "100"}, "Select point number");
    if (axis != TVersusAxis::Wavelength) comboWL_ = RightList("Wavelength", "ComboWL", {}, "Select analysed wavelength");
    if (axis != TVersusAxis::Field) comboFLD_ = RightList("Field", "ComboFLD", {}, "Select analysed field");
    comboData_ = RightList("Data", "ComboData", {"RMS Wavefront", "PTV  Wavefront", "Strehl Ratio"},
                           "Select wavefront data");
    comboGridType_ = RightList("Grid Type", "ComboGridType", {"Solid", "Dotted", "Dashed"}, "Select grid style");
    if (axis == TVersusAxis::Field) {
        comboFieldDir_ = RightList("Field Direction", "ComboFieldDir", {"X Field", "Y Field"}, "Field direction");
        comboFieldDir_->setEnabled(false);
        // RightList forms the label's name as "Lb" plus the list's name, so this text must change
        // together with "ComboFieldDir".
        p_->findChild<QLabel*>("LbComboFieldDir")->setEnabled(false);
    }
    const int y = 10 + Rows(axis) * RowStep + ChecksGap;
    cbShowLimit_ = AddCheckBox(p_, "CbShowLimit", "Show Diffraction Limit", {5, y, 160, 17},
                               "Check for show diffraction limit");
    cbShowGrid_ = AddCheckBox(p_, "CbShowGrid", "Show Grid", {170, y, 85, 17}, "Show grid");
    cbUseDashes_ = AddCheckBox(p_, "CbUseDashes", "Use Dashes", {255, y, 90, 17}, "Draw the curves dashed");
    if (axis == TVersusAxis::Field)
        cbShowPolyChr_ = AddCheckBox(p_, "CbShowPolyChr", "Show Polychromatic", {5, y + 20, 160, 17},
                                     "Show the mean over the wavelengths");
    // Qt sends activated only for a choice by the user, so setCurrentIndex in LogicToControls does
    // not lead back into ComboDataChange.
    connect(comboData_, &QComboBox::activated, this, [this](int index) { ComboDataChange(index); });
}

TNumberEdit* TFrmWavefrontVersusDlg::LeftEdit(const char* label, const char* name, const char* hint)
{
    AddLabel(p_, (std::string("Lb") + name).c_str(), label, LeftLabel, leftY_ + 3);
    TNumberEdit* edit = AddNumberEdit(p_, name, {LeftControl, leftY_, LeftWidth, 21}, EditMask, utMetric, hint);
    // Each call takes the next row, so the order of calls in the constructor is the order on
    // screen.
    leftY_ += RowStep;
    return edit;
}

QComboBox* TFrmWavefrontVersusDlg::RightList(const char* label, const char* name,
                                             std::initializer_list<const char*> items, const char* hint)
{
    AddLabel(p_, (std::string("Lb") + name).c_str(), label, RightLabel, rightY_ + 3);
    QComboBox* combo = AddComboList(p_, name, {RightControl, rightY_, RightWidth, 21}, items, hint);
    rightY_ += RowStep;
    return combo;
}

void TFrmWavefrontVersusDlg::ShowScaleEnabled(bool enabled)
{
    edScale_->setEnabled(enabled);
    lbScale_->setEnabled(enabled);
}

void TFrmWavefrontVersusDlg::LogicToControls()
{
    if (comboFLD_) ShowComboList(comboFLD_, logic_.ComboFLD);
    if (comboWL_) ShowComboList(comboWL_, logic_.ComboWL);
    edBFL_->SetValue(logic_.EdBFL);
    if (eddd_) eddd_->SetValue(logic_.Eddd);
    edScale_->SetValue(logic_.EdScale.Value);
    // Uses the flag the logic already holds; DataChanged is not run here.
    ShowScaleEnabled(ScaleEnabled());
    comboDensity_->setCurrentIndex(logic_.ComboDensity);
    comboData_->setCurrentIndex(logic_.ComboData);
    comboGridType_->setCurrentIndex(logic_.ComboGridType);
    if (comboFieldDir_) comboFieldDir_->setCurrentIndex(logic_.ComboFieldDir);
    cbShowLimit_->setChecked(logic_.CbShowLimit);
    cbShowGrid_->setChecked(logic_.CbShowGrid);
    cbUseDashes_->setChecked(logic_.CbUseDashes);
    if (cbShowPolyChr_) cbShowPolyChr_->setChecked(logic_.CbShowPolyChr);
}

void TFrmWavefrontVersusDlg::ControlsToLogic()
{
    // The index is -1 when a list is empty and is stored as it is. Settings whose control the axis
    // lacks are left untouched.
    if (comboFLD_) logic_.ComboFLD.Index = comboFLD_->currentIndex();
    if (comboWL_) logic_.ComboWL.Index = comboWL_->currentIndex();
    logic_.EdBFL = ReadNumber(edBFL_);
    if (eddd_) logic_.Eddd = ReadNumber(eddd_);
    logic_.EdScale.Value = ReadNumber(edScale_);
    logic_.ComboDensity = comboDensity_->currentIndex();
    logic_.ComboData = comboData_->currentIndex();
    logic_.ComboGridType = comboGridType_->currentIndex();
    if (comboFieldDir_) logic_.ComboFieldDir = comboFieldDir_->currentIndex();
    logic_.CbShowLimit = cbShowLimit_->isChecked();
    logic_.CbShowGrid = cbShowGrid_->isChecked();
    logic_.CbUseDashes = cbUseDashes_->isChecked();
    if (cbShowPolyChr_) logic_.CbShowPolyChr = cbShowPolyChr_->isChecked();
}

void TFrmWavefrontVersusDlg::ComboDataChange(int index)
{
    logic_.ComboData = index;
    // The typed scale is taken over before DataChanged runs, because the edit is filled again from
    // the logic afterwards. Without this step the refill would replace the user's typing with the
    // older value.
    logic_.EdScale.Value = ReadNumber(edScale_);
    ShowScaleEnabled(DataChanged());
    edScale_->SetValue(logic_.EdScale.Value);
}

bool ExecuteWFvsFocusDlg(TDsgDataObj& design)
{
    // The class name selects the window descriptor that supplies the dialog's caption.
    TFrmWavefrontVersus<TWFvsFocusDlg> dialog("FrmWFvsFocusDlg", "TFrmWFvsFocus", TVersusAxis::Focus, design, FindMainForm());
    return dialog.Execute(&design);
}

bool ExecuteWFvsFieldDlg(TDsgDataObj& design)
{
    TFrmWavefrontVersus<TWFvsFieldDlg> dialog("FrmWFvsFieldDlg", "TFrmWFvsField", TVersusAxis::Field, design, FindMainForm());
    return dialog.Execute(&design);
}

bool ExecuteWFvsWLDlg(TDsgDataObj& design)
{
    TFrmWavefrontVersus<TWFvsWLDlg> dialog("FrmWFvsWLDlg", "TFrmWFvsWL", TVersusAxis::Wavelength, design, FindMainForm());
    return dialog.Execute(&design);
}
