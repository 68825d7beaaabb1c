// The Design Manager on the current design, run as a user would with the
// scripted UiServices.
#include "app/tools/ui/DsgViewer.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>

#include "app/tools/DsgViewerPages.h"
#include "core/formats/CodeVWriter.h"
#include "core/formats/DsgFile.h"
#include "core/formats/OptalixFile.h"
#include "core/formats/OsloFile.h"
#include "core/formats/ZemaxFile.h"
#include "platform/Cp1252.h"
#include "app/tools/ui/ToolWindowsFixture.h"

namespace {

// The memo's text as the writers write it: Windows-1252, CR LF between lines.
std::string PageText(const QPlainTextEdit* memo) { return ToCp1252(memo->toPlainText().replace('\n', "\r\n")); }

// Delivers one double-click near the top left corner and returns when it has been handled, so the
// caller can check the result on the next line. For a memo, pass its viewport, which is the widget
// that receives the mouse in a Qt scroll area.
void DoubleClick(QWidget* widget)
{
    QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(5, 5), widget->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &click);
}

class DsgViewer : public ToolWindowsFixture {
protected:
    void SetUp() override
    {
        ToolWindowsFixture::SetUp();
        // The design has to be open before the viewer is built and shown, since its first page is
        // filled from the current design without any tab being changed.
        main_->OpenDesign(Example("Examples/cooke.dsg"));
        viewer_ = std::make_unique<TFrmDsgViewer>(main_.get());
        viewer_->show();
        TestUi().Calls.clear();
    }
    void TearDown() override
    {
        // The viewer was built on the main window, so it goes first, while that window still
        // exists.
        viewer_.reset();
        ToolWindowsFixture::TearDown();
    }
    // The tab widget signals a change only when the index differs, so asking for the page already
    // shown does nothing. To refresh a page, a test has to leave it and come back.
    void ShowPage(int page) { viewer_->PcDesign()->setCurrentIndex(page); }
    std::unique_ptr<TFrmDsgViewer> viewer_;
};

