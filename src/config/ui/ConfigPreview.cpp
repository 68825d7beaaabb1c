/*
 * Paints three sample plot pictures by putting the working record's settings into the global Cfg
 * for the time of one painting, so that the helpers here and the shared frame routines read their
 * colours and switches from one place. DrawConfigPreview is the entry: it swaps the settings in,
 * fills the canvas, draws the header, sets the small font and hands over to one painter per sheet.
 * The painters draw a frame before its contents and clear the clip rectangle before they draw
 * outside it. Since Cfg is shared, nothing else may rely on it until the painting ends.
 */
#include "config/ui/ConfigPreview.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

#include "config/ConfigGraphic.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "optics/plots/PlotFrames.h"
#include "optics/plots/PlotTexts.h"

namespace {

// The settings of the record for the time of one painting.
class TPreviewSettings {
public:
    // The whole of Cfg is copied in the initialiser, before the body changes it. DeriveColourSets
    // comes second because it works on the values the record has just put into Cfg.
    explicit TPreviewSettings(const TConfigDlgRec& rec) : saved_(Cfg)
    {
        ApplyWorkRecordForPreview(rec, Cfg);
        DeriveColourSets(Cfg);
    }
    // Runs on every way out of the painting, exceptions included. Anything else written to Cfg in
    // the meantime is lost, since the whole copy is put back.
    ~TPreviewSettings() { Cfg = saved_; }
    // Each copy would write its saved settings back at its own end, so there may be only one
    // owner.
    TPreviewSettings(const TPreviewSettings&) = delete;
    TPreviewSettings& operator=(const TPreviewSettings&) = delete;

private:
    TConfig saved_;
};

constexpr TColor LabelTextColor = clBlack;  // "Airy Disk" and "Limit" keep their own colour

// The brush is solid, so the caller passes as back the colour of the surface the text lies on.
void Text(DeviceCanvas& c, int x, int y, const std::string& text, TColor color, TColor back)
{
    c.Font.Color = color;
    c.Brush = {back, TBrushStyle::Solid};
    c.TextOut(x, y, text);
}

void Line(DeviceCanvas& c, TColor color, int x0, int y0, int x1, int y1)
{
    c.Pen = {color, TPenStyle::Solid, 1};
    c.MoveTo(x0, y0);
    c.LineTo(x1, y1);
}

void Box(DeviceCanvas& c, TColor outline, TColor fill, int left, int top, int right, int bottom)
{
    c.Pen = {outline, TPenStyle::Solid, 1};
    c.Brush = {fill, TBrushStyle::Solid};
    c.Rectangle(left, top, right, bottom);
}

void Circle(DeviceCanvas& c, TColor outline, TColor fill, int x, int y, int r)
{
    c.Pen = {outline, TPenStyle::Solid, 1};
    c.Brush = {fill, TBrushStyle::Solid};
    // The box is 2r + 1 wide, which makes x, y its middle pixel if the right and bottom edges are
    // exclusive as in GDI: r = 6 at x = 520 gives 514 to 527.
    c.Ellipse(x - r, y - r, x + r + 1, y + r + 1);
}

// The index must be 0 to 2, as the array does not check it. The colour is read from Cfg at each
// call, so during a painting it is the record's.
TColor WLColor(int i) { return Cfg.*(std::array{&TConfig::WL1Color, &TConfig::WL2Color, &TConfig::WL3Color}[i]); }

// A spot diagram: the rays of a hexapolar pattern, one colour per
// wavelength, each wavelength's spot a little larger and drifting aside
// (some colour error and coma).
void Spot(DeviceCanvas& c, int x, int y, int radius)
{
    constexpr double Pi = 3.14159265358979323846;
    for (int wl = 0; wl < 3; ++wl) {
        // The factors are 0.70, 0.85 and 1.00: a radius of 45 gives 31.5, 38.25 and 45. The radius
        // must be above zero, because scale is a divisor below.
        const double scale = radius * (0.7 + 0.15 * wl);
        // Ring n has 6n rays, so four rings give 6 + 12 + 18 + 24 = 60 points per wavelength.
        for (int ring = 1; ring <= 4; ++ring)
            for (int j = 0; j < 6 * ring; ++j) {
                const double a = 2 * Pi * j / (6 * ring), r = scale * ring / 4;
                // The sideways shift grows with the square of r and has the sign of wl - 1: the
                // first wavelength goes left, the second stays, the third goes right. On the outer
                // ring r equals scale, so a scale of 45 shifts by 4.5 pixels.
                const int px = x + static_cast<int>(std::lround(r * std::cos(a) + 0.1 * r * r / scale * (wl - 1)));
                const int py = y + static_cast<int>(std::lround(r * std::sin(a)));
                c.SetPixel(px, py, WLColor(wl));
                c.SetPixel(px + 1, py, WLColor(wl));
            }
    }
}

// Both rulers: a cursor's horizontal and vertical line across an area.
void Rulers(DeviceCanvas& c, int left, int top, int right, int bottom, int x, int y)
{
    // The lines stop one pixel inside the area so that they do not paint over its border.
    Line(c, Cfg.RulerColor, left + 1, y, right - 1, y);
    Line(c, Cfg.RulerColor, x, top + 1, x, bottom - 1);
}

// The report panel beside a plot: heading lines, then the data columns.
void Report(DeviceCanvas& c, const char* heading)
{
    const TColor back = Cfg.RWBkColor;
    int y = RWTop + 8;
    for (const char* line : {heading, "", "Design: CASSEGR.DSG", "EPD  150.000 mm", "EFL 1995.000 mm", "", "XY Data"}) {
        Text(c, RWLeft + 8, y, line, Cfg.RWFtColor, back);
        y += 14;
    }
    y += 4;
    // The seven lines above take 98 pixels, so with the gap of 4 the first row lies at RWTop +
    // 110.
    for (int row = 0; row < 3; ++row, y += 14) {
        Text(c, RWLeft + 8, y, "-----", Cfg.RWFtColor, back);
        for (int wl = 0; wl < 3; ++wl) Text(c, RWLeft + 50 + wl * 45, y, "-----", WLColor(wl), back);
    }
    // The callers go on to draw the plot frame, which lies outside the report panel.
    c.ClearClipRect();
}

// The three wavelength markers with their texts, at the bottom left.
void WavelengthLegend(DeviceCanvas& c, int x, int y, bool withTexts)
{
    static constexpr const char* Texts[] = {">> 486 nm", "     565 nm", "     656 nm"};
    for (int wl = 0; wl < 3; ++wl) {
        Box(c, WLColor(wl), Cfg.PWBkColor, x, y + wl * 13, x + 9, y + wl * 13 + 9);
        // The texts are backed with the main window's colour, so they suit a legend outside the
        // plot area; the legends inside it ask for markers only.
        if (withTexts) Text(c, x + 14, y + wl * 13 - 2, Texts[wl], WLColor(wl), Cfg.MWBkColor);
    }
}

void AxisLabels(DeviceCanvas& c, const TRect& x, const TRect& y, TColor fill, const char* xText, const char* yText)
{
    if (Cfg.ShowXLabel) {
        // Only the middle of the x rectangle counts; the width follows the text in the current
        // font, so the font must be set before. A text 60 pixels wide gives half = 35 and a box of
        // 70.
        const int half = c.TextWidth(xText) / 2 + 5, middle = (x.Left + x.Right) / 2;
        Box(c, Cfg.XLabelFontColor, fill, middle - half, x.Top, middle + half, x.Bottom);
        Text(c, middle - half + 5, x.Top + 1, xText, Cfg.XLabelFontColor, fill);
    }
    if (Cfg.ShowYLabel) {
        Box(c, Cfg.YLabelFontColor, fill, y.Left, y.Top, y.Right, y.Bottom);
        // DrawVerticalText is handed no colours, so they are set on the canvas first.
        c.Font.Color = Cfg.YLabelFontColor;
        c.Brush = {fill, TBrushStyle::Solid};
        DrawVerticalText(y.Left + 2, y.Bottom - 4, yText, c);
    }
}

void DrawThroughFocus(DeviceCanvas& c)
{
    DrawLayoutFrame(c);
    const int axisY = LWTop + LWHeight / 2;
    const int left = LWLeft + 30, right = LWLeft + LWWidth - 20;
    Line(c, Cfg.AxesColor, left, axisY, right, axisY);
    Line(c, Cfg.AxesColor, LWLeft + LWWidth / 2, LWTop + 30, LWLeft + LWWidth / 2, LWTop + LWHeight - 30);
    for (int i = 0; i < 5; ++i) {
        const int x = left + 45 + i * (right - left - 90) / 4;
        // The radii are 26, 17, 8, 17 and 26, with the sharpest spot in the middle where the
        // vertical axis crosses.
        Spot(c, x, axisY, 8 + 9 * std::abs(i - 2));
    }
    Circle(c, Cfg.VignColor, Cfg.PWBkColor, LWLeft + LWWidth - 40, LWTop + 30, 6);
    Rulers(c, LWLeft, LWTop, LWLeft + LWWidth, LWTop + LWHeight, LWLeft + 150, LWTop + 80);
    c.ClearClipRect();
    AxisLabels(c, {LWLeft + LWWidth / 2 - 45, LWTop + LWHeight + 4, LWLeft + LWWidth / 2 + 45, LWTop + LWHeight + 18},
               {LWLeft - 22, axisY - 45, LWLeft - 6, axisY + 45}, Cfg.MWBkColor, "Focus [mm]", "Field");
    WavelengthLegend(c, 20, 380, true);
    // The larger disc goes first: both are filled, and in the other order it would cover the
    // smaller one.
    Circle(c, Cfg.ScaleColor, Cfg.MWBkColor, 520, 395, 14);  // photographic disc
    Circle(c, Cfg.ScaleColor, Cfg.MWBkColor, 520, 395, 6);   // Airy disc
    Text(c, 545, 388, "Airy Disk", LabelTextColor, Cfg.MWBkColor);
}

void DrawDetailPlot(DeviceCanvas& c)
{
    DrawReportFrame(c);
    Report(c, "Detail Plot Report");
    DrawPlotFrame(c);
    const int cx = PWLeft + PWHalfWidth, cy = PWTop + PWHalfHeight;
    // The circle is filled, so it has to be painted before the spot that lies inside it.
    Circle(c, Cfg.VignColor, Cfg.PWBkColor, cx, cy, 70);
    Spot(c, cx, cy, 45);
    Rulers(c, PWLeft, PWTop, PWLeft + PWWidth, PWTop + PWHeight, cx, cy);
    Line(c, Cfg.ScaleColor, PWLeft + 20, PWTop + PWHeight - 20, PWLeft + 100, PWTop + PWHeight - 20);
    Line(c, Cfg.ScaleColor, PWLeft + 20, PWTop + PWHeight - 24, PWLeft + 20, PWTop + PWHeight - 15);
    Line(c, Cfg.ScaleColor, PWLeft + 100, PWTop + PWHeight - 24, PWLeft + 100, PWTop + PWHeight - 15);
    Text(c, PWLeft + 40, PWTop + PWHeight - 38, "0.075mm", Cfg.PWFtColor, Cfg.PWBkColor);
    WavelengthLegend(c, PWLeft + PWWidth - 30, PWTop + 12, false);
    c.ClearClipRect();
}

void DrawCurvePlot(DeviceCanvas& c)
{
    DrawReportFrame(c);
    Report(c, "Curve Plot Report");
    DrawPlotFrame(c);
    WavelengthLegend(c, PWLeft + 20, PWTop + 20, false);
    DrawCurveFrame(c);
    const int bottom = CWTop + CWHeight;
    for (int wl = 0; wl < 3; ++wl) {
        c.Pen = {WLColor(wl), TPenStyle::Solid, 1};
        c.MoveTo(CWLeft, CWTop + 20 + wl * 12);
        for (int x = 0; x <= CWWidth; x += 10) {
            // The spot size has its least value at the wavelength's focus.
            const int d = x - CWWidth / 2 - (wl - 1) * 15;
            // A parabola in whole numbers, multiplied before it is divided to keep precision. At d
            // = 0 the curve is 15 pixels above the bottom; at d = CWWidth / 2 it has risen by
            // CWHeight - 40. The least points of the three wavelengths lie 15 pixels apart.
            c.LineTo(CWLeft + x, bottom - 15 - (CWHeight - 40) * d * d / (CWWidth * CWWidth / 4));
        }
    }
    const int limitY = bottom - 35;
    Line(c, Cfg.LimitColor, CWLeft + 1, limitY, CWLeft + CWWidth - 1, limitY);
    Rulers(c, CWLeft, CWTop, CWLeft + CWWidth, bottom, CWLeft + 140, CWTop + 60);
    c.ClearClipRect();
    // The label stands to the right of the curve area, on the plot background, hence the cleared
    // clip and PWBkColor.
    Text(c, CWLeft + CWWidth + 6, limitY - 7, "Limit", LabelTextColor, Cfg.PWBkColor);
    AxisLabels(c, {CWLeft + CWWidth / 2 - 45, bottom + 12, CWLeft + CWWidth / 2 + 45, bottom + 26},
               {CWLeft - 30, CWTop + CWHalfHeight - 40, CWLeft - 14, CWTop + CWHalfHeight + 40}, Cfg.PWBkColor,
               "Focus [mm]", "RMS [mm]");
}

const char* Title(TPreviewSheet sheet)
{
    switch (sheet) {
    case TPreviewSheet::ThroughFocus: return "Multi Spot Diagrams";
    case TPreviewSheet::DetailPlot: return "Detail Spot Diagram";
    default: return "Spot Size vs. Focus";
    }
}

}  // namespace

