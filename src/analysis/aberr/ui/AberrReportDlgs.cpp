/*
 * Lays out the three report dialogs by hand and carries values between their controls and their
 * logic objects. LogicToControls fills the controls from logic_, and ControlsToLogic writes the
 * entries back. The aberration table dialog also acts while it is open: a click on a unit or on
 * the ray pattern button goes to the logic at once, and only the controls it affects are shown
 * again. The Execute functions at the end each run one dialog over the main form.
 */
#include "analysis/aberr/ui/AberrReportDlgs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <tuple>
#include <utility>

#include "analysis/aberr/ui/AberrCurveDlgs.h"
#include "analysis/frame/ui/DialogControls.h"
#include "analysis/spot/ui/RayDistrDlg.h"
#include "app/controls/ui/NumEdit.h"
#include "app/forms/ui/FormRegistry.h"
#include "app/forms/ui/WidgetHelpers.h"
#include "platform/Cp1252.h"
#include "platform/VironApplication.h"

namespace {

constexpr int Label = 10, Control = 120, ControlWidth = 150;  // the one column of the Seidel and Aberrator dialogs
// A dialog of n rows is 20 + 23 * n high before PlainButtons is added: 66 for the two rows of the
// Seidel dialog, 112 for the four of the Aberrator dialog. A new row needs 23 more in the
// constructor's height.
constexpr int PlainWidth = 300, PlainButtons = 35, RowHeight = 23;

// Controls are 21 high on a pitch of 23, which leaves 2 pixels between them. Row 2 starts at 10 +
// 46 = 56 and its label at 59, 3 lower, to line up with the text in the control.
QRect Row(int row) { return {Control, 10 + RowHeight * row, ControlWidth, 21}; }
int RowLabel(int row) { return 13 + RowHeight * row; }

// The label starts empty and gets its text from ShowText. The palette is a changed copy of the
// label's own, so the other colours stay as they were.
QLabel* BlueLabel(QWidget* parent, const char* name, int x, int y)
{
    QLabel* label = AddLabel(parent, name, "", x, y);
    QPalette blue = label->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    label->setPalette(blue);
    return label;
}

// The logic's text is in code page 1252 and has to be converted for Qt. The label stands at a
// fixed place outside a layout, so it must be resized to each new text or a longer one would be
// cut off.
void ShowText(QLabel* label, const std::string& text)
{
    label->setText(FromCp1252(text));
    label->adjustSize();
}

}  // namespace

// The base class is built before logic_, so during its constructor it can take the reference but
// must not read through it.
TFrmSTOCDlg::TFrmSTOCDlg(QWidget* parent)
    : TAnalysisDlgFrame("FrmSTOCDlg", TSTOCDlg::Caption, PlainWidth, 66 + PlainButtons, logic_, TButtons::Plain, parent)
{
    QWidget* p = PnSettings();
    AddLabel(p, "LbFLD", "Field", Label, RowLabel(0));
    // The list is made empty; its items come from the logic when LogicToControls runs.
    comboFLD_ = AddComboList(p, "ComboFLD", Row(0), {}, "Select field");
    AddLabel(p, "LbWL", "Wavelength", Label, RowLabel(1));
    comboWL_ = AddComboList(p, "ComboWL", Row(1), {}, "Select wavelength");
    comboWL_->setMaxVisibleItems(10);
}

void TFrmSTOCDlg::LogicToControls()
{
    ShowComboList(comboFLD_, logic_.ComboFLD);
    ShowComboList(comboWL_, logic_.ComboWL);
}

void TFrmSTOCDlg::ControlsToLogic()
{
    // Only the selection goes back; the items remain the logic's own.
    logic_.ComboFLD.Index = comboFLD_->currentIndex();
    logic_.ComboWL.Index = comboWL_->currentIndex();
}

