/*
 * Edits the settings of an e-mail: the addresses, subject, body, attachments and whether the mail
 * program is shown. ExecuteSendEmailDlg fills the controls through SetRecord, runs the dialog and
 * reads them back through Record if it ends with OK; nothing is sent here. The list box is the
 * only store of the attachments, so the adding commands and the design check box read it into a
 * vector, change that and write it back. The side bar buttons and the pop-up menu call the same
 * handlers.
 */
#include "app/tools/ui/SendEmailDlg.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QToolButton>

#include "app/DataModule.h"
#include "app/PictureList.h"
#include "app/forms/ui/ImageList16.h"
#include "app/forms/ui/MainServices.h"
#include "app/forms/ui/MenuTable.h"
#include "base/Messages.h"
#include "base/UiServices.h"
#include "core/DsgDataObj.h"
#include "core/formats/ForeignWriter.h"
#include "platform/Cp1252.h"
#include "platform/VironApplication.h"

namespace {

// Outer 393 x 387 less the frame.
constexpr int ClientWidth = 385;
constexpr int ClientHeight = 353;
constexpr int SidebarWidth = 35;
constexpr int SideButtonSize = 29;

// Rows with the text "-" are separators and have no method. The body and the attachment list share
// this menu, so each command is offered on both.
const TMenuRow<TFrmSendEmailDlg> PopupEmailTable[] = {
    {0, "MiAddFiles", "Add &Files", "", piAddFile, &TFrmSendEmailDlg::BtAddFileClick},
    {0, "MiAddGraphics", "Add &Graphics", "", piAddPicture, &TFrmSendEmailDlg::BtAddGraphicClick},
    {0, "LnEmail1", "-"},
    {0, "MiRemoveFile", "&Remove File", "", piRemove, &TFrmSendEmailDlg::BtRemoveFileClick},
    {0, "LnEmail2", "-"},
    {0, "MiPasteClipboard", "Paste &Clipboard", "", piPaste, &TFrmSendEmailDlg::MiPasteClipboardClick},
    {0, "MiPasteDescription", "Paste &Description", "", piNone, &TFrmSendEmailDlg::MiPasteDescriptionClick},
};

void SetIcon(QAbstractButton* button, int picture)
{
    button->setIcon(ProgramPicture(picture));
    button->setIconSize({16, 16});
}

}  // namespace

