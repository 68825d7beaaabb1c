#include "platform/PagePrinter.h"

#include <gtest/gtest.h>

#include <QScrollBar>
#include <QStyle>
#include <cmath>
#include <filesystem>
#include <sstream>

#include "PdfReadBack.h"
#include "PictureTestSupport.h"
#include "base/Exceptions.h"

namespace {

constexpr double A4WidthInches = 210 / 25.4;
constexpr double A4HeightInches = 297 / 25.4;

class PagePrinter : public TempFolderTest {
protected:
    void SetUp() override
    {
        TempFolderTest::SetUp();
        pages.Printer().setPageSize(QPageSize(QPageSize::A4));
        pages.SetOrientation(QPageLayout::Portrait);
    }

    // Prints the document into a PDF file and gives its name.
    std::string PrintToPdf()
    {
        const std::string pdf = folder + "pages.pdf";
        pages.Printer().setOutputFormat(QPrinter::PdfFormat);
        pages.Printer().setOutputFileName(QString::fromStdString(pdf));
        pages.Print();
        return pdf;
    }

    void WriteNumberedLines(int count)
    {
        pages.BeginDoc();
        for (int i = 1; i <= count; ++i) pages.WriteLine(QString("line %1").arg(i));
        pages.EndDoc();
    }

    TPagePrinter pages;
};

// The text lines of a page as pdftotext lays them out, blank ones left out.
std::vector<std::string> TextLinesOf(const std::string& pageText)
{
    std::vector<std::string> lines;
    std::istringstream in(pageText);
    std::string line;
    while (std::getline(in, line)) {
        while (!line.empty() && (line.back() == ' ' || line.back() == '\f')) line.pop_back();
        const size_t first = line.find_first_not_of(' ');
        if (first != std::string::npos) lines.push_back(line.substr(first));
    }
    return lines;
}

}  // namespace

TEST_F(PagePrinter, ThePaperInUnitsOfASixHundredthInch)
{
    EXPECT_EQ(pages.PageSize(), QSize(4961, 7016));  // 8.27 x 11.69 inches
    pages.SetOrientation(QPageLayout::Landscape);
    EXPECT_EQ(pages.PageSize(), QSize(7016, 4961));
    pages.Printer().setPageSize(QPageSize(QPageSize::Letter));
    EXPECT_EQ(pages.PageSize(), QSize(6600, 5100));
}

TEST_F(PagePrinter, ATextRunsOnPagesBetweenMarginsOfAnInch)
{
    // DejaVu Sans Mono takes 1.164 of its size a line: at 9 points (75
    // units) 88 units, so the 9.69 inches (5816 units) between the margins
    // of an A4 page hold 66 lines.
    EXPECT_EQ(pages.LinesPerPage(), 66);
    WriteNumberedLines(150);
    EXPECT_EQ(pages.PageCount(), 3);
    EXPECT_EQ(pages.CurrentPage(), 1);

    const std::string pdf = PrintToPdf();
    EXPECT_EQ(PdfInfoField(pdf, "Pages"), "3");
    EXPECT_EQ(PdfInfoField(pdf, "Page size"), "595 x 842 pts (A4)");
    const std::vector<std::string> first = TextLinesOf(PdfPageText(pdf, 1));
    const std::vector<std::string> second = TextLinesOf(PdfPageText(pdf, 2));
    const std::vector<std::string> third = TextLinesOf(PdfPageText(pdf, 3));
    ASSERT_EQ(first.size(), 66u);
    ASSERT_EQ(second.size(), 66u);
    ASSERT_EQ(third.size(), 18u);
    EXPECT_EQ(first.front(), "line 1");
    EXPECT_EQ(first.back(), "line 66");
    EXPECT_EQ(second.front(), "line 67");
    EXPECT_EQ(third.back(), "line 150");

    // The first line stands an inch below the top and right of the left edge.
    const QImage page = RenderPdfPage(pdf, folder, 1, 100);
    const QRect ink = InkBox(page);
    EXPECT_NEAR(ink.left(), 100, 3);
    EXPECT_NEAR(ink.top(), 100, 4);
    EXPECT_LE(ink.bottom(), page.height() - 100);
}

TEST_F(PagePrinter, ALineWiderThanTheMarginsGoesOnInTheNextLine)
{
    // 6.27 inches (3761 units) hold 83 characters of 0.602 of 75 units.
    const QString digits = QString("0123456789").repeated(20);
    pages.BeginDoc();
    pages.WriteLine(digits);
    // Columns of numbers break at the last blank that fits: 8 columns of 12.
    const QString columns = QString("  -0.00153030").repeated(8);
    pages.WriteLine(columns);
    pages.WriteLine("end of text      ");  // its blanks make no further line
    pages.WriteLine("");
    pages.WriteLine("after an empty line");
    pages.EndDoc();
    const std::vector<std::string> lines = TextLinesOf(PdfPageText(PrintToPdf(), 1));
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], digits.left(83).toStdString());
    EXPECT_EQ(lines[1], digits.mid(83, 83).toStdString());
    EXPECT_EQ(lines[2], digits.mid(166).toStdString());
    // (The reader gives one blank between the numbers.)
    EXPECT_EQ(lines[3], QString("-0.00153030 ").repeated(6).trimmed().toStdString());
    EXPECT_EQ(lines[4], "-0.00153030 -0.00153030");
    EXPECT_EQ(lines[5], "end of text");
    EXPECT_EQ(lines[6], "after an empty line");
}

