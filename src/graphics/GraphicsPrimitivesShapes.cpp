// TPantoGraph: stroke-font text, markers and filled shapes. Everything is
// drawn through the world-coordinate calls, so it is scaled by the window
// and viewport, clipped like any line and follows the colour mode.
#include <cmath>

#include "graphics/GraphicsPrimitivesLibrary.h"
#include "graphics/MarkerShapes.h"
#include "graphics/StrokeFont.h"

namespace {
constexpr double TwoPi = 6.283185307179586;
constexpr double CircleStep = 0.01;  // radian
}  // namespace

void TPantoGraph::StrokeText(const std::string& text, TColor color, double x, double y, double size,
                             uint8_t orientation)
{
    // Orientation 0 writes to the right and 1 upward; other values draw nothing. The advance is
    // 1.5 sizes across but 4/3 upward, so size 12 steps by 18 or 16. The loop runs over bytes, so
    // a multi-byte character takes several steps.
    if (orientation > 1) return;
    for (char ch : text) {
        if (orientation == 0) {
            DrawStrokeChar(ch, color, x, y, size);
            x = x + size + size / 2;
        } else {
            DrawStrokeCharVert(ch, color, x, y, size);
            y = y + size + size / 3;
        }
    }
}

void TPantoGraph::DrawStrokeChar(char ch, TColor color, double x, double y, double size)
{
    DrawGlyph(ch, color, x, y, size, false);
}

void TPantoGraph::DrawStrokeCharVert(char ch, TColor color, double x, double y, double size)
{
    DrawGlyph(ch, color, x, y, size, true);
}

void TPantoGraph::DrawGlyph(char ch, TColor color, double x, double y, double size, bool vertical)
{
    const TColor saved = canvas_.Pen.Color;
    SetPenColor(color);
    // Glyphs are laid out on a scale where 100 units equal one size: U = 50 at size 12 lies 6 to
    // the right of x. A character without a glyph draws nothing, yet StrokeText still advances
    // past it.
    if (const TStrokeGlyph* glyph = vertical ? VerticalGlyph(ch) : HorizontalGlyph(ch))
        DrawStrokes(*glyph, x, y, 100, size);
    canvas_.Pen.Color = saved;  // directly: the saved colour is already a mode colour
}

void TPantoGraph::DrawStrokes(const std::vector<TStrokePolyline>& lines, double x, double y, double unit,
                              double size)
{
    for (const TStrokePolyline& line : lines)
        for (size_t i = 0; i < line.size(); ++i) {
            // Each point already includes x and y, so these shapes expect relative mode to be off;
            // otherwise Pipeline would add the current point again.
            const double wx = x + line[i].U / unit * size;
            const double wy = y + line[i].V / unit * size;
            if (i == 0) MoveTo2D(wx, wy);
            else LineTo2D(wx, wy);
        }
}

void TPantoGraph::DrawMarker(uint32_t kind, TColor color, double x, double y)
{
    const TColor saved = canvas_.Pen.Color;
    SetPenColor(color);
    if (const TMarkerShape* shape = MarkerShape(kind)) {
        // Circle and Square put back the pen colour they found, which is the one set above, so the
        // strokes that follow still have the marker's colour.
        if (shape->Circle) Circle(color, x, y, MarkerCircleRadius);
        if (shape->Square) Square(color, x, y, MarkerSquareHalfSize);
        DrawStrokes(shape->Strokes, x, y, 1, 1);
    }
    // Returns to the marked point, also for an unknown kind, so that a following LineTo starts
    // there and not at the end of the last stroke.
    MoveTo2D(x, y);
    canvas_.Pen.Color = saved;
}

void TPantoGraph::Circle(TColor color, double x, double y, double radius)
{
    const TColor saved = canvas_.Pen.Color;
    SetPenColor(color);
    MoveTo2D(x + radius, y);
    // The chords run from t = 0 to about 6.28, some 630 short lines whatever the radius, each
    // clipped on its own.
    for (double t = 0; t < TwoPi; t += CircleStep) LineTo2D(x + radius * std::cos(t), y + radius * std::sin(t));
    canvas_.Pen.Color = saved;
}

void TPantoGraph::Square(TColor color, double x, double y, double halfSize)
{
    const TColor saved = canvas_.Pen.Color;
    SetPenColor(color);
    const double h = halfSize;
    // The fifth point repeats the first to close the outline.
    MoveTo2D(x - h, y - h);
    LineTo2D(x - h, y + h);
    LineTo2D(x + h, y + h);
    LineTo2D(x + h, y - h);
    LineTo2D(x - h, y - h);
    canvas_.Pen.Color = saved;
}

void TPantoGraph::FillWorldRect(TColor color, double x1, double y1, double x2, double y2)
{
    const TColor savedBrush = canvas_.Brush.Color;
    const TColor savedPen = canvas_.Pen.Color;
    // The fill takes the colour as it is; only the outline follows the colour mode.
    canvas_.Brush.Color = color;
    // Set directly because Rectangle's SetPenColor does nothing in mode 2, and the outline would
    // otherwise keep the old pen colour. In mode 1 that call still swaps a black or white outline.
    canvas_.Pen.Color = color;
    // Corners are rounded to whole world units before scaling: a centre of 10 with half size 2.6
    // spans 7.4 to 12.6 and is drawn from 7 to 13.
    Rectangle(HomVector2D(std::nearbyint(x1), std::nearbyint(y1)),
              HomVector2D(std::nearbyint(x2), std::nearbyint(y2)), color);
    canvas_.Brush.Color = savedBrush;
    canvas_.Pen.Color = savedPen;
}

void TPantoGraph::FillSquare(TColor color, double x, double y, double halfSize)
{
    FillWorldRect(color, x - halfSize, y - halfSize, x + halfSize, y + halfSize);
}

void TPantoGraph::FillRect(TColor color, double x, double y, double width, double height)
{
    FillWorldRect(color, x, y, x + width, y + height);
}
