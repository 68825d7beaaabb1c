/*
 * Asks whether to overwrite a file, in a plain and an extended form that differ only in their
 * layout tables. The shared frame builds the message and one button per choice, and keeps the
 * answer in answer_. That starts as owCancel and changes only through another button or Escape, so
 * the Ask functions can read it once the modal run has ended.
 */
#include "app/forms/ui/OverwriteDlg.h"

#include <QLabel>

#include "app/forms/ui/MsgIcons.h"
#include "platform/Cp1252.h"

namespace {

constexpr int ClientWidth = 360;
constexpr int ClientHeight = 160;

// The panel heights of a layout add up to ClientHeight, here 125 + 35 = 160. The buttons stand 10
// apart with 20 free at either side: 20 + 100 + 10 = 130.
const TFrmOverwriteFrame::TLayout PlainLayout{
    "FrmOverwriteDlg",
    125,
    35,
    {
        {"BtNewVersion", "New Version", {20, 5, 100, 25}, owNewVersion},
        {"BtOverwrite", "Overwrite", {130, 5, 100, 25}, owOverwrite},
        {"BtCancel", "Cancel", {240, 5, 100, 25}, owCancel},
    },
};

// Four buttons need two rows, so the button panel grows to 60 and the message panel shrinks to
// 100.
const TFrmOverwriteFrame::TLayout ExtendedLayout{
    "FrmOverwriteExDlg",
    100,
    60,
    {
        {"BtNewVersion", "New Version", {48, 0, 125, 25}, owNewVersion},
        {"BtAddToCatalog", "Add to Catalog ...", {176, 0, 125, 25}, owAddToCatalog},
        {"BtOverwrite", "Overwrite", {48, 32, 125, 25}, owOverwrite},
        {"BtCancel", "Cancel", {176, 32, 125, 25}, owCancel},
    },
};

}  // namespace

TFrmOverwriteFrame::TFrmOverwriteFrame(const TLayout& layout, QWidget* parent)
    : TFixedDialog(layout.ComponentName, "Confirmation", ClientWidth, ClientHeight, {}, parent)
{
    SetCloseQuery("Ignore changes?");
    auto* pnMsg = new QWidget(this);
    pnMsg->setObjectName("PnMsg");
    pnMsg->setGeometry(0, 0, ClientWidth, layout.MessagePanelHeight);
    AddMsgPicture(pnMsg, 10, 10, TMsgIcon::Warning);
    auto* text = new QLabel(FromCp1252("Overwrite current file?"), pnMsg);
    text->setObjectName("LbMsg");
    // The label covers the whole panel, picture included, so the text is centred on the window and
    // not on the space beside the picture.
    text->setGeometry(0, 0, ClientWidth, layout.MessagePanelHeight);
    text->setAlignment(Qt::AlignCenter);

    auto* pnButtons = new QWidget(this);
    pnButtons->setObjectName("PnButtons");
    pnButtons->setGeometry(0, layout.MessagePanelHeight, ClientWidth, layout.ButtonPanelHeight);
    for (const TChoice& c : layout.Choices) {
        // Cancel needs no handler, as answer_ already holds owCancel.
        const bool cancel = c.Answer == owCancel;
        if (cancel)
            AddButton(pnButtons, c.Name, c.Caption, c.Geometry, mrCancel, "");
        else
            AddButton(pnButtons, c.Name, c.Caption, c.Geometry, mrOk, "", [this, a = c.Answer] { answer_ = a; });
    }
}

bool TFrmOverwriteFrame::PreviewKey(int key)
{
    if (key == Qt::Key_Escape) {
        // Set before the dialog ends, so that callers can tell Escape from Cancel although both
        // finish with mrCancel.
        answer_ = owEsc;
        done(mrCancel);
        return true;
    }
    return TFixedDialog::PreviewKey(key);
}

TFrmOverwriteDlg::TFrmOverwriteDlg(QWidget* parent) : TFrmOverwriteFrame(PlainLayout, parent) {}

TFrmOverwriteExDlg::TFrmOverwriteExDlg(QWidget* parent) : TFrmOverwriteFrame(ExtendedLayout, parent) {}

int AskOverwrite()
{
    TFrmOverwriteDlg dlg;
    Ui().RunModal(dlg);
    return dlg.Answer();
}

int AskOverwriteEx()
{
    TFrmOverwriteExDlg dlg;
    Ui().RunModal(dlg);
    return dlg.Answer();
}