TEST_F(PagePrinter, APictureDrawnStretchedAtItsPlaceInPageUnits)
{
    pages.SetOrientation(QPageLayout::Landscape);
    QImage red(120, 60, QImage::Format_RGB32);
    red.fill(Qt::red);
    pages.BeginDoc();
    pages.StretchDraw(QRect(500, 500, 480, 240), red);
    pages.EndDoc();
    EXPECT_EQ(pages.PageCount(), 1);
    const std::string pdf = PrintToPdf();
    EXPECT_EQ(PdfInfoField(pdf, "Page size"), "842 x 595 pts (A4)");
    // At 72 dots an inch: from 60 points, 57.6 x 28.8 points large.
    const QImage page = RenderPdfPage(pdf, folder);
    const QRect ink = InkBox(page);
    EXPECT_EQ(ink.left(), 60);
    EXPECT_EQ(ink.top(), 60);
    EXPECT_NEAR(ink.width(), 57.6, 1);
    EXPECT_NEAR(ink.height(), 28.8, 1);
    const QColor inside(page.pixel(85, 75));
    EXPECT_TRUE(inside.red() > 240 && inside.green() < 16 && inside.blue() < 16) << inside.name().toStdString();
}

TEST_F(PagePrinter, WithoutPagesNothingPrintsAndAPrinterThatCannotOpenRaises)
{
    EXPECT_EQ(pages.PageCount(), 0);
    EXPECT_EQ(pages.CurrentPage(), 0);
    const std::string pdf = PrintToPdf();
    EXPECT_FALSE(std::filesystem::exists(pdf));

    WriteNumberedLines(3);
    pages.Printer().setOutputFileName(QString::fromStdString(folder + "no/such/folder/p.pdf"));
    EXPECT_THROW(pages.Print(), EInOutError);
}

TEST_F(PagePrinter, PagingStaysWithinTheDocument)
{
    WriteNumberedLines(140);
    ASSERT_EQ(pages.PageCount(), 3);
    pages.SetCurrentPage(3);
    EXPECT_EQ(pages.CurrentPage(), 3);
    for (int outside : {0, 4, -1}) {
        pages.SetCurrentPage(outside);
        EXPECT_EQ(pages.CurrentPage(), 3) << outside;
    }
    // A new document shows its first page.
    WriteNumberedLines(140);
    EXPECT_EQ(pages.CurrentPage(), 1);
}

TEST_F(PagePrinter, ZoomLimitsAndFitsToTheArea)
{
    pages.resize(600, 450);
    pages.show();
    pages.SetZoomPercent(0);
    EXPECT_EQ(pages.ZoomPercent(), TPagePrinter::MinZoom);
    pages.SetZoomPercent(5000);
    EXPECT_EQ(pages.ZoomPercent(), TPagePrinter::MaxZoom);

    // The paper's pixels on the screen at 100 %, and the area less the grey
    // of 10 pixels around the page.
    const double paperW = A4WidthInches * pages.logicalDpiX(), paperH = A4HeightInches * pages.logicalDpiY();
    const QSize area = pages.maximumViewportSize() - QSize(20, 20);
    const int bar = pages.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &pages);
    struct TCase {
        TPagePrinter::TFit Fit;
        int Zoom;
    };
    const TCase cases[] = {
        // The tall page needs the vertical scroll bar beside it.
        {TPagePrinter::TFit::Width, static_cast<int>(100 * (area.width() - bar) / paperW)},
        {TPagePrinter::TFit::Height, static_cast<int>(100 * area.height() / paperH)},
        {TPagePrinter::TFit::WholePage,
         static_cast<int>(std::min(100 * area.width() / paperW, 100 * area.height() / paperH))},
    };
    for (const TCase& c : cases) {
        pages.FitPage(c.Fit);
        EXPECT_EQ(pages.ZoomPercent(), c.Zoom) << static_cast<int>(c.Fit);
    }
    pages.FitPage(TPagePrinter::TFit::Width);
    EXPECT_EQ(pages.horizontalScrollBar()->maximum(), 0);
    EXPECT_GT(pages.verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(pages.verticalScrollBar()->singleStep(), 16);

    // A fit is made again for a new size, a set zoom is not.
    const int fitted = pages.ZoomPercent();
    pages.resize(900, 450);
    EXPECT_GT(pages.ZoomPercent(), fitted);
    pages.SetZoomPercent(80);
    pages.resize(600, 450);
    EXPECT_EQ(pages.ZoomPercent(), 80);
}

TEST_F(PagePrinter, AZoomKeepsThePointOfThePageAtTheCentreOfTheArea)
{
    pages.resize(600, 450);
    pages.show();
    QScrollBar* h = pages.horizontalScrollBar();
    QScrollBar* v = pages.verticalScrollBar();
    const QSize area = pages.viewport()->size();
    // Where the centre of the area lies on the paper, as a part of its
    // width and height (the page begins 10 pixels into the scrolled area).
    const auto centre = [&](int zoom) {
        const double w = A4WidthInches * pages.logicalDpiX() * zoom / 100, hh = A4HeightInches * pages.logicalDpiY() * zoom / 100;
        return QPointF((h->value() + area.width() / 2.0 - 10) / w, (v->value() + area.height() / 2.0 - 10) / hh);
    };
    pages.SetZoomPercent(100);
    h->setValue(h->maximum() / 3);
    v->setValue(v->maximum() / 2);
    const QPointF at100 = centre(100);
    pages.SetZoomPercent(200);
    EXPECT_NEAR(centre(200).x(), at100.x(), 0.001);
    EXPECT_NEAR(centre(200).y(), at100.y(), 0.001);
    // From a page that stands whole in the area: its middle, within a
    // pixel of the small page (160 pixels wide).
    pages.SetZoomPercent(20);
    pages.SetZoomPercent(150);
    EXPECT_NEAR(centre(150).x(), 0.5, 1.0 / 160);
    EXPECT_NEAR(centre(150).y(), 0.5, 1.0 / 160);
}
