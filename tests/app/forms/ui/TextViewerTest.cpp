/*
 * Opens text windows through ShowTextViewer and checks their captions, menu commands, colours,
 * closing and dragging. The fixture builds a main window first, because the viewers put their
 * items in its Window menu and use its shared text menu. A test fires menu items by object name,
 * then looks at the memo, the window list or the calls recorded by TestUi(). Answers for dialogs
 * are scripted in TestUi() before the command that asks for them.
 */
#include "app/forms/ui/TextViewer.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <filesystem>
#include <fstream>

#include "app/DataModule.h"
#include "app/forms/ui/MenuTable.h"
#include "app/ui/FrmMain.h"
#include "base/ProgramFolder.h"
#include "base/TempFolder.h"
#include "core/Settings.h"
#include "platform/CanvasText.h"
#include "support/ScriptedUiServices.h"

namespace {

// Gives each test a main window of its own and puts the global Cfg back afterwards, so settings
// changed by one test do not reach the next.
class TextViewer : public ::testing::Test {
protected:
    void TearDown() override
    {
        // The main window goes first, so its destruction still runs under the settings the test
        // chose.
        main_.reset();
        Cfg = saved_;
    }
    // The first three actions of the Window menu are fixed entries; what follows is one item per
    // open viewer, the newest at index 0.
    QList<QAction*> WindowItems() const { return main_->MiWindow()->actions().mid(3); }
    static QAction* Item(QWidget* viewer, const char* name) { return FindMenuItem(viewer, name); }

