/*
 * Runs the report form from generated page to finished PDF and reads the file back. The fixture
 * opens an example design and shows the form; GenerateClick fills a page's contents, the
 * AddToReport boxes choose pages, and WriteReport puts the chosen ones in the file. Command-line
 * tools then read its properties and text, and Qt's PDF classes read its bookmarks. Modal dialogs
 * are answered by handlers that a test registers with On before the step that opens them.
 */
#include "report/ui/FrmPDFReport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QPdfBookmarkModel>
#include <QPdfDocument>
#include <QPlainTextEdit>
#include <QPushButton>
#include <array>
#include <cstdio>
#include <filesystem>

#include "analysis/aberr/ui/AberrWindows.h"
#include "analysis/energy/ui/EnergyWindows.h"
#include "analysis/frame/ui/FrmAnalysis.h"
#include "app/editors/ui/MainWindowFixture.h"
#include "app/forms/ui/FormRegistry.h"
#include "base/ProgramFolder.h"
#include "core/CoreGlobals.h"
#include "core/Def.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "platform/QtUiServices.h"
#include "report/ReportTexts.h"
#include "report/ui/FrmNoticeDlg.h"
#include "report/ui/FrmReportDlg.h"
#include "report/ui/PDFViewer.h"
#include "report/ui/ReportGenerators.h"
#include "app/dialogs/ui/RayTraceDlg.h"
#include "analysis/frame/ui/PlotImage.h"
#include "support/ScriptedUiServices.h"

using namespace editorfixture;

namespace {

// Collects what the command writes to standard output, in pieces of up to 4096 bytes. The result
// is empty if the pipe cannot be opened, and the exit status is ignored. Callers add 2>&1 so that
// a tool's error message lands in the text and in the failed check's output.
std::string Shell(const std::string& command)
{
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        std::array<char, 4096> buffer{};
        size_t n = 0;
        while ((n = fread(buffer.data(), 1, buffer.size(), p)) > 0) out.append(buffer.data(), n);
        pclose(p);
    }
    return out;
}

// Finds the key with its colon, skips the padding blanks and returns the rest of the line: "Pages:
// 35" gives "35". A missing key gives an empty string, so the comparison fails with a readable
// message.
std::string InfoLine(const std::string& info, const std::string& key)
{
    const size_t at = info.find(key + ":");
    if (at == std::string::npos) return {};
    size_t start = info.find_first_not_of(' ', at + key.size() + 1);
    return info.substr(start, info.find('\n', start) - start);
}

// One outline entry as read from the file. Level is 0 at the top, and Page counts from 0 in the
// file, unlike the page numbers of the report form.
struct TBookmark {
    std::string Title;
    int Level;
    int Page;
    double Y;  // from the page's top, as the reader gives it
};

// Walks the bookmark tree depth first, so each entry is followed directly by its children, in the
// order a reader lists them. The values are copied out because the document and the model end with
// this function.
std::vector<TBookmark> Bookmarks(const std::string& file)
{
    QPdfDocument doc;
    doc.load(QString::fromStdString(file));
    QPdfBookmarkModel model;
    model.setDocument(&doc);
    std::vector<TBookmark> out;
    // A std::function rather than auto, because the lambda calls itself by name.
    const std::function<void(const QModelIndex&)> walk = [&](const QModelIndex& parent) {
        for (int r = 0; r < model.rowCount(parent); ++r) {
            const QModelIndex i = model.index(r, 0, parent);
            out.push_back({i.data(int(QPdfBookmarkModel::Role::Title)).toString().toStdString(),
                           i.data(int(QPdfBookmarkModel::Role::Level)).toInt(),
                           i.data(int(QPdfBookmarkModel::Role::Page)).toInt(),
                           i.data(int(QPdfBookmarkModel::Role::Location)).toPointF().y()});
            walk(i);
        }
    };
    walk({});
    return out;
}

