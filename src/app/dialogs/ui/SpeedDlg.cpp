/*
 * Runs a speed measurement from a button and shows its result in the same dialog. The logic holds
 * the caption, the result text and the symmetry choice; ShowValues copies them to the widgets,
 * both when the dialog starts and after each run. Closing by any result passes through done, where
 * the logic can refuse.
 */
#include "app/dialogs/ui/SpeedDlg.h"

#include <QCheckBox>
#include <QLabel>

#include "analysis/frame/ui/DialogControls.h"
#include "app/dialogs/ui/MainToolHost.h"
#include "app/dialogs/ui/ToolControls.h"
#include "app/forms/ui/FormRegistry.h"
#include "platform/Cp1252.h"

TFrmSpeedDlg::TFrmSpeedDlg(TToolHost& host, QWidget* parent)
    : TFixedDialog("FrmSpeedDlg", " Performance Test", 330, 150, {mrOk, mrCancel, true}, parent), logic_(host)
{
    SetFormFont(this);
    SetHint(this, "Speed of the real-ray trace");
    AddLabel(this, "LbNotice1", "The performance test results are only for comparing", 15, 10);
    AddLabel(this, "LbNotice2", "computers runnining the same VIRON versions and", 15, 25);
    AddLabel(this, "LbNotice3", "design file", 15, 40);
    AddLabel(this, "LbSpeed", "Speed  :", 15, 68);
    lbSpeedVal_ = new QLabel(this);
    lbSpeedVal_->setObjectName("LbSpeedVal");
    // The figure is right aligned and ends at x = 60 + 70 = 130, so it stays 6 pixels before the
    // unit at 136 however many digits it has.
    lbSpeedVal_->setGeometry(60, 68, 70, 16);
    lbSpeedVal_->setAlignment(Qt::AlignRight | Qt::AlignTop);
    QFont bold = lbSpeedVal_->font();
    bold.setBold(true);
    lbSpeedVal_->setFont(bold);
    MakeValueLabel(lbSpeedVal_);
    AddLabel(this, "LbSpeedUnit", "rays/per surface/per second", 136, 68);
    cbSymmetry_ = AddCheckBox(this, "CbSymmetry", "Use axial symmetry", {15, 90, 150, 17}, "Trace half of the pupil");
    AddCommandButton(this, "BtRun", "&Run", {80, 116, 75, 25}, "Run the test", [this] { BtRunClick(); });
    AddButton(this, "BtCancel", "&Cancel", {175, 116, 75, 25}, mrCancel, "Close the performance test");
}

bool TFrmSpeedDlg::Execute()
{
    return ExecuteSettingsDialog(logic_, *this, nullptr, [this] { ShowValues(); });
}

void TFrmSpeedDlg::ShowValues()
{
    setWindowTitle(FromCp1252(logic_.Caption));
    lbSpeedVal_->setText(FromCp1252(logic_.LbSpeedVal));
    cbSymmetry_->setChecked(logic_.CbSymmetry);
}

void TFrmSpeedDlg::BtRunClick()
{
    lbSpeedVal_->clear();
    // Painted at once, since the event loop gets no turn before Run returns; otherwise the old
    // figure would remain visible during the test.
    lbSpeedVal_->repaint();
    // Must come before ShowValues, which sets the box from the logic and would otherwise undo the
    // user's tick.
    logic_.CbSymmetry = cbSymmetry_->isChecked();
    logic_.Run();
    ShowValues();
}

void TFrmSpeedDlg::done(int result)
{
    // When the logic says no, the base is not called and the dialog simply stays open.
    if (logic_.CloseQuery(result)) TFixedDialog::done(result);
}

bool ExecuteSpeedDlg()
{
    TFrmSpeedDlg dialog(MainToolHost(), FindMainForm());
    return dialog.Execute();
}
