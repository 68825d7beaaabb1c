/*
 * Gives the simulated test dialogs their common controls and moves the common values between them
 * and a TSimulatedTestDlg. A derived constructor calls the Add methods to place edits, lists, the
 * obstruction and the source controls, and BoldLabels at the end. LogicToControls and
 * ControlsToLogic use those controls without checking the pointers, so all of them have to exist
 * first. Choices that affect other values, such as the obstruction unit and the source type, go
 * through logic_ and come back to the widgets from there.
 */
#include "mirrortest/ui/FrmSimulatedTestDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>

#include "analysis/frame/ui/DialogControls.h"
#include "app/controls/ui/NumEdit.h"
#include "platform/VironApplication.h"

namespace {

constexpr int LeftLabel = 8, LeftControl = 150, RightLabel = 258, RightControl = 405, ControlWidth = 90;
constexpr int RowY(int row) { return 37 + 25 * row; }

}  // namespace

TFrmSimulatedTestDlg::TFrmSimulatedTestDlg(const char* componentName, const char* caption, int clientWidth, int clientHeight,
                                     TSimulatedTestDlg& logic, QWidget* parent)
    : TAnalysisDlgFrame(componentName, caption, clientWidth, clientHeight, logic, TButtons::Records, parent),
      logic_(logic)
{
    title_ = AddTitleRow(PnSettings(), [this] {
        // Reading first keeps what was typed, because LogicToControls rewrites the controls
        // afterwards. Being virtual, both calls include the fields of the derived dialog.
        ControlsToLogic();
        VironApplication::Run([&] { logic_.CbTitleClick(); });
        LogicToControls();
    });
}

void TFrmSimulatedTestDlg::AddEdits(std::initializer_list<TEditRow> rows)
{
    QWidget* p = PnSettings();
    for (const TEditRow& e : rows) {
        AddLabel(p, (std::string("Lb") + (e.Name + 2)).c_str(), e.Label, e.At.Right ? RightLabel : LeftLabel,
                 RowY(e.At.Row) + 3);
        *e.Edit = AddNumberEdit(p, e.Name, {e.At.Right ? RightControl : LeftControl, RowY(e.At.Row), ControlWidth, 21},
                                e.Mask, e.Unit, "");
    }
}

QComboBox* TFrmSimulatedTestDlg::AddList(const char* name, const char* label, TPlace at,
                                      std::initializer_list<const char*> items, const char* hint)
{
    QWidget* p = PnSettings();
    // Skipping five characters drops "Combo", so "ComboRM" gives "LbRM"; a list's name has to
    // start with a prefix of that length. Edits and spin boxes drop two characters.
    AddLabel(p, (std::string("Lb") + (name + 5)).c_str(), label, at.Right ? RightLabel : LeftLabel, RowY(at.Row) + 3);
    return AddComboList(p, name, {at.Right ? RightControl : LeftControl, RowY(at.Row), ControlWidth, 21}, items, hint);
}

QSpinBox* TFrmSimulatedTestDlg::AddSpin(const char* name, const char* label, TPlace at, int min, int max, const char* hint)
{
    QWidget* p = PnSettings();
    AddLabel(p, (std::string("Lb") + (name + 2)).c_str(), label, at.Right ? RightLabel : LeftLabel, RowY(at.Row) + 3);
    return AddSpinEdit(p, name, {at.Right ? RightControl : LeftControl, RowY(at.Row), ControlWidth, 21}, min, max, 1,
                       hint);
}

