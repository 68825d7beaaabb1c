/*
 * Edits the rotation animation's settings in a modal dialog that works on its own copies, c_ and
 * rotStep_. ShowControls and ReadControls move these copies to and from the widgets, and the
 * handlers read before they change anything and show afterwards. ExecuteAnimLayoutDlg stores the
 * copies only after OK, so Cancel drops them.
 */
#include "analysis/layout/ui/AnimLayoutDlg.h"

#include <QSpinBox>

#include "analysis/frame/SettingsDialog.h"
#include "analysis/frame/ui/DialogControls.h"
#include "analysis/layout/Opt3DLayoutWindow.h"
#include "app/forms/ui/FormRegistry.h"
#include "core/CoreGlobals.h"

TFrmAnimLayoutDlg::TFrmAnimLayoutDlg(int32_t rotStep, QWidget* parent)
    : TFixedDialog("FrmAnimLayoutDlg", "Animation Settings", 349, 145, {mrOk, mrCancel, true}, parent),
      rotStep_(rotStep)
{
    SetFormFont(this);
    AddLabel(this, "LbPause", "Plot Interval [ms]", 10, 12);
    dest_.EdPause = AddSpinEdit(this, "EdPause", {115, 9, 60, 21}, 1, 10000, 100, "Enter interval between two plots");
    dest_.LbAnimDelay = AddLabel(this, "LbAnimDelay", "Anim. Delay [ms]", 10, 37);
    dest_.EdAnimDelay =
        AddSpinEdit(this, "EdAnimDelay", {115, 34, 60, 21}, 1, 10000, 100, "Enter GIF animation delay");
    AddLabel(this, "LbdFiy", "Rotation Step", 10, 62);
    eddFiy_ = AddSpinEdit(this, "EddFiy", {115, 59, 60, 21}, 5, 360, 5, "Enter rotation step");
    dest_.CbAnimBack = AddCheckBox(this, "CbAnimBack", "Animate Back", {10, 86, 110, 17});
    AddAnimDestination(this, dest_, [this] { ComboDestChange(); }, [this] { BtBrowseClick(); });

    QWidget* panel = AddButtonPanel(this, "PnButtons", {0, 110, 349, 35}, "Aberrator export settings");
    AddButton(panel, "BtOk", "&OK", {52, 5, 75, 25}, mrOk, "Press Ok button to store data");
    AddButton(panel, "BtCancel", "&Cancel", {137, 5, 75, 25}, mrCancel, "Press Cancel to exit without data storage");
    AddHelpButton(panel, {222, 5, 75, 25}, "Show help about settings");
    SetHint(this, "Animation settings");

    // Comes after the widgets are created, since ShowControls writes into them.
    c_ = AnimFocusSettingsToControls();
    ShowControls();
}

void TFrmAnimLayoutDlg::ShowControls()
{
    eddFiy_->setValue(rotStep_);
    dest_.Show(c_);
}

void TFrmAnimLayoutDlg::ReadControls()
{
    rotStep_ = eddFiy_->value();
    dest_.Read(c_);
}

// Reads first, so that entries already typed survive when the rule's result is shown again.
void TFrmAnimLayoutDlg::ComboDestChange()
{
    ReadControls();
    ApplyDestinationRule(c_);
    ShowControls();
}

void TFrmAnimLayoutDlg::BtBrowseClick()
{
    ReadControls();
    if (BrowseAnimName(c_)) ShowControls();
}

// Returning without the base call keeps the dialog open when the close query refuses. The widgets
// are read only on OK.
void TFrmAnimLayoutDlg::done(int result)
{
    if (!SettingsDialogCloseQuery(result)) return;
    if (result == mrOk) ReadControls();
    TFixedDialog::done(result);
}

bool ExecuteAnimLayoutDlg(TRotationAnimationSettings& settings)
{
    // Must precede the dialog, whose constructor loads the stored animation settings.
    Globals.AnimName = settings.AnimName;
    TFrmAnimLayoutDlg dialog(settings.RotStep, FindMainForm());
    if (Ui().RunModal(dialog) != mrOk) return false;
    AnimFocusControlsToSettings(dialog.Controls());
    Layout3DOptions.O3DRotStep = dialog.RotStep();
    // Built after the two stores above, so the caller gets the accepted values; on Cancel settings
    // stays as it came.
    settings = RotationAnimationSettings(dialog.RotStep());
    return true;
}
