// A raster canvas on a picture for a screen of device pixel ratio 2: the
// drawing in picture pixels is the same picture with each pixel a 2 x 2
// block, the device-pixel drawing (the plotting canvas's) is finer, and the
// plot windows' pictures have twice the pixels each way without being the
// doubled pictures.
#include <gtest/gtest.h>

#include <QImage>
#include <functional>
#include <set>

#include "analysis/aberr/RayFan.h"
#include "analysis/aberr/RayFanDlg.h"
#include "analysis/frame/FrameState.h"
#include "analysis/frame/FrameTestHost.h"
#include "analysis/spot/SpotFixtures.h"
#include "graphics/GraphicsPrimitivesLibrary.h"
#include "core/SelectionSlots.h"
#include "platform/RasterCanvas.h"

namespace {

QImage Picture(int width, int height, int ratio)
{
    QImage image(width * ratio, height * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    return image;
}

// Whether each device pixel of Doubled is the picture pixel of Plain it lies in.
bool IsDoubled(const QImage& plain, const QImage& doubled)
{
    for (int y = 0; y < doubled.height(); ++y)
        for (int x = 0; x < doubled.width(); ++x)
            if (doubled.pixel(x, y) != plain.pixel(x / 2, y / 2)) return false;
    return true;
}

TEST(RasterPixelRatio, PicturePixelsAreBlocksOfDevicePixels)
{
    const std::function<void(DeviceCanvas&)> draw = [](DeviceCanvas& c) {
        c.Pen.Color = clBlack;
        c.MoveTo(1, 1);
        c.LineTo(20, 9);
        c.Pen.Style = TPenStyle::Dot;
        c.MoveTo(0, 14);
        c.LineTo(29, 14);
        c.Pen.Style = TPenStyle::Solid;
        c.Pen.Width = 3;
        c.MoveTo(3, 17);
        c.LineTo(12, 17);
        c.Pen.Width = 1;
        c.Brush.Color = 0x0000FF;
        c.Rectangle(14, 2, 25, 8);
        c.Ellipse(22, 10, 29, 19);
        c.Polygon({{2, 3}, {8, 3}, {5, 11}});
        c.Brush.Style = TBrushStyle::Cross;
        c.FillRect({10, 11, 20, 16});
        c.SetPixel(28, 1, 0x00FF00);
        c.SetClipRect({0, 0, 15, 20});
        c.Pen.Mode = TPenMode::NotXor;
        c.MoveTo(0, 0);
        c.LineTo(29, 19);
    };
    QImage plain = Picture(30, 20, 1), fine = Picture(30, 20, 2);
    RasterCanvas one(plain), two(fine);
    EXPECT_EQ(two.PixelRatio(), 2);
    EXPECT_EQ(two.Width(), 30);
    EXPECT_EQ(two.Height(), 20);
    EXPECT_EQ(two.DeviceClipRect(), (TRect{0, 0, 60, 40}));
    draw(one);
    draw(two);
    EXPECT_TRUE(IsDoubled(plain, fine));
    EXPECT_EQ(two.Pixel(28, 1), 0x00FF00u);
}

TEST(RasterPixelRatio, DevicePixelsAreFinerWithPensOfAPicturePixel)
{
    QImage fine = Picture(10, 10, 2);
    RasterCanvas c(fine);
    c.Pen.Color = clBlack;
    // A line one device pixel down and across keeps a pen two device pixels wide.
    c.DeviceLine({1, 3}, {15, 3});
    for (int x = 1; x < 15; ++x) {
        EXPECT_EQ(fine.pixel(x, 3) & 0xFFFFFFu, 0u) << x;
        EXPECT_EQ(fine.pixel(x, 4) & 0xFFFFFFu, 0u) << x;
        EXPECT_EQ(fine.pixel(x, 2) & 0xFFFFFFu, 0xFFFFFFu) << x;
        EXPECT_EQ(fine.pixel(x, 5) & 0xFFFFFFu, 0xFFFFFFu) << x;
    }
    EXPECT_EQ(c.PenPos(), (TPoint{7, 1})) << "in picture pixels";
    // A dot is a picture pixel's block from the device pixel on.
    c.DeviceDot(5, 9, 0x0000FF);
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{5, 9}, {6, 9}, {5, 10}, {6, 10}})
        EXPECT_EQ(fine.pixel(x, y) & 0xFFFFFFu, 0xFF0000u) << x << "," << y;
    EXPECT_EQ(fine.pixel(7, 9) & 0xFFFFFFu, 0xFFFFFFu);
    // A rectangle's outline is a picture pixel wide, inside it.
    c.Brush.Color = clWhite;
    c.DeviceRectangle(9, 13, 17, 19);
    EXPECT_EQ(fine.pixel(9, 13) & 0xFFFFFFu, 0u);
    EXPECT_EQ(fine.pixel(10, 14) & 0xFFFFFFu, 0u);
    EXPECT_EQ(fine.pixel(11, 15) & 0xFFFFFFu, 0xFFFFFFu);
    EXPECT_EQ(fine.pixel(16, 18) & 0xFFFFFFu, 0u);
    EXPECT_EQ(fine.pixel(17, 19) & 0xFFFFFFu, 0xFFFFFFu);
}

