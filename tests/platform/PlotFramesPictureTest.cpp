/*
 * Draws the plot frame into a 700 x 500 picture and reads single pixels back to check the outline,
 * the fill and the clip left on the canvas. The colours come from the global Cfg, so each test
 * sets them before drawing, and the fixture restores the whole record afterwards.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "core/Settings.h"
#include "optics/plots/PlotFrames.h"
#include "platform/RasterCanvas.h"

namespace {

class PlotFramePicture : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_ = Cfg;
        image.fill(Qt::white);
    }
    void TearDown() override { Cfg = saved_; }

    QImage image{700, 500, QImage::Format_RGB32};

private:
    TConfig saved_;
};

}  // namespace

TEST_F(PlotFramePicture, PlotAreaOutlineFillAndClip)
{
    Cfg.BlackBkgr = false;
    Cfg.PWFrColor = 0x0000FF;
    Cfg.PWBkColor = 0xFF00000F;  // the button face of the default settings
    RasterCanvas canvas(image);
    DrawPlotFrame(canvas);

    // Outline 300..625 x 55..390 (right column and bottom row left out).
    EXPECT_EQ(canvas.Pixel(300, 55), 0x0000FFu);
    EXPECT_EQ(canvas.Pixel(625, 390), 0x0000FFu);
    EXPECT_EQ(canvas.Pixel(626, 200), clWhite);
    EXPECT_EQ(canvas.Pixel(400, 391), clWhite);
    EXPECT_EQ(canvas.Pixel(301, 56), RGB(240, 240, 240));
    EXPECT_EQ(canvas.Pixel(624, 389), RGB(240, 240, 240));

    // Later drawing stays inside the outline.
    canvas.Pen.Color = clBlack;
    // The line spans the whole width, yet only x = 301 to 624 turns black: the clip also protects
    // the outline columns 300 and 625.
    canvas.MoveTo(0, 200);
    canvas.LineTo(699, 200);
    EXPECT_EQ(canvas.Pixel(299, 200), clWhite);
    EXPECT_EQ(canvas.Pixel(300, 200), 0x0000FFu);
    EXPECT_EQ(canvas.Pixel(301, 200), clBlack);
    EXPECT_EQ(canvas.Pixel(624, 200), clBlack);
    EXPECT_EQ(canvas.Pixel(625, 200), 0x0000FFu);
}

TEST_F(PlotFramePicture, BlackBackground)
{
    Cfg.BlackBkgr = true;
    Cfg.PWFrColor = clBlack;
    Cfg.PWBkColor = 0x00FFFF;
    RasterCanvas canvas(image);
    DrawPlotFrame(canvas);
    // In this mode the configured colours do not show: the black frame comes out white and the
    // yellow fill black.
    EXPECT_EQ(canvas.Pixel(300, 100), clWhite);
    EXPECT_EQ(canvas.Pixel(301, 100), clBlack);
    EXPECT_EQ(canvas.Pixel(500, 300), clBlack);
}
