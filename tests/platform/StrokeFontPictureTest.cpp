// The stroke font, markers and shapes of the plotting canvas rasterised on a
// picture and compared pixel by pixel with a golden picture. No system font
// is involved, so the picture is the same on every machine. Set
// VIRON_UPDATE_GOLDEN=1 to write a new golden file after a deliberate change.
#include <gtest/gtest.h>

#include <QImage>
#include <QImageReader>
#include <cstdlib>

#include "graphics/GraphicsPrimitivesLibrary.h"
#include "platform/RasterCanvas.h"
#include "support/TestData.h"

namespace {

QImage DrawStrokePicture()
{
    QImage image(640, 420, QImage::Format_RGB32);
    image.fill(Qt::white);
    RasterCanvas canvas(image);
    TPantoGraph plot(canvas);
    plot.SetWindow(0, 640, 0, 420);

    const char* lines[] = {"!#()*+,-./0123456789:;<>?", "ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]_",
                           "abc xyz = % ok", "F/# 4.5  EFL 100.00 mm  RMS 0.01"};
    const TColor colours[] = {0x000000, 0xFF0000, 0x008000, 0x0000FF};
    double y = 390;
    for (int i = 0; i < 4; ++i) {
        plot.StrokeText(lines[i], colours[i], 10, y, 12, 0);
        y -= 28;
    }
    plot.StrokeText("ABCDEFGHIJKLMNOPQRSTUVWXYZ", 0x800080, 605, 20, 10, 1);
    plot.StrokeText("(p,r;i[0])", 0x000080, 622, 20, 10, 1);
    plot.StrokeText("Tiny 0.5", clBlack, 10, 260, 5, 0);
    plot.StrokeText("LARGE", 0x0080FF, 10, 200, 40, 0);
    for (uint32_t k = 0; k < 18; ++k) plot.DrawMarker(k, 0x0000FF, 20 + 30.0 * k, 150);
    plot.Circle(0x008000, 100, 80, 40);
    plot.Square(0xFF0000, 220, 80, 30);
    plot.FillSquare(0x00C0C0, 320, 80, 20.4);
    plot.FillRect(0x808080, 380, 50, 60.5, 40.5);
    // Text that runs out of the window is clipped.
    plot.StrokeText("CLIPPED AT THE EDGE", clBlack, 470, 20, 14, 0);
    return image;
}

}  // namespace

TEST(StrokeFontPicture, MatchesTheGoldenPicture)
{
    const QImage picture = DrawStrokePicture();
    const QString golden = QString::fromStdString(TestDataDir() + "graphics/stroke_font.png");
    if (std::getenv("VIRON_UPDATE_GOLDEN")) {
        ASSERT_TRUE(picture.save(golden, "PNG"));
    }

    QImageReader reader(golden);
    const QImage expected = reader.read().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(expected.isNull()) << golden.toStdString();
    ASSERT_EQ(expected.size(), picture.size());
    int differing = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) differing += expected.pixel(x, y) != picture.pixel(x, y);
    EXPECT_EQ(differing, 0) << "pixels differ from " << golden.toStdString();
}
