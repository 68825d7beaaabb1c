/*
 * Draws a set of curves, one for each wavelength, as a plot with a report, and turns the same
 * samples into text and CSV tables. PaintCurvePicture draws the axes first, which also settles the
 * scales, then the curves with those scales and last the report. The largest value that
 * TCurveSet::Add has seen sets the automatic scale. The tables take their rows and argument column
 * from the first curve, so the curves of a set should be sampled at the same arguments.
 */
#include "analysis/frame/CanvasCurves.h"

#include <algorithm>
#include <cmath>

#include "analysis/frame/CanvasWindow.h"
#include "analysis/frame/CsvExport.h"
#include "analysis/frame/FrameTexts.h"
#include "base/CheckedMath.h"
#include "base/FormatReal.h"
#include "core/CoreGlobals.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "optics/OptReportTexts.h"
#include "optics/common/PlotColors.h"
#include "optics/plots/PlotFrames.h"
#include "optics/plots/PlotHelpers.h"

namespace {

constexpr TPoint Org = FixedCurveBox.Origin;
constexpr int HalfBox = 110;    // pixels from the zero to either side of the box
constexpr int BoxHeight = 250;  // pixels from the bottom line to the top
constexpr int TableStep = 45;   // pixels from one column of the report's table to the next

void TextCentredOverBox(DeviceCanvas& canvas, int y, const std::string& text)
{
    // Centred in 340 pixels from PWLeft: a text 100 pixels wide starts 120 pixels in.
    canvas.TextOut(PWLeft + (340 - canvas.TextWidth(text)) / 2, y, text);
}

void DrawAxes(DeviceCanvas& canvas, const TCurveSet& set, const TCurvePicture& p, const TCurveScaleSetting& s,
              TCurveScales& scales)
{
    const uint8_t mode = BlackBkgrMode();
    DrawPlotFrame(canvas);
    scales = CurveScales(set, p, s);
    SetTextFontBrush(canvas, Cfg.XLabelFontColor, Cfg.PWBkColor, mode);
    canvas.TextOut(Org.X, Org.Y + 5, "0");
    canvas.TextOut(Org.X - canvas.TextWidth(p.XAxisTitle) / 2, Org.Y + 15, p.XAxisTitle);
    SetTextFontBrush(canvas, Cfg.YLabelFontColor, Cfg.PWBkColor, mode);
    TextCentredOverBox(canvas, 85, p.YAxisTitle);
    SetTextFontBrush(canvas, Cfg.PWFtColor, Cfg.PWBkColor, mode);
    TextCentredOverBox(canvas, 65, p.SubTitle);
    const bool microns = s.Unit == TCurveUnit::Microns;
    // The value at the ends of the axis, in the unit shown. Samples are in millimetres, so a
    // maximum of 0.0123 gives 12.3 in microns, while a fixed Scale is already in the unit shown.
    const double e = s.ByMaximum ? set.MaxAberration * (microns ? 1000 : 1) : s.Scale;
    const int digits = microns ? 2 : 4;
    canvas.TextOut(Org.X - 125, Org.Y + 5, FloatToStrFixed(-e, 4, digits));
    canvas.TextOut(Org.X + 100, Org.Y + 5, FloatToStrFixed(e, 4, digits));
}

void Line(DeviceCanvas& canvas, int x0, int y0, int x1, int y1)
{
    canvas.MoveTo(x0, y0);
    canvas.LineTo(x1, y1);
}

void DrawCurves(DeviceCanvas& canvas, const TCurveSet& set, const TCurvePicture& p, const TCurveScales& scales)
{
    // With a fixed scale a curve can run past the box; clipping keeps it inside the plot area.
    ClipToPlotArea(canvas);
    SetFramePenBrush(canvas, Cfg.AxesColor, Cfg.PWBkColor, BlackBkgrMode());
    const int left = Org.X - HalfBox, right = Org.X + HalfBox, top = Org.Y - BoxHeight;
    Line(canvas, right, Org.Y - 5, right, Org.Y + 5);
    Line(canvas, left, Org.Y, right, Org.Y);
    Line(canvas, left, Org.Y - 5, left, Org.Y + 5);
    Line(canvas, Org.X, top, Org.X, Org.Y);
    Line(canvas, Org.X - 5, top, Org.X + 5, top);

    int b = p.LegendStart;
    for (const TWavelengthCurve& c : set.Curves) {
        if (!p.ShowLegend) break;
        canvas.Font.Color = c.Color;
        if (c.Primary) canvas.TextOut(PWLeft + 5, 65 + 10 * b, "\xBB");
        canvas.TextOut(PWLeft + 15, 65 + 10 * b, c.NmText + p.LegendUnit);
        ++b;
    }
    for (const TWavelengthCurve& c : set.Curves) {
        canvas.Pen.Color = c.Color;
        canvas.Pen.Style = p.UseDashes ? CurvePenStyle(c.Wavelength) : TPenStyle::Solid;
        // Reset for each curve, or its first point would be joined to the end of the curve before.
        bool drawing = false;
        for (const TCurveSample& k : c.Samples) {
            if (!k.Valid) {
                // The next valid sample then begins with MoveTo, so no line bridges the gap.
                drawing = false;  // a gap
                continue;
            }
            const int x = RoundPixel(k.Value * scales.X) + Org.X;
            // Pixel rows grow downwards, hence the subtraction. With ArgRange 10 the scale is 25
            // pixels per unit, so an argument 4 above ArgOrigin lies 100 pixels above the bottom
            // line.
            const int y = RoundPixel(Org.Y - (k.Arg - p.ArgOrigin) * scales.Y);
            if (drawing) canvas.LineTo(x, y);
            else canvas.MoveTo(x, y);
            drawing = true;
        }
    }
    // The dashes of the last curve must not carry over to later drawing.
    canvas.Pen.Style = TPenStyle::Solid;
}

std::string TableValue(const TCurveSample& k, TCurveUnit unit)
{
    const bool microns = unit == TCurveUnit::Microns;
    // As wide as a number in the same unit, which keeps the columns aligned.
    if (!k.Valid) return NotAvailable(microns ? 6 : 8);
    return microns ? FormatReal(6, 2, k.Value * 1000.0) : FormatReal(8, 4, k.Value);
}

void DrawReport(DeviceCanvas& canvas, const TCurveSet& set, const TCurvePicture& p, TCurveUnit unit)
{
    DrawReportPanel(canvas, p.ReportTitle, p.ReportLines);
    if (!p.ShowTable) return;
    if (p.OwnTable) {
        p.OwnTable(canvas);
        return;
    }
    std::vector<TReportColumn> columns;
    for (const TWavelengthCurve& c : set.Curves) columns.push_back({c.NmText + " nm", c.Color});
    const int n = DrawColumnHeads(canvas, 145, columns);
    canvas.TextOut(ReportLabelX, 155, p.TableHead);
    canvas.TextOut(135 + (45 * n) / 2, 155, p.XAxisTitle);
    // The call below reads the first curve, which an empty set does not have.
    if (set.Curves.empty()) return;
    DrawTableRows(canvas, set, ListedRows(1, static_cast<int>(set.Curves.front().Samples.size()), 1), 160, 6, 110,
                  TableStep, [&](const TCurveSample& k) { return TableValue(k, unit); });
}

size_t RowCount(const TCurveSet& set) { return set.Curves.empty() ? 0 : set.Curves.front().Samples.size(); }

}  // namespace

