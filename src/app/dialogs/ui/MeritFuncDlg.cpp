/*
 * Builds the merit settings page and connects its controls to the logic that decides the enabled
 * states and the ray total. Each handler takes the same three steps: copy the controls into the
 * logic, let the logic react, then show the resulting states. The copy must come first, or the
 * logic would work on old numbers. ShowStates leaves the combo boxes and spin edits at their
 * values, so what the user typed stays in place.
 */
#include "app/dialogs/ui/MeritFuncDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <functional>

#include "analysis/frame/ui/DialogControls.h"
#include "app/dialogs/ui/ToolControls.h"
#include "app/forms/ui/FormRegistry.h"
#include "app/forms/ui/WidgetHelpers.h"
#include "optics/MeritFunctions.h"
#include "platform/Cp1252.h"

namespace {

// The labels and spin edits of the sampling stand in one column beside the
// two radio buttons, each pair beside its button.
constexpr int LabelX = 105, SpinX = 245, SpinWidth = 60;

// Calls back when a spin edit loses the focus.
class TExitFilter : public QObject {
public:
    TExitFilter(QObject* parent, std::function<void()> onExit) : QObject(parent), onExit_(std::move(onExit)) {}
    // Returns false so that the spin edit still handles the event itself; the filter only listens.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut) onExit_();
        return false;
    }

private:
    std::function<void()> onExit_;
};

}  // namespace

TFrmMeritFuncDlg::TFrmMeritFuncDlg(const std::string& caption, QWidget* parent)
    : TAnalysisDlgFrame("FrmMeritFuncDlg", caption.c_str(), 375, 272, logic_, TButtons::Records, parent),
      logic_(caption)
{
    SetHint(this, "Merit function settings");
    QWidget* p = PnSettings();
    AddLabel(p, "LbMFType", "Merit Function", 5, 11);
    comboMFType_ = AddComboList(p, "ComboMFType", {105, 8, 265, 21}, {}, "Select merit function");
    // Items are added in the order of MeritKindNames, so the combo index is the merit kind and
    // needs no translation.
    for (const char* kind : MeritKindNames) comboMFType_->addItem(FromCp1252(kind));
    AddLabel(p, "LbField", "Field", 5, 37);
    // The field and wavelength lists start empty and get their items in LogicToControls.
    comboFLD_ = AddComboList(p, "ComboFLD", {105, 34, 90, 21}, {}, "Select field");
    AddLabel(p, "LbWL", "Wavelength", 205, 37);
    comboWL_ = AddComboList(p, "ComboWL", {280, 34, 90, 21}, {}, "Set analysed wavelength");

    auto* group = new QGroupBox("Ray Distribution", p);
    group->setObjectName("GbRayDistribution");
    // The radio buttons are children of this group, which keeps their mutual exclusion apart from
    // any other buttons on the page.
    group->setGeometry(5, 62, 365, 112);
    rbPolar_ = AddRadioButton(group, "RbPolar", "Polar", {10, 22, 90, 19});
    rbRect_ = AddRadioButton(group, "RbRect", "Rectangular", {10, 66, 90, 19});
    AddLabel(group, "LbNzo", "Number of Zones", LabelX, 24);
    edNzo_ = AddSpinEdit(group, "EdNzo", {SpinX, 20, SpinWidth, 21}, 1, 500, 1, "");
    AddLabel(group, "LbTio", "Polar Angle Increment", LabelX, 46);
    // The minimum of 1 keeps the angle increment a valid divisor for the ray total.
    edTio_ = AddSpinEdit(group, "EdTio", {SpinX, 42, SpinWidth, 21}, 1, 90, 1, "");
    AddLabel(group, "LbXno", "X Density", LabelX, 68);
    edXno_ = AddSpinEdit(group, "EdXno", {SpinX, 64, SpinWidth, 21}, 2, 500, 1, "");
    AddLabel(group, "LbYno", "Y Density", LabelX, 90);
    edYno_ = AddSpinEdit(group, "EdYno", {SpinX, 86, SpinWidth, 21}, 2, 500, 1, "");

    cbUpdate_ = AddCheckBox(p, "CbUpdate", "Update", {10, 183, 90, 17}, "Check for auto update all opened windows");
    lbTotalRays_ = AddLabel(p, "LbTotalRays", "", LabelX + 5, 184);
    MakeValueLabel(lbTotalRays_);

    // The activated signal reports a choice by the user, so setting the index in LogicToControls
    // does not run the handler.
    connect(comboMFType_, &QComboBox::activated, this, [this] { ComboMFTypeChange(); });
    connect(rbPolar_, &QRadioButton::clicked, this, [this] { RbPolarClick(); });
    connect(rbRect_, &QRadioButton::clicked, this, [this] { RbRectClick(); });
    // One filter serves all four edits. The dialog is its parent and deletes it, so the captured
    // this stays valid for as long as the filter exists.
    auto* exit = new TExitFilter(this, [this] { SpinEditExit(); });
    for (QSpinBox* edit : {edNzo_, edTio_, edXno_, edYno_}) edit->installEventFilter(exit);
}

