/*
 * Puts the control values of the two null test dialogs on widgets. TNullTestDlgFrame holds what
 * both share: the title row, the mirror's three edits and the grid size box; each derived
 * constructor creates the edits, its own as well as the shared ones, and ends with FinishLayout.
 * Values move through the LogicToControls and ControlsToLogic pair, where each override runs the
 * base part first and then adds its own fields. The shared edit pointers are null until the
 * derived constructor sets them, so neither method may run before that.
 */
#include "mirrortest/ui/FrmNullTestDlgs.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "analysis/frame/ui/DialogControls.h"
#include "app/forms/ui/FormRegistry.h"
#include "platform/VironApplication.h"

namespace {

constexpr int LeftLabel = 8, LeftControl = 150, RightLabel = 258, RightControl = 405, ControlWidth = 90;
constexpr int ClientWidth = 505, ButtonsHeight = 65;
// Top of an edit row below the title. With four rows the Mosby window is RowY(4) + 5 + 65 = 207
// high, with three the Terebizh window is 182.
constexpr int RowY(int row) { return 37 + 25 * row; }

}  // namespace

// The logic is a member of the derived dialog: only its address is kept here.
TNullTestDlgFrame::TNullTestDlgFrame(const char* componentName, const char* caption, int rows, TNullTestDlg& logic,
                                 QWidget* parent)
    : TAnalysisDlgFrame(componentName, caption, ClientWidth, RowY(rows) + 5 + ButtonsHeight, logic, TButtons::Records,
                        parent),
      logic_(logic)
{
    // The controls are read before the click is handled, since LogicToControls then rewrites them
    // all and would lose what was typed. Both calls are virtual, so the derived dialog's own edits
    // are carried along too.
    title_ = AddTitleRow(PnSettings(), [this] {
        ControlsToLogic();
        VironApplication::Run([&] { logic_.CbTitleClick(); });
        LogicToControls();
    });
    findChild<QPushButton*>("BtHelp")->setText("Help");
}

TNumberEdit* TNullTestDlgFrame::AddEdit(const char* name, const char* label, const char* mask, TUnitType unit, bool left,
                                      int row)
{
    // The label takes the edit's name without its first two characters: "EdD1" gives "LbD1" and
    // "EddFm" gives "LbdFm". A name must therefore have at least two characters.
    AddLabel(PnSettings(), (std::string("Lb") + (name + 2)).c_str(), label, left ? LeftLabel : RightLabel, RowY(row) + 3);
    return AddNumberEdit(PnSettings(), name, {left ? LeftControl : RightControl, RowY(row), ControlWidth, 21}, mask,
                         unit, "");
}

void TNullTestDlgFrame::FinishLayout(int showSizeRow)
{
    cbShowSize_ = AddCheckBox(PnSettings(), "CbShowSize", "Show Grid Size", {LeftLabel, RowY(showSizeRow) + 2, 160, 17},
                              "Show grid size");
    // The search finds the labels that exist at this moment, so FinishLayout has to come after the
    // last AddEdit or AddLabel.
    for (QLabel* label : PnSettings()->findChildren<QLabel*>()) label->adjustSize();
}

void TNullTestDlgFrame::LogicToControls()
{
    title_.Show(logic_.EdTitle, logic_.CbTitle);
    edD1_->SetValue(logic_.EdD1);
    edF1_->SetValue(logic_.EdF1);
    edE1_->SetValue(logic_.EdE1);
    cbShowSize_->setChecked(logic_.CbShowSize);
}

void TNullTestDlgFrame::ControlsToLogic()
{
    title_.Read(logic_.EdTitle, logic_.CbTitle);
    logic_.EdD1 = ReadNumber(edD1_);
    logic_.EdF1 = ReadNumber(edF1_);
    logic_.EdE1 = ReadNumber(edE1_);
    logic_.CbShowSize = cbShowSize_->isChecked();
}

TFrmMosbyDlg::TFrmMosbyDlg(QWidget* parent) : TNullTestDlgFrame("FrmMosbyDlg", TMosbyDlg::Caption, 4, logic_, parent)
{
    edD1_ = AddEdit("EdD1", "Mirror Diameter", "0.00;-0.00", utMetric, true, 0);
    edF1_ = AddEdit("EdF1", "Mirror Focal Length", "0.00;-0.00", utMetric, true, 1);
    edE1_ = AddEdit("EdE1", "Mirror Eccentricity", "0.000;-0.00", utConic, true, 2);
    eddFm_ = AddEdit("EddFm", "Distance inside Focus", "0.00;-0.00", utMetric, false, 0);
    eddEm_ = AddEdit("EddEm", "Distance from Eye", "0.00;-0.00", utMetric, false, 1);
    AddLabel(PnSettings(), "LbLm", "Number of Fringes", RightLabel, RowY(2) + 3);
    // The range is 3 to 21 with a step of 2, so the arrows lead from 3 through 5 and 7 up to 21
    // and stay on odd numbers.
    edLm_ = AddSpinEdit(PnSettings(), "EdLm", {RightControl, RowY(2), ControlWidth, 21}, 3, 21, 2,
                        "Enter number of fringes");
    FinishLayout(3);
}

void TFrmMosbyDlg::LogicToControls()
{
    TNullTestDlgFrame::LogicToControls();
    eddFm_->SetValue(logic_.EddFm);
    eddEm_->SetValue(logic_.EddEm);
    edLm_->setValue(logic_.EdLm);
}

void TFrmMosbyDlg::ControlsToLogic()
{
    TNullTestDlgFrame::ControlsToLogic();
    logic_.EddFm = ReadNumber(eddFm_);
    logic_.EddEm = ReadNumber(eddEm_);
    logic_.EdLm = edLm_->value();
}

TFrmTerebizhDlg::TFrmTerebizhDlg(QWidget* parent)
    : TNullTestDlgFrame("FrmTerebizhDlg", TTerebizhDlg::Caption, 3, logic_, parent)
{
    edD1_ = AddEdit("EdD1", "Mirror Diameter", "0.00;-0.00", utMetric, true, 0);
    edF1_ = AddEdit("EdF1", "Mirror Focal Length", "0.00;-0.00", utMetric, true, 1);
    eddFt_ = AddEdit("EddFt", "Distance inside Focus", "0.00;-0.00", utMetric, false, 0);
    // Here the eccentricity stands in the right column, but it is still stored in the shared
    // edE1_, through which the base class shows and reads it.
    edE1_ = AddEdit("EdE1", "Mirror Eccentricity", "0.000;-0.000", utMetric, false, 1);
    FinishLayout(2);
}

void TFrmTerebizhDlg::LogicToControls()
{
    TNullTestDlgFrame::LogicToControls();
    eddFt_->SetValue(logic_.EddFt);
}

void TFrmTerebizhDlg::ControlsToLogic()
{
    TNullTestDlgFrame::ControlsToLogic();
    logic_.EddFt = ReadNumber(eddFt_);
}

// F10 returns true before the base class is asked, so the base class's own handling of that key is
// skipped; other keys go on to it.
bool TFrmTerebizhDlg::PreviewKey(int key) { return key == Qt::Key_F10 || TNullTestDlgFrame::PreviewKey(key); }

bool ExecuteMosbyDlg()
{
    // The dialog and its logic_ end with this function, so values that are to outlast it must have
    // been stored by the time Execute returns.
    TFrmMosbyDlg dialog(FindMainForm());
    return dialog.Execute(nullptr);
}

bool ExecuteTerebizhDlg()
{
    TFrmTerebizhDlg dialog(FindMainForm());
    return dialog.Execute(nullptr);
}
