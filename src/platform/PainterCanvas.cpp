/*
 * Draws lines, shapes, text and pictures through a QPainter that the caller owns. Outlined shapes
 * first pass through UsePen, which loads pen, brush and composition mode from the canvas state,
 * and then draw at coordinates shifted by half a pixel. Fills, single pixels, text and pictures
 * skip UsePen and set the plain source-over mode themselves, since a not-xor shape may have left
 * its raster operation on the shared painter.
 */
#include "platform/PainterCanvas.h"

#include <QPaintEngine>
#include <QPolygonF>

#include "platform/CanvasText.h"
#include "platform/QtUiServices.h"

namespace {

// Pixel (3, 4) has its centre at (3.5, 4.5).
QPointF Centre(TPoint p) { return {p.X + 0.5, p.Y + 0.5}; }

// The rectangle through the centres of the outline's pixels.
QRectF OutlineRect(const TRect& r) { return {r.Left + 0.5, r.Top + 0.5, r.Width() - 1.0, r.Height() - 1.0}; }

// A value outside the listed styles is painted solid.
Qt::BrushStyle QtBrushStyle(TBrushStyle style)
{
    switch (style) {
    case TBrushStyle::Solid: return Qt::SolidPattern;
    case TBrushStyle::Clear: return Qt::NoBrush;
    case TBrushStyle::Horizontal: return Qt::HorPattern;
    case TBrushStyle::Vertical: return Qt::VerPattern;
    case TBrushStyle::FDiagonal: return Qt::FDiagPattern;
    case TBrushStyle::BDiagonal: return Qt::BDiagPattern;
    case TBrushStyle::Cross: return Qt::CrossPattern;
    case TBrushStyle::DiagCross: return Qt::DiagCrossPattern;
    }
    return Qt::SolidPattern;
}

}  // namespace

PainterCanvas::PainterCanvas(QPainter& painter, int width, int height)
    : painter_(painter), width_(width), height_(height)
{
}

QBrush PainterCanvas::CurrentBrush() const { return QBrush(ToQColor(Brush.Color), QtBrushStyle(Brush.Style)); }

void PainterCanvas::UsePen(bool withBrush)
{
    QPen pen(ToQColor(Pen.Color));
    // Qt treats a width of 0 as a cosmetic pen, one device pixel wide whatever the transform, so 1
    // is the least used here.
    pen.setWidthF(std::max(1, Pen.Width));
    pen.setCapStyle(Pen.Width > 1 ? Qt::RoundCap : Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    if (Pen.Style == TPenStyle::Clear) {
        pen.setStyle(Qt::NoPen);
    } else if (Pen.Width == 1 && !PenDashPattern(Pen.Style).empty()) {
        // Qt measures dashes in pen widths. At width 1 the pattern's numbers are therefore canvas
        // pixels; wider pens stay solid.
        QList<qreal> dashes;
        for (int n : PenDashPattern(Pen.Style)) dashes.append(n);
        pen.setDashPattern(dashes);
    }
    painter_.setPen(pen);
    painter_.setBrush(withBrush ? CurrentBrush() : QBrush());
    // paintEngine() is null while the painter is inactive, so it is tested before its features are
    // asked for.
    const bool notXor = Pen.Mode == TPenMode::NotXor && painter_.paintEngine() &&
                        painter_.paintEngine()->hasFeature(QPaintEngine::RasterOpModes);
    painter_.setCompositionMode(notXor ? QPainter::RasterOp_NotSourceXorDestination
                                       : QPainter::CompositionMode_SourceOver);
}

void PainterCanvas::DoLine(TPoint from, TPoint to)
{
    if (from == to) return;
    UsePen(false);
    painter_.drawLine(Centre(from), Centre(to));
}

void PainterCanvas::DoRectangle(const TRect& rect)
{
    if (rect.IsEmpty()) return;
    UsePen(true);
    // Without an outline the fill starts on the whole pixel and stops one short of the right and
    // bottom edges: a 10 x 10 rectangle fills 9 x 9. The mode set by UsePen applies to this fill
    // too.
    if (Pen.Style == TPenStyle::Clear)
        painter_.fillRect(QRectF(rect.Left, rect.Top, rect.Width() - 1.0, rect.Height() - 1.0), CurrentBrush());
    else
        painter_.drawRect(OutlineRect(rect));
}

void PainterCanvas::DoEllipse(const TRect& rect)
{
    if (rect.IsEmpty()) return;
    UsePen(true);
    painter_.drawEllipse(OutlineRect(rect));
}

void PainterCanvas::Polygon(const std::vector<TPoint>& points)
{
    // Two points are enough, fewer draw nothing. Where the outline crosses itself, odd-even
    // filling leaves doubly enclosed areas empty.
    if (points.size() < 2) return;
    QPolygonF polygon;
    for (const TPoint& p : points) polygon << Centre(p);
    UsePen(true);
    painter_.drawPolygon(polygon, Qt::OddEvenFill);
}

void PainterCanvas::FillRect(const TRect& rect)
{
    if (rect.IsEmpty() || Brush.Style == TBrushStyle::Clear) return;
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter_.fillRect(QRect(rect.Left, rect.Top, rect.Width(), rect.Height()), CurrentBrush());
}

void PainterCanvas::SetPixel(int x, int y, TColor color)
{
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter_.fillRect(QRectF(x, y, 1, 1), ToQColor(color));
}

void PainterCanvas::TextOut(int x, int y, const std::string& text)
{
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    PaintCanvasText(painter_, Font, Brush, x, y, text);
}

int PainterCanvas::TextWidth(const std::string& text) { return CanvasTextExtent(Font, text).width(); }

int PainterCanvas::TextHeight(const std::string& text) { return CanvasTextExtent(Font, text).height(); }

void PainterCanvas::Draw(int x, int y, const TPixelImage& picture)
{
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter_.drawImage(QPoint(x, y), ToQImage(picture));
}

void PainterCanvas::ClipChanged()
{
    // setClipRect replaces the former clip rather than narrowing it, so the painter follows the
    // latest rectangle alone.
    if (!HasClipRect()) {
        painter_.setClipping(false);
        return;
    }
    const TRect r = ClipRect();
    painter_.setClipRect(QRect(r.Left, r.Top, r.Width(), r.Height()));
}