// Each row's Sample counts from 1 and must lie within the first curve, whose argument is read
// without a test. Other curves may be shorter; their cells then stay blank.
void DrawTableRows(DeviceCanvas& canvas, const TCurveSet& set, const std::vector<TListedRow>& rows, int top,
                   int argWidth, int x0, int step, const std::function<std::string(const TCurveSample&)>& cell)
{
    if (set.Curves.empty()) return;
    const size_t n = std::min<size_t>(set.Curves.size(), ReportColumnCount);
    std::vector<std::string> cells;
    // Every sample of the shown curves is measured, not just the listed rows, so the font does not
    // depend on which rows are chosen.
    for (size_t c = 0; c < n; ++c)
        for (const TCurveSample& k : set.Curves[c].Samples) cells.push_back(cell(k));
    const TCanvasFont font = canvas.Font;
    // Three pixels of each column stay free as a gap to the next.
    FitCellFont(canvas, cells, step - 3);
    const TWavelengthCurve& first = set.Curves.front();
    for (const TListedRow& r : rows) {
        const int y = top + 10 * r.Row;
        const size_t k = static_cast<size_t>(r.Sample - 1);
        // The argument column keeps the caller's colour, which the cells of the row before have
        // replaced.
        canvas.Font.Color = font.Color;
        canvas.TextOut(ReportLabelX, y, FormatReal(argWidth, 2, first.Samples[k].Arg));
        for (size_t c = 0; c < n; ++c) {
            const TWavelengthCurve& curve = set.Curves[c];
            canvas.Font.Color = curve.Color;
            if (k < curve.Samples.size()) canvas.TextOut(x0 + step * static_cast<int>(c + 1), y, cell(curve.Samples[k]));
        }
    }
    canvas.Font = font;
}

TPenStyle CurvePenStyle(int32_t i)
{
    switch (i) {
    case 1: return TPenStyle::Dash;
    case 2: return TPenStyle::Dot;
    case 3: return TPenStyle::DashDot;
    case 4: return TPenStyle::DashDotDot;
    default: return TPenStyle::Solid;
    }
}

// Returns the curve without samples. They have to be filled in before TCurveSet::Add, which takes
// the maximum from them.
TWavelengthCurve WavelengthCurve(const TDsgDataObj& design, int32_t i)
{
    TWavelengthCurve c;
    c.Wavelength = i;
    c.Primary = i == design.GetPrimaryWLIndex();
    c.Color = GetWavelengthColor(i, design, false);
    c.NmText = design.Wavelengths.GetItem(i)->GetValueNmText();
    return c;
}

