// Painting of the graph panel: the margins and plot area, the title, both
// axes with ticks, labels, grid and titles, the curves with their labels
// and markers, and the selection mark.
#include <cmath>

#include "graphics/FloatFormat.h"
#include "graphics/XYGraph.h"

namespace {

constexpr TColor FrameGrey = 0x808080;

void Line(DeviceCanvas& c, int x0, int y0, int x1, int y1)
{
    c.MoveTo(x0, y0);
    c.LineTo(x1, y1);
}

// A tick label: fixed with 7 significant digits and the axis's decimals,
// at most 12 characters.
std::string TickLabel(double v, const TAxis& a)
{
    std::string s = FloatToStrFixed(v, 7, a.Decimals());
    // The text is cut, not rounded again, so a longer number loses its rightmost characters.
    if (s.size() > 12) s.resize(12);
    return s;
}

// The ticks of an axis in drawing order: h from -PanTicks to SubTickCount -
// PanTicks, ascending for a positive pan offset and descending otherwise,
// with the value of each main tick as the loop meets it.
template <class Visit>
void ForEachTick(const TAxis& a, Visit visit)
{
    // Values are counted off, not computed from h: the first main tick drawn gets Min going up or
    // Max going down. With PanOffset 20, PanTicks 2, SubTickPixels 8, SubTicks 5, Min 0 and
    // MainStep 2, h = -2 gives a sub tick at 4, h = 0 a main tick at 20 labelled 0, and h = 5 one
    // at 60 labelled 2.
    const bool ascending = a.PanOffset > 0;
    const int first = -a.PanTicks, last = a.SubTickCount - a.PanTicks;
    int mainCount = 0;
    for (int k = 0; k <= last - first; ++k) {
        const int h = ascending ? first + k : last - k;
        const int offset = a.PanOffset + static_cast<int>(std::nearbyint(h * a.SubTickPixels));
        // For a negative h the remainder may be negative but is still 0 on multiples of SubTicks.
        // SetSubTicks refuses 0, which keeps the division defined.
        const bool isMain = h % a.SubTicks() == 0;
        const double value = ascending ? a.Min() + mainCount * a.MainStep : a.Max() - mainCount * a.MainStep;
        // A main tick outside the plot returns false and uses up no value, so the next one still
        // gets the end of the range.
        if (visit(offset, isMain, value) && isMain) ++mainCount;
    }
}

}  // namespace

void TXYGraph::Paint(DeviceCanvas& c)
{
    painting_ = true;
    if (resized_) {
        AxisLengthsFromSize();
        resized_ = false;
    }
    const TRect plot = PlotArea();
    c.Pen = TCanvasPen{};
    c.Brush = {Colors.AxisBkGnd(), TBrushStyle::Solid};
    c.FillRect({0, 0, width_, height_});
    c.Brush.Color = Colors.GraphBkGnd();
    // Right and Bottom are pixels of the plot itself, so the rectangle, which ends before its far
    // edges, reaches one further.
    c.FillRect({plot.Left, plot.Top, plot.Right + 1, plot.Bottom + 1});
    c.Brush.Style = TBrushStyle::Clear;
    c.Pen.Color = FrameGrey;
    c.Rectangle(0, 0, width_, height_);
    c.Pen.Color = clWhite;
    c.Rectangle(1, 1, width_ - 1, height_ - 1);

    if (!graphTitle_.empty()) {
        c.Font = Fonts.GraphTitle();
        const int x = Positions.TitleLeft() != 0 ? Positions.TitleLeft() : width_ / 2 - c.TextWidth(graphTitle_) / 2;
        c.TextOut(x, Positions.TitleTop(), graphTitle_);
    }
    // The axes come before the curves because each calls NormalizePan, which may change the range
    // and pan offset. They are drawn unclipped, as their labels and titles lie in the margins.
    PaintXAxis(c);
    PaintYAxis(c);

    c.SetClipRect({plot.Left, plot.Top, plot.Right + 1, plot.Bottom + 1});
    for (const auto& curve : curves_)
        if (curve->Visible && !curve->Points.empty()) PaintCurve(c, *curve);
    c.ClearClipRect();
    c.Pen.Style = TPenStyle::Solid;
    // Taken once the axes have settled and kept for PaintSelectionMark, which draws it on another
    // canvas so that this picture stays without the mark.
    Mark = CurrentMark();
    painting_ = false;
}

void TXYGraph::PaintXAxis(DeviceCanvas& c)
{
    TAxis& a = XAxis;
    const TRect plot = PlotArea();
    const int y0 = plot.Bottom;
    c.Font = Fonts.AxisScale();
    c.Pen.Color = Colors.TickColor();
    // ForEachTick labels the first main tick drawn with an end of the range, which fits only while
    // the pan is below one main interval.
    a.NormalizePan();
    ForEachTick(a, [&](int offset, bool isMain, double value) {
        const int x = plot.Left + offset;
        if (x < plot.Left || x > plot.Right) return false;
        Line(c, x, y0, x, y0 + (isMain ? a.MainTickLen() : a.SubTickLen()));
        if (isMain) {
            const std::string label = TickLabel(value, a);
            c.TextOut(x - c.TextWidth(label) / 2, y0 + a.MainTickLen(), label);
        }
        if ((isMain && a.ShowMainGrid()) || (!isMain && a.ShowSubGrid())) {
            c.Pen.Color = isMain ? Colors.MainGridColor() : Colors.SubGridColor();
            Line(c, x, plot.Top, x, y0);
            c.Pen.Color = Colors.TickColor();
        }
        return true;
    });
    c.Pen.Color = Colors.GraphBkGnd();
    Line(c, plot.Left, y0, plot.Right, y0);
    Line(c, plot.Left, plot.Top, plot.Right, plot.Top);
    c.Font = Fonts.AxisTitle();
    c.TextOut(plot.Left + a.AxisLength() / 2 - c.TextWidth(a.Title()) / 2, height_ - Positions.XAxisTitle(),
              a.Title());
}

