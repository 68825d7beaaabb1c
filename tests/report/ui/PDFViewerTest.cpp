#include "report/ui/PDFViewer.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPdfDocument>
#include <QPdfView>
#include <QPointer>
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

class PdfViewer : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directory(GetProgramFolder() + ReportDir);
        file_ = GetProgramFolder() + ReportDir + "lens.pdf";
        SaveImageAsPdf(PlotPicture(512, 385), file_);
    }
    void TearDown() override
    {
        main_.reset();
        Cfg = saved_;
    }
    QList<QAction*> WindowItems() const { return main_->MiWindow()->actions().mid(3); }
    static QPdfDocument* Document(TFrmPDFViewer* viewer)
    {
        auto* view = qobject_cast<QPdfView*>(viewer->Display());
        return view ? view->document() : nullptr;
    }

    TConfig saved_ = Cfg;
    std::unique_ptr<TFrmMain> main_ = std::make_unique<TFrmMain>();
    std::string file_;
};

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
    EXPECT_EQ(Document(first)->pagePointSize(0), QSizeF(562, 435));
    first->grab().save(LookFile("pdf-viewer.png"));

    TFrmPDFViewer* second = ShowPDFViewer(file_);
    EXPECT_EQ(second->windowTitle(), " Adobe Acrobat Reader 2 - [lens.pdf]");
    ASSERT_EQ(WindowItems().size(), 2);
    EXPECT_EQ(WindowItems()[0]->text(), "Adobe Acrobat Reader 2 - [lens.pdf]");

    // Esc closes; the window frees itself and its item.
    QPointer<TFrmPDFViewer> gone = first;
    QTest::keyClick(first->Display(), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gone.isNull());
    ASSERT_EQ(WindowItems().size(), 1);
    EXPECT_TRUE(TestUi().Calls.empty());
}

TEST_F(PdfViewer, WithoutADisplayTheBoxAndNoWindow)
{
    EXPECT_EQ(ShowPDFViewer(file_, NoDisplay), nullptr);
    EXPECT_EQ(TestUi().Calls, TLog{"MessageBox Error [ Error] Acrobat Reader not installed!"});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(main_->findChildren<TFrmPDFViewer*>().isEmpty());
    EXPECT_TRUE(WindowItems().isEmpty());
}

TEST_F(PdfViewer, AFileTheDisplayCannotReadStillOpensTheWindow)
{
    const std::string broken = GetProgramFolder() + "broken.pdf";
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