void TCurveSet::Add(TWavelengthCurve curve)
{
    for (const TCurveSample& k : curve.Samples)
        if (k.Valid) MaxAberration = std::max(MaxAberration, std::fabs(static_cast<double>(k.Value)));
    Curves.push_back(std::move(curve));
}

TCurveScales CurveScales(const TCurveSet& set, const TCurvePicture& picture, const TCurveScaleSetting& setting)
{
    TCurveScales s;
    if (setting.ByMaximum) s.X = Div(static_cast<double>(HalfBox), set.MaxAberration);
    else s.X = Div(setting.Unit == TCurveUnit::Microns ? 1000.0 * HalfBox : HalfBox, setting.Scale);
    s.Y = Div(static_cast<double>(BoxHeight), picture.ArgRange);
    return s;
}

TCurveScales PaintCurvePicture(DeviceCanvas& canvas, const TCurveSet& set, const TCurvePicture& picture,
                               const TCurveScaleSetting& setting)
{
    TCurveScales scales;
    SaveCanvasColors(canvas);
    // Has to run first, as it fills in the scales that the curves need and the caller gets back.
    DrawAxes(canvas, set, picture, setting, scales);
    RestoreCanvasColors(canvas);
    SaveCanvasColors(canvas);
    DrawCurves(canvas, set, picture, scales);
    RestoreCanvasColors(canvas);
    SaveCanvasColors(canvas);
    DrawReport(canvas, set, picture, setting.Unit);
    RestoreCanvasColors(canvas);
    return scales;
}

std::vector<std::string> CurveTextRows(const TCurveSet& set)
{
    std::vector<std::string> rows;
    for (size_t k = 0; k < RowCount(set); ++k) {
        std::string row = FormatReal(6, 2, set.Curves.front().Samples[k].Arg);
        for (const TWavelengthCurve& c : set.Curves) {
            // Read without a length test, so each curve needs at least as many samples as the
            // first. The values stay in millimetres here, whatever unit the plot shows.
            const TCurveSample& s = c.Samples[k];
            row += "   " + (s.Valid ? FormatReal(15, 8, s.Value) : NotAvailable(15));
        }
        rows.push_back(row);
    }
    return rows;
}

std::vector<std::string> CurveCsvRows(const TCurveSet& set, const std::string& cellEnd, bool trailing)
{
    std::vector<std::string> rows;
    for (size_t k = 0; k < RowCount(set); ++k) {
        std::vector<std::string> row{FloatToStrGeneral(set.Curves.front().Samples[k].Arg)};
        for (const TWavelengthCurve& c : set.Curves) {
            const TCurveSample& s = c.Samples[k];
            row.push_back(s.Valid ? FloatToStrGeneral(s.Value) : "n/a");
        }
        rows.push_back(trailing ? CsvRow(row, cellEnd) : CsvJoin(row, cellEnd));
    }
    return rows;
}

// Takes the lines by value because it adds its own ending: a blank line, then the date stamp if
// the setting asks for it.
std::string TextViewText(std::vector<std::string> lines)
{
    lines.push_back("");
    if (Cfg.StampDateTime) lines.push_back(DateStampLine());
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

std::string CurveTextTable(const TCurveSet& set, const TCurveTextHeads& heads)
{
    std::vector<std::string> lines{heads.Title, Globals.DesignTitle, "", "Back Focal Length   BFL = " + heads.BFLText};
    lines.insert(lines.end(), heads.ExtraLines.begin(), heads.ExtraLines.end());
    lines.push_back("");
    std::string head = heads.ColumnHead;
    // A value column takes 18 characters, 3 blanks and 15 for the number. The fixed part of a head
    // has 12, so heads and values line up when NmText has 6.
    for (const TWavelengthCurve& c : set.Curves) head += c.NmText + " nm         ";
    lines.push_back(head);
    for (std::string& row : CurveTextRows(set)) lines.push_back(std::move(row));
    return TextViewText(std::move(lines));
}

std::vector<std::string> CurveCsvLines(const TCurveSet& set, const TCurveTextHeads& heads)
{
    constexpr const char* cellEnd = " ; ";
    std::vector<std::string> lines{Globals.DesignTitle + ", File: [" + Globals.DsgFileName + "]", ""};
    std::vector<std::string> head;
    for (const TWavelengthCurve& c : set.Curves) head.push_back(c.NmText + " nm");
    // CsvHead is put directly before the wavelength cells, so it must bring its own separator.
    // Heads and rows both use CsvRow with the same cell end, which keeps their columns matched.
    lines.push_back(heads.CsvHead + CsvRow(head, cellEnd));
    for (std::string& row : CurveCsvRows(set, cellEnd, true)) lines.push_back(std::move(row));
    return lines;
}