TFrmSendEmailDlg::TFrmSendEmailDlg(QWidget* parent)
    : TFixedDialog("FrmSendEmailDlg", "Send Email Settings", ClientWidth, ClientHeight, {mrOk, mrCancel, true}, parent)
{
    SetFormFont(this);
    SetCloseQuery("Ignore changes?");
    edTo_ = AddEdit("To", "LbTo", "EdTo", 10, "Email recepients");
    edCC_ = AddEdit("CC", "LbCC", "EdCC", 33, "CC recepients");
    edBCC_ = AddEdit("BCC", "LbBCC", "EdBCC", 56, "BCC recepients");
    edSubject_ = AddEdit("Subj.", "LbSubject", "EdSubject", 79, "Email subject");

    popupEmail_ = new QMenu(this);
    popupEmail_->setObjectName("PopupEmail");
    for (TMenuItemDef item : MenuDefsOf(this, PopupEmailTable)) {
        // Separators have no handler and are skipped. The capture copies the old handler before
        // the assignment replaces it; otherwise the new one would end up calling itself.
        if (item.Handler) item.Handler = [run = item.Handler] { VironApplication::Run(run); };
        AddMenuItem(popupEmail_, item);
    }
    // Gives a control the shared menu. The click position is relative to the control, so it is
    // mapped to the screen before the menu opens there.
    const auto withPopup = [this](QWidget* control) {
        control->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(control, &QWidget::customContextMenuRequested, this,
                [this, control](const QPoint& pos) { popupEmail_->popup(control->mapToGlobal(pos)); });
    };
    memoBody_ = new QPlainTextEdit(this);
    memoBody_->setObjectName("MemoBody");
    memoBody_->setGeometry(40, 105, 300, 125);
    memoBody_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    SetHint(memoBody_, "Body text");
    withPopup(memoBody_);
    lbxAtt_ = new QListWidget(this);
    lbxAtt_->setObjectName("LbxAtt");
    lbxAtt_->setGeometry(40, 235, 300, 90);
    SetHint(lbxAtt_, "Attachment list");
    withPopup(lbxAtt_);

    cbShowPrg_ = new QCheckBox(FromCp1252("Show mail program"), this);
    cbShowPrg_->setObjectName("CbShowPrg");
    cbShowPrg_->setGeometry(40, 329, 150, 20);
    cbShowPrg_->setChecked(true);
    SetHint(cbShowPrg_, "Display mail program");
    cbAddDesign_ = new QCheckBox(FromCp1252("Add current design"), this);
    cbAddDesign_->setObjectName("CbAddDesign");
    cbAddDesign_->setGeometry(200, 329, 140, 20);
    // The clicked signal comes from a user's click and not from setChecked, so setting the box in
    // code would leave the attachments alone.
    connect(cbAddDesign_, &QCheckBox::clicked, this, [this] { CbAddDesignClick(); });

    auto* sidebar = new QFrame(this);
    sidebar->setObjectName("PnSidebar");
    sidebar->setFrameShape(QFrame::StyledPanel);
    // Sits at the right edge, at x = 385 - 35 = 350, clear of the edits and lists, which end at
    // 340.
    sidebar->setGeometry(ClientWidth - SidebarWidth, 0, SidebarWidth, ClientHeight);
    // Tops are 34 apart: 29 for the button and a gap of 5. A null Click means a button without an
    // action.
    const struct {
        const char* Name;
        const char* Hint;
        int Picture;
        int Top;
        void (TFrmSendEmailDlg::*Click)();
    } sideButtons[] = {
        {"BtHelp", "Help", piAbout, 10, nullptr},
        {"BtAddFile", "Add Files", piAddFile, 44, &TFrmSendEmailDlg::BtAddFileClick},
        {"BtAddGraphic", "Add Graphics", piAddPicture, 78, &TFrmSendEmailDlg::BtAddGraphicClick},
        {"BtRemoveFile", "Remove File", piRemove, 112, &TFrmSendEmailDlg::BtRemoveFileClick},
    };
    for (const auto& b : sideButtons) {
        auto* button = new QToolButton(sidebar);
        button->setObjectName(b.Name);
        button->setGeometry(3, b.Top, SideButtonSize, SideButtonSize);
        SetIcon(button, b.Picture);
        SetHint(button, b.Hint);
        // There is no help viewer: the Help button stays disabled.
        button->setEnabled(b.Click != nullptr);
        if (b.Click)
            connect(button, &QToolButton::clicked, this,
                    [this, click = b.Click] { VironApplication::Run([this, click] { (this->*click)(); }); });
    }
    // Placed from the bottom: Send at 353 - 78 = 275 and Close at 353 - 44 = 309, again 34 apart.
    // Their modal results decide in ExecuteSendEmailDlg whether the edits are kept.
    SetIcon(AddButton(sidebar, "BtSend", "", {3, ClientHeight - 78, SideButtonSize, SideButtonSize}, mrOk,
                      "Send Email"),
            piSendMail);
    SetIcon(AddButton(sidebar, "BtClose", "", {3, ClientHeight - 44, SideButtonSize, SideButtonSize}, mrCancel,
                      "Cancel"),
            piStop);
    edTo_->setFocus();
}

// Lays out one row: the label runs from 6 to 38 and the edit from 40 to 340. Callers pass tops 23
// apart, which leaves 2 pixels between rows that are 21 high.
QLineEdit* TFrmSendEmailDlg::AddEdit(const char* label, const char* labelName, const char* name, int top,
                                     const char* hint)
{
    auto* lb = new QLabel(FromCp1252(label), this);
    lb->setObjectName(labelName);
    lb->setGeometry(6, top, 32, 21);
    auto* edit = new QLineEdit(this);
    edit->setObjectName(name);
    edit->setGeometry(40, top, 300, 21);
    SetHint(edit, hint);
    return edit;
}

// The counterpart of Record. A field added to one must be added to the other, or it is lost when
// the dialog closes with OK. The "Add current design" box is not part of the record and is not set
// here.
void TFrmSendEmailDlg::SetRecord(const TEmailRecord& mail)
{
    edTo_->setText(FromCp1252(mail.To));
    edCC_->setText(FromCp1252(mail.CC));
    edBCC_->setText(FromCp1252(mail.BCC));
    edSubject_->setText(FromCp1252(mail.Subject));
    memoBody_->setPlainText(MemoText(mail.Body));
    SetAttachments(AttachmentList(mail.Attachments));
    cbShowPrg_->setChecked(mail.ShowProgram);
}