TFrmAberrCalcDlg::TFrmAberrCalcDlg(QWidget* parent)
    : TAnalysisDlgFrame("FrmAberrCalcDlg", TAberrCalcDlg::Caption, 455, 185, logic_, TButtons::Records, parent)
{
    constexpr int LeftLabel = 8, LeftControl = 125, RightLabel = 245, RightControl = 325;
    QWidget* p = PnSettings();
    AddLabel(p, "LbBFL", "Back Focal Length", LeftLabel, 13);
    edBFL_ = AddNumberEdit(p, "EdBFL", {LeftControl, 10, 105, 21}, AberrBFLMask, utMetric, "Enter back focal length");
    AddLabel(p, "LbWL", "Wavelength", RightLabel, 13);
    comboWL_ = AddComboList(p, "ComboWL", {RightControl, 10, 120, 21}, {}, "Select wavelength");
    comboWL_->setMaxVisibleItems(10);
    AddLabel(p, "LbCO", "Central Obstruction", LeftLabel, 36);
    edCO_ = AddSpinEdit(p, "EdCO", {LeftControl, 33, 105, 21}, 0, 1000, 1, "Enter central obstruction");
    AddLabel(p, "LbFLD", "Half Field", RightLabel, 36);
    comboFLD_ = AddComboList(p, "ComboFLD", {RightControl, 33, 120, 21}, {}, "Select field");
    // The radio buttons carry no text: their labels grey out with the unit not in force.
    const auto unit = [&](const char* name, const char* label, const char* text, int x, bool percent) {
        auto* button = new QRadioButton(p);
        button->setObjectName(name);
        button->setGeometry(x, 60, 16, 17);
        QLabel* caption = AddLabel(p, label, text, x + 18, 61);
        caption->setBuddy(button);
        // The signal clicked comes from the user and not from setChecked, so ShowUnit can set the
        // buttons without starting another conversion.
        connect(button, &QRadioButton::clicked, this,
                [this, percent] { VironApplication::Run([&] { UnitClick(percent); }); });
        return std::pair{button, caption};
    };
    std::tie(rbMM_, lbMM_) = unit("RbMM", "LbMM", "in mm", LeftControl, false);
    std::tie(rbPercent_, lbPercent_) = unit("RbPercent", "LbPercent", "in %", LeftControl + 60, true);
    cbVignetting_ = AddCheckBox(p, "CbVignetting", "Vignetting", {RightLabel, 60, 120, 17}, "Trace with vignetting");
    auto* rayDistr = new QPushButton("Ray Pattern", p);
    rayDistr->setObjectName("BtRayDistr");
    rayDistr->setGeometry(LeftLabel, 87, 95, 25);
    // A push button in a Qt dialog is auto-default unless told otherwise, and Enter could then
    // open the ray pattern instead of pressing the dialog's default button.
    rayDistr->setAutoDefault(false);
    SetHint(rayDistr, "Ray pattern settings");
    connect(rayDistr, &QPushButton::clicked, this, [this] { VironApplication::Run([this] { BtRayDistrClick(); }); });
    lbRayDistr_ = BlueLabel(p, "LbRayDistr", LeftControl, 92);
}

// Shows the unit and the obstruction together, since a change of unit changes both. Only the
// labels are greyed; the button of the other unit stays enabled, or the user could not switch
// back.
void TFrmAberrCalcDlg::ShowUnit()
{
    rbMM_->setChecked(logic_.RbMM);
    rbPercent_->setChecked(logic_.RbPercent);
    lbMM_->setEnabled(logic_.RbMM);
    lbPercent_->setEnabled(logic_.RbPercent);
    edCO_->setValue(logic_.EdCO);
}

void TFrmAberrCalcDlg::LogicToControls()
{
    edBFL_->SetValue(logic_.EdBFL);
    ShowComboList(comboFLD_, logic_.ComboFLD);
    ShowComboList(comboWL_, logic_.ComboWL);
    ShowUnit();
    cbVignetting_->setChecked(logic_.CbVignetting);
    ShowText(lbRayDistr_, logic_.LbRayDistr);
}

