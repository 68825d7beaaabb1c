/*
 * Edits a working copy of the animation settings, c_, and hands it back when the dialog ends with
 * OK. The constructor builds the widgets, loads c_ from the settings and shows it; each later
 * action reads the widgets into c_, changes c_ and shows it again. ExecuteAnimFocusDlg is the
 * place where c_ goes back into the settings, so Cancel leaves them untouched.
 */
#include "analysis/frame/ui/AnimFocusDlg.h"

#include <QCheckBox>

#include "analysis/frame/SettingsDialog.h"
#include "analysis/frame/ui/DialogControls.h"
#include "app/controls/ui/NumEdit.h"
#include "app/forms/ui/FormRegistry.h"

TFrmAnimFocusDlg::TFrmAnimFocusDlg(QWidget* parent)
    : TFixedDialog("FrmAnimFocusDlg", "Animation Settings", 349, 145, {mrOk, mrCancel, true}, parent)
{
    SetFormFont(this);
    AddLabel(this, "LbdFmax", "Max. Defocus +/-", 10, 12);
    eddFmax_ = AddNumberEdit(this, "EddFmax", {115, 9, 60, 21}, "0.00;-0.00", utMetric, "Enter maximal defocus");
    AddLabel(this, "LbdFi", "Defocus Step", 10, 37);
    eddFi_ = AddNumberEdit(this, "EddFi", {115, 34, 60, 21}, "0.00;-0.00", utMetric, "Enter defocus step change");
    AddLabel(this, "LbPause", "Plot Interval [ms]", 10, 62);
    dest_.EdPause = AddSpinEdit(this, "EdPause", {115, 59, 60, 21}, 1, 10000, 1, "Enter interval between two plots");
    dest_.LbAnimDelay = AddLabel(this, "LbAnimDelay", "Anim. Delay [ms]", 10, 87);
    dest_.EdAnimDelay = AddSpinEdit(this, "EdAnimDelay", {115, 84, 60, 21}, 1, 5000, 10, "Enter GIF animation delay");
    AddAnimDestination(this, dest_, [this] { ComboDestChange(); }, [this] { BtBrowseClick(); });
    dest_.CbAnimBack = new QCheckBox("Animate Back", this);
    dest_.CbAnimBack->setObjectName("CbAnimBack");
    // Hidden here, but it must exist: Show and Read go through it, and this way the setting passes
    // through the dialog unchanged.
    dest_.CbAnimBack->setVisible(false);

    QWidget* panel = AddButtonPanel(this, "PnButtons", {0, 110, 349, 35}, "Aberrator export settings");
    AddButton(panel, "BtOk", "&OK", {52, 5, 75, 25}, mrOk, "Press Ok button to store data");
    AddButton(panel, "BtCancel", "&Cancel", {137, 5, 75, 25}, mrCancel, "Press Cancel to exit without data storage");
    AddHelpButton(panel, {222, 5, 75, 25}, "Show help about settings");

    // Comes last, as ShowControls needs the number edits and every pointer of dest_.
    c_ = AnimFocusSettingsToControls();
    ShowControls();
}

void TFrmAnimFocusDlg::ShowControls()
{
    eddFmax_->SetValue(c_.EddFmax);
    eddFi_->SetValue(c_.EddFi);
    dest_.Show(c_);
}

void TFrmAnimFocusDlg::ReadControls()
{
    c_.EddFmax = ReadNumber(eddFmax_);
    c_.EddFi = ReadNumber(eddFi_);
    dest_.Read(c_);
}

void TFrmAnimFocusDlg::ComboDestChange()
{
    // Reads first: ShowControls rewrites all the widgets, and numbers typed since the last read
    // would be lost.
    ReadControls();
    ApplyDestinationRule(c_);
    ShowControls();
}

void TFrmAnimFocusDlg::BtBrowseClick()
{
    ReadControls();
    if (BrowseAnimName(c_)) ShowControls();
}

void TFrmAnimFocusDlg::done(int result)
{
    // A refused close returns before anything is read or ended, so the dialog stays open with its
    // texts as they are.
    if (!SettingsDialogCloseQuery(result)) return;
    if (result == mrOk) ReadControls();
    TFixedDialog::done(result);
}

bool ExecuteAnimFocusDlg()
{
    TFrmAnimFocusDlg dialog(FindMainForm());
    if (Ui().RunModal(dialog) != mrOk) return false;
    AnimFocusControlsToSettings(dialog.Controls());
    return true;
}