    // Declared before main_, so the copy is taken before the main window's constructor can touch
    // Cfg.
    TConfig saved_ = Cfg;
    std::unique_ptr<TFrmMain> main_ = std::make_unique<TFrmMain>();
};

TEST_F(TextViewer, EachCallANewNumberedWindowWithItsWindowMenuItem)
{
    TFrmTextViewer* first = ShowTextViewer("Seidel Aberrations", "line 1\r\nline 2\r\n");
    TFrmTextViewer* second = ShowTextViewer("Seidel Aberrations", "other");
    EXPECT_EQ(first->windowTitle(), "Seidel Aberrations 1");
    EXPECT_EQ(second->windowTitle(), "Seidel Aberrations 2");
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(first->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // The memo stores lines as blocks, so CR LF comes back as LF, and the final break survives as
    // an empty last line.
    EXPECT_EQ(first->MemoView()->toPlainText(), "line 1\nline 2\n");
    EXPECT_TRUE(first->MemoView()->isReadOnly());
    ASSERT_EQ(WindowItems().size(), 2);
    EXPECT_EQ(WindowItems()[0]->text(), "Seidel Aberrations 2") << "the newer one above";
    EXPECT_EQ(WindowItems()[1]->text(), "Seidel Aberrations 1");

    // The item brings its window forward and is the only one checked.
    WindowItems()[1]->trigger();
    EXPECT_TRUE(WindowItems()[1]->isChecked());
    EXPECT_FALSE(WindowItems()[0]->isChecked());

    // Closed, the window frees itself and its item; its number is free again.
    QPointer<TFrmTextViewer> gone = first;
    first->close();
    // No event loop runs here, so the deferred deletion has to be delivered by hand; until then
    // the QPointer would still point at the closed window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gone.isNull());
    ASSERT_EQ(WindowItems().size(), 1);
    EXPECT_EQ(ShowTextViewer("Log List", "")->windowTitle(), "Log List 1");
}

TEST_F(TextViewer, DuplicateTakesTheTextAsEditedUnderTheNextNumber)
{
    TFrmTextViewer* first = ShowTextViewer("Report", "a");
    TFrmTextViewer* second = ShowTextViewer("Report", "b");
    // A viewer opens read-only, so the first trigger switches editing on.
    Item(second, "MiReadOnly")->trigger();
    EXPECT_FALSE(second->MemoView()->isReadOnly());
    second->MemoView()->setPlainText("edited");
    Item(second, "MiDuplicate")->trigger();
    // Object names count from 0 and captions from 1: the third window is FrmTextViewer_2 but reads
    // "Report 3".
    const auto* third = qobject_cast<TFrmTextViewer*>(main_->findChild<QWidget*>("FrmTextViewer_2"));
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->windowTitle(), "Report 3");
    // The base caption stays without a number; otherwise a duplicate of "Report 2" would build its
    // caption on a text that already has one.
    EXPECT_EQ(third->BaseCaption(), "Report");
    EXPECT_EQ(third->MemoView()->toPlainText(), "edited");
    (void)first;
}

TEST_F(TextViewer, LockDisablesTheCommandsButNotItself)
{
    TFrmTextViewer* viewer = ShowTextViewer("Report", "a");
    Item(viewer, "MiLock")->trigger();
    for (const char* name : {"MiPrint", "MiReadOnly", "MiSaveTextAs", "MiDuplicate"})
        EXPECT_FALSE(Item(viewer, name)->isEnabled()) << name;
    // The lock item must stay enabled, since the second trigger below is what releases the window
    // again.
    EXPECT_TRUE(Item(viewer, "MiLock")->isEnabled());
    EXPECT_EQ(Item(viewer, "MiLock")->statusTip(), "Dissable window update");
    Item(viewer, "MiLock")->trigger();
    for (const char* name : {"MiPrint", "MiReadOnly", "MiSaveTextAs", "MiDuplicate"})
        EXPECT_TRUE(Item(viewer, name)->isEnabled()) << name;
}

TEST_F(TextViewer, ReadOnlyColoursAndTheTextThatPrintAndSaveTake)
{
    Cfg.ReadOnlyColor = 0x00CAFFFF;
    Cfg.TextWinColor = 0x00FFE9D2;
    // Under the theme's style sheet as well.
    qApp->setStyleSheet("QWidget { background: white; }");
    TFrmTextViewer* viewer = ShowTextViewer("Report", "a\r\n");
    QPlainTextEdit* memo = viewer->MemoView();
    // Reads a painted pixel and not the palette, because a style sheet can override the palette.
    // The point (300, 200) lies well away from the single letter at the top left, so it shows
    // background.
    const auto ground = [memo] { return QColor(memo->viewport()->grab().toImage().pixel(300, 200)); };
    EXPECT_EQ(ground(), ToQColor(Cfg.ReadOnlyColor));
    Item(viewer, "MiReadOnly")->trigger();
    EXPECT_EQ(ground(), ToQColor(Cfg.TextWinColor));
    // The style sheet belongs to the application, which outlives this test, so it is cleared here.
    qApp->setStyleSheet(QString());
    memo->setPlainText(QString::fromUtf8("Für alle\nzwei"));

    // The text goes to the main window's print preview (tested with the services).
    Item(viewer, "MiPrint")->trigger();
    EXPECT_EQ(TestUi().Calls.back(), "RunModal FrmPrintPreview");

    const std::string file = GetProgramFolder() + "report.txt";
    TestUi().FileNames = {file};
    Item(viewer, "MiSaveTextAs")->trigger();
    ASSERT_EQ(TestUi().FileDialogs.size(), 1u);
    EXPECT_EQ(TestUi().FileDialogs[0].Title, "Save Text as...");
    EXPECT_TRUE(TestUi().FileDialogs[0].OverwritePrompt);
    std::ifstream in(file, std::ios::binary);
    // Binary reading keeps the line ends visible. The umlaut is one byte, FC, each LF has become
    // CR LF, and the last line gains a line end that the memo text did not have.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "F\xFCr alle\r\nzwei\r\n");
}

TEST_F(TextViewer, EscClosesAndTheCloseQuestionIsAskedWhenSet)
{
    Cfg.ShowCloseQueryDlg = true;
    QPointer<TFrmTextViewer> viewer = ShowTextViewer("Report", "a");
    // The first answer refuses, so close() must leave the window open.
    TestUi().MessageResults = {mrNo};
    viewer->close();
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(TestUi().Calls.back(), "MessageBox YesNo [ Confirmation] Close window?");
    TestUi().MessageResults = {mrYes};
    // The key goes straight to the viewer, so the test does not depend on which window has the
    // focus.
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(viewer, &esc);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(viewer.isNull());
    // Close All closes without the question.
    ShowTextViewer("Report", "a");
    // Emptied so that the check below sees just what Close All does; ShowCloseQueryDlg is still
    // on.
    TestUi().Calls.clear();
    main_->MiCloseAllClick();
    EXPECT_TRUE(TestUi().Calls.empty());
    // No deferred deletions are delivered in between, so the items must be gone by the time
    // MiCloseAllClick returns.
    EXPECT_TRUE(WindowItems().isEmpty());
}

TEST_F(TextViewer, TheSharedTextMenuActsOnTheWindowItWasOpenedFor)
{
    TFrmTextViewer* viewer = ShowTextViewer("Report", "one\r\ntwo\r\n");
    // The viewer passed here stays the target after the menu is hidden, which is why the commands
    // below can be fired from the main window.
    main_->PopupTextMenu(viewer, QPoint(10, 10));
    QMenu* popup = main_->PopupMenuText();
    popup->hide();
    QStringList captions;
    for (QAction* a : popup->actions()) captions << (a->isSeparator() ? "-" : a->text());
    EXPECT_EQ(captions, (QStringList{"&Print", "Save Text &As...", "&Copy to Clipboard", "Paste from Clipboard", "-",
                                     "&Email Text to..."}));
    FindMenuItem(main_.get(), "MiCopyTextToClipBrd")->trigger();
    EXPECT_EQ(TestUi().Clipboard, "one\ntwo\n");
    // Paste goes into an unlocked text only.
    TestUi().Clipboard = "three";
    FindMenuItem(main_.get(), "MiPasteTextFromClipBrd")->trigger();
    EXPECT_EQ(viewer->MemoView()->toPlainText(), "one\ntwo\n");
    Item(viewer, "MiReadOnly")->trigger();
    FindMenuItem(main_.get(), "MiPasteTextFromClipBrd")->trigger();
    // Looks for the pasted word anywhere, so the cursor position does not matter.
    EXPECT_NE(viewer->MemoView()->toPlainText().indexOf("three"), -1);
    // The mail goes with the text as mail.txt in the temporary folder,
    // through the e-mail dialog.
    TestUi().ModalResults = {mrOk};
    FindMenuItem(main_.get(), "MiEmailText")->trigger();
    EXPECT_EQ(TestUi().Calls.back(), "SendMail support@viron.example.org [VIRON 5.260]");
    EXPECT_EQ(TestUi().Mails.back().Attachments, std::vector<std::string>{UserTempFolder() + "mail.txt"});
    EXPECT_TRUE(std::filesystem::exists(UserTempFolder() + "mail.txt"));
}

TEST_F(TextViewer, ALeftButtonDragHandsTheWholeText)
{
    TFrmTextViewer* viewer = ShowTextViewer("Report", "one\r\ntwo");
    QWidget* area = viewer->MemoView()->viewport();
    // Follows Qt's convention for mouse events: a move has no button that caused it, but still
    // lists the buttons held down.
    const auto send = [area](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
        QMouseEvent e(type, at, area->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      buttons, Qt::NoModifier);
        QApplication::sendEvent(area, &e);
    };
    send(QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton);
    send(QEvent::MouseMove, {11, 10}, Qt::LeftButton);
    EXPECT_TRUE(TestUi().Calls.empty()) << "a click is no drag";
    // Measured from the press point at x = 10, twice the platform's drag distance is clearly past
    // the threshold, while the one-pixel move before it was not.
    send(QEvent::MouseMove, {10 + 2 * QApplication::startDragDistance(), 10}, Qt::LeftButton);
    // Nothing is selected, yet both lines are handed over, and in a single call.
    EXPECT_EQ(TestUi().Calls, std::vector<std::string>{"DragText one\ntwo"});
}

}  // namespace
