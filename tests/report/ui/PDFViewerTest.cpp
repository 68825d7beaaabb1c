/*
 * Opens PDF files in viewer windows and checks the window, its item in the main window's menu and
 * the message boxes it raises. Each test gets its own main window and a one-page file in the
 * report folder, then calls ShowPDFViewer or triggers the menu item. The scripted UI services
 * answer boxes and file dialogs and record them in TestUi. A closed viewer is deleted later, so
 * tests that look for its end send the deferred deletions themselves.
 */
#include "report/ui/PDFViewer.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPdfDocument>
#include <QPdfView>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "app/forms/ui/MenuUtils.h"
#include "app/ui/FrmMain.h"
#include "base/ProgramFolder.h"
#include "core/Def.h"
#include "core/Settings.h"
#include "platform/PDFImage.h"
#include "platform/PictureTestSupport.h"
#include "support/ScriptedUiServices.h"

namespace {

using TLog = std::vector<std::string>;

// Cfg is global, so the fixture keeps a copy and puts it back after each test.
class PdfViewer : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An existing folder is no error for create_directory, so repeated tests can share it. It
        // has to be there before the PDF is written.
        std::filesystem::create_directory(GetProgramFolder() + ReportDir);
        file_ = GetProgramFolder() + ReportDir + "lens.pdf";
        SaveImageAsPdf(PlotPicture(512, 385), file_);
    }
    void TearDown() override
    {
        // The main window goes before the settings are restored, so a change its destruction makes
        // to Cfg is overwritten by the saved copy.
        main_.reset();
        Cfg = saved_;
    }
    // Skips the first three actions of the Window menu and leaves the items of open viewers;
    // without viewers the list is empty.
    QList<QAction*> WindowItems() const { return main_->MiWindow()->actions().mid(3); }
    // Gives null when the display is missing or is not a QPdfView. The document stays the property
    // of the view and ends with it.
    static QPdfDocument* Document(TFrmPDFViewer* viewer)
    {
        auto* view = qobject_cast<QPdfView*>(viewer->Display());
        return view ? view->document() : nullptr;
    }

    // Declared before main_, so it is copied before the main window is constructed and can touch
    // the settings.
    TConfig saved_ = Cfg;
    std::unique_ptr<TFrmMain> main_ = std::make_unique<TFrmMain>();
    std::string file_;
};

// Stands in for the maker of the display and fails, as on a system without a PDF reader.
QWidget* NoDisplay(QWidget*, const QString&) { return nullptr; }

}  // namespace

TEST_F(PdfViewer, AFileTheProgramWroteInANumberedWindowWithItsWindowMenuItem)
{
    TFrmPDFViewer* first = ShowPDFViewer(file_);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->windowTitle(), " Adobe Acrobat Reader 1 - [lens.pdf]");
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->size(), QSize(544, 375));
    EXPECT_TRUE(first->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    ASSERT_EQ(WindowItems().size(), 1);
    EXPECT_EQ(WindowItems()[0]->text(), "Adobe Acrobat Reader 1 - [lens.pdf]");

    // The display fills the window and shows the file's page.
    QWidget* display = first->Display();
    EXPECT_EQ(display->objectName(), "Pdf");
    EXPECT_EQ(display->parentWidget(), first);
    EXPECT_EQ(display->geometry(), first->rect());
    ASSERT_NE(Document(first), nullptr);
    EXPECT_EQ(Document(first)->status(), QPdfDocument::Status::Ready);
    EXPECT_EQ(Document(first)->pageCount(), 1);
    // The page is the 512 by 385 picture with 50 points added to each side length.
    EXPECT_EQ(Document(first)->pagePointSize(0), QSizeF(562, 435));
    first->grab().save(LookFile("pdf-viewer.png"));

    TFrmPDFViewer* second = ShowPDFViewer(file_);
    EXPECT_EQ(second->windowTitle(), " Adobe Acrobat Reader 2 - [lens.pdf]");
    ASSERT_EQ(WindowItems().size(), 2);
    // The newer window's item stands above the older one's.
    EXPECT_EQ(WindowItems()[0]->text(), "Adobe Acrobat Reader 2 - [lens.pdf]");

    // Esc closes; the window frees itself and its item.
    QPointer<TFrmPDFViewer> gone = first;
    // The key goes to the display, not to the window, because the display covers the whole window
    // and receives the user's keys.
    QTest::keyClick(first->Display(), Qt::Key_Escape);
    // A deferred deletion waits for an event loop, and none runs here. Without this call the
    // QPointer would still hold the window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gone.isNull());
    ASSERT_EQ(WindowItems().size(), 1);
    EXPECT_TRUE(TestUi().Calls.empty());
}

