#pragma once
// The canvas on a QImage: the plot windows' pictures, clipboard copies and
// picture files. Lines, rectangles, ellipses and polygons are rasterised
// here, pixel for pixel the same on every machine:
// - lines by Bresenham's walk, leaving out the end pixel; dashed pens keep
//   their pattern across lines that join end to start;
// - rectangles without the right column and bottom row; a clear pen fills
//   one pixel less to the right and bottom, as the outline would have;
// - ellipses by their pixel centres inside the ellipse of the rectangle;
// - polygons by the even-odd rule at pixel centres;
// - the not-xor pen mode: pixel := not (pen xor pixel).
// Text is painted by Qt in the one fixed font (see CanvasText.h).
// An image with a device pixel ratio of 2 (or more) holds 2 x 2 device
// pixels per picture pixel: the drawing in picture pixels paints each of
// its pixels as such a block (text is drawn at the finer grid), the
// device-pixel drawing paints single device pixels with pens and dots of
// a picture pixel's size.
#include <QImage>
#include <algorithm>
#include <cstdint>
#include <vector>

#include "graphics/DeviceCanvas.h"

class RasterCanvas : public DeviceCanvas {
public:
    // The image becomes 32-bit RGB if it is not already; it must outlive
    // the canvas. Its device pixel ratio, rounded, is the canvas's.
    explicit RasterCanvas(QImage& image);

    int Width() const override { return image_.width() / ratio_; }
    int Height() const override { return image_.height() / ratio_; }
    int PixelRatio() const override { return ratio_; }
    void DeviceLine(TPoint from, TPoint to) override;
    void DeviceDot(int x, int y, TColor color) override;
    void DeviceRectangle(int left, int top, int right, int bottom) override;

    void Polygon(const std::vector<TPoint>& points) override;
    void FillRect(const TRect& rect) override;
    void SetPixel(int x, int y, TColor color) override;
    void TextOut(int x, int y, const std::string& text) override;
    int TextWidth(const std::string& text) override;
    int TextHeight(const std::string& text) override;
    void Draw(int x, int y, const TPixelImage& picture) override;

    // The colour of a picture pixel (black outside the image).
    TColor Pixel(int x, int y) const;

protected:
    void DoLine(TPoint from, TPoint to) override;
    void DoRectangle(const TRect& rect) override;
    void DoEllipse(const TRect& rect) override;
    void ClipChanged() override { clip_ = DeviceClipRect(); }

private:
    // The pixels of one line or outline in the pen: dashes, gaps, width.
    class Stroke;
    // Device pixels per coordinate unit while a device-pixel drawing runs.
    class DeviceUnits;

    // Pixel writes in the units of the drawing that runs (picture or
    // device pixels), all through the clip rectangle.
    void Put(int x, int y, TColor color, TPenMode mode);
    void PutBrush(int x, int y, TPenMode mode);
    void FillSpan(int y, int x0, int x1, TPenMode mode);  // x0 <= x < x1
    // The clip rectangle and the pen's width in those units.
    TRect UnitClip() const { return unit_ == 1 ? clip_ : ClipRect(); }
    int PenUnits() const { return std::max(1, Pen.Width) * ratio_ / unit_; }
    // The pixels the pen can paint: the clip rectangle grown by its width.
    TRect PenReach() const;
    // A rectangle's outline walked clockwise from its top-left corner.
    void WalkOutline(const TRect& r, Stroke& stroke);

    QImage& image_;
    int ratio_ = 1;
    int unit_ = 1;
    TRect clip_;  // in device pixels
    // Where the last dashed line ended and how far into its pattern.
    TPoint dashEnd_{-1, -1};
    TPenStyle dashStyle_ = TPenStyle::Solid;
    int64_t dashPos_ = 0;
};
