#pragma once
// A canvas that draws nothing and writes one text line per device
// operation instead, so tests can compare what a drawing routine did.
// Pen, brush and font are written as a line of their own just before the
// first operation that uses them after they changed:
//   Pen 0x0000FF Solid 1 Copy          Brush 0xFFFFFF Solid
//   Font DejaVu Sans 8 0x000000 Bold Esc 900
//   Line 10,20 30,40                    (from, to; the end pixel is left out)
//   Rectangle 1,2 30,40   Ellipse ...   FillRect ...   (left,top right,bottom)
//   Polygon 1,2 3,4 5,6   Pixel 3,4 0x0000FF   TextOut 5,6 text   Draw 5,6 16x16
//   Clip 1,1 639,419      Clip off
// Colours are the program's 0x00BBGGRR values.
//
// Text is measured by a fixed model (every character 0.6 of the character
// height wide, lines 1.2 character heights high) so that layouts that
// centre text come out the same on every machine.
#include <optional>
#include <string>
#include <vector>

#include "graphics/DeviceCanvas.h"

class RecordingCanvas : public DeviceCanvas {
public:
    RecordingCanvas(int width, int height) : width_(width), height_(height) {}

    std::vector<std::string> Log;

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
    void NotePen();
    void NoteBrush();
    void NoteFont();

    int width_;
    int height_;
    std::optional<TCanvasPen> loggedPen_;
    std::optional<TCanvasBrush> loggedBrush_;
    std::optional<TCanvasFont> loggedFont_;
};

// "0x0000FF" for red.
std::string ColorText(TColor color);
