/*
 * Asks where an appended design goes and whether its object surface is dropped. The constructor
 * fills the list of surface numbers, and ExecuteAppendDlg runs the dialog and turns the chosen
 * list position back into a surface number.
 */
#include "app/ui/AppendDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include "platform/Cp1252.h"

TFrmAppendDlg::TFrmAppendDlg(int surfaceCount, QWidget* parent)
    : TFixedDialog("FrmAppendDlg", "Append Design Settings", 280, 85, {mrOk, mrCancel, true}, parent)
{
    SetCloseQuery("Ignore changes?");
    auto* lbSurface = new QLabel(FromCp1252("Insert at Surface"), this);
    lbSurface->setObjectName("LbSurface");
    lbSurface->move(10, 16);
    lbSurface->adjustSize();
    comboSurface_ = new QComboBox(this);
    comboSurface_->setObjectName("ComboSurface");
    comboSurface_->setGeometry(110, 12, 43, 21);
    SetHint(comboSurface_, "Insert a design at surface");
    // Surface 0 is not offered: with surfaceCount 5 the list holds 1 to 4.
    for (int i = 1; i < surfaceCount; ++i) comboSurface_->addItem(QString::number(i));
    comboSurface_->setCurrentIndex(0);
    cbClearObj_ = new QCheckBox(FromCp1252("Ignore Object"), this);
    cbClearObj_->setObjectName("CbClearObj");
    cbClearObj_->move(167, 13);
    cbClearObj_->adjustSize();
    cbClearObj_->setChecked(true);
    SetHint(cbClearObj_, "Ignore object surface from source design");

    auto* pnButtons = new QWidget(this);
    pnButtons->setObjectName("PnButtons");
    pnButtons->setGeometry(0, 45, 280, 40);
    AddButton(pnButtons, "BtOk", "&OK", {65, 7, 75, 25}, mrOk, "Press Ok button to store  data");
    AddButton(pnButtons, "BtCancel", "&Cancel", {150, 7, 75, 25}, mrCancel,
              "Press Cancel to exit without data storage");
}

bool ExecuteAppendDlg(int surfaceCount, int& insertAt, bool& ignoreObject)
{
    TFrmAppendDlg dlg(surfaceCount);
    // Without OK both output arguments keep the caller's values.
    if (Ui().RunModal(dlg) != mrOk) return false;
    // The list starts at surface 1, so index 2 means surface 3. The order of the items must stay
    // as filled for this to hold.
    insertAt = dlg.ComboSurface()->currentIndex() + 1;
    ignoreObject = dlg.CbClearObj()->isChecked();
    return true;
}
