/*
 * Asks whether to leave the program, with a question picture and Yes and Cancel buttons.
 * ConfirmExit runs the dialog and only reports the answer; closing is left to the caller.
 */
#include "app/ui/ExitDlg.h"

#include <QAbstractButton>
#include <QLabel>

#include "app/Sounds.h"
#include "app/forms/ui/MsgIcons.h"
#include "platform/Cp1252.h"

TFrmExitDlg::TFrmExitDlg(QWidget* parent)
    : TFixedDialog("FrmExitDlg", " Exit VIRON", 232, 120, {mrOk, mrCancel, true}, parent)
{
    SetHint(this, "Exit VIRON dialog");
    AddMsgPicture(this, 5, 5, TMsgIcon::Question);
    auto* lbMsg = new QLabel(FromCp1252("Want to close VIRON?"), this);
    lbMsg->setObjectName("LbMsg");
    lbMsg->move(50, 52);
    lbMsg->adjustSize();

    // The buttons sit on the bottom panel of the form.
    auto* pnButtons = new QWidget(this);
    pnButtons->setObjectName("PnButtons");
    pnButtons->setGeometry(0, 80, 232, 40);
    // Yes carries mrOk, the result ConfirmExit compares with, so any other way out counts as a
    // refusal.
    QAbstractButton* yes = AddButton(pnButtons, "BtYes", "&Yes", {35, 7, 75, 26}, mrOk,
                                     "Press Yes button to close VIRON");
    QAbstractButton* cancel = AddButton(pnButtons, "BtCancel", "&Cancel", {120, 7, 75, 26}, mrCancel,
                                        "Press Cancel button to return back to VIRON");
    PlayWhooshOnFocusLoss(yes);
    PlayWhooshOnFocusLoss(cancel);
    yes->setFocus();
    // Played while the dialog is being built, before RunModal is called.
    PlayMessageSound();
}

bool ConfirmExit()
{
    TFrmExitDlg dlg;
    return Ui().RunModal(dlg) == mrOk;
}