TEmailRecord TFrmSendEmailDlg::Record() const
{
    TEmailRecord mail;
    mail.To = ToCp1252(edTo_->text());
    mail.CC = ToCp1252(edCC_->text());
    mail.BCC = ToCp1252(edBCC_->text());
    mail.Subject = ToCp1252(edSubject_->text());
    // The memo separates lines with "\n" alone, while the record's body uses "\r\n": "a\nb"
    // becomes "a\r\nb".
    mail.Body = ToCp1252(memoBody_->toPlainText().replace('\n', "\r\n"));
    mail.Attachments = AttachmentText(Attachments());
    mail.ShowProgram = cbShowPrg_->isChecked();
    return mail;
}

std::vector<std::string> TFrmSendEmailDlg::Attachments() const
{
    std::vector<std::string> list;
    // File names are UTF-8.
    for (int i = 0; i < lbxAtt_->count(); ++i) list.push_back(lbxAtt_->item(i)->text().toStdString());
    return list;
}

// Replaces the whole list, so the selection is lost and a file must be selected again before it
// can be removed.
void TFrmSendEmailDlg::SetAttachments(const std::vector<std::string>& list)
{
    lbxAtt_->clear();
    for (const std::string& file : list) lbxAtt_->addItem(QString::fromStdString(file));
}

// Runs one of the shared dialogs and appends the chosen files to those already listed. A cancelled
// dialog changes nothing in the list.
void TFrmSendEmailDlg::AddFiles(TFileDialogRequest& dialog)
{
    // The data module's dialogs serve everyone: multiple selection is this one's.
    dialog.AllowMultiSelect = true;
    const bool chosen = TDM::ExecuteOpen(dialog);
    // Reset before the early return, so that a cancelled dialog also hands the shared request back
    // with multiple selection off.
    dialog.AllowMultiSelect = false;
    if (!chosen) return;
    std::vector<std::string> list = Attachments();
    for (const std::string& file : dialog.FileNames) AddAttachment(list, file);
    SetAttachments(list);
}

void TFrmSendEmailDlg::BtAddFileClick()
{
    TFileDialogRequest& dialog = DM().OpenDlg;
    // Set on each call because the request is shared, and another user of it may have left a
    // different filter.
    dialog.Filter = "All Files (*.*)|*.*";
    AddFiles(dialog);
}

void TFrmSendEmailDlg::BtAddGraphicClick() { AddFiles(DM().OpenImgDlg); }

// Neither check has a return of its own: the method relies on ShowErrorAndAbort to leave it, since
// the lines after them use the item.
void TFrmSendEmailDlg::BtRemoveFileClick()
{
    if (lbxAtt_->count() == 0) ShowErrorAndAbort("Attachment list is empty!");
    QListWidgetItem* item = lbxAtt_->currentItem();
    // In Qt the current item need not be selected, so both are tested before anything is deleted.
    if (!item || !item->isSelected()) ShowErrorAndAbort("Attachment not selected!");
    // Deleting the item also takes it out of the list box. The file on disk is not touched.
    if (AskYesNo("Delete selected file?") == mrYes) delete item;
}

// The text goes to the body at the caret, even when the menu was opened over the attachment list.
void TFrmSendEmailDlg::MiPasteClipboardClick() { InsertTextAtCaret(Ui().ClipboardText(), memoBody_); }

void TFrmSendEmailDlg::MiPasteDescriptionClick()
{
    // Without main services there is no current design, and the command does nothing.
    if (TMainServices* main = MainServices()) InsertTextAtCaret(JoinLines(main->CurrentDesign().Description), memoBody_);
}

// Ticking adds the current design's file name to the attachments and clearing takes it out again.
// The other attachments are carried over through the same list.
void TFrmSendEmailDlg::CbAddDesignClick()
{
    TMainServices* main = MainServices();
    if (!main) return;
    std::vector<std::string> list = Attachments();
    if (cbAddDesign_->isChecked())
        AddAttachment(list, main->CurrentFileName());
    else
        RemoveAttachment(list, main->CurrentFileName());
    SetAttachments(list);
}

bool TFrmSendEmailDlg::PreviewKey(int key)
{
    // Enter breaks a line in the body; elsewhere it moves to the next control.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && focusWidget() == memoBody_) return false;
    return TFixedDialog::PreviewKey(key);
}

// The caller's record is overwritten only after OK. On any other result it keeps its old values
// and the function returns false.
bool ExecuteSendEmailDlg(TEmailRecord& mail)
{
    TFrmSendEmailDlg dlg;
    dlg.SetRecord(mail);
    if (Ui().RunModal(dlg) != mrOk) return false;
    mail = dlg.Record();
    return true;
}
