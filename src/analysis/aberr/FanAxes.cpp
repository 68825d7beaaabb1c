/*
 * Draws the grid, axes and end ticks of one fan, the grid first so that the axes lie over it.
 */
#include "analysis/aberr/FanAxes.h"

#include "core/Settings.h"
#include "graphics/GraphicsPrimitivesLibrary.h"

void DrawFanAxes(TPantoGraph& plot, double x, double y, double half, bool showGrid)
{
    const auto line = [&](double x0, double y0, double x1, double y1) {
        plot.MoveTo2D(x0, y0);
        plot.LineTo2D(x1, y1);
    };
    if (showGrid) {
        plot.SetPenColor(Cfg.GridColor);
        for (int i = 0; i <= 10; ++i) {
            // Runs from 0 to twice half, so the lines go from one edge to the other: with half
            // 100, offsets +100, +80, down to -100.
            const double step = i * half / 5;
            line(x - half, y + half - step, x + half, y + half - step);
            line(x + half - step, y - half, x + half - step, y + half);
        }
    }
    plot.SetPenColor(Cfg.ScaleColor);
    line(x, y + half, x, y - half);
    line(x - half, y, x + half, y);
    for (const double end : {-half, half}) {
        line(x - 3, y + end, x + 3, y + end);
        line(x + end, y - 3, x + end, y + 3);
    }
}
