/*
 * Lays out a small box of four centred labels and fills them from the logic object it owns. The
 * labels are filled once on construction and again through a callback handed to the shared execute
 * routine, which is how results found after construction reach the screen. The overloads differ
 * only in where the host comes from.
 */
#include "app/dialogs/ui/AFMsgDlg.h"

#include <QLabel>

#include "app/dialogs/ui/MainToolHost.h"
#include "app/dialogs/ui/ToolControls.h"
#include "app/forms/ui/FormRegistry.h"
#include "platform/Cp1252.h"

namespace {

constexpr int ClientWidth = 300, ClientHeight = 135;

// The label spans the client width less 10 at each side, so its text is centred in the box
// whatever its length.
QLabel* CentredLabel(QWidget* parent, const char* name, int y)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(10, y, ClientWidth - 20, 16);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

}  // namespace

TFrmAFMsgDlg::TFrmAFMsgDlg(TToolHost& host, QWidget* parent)
    : TFixedDialog("FrmAFMsgDlg", TAFMsgDlg::Caption, ClientWidth, ClientHeight, {mrOk, mrCancel, false}, parent),
      logic_(host)
{
    SetFormFont(this);
    lbText_ = CentredLabel(this, "LbText", 12);
    QFont bold = lbText_->font();
    bold.setBold(true);
    lbText_->setFont(bold);
    lbFLD_ = CentredLabel(this, "LbFLD", 36);
    lbWL_ = CentredLabel(this, "LbWL", 55);
    lbBFL_ = CentredLabel(this, "LbBFL", 74);
    for (QLabel* value : {lbFLD_, lbWL_, lbBFL_}) MakeValueLabel(value);
    // The button is centred too: (300 - 75) / 2 puts its left edge at 112.
    AddButton(this, "BtOk", "&OK", {(ClientWidth - 75) / 2, 100, 75, 25}, mrOk, "");
    ShowLabels();
}

void TFrmAFMsgDlg::ShowLabels()
{
    lbText_->setText(FromCp1252(logic_.LbText));
    lbFLD_->setText(FromCp1252(logic_.LbFLD));
    lbWL_->setText(FromCp1252(logic_.LbWL));
    lbBFL_->setText(FromCp1252(logic_.LbBFL));
}

bool ExecuteAFMsgDlg(TToolHost& host)
{
    TFrmAFMsgDlg box(host, FindMainForm());
    // The callback refers to the local box, so it must not be kept beyond this call.
    return ExecuteAFMsgDlg(box.Logic(), box, [&box] { box.ShowLabels(); });
}

bool ExecuteAFMsgDlg() { return ExecuteAFMsgDlg(MainToolHost()); }