TEST(RasterPixelRatio, ThePlottingCanvasMapsItsWindowOntoTheDevicePixels)
{
    QImage plain = Picture(512, 385, 1), fine = Picture(512, 385, 2);
    RasterCanvas one(plain), two(fine);
    TPantoGraph coarse(one), plot(two);
    for (TPantoGraph* p : {&coarse, &plot}) {
        p->SetViewport(0.15, 0.9, 0.25, 0.9);
        p->SetWindow(0, 640, 0, 420);
    }
    int x = 0, y = 0;
    plot.WorldToDevice(HomVector2D(640, 420), x, y);
    EXPECT_EQ(x, 921);  // 0.9 x 1023, rounded
    EXPECT_EQ(y, 692);  // 0.9 x 769
    // A cursor read-out takes the picture pixel the mouse is on: the same
    // world point, to a picture pixel, at either ratio.
    double wx1 = 0, wy1 = 0, wx2 = 0, wy2 = 0;
    ASSERT_TRUE(coarse.DeviceToWorld(300, 200, wx1, wy1));
    ASSERT_TRUE(plot.DeviceToWorld(300, 200, wx2, wy2));
    EXPECT_NEAR(wx2, wx1, 640.0 / 383);
    EXPECT_NEAR(wy2, wy1, 420.0 / 250);
}

class PlotAtPixelRatio : public ::testing::Test {
protected:
    void SetUp() override
    {
        global_ = ShippedDesign("CookeTriplet.dsg");
        scope_ = std::make_unique<CurrentDesignScope>(*global_);
        const auto slot = static_cast<size_t>(FansRASlot);
        Selection.AnalysisFLD[slot] = Selection.AnalysisWL[slot] = SelectAll;
    }
    QImage Drawn(int ratio)
    {
        TFansRA window(host_);
        QImage image = Picture(DefaultPictureSize.Width, DefaultPictureSize.Height, ratio);
        RasterCanvas canvas(image);
        window.DrawPlot(canvas);
        return image;
    }
    std::unique_ptr<TDsgDataObj> global_;
    std::unique_ptr<CurrentDesignScope> scope_;
    TFrameTestHost host_;
};

std::set<QRgb> Colours(const QImage& image)
{
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
    return colours;
}

TEST_F(PlotAtPixelRatio, APictureAtRatioTwoHasTwiceThePixelsAndIsNotTheDoubledOne)
{
    const QImage plain = Drawn(1), fine = Drawn(2);
    EXPECT_EQ(plain.size(), QSize(DefaultPictureSize.Width, DefaultPictureSize.Height));
    EXPECT_EQ(fine.size(), 2 * plain.size());
    EXPECT_FALSE(IsDoubled(plain, fine)) << "finer strokes, not larger pixels";
    // The same colours: the curves, the texts, the boxes.
    EXPECT_EQ(Colours(fine), Colours(plain));
    // As much ink each way: the pens and the texts keep their sizes.
    const auto ink = [](const QImage& image) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) != qRgb(255, 255, 255);
        return n;
    };
    EXPECT_NEAR(ink(fine), 4.0 * ink(plain), 0.15 * 4.0 * ink(plain));
}

}  // namespace
