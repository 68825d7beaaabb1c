/*
 * Shows a calculator editor that fills a small modal tool window.
 */
#include "app/ui/CalcDlg.h"

#include "platform/CalcEdit.h"

TFrmCalcDlg::TFrmCalcDlg(QWidget* parent)
    : TFixedDialog("FrmCalcDlg", "Calculator", 238, 20, {std::nullopt, mrCancel, false}, parent)
{
    // This replaces the whole set of window flags, so the title bar and close button must be named
    // again.
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    SetCloseQuery("Close Calculator?");
    combo_ = new TCalcEdit(this);
    combo_->setObjectName("ComboCalculator");
    combo_->setGeometry(0, 0, 238, 20);
    SetHint(combo_, "ATM calculator");
}

bool ShowCalculator()
{
    TFrmCalcDlg dlg;
    return Ui().RunModal(dlg) == mrOk;
}
