#include "analysis/layout/ui/AnimLayoutDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "analysis/frame/SettingsDialog.h"
#include "analysis/frame/ui/DialogControls.h"
#include "analysis/layout/Opt3DLayoutWindow.h"
#include "app/DataModule.h"
#include "app/forms/ui/FormRegistry.h"
#include "app/forms/ui/WidgetHelpers.h"
#include "core/CoreGlobals.h"
#include "platform/Cp1252.h"

TFrmAnimLayoutDlg::TFrmAnimLayoutDlg(int32_t rotStep, QWidget* parent)
    : TFixedDialog("FrmAnimLayoutDlg", "Animation Settings", 349, 145, {mrOk, mrCancel, true}, parent),
      rotStep_(rotStep)
{
    SetFormFont(this);
    AddLabel(this, "LbPause", "Plot Interval [ms]", 10, 12);
    edPause_ = AddSpinEdit(this, "EdPause", {115, 9, 60, 21}, 1, 10000, 100, "Enter interval between two plots");
    lbAnimDelay_ = AddLabel(this, "LbAnimDelay", "Anim. Delay [ms]", 10, 37);
    edAnimDelay_ = AddSpinEdit(this, "EdAnimDelay", {115, 34, 60, 21}, 1, 10000, 100, "Enter GIF animation delay");
    AddLabel(this, "LbdFiy", "Rotation Step", 10, 62);
    eddFiy_ = AddSpinEdit(this, "EddFiy", {115, 59, 60, 21}, 5, 360, 5, "Enter rotation step");
    cbAnimBack_ = AddCheckBox(this, "CbAnimBack", "Animate Back", {10, 86, 110, 17});

    AddLabel(this, "LbDest", "Dest.", 190, 12);
    comboDest_ = AddComboList(this, "ComboDest", {228, 9, 112, 21}, {"Screen", "File Sequence", "GIF Animation"},
                              "Animation destination");
    lbName_ = AddLabel(this, "LbName", "Name", 190, 37);
    edName_ = new QLineEdit(this);
    edName_->setObjectName("EdName");
    edName_->setGeometry(228, 34, 88, 21);
    SetHint(edName_, "Enter animation file name");
    auto* browse = new QPushButton("...", this);
    browse->setObjectName("BtBrowse");
    browse->setGeometry(319, 34, 21, 21);
    browse->setAutoDefault(false);
    SetHint(browse, "Browse graphical file");
    connect(browse, &QPushButton::clicked, this, [this] { BtBrowseClick(); });
    btBrowse_ = browse;
    lbType_ = AddLabel(this, "LbType", "Type", 190, 62);
    comboType_ = AddComboList(this, "ComboType", {228, 59, 112, 21}, {"PDF", "BMP", "TIFF", "EMF", "JPG", "GIF"},
                              "File sequence type");
    for (QComboBox* combo : {comboDest_, comboType_})
        connect(combo, &QComboBox::activated, this, [this] { ComboDestChange(); });

    QWidget* panel = AddButtonPanel(this, "PnButtons", {0, 110, 349, 35}, "Aberrator export settings");
    AddButton(panel, "BtOk", "&OK", {52, 5, 75, 25}, mrOk, "Press Ok button to store data");
    AddButton(panel, "BtCancel", "&Cancel", {137, 5, 75, 25}, mrCancel, "Press Cancel to exit without data storage");
    AddHelpButton(panel, {222, 5, 75, 25}, "Show help about settings");
    SetHint(this, "Animation settings");

    c_ = AnimFocusSettingsToControls();
    ShowControls();
}

void TFrmAnimLayoutDlg::ShowControls()
{
    edPause_->setValue(c_.EdPause);
    edAnimDelay_->setValue(c_.EdAnimDelay);
    eddFiy_->setValue(rotStep_);
    comboDest_->setCurrentIndex(c_.ComboDest);
    comboType_->setCurrentIndex(c_.ComboType);
    edName_->setText(FromCp1252(c_.EdName));
    cbAnimBack_->setChecked(c_.CbAnimBack);
    for (QWidget* w : {static_cast<QWidget*>(edName_), btBrowse_, static_cast<QWidget*>(lbName_)})
        w->setEnabled(c_.NameEnabled);
    lbType_->setEnabled(c_.TypeEnabled);
    lbAnimDelay_->setEnabled(c_.DelayEnabled);
    SetEditEnabled(edName_, c_.NameEnabled);
    SetEditEnabled(comboType_, c_.TypeEnabled);
    SetEditEnabled(edAnimDelay_, c_.DelayEnabled);
}

void TFrmAnimLayoutDlg::ReadControls()
{
    c_.EdPause = edPause_->value();
    c_.EdAnimDelay = edAnimDelay_->value();
    rotStep_ = eddFiy_->value();
    c_.ComboDest = comboDest_->currentIndex();
    c_.ComboType = comboType_->currentIndex();
    c_.EdName = ToCp1252(edName_->text());
    c_.CbAnimBack = cbAnimBack_->isChecked();
}

void TFrmAnimLayoutDlg::ComboDestChange()
{
    ReadControls();
    ApplyDestinationRule(c_);
    ShowControls();
}

void TFrmAnimLayoutDlg::BtBrowseClick()
{
    TFileDialogRequest& dialog = DM().OpenPicDlg;
    if (!TDM::ExecuteOpen(dialog)) return;
    ReadControls();
    TakeBrowsedName(c_, dialog.FileName);
    ShowControls();
}

void TFrmAnimLayoutDlg::done(int result)
{
    if (!SettingsDialogCloseQuery(result)) return;
    if (result == mrOk) ReadControls();
    TFixedDialog::done(result);
}

bool ExecuteAnimLayoutDlg(TRotationAnimationSettings& settings)
{
    Globals.AnimName = settings.AnimName;
    TFrmAnimLayoutDlg dialog(settings.RotStep, FindMainForm());
    if (Ui().RunModal(dialog) != mrOk) return false;
    AnimFocusControlsToSettings(dialog.Controls());
    Layout3DOptions.O3DRotStep = dialog.RotStep();
    settings = RotationAnimationSettings(dialog.RotStep());
    return true;
}
