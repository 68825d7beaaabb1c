/*
 * Lets the user choose the pattern of rays and its numbers, and keeps the total and the enabled
 * edits up to date while they change. A new kind goes through ComboRayDistChange and typing
 * through EditChange; both pass the input to logic_, which works out the state, and ShowPattern
 * then displays it. LogicToControls fills all the controls at once and must keep the edits silent
 * while it does so.
 */
#include "analysis/spot/ui/RayDistrDlg.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>

#include "analysis/frame/ui/DialogControls.h"
#include "app/forms/ui/FormRegistry.h"
#include "platform/Cp1252.h"

TFrmRayDistrDlg::TFrmRayDistrDlg(QWidget* parent)
    : TAnalysisDlgFrame("FrmRayDistrDlg", "Ray Distribution Settings", 302, 135, logic_, TButtons::Plain, parent)
{
    SetHint(this, "Ray distribution settings");
    auto* group = new QGroupBox(PnSettings());
    group->setObjectName("GbRayDistribution");
    group->setGeometry(5, 5, 290, 85);
    AddLabel(group, "LbRayPattern", "Ray Pattern", 10, 19);
    comboRayDist_ = AddComboList(group, "ComboRayDist", {80, 16, 110, 21}, {"Regular Polar", "Hexapolar", "Rectangular"},
                                 "Select ray pattern");
    SetHint(AddLabel(group, "LbNr", "Rings", 10, 42), "Number of zones");
    edNr_ = AddSpinEdit(group, "EdNr", {80, 39, 60, 21}, 1, 500, 1, "Enter number of rings");
    SetHint(AddLabel(group, "NrNa", "Arms", 155, 42), "Polar angle increment");
    edNa_ = AddSpinEdit(group, "EdNa", {200, 39, 60, 21}, 3, 360, 1, "Enter number of arms");
    SetHint(AddLabel(group, "LbRd", "Ray  Density", 10, 65), "X ray density");
    edRd_ = AddSpinEdit(group, "EdRd", {80, 62, 60, 21}, 3, 500, 1, "Enter ray density");
    lbTotalRays_ = AddLabel(group, "LbTotalRays", "Total", 155, 65);
    QPalette blue = lbTotalRays_->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    lbTotalRays_->setPalette(blue);

    connect(comboRayDist_, &QComboBox::activated, this, [this] { ComboRayDistChange(); });
    // textChanged follows the text during typing: entering 36 reports 3 first and then 36, so the
    // total is renewed at each step.
    for (QSpinBox* edit : {edNr_, edNa_, edRd_})
        connect(edit, &QSpinBox::textChanged, this, [this] { EditChange(); });
}

// Shows just what logic_ derives, the enabled states and the total, and leaves the numbers alone,
// so it can run while the user is still typing.
void TFrmRayDistrDlg::ShowPattern()
{
    SetEditEnabled(edNr_, logic_.NrEnabled);
    SetEditEnabled(edNa_, logic_.NaEnabled);
    SetEditEnabled(edRd_, logic_.RdEnabled);
    lbTotalRays_->setText(FromCp1252(logic_.LbTotalRays));
    lbTotalRays_->adjustSize();
}

void TFrmRayDistrDlg::LogicToControls()
{
    // Without the blockers the first setValue would call EditChange with the new rings beside the
    // old arms and density. The kind's list needs none, since activated is not sent for changes
    // from code.
    const QSignalBlocker nr(edNr_), na(edNa_), rd(edRd_);
    comboRayDist_->setCurrentIndex(logic_.ComboRayDist);
    edNr_->setValue(logic_.EdNr);
    edNa_->setValue(logic_.EdNa);
    edRd_->setValue(logic_.EdRd);
    ShowPattern();
}

void TFrmRayDistrDlg::ControlsToLogic()
{
    logic_.ComboRayDist = comboRayDist_->currentIndex();
    logic_.EdNr = edNr_->value();
    logic_.EdNa = edNa_->value();
    logic_.EdRd = edRd_->value();
}

// The controls are read first so that PatternChanged works on the newly chosen kind together with
// the numbers now in the edits.
void TFrmRayDistrDlg::ComboRayDistChange()
{
    ControlsToLogic();
    logic_.PatternChanged();
    ShowPattern();
}

void TFrmRayDistrDlg::EditChange()
{
    // The texts go over instead of value(), because a half-typed entry may be empty or out of
    // range while value() still holds the last accepted number.
    logic_.EditTextsChanged(ToCp1252(edNr_->cleanText()), ToCp1252(edNa_->cleanText()), ToCp1252(edRd_->cleanText()));
    ShowPattern();
}

bool ExecuteRayDistrDlg()
{
    TFrmRayDistrDlg dialog(FindMainForm());
    return dialog.Execute(nullptr);
}