// Brings the buttons, the enabled edits and the total into line with the logic. It runs at the end
// of loading and of every handler.
void TFrmMeritFuncDlg::ShowStates()
{
    rbRect_->setEnabled(logic_.RbRectEnabled);
    rbPolar_->setChecked(logic_.RbPolar);
    rbRect_->setChecked(logic_.RbRect);
    // Neither button checked (a pattern in force that neither names) is a
    // state the group must be able to show.
    if (!logic_.RbPolar && !logic_.RbRect) {
        // An exclusive button that is checked ignores setChecked(false), so exclusion is lifted to
        // clear both. It must be restored afterwards, or a later click could leave both buttons
        // checked.
        rbPolar_->setAutoExclusive(false);
        rbRect_->setAutoExclusive(false);
        rbPolar_->setChecked(false);
        rbRect_->setChecked(false);
        rbPolar_->setAutoExclusive(true);
        rbRect_->setAutoExclusive(true);
    }
    SetEditEnabled(edNzo_, logic_.PolarPairEnabled);
    SetEditEnabled(edTio_, logic_.PolarPairEnabled);
    SetEditEnabled(edXno_, logic_.RectPairEnabled);
    SetEditEnabled(edYno_, logic_.RectPairEnabled);
    lbTotalRays_->setText(FromCp1252(logic_.LbTotalRays));
    // The label was created without text, so its size has to follow each new total or the text
    // would be cut off.
    lbTotalRays_->adjustSize();
}

void TFrmMeritFuncDlg::LogicToControls()
{
    comboMFType_->setCurrentIndex(logic_.ComboMFType);
    ShowComboList(comboFLD_, logic_.ComboFLD);
    ShowComboList(comboWL_, logic_.ComboWL);
    edNzo_->setValue(logic_.EdNzo);
    edTio_->setValue(logic_.EdTio);
    edXno_->setValue(logic_.EdXno);
    edYno_->setValue(logic_.EdYno);
    cbUpdate_->setChecked(logic_.CbUpdate);
    // Comes last, once the controls hold their loaded values.
    ShowStates();
}

void TFrmMeritFuncDlg::ControlsToLogic()
{
    logic_.ComboMFType = comboMFType_->currentIndex();
    // Only the index is taken back from the two lists; their items belong to the logic and are not
    // changed here.
    logic_.ComboFLD.Index = comboFLD_->currentIndex();
    logic_.ComboWL.Index = comboWL_->currentIndex();
    // Both buttons are read separately, because neither being checked is a valid state: RbRect
    // false does not imply RbPolar true.
    logic_.RbPolar = rbPolar_->isChecked();
    logic_.RbRect = rbRect_->isChecked();
    logic_.EdNzo = edNzo_->value();
    logic_.EdTio = edTio_->value();
    logic_.EdXno = edXno_->value();
    logic_.EdYno = edYno_->value();
    logic_.CbUpdate = cbUpdate_->isChecked();
}

void TFrmMeritFuncDlg::ComboMFTypeChange()
{
    ControlsToLogic();
    // The logic may move the choice from rectangular to polar here, as it does for kinds 3 and 4,
    // so the buttons have to be shown again afterwards.
    logic_.KindChanged();
    ShowStates();
}

void TFrmMeritFuncDlg::RbPolarClick()
{
    ControlsToLogic();
    logic_.SelectPolar(true);
    ShowStates();
}

void TFrmMeritFuncDlg::RbRectClick()
{
    ControlsToLogic();
    logic_.SelectPolar(false);
    ShowStates();
}

void TFrmMeritFuncDlg::SpinEditExit()
{
    // Runs when focus leaves an edit, not on each change of value, so the total can lag behind
    // while a number is being typed.
    ControlsToLogic();
    logic_.UpdateTotalRays();
    ShowStates();
}

bool ExecuteMeritFuncDlg(const std::string& caption)
{
    TFrmMeritFuncDlg dialog(caption, FindMainForm());
    // The dialog lives on the stack for the length of this call, with the main form as its parent;
    // the result is that of Execute.
    return dialog.Execute(nullptr);
}
