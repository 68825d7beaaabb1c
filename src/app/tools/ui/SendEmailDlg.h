#pragma once
// The e-mail dialog: recipients, subject, body and attachments of a mail
// that the caller then hands to the desktop's mail program (SendEmail).
#include "app/forms/ui/FixedDialog.h"
#include "app/tools/EmailRecord.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;

class TFrmSendEmailDlg : public TFixedDialog {
    Q_OBJECT
public:
    explicit TFrmSendEmailDlg(QWidget* parent = nullptr);

    void SetRecord(const TEmailRecord& mail);
    TEmailRecord Record() const;

    QLineEdit* EdTo() const { return edTo_; }
    QLineEdit* EdCC() const { return edCC_; }
    QLineEdit* EdBCC() const { return edBCC_; }
    QLineEdit* EdSubject() const { return edSubject_; }
    QPlainTextEdit* MemoBody() const { return memoBody_; }
    QListWidget* LbxAtt() const { return lbxAtt_; }
    QCheckBox* CbShowPrg() const { return cbShowPrg_; }
    QCheckBox* CbAddDesign() const { return cbAddDesign_; }
    QMenu* PopupEmail() const { return popupEmail_; }

    void BtAddFileClick();
    void BtAddGraphicClick();
    // Ends the command with a message when the list is empty or no entry is
    // selected; removes the entry when the user agrees.
    void BtRemoveFileClick();
    void MiPasteClipboardClick();
    void MiPasteDescriptionClick();
    void CbAddDesignClick();

protected:
    bool PreviewKey(int key) override;

private:
    QLineEdit* AddEdit(const char* label, const char* labelName, const char* name, int top, const char* hint);
    void AddFiles(TFileDialogRequest& dialog);
    std::vector<std::string> Attachments() const;
    void SetAttachments(const std::vector<std::string>& list);

    QLineEdit* edTo_ = nullptr;
    QLineEdit* edCC_ = nullptr;
    QLineEdit* edBCC_ = nullptr;
    QLineEdit* edSubject_ = nullptr;
    QPlainTextEdit* memoBody_ = nullptr;
    QListWidget* lbxAtt_ = nullptr;
    QCheckBox* cbShowPrg_ = nullptr;
    QCheckBox* cbAddDesign_ = nullptr;
    QMenu* popupEmail_ = nullptr;
};

// Shows the dialog on the mail; on Send the mail holds what the user made
// of it and the result is true; otherwise it is left as it was.
bool ExecuteSendEmailDlg(TEmailRecord& mail);