// The unit flags and the ray pattern text are not read here: they change in the logic through
// UnitClick and BtRayDistrClick, and the controls only display them.
void TFrmAberrCalcDlg::ControlsToLogic()
{
    logic_.EdBFL = ReadNumber(edBFL_);
    logic_.ComboFLD.Index = comboFLD_->currentIndex();
    logic_.ComboWL.Index = comboWL_->currentIndex();
    logic_.EdCO = edCO_->value();
    logic_.CbVignetting = cbVignetting_->isChecked();
}

void TFrmAberrCalcDlg::UnitClick(bool percent)
{
    // The typed obstruction must reach the logic before the conversion. Otherwise an entry of 25
    // not yet read would be lost, as ShowUnit would overwrite it with a result made from the older
    // value.
    logic_.EdCO = edCO_->value();
    logic_.UnitClicked(percent);
    // LogicToControls would be wrong here: it would reset the other fields to the logic's values
    // and drop what the user has typed in them so far.
    ShowUnit();
}

void TFrmAberrCalcDlg::BtRayDistrClick()
{
    // On Cancel the logic is not told and the label keeps its text.
    if (!ExecuteRayDistrDlg()) return;
    logic_.RayPatternChanged();
    ShowText(lbRayDistr_, logic_.LbRayDistr);
}

TFrmAberratorExpDlg::TFrmAberratorExpDlg(QWidget* parent)
    : TAnalysisDlgFrame("FrmAberratorExpDlg", TAberratorExpDlg::Caption, PlainWidth, 112 + PlainButtons, logic_,
                        TButtons::Plain, parent)
{
    QWidget* p = PnSettings();
    AddLabel(p, "LbBFL", "Back Focal Length", Label, RowLabel(0));
    edBFL_ = AddNumberEdit(p, "EdBFL", Row(0), AberrBFLMask, utMetric, "Enter back focal length");
    AddLabel(p, "Lbw", "Half Field Angle", Label, RowLabel(1));
    edw_ = AddNumberEdit(p, "Edw", Row(1), "0.00;-0.00", utAngular, "Enter half field angle");
    AddLabel(p, "LbWL", "Wavelength", Label, RowLabel(2));
    comboWL_ = AddComboList(p, "ComboWL", Row(2), {}, "Select wavelength");
    comboWL_->setMaxVisibleItems(10);
    AddLabel(p, "LbSampleGrid", "Sample Grid Size", Label, RowLabel(3));
    comboSampleGrid_ = AddComboList(p, "ComboSampleGrid", Row(3), {}, "Select sample grid size");
    // The grid sizes are fixed, so they are filled in once here, and the logic holds just the
    // index into GridItems. The order of that array therefore decides what a stored index means.
    for (const char* item : TAberratorExpDlg::GridItems) comboSampleGrid_->addItem(item);
}

void TFrmAberratorExpDlg::LogicToControls()
{
    edBFL_->SetValue(logic_.EdBFL);
    edw_->SetValue(logic_.Edw);
    ShowComboList(comboWL_, logic_.ComboWL);
    comboSampleGrid_->setCurrentIndex(logic_.ComboSampleGrid);
}

void TFrmAberratorExpDlg::ControlsToLogic()
{
    logic_.EdBFL = ReadNumber(edBFL_);
    logic_.Edw = ReadNumber(edw_);
    logic_.ComboWL.Index = comboWL_->currentIndex();
    logic_.ComboSampleGrid = comboSampleGrid_->currentIndex();
}

bool ExecuteSTOCDlg()
{
    TFrmSTOCDlg dialog(FindMainForm());
    // No design is handed over, as the logic works on the global one. The dialog lives on the
    // stack and is gone before its parent form.
    return dialog.Execute(nullptr);
}

bool ExecuteAberrCalcDlg()
{
    TFrmAberrCalcDlg dialog(FindMainForm());
    return dialog.Execute(nullptr);
}

bool ExecuteAberratorExpDlg()
{
    TFrmAberratorExpDlg dialog(FindMainForm());
    return dialog.Execute(nullptr);
}
