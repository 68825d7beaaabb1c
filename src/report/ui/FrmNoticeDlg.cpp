/*
 * The dialog edits a copy of the annotation: the constructor loads the caller's lines into the
 * memo, and only ExecuteNoticeDlg writes them back, after OK.
 */
#include "report/ui/FrmNoticeDlg.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include "app/forms/ui/FormRegistry.h"
#include "app/forms/ui/MsgIcons.h"

TFrmNoticeDlg::TFrmNoticeDlg(const std::vector<std::string>& lines, QWidget* parent)
    : TFixedDialog("FrmNoticeDlg", "Notice Editor", 292, 223, {mrOk, mrCancel, true}, parent)
{
    SetFormFont(this);
    SetCloseQuery("Ignore changes?");
    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName("Memo");
    memo_->setGeometry(8, 8, 275, 160);
    memo_->setFrameShape(QFrame::Box);
    memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    SetMemoLines(*memo_, lines);
    AddButton(this, "BtOk", "&OK", {58, 186, 72, 25}, mrOk, "Press Ok button to close box");
    AddButton(this, "BtCancel", "&Cancel", {134, 186, 72, 25}, mrCancel, "Press Cancel button to return back to VIRON");
    // Clear empties the memo and keeps the dialog open.
    auto* clear = new QPushButton("C&lear", this);
    clear->setObjectName("BtClear");
    clear->setGeometry(210, 186, 72, 25);
    SetHint(clear, "Clear notice contents");
    // Only the memo is emptied here. The caller's lines are not touched, so Clear followed by
    // Cancel loses nothing, while Clear followed by OK hands back the emptied memo.
    connect(clear, &QPushButton::clicked, memo_, &QPlainTextEdit::clear);
    AddMsgPicture(this, 12, 183, TMsgIcon::Information);
}

// The vector is both input and result. Its assignment comes after the check for mrOk, so any other
// way of closing leaves it unchanged.
bool TFrmNoticeDlg::ExecuteNoticeDlg(std::vector<std::string>& lines)
{
    TFrmNoticeDlg dlg(lines, FindMainForm());
    if (Ui().RunModal(dlg) != mrOk) return false;
    lines = MemoLines(*dlg.Memo());
    return true;
}
