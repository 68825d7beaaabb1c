/*
 * Fills a fixed-position form from logic_ and reads it back: LogicToControls writes the widgets,
 * ControlsToLogic collects them. Which edits can be used is decided by the flags in logic_, not by
 * the widgets; a radio click goes through SelectPolar, which lets the logic update those flags and
 * then shows them. ExecuteRayTraceDlg builds one dialog on the stack, so nothing of it outlives
 * the call except what the logic has stored.
 */
#include "app/dialogs/ui/RayTraceDlg.h"

#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QSpinBox>

#include "analysis/frame/ui/DialogControls.h"
#include "app/controls/ui/NumEdit.h"
#include "app/dialogs/ui/ToolControls.h"
#include "app/forms/ui/FormRegistry.h"

// The base class is constructed before logic_, so at this point it receives a reference to an
// object that does not exist yet and may keep it but not read it.
TFrmRayTraceDlg::TFrmRayTraceDlg(QWidget* parent)
    : TAnalysisDlgFrame("FrmRayTraceDlg", TRayTraceDlg::Caption, 340, 175, logic_, TButtons::Plain, parent)
{
    SetHint(this, "Ray trace settings");
    QWidget* p = PnSettings();
    auto* group = new QGroupBox("Ray Distribution", p);
    group->setObjectName("GbRayDistribution");
    group->setGeometry(5, 5, 330, 95);
    rbPolar_ = AddRadioButton(group, "RbPolar", "Polar", {10, 20, 110, 17});
    rbRect_ = AddRadioButton(group, "RbRect", "Rectangular", {175, 20, 110, 17});
    AddLabel(group, "LbH1", "Ray Height", 10, 47);
    edH1_ = AddNumberEdit(group, "EdH1", {90, 44, 70, 21}, "0.00;-0.00", utMetric, "Enter ray height");
    AddLabel(group, "LbTheta", "Polar Angle", 10, 70);
    edTheta_ = AddSpinEdit(group, "EdTheta", {90, 67, 70, 21}, 0, 180, 1, "Enter polar angle");
    AddLabel(group, "LbX1", "X Height", 175, 47);
    edX1_ = AddNumberEdit(group, "EdX1", {250, 44, 70, 21}, "0.00;-0.00", utMetric, "Enter x height");
    AddLabel(group, "LbY1", "Y Height", 175, 70);
    edY1_ = AddNumberEdit(group, "EdY1", {250, 67, 70, 21}, "0.00;-0.00", utMetric, "Enter y height");
    AddLabel(p, "LbFLD", "Field", 15, 113);
    comboFLD_ = AddComboList(p, "ComboFLD", {55, 110, 110, 21}, {}, "Select field");
    AddLabel(p, "LbWL", "WL", 185, 113);
    comboWL_ = AddComboList(p, "ComboWL", {215, 110, 120, 21}, {}, "Select wavelength");
    // clicked comes from the user alone. The setChecked calls in ShowEnabled do not emit it, so
    // showing the state cannot start another selection.
    connect(rbPolar_, &QRadioButton::clicked, this, [this] { SelectPolar(true); });
    connect(rbRect_, &QRadioButton::clicked, this, [this] { SelectPolar(false); });
}

void TFrmRayTraceDlg::ShowEnabled()
{
    // Qt ignores unchecking the checked button of an exclusive pair, so with RbPolar false the
    // first call may do nothing; checking the other button then clears this one. Both calls are
    // needed.
    rbPolar_->setChecked(logic_.RbPolar);
    rbRect_->setChecked(!logic_.RbPolar);
    SetEditEnabled(edH1_, logic_.PolarEnabled);
    SetEditEnabled(edTheta_, logic_.PolarEnabled);
    SetEditEnabled(edX1_, logic_.RectEnabled);
    SetEditEnabled(edY1_, logic_.RectEnabled);
}

void TFrmRayTraceDlg::SelectPolar(bool polar)
{
    // The numbers typed so far stay in their edits, because ShowEnabled changes only the radio
    // buttons and the enabled states.
    logic_.SelectPolar(polar);
    ShowEnabled();
}

void TFrmRayTraceDlg::LogicToControls()
{
    ShowComboList(comboFLD_, logic_.ComboFLD);
    ShowComboList(comboWL_, logic_.ComboWL);
    edH1_->SetValue(logic_.EdH1);
    edTheta_->setValue(logic_.EdTheta);
    edX1_->SetValue(logic_.EdX1);
    edY1_->SetValue(logic_.EdY1);
    ShowEnabled();
}

void TFrmRayTraceDlg::ControlsToLogic()
{
    logic_.ComboFLD.Index = comboFLD_->currentIndex();
    logic_.ComboWL.Index = comboWL_->currentIndex();
    // The two buttons exclude each other, so one of them tells the whole choice. All four numbers
    // are read below, those of the disabled edits too.
    logic_.RbPolar = rbPolar_->isChecked();
    logic_.EdH1 = ReadNumber(edH1_);
    logic_.EdTheta = edTheta_->value();
    logic_.EdX1 = ReadNumber(edX1_);
    logic_.EdY1 = ReadNumber(edY1_);
}

bool ExecuteRayTraceDlg()
{
    TFrmRayTraceDlg dialog(FindMainForm());
    return dialog.Execute(nullptr);
}
