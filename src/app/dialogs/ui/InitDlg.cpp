/*
 * Builds the settings page in code and copies values between its controls and the logic object.
 * LogicToControls and ControlsToLogic are mirror images, so a new setting needs a line in both.
 * The central obstruction is the exception to plain copying: its number depends on the unit chosen
 * beside it, so a change of unit goes through the logic at once and the number is shown again.
 */
#include "app/dialogs/ui/InitDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>

#include "analysis/frame/ui/DialogControls.h"
#include "app/controls/ui/NumEdit.h"
#include "app/dialogs/ui/ToolControls.h"
#include "app/forms/ui/FormRegistry.h"

namespace {

// The page has two columns, each with its own x for labels and controls; the rows are 23 apart.
constexpr int LeftLabel = 8, LeftControl = 120, LeftWidth = 75;
constexpr int RightLabel = 210, RightControl = 288, RightWidth = 92;

}  // namespace

TFrmInitDlg::TFrmInitDlg(QWidget* parent)
    : TAnalysisDlgFrame("FrmInitDlg", TInitDlg::Caption, 385, 210, logic_, TButtons::Records, parent)
{
    SetHint(this, "Initial settings of the analyses");
    QWidget* p = PnSettings();
    const auto left = [](int y) { return QRect(LeftControl, y, LeftWidth, 21); };
    const auto right = [](int y) { return QRect(RightControl, y, RightWidth, 21); };
    AddLabel(p, "LbBFL", "Back Focal Length", LeftLabel, 11);
    edBFL_ = AddNumberEdit(p, "EdBFL", left(8), "0.00;-0.00", utMetric, "Enter location of analysed focal plane");
    AddLabel(p, "Lbdd", "Defocus +/- in [mm]", LeftLabel, 34);
    eddd_ = AddNumberEdit(p, "Eddd", left(31), "0.00;-0.00", utMetric, "Enter upper and lower defocus");
    AddLabel(p, "LbCO", "Central Obstruction", LeftLabel, 57);
    edCO_ = AddSpinEdit(p, "EdCO", left(54), 0, 1000, 1, "Enter central obstruction diameter");
    // The radio buttons carry no caption of their own; separate labels stand beside them, so
    // ShowUnit can grey the text of the unit not in use while both buttons stay clickable.
    rbMM_ = AddRadioButton(p, "RbMM", "", {LeftControl, 79, 17, 17}, "Set central obstruction diameter in [mm]");
    lbMM_ = AddLabel(p, "LbMM", "in mm", LeftControl + 19, 80);
    rbPercent_ = AddRadioButton(p, "RbPercent", "", {LeftControl + 60, 79, 17, 17}, "Set central obstruction diameter in [%]");
    lbPercent_ = AddLabel(p, "LbPercent", "in %", LeftControl + 79, 80);
    AddLabel(p, "LbGridType", "Grid Type", RightLabel, 11);
    comboGridType_ = AddComboList(p, "ComboGridType", right(8), {"None", "Dotted", "Dashed", "Solid"}, "Select grid type");
    AddLabel(p, "LbHCOrient", "Print", RightLabel, 34);
    comboPrint_ = AddComboList(p, "ComboPrint", right(31), {"Portrait", "Landscape"}, "Select hard copy orientation");
    AddLabel(p, "LbRayTrace", "Ray Trace by", RightLabel, 57);
    // The logic holds the index of the chosen item, so reordering the items of this or the other
    // lists would change what a stored choice means.
    comboRayTrace_ = AddComboList(p, "ComboRayTrace", right(54), {"Herzberger", "Feder", "Smith"},
                                  "Select ray trace method: Herzberger, Feder or Smith");
    // Places a check box by column and row: column 2, row 1 lands at x = 8 + 250 = 258 and y = 102
    // + 20 = 122.
    const auto check = [p](const char* name, const char* caption, int column, int row, const char* hint) {
        return AddCheckBox(p, name, caption, {LeftLabel + column * 125, 102 + row * 20, 120, 17}, hint);
    };
    cbAutoInit_ = check("CbAutoInit", "Autoinit", 0, 0, "Check for automaticaly initialization on start");
    cbAutofocus_ = check("CbAutofocus", "Autofocus", 1, 0, "Check for automaticaly focusing on start");
    cbUseSymbols_ = check("CbUseSymbols", "Use Symbols", 2, 0, "Chech for use grid");
    cbUseDashes_ = check("CbUseDashes", "Use Dashes", 0, 1, "Check for use symbols");
    cbVign_ = check("CbVign", "Use Vignetting", 1, 1, "Check for use vugnetting");
    cbPrnToFit_ = check("CbPrnToFit", "Use Print To Fit", 2, 1, "Check for full page print");
    // The clicked signal comes from the user and not from setChecked, so ShowUnit can set the
    // buttons without starting another change of unit.
    connect(rbMM_, &QRadioButton::clicked, this, [this] { SelectPercent(false); });
    connect(rbPercent_, &QRadioButton::clicked, this, [this] { SelectPercent(true); });
}

