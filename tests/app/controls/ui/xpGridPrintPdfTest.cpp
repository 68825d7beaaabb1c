// The grid printed through its print dialog and preview onto a PDF file,
// read back with poppler's pdftotext and pdfinfo.
#include <gtest/gtest.h>

#include <QApplication>

#include "app/controls/CommandOutput.h"
#include "app/controls/GridFixture.h"
#include "app/controls/ui/xpGrid.h"
#include "app/controls/ui/xpGridPrinter.h"
#include "support/ScriptedUiServices.h"
#include "support/TestData.h"

using namespace gridfixture;

namespace {

// The scripted dialogs stand in for the user: SetUp readies the grid and the hook, a test may
// queue an answer and calls PrintGrid(), then reads the written file through Text() and Info().
class xpGridPrintPdfTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        grid.HasPrintPopup = true;
        // Set before Loaded() and followed by Fill(), so that the columns exist by the time the
        // rows are written.
        grid.OnInitColumns = [](TxpGrid& g) { AddColumns(g.View()); };
        grid.Loaded();
        Fill(grid.View().Data());
        grid.Print.HeaderRight = "12/20/2026 10:15";
        grid.Print.FooterLeft = "VIRON - optical design and analysis";
        grid.Print.FooterRight = "[CookeTriplet.dsg]";
        pdf = MakeTempFolder() + "grid.pdf";
        // The scripted print dialog points the printer at the PDF file.
        TestUi().OnModal = [this](TModalDialog& d) {
            if (auto* p = dynamic_cast<TGridPrinterDialog*>(&d)) {
                p->Printer().setOutputFormat(QPrinter::PdfFormat);
                p->Printer().setOutputFileName(QString::fromStdString(pdf));
                // The preview is painted here, while its dialog is open, so its pages reach the
                // PDF without a queued answer. The print dialog only gets its printer pointed at
                // the file; whether anything is printed hangs on its answer.
                if (p->DialogName() == "GridPrintPreview" && p->OnPaint) p->OnPaint(p->Printer());
            }
        };
    }

    std::string Text() { return CommandOutput("pdftotext -layout '" + pdf + "' -"); }
    std::string Info() { return CommandOutput("pdfinfo '" + pdf + "'"); }

    TxpGridStyles styles;
    TxpGrid grid;
    std::string pdf;
};

TEST_F(xpGridPrintPdfTest, PrintDialogOkPrintsA4PortraitPages)
{
    TestUi().ModalResults.push_back(mrOk);
    grid.PrintGrid(false);
    EXPECT_EQ(TestUi().Calls, std::vector<std::string>{"RunModal GridPrintDialog"});
    const std::string info = Info();
    // pdfinfo pads its labels, so the blanks belong to the searched text. A4 is 210 x 297 mm: 210
    // / 25.4 * 72 gives 595 points and 297 / 25.4 * 72 gives 842.
    EXPECT_NE(info.find("Pages:           1"), std::string::npos) << info;
    EXPECT_NE(info.find("595 x 842 pts (A4)"), std::string::npos) << info;
    const std::string text = Text();
    for (const char* s : {"12/20/2026 10:15", "Surfaces - Cooke triplet", "Surface", "Type", "Radius", "OBJECT",
                          "EVENASPH", "21.48138", "-124.10000", "SK16", "Total 7 Surfaces",
                          "VIRON - optical design and analysis", "[CookeTriplet.dsg]", "Page 1 from 1"})
        EXPECT_NE(text.find(s), std::string::npos) << s << "\n" << text;
}

TEST_F(xpGridPrintPdfTest, LongTablesRunOverNumberedPages)
{
    // Replaces the rows of SetUp: 30 times the 7 rows make the 210 of the footer, where adding to
    // them would give 217.
    Fill(grid.View().Data(), 30);
    TestUi().ModalResults.push_back(mrOk);
    grid.PrintGrid(false);
    const std::string info = Info();
    const size_t at = info.find("Pages:");
    ASSERT_NE(at, std::string::npos);
    // "Pages:" has 6 characters, so the number follows at + 6; stoi skips the blanks before it and
    // stops at the line end.
    const int pages = std::stoi(info.substr(at + 6));
    EXPECT_GE(pages, 3);
    const std::string text = Text();
    EXPECT_NE(text.find("Page 1 from " + std::to_string(pages)), std::string::npos);
    EXPECT_NE(text.find("Page " + std::to_string(pages) + " from " + std::to_string(pages)), std::string::npos);
    EXPECT_NE(text.find("Total 210 Surfaces"), std::string::npos);
}

TEST_F(xpGridPrintPdfTest, CancelPrintsNothingAndThePreviewDrawsThePages)
{
    grid.PrintGrid(false);  // the scripted dialog answers Cancel
    EXPECT_TRUE(CommandOutput("test -e '" + pdf + "' && echo yes || echo no") == "no\n");

    grid.Print.PageNumbers = false;
    grid.PrintGrid(true);
    EXPECT_EQ(TestUi().Calls.back(), "RunModal GridPrintPreview");
    const std::string text = Text();
    // Looked for first: a missing page number proves something only in a PDF that has been written
    // and can be read.
    EXPECT_NE(text.find("[CookeTriplet.dsg]"), std::string::npos);
    EXPECT_EQ(text.find("from 1"), std::string::npos);  // page numbers switched off
}

TEST_F(xpGridPrintPdfTest, PrintMenuItemsPrintAndPreview)
{
    QMenu* menu = grid.findChild<QMenu*>("PrintPopup");
    ASSERT_NE(menu, nullptr);
    menu->findChild<QAction*>("MiPreview")->trigger();
    menu->findChild<QAction*>("MiPrint")->trigger();
    EXPECT_EQ(TestUi().Calls, (std::vector<std::string>{"RunModal GridPrintPreview", "RunModal GridPrintDialog"}));
}

}  // namespace
