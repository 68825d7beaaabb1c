/*
 * Draws the curve area's grid in one of several styles and maps curve numbers to colours. The pen
 * colour is borrowed through the shared colour store of the plot frames, so no other save may come
 * between.
 */
#include "optics/plots/CurveGrid.h"

#include <array>

#include "core/Settings.h"
#include "optics/plots/PlotFrames.h"

namespace {

constexpr std::array<TColor, 9> CurveColors{0xFF0000, 0x00FF00, 0x0000FF, 0x000080, 0x008000,
                                            0xFFFF00, 0xFF00FF, 0x808000, 0xC0DCC0};

void DrawGridLines(DeviceCanvas& canvas, int dx, int dy)
{
    // Nine lines make ten fields; the outer edges are left to the frame.
    for (int k = 1; k <= 9; ++k) {
        canvas.MoveTo(CWLeft, CWTop + k * dy);
        canvas.LineTo(CWLeft + CWWidth, CWTop + k * dy);
        canvas.MoveTo(CWLeft + k * dx, CWTop);
        canvas.LineTo(CWLeft + k * dx, CWTop + CWHeight);
    }
}

void DrawGridCrossings(DeviceCanvas& canvas, int dx, int dy)
{
    for (int k = 1; k <= 9; ++k)
        for (int j = 1; j <= 9; ++j) canvas.SetPixel(CWLeft + j * dx, CWTop + k * dy, canvas.Pen.Color);
}

}  // namespace

void DrawCurveGrid(DeviceCanvas& canvas)
{
    SaveCanvasColors(canvas);
    canvas.Pen.Color = ColorForBkgr(Cfg.GridColor, Cfg.BlackBkgr);
    // Integer division drops the rest: a width of 605 would give steps of 60 and a last field of
    // 65.
    const int dx = CWWidth / 10;
    const int dy = CWHeight / 10;
    switch (Cfg.GridType) {
    case 0: DrawGridLines(canvas, dx, dy); break;
    case 1: DrawGridCrossings(canvas, dx, dy); break;
    case 2:
        canvas.Pen.Style = TPenStyle::Dot;
        DrawGridLines(canvas, dx, dy);
        break;
    default: break;
    }
    // The pen style is not among the saved colours, so it is set back by hand.
    canvas.Pen.Style = TPenStyle::Solid;
    RestoreCanvasColors(canvas);
}

TColor GetCurveColor(int n)
{
    // Curve 1 takes element 0, curve 9 element 8.
    if (n >= 1 && n <= static_cast<int>(CurveColors.size())) return CurveColors[static_cast<size_t>(n - 1)];
    return Cfg.DefColor;
}
