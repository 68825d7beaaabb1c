/*
 * Draws on in-memory images through a canvas laid over a QPainter and checks single pixels, so
 * that edges, clipping and the inverting pen keep to exact columns and rows. Text is measured on
 * this canvas and on a raster one side by side, and the sizes must be equal. The painter draws on
 * the image and the canvas through the painter, so they are built in that order.
 */
#include "platform/PainterCanvas.h"

#include <gtest/gtest.h>

#include <QImage>

#include "platform/RasterCanvas.h"

namespace {

TColor At(const QImage& image, int x, int y) { return ArgbToColor(image.pixel(x, y)); }

}  // namespace

TEST(PainterCanvas, ShapesSitWhereTheRasterCanvasPutsThem)
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        PainterCanvas canvas(painter, 40, 30);
        EXPECT_EQ(canvas.Width(), 40);
        canvas.Brush.Color = 0x0000FF;
        canvas.Rectangle(5, 5, 20, 15);
        canvas.SetPixel(30, 3, 0x00FF00);
        canvas.Brush.Color = 0xFF0000;
        canvas.FillRect({25, 20, 35, 25});
        // Set last, so the shapes above are not cut. The clip ends before column 10: the bar asked
        // for over all 40 columns shows at x = 5 and is missing at x = 15.
        canvas.SetClipRect({0, 0, 10, 30});
        canvas.FillRect({0, 26, 40, 28});
    }
    EXPECT_EQ(At(image, 12, 10), 0x0000FFu);  // fill
    EXPECT_EQ(At(image, 5, 10), clBlack);     // outline on the first column
    EXPECT_EQ(At(image, 19, 10), clBlack);    // and on the last one inside the rectangle
    EXPECT_EQ(At(image, 20, 10), clWhite);
    EXPECT_EQ(At(image, 30, 3), 0x00FF00u);
    EXPECT_EQ(At(image, 25, 20), 0xFF0000u);
    EXPECT_EQ(At(image, 35, 20), clWhite);
    EXPECT_EQ(At(image, 5, 27), 0xFF0000u);
    EXPECT_EQ(At(image, 15, 27), clWhite);  // clipped
}

TEST(PainterCanvas, NotXorOnARasterDevice)
{
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    // A red pixel on the line's way shows that the mode inverts what lies below it. With a black
    // pen NotXor gives NOT(0 XOR FF0000) = 00FFFF here, and the second pass gives FF0000 again; a
    // plain black line would lose the red.
    image.setPixel(5, 5, qRgb(255, 0, 0));
    const QImage before = image.copy();
    {
        QPainter painter(&image);
        PainterCanvas canvas(painter, 20, 10);
        canvas.Pen.Mode = TPenMode::NotXor;
        canvas.MoveTo(0, 5);
        canvas.LineTo(19, 5);
        EXPECT_EQ(ArgbToColor(image.pixel(2, 5)), clBlack);
        canvas.MoveTo(0, 5);
        canvas.LineTo(19, 5);
    }
    EXPECT_EQ(image, before);
}

TEST(PainterCanvas, MeasuresTextLikeTheRasterCanvas)
{
    QImage image(10, 10, QImage::Format_RGB32);
    RasterCanvas raster(image);
    QImage target(10, 10, QImage::Format_RGB32);
    QPainter painter(&target);
    PainterCanvas canvas(painter, 10, 10);
    for (int size : {7, 8, 12}) {
        raster.Font.Size = canvas.Font.Size = size;
        EXPECT_EQ(canvas.TextWidth("Airy disk 0.0123"), raster.TextWidth("Airy disk 0.0123"));
        EXPECT_EQ(canvas.TextHeight("Hg"), raster.TextHeight("Hg"));
    }
}