void TFrmSimulatedTestDlg::AddObstruction(int row)
{
    QWidget* p = PnSettings();
    edCO_ = AddSpin("EdCO", "Central Obstruction", {false, row}, 0, 1000, "Enter central obstruction");
    // Makes a unit button with its label 18 pixels to the right. The label is a separate widget so
    // that ShowUnit can grey it while the button stays usable.
    const auto unit = [&](const char* name, const char* label, const char* text, int x, bool percent) {
        auto* button = new QRadioButton(p);
        button->setObjectName(name);
        button->setGeometry(x, RowY(row + 1) + 2, 16, 17);
        QLabel* caption = AddLabel(p, label, text, x + 18, RowY(row + 1) + 3);
        caption->setBuddy(button);
        // clicked() is sent for the user's click and not for setChecked, so ShowUnit can set the
        // buttons without coming back here. The flag percent is captured by copy because it is
        // gone once the button is built.
        connect(button, &QRadioButton::clicked, this, [this, percent] {
            VironApplication::Run([&] {
                // The number in the box is handed over before the unit changes, so that
                // UnitClicked works on what the user sees, and ShowUnit then displays the result.
                logic_.EdCO = edCO_->value();
                logic_.UnitClicked(percent);
                ShowUnit();
            });
        });
        return std::pair{button, caption};
    };
    std::tie(rbMM_, lbMM_) = unit("RbMM", "LbMM", "in mm", LeftControl, false);
    std::tie(rbPercent_, lbPercent_) = unit("RbPercent", "LbPercent", "in %", LeftControl + 58, true);
}

void TFrmSimulatedTestDlg::AddSourceType(TPlace at)
{
    comboST_ = AddList("ComboST", "Source Type", at, {"Fixed", "Moved"}, "Select light source type");
    // A user's choice lets the logic settle the source distance, and just that edit is refreshed,
    // so text typed elsewhere stays. Filling the list from LogicToControls does not send
    // activated.
    connect(comboST_, &QComboBox::activated, this, [this](int index) {
        logic_.ComboST = index;
        logic_.ComboSTChange();
        edSrcZ_->SetValue(logic_.EdSrcZ);
    });
}

void TFrmSimulatedTestDlg::AddSourcePalette(TPlace at)
{
    comboSP_ = AddList("ComboSP", "Source Palette", at, {"Red", "Green", "Blue", "Gray", "True"}, "Select source palette");
}

void TFrmSimulatedTestDlg::BoldLabels()
{
    // The source distance cannot be typed: it is shown from the logic, and ControlsToLogic does
    // not read it back.
    edSrcZ_->setEnabled(false);
    for (QLabel* label : PnSettings()->findChildren<QLabel*>()) {
        if (label == lbMM_ || label == lbPercent_) continue;  // the units beside their buttons
        QFont f = label->font();
        f.setBold(true);
        label->setFont(f);
        // Bold text is wider, so the size is adjusted after the font is set.
        label->adjustSize();
    }
}

void TFrmSimulatedTestDlg::ShowUnit()
{
    // Radio buttons with one parent exclude each other, and Qt ignores unchecking the one that is
    // checked. The change comes from checking the other, so one of RbMM and RbPercent has to be
    // true.
    rbMM_->setChecked(logic_.RbMM);
    rbPercent_->setChecked(logic_.RbPercent);
    lbMM_->setEnabled(logic_.RbMM);
    lbPercent_->setEnabled(logic_.RbPercent);
    edCO_->setValue(logic_.EdCO);
}

void TFrmSimulatedTestDlg::LogicToControls()
{
    title_.Show(logic_.EdTitle, logic_.CbTitle);
    edD1_->SetValue(logic_.EdD1);
    edF1_->SetValue(logic_.EdF1);
    edE1_->SetValue(logic_.EdE1);
    eddF_->SetValue(logic_.EddF);
    eddFmax_->SetValue(logic_.EddFmax);
    edSrcZ_->SetValue(logic_.EdSrcZ);
    ShowUnit();
    comboST_->setCurrentIndex(logic_.ComboST);
    // The palette is stored as its place in the list, from 0 for Red to 4 for True.
    comboSP_->setCurrentIndex(logic_.ComboSP);
}

void TFrmSimulatedTestDlg::ControlsToLogic()
{
    title_.Read(logic_.EdTitle, logic_.CbTitle);
    logic_.EdD1 = ReadNumber(edD1_);
    logic_.EdF1 = ReadNumber(edF1_);
    logic_.EdE1 = ReadNumber(edE1_);
    logic_.EddF = ReadNumber(eddF_);
    logic_.EddFmax = ReadNumber(eddFmax_);
    logic_.EdCO = edCO_->value();
    logic_.ComboST = comboST_->currentIndex();
    logic_.ComboSP = comboSP_->currentIndex();
}