// Each test starts with the example design open, the report form shown and an empty record of UI
// calls.
class PdfReport : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        // Taken after the base set-up, so it holds the settings that set-up leaves. TearDown
        // restores it before the base tear-down, in mirrored order.
        saved_ = Cfg;
        Cfg.RptShowDlg = false;
        main_->OpenDesign(CopyExample("CookeTriplet.dsg"));
        std::filesystem::create_directory(GetProgramFolder() + ReportDir);
        file_ = GetProgramFolder() + ReportDir + "report.pdf";
        // Forgets what opening the design recorded, so the tests see the calls of the report
        // alone.
        TestUi().Reset();
        // Each pass of message processing moves the scripted clock by 50, so a wait measured by
        // that clock can end without real time passing. Set after Reset, so the reset cannot undo
        // it.
        TestUi().OnProcessMessages = [] { TestUi().Tick += 50; };
        report_ = ShowPDFReport();
    }
    void TearDown() override
    {
        // Removes the report form and other windows a test left open. The main window is spared
        // because the base fixture still needs it for its own tear-down.
        for (QWidget* form : ApplicationForms())
            if (form != main_.get()) delete form;
        TestUi().OnProcessMessages = nullptr;
        Cfg = saved_;
        MainWindowFixture::TearDown();
    }
    void GenerateAll()
    {
        for (const TReportPageRow& r : ReportPageRows()) report_->GenerateClick(r.Number);
    }
    void TickAll()
    {
        for (const TReportPageRow& r : ReportPageRows()) report_->AddToReport(r.Number)->setChecked(true);
    }

    TConfig saved_;
    std::string file_;
    TFrmPDFReport* report_ = nullptr;
};

}  // namespace

TEST_F(PdfReport, EveryPageReadBackWithItsOutlineWhateverTheClipboardHeld)
{
    // A small picture with its own size and colour: a drawing passed through the clipboard would
    // replace it and show in the last check.
    const TPixelImage marker(7, 5, 0xFF123456u);
    TestUi().ClipboardPicture = marker;
    // Answers the ray trace dialog with OK, so generating runs through without a user.
    On<TFrmRayTraceDlg>([](TFrmRayTraceDlg&) { return mrOk; });
    GenerateAll();
    TickAll();
    report_->WriteReport(file_);

    // 1 cover, 5 text pages and 29 picture pages; the reserved ones never.
    const std::string info = Shell("pdfinfo '" + file_ + "' 2>&1");
    // All 38 rows of the page table were ticked, so 35 pages mean that three rows were left out
    // when writing.
    EXPECT_EQ(InfoLine(info, "Pages"), "35") << info;
    EXPECT_EQ(InfoLine(info, "Title"), "VIRON PDF Report");
    EXPECT_EQ(InfoLine(info, "Page size"), "720 x 850 pts");
    const std::string page2 = Shell("pdftotext -f 2 -l 2 -layout '" + file_ + "' - 2>&1");
    // Only the start of the first line is searched for, since the page may wrap a long line and
    // the tool lays the text out anew.
    EXPECT_NE(page2.find(TextLines(FileDataText()).front().substr(0, 20)), std::string::npos) << page2;
    const std::string cover = Shell("pdftotext -f 1 -l 1 '" + file_ + "' - 2>&1");
    EXPECT_NE(cover.find("[CookeTriplet.dsg]"), std::string::npos) << cover;

    const std::vector<TBookmark> marks = Bookmarks(file_);
    // The fixed positions below, and the last two entries counted from the end, need this many.
    ASSERT_GE(marks.size(), 6u);
    EXPECT_EQ(marks[0].Title, "Contents");
    EXPECT_EQ(marks[0].Level, 0);
    EXPECT_EQ(marks[1].Title, "Cover");
    EXPECT_EQ(marks[1].Level, 1);
    EXPECT_EQ(marks[2].Title, "About");
    EXPECT_EQ(marks[2].Level, 2);
    int pictures = 0;
    for (size_t k = 0; k + 1 < marks.size(); ++k) {
        // A picture page is recognised by a level 1 entry with an Annotation right after it. Text
        // pages and the cover's own entries lack that pair and are passed over.
        if (marks[k + 1].Title != "Annotation" || marks[k].Level != 1) continue;
        ++pictures;
        // The entry points at its picture box, the annotation at its box.
        const double top = marks[k].Title == "Contour Wavefront" ? 16 : 24;
        // Both values are measured from the top of the page: 32 + 24 = 56 for most pictures and 48
        // for Contour Wavefront. The tolerance allows for rounding of numbers stored in the file.
        EXPECT_NEAR(marks[k].Y, 32 + top, 0.01) << marks[k].Title;
        EXPECT_NEAR(marks[k + 1].Y, 32 + 455, 0.01) << marks[k].Title;
        EXPECT_EQ(marks[k + 1].Level, 2);
        EXPECT_EQ(marks[k + 1].Page, marks[k].Page);
    }
    EXPECT_EQ(pictures, 29);
    EXPECT_EQ(marks.back().Title, "Annotation");
    EXPECT_EQ(marks[marks.size() - 2].Title, "Chromatism");
    // The last of 35 pages, counted from 0.
    EXPECT_EQ(marks[marks.size() - 2].Page, 34);

    // The report neither used nor changed the clipboard.
    EXPECT_EQ(TestUi().ClipboardPicture.Pixels, marker.Pixels);
}

