// The e-mail dialog, run as a user would with the scripted UiServices.
#include "app/tools/ui/SendEmailDlg.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QToolButton>

#include "app/forms/ui/MenuTable.h"
#include "base/Exceptions.h"
#include "app/tools/ui/ToolWindowsFixture.h"

namespace {

// Each field holds something, and the line breaks in Body and Attachments are CR LF pairs, the
// form in which the record keeps both the text and the list of files.
const TEmailRecord Filled{"a@x.org", "c@x.org", "d@x.org", "VIRON 5.260", "Hello\r\nthere", "/f/one.txt\r\n/f/two.gif",
                          true};

bool Same(const TEmailRecord& a, const TEmailRecord& b)
{
    return a.To == b.To && a.CC == b.CC && a.BCC == b.BCC && a.Subject == b.Subject && a.Body == b.Body &&
           a.Attachments == b.Attachments && a.ShowProgram == b.ShowProgram;
}

class SendEmailDlg : public ToolWindowsFixture {
protected:
    // Reads the attachments in the order of the list box and keeps duplicates, so a comparison
    // with it checks order and number as well as names.
    std::vector<std::string> List() const
    {
        std::vector<std::string> files;
        for (int i = 0; i < dlg_.LbxAtt()->count(); ++i) files.push_back(dlg_.LbxAtt()->item(i)->text().toStdString());
        return files;
    }
    TFrmSendEmailDlg dlg_;
};

TEST_F(SendEmailDlg, CancelLeavesTheMailAndSendTakesEveryField)
{
    TEmailRecord mail = Filled;
    // Runs while ExecuteSendEmailDlg has the dialog open: it first checks what the record put into
    // the controls, then edits them as a user would.
    TestUi().OnModal = [](TModalDialog& dialog) {
        auto& form = dynamic_cast<TFrmSendEmailDlg&>(dialog);
        EXPECT_EQ(form.windowTitle(), "Send Email Settings");
        EXPECT_EQ(form.EdTo()->text(), "a@x.org");
        // The editor counts a line break as one "\n", so the record's CR LF is turned on the way
        // in and must be put back on OK, as "New\r\nbody" shows below.
        EXPECT_EQ(form.MemoBody()->toPlainText(), "Hello\nthere");
        EXPECT_EQ(form.LbxAtt()->count(), 2);
        EXPECT_TRUE(form.CbShowPrg()->isChecked());
        form.EdSubject()->setText("Changed");
        form.MemoBody()->setPlainText("New\nbody");
        form.CbShowPrg()->setChecked(false);
        // Deleting a QListWidgetItem also takes it out of its list, so "/f/two.gif" is what
        // remains.
        delete form.LbxAtt()->item(0);
    };
    // No modal result is scripted here, so the run counts as cancelled and the edits made in the
    // hook must not reach the mail.
    EXPECT_FALSE(ExecuteSendEmailDlg(mail));
    EXPECT_TRUE(Same(mail, Filled));
    EXPECT_EQ(TestUi().Calls.front(), "RunModal FrmSendEmailDlg");

    // The hook is still installed and makes the same checks and edits again; they hold a second
    // time because the cancelled run left the mail as it was.
    TestUi().ModalResults = {mrOk};
    EXPECT_TRUE(ExecuteSendEmailDlg(mail));
    EXPECT_TRUE(Same(mail, {"a@x.org", "c@x.org", "d@x.org", "Changed", "New\r\nbody", "/f/two.gif", false}));
}

TEST_F(SendEmailDlg, AddCurrentDesignAddsAndRemovesItsFile)
{
    const std::string lens = Example("Examples/lens.dsg");
    main_->OpenDesign(lens);
    // The design's file is already in the list as if added by hand, so checking the box gives it
    // twice.
    dlg_.SetRecord({"", "", "", "", "", "/f/other.txt\r\n" + lens, true});
    dlg_.CbAddDesign()->click();
    EXPECT_EQ(List(), (TLog{"/f/other.txt", lens, lens}));
    // Unchecked, the file goes, also where it was added by hand.
    dlg_.CbAddDesign()->click();
    EXPECT_EQ(List(), TLog{"/f/other.txt"});
}

TEST_F(SendEmailDlg, FilesAndPicturesAreAddedFromTheirDialogs)
{
    // The answers are taken in order, one for each of the three calls below; std::nullopt is a
    // cancelled dialog. The blanks around the first name must be trimmed.
    TestUi().FileNames = {" /f/report.txt ", std::nullopt, "/f/plot.gif"};
    dlg_.BtAddFileClick();
    dlg_.BtAddFileClick();  // cancelled
    dlg_.BtAddGraphicClick();
    EXPECT_EQ(List(), (TLog{"/f/report.txt", "/f/plot.gif"}));
    // The cancelled dialog is recorded too, which is why the picture dialog has index 2.
    ASSERT_EQ(TestUi().FileDialogs.size(), 3u);
    EXPECT_TRUE(TestUi().FileDialogs[0].AllowMultiSelect);
    EXPECT_EQ(TestUi().FileDialogs[0].Filter, "All Files (*.*)|*.*");
    EXPECT_EQ(TestUi().FileDialogs[2].Filter, DM().OpenImgDlg.Filter);
    EXPECT_FALSE(DM().OpenDlg.AllowMultiSelect) << "the shared dialog is given back as it was";
    EXPECT_FALSE(DM().OpenImgDlg.AllowMultiSelect);
}

TEST_F(SendEmailDlg, RemoveFileWantsAnEntryAndAYes)
{
    // The button's command ends with its message; nothing reaches the event loop.
    dlg_.findChild<QToolButton*>("BtRemoveFile")->click();
    EXPECT_EQ(Messages(), TLog{"MessageBox Error [ Error] Attachment list is empty!"});
    TestUi().Calls.clear();
    // Called directly, the method lets its EAbort out to the caller, unlike the click above.
    EXPECT_THROW(dlg_.BtRemoveFileClick(), EAbort);
    dlg_.SetRecord({"", "", "", "", "", "/f/a.txt\r\n/f/b.txt", true});
    // The list now has two files but no current row, so the second message is the one expected.
    EXPECT_THROW(dlg_.BtRemoveFileClick(), EAbort);
    EXPECT_EQ(Messages(), (TLog{"MessageBox Error [ Error] Attachment list is empty!",
                                "MessageBox Error [ Error] Attachment not selected!"}));
    dlg_.LbxAtt()->setCurrentRow(1);
    TestUi().Calls.clear();
    // Without a scripted answer the question counts as No, and both files stay.
    dlg_.BtRemoveFileClick();  // No
    EXPECT_EQ(Messages(), TLog{"MessageBox YesNo [ Confirmation] Delete selected file?"});
    EXPECT_EQ(List().size(), 2u);
    TestUi().MessageResults = {mrYes};
    dlg_.BtRemoveFileClick();
    EXPECT_EQ(List(), TLog{"/f/a.txt"});
}

TEST_F(SendEmailDlg, PastesGoToTheCaretOfTheBody)
{
    Design().Description = {"A triplet", "of three lenses"};
    dlg_.MemoBody()->setPlainText("Hello\nbye");
    QTextCursor cursor = dlg_.MemoBody()->textCursor();
    // "Hello" and its line break take positions 0 to 5, so 6 is just before "bye". The pasted
    // lines are joined by a break, but none follows the last one.
    cursor.setPosition(6);
    dlg_.MemoBody()->setTextCursor(cursor);
    FindMenuItem(&dlg_, "MiPasteDescription")->trigger();
    EXPECT_EQ(dlg_.MemoBody()->toPlainText(), "Hello\nA triplet\nof three lensesbye");

    // A "<$Cursor$>" in the text is where the caret goes; none is left over.
    dlg_.MemoBody()->setPlainText("[]");
    cursor.setPosition(1);
    dlg_.MemoBody()->setTextCursor(cursor);
    TestUi().Clipboard = "Dear <$cursor$>x<$Cursor$>, regards";
    FindMenuItem(&dlg_, "MiPasteClipboard")->trigger();
    EXPECT_EQ(dlg_.MemoBody()->toPlainText(), "[Dear x, regards]");
    // "[" is 1 character, "Dear " 5 and "x" 1, which makes 7: the caret stands where the last
    // marker was, and the marker is found in either case.
    EXPECT_EQ(dlg_.MemoBody()->textCursor().position(), 7);
}

TEST_F(SendEmailDlg, KeysSendCancelAndMoveOn)
{
    Cfg.ShowCloseQueryDlg = true;
    // sendEvent delivers the key at once and to this widget, so the result can be checked on the
    // next line without running the event loop.
    const auto press = [](QWidget* target, int key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, key == Qt::Key_Return ? "\r" : "");
        QApplication::sendEvent(target, &event);
    };
    dlg_.show();
    dlg_.EdTo()->setFocus();
    press(dlg_.EdTo(), Qt::Key_Return);
    EXPECT_EQ(dlg_.focusWidget(), dlg_.EdCC());
    dlg_.MemoBody()->setFocus();
    press(dlg_.MemoBody(), Qt::Key_Return);
    EXPECT_EQ(dlg_.MemoBody()->toPlainText(), "\n") << "Enter breaks the body's line";
    // The question is left unanswered, which counts as No: the dialog must stay open for F10 to
    // close it with mrOk.
    press(dlg_.MemoBody(), Qt::Key_Escape);
    EXPECT_EQ(Messages(), TLog{"MessageBox YesNo [ Confirmation] Ignore changes?"});
    EXPECT_TRUE(dlg_.isVisible());
    press(dlg_.MemoBody(), Qt::Key_F10);
    EXPECT_FALSE(dlg_.isVisible());
    EXPECT_EQ(dlg_.result(), mrOk);
}

}  // namespace
