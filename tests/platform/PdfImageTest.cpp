/*
 * Saves pictures as PDF files and reads them back with poppler's tools: the page size from the
 * report, the embedded pixels by extraction and the placement by rendering. At the default 72 dots
 * an inch a rendered pixel is one point of the page, so positions in the PDF are compared directly
 * with pixel columns and rows. The last test draws on a PDF writer through the painter canvas
 * instead of saving a finished picture.
 */
#include "platform/PDFImage.h"

#include <gtest/gtest.h>

#include <QImageReader>
#include <QPdfWriter>
#include <filesystem>
#include <sstream>

#include "PdfReadBack.h"
#include "PictureTestSupport.h"
#include "base/Exceptions.h"
#include "platform/PainterCanvas.h"
#include "support/TestData.h"

namespace fs = std::filesystem;

namespace {

class PdfFiles : public TempFolderTest {
protected:
    // The first image of the file as poppler extracts it, unscaled.
    QImage EmbeddedImage(const std::string& pdf) const
    {
        // pdfimages appends a three-digit number from 000 to the prefix. A second call in the same
        // test writes over the same name, so read one file's image before extracting another's.
        const std::string prefix = folder + "image";
        RunTool("pdfimages", {"-png", QString::fromStdString(pdf), QString::fromStdString(prefix)});
        QImageReader reader(QString::fromStdString(prefix + "-000.png"));
        return reader.read();
    }
};

}  // namespace

TEST_F(PdfFiles, OnePageOfThePictureSizePlusFiftyFilledInsideMarginsOf32)
{
    const TPixelImage picture = PlotPicture(512, 385);
    const std::string file = folder + "plot.pdf";
    SaveImageAsPdf(picture, file);

    // The page is the picture plus 50 each way: 512 + 50 = 562 and 385 + 50 = 435. The margins
    // take 64 each way, more than the 50 added, so the picture is drawn slightly smaller than its
    // pixel size.
    EXPECT_EQ(PdfInfoField(file, "Pages"), "1");
    EXPECT_EQ(PdfInfoField(file, "Page size"), "562 x 435 pts");

    // One image of the picture's size, and no outline.
    const std::string images = RunTool("pdfimages", {"-list", QString::fromStdString(file)});
    std::istringstream lines(images);
    std::string line;
    std::vector<std::string> rows;
    while (std::getline(lines, line)) rows.push_back(line);
    ASSERT_EQ(rows.size(), 3u) << images;  // two header lines, one image
    EXPECT_NE(rows[2].find(" 512   385 "), std::string::npos) << rows[2];
    const std::vector<uint8_t> bytes = ReadBytes(file);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()).find("/Outlines"), std::string::npos);

    // The embedded image holds the picture losslessly.
    EXPECT_TRUE(SamePixels(picture, EmbeddedImage(file)));

    // On the page it fills the inside of the 32-unit margins: 498 x 371.
    const QImage page = RenderPdfPage(file, folder);
    ASSERT_EQ(page.size(), QSize(562, 435));
    // The renderer rounds the right and bottom edge outward by up to a pixel.
    const QRect ink = InkBox(page);
    EXPECT_EQ(ink.left(), 32);
    EXPECT_EQ(ink.top(), 32);
    EXPECT_NEAR(ink.right(), 562 - 32 - 1, 1);
    EXPECT_NEAR(ink.bottom(), 435 - 32 - 1, 1);
    // Row 402 is the last one inside the margin (435 - 32 - 1), so red here near the left edge
    // shows that the picture is not upside down.
    EXPECT_EQ(page.pixel(33, 402) & 0xFFFFFFu, 0xFF0000u);  // the red corner block
}

TEST_F(PdfFiles, APictureWithoutAnInsideKeepsItsSizeInThePagesMiddle)
{
    const std::string file = folder + "tiny.pdf";
    // The width of 60 less 64 for the margins leaves nothing, so the 10 columns stay and are
    // centred: (60 - 10) / 2 = 25, up to 34. The height still has an inside, 90 - 64 = 26, and
    // fills rows 32 to 57.
    SaveImageAsPdf(PlotPicture(10, 40), file);
    EXPECT_EQ(PdfInfoField(file, "Page size"), "60 x 90 pts");
    const QRect ink = InkBox(RenderPdfPage(file, folder));
    EXPECT_EQ(ink.left(), 25);
    EXPECT_NEAR(ink.right(), 34, 1);
    EXPECT_EQ(ink.top(), 32);
    EXPECT_NEAR(ink.bottom(), 57, 1);
}

TEST_F(PdfFiles, SavingAgainReplacesTheFile)
{
    const std::string file = folder + "plot.pdf";
    SaveImageAsPdf(PlotPicture(60, 40), file);
    // Another size and other colours than the first picture, so that a leftover of the old file
    // would show in the page size (110 x 90 for the first) or in the pixels.
    const TPixelImage second = GradientPicture(30, 20);
    SaveImageAsPdf(second, file);
    EXPECT_EQ(PdfInfoField(file, "Page size"), "80 x 70 pts");
    EXPECT_TRUE(SamePixels(second, EmbeddedImage(file)));
}

TEST_F(PdfFiles, AFileThatCannotBeCreatedRaises)
{
    EXPECT_THROW(SaveImageAsPdf(PlotPicture(10, 10), folder + "no/such/folder/p.pdf"), EInOutError);
    // The folder exists here, so it is the empty picture that raises, and it must do so without
    // leaving a file behind.
    EXPECT_THROW(SaveImageAsPdf(TPixelImage(), folder + "p.pdf"), EInOutError);
    EXPECT_FALSE(fs::exists(folder + "p.pdf"));
}

TEST_F(PdfFiles, PainterCanvasOnAPdfWriter)
{
    const std::string file = folder + "canvas.pdf";
    {
        // The inner block ends the painter before the writer goes, and the file is complete only
        // then; the tools below must not read it earlier. Resolution 72, a page in points and no
        // margins make one canvas unit one point.
        QPdfWriter writer(QString::fromStdString(file));
        writer.setResolution(72);
        writer.setPageSize(QPageSize(QSizeF(200, 100), QPageSize::Point));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&writer);
        PainterCanvas canvas(painter, 200, 100);
        // Canvas colours hold red in the low byte and QImage pixels hold it in the high one, so
        // 0x0000FF here is read back as 0xFF0000.
        canvas.Brush.Color = 0x0000FF;
        canvas.Rectangle(10, 10, 90, 60);
        canvas.Brush.Style = TBrushStyle::Clear;
        canvas.Pen.Color = 0xFF0000;
        canvas.Pen.Width = 3;
        canvas.MoveTo(100, 80);
        canvas.LineTo(190, 80);
        canvas.Font.Size = 12;
        canvas.TextOut(110, 20, "VIRON");
    }
    const QImage page = RenderPdfPage(file, folder);
    ASSERT_EQ(page.size(), QSize(200, 100));
    EXPECT_EQ(page.pixel(50, 35) & 0xFFFFFFu, 0xFF0000u);  // red fill
    EXPECT_EQ(page.pixel(10, 35) & 0xFFFFFFu, 0x000000u);  // black outline
    EXPECT_EQ(page.pixel(150, 80) & 0xFFFFFFu, 0x0000FFu);  // blue wide line
    EXPECT_EQ(page.pixel(5, 5) & 0xFFFFFFu, 0xFFFFFFu);
    const std::string text = RunTool("pdftotext", {QString::fromStdString(file), "-"});
    EXPECT_NE(text.find("VIRON"), std::string::npos);
}