TEST_F(PdfReport, EachPicturePageShowsTheDrawingOfItsWindow)
{
    TestUi().ClipboardPicture = TPixelImage(3, 3, 0xFF00FF00u);
    // Pairs a page with the function that opens the analysis window of the same drawing.
    struct TCase {
        int Page;
        void (*Show)();
    } cases[] = {{14, &ShowVignetting}, {35, &ShowSphAberr}, {38, &ShowDistortion}, {40, &ShowChrAberr}};
    for (const TCase& c : cases) {
        report_->GenerateClick(c.Page);
        const TPixelImage& page = report_->Contents().Pages[static_cast<size_t>(c.Page)].Picture;
        // Remembers the windows already open, so the one that Show adds can be told apart by its
        // pointer.
        const QWidgetList before = QApplication::topLevelWidgets();
        c.Show();
        // Gives the new window several rounds of events to lay itself out and draw before its
        // picture is taken.
        for (int k = 0; k < 5; ++k) QApplication::processEvents();
        TFrmAnalysis* window = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (!before.contains(w)) window = qobject_cast<TFrmAnalysis*>(w) ? qobject_cast<TFrmAnalysis*>(w) : window;
        ASSERT_NE(window, nullptr) << c.Page;
        const TPixelImage shown = FromQImage(window->Image()->Picture());
        EXPECT_EQ(page.Width, shown.Width) << c.Page;
        EXPECT_EQ(page.Height, shown.Height) << c.Page;
        size_t differ = 0;
        // The shorter length bounds the loop, because a failed size check above does not stop the
        // test.
        for (size_t k = 0; k < std::min(page.Pixels.size(), shown.Pixels.size()); ++k) differ += page.Pixels[k] != shown.Pixels[k];
        EXPECT_EQ(differ, 0u) << "page " << c.Page << " differs from its window ";
        // Closes the case, so the windows do not pile up over the four drawings.
        delete window;
    }
    EXPECT_EQ(TestUi().ClipboardPicture.Width, 3);
}

TEST_F(PdfReport, PrincipalRayPageGivesTheAngleBack)
{
    // The angle is global program state. Generating page 4 has to leave the user's value as it
    // found it, and 12.5 is held exactly by a float.
    Globals.PrincipalRayAngle = 12.5f;
    report_->GenerateClick(4);
    EXPECT_FLOAT_EQ(Globals.PrincipalRayAngle, 12.5f);
    EXPECT_FALSE(report_->Contents().Pages[4].Lines.empty());
}

TEST_F(PdfReport, NothingTickedWritesNoPagesAndNoCoverLeavesTopLevelEntries)
{
    // Taking the cover out is enough to leave no page ticked.
    report_->AddToReport(1)->setChecked(false);
    report_->WriteReport(file_);
    // The file holds an empty page tree, which the reader names.
    const std::string empty = Shell("pdfinfo '" + file_ + "' 2>&1");
    EXPECT_NE(empty.find("page count 0"), std::string::npos) << empty;

    report_->AddToReport(2)->setChecked(true);
    // Ticked but never generated: the page still gets its outline entry and its annotation.
    report_->AddToReport(14)->setChecked(true);
    report_->GenerateClick(2);
    report_->WriteReport(file_);
    const std::vector<TBookmark> marks = Bookmarks(file_);
    ASSERT_EQ(marks.size(), 3u);
    EXPECT_EQ(marks[0].Title, "File Data");
    EXPECT_EQ(marks[0].Level, 0);
    EXPECT_EQ(marks[1].Title, "Vignetting");
    EXPECT_EQ(marks[1].Level, 0);
    EXPECT_EQ(marks[2].Level, 1);
}