// The file name also stands as fixed text in Report, so the two must be changed together.
void MakePreviewDesign(TDsgDataObj& design)
{
    design.Title = "150 mm Cassegrain, f/13.3";
    design.Designer = "Design by ";
    design.FileName = "CASSEGR.DSG";
}

void DrawConfigPreview(DeviceCanvas& canvas, TPreviewSheet sheet, const TConfigDlgRec& rec,
                       const TDsgDataObj& design)
{
    // Must be a named object made before the first use of Cfg: a temporary would put the old
    // settings back at the end of this statement.
    const TPreviewSettings settings(rec);
    canvas.ClearClipRect();
    canvas.Brush = {Cfg.MWBkColor, TBrushStyle::Solid};
    canvas.FillRect(canvas.Bounds());
    DrawGraphHeader(canvas, Title(sheet), &design);
    canvas.ClearClipRect();
    // Set after the header, so that the sheets and their text widths do not depend on the font the
    // header left behind.
    canvas.Font.Name = SmallFontName;
    canvas.Font.Size = 8;
    switch (sheet) {
    case TPreviewSheet::ThroughFocus: DrawThroughFocus(canvas); break;
    case TPreviewSheet::DetailPlot: DrawDetailPlot(canvas); break;
    case TPreviewSheet::CurvePlot: DrawCurvePlot(canvas); break;
    }
    canvas.ClearClipRect();
}