TEST_F(PdfViewer, WithoutADisplayTheBoxAndNoWindow)
{
    EXPECT_EQ(ShowPDFViewer(file_, NoDisplay), nullptr);
    EXPECT_EQ(TestUi().Calls, TLog{"MessageBox Error [ Error] Acrobat Reader not installed!"});
    // Lets a half-built window that was marked for deletion go before the children are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(main_->findChildren<TFrmPDFViewer*>().isEmpty());
    EXPECT_TRUE(WindowItems().isEmpty());
}

TEST_F(PdfViewer, AFileTheDisplayCannotReadStillOpensTheWindow)
{
    const std::string broken = GetProgramFolder() + "broken.pdf";
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // viewer reads it.
    std::ofstream(broken) << "no PDF at all";
    TFrmPDFViewer* viewer = ShowPDFViewer(broken);
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->windowTitle(), " Adobe Acrobat Reader 1 - [broken.pdf]");
    EXPECT_EQ(Document(viewer)->pageCount(), 0);
    EXPECT_TRUE(TestUi().Calls.empty());
}

TEST_F(PdfViewer, TheCloseQuestionWhenItIsOn)
{
    Cfg.ShowCloseQueryDlg = true;
    TFrmPDFViewer* viewer = ShowPDFViewer(file_);
    // Answers are used in order: No keeps the window open at the first close, Yes lets the second
    // one through.
    TestUi().MessageResults = {mrNo, mrYes};
    viewer->close();
    EXPECT_TRUE(viewer->isVisible());
    QPointer<TFrmPDFViewer> gone = viewer;
    viewer->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gone.isNull());
    EXPECT_EQ(TestUi().Calls, (TLog{"MessageBox YesNo [ Confirmation] Close window?",
                                    "MessageBox YesNo [ Confirmation] Close window?"}));
}

TEST_F(PdfViewer, ViewReportOpensTheChosenFileFromTheReportFolder)
{
    // No file name is scripted yet, so the dialog counts as cancelled.
    FindMenuItem(main_.get(), "MiPDFView")->trigger();
    ASSERT_EQ(TestUi().FileDialogs.size(), 1u);
    const TFileDialogRequest& dialog = TestUi().FileDialogs[0];
    EXPECT_EQ(dialog.Title, "Open Adobe PDF File");
    EXPECT_EQ(dialog.Filter, "Adobe PDF File *.PDF|*.PDF");
    EXPECT_EQ(dialog.InitialDir, GetProgramFolder() + ReportDir);
    EXPECT_TRUE(WindowItems().isEmpty()) << "cancelled: no window";

    TestUi().FileNames = {file_};
    FindMenuItem(main_.get(), "MiPDFView")->trigger();
    ASSERT_EQ(WindowItems().size(), 1);
    EXPECT_EQ(WindowItems()[0]->text(), "Adobe Acrobat Reader 1 - [lens.pdf]");
}

// The page fits the width of the window: a page as tall as the window is
// then shown with its scroll bar, which takes width from the page, which
// then fits without the bar... The bar stays, and the window takes input.
TEST_F(PdfViewer, APageThatJustFitsTheHeightDoesNotHangTheWindow)
{
    const std::string file = GetProgramFolder() + ReportDir + "wide.pdf";
    SaveImageAsPdf(PlotPicture(640, 420), file);  // the page of a 640 x 420 plot
    TFrmPDFViewer* viewer = ShowPDFViewer(file);
    ASSERT_NE(viewer, nullptr);
    auto* view = qobject_cast<QPdfView*>(viewer->Display());
    ASSERT_NE(view, nullptr);
    // Counts the bar's changes; a bar that keeps coming and going is held
    // (so that the test ends) and the test fails.
    struct TBarWatch : QObject {
        QPdfView* View = nullptr;
        int Changes = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            // Only show and hide events reach the increment. At the hundredth the bar is forced
            // on, which ends the cycle but leaves the count at the failing limit.
            if ((event->type() == QEvent::Show || event->type() == QEvent::Hide) && ++Changes == 100)
                View->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            // False passes the event on, so watching does not alter how the bar behaves.
            return false;
        }
    } watch;
    watch.View = view;
    view->verticalScrollBar()->installEventFilter(&watch);
    // Several sizes are tried because the cycle needs a page height close to the window's. Five
    // rounds of events after each give the layout time to settle or to keep flipping.
    for (const QSize size : {QSize(544, 375), QSize(600, 420), QSize(480, 340), QSize(700, 480)}) {
        viewer->resize(size);
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    }
    EXPECT_LT(watch.Changes, 100);
    viewer->close();
}