TEST_F(PdfReport, CreateProposesTheNameShowsTheCaptionAndOpensTheViewer)
{
    // Kept to check that the caption is back to this text once the report is written.
    const QString caption = main_->windowTitle();
    QString during;
    // The answer to the save dialog. The proposed name is checked apart from it, so the report can
    // go to another path than proposed.
    TestUi().FileNames.push_back(file_);
    std::string proposed;
    report_->MiCreateClick();
    ASSERT_FALSE(TestUi().FileDialogs.empty());
    EXPECT_EQ(TestUi().FileDialogs.back().FileName, "CookeTriplet.pdf");
    EXPECT_EQ(TestUi().FileDialogs.back().Title, "Save Design Report as...");
    EXPECT_EQ(main_->windowTitle(), caption);
    EXPECT_TRUE(std::filesystem::exists(file_));
    bool viewer = false;
    // Searches all top-level windows, since MiCreateClick does not hand the viewer back.
    for (QWidget* w : QApplication::topLevelWidgets()) viewer |= qobject_cast<TFrmPDFViewer*>(w) && w->isVisible();
    EXPECT_TRUE(viewer);
}

TEST_F(PdfReport, SettingsDialogStoresItsBoxesAndCheckAllClearsThemAgain)
{
    // Ticked and cleared again: OK stores nothing ticked, which takes the cover out too.
    On<TFrmReportDlg>([](TFrmReportDlg& d) {
        d.CheckAll()->setChecked(true);
        d.CheckAll()->setChecked(false);
        return mrOk;
    });
    report_->MiSettingsClick();
    for (const TReportPageRow& r : ReportPageRows()) EXPECT_FALSE(ReportState().Flags.Set[r.Number]) << r.Number;
    EXPECT_FALSE(report_->AddToReport(1)->isChecked());

    // Drops the first handler, so that the next dialog is answered by the new one.
    handlers_.clear();
    On<TFrmReportDlg>([](TFrmReportDlg& d) {
        d.Box(TReportChoice::GeomTFMTF)->setChecked(true);
        d.Box(TReportChoice::DiffractionMTF)->setChecked(true);
        return mrOk;
    });
    report_->MiSettingsClick();
    // Geometric TF MTF sets page 30 and the diffraction choice sets none, so exactly one flag may
    // be on. The cover stays off too, as OK replaces the whole set of flags.
    for (const TReportPageRow& r : ReportPageRows())
        EXPECT_EQ(ReportState().Flags.Set[r.Number], r.Number == 30) << r.Number;
    EXPECT_TRUE(report_->AddToReport(30)->isChecked());
}

TEST_F(PdfReport, NoticeEditorCancelKeepsClearEmpties)
{
    report_->Contents().Pages[14].Annotation = {"first", "second"};
    On<TFrmNoticeDlg>([](TFrmNoticeDlg& d) {
        // Changes the text before cancelling, so a dialog that stored its memo anyway would be
        // noticed.
        d.Memo()->setPlainText("changed");
        return mrCancel;
    });
    report_->AnnotationClick(14);
    EXPECT_EQ(report_->Contents().Pages[14].Annotation, (std::vector<std::string>{"first", "second"}));

    handlers_.clear();
    On<TFrmNoticeDlg>([](TFrmNoticeDlg& d) {
        // The two annotation lines reach the memo joined by a line break.
        EXPECT_EQ(d.Memo()->toPlainText(), "first\nsecond");
        d.findChild<QPushButton*>("BtClear")->click();
        return mrOk;
    });
    report_->AnnotationClick(14);
    // Clearing gives no lines at all, not one empty line.
    EXPECT_TRUE(report_->Contents().Pages[14].Annotation.empty());
}
