/*
 * Builds one modal dialog in two layouts, chosen by the test given to the constructor, and moves
 * its values between the widgets, the record c_ and the animation settings. The constructor fills
 * c_ from the settings and shows it. A change of destination or a browse reads the widgets into
 * c_, alters c_ and shows it again, so values already typed survive. OK reads the widgets once
 * more, and ExecuteAnimTestDlg writes c_ to the settings only after the modal run has returned
 * mrOk.
 */
#include "mirrortest/ui/FrmAnimTestDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include "analysis/frame/SettingsDialog.h"
#include "analysis/frame/ui/DialogControls.h"
#include "app/controls/ui/NumEdit.h"
#include "app/forms/ui/FormRegistry.h"

namespace {

constexpr int Width = 349, LabelX = 10, EditX = 115;
constexpr int RowY(int row) { return 9 + 25 * row; }
QRect Edit(int row) { return {EditX, RowY(row), 60, 21}; }

bool Foucault(TAnimatedTest test) { return test == TAnimatedTest::Foucault; }

}  // namespace

TFrmAnimTestDlg::TFrmAnimTestDlg(TAnimatedTest test, QWidget* parent)
    : TFixedDialog(Foucault(test) ? "FrmAnimFoucaultDlg" : "FrmAnimRonchiDlg",
                   Foucault(test) ? "Foucaultgram Animation Settings" : "Ronchigram Animation Settings", Width,
                   Foucault(test) ? 170 : 145, {mrOk, mrCancel, true}, parent),
      test_(test)
{
    SetFormFont(this);
    const bool foucault = Foucault(test);
    int row = 0;
    AddLabel(this, "LbdFi", foucault ? "Longitudinal Step" : "Defocus Step", LabelX, RowY(row) + 3);
    eddFi_ = AddNumberEdit(this, "EddFi", Edit(row++), foucault ? "0.0000;-0.0000" : "0.00;-0.00", utMetric,
                           "Enter longitudinal step");
    if (foucault) {
        AddLabel(this, "LbdXi", "Transverse Step", LabelX, RowY(row) + 3);
        eddXi_ = AddNumberEdit(this, "EddXi", Edit(row++), "0.0000;-0.0000", utMetric, "Enter transverse step");
        // Below the pause and the delay, across both columns.
        AddLabel(this, "LbVary", "Vary", LabelX, RowY(4) + 3);
        comboVary_ = AddComboList(this, "ComboVary", {EditX, RowY(4), 225, 21}, {"Longitudinal Shift", "Transverse Shift"},
                                  "Select the shift the animation varies");
    }
    // The counter closes the gap left by the transverse step: the interval and the delay stand in
    // rows 2 and 3 for Foucault, in rows 1 and 2 for Ronchi.
    AddLabel(this, "LbPause", "Plot Interval [ms]", LabelX, RowY(row) + 3);
    dest_.EdPause = AddSpinEdit(this, "EdPause", Edit(row++), 1, 10000, 100, "Enter interval between two plots");
    dest_.LbAnimDelay = AddLabel(this, "LbAnimDelay", "Anim. Delay [ms]", LabelX, RowY(row) + 3);
    dest_.EdAnimDelay = AddSpinEdit(this, "EdAnimDelay", Edit(row++), 1, 5000, 10, "Enter GIF animation delay");
    AddAnimDestination(this, dest_, [this] { ComboDestChange(); }, [this] { BtBrowseClick(); });
    // Both branches touch labels that AddAnimDestination has to create first.
    if (foucault) findChild<QLabel*>("LbDest")->setText("Dest");
    else dest_.LbName->setVisible(false);
    dest_.CbAnimBack = AddCheckBox(this, "CbAnimBack", "Animate Back", {228, RowY(3), 112, 21},
                                   "Animate the sequence back");

    // The panel starts 5 pixels below the last row: row 4 ends at 109 + 21 = 130 for Foucault, row
    // 3 at 84 + 21 = 105 for Ronchi. Adding its height of 35 gives the dialog heights 170 and 145
    // passed to the base.
    const int buttons = foucault ? 135 : 110;
    QWidget* panel = AddButtonPanel(this, "PnButtons", {0, buttons, Width, 35});
    AddButton(panel, "BtOk", "&OK", {52, 5, 75, 25}, mrOk, "Press Ok button to store data");
    AddButton(panel, "BtCancel", "&Cancel", {137, 5, 75, 25}, mrCancel, "Press Cancel to exit without data storage");
    AddHelpButton(panel, {222, 5, 75, 25}, "Show help about settings");

    c_ = AnimTestSettingsToControls(test);
    ShowControls();
}

void TFrmAnimTestDlg::ShowControls()
{
    eddFi_->SetValue(c_.EddFi);
    // The transverse step and the Vary list stay null in the Ronchi layout, so c_ keeps the values
    // loaded for them.
    if (eddXi_) eddXi_->SetValue(c_.EddXi);
    if (comboVary_) comboVary_->setCurrentIndex(c_.ComboVary);
    dest_.Show(c_);
}

void TFrmAnimTestDlg::ReadControls()
{
    c_.EddFi = ReadNumber(eddFi_);
    if (eddXi_) c_.EddXi = ReadNumber(eddXi_);
    if (comboVary_) c_.ComboVary = comboVary_->currentIndex();
    dest_.Read(c_);
}

void TFrmAnimTestDlg::ComboDestChange()
{
    // Read first: ShowControls rewrites all the widgets, and edits not yet in c_ would be lost.
    ReadControls();
    ApplyDestinationRule(c_);
    ShowControls();
}

void TFrmAnimTestDlg::BtBrowseClick()
{
    ReadControls();
    if (BrowseAnimName(c_)) ShowControls();
}

void TFrmAnimTestDlg::done(int result)
{
    // A refused close returns before the base is called, so the dialog stays open and c_ is
    // unchanged.
    if (!SettingsDialogCloseQuery(result)) return;
    if (result == mrOk) ReadControls();
    TFixedDialog::done(result);
}

namespace {

template <class Dialog>
bool ExecuteAnimTestDlg(TAnimatedTest test)
{
    Dialog dialog(FindMainForm());
    // The record is read from the dialog after it has closed, which works because done() filled it
    // and the object lives until this function returns.
    if (Ui().RunModal(dialog) != mrOk) return false;
    AnimTestControlsToSettings(test, dialog.Controls());
    return true;
}

}  // namespace

bool ExecuteAnimFoucaultDlg() { return ExecuteAnimTestDlg<TFrmAnimFoucaultDlg>(TAnimatedTest::Foucault); }

bool ExecuteAnimRonchiDlg() { return ExecuteAnimTestDlg<TFrmAnimRonchiDlg>(TAnimatedTest::Ronchi); }
