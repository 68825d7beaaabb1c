#pragma once
// The one drawing surface of the program: a small GDI-like canvas that every
// picture is drawn on, whether it ends on the screen, in a file, on a printer
// or in a test log. Coordinates are pixels with the origin at the top-left
// corner and y growing downward. The conventions are those of a bitmap
// device, so pictures come out pixel for pixel the same on every backend
// that rasterises:
// - LineTo draws from the pen position and leaves out its end pixel;
// - Rectangle, Ellipse and FillRect leave out the right column and the
//   bottom row of the rectangle they are given;
// - the pen mode NotXor draws lines that a second drawing removes (rulers);
// - a solid brush also fills the gaps of dashed lines and the cell behind
//   text, a clear brush leaves them alone.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Color.h"
#include "base/FontDef.h"
#include "base/PixelImage.h"

struct TPoint {
    int X = 0;
    int Y = 0;
    bool operator==(const TPoint&) const = default;
};

// Left and top inclusive, right and bottom exclusive.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    bool Contains(int x, int y) const { return x >= Left && x < Right && y >= Top && y < Bottom; }
    bool operator==(const TRect&) const = default;
};

TRect IntersectRect(const TRect& a, const TRect& b);

enum class TPenStyle : uint8_t { Solid, Dash, Dot, DashDot, DashDotDot, Clear };
enum class TPenMode : uint8_t { Copy, NotXor };
enum class TBrushStyle : uint8_t { Solid, Clear, Horizontal, Vertical, FDiagonal, BDiagonal, Cross, DiagCross };

struct TCanvasPen {
    TColor Color = clBlack;
    TPenStyle Style = TPenStyle::Solid;
    int Width = 1;  // pixels; dashes exist only on pens one pixel wide
    TPenMode Mode = TPenMode::Copy;
    bool operator==(const TCanvasPen&) const = default;
};

struct TCanvasBrush {
    TColor Color = clWhite;
    TBrushStyle Style = TBrushStyle::Solid;
    bool operator==(const TCanvasBrush&) const = default;
};

// The font of the font dialog plus the angle of the base line in tenths of
// a degree, counter-clockwise (900 writes upward).
struct TCanvasFont : TFontDef {
    int Escapement = 0;
    bool operator==(const TCanvasFont& o) const;
};

// Character height in pixels of a font size in points on the 96 dpi
// screen the pictures are laid out for.
int FontPixelHeight(const TCanvasFont& font);

// On, off, on, off ... pixel counts of a dashed pen one pixel wide; empty
// for the solid and the clear pen.
const std::vector<int>& PenDashPattern(TPenStyle style);

class DeviceCanvas {
public:
    virtual ~DeviceCanvas() = default;

    // Read by every drawing operation at the time it runs.
    TCanvasPen Pen;
    TCanvasBrush Brush;
    TCanvasFont Font;

    virtual int Width() const = 0;
    virtual int Height() const = 0;
    TRect Bounds() const { return {0, 0, Width(), Height()}; }

    TPoint PenPos() const { return penPos_; }
    void MoveTo(int x, int y) { penPos_ = {x, y}; }
    void LineTo(int x, int y);
    // MoveTo the first point, LineTo each further one.
    void Polyline(const std::vector<TPoint>& points);

    // Outline in the pen, inside in the brush. Corners may come in any order.
    void Rectangle(int left, int top, int right, int bottom);
    void Ellipse(int left, int top, int right, int bottom);
    // Closed polygon, filled by the even-odd rule, outlined in the pen.
    virtual void Polygon(const std::vector<TPoint>& points) = 0;
    // Brush only, no outline, never in the not-xor mode.
    virtual void FillRect(const TRect& rect) = 0;
    // One pixel in the given colour, whatever pen and brush are.
    virtual void SetPixel(int x, int y, TColor color) = 0;

    // Text in Font with the top-left corner of its cell at (x, y).
    virtual void TextOut(int x, int y, const std::string& text) = 0;
    virtual int TextWidth(const std::string& text) = 0;
    virtual int TextHeight(const std::string& text) = 0;

    // A picture at its own size with its top-left corner at (x, y);
    // transparent pixels leave the canvas alone.
    virtual void Draw(int x, int y, const TPixelImage& picture) = 0;

    // Drawing stays inside the clip rectangle until it is cleared.
    void SetClipRect(const TRect& rect);
    void ClearClipRect();
    bool HasClipRect() const { return clip_.has_value(); }
    // The part of the canvas that drawing can reach: the clip rectangle
    // within the canvas, or the whole canvas.
    TRect ClipRect() const;

    // Device pixels per picture pixel, each way: 2 on a picture made for a
    // screen of device pixel ratio 2, else 1. The operations above take
    // picture pixels, each of which covers Ratio x Ratio device pixels.
    virtual int PixelRatio() const { return 1; }
    // ClipRect in device pixels.
    TRect DeviceClipRect() const;
    // Drawing at device pixels, for points that fall between picture
    // pixels: the plotting canvas places its strokes so, and its lines and
    // letters come out as fine as the screen shows them. Pens keep their
    // width and a dot (from its top-left corner) its size in picture
    // pixels. At a ratio of 1 these are MoveTo with LineTo, SetPixel and
    // Rectangle, which is all a canvas without device pixels does.
    virtual void DeviceLine(TPoint from, TPoint to);
    virtual void DeviceDot(int x, int y, TColor color) { SetPixel(x, y, color); }
    virtual void DeviceRectangle(int left, int top, int right, int bottom) { Rectangle(left, top, right, bottom); }

protected:
    virtual void DoLine(TPoint from, TPoint to) = 0;
    virtual void DoRectangle(const TRect& rect) = 0;
    virtual void DoEllipse(const TRect& rect) = 0;
    virtual void ClipChanged() {}

private:
    TPoint penPos_;
    std::optional<TRect> clip_;
};
