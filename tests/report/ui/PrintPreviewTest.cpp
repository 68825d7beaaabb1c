/*
 * Exercises the print preview: its window and button bar, zooming, moving a picture, paging
 * through a text and printing. A test either builds the form itself or goes through RunPreview,
 * which calls a print entry and acts inside its modal dialog by way of the scripted UI services.
 * SetText only sets the content; Render lays it out on the printer's current paper. Printed output
 * goes to PDF files in a temporary folder and is read back. The picture's origin is shared by
 * successive previews.
 */
#include "report/ui/PrintPreview.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCompleter>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <filesystem>
#include <functional>

#include "platform/PagePrinter.h"
#include "platform/PdfReadBack.h"
#include "platform/PictureTestSupport.h"
#include "report/PrintPreviewModel.h"
#include "support/ScriptedUiServices.h"

namespace {

using TLog = std::vector<std::string>;

// The number in each line shows which page it landed on. A count below 1 gives an empty text.
QString NumberedLines(int count)
{
    QString text;
    for (int i = 1; i <= count; ++i) text += QString("line %1\r\n").arg(i);
    return text;
}

// One solid colour, so the ink found on the page is the picture's full rectangle.
QImage Picture(int w, int h, Qt::GlobalColor color)
{
    QImage picture(w, h, QImage::Format_RGB32);
    picture.fill(color);
    return picture;
}

// Runs a preview entry; Inside does what the user does in the preview.
void RunPreview(const std::function<void()>& entry, const std::function<void(TFrmPrintPreview&)>& inside)
{
    // The handler holds references to this function's parameters. It has to be cleared before
    // returning, or a later dialog would use them after their end.
    TestUi().OnModal = [&](TModalDialog& dialog) {
        // Dialogs of another type are passed over, so Inside only ever gets the preview.
        if (auto* preview = dynamic_cast<TFrmPrintPreview*>(&dialog)) inside(*preview);
    };
    entry();
    TestUi().OnModal = nullptr;
}

// Where the picture lies on page 1, in page units (a tenth of a unit a pixel).
QRect PictureOnThePage(TFrmPrintPreview& preview)
{
    const QSize page = preview.Pages().PageSize();
    // Drawing at a tenth of the size keeps the sheet small. The box is multiplied by 10 again, so
    // positions and sizes are good to ten units.
    QImage sheet(page / 10, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    painter.scale(0.1, 0.1);
    preview.Pages().DrawPage(painter, 0);
    painter.end();
    const QRect ink = InkBox(sheet);
    return QRect(ink.topLeft() * 10, ink.size() * 10);
}

void PressEnter(QWidget* edit) { QTest::keyClick(edit, Qt::Key_Return); }

// The base class supplies the folder that the PDF files are written to.
class PrintPreview : public TempFolderTest {};

}  // namespace

TEST_F(PrintPreview, TheWindowAndItsButtonBar)
{
    TFrmPrintPreview preview;
    EXPECT_EQ(preview.DialogName(), "FrmPrintPreview");
    EXPECT_EQ(preview.windowTitle(), "Print Preview");
    EXPECT_EQ(preview.size(), QSize(648, 465));
    EXPECT_TRUE(preview.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(preview.windowFlags().testFlag(Qt::WindowSystemMenuHint));
    EXPECT_FALSE(preview.windowFlags().testFlag(Qt::WindowCloseButtonHint));

    // The bar's controls from the left, by their hints.
    auto* bar = preview.findChild<QWidget*>("PnlButtons");
    // The bar is used right below, so a missing one has to end the test.
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->height(), 33);
    std::vector<std::string> hints;
    // Layout entries without a widget, such as spacers, are skipped. Labels are listed by their
    // text because they have no hint to go by.
    for (int i = 0; i < bar->layout()->count(); ++i)
        if (QWidget* w = bar->layout()->itemAt(i)->widget())
            hints.push_back(qobject_cast<QLabel*>(w) ? "label " + qobject_cast<QLabel*>(w)->text().toStdString()
                                                     : w->toolTip().toStdString());
    EXPECT_EQ(hints, (TLog{"Close", "Print", "Printer Setup", "Move Left", "Move Right", "Move Up", "Move Down",
                           "label Zoom", "Zoom Preview", "Zoom In", "Zoom Out", "label Page:", "label 1 of 1",
                           "Previous Page", "Next Page"}));
    // Holding a move or zoom button repeats it, first after 250 ms and then every 75 ms.
    for (const char* name : {"BtMoveLeft", "BtMoveRight", "BtMoveUp", "BtMoveDown", "BtZoomIn", "BtZoomOut"}) {
        const auto* button = preview.findChild<QToolButton*>(name);
        EXPECT_TRUE(button->autoRepeat()) << name;
        EXPECT_EQ(button->autoRepeatDelay(), 250) << name;
        EXPECT_EQ(button->autoRepeatInterval(), 75) << name;
    }
    // Print must not repeat, or holding the button would send the document several times.
    EXPECT_FALSE(preview.findChild<QToolButton*>("BtPrint")->autoRepeat());

    QComboBox* zoom = preview.ZoomBox();
    QStringList items;
    for (int i = 0; i < zoom->count(); ++i) items << zoom->itemText(i);
    EXPECT_EQ(items, (QStringList{"200%", "175%", "150%", "125%", "100%", "75%", "50%", "Fit To Width",
                                  "Fit To Height", "Whole Page"}));
    EXPECT_EQ(zoom->maxVisibleItems(), 10);
    EXPECT_EQ(zoom->lineEdit()->maxLength(), 10);
    // The starting 25% is not in the list, so the box shows it as free text.
    EXPECT_EQ(zoom->currentText(), "25%");
    EXPECT_EQ(preview.Pages().ZoomPercent(), 25);
    EXPECT_TRUE(preview.ZoomTimer()->isSingleShot());
    EXPECT_EQ(preview.ZoomTimer()->interval(), 50);
    EXPECT_EQ(preview.Pages().verticalScrollBar()->singleStep(), 16);
}

TEST_F(PrintPreview, APictureOnALandscapePageWhereTheMovesOfTheLastPreviewLeftIt)
{
    // The expected position needs the shared origin at its start value of 500, 500.
    RunPreview([] { PrintImagePreview(Picture(120, 60, Qt::red)); },
               [](TFrmPrintPreview& preview) {
                   EXPECT_EQ(preview.Pages().Printer().pageLayout().orientation(), QPageLayout::Landscape);
                   EXPECT_EQ(preview.Pages().PageCount(), 1);
                   // Each pixel takes 4 page units: 120 by 60 becomes 480 by 240.
                   EXPECT_EQ(PictureOnThePage(preview), QRect(500, 500, 480, 240));
                   preview.findChild<QToolButton*>("BtMoveLeft")->click();
                   preview.findChild<QToolButton*>("BtMoveLeft")->click();
                   preview.findChild<QToolButton*>("BtMoveDown")->click();
                   // One click moves the picture by 50 units: two to the left take 500 to 400, one
                   // down takes 500 to 550.
                   EXPECT_EQ(PictureOnThePage(preview), QRect(400, 550, 480, 240));
                   // Paging has no other page; the read-out keeps its first text.
                   preview.findChild<QToolButton*>("BtNextPage")->click();
                   preview.findChild<QToolButton*>("BtPriorPage")->click();
                   EXPECT_EQ(preview.PageReadout()->text(), "1 of 1");
               });
    // The moves went into the shared origin, which outlives the closed window and places the next
    // picture.
    EXPECT_EQ(PreviewImageOrigin.X, 400);
    EXPECT_EQ(PreviewImageOrigin.Y, 550);
    RunPreview([] { PrintImagePreview(Picture(30, 20, Qt::blue)); },
               [](TFrmPrintPreview& preview) {
                   // A different picture at the place the first one was left; its 30 by 20 pixels
                   // give 120 by 80 units.
                   EXPECT_EQ(PictureOnThePage(preview), QRect(400, 550, 120, 80));
                   preview.findChild<QToolButton*>("BtMoveRight")->click();
                   preview.findChild<QToolButton*>("BtMoveUp")->click();
                   EXPECT_EQ(PictureOnThePage(preview), QRect(450, 500, 120, 80));
               });
    EXPECT_EQ(TestUi().Calls, (TLog{"RunModal FrmPrintPreview", "RunModal FrmPrintPreview"}));
}

TEST_F(PrintPreview, ZoomButtonsListAndTypedZoom)
{
    TFrmPrintPreview preview;
    preview.SetText("some text");
    preview.Render();
    // The form is shown so that it can take keys and so that the check for staying open means
    // something.
    preview.show();
    QComboBox* zoom = preview.ZoomBox();
    QLineEdit* edit = zoom->lineEdit();
    // Keys reach the box, or its edit when that has the focus.
    QWidget* typedInto = zoom;
    // Clears the box first, so the typed text is all it holds. The target is captured by
    // reference, so assigning typedInto later redirects the keys.
    const auto type = [&](const char* text) {
        edit->clear();
        QTest::keyClicks(typedInto, text);
        PressEnter(typedInto);
    };
    // Typed and Enter: a plain number zooms, anything else changes nothing,
    // and the preview stays open either way.
    type("150");
    EXPECT_EQ(preview.Pages().ZoomPercent(), 150);
    type("150%");
    EXPECT_EQ(preview.Pages().ZoomPercent(), 150);
    typedInto = edit;
    type("120");
    EXPECT_EQ(preview.Pages().ZoomPercent(), 120);
    // Differs from the 120 in force, so a zoom that accepted the percent sign would be seen here.
    type("75%");
    EXPECT_EQ(preview.Pages().ZoomPercent(), 120);
    // Enter in a dialog can press a default button; here it must not close the preview.
    EXPECT_TRUE(preview.isVisible());
    EXPECT_EQ(zoom->count(), 10) << "typed texts join no list";
    EXPECT_EQ(edit->completer(), nullptr) << "a typed zoom is not completed to an item";

    // A null Typed means the button works on from the zoom of the step before.
    struct TStep {
        const char* Typed;
        const char* Button;
        int Zoom;
    };
    // Going up, 198 becomes 203 and then 200; going down, 27 becomes 22 and then 25. Typed values
    // such as 500 and 5 lie beyond the buttons' limits and are accepted as they are.
    const TStep steps[] = {
        {"198", "BtZoomIn", 203}, {nullptr, "BtZoomIn", 200}, {"27", "BtZoomOut", 22}, {nullptr, "BtZoomOut", 25},
        {"500", "BtZoomOut", 495}, {"5", "BtZoomIn", 10},
    };
    for (const TStep& s : steps) {
        if (s.Typed) type(s.Typed);
        preview.findChild<QToolButton*>(s.Button)->click();
        EXPECT_EQ(preview.Pages().ZoomPercent(), s.Zoom) << s.Button;
        EXPECT_EQ(zoom->currentText().toStdString(), std::to_string(s.Zoom) + "%");
    }

    // A choice from the list zooms at once; 50 ms later the box tells the
    // zoom the preview has.
    zoom->setCurrentIndex(2);
    // Setting the index in code does not send this signal, which Qt keeps for a user's choice, so
    // the test sends it.
    emit zoom->activated(2);
    EXPECT_EQ(preview.Pages().ZoomPercent(), 150);
    EXPECT_TRUE(preview.ZoomTimer()->isActive());
    EXPECT_EQ(zoom->currentText(), "150%");
    zoom->setCurrentIndex(9);
    emit zoom->activated(9);
    // The box still shows the chosen item here; the percent value replaces it when the timer
    // fires.
    EXPECT_EQ(zoom->currentText(), "Whole Page");
    const int whole = preview.Pages().ZoomPercent();
    EXPECT_LT(whole, 50);
    // Runs the event loop so the timer can fire, with a generous limit for a slow machine.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !preview.ZoomTimer()->isActive(); }, 2000));
    EXPECT_EQ(zoom->currentText().toStdString(), std::to_string(whole) + "%");
    EXPECT_FALSE(preview.ZoomTimer()->isActive()) << "one shot";
}

TEST_F(PrintPreview, ATextOfSeveralPagesPagesAndPrints)
{
    const std::string pdf = folder + "text.pdf";
    RunPreview([] { PrintTextPreview(NumberedLines(150)); },
               [&](TFrmPrintPreview& preview) {
                   TPagePrinter& pages = preview.Pages();
                   EXPECT_EQ(pages.Printer().pageLayout().orientation(), QPageLayout::Portrait);
                   // The printer's paper: A4 chosen in the printer setup.
                   TestUi().ModalResults = {mrOk};
                   // Takes the place of the handler that RunPreview set, since the next dialog is
                   // the printer setup. The paper changes while that dialog runs, so the layout
                   // made after its OK uses A4.
                   TestUi().OnModal = [&](TModalDialog& dialog) {
                       EXPECT_EQ(dialog.DialogName(), "PrinterSetupDialog");
                       pages.Printer().setPageSize(QPageSize(QPageSize::A4));
                   };
                   preview.findChild<QToolButton*>("BtPrinterSetup")->click();
                   // The rest of the test builds on this number: 150 lines fill two pages of 66
                   // and leave 18 for a third.
                   ASSERT_EQ(pages.LinesPerPage(), 66);
                   EXPECT_EQ(preview.PageReadout()->text(), "1 of 3");
                   QToolButton* next = preview.findChild<QToolButton*>("BtNextPage");
                   QToolButton* prior = preview.findChild<QToolButton*>("BtPriorPage");
                   // One click too many at each end shows that paging stops at the first and last
                   // page.
                   const std::pair<QToolButton*, const char*> clicks[] = {
                       {next, "2 of 3"}, {next, "3 of 3"}, {next, "3 of 3"}, {prior, "2 of 3"}, {prior, "1 of 3"},
                       {prior, "1 of 3"},
                   };
                   for (const auto& [button, readout] : clicks) {
                       button->click();
                       EXPECT_EQ(preview.PageReadout()->text(), readout);
                   }
                   // Sends the print to a file before the button is clicked, so no real printer is
                   // used.
                   pages.Printer().setOutputFormat(QPrinter::PdfFormat);
                   pages.Printer().setOutputFileName(QString::fromStdString(pdf));
                   preview.findChild<QToolButton*>("BtPrint")->click();
               });
    EXPECT_EQ(PdfInfoField(pdf, "Pages"), "3");
    EXPECT_EQ(PdfInfoField(pdf, "Page size"), "595 x 842 pts (A4)");
    const std::string second = PdfPageText(pdf, 2);
    EXPECT_NE(second.find("line 67"), std::string::npos);
    EXPECT_NE(second.find("line 132"), std::string::npos);
    EXPECT_EQ(second.find("line 133"), std::string::npos);
    EXPECT_NE(PdfPageText(pdf, 3).find("line 150"), std::string::npos);
}

TEST_F(PrintPreview, AnEmptyTextMakesNoDocumentAndPrintsNothing)
{
    const std::string pdf = folder + "empty.pdf";
    RunPreview([] { PrintTextPreview(""); },
               [&](TFrmPrintPreview& preview) {
                   EXPECT_EQ(preview.Pages().PageCount(), 0);
                   EXPECT_EQ(preview.PageReadout()->text(), "0 of 0");
                   // The output is set up as for a real print, so a missing file shows that
                   // printing was skipped and not that it had nowhere to go.
                   preview.Pages().Printer().setOutputFormat(QPrinter::PdfFormat);
                   preview.Pages().Printer().setOutputFileName(QString::fromStdString(pdf));
                   preview.BtPrintClick();
               });
    EXPECT_FALSE(std::filesystem::exists(pdf));
    // One line break is one empty line: a page.
    RunPreview([] { PrintTextPreview("\n"); },
               [](TFrmPrintPreview& preview) { EXPECT_EQ(preview.PageReadout()->text(), "1 of 1"); });
}

TEST_F(PrintPreview, PrinterSetupFromItsButtonAndADoubleClickRendersAgainOnOk)
{
    TFrmPrintPreview preview;
    preview.SetText(NumberedLines(100));
    // Fixes the paper before the first layout, so the page count does not depend on the system's
    // default: 100 lines at 66 a page make 2.
    preview.Pages().Printer().setPageSize(QPageSize(QPageSize::A4));
    preview.Render();
    preview.show();
    EXPECT_EQ(preview.PageReadout()->text(), "1 of 2");
    // Switches to A5 whichever way the dialog ends. On Cancel the printer's paper has therefore
    // changed already, and the unchanged page count shows that no new layout was made.
    TestUi().OnModal = [&](TModalDialog&) { preview.Pages().Printer().setPageSize(QPageSize(QPageSize::A5)); };
    // Cancelled, the document stays as it was laid out.
    preview.BtPrinterSetupClick();
    EXPECT_EQ(preview.PageReadout()->text(), "1 of 2");
    EXPECT_EQ(preview.Pages().PageCount(), 2);
    // On OK the smaller paper takes more pages.
    TestUi().ModalResults = {mrOk};
    // Mouse events in a scroll area go to its viewport, so the double click has to be sent there.
    QWidget* area = preview.Pages().viewport();
    QTest::mouseDClick(area, Qt::LeftButton, {}, area->rect().center());
    EXPECT_EQ(TestUi().Calls, (TLog{"RunModal PrinterSetupDialog", "RunModal PrinterSetupDialog"}));
    EXPECT_GT(preview.Pages().PageCount(), 2);
    EXPECT_EQ(preview.PageReadout()->text().toStdString(), "1 of " + std::to_string(preview.Pages().PageCount()));
    // The handler refers to the local preview, so it has to go before the preview does.
    TestUi().OnModal = nullptr;
}

TEST_F(PrintPreview, APrinterThatCannotPrintIsTold)
{
    RunPreview([] { PrintImagePreview(Picture(20, 20, Qt::green)); },
               [&](TFrmPrintPreview& preview) {
                   preview.Pages().Printer().setOutputFormat(QPrinter::PdfFormat);
                   // The folder does not exist, so the printer cannot start its output file.
                   preview.Pages().Printer().setOutputFileName(QString::fromStdString(folder + "no/such/p.pdf"));
                   preview.findChild<QToolButton*>("BtPrint")->click();
               });
    // The last call is looked at because opening the preview was recorded before it.
    EXPECT_EQ(TestUi().Calls.back(), "MessageBox Error [VIRON] The printer cannot be opened");
}
