#pragma once
// The canvas on a QPainter, for vector output: printers and PDF writers.
// Coordinates are the picture's pixels; the caller's painter transform
// maps them onto the page. Lines run between pixel centres, so the shapes
// sit where the raster canvas puts them; pixel details (the left-out end
// pixel, one-pixel dashes) are the device's affair. The not-xor pen mode
// needs a raster device: elsewhere it draws like the copy mode.
#include <QPainter>

#include "graphics/DeviceCanvas.h"

class PainterCanvas : public DeviceCanvas {
public:
    // The painter must be active and outlive the canvas.
    PainterCanvas(QPainter& painter, int width, int height);

    int Width() const override { return width_; }
    int Height() const override { return height_; }

    void Polygon(const std::vector<TPoint>& points) override;
    void FillRect(const TRect& rect) override;
    void SetPixel(int x, int y, TColor color) override;
    void TextOut(int x, int y, const std::string& text) override;
    int TextWidth(const std::string& text) override;
    int TextHeight(const std::string& text) override;
    void Draw(int x, int y, const TPixelImage& picture) override;

protected:
    void DoLine(TPoint from, TPoint to) override;
    void DoRectangle(const TRect& rect) override;
    void DoEllipse(const TRect& rect) override;
    void ClipChanged() override;

private:
    void UsePen(bool withBrush);
    QBrush CurrentBrush() const;

    QPainter& painter_;
    int width_;
    int height_;
};