TEST_F(DsgViewer, EveryPageIsWhatTheWritersWrite)
{
    EXPECT_EQ(viewer_->windowTitle(), " Design Manager");
    EXPECT_TRUE(viewer_->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(viewer_->PcDesign()->currentIndex(), 0) << "the native page first";
    EXPECT_EQ(viewer_->PcDesign()->tabPosition(), QTabWidget::South);
    std::string texts[5];
    // The order of these calls follows the tabs, so the index of a text is also its page number.
    GetDsgText(Design(), texts[0]);
    GetZmxText(Design(), texts[1]);
    GetLenText(Design(), texts[2]);
    GetOtxText(Design(), texts[3]);
    GetSeqText(Design(), texts[4]);
    const char* tabs[] = {"VIRON", "ZEMAX", "OSLO", "OpTaliX", "CODE V", "VOB", "ATMOS", "Log View"};
    // The log page's number is the last one, hence the "<=": the seven text pages are 0 to 6 and
    // the log is 7.
    for (int page = 0; page <= DsgViewerLogPage; ++page) {
        ShowPage(page);
        EXPECT_EQ(viewer_->PcDesign()->tabText(page), tabs[page]);
        // One button, at left 5, on each text page; none on the log page.
        for (int b = 0; b < DsgViewerTextPages; ++b) {
            // isHidden reports the button's own flag, whatever its parents show. On the log page b
            // never equals page, so every button has to be hidden.
            EXPECT_EQ(!viewer_->Button(b)->isHidden(), b == page) << page << " " << b;
            EXPECT_EQ(viewer_->Button(b)->x(), 5);
        }
        // The log has its own view instead of a memo, so there is no page text to compare.
        if (page == DsgViewerLogPage) continue;
        // Pages 5 and 6, VOB and ATMOS, have no writer and start empty.
        EXPECT_EQ(PageText(viewer_->Memo(page)), page < 5 ? texts[page] : "") << tabs[page];
    }
    EXPECT_NE(texts[0].find("Cooke Triplet 50 mm f/5"), std::string::npos);
    EXPECT_EQ(viewer_->Button(4)->toolTip(), "View with OpTaliX") << "the CODE V button's own hint";
    EXPECT_EQ(viewer_->LockItem(4)->text(), "Look CODE V");
}

TEST_F(DsgViewer, AnEditIsRegeneratedUnlessItsPageIsLocked)
{
    ShowPage(1);
    // Leaving and returning writes the page again from the design, so an edit on an unlocked page
    // is lost.
    viewer_->Memo(1)->setPlainText("edited ZEMAX");
    ShowPage(2);
    ShowPage(1);
    EXPECT_NE(viewer_->Memo(1)->toPlainText(), "edited ZEMAX");

    viewer_->LockItem(1)->trigger();
    EXPECT_TRUE(viewer_->LockItem(1)->isChecked());
    EXPECT_NE(viewer_->Memo(1)->styleSheet().indexOf("#ffffca"), -1) << "pale yellow while locked";
    // The text is set after locking, so it is the user's edit and not the generated text that has
    // to survive the two page changes.
    viewer_->Memo(1)->setPlainText("edited ZEMAX");
    ShowPage(2);
    ShowPage(1);
    EXPECT_EQ(viewer_->Memo(1)->toPlainText(), "edited ZEMAX");
    // The design changing does not reach a locked page, but an unlocked one.
    Design().Title = "Renamed";
    // Page 0 is not locked and is written anew when shown, which is how the new title gets into
    // it.
    ShowPage(0);
    EXPECT_NE(viewer_->Memo(0)->toPlainText().indexOf("Renamed"), -1);
    ShowPage(1);
    EXPECT_EQ(viewer_->Memo(1)->toPlainText(), "edited ZEMAX");

    viewer_->LockItem(1)->trigger();
    EXPECT_TRUE(viewer_->Memo(1)->styleSheet().isEmpty());
    ShowPage(1);
    // Page 1 is already current, so the call above raises no change. Calling the handler directly
    // gives the page its first chance to be rewritten since it was unlocked.
    viewer_->PcDesignChange();
    EXPECT_NE(viewer_->Memo(1)->toPlainText().indexOf("Renamed"), -1);
}

TEST_F(DsgViewer, ViewWithHandsThePageTextToItsProgramAsOneArgument)
{
    // Blanks and both kinds of quotes have to come through unchanged: the program path below is
    // compared as it stands, without any escaping.
    const std::string zemax = Executable("my \"progs\" 'x'/zemax tool.sh");
    Cfg.ZEMAXPath = zemax;
    ShowPage(1);
    viewer_->LockItem(1)->trigger();
    viewer_->Memo(1)->setPlainText("edited\nZEMAX text");
    viewer_->Button(1)->click();
    ASSERT_EQ(TestUi().Started.size(), 1u);
    EXPECT_EQ(TestUi().Started[0].Program, zemax);
    EXPECT_EQ(TestUi().Started[0].Args, TLog{Exchange("TEMP.zmx")});
    // The memo keeps a bare LF between lines; the file gets CR LF there and after the last line
    // too.
    EXPECT_EQ(ReadBytes(Exchange("TEMP.zmx")), "edited\r\nZEMAX text\r\n");
    EXPECT_TRUE(Messages().empty());

    // A double-click on the memo does the same; the design is never
    // exported over the page's text.
    viewer_->Memo(1)->setPlainText("second edit");
    DoubleClick(viewer_->Memo(1)->viewport());
    EXPECT_EQ(TestUi().Started.size(), 2u);
    // The shorter text replaces the longer one completely, with nothing of the first edit left
    // behind it.
    EXPECT_EQ(ReadBytes(Exchange("TEMP.zmx")), "second edit\r\n");
}

TEST_F(DsgViewer, TheVobAndAtmosPagesSendWhatTheUserTyped)
{
    ShowPage(6);
    EXPECT_TRUE(viewer_->Memo(6)->toPlainText().isEmpty());
    viewer_->Memo(6)->setPlainText("typed");
    // The answers are used in the order the boxes appear: OK for the note about ATMOS, then Cancel
    // for the search for its program.
    TestUi().MessageResults = {mrOk, mrCancel};
    viewer_->ViewWithClick(6);
    EXPECT_EQ(Messages(), (TLog{"MessageBox Info [ Information] ATMOS support not starting with parameters !",
                                "MessageBox SearchOrCancel [ Confirmation] Cannot find ATMOS program!"}));
    // The typed text is in the exchange file although no program was found, so the file is written
    // without waiting for a successful start.
    EXPECT_EQ(ReadBytes(Exchange("TEMP.atm")), "typed\r\n");
    EXPECT_TRUE(TestUi().Started.empty());
    EXPECT_EQ(TestUi().Calls.back(), "MinimizeApplication 0") << "the windows come back";

    const std::string vob = Executable("vob");
    Cfg.VOBPath = vob;
    ShowPage(5);
    viewer_->ViewWithClick(5);
    // An empty page gives an empty file, without a line end, and the program is started all the
    // same.
    EXPECT_EQ(ReadBytes(Exchange("TEMP.os")), "");
    EXPECT_EQ(TestUi().Started.back().Args, TLog{Exchange("TEMP.os")});
}

TEST_F(DsgViewer, TheLogPageShowsTheReaderLog)
{
    Design().ReadLog = {"UNKN 1 2 3", "Line \xE4 not used"};
    ShowPage(DsgViewerLogPage);
    // The log holds Windows-1252 bytes: E4 is the letter that UTF-8 writes as C3 A4. The entries
    // are joined by line breaks, with none after the last.
    EXPECT_EQ(viewer_->ReLogView()->toPlainText(), QString::fromUtf8("UNKN 1 2 3\nLine \xC3\xA4 not used"));
    Design().ReadLog.clear();
    // The log is read when its page is shown, so the test has to leave the page and return before
    // the cleared log can appear.
    ShowPage(0);
    ShowPage(DsgViewerLogPage);
    EXPECT_TRUE(viewer_->ReLogView()->toPlainText().isEmpty());
}

TEST_F(DsgViewer, ADoubleClickOnTheButtonsSwapsTabsAndButtons)
{
    DoubleClick(viewer_->PnButtons());
    EXPECT_TRUE(viewer_->TabsOnTop());
    EXPECT_EQ(viewer_->PcDesign()->tabPosition(), QTabWidget::North);
    // Comparing positions shows that the tabs and the button panel really changed places, beyond
    // the tab side being switched.
    EXPECT_LT(viewer_->PcDesign()->y(), viewer_->PnButtons()->y());
    DoubleClick(viewer_->PnButtons());
    EXPECT_FALSE(viewer_->TabsOnTop());
    EXPECT_EQ(viewer_->PcDesign()->tabPosition(), QTabWidget::South);
}

TEST_F(DsgViewer, EnterBreaksALineInAMemoAndEscAsksBeforeClosing)
{
    viewer_->Memo(0)->setFocus();
    viewer_->Memo(0)->setPlainText("ab");
    QTextCursor cursor = viewer_->Memo(0)->textCursor();
    // Between the two letters, so that a line break gives "a" and "b" on separate lines.
    cursor.setPosition(1);
    viewer_->Memo(0)->setTextCursor(cursor);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    // In a Qt dialog, Enter can press the default button; here it has to stay with the memo and
    // edit the text.
    QApplication::sendEvent(viewer_->Memo(0), &enter);
    EXPECT_EQ(viewer_->Memo(0)->toPlainText(), "a\nb");

    Cfg.ShowCloseQueryDlg = true;
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Unlike Enter, Esc has to pass from the memo to the window and lead to the close question.
    QApplication::sendEvent(viewer_->Memo(0), &esc);
    EXPECT_EQ(Messages(), TLog{"MessageBox YesNo [ Confirmation] Close window?"});
    EXPECT_TRUE(viewer_->isVisible()) << "No keeps it open";
    TestUi().MessageResults = {mrYes};
    QApplication::sendEvent(viewer_->Memo(0), &esc);
    EXPECT_FALSE(viewer_->isVisible());
    // Closing with Esc ends the dialog as cancelled, even though the question was answered with
    // Yes.
    EXPECT_EQ(viewer_->result(), mrCancel);
}

TEST_F(DsgViewer, ShowDesignManagerRunsTheWindowModally)
{
    QString shown;
    // The hook runs while ShowDesignManager is still inside its modal call and stands in for the
    // user. The first page's text is copied out there, since the form is not reachable from the
    // test afterwards.
    TestUi().OnModal = [&](TModalDialog& dialog) {
        // The cast to a reference throws if some other dialog is run, so the test cannot go on
        // with the wrong form.
        auto& form = dynamic_cast<TFrmDsgViewer&>(dialog);
        form.show();
        shown = form.Memo(0)->toPlainText();
    };
    EXPECT_FALSE(ShowDesignManager());
    EXPECT_EQ(TestUi().Calls.front(), "RunModal FrmDsgViewer");
    EXPECT_NE(shown.indexOf("Cooke Triplet"), -1);
}

}  // namespace
