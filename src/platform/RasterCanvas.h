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
#include <QImage>
#include <cstdint>
#include <vector>

#include "graphics/DeviceCanvas.h"

class RasterCanvas : public DeviceCanvas {
public:
    // The image becomes 32-bit RGB if it is not already; it must outlive
    // the canvas.
    explicit RasterCanvas(QImage& image);

    int Width() const override { return image_.width(); }
    int Height() const override { return image_.height(); }

    void Polygon(const std::vector<TPoint>& points) override;
    void FillRect(const TRect& rect) override;
    void SetPixel(int x, int y, TColor color) override;
    void TextOut(int x, int y, const std::string& text) override;
    int TextWidth(const std::string& text) override;
    int TextHeight(const std::string& text) override;
    void Draw(int x, int y, const TPixelImage& picture) override;

    // The colour of a pixel (black outside the image).
    TColor Pixel(int x, int y) const;

protected:
    void DoLine(TPoint from, TPoint to) override;
    void DoRectangle(const TRect& rect) override;
    void DoEllipse(const TRect& rect) override;
    void ClipChanged() override { clip_ = ClipRect(); }

private:
    // The pixels of one line or outline in the pen: dashes, gaps, width.
    class Stroke;

    // Pixel writes, all through the clip rectangle.
    void Put(int x, int y, TColor color, TPenMode mode);
    void PutBrush(int x, int y, TPenMode mode);
    void FillSpan(int y, int x0, int x1, TPenMode mode);  // x0 <= x < x1
    // The pixels the pen can paint: the clip rectangle grown by its width.
    TRect PenReach() const;

    QImage& image_;
    TRect clip_;
    // Where the last dashed line ended and how far into its pattern.
    TPoint dashEnd_{-1, -1};
    TPenStyle dashStyle_ = TPenStyle::Solid;
    int64_t dashPos_ = 0;
};
