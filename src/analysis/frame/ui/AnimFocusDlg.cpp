#include "analysis/frame/ui/AnimFocusDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "analysis/frame/SettingsDialog.h"
#include "analysis/frame/ui/DialogControls.h"
#include "app/DataModule.h"
#include "app/controls/ui/NumEdit.h"
#include "app/forms/ui/FormRegistry.h"
#include "platform/Cp1252.h"

TFrmAnimFocusDlg::TFrmAnimFocusDlg(QWidget* parent)
    : TFixedDialog("FrmAnimFocusDlg", "Animation Settings", 349, 145, {mrOk, mrCancel, true}, parent)
{
    SetFormFont(this);
    AddLabel(this, "LbdFmax", "Max. Defocus +/-", 10, 12);
    eddFmax_ = AddNumberEdit(this, "EddFmax", {115, 9, 60, 21}, "0.00;-0.00", utMetric, "Enter maximal defocus");
    AddLabel(this, "LbdFi", "Defocus Step", 10, 37);
    eddFi_ = AddNumberEdit(this, "EddFi", {115, 34, 60, 21}, "0.00;-0.00", utMetric, "Enter defocus step change");
    AddLabel(this, "LbPause", "Plot Interval [ms]", 10, 62);
    edPause_ = AddSpinEdit(this, "EdPause", {115, 59, 60, 21}, 1, 10000, 1, "Enter interval between two plots");
    lbAnimDelay_ = AddLabel(this, "LbAnimDelay", "Anim. Delay [ms]", 10, 87);
    edAnimDelay_ = AddSpinEdit(this, "EdAnimDelay", {115, 84, 60, 21}, 1, 5000, 10, "Enter GIF animation delay");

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
    cbAnimBack_ = new QCheckBox("Animate Back", this);
    cbAnimBack_->setObjectName("CbAnimBack");
    cbAnimBack_->setVisible(false);
    for (QComboBox* combo : {comboDest_, comboType_})
        connect(combo, &QComboBox::activated, this, [this] { ComboDestChange(); });

    QWidget* panel = AddButtonPanel(this, "PnButtons", {0, 110, 349, 35}, "Aberrator export settings");
    AddButton(panel, "BtOk", "&OK", {52, 5, 75, 25}, mrOk, "Press Ok button to store data");
    AddButton(panel, "BtCancel", "&Cancel", {137, 5, 75, 25}, mrCancel, "Press Cancel to exit without data storage");
    AddHelpButton(panel, {222, 5, 75, 25}, "Show help about settings");

    c_ = AnimFocusSettingsToControls();
    ShowControls();
}

void TFrmAnimFocusDlg::ShowControls()
{
    eddFmax_->SetValue(c_.EddFmax);
    eddFi_->SetValue(c_.EddFi);
    edPause_->setValue(c_.EdPause);
    edAnimDelay_->setValue(c_.EdAnimDelay);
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

void TFrmAnimFocusDlg::ReadControls()
{
    c_.EddFmax = ReadNumber(eddFmax_);
    c_.EddFi = ReadNumber(eddFi_);
    c_.EdPause = edPause_->value();
    c_.EdAnimDelay = edAnimDelay_->value();
    c_.ComboDest = comboDest_->currentIndex();
    c_.ComboType = comboType_->currentIndex();
    c_.EdName = ToCp1252(edName_->text());
    c_.CbAnimBack = cbAnimBack_->isChecked();
}

void TFrmAnimFocusDlg::ComboDestChange()
{
    ReadControls();
    ApplyDestinationRule(c_);
    ShowControls();
}

void TFrmAnimFocusDlg::BtBrowseClick()
{
    TFileDialogRequest& dialog = DM().OpenPicDlg;
    if (!TDM::ExecuteOpen(dialog)) return;
    ReadControls();
    TakeBrowsedName(c_, dialog.FileName);
    ShowControls();
}

void TFrmAnimFocusDlg::done(int result)
{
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
