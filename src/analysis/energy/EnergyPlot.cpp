/*
 * Paints a finished TEnergyPicture in three layers: the plot frame with titles, scale labels and
 * legend, then the curve area with ticks, grid, limit line and curves, and last the report panel
 * with its table. PaintEnergyPicture reads the background mode once for the first two layers, and
 * each layer sits between SaveCanvasColors and RestoreCanvasColors. The label helpers draw
 * nothing; they build TPlacedText values for a picture, which WriteTexts later places and colours.
 */
#include "analysis/energy/EnergyPlot.h"

#include <algorithm>

#include "core/Settings.h"
#include "optics/plots/CurveGrid.h"
#include "optics/plots/PlotHelpers.h"
#include "optics/plots/PlotTexts.h"

namespace {

void Line(DeviceCanvas& canvas, int x0, int y0, int x1, int y1)
{
    canvas.MoveTo(x0, y0);
    canvas.LineTo(x1, y1);
}

// Texts in the canvas's font colour, or each in its own.
void WriteTexts(DeviceCanvas& canvas, const std::vector<TPlacedText>& texts)
{
    // Read once before the loop, so that a text without a colour gets the group's colour and not
    // the one its predecessor left.
    const TColor normal = canvas.Font.Color;
    for (const TPlacedText& t : texts) {
        canvas.Font.Color = t.Color.value_or(normal);
        const int width = canvas.TextWidth(t.Text);
        int x = t.Centred ? t.X - width / 2 : t.X;
        // A text 30 pixels wide at X = CWLeft - 20 with EndsBefore = CWLeft - 3 would end at
        // CWLeft + 10, so it starts at CWLeft - 33 instead; a text that already ends in time keeps
        // its X.
        if (t.EndsBefore) x = std::min(x, *t.EndsBefore - width);
        canvas.TextOut(x, t.Y, t.Text);
    }
    canvas.Font.Color = normal;
}

void DrawAxes(DeviceCanvas& canvas, const TEnergyPicture& p, uint8_t mode)
{
    SaveCanvasColors(canvas);
    DrawPlotFrame(canvas);
    SetTextFontBrush(canvas, Cfg.XLabelFontColor, Cfg.PWBkColor, mode);
    canvas.TextOut(CWLeft + CWHalfWidth - canvas.TextWidth(p.XAxisTitle) / 2, EnergyPlotBottom + 20, p.XAxisTitle);
    // The text runs upward from its start, so starting half its width below the middle centres it.
    DrawVerticalText(CWLeft - 20, CWTop + CWHalfHeight + canvas.TextWidth(p.YAxisTitle) / 2, p.YAxisTitle, canvas);
    WriteTexts(canvas, p.TitleTexts);
    SetTextFontBrush(canvas, Cfg.PWFtColor, Cfg.PWBkColor, mode);
    WriteTexts(canvas, p.ScaleLabels);
    WriteTexts(canvas, p.Legend);
    RestoreCanvasColors(canvas);
}

void DrawCurves(DeviceCanvas& canvas, const TEnergyPicture& p, uint8_t mode)
{
    SaveCanvasColors(canvas);
    DrawCurveFrame(canvas);
    SetFramePenBrush(canvas, Cfg.CWFrColor, Cfg.PWBkColor, mode);
    Line(canvas, CWLeft, CWTop + CWHalfHeight, CWLeft + 5, CWTop + CWHalfHeight);
    Line(canvas, CWLeft + CWHalfWidth, EnergyPlotBottom - 5, CWLeft + CWHalfWidth, EnergyPlotBottom);
    // Drawn before the limit line and the curves, which therefore stay on top of the grid.
    if (Cfg.UseGrid) DrawCurveGrid(canvas);
    if (p.LimitX) {
        // A black limit is drawn white on a black curve area (the default
        // fill, or the black background).
        canvas.Pen.Color = ColorForBkgr(Cfg.LimitColor, mode == bkgrBlack || (Cfg.CWBkColor & 0xFFFFFF) == 0);
        Line(canvas, *p.LimitX, CWTop, *p.LimitX, EnergyPlotBottom);
    }
    for (const TEnergyCurve& c : p.Curves) {
        canvas.Pen.Color = c.Color;
        canvas.Pen.Style = c.Style;
        for (size_t k = 0; k < c.Points.size(); ++k) {
            const int x = RoundPixel(p.XOrigin + c.Points[k].first * p.ScaleX);
            // Pixel rows count downward, hence the subtraction: with ScaleY = 1.6, y = 50 lands 80
            // pixels above EnergyPlotBottom.
            const int y = RoundPixel(EnergyPlotBottom - c.Points[k].second * p.ScaleY);
            // The first point only places the pen, so a curve of a single point draws no line and
            // an empty one nothing.
            if (k == 0)
                canvas.MoveTo(x, y);
            else
                canvas.LineTo(x, y);
        }
    }
    canvas.Pen.Style = TPenStyle::Solid;
    RestoreCanvasColors(canvas);
}

}  // namespace

TPlacedText LeftLabel(int y, const std::string& text)
{
    // The curve area is painted after the labels: a label running into it would be cut.
    return {CWLeft - 20, y, text, std::nullopt, false, CWLeft - 3};
}

std::vector<TPlacedText> CornerLabels(const std::string& top)
{
    return {LeftLabel(CWTop - 5, top), LeftLabel(CWTop + 160, "0"), {CWLeft - 10, CWTop + 175, "0", std::nullopt}};
}

void AddLegendEntry(std::vector<TPlacedText>& legend, int x, int y, const std::string& text, TColor color,
                    bool primary)
{
    if (primary) legend.push_back({x - 10, y, "\xBB", color});
    legend.push_back({x, y, text, color});
}

void PaintEnergyPicture(DeviceCanvas& canvas, const TEnergyPicture& p)
{
    const uint8_t mode = BlackBkgrMode();
    DrawAxes(canvas, p, mode);
    DrawCurves(canvas, p, mode);
    SaveCanvasColors(canvas);
    DrawReportPanel(canvas, p.ReportTitle, p.ReportLines);
    if (p.Table) p.Table(canvas);
    RestoreCanvasColors(canvas);
}

void PaintTableCells(DeviceCanvas& canvas, const std::vector<TPlacedText>& cells, int room)
{
    // The whole font is kept, because FitCellFont changes its size while WriteTexts puts back the
    // colour alone.
    const TCanvasFont font = canvas.Font;
    std::vector<std::string> texts;
    for (const TPlacedText& c : cells) texts.push_back(c.Text);
    FitCellFont(canvas, texts, room);
    WriteTexts(canvas, cells);
    canvas.Font = font;
}