void TXYGraph::PaintYAxis(DeviceCanvas& c)
{
    TAxis& a = YAxis;
    const TRect plot = PlotArea();
    c.Font = Fonts.AxisScale();
    c.Pen.Color = Colors.TickColor();
    a.NormalizePan();
    const int halfDigit = c.TextHeight("0") / 2;
    ForEachTick(a, [&](int offset, bool isMain, double value) {
        // Screen y grows downward, so the offset is measured up from the bottom margin: height
        // 300, YAxisBottom 50 and offset 40 give y = 210.
        const int y = height_ - (Positions.YAxisBottom() + offset);
        if (y < plot.Top || y > plot.Bottom) return false;
        Line(c, plot.Left, y, plot.Left - (isMain ? a.MainTickLen() : a.SubTickLen()), y);
        if (isMain) {
            const std::string label = TickLabel(value, a);
            c.TextOut(plot.Left - a.MainTickLen() - c.TextWidth(label), y - halfDigit, label);
        }
        // PaintXAxis has already drawn the top and bottom edges in the background colour, and a
        // main grid line there would cover them.
        const bool onEdge = y == plot.Top || y == plot.Bottom;
        if ((isMain && a.ShowMainGrid() && !onEdge) || (!isMain && a.ShowSubGrid())) {
            c.Pen.Color = isMain ? Colors.MainGridColor() : Colors.SubGridColor();
            Line(c, plot.Left, y, plot.Right, y);
            c.Pen.Color = Colors.TickColor();
        }
        return true;
    });
    c.Pen.Color = Colors.GraphBkGnd();
    Line(c, plot.Left, plot.Bottom, plot.Left, plot.Top - 1);
    Line(c, plot.Right, plot.Bottom, plot.Right, plot.Top - 1);
    c.Font = Fonts.AxisTitle();
    // Escapement is in tenths of a degree. The text runs upward, so it starts half its width below
    // the middle of the axis: Bottom 250, length 200 and width 60 give 250 - 100 + 30 = 180.
    c.Font.Escapement = 900;
    const int titleWidth = c.TextWidth(a.Title());
    c.TextOut(Positions.YAxisTitle(), plot.Bottom - a.AxisLength() / 2 + titleWidth / 2, a.Title());
    c.Font.Escapement = 0;
}

void TXYGraph::PaintCurve(DeviceCanvas& c, const TCurve& curve)
{
    c.Pen = {curve.Color, curve.Style, curve.Width, TPenMode::Copy};
    // The points are converted once; labels and markers index the same pixels and so sit exactly
    // on the line.
    std::vector<TPoint> points(curve.Points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        const TXYPoint p = curve.At(i);
        points[i] = {XToPixel(p.X), YToPixel(p.Y)};
    }
    c.Polyline(points);
    c.Brush.Style = TBrushStyle::Clear;
    for (const TCurveLabel& l : curve.Labels) {
        // A label whose point index is negative or past the end is skipped, as are such markers
        // below.
        if (l.Point < 0 || l.Point >= static_cast<int>(points.size())) continue;
        c.Font = curve.LabelFont;
        c.Font.Color = l.Color;
        const TPoint p = points[static_cast<size_t>(l.Point)];
        c.TextOut(p.X + l.Dx, p.Y + l.Dy, l.Text);
    }
    const int s = curve.MarkerSize;
    for (const TCurveMarker& m : curve.Markers) {
        if (m.Point < 0 || m.Point >= static_cast<int>(points.size())) continue;
        const TPoint p = points[static_cast<size_t>(m.Point)];
        // Markers get their own pen, so the curve's dashes and width do not carry over.
        c.Pen = {m.Color, TPenStyle::Solid, 1, TPenMode::Copy};
        switch (m.Kind) {
        case 0:
            c.Polyline({{p.X - s, p.Y - s}, {p.X + s, p.Y - s}, {p.X + s, p.Y + s}, {p.X - s, p.Y + s}, {p.X - s, p.Y - s}});
            break;
        case 1: c.Ellipse(p.X - s, p.Y - s, p.X + s + 2, p.Y + s + 2); break;
        case 2:
            Line(c, p.X - s + 1, p.Y - s + 1, p.X + s, p.Y + s);
            Line(c, p.X + s - 1, p.Y - s + 1, p.X - s, p.Y + s);
            break;
        default: break;
        }
    }
}

void TXYGraph::PaintSelectionMark(DeviceCanvas& screen) const
{
    if (!Mark.Shown) return;
    const TRect plot = PlotArea();
    const int x = Mark.X, y = Mark.Y;
    // The clip keeps a mark at the plot's edge out of the margins.
    screen.SetClipRect({plot.Left, plot.Top, plot.Right + 1, plot.Bottom + 1});
    screen.Pen = {clWhite, TPenStyle::Solid, 1, TPenMode::Copy};
    screen.Brush.Style = TBrushStyle::Clear;
    if (Mark.Cross) {
        Line(screen, x - 3, y - 3, x + 4, y + 4);
        Line(screen, x + 3, y - 3, x - 4, y + 4);
    } else {
        screen.Rectangle(x - 3, y - 3, x + 4, y + 4);
    }
    screen.ClearClipRect();
}