// Shows the unit and its number together, since the number means nothing without the unit. Used
// both on loading and after a switch.
void TFrmInitDlg::ShowUnit()
{
    rbMM_->setChecked(!logic_.RbPercent);
    rbPercent_->setChecked(logic_.RbPercent);
    lbMM_->setEnabled(!logic_.RbPercent);
    lbPercent_->setEnabled(logic_.RbPercent);
    edCO_->setValue(logic_.EdCO);
}

void TFrmInitDlg::SelectPercent(bool percent)
{
    // The number on screen is taken over first, so that the logic switches the unit of what the
    // user has typed. Only this value is read: the clicked button is already checked, and a full
    // ControlsToLogic would set RbPercent to the new unit before the logic is told of the switch.
    logic_.EdCO = edCO_->value();
    logic_.SelectPercent(percent);
    ShowUnit();
}

void TFrmInitDlg::LogicToControls()
{
    edBFL_->SetValue(logic_.EdBFL);
    eddd_->SetValue(logic_.Eddd);
    ShowUnit();
    comboGridType_->setCurrentIndex(logic_.ComboGridType);
    comboPrint_->setCurrentIndex(logic_.ComboPrint);
    comboRayTrace_->setCurrentIndex(logic_.ComboRayTrace);
    cbAutoInit_->setChecked(logic_.CbAutoInit);
    cbAutofocus_->setChecked(logic_.CbAutofocus);
    cbUseSymbols_->setChecked(logic_.CbUseSymbols);
    cbUseDashes_->setChecked(logic_.CbUseDashes);
    cbVign_->setChecked(logic_.CbVign);
    cbPrnToFit_->setChecked(logic_.CbPrnToFit);
}

void TFrmInitDlg::ControlsToLogic()
{
    logic_.EdBFL = ReadNumber(edBFL_);
    logic_.Eddd = ReadNumber(eddd_);
    logic_.EdCO = edCO_->value();
    // The unit is assigned directly, not through SelectPercent, because the number just read
    // already belongs to the checked unit.
    logic_.RbPercent = rbPercent_->isChecked();
    logic_.ComboGridType = comboGridType_->currentIndex();
    logic_.ComboPrint = comboPrint_->currentIndex();
    logic_.ComboRayTrace = comboRayTrace_->currentIndex();
    logic_.CbAutoInit = cbAutoInit_->isChecked();
    logic_.CbAutofocus = cbAutofocus_->isChecked();
    logic_.CbUseSymbols = cbUseSymbols_->isChecked();
    logic_.CbUseDashes = cbUseDashes_->isChecked();
    logic_.CbVign = cbVign_->isChecked();
    logic_.CbPrnToFit = cbPrnToFit_->isChecked();
}

bool ExecuteInitDlg()
{
    TFrmInitDlg dialog(FindMainForm());
    return dialog.Execute(nullptr);
}
