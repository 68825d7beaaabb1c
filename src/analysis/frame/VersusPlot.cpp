/*
 * Sweeps a quantity of the design over defocus, field or wavelength and presents it as curves, a
 * text table and CSV lines. DrawBody is the step the rest depends on: it reads the settings, runs
 * the sweep and leaves the result, unit, data index and axis factors in members. The drawing
 * helpers, the cursor read-out and the two table builders work from those members, so they show
 * the state of the last drawing. Settings are reached through pointers to members of Cfg held in
 * s_, which lets the same code serve plots with different settings; the keys write straight to Cfg
 * or to the design.
 */
#include "analysis/frame/VersusPlot.h"

#include <algorithm>
#include <cmath>

#include "analysis/frame/CsvExport.h"
#include "analysis/frame/FrameTexts.h"
#include "analysis/frame/ReportTable.h"
#include "base/CheckedMath.h"
#include "base/Exceptions.h"
#include "base/FormatReal.h"
#include "base/TextHelpers.h"
#include "core/CoreGlobals.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "optics/ActiveLoops.h"
#include "optics/common/CodeTables.h"
#include "optics/common/PlotColors.h"
#include "optics/plots/PlotHelpers.h"

namespace {

constexpr TColor Olive = 0x008080;  // the polychromatic curve (red 128, green 128)
// Ten steps span the plot area of 640 by 420 units, which the factors and line ends below also
// assume.
constexpr int GridX = 64, GridY = 42;  // a tenth of the plot area's width and height

// The lists of the wavelengths stop here on the field and wavelength axes.
constexpr int ListedWavelengths = 26;

struct TAxisTexts {
    const char* TitleEnd;   // after the data name in the title strip
    const char* AxisTitle;  // under the plot
    const char* LegendHead; // before the curves' legend
};

TAxisTexts AxisTextsOf(TVersusAxis axis)
{
    switch (axis) {
    case TVersusAxis::Field: return {" vs. Field", "Field in degrees", "WLGHT:"};
    case TVersusAxis::Wavelength: return {" vs. Wavelength", "Wavelength in mc", "FIELD:"};
    default: return {" vs. Focus", "Defocus in mm", "FIELD:"};
    }
}

// A world coordinate the plot area can clip: far values are held far
// outside, where rounding them cannot overflow.
double Clipped(double v) { return std::clamp(v, -1e6, 1e6); }

// Puts a line break between lines but none after the last; a caller that wants one at the end adds
// an empty line.
std::string Join(const std::vector<std::string>& lines)
{
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) text += (i ? "\r\n" : "") + lines[i];
    return text;
}

}  // namespace

TVersusPlotWindow::TVersusPlotWindow(const TWindowDescriptor& descriptor, TFrameHost& host,
                                     const TVersusPlotSettings& settings)
    : TPlotterWindow(descriptor, host), s_(settings)
{
}

std::string TVersusPlotWindow::PlotTitle() const { return units_.DataName + AxisTextsOf(s_.Axis).TitleEnd; }

// Without a polychromatic curve at the end, the legend is the curve's own item number, so items 0
// and 2 read "1" and "3". With one, the curves before it are numbered by position and the last
// reads "Poly".
std::string TVersusPlotWindow::CurveLegend(size_t c) const
{
    const std::vector<TVersusCurve>& curves = result_.Curves;
    const bool poly = !curves.empty() && curves.back().Of == TCurveOf::Polychromatic;
    if (!poly) return std::to_string(curves[c].Index + 1);
    return c + 1 == curves.size() ? "Poly" : std::to_string(c + 1);
}

// Turns the settings into a sweep. The focus range is symmetric about 0, which AxisX relies on.
// The wavelength axis sets no range here; DrawBody takes it from the result.
TVersusRequest TVersusPlotWindow::SweepRequest() const
{
    TVersusRequest request;
    request.Axis = s_.Axis;
    request.Quantity = Quantity();
    request.Steps = GetSampleCountFromIndex(Cfg.*s_.Density);
    if (s_.Axis == TVersusAxis::Focus) {
        request.From = -static_cast<double>(Cfg.ddmax);
        request.To = Cfg.ddmax;
    } else if (s_.Axis == TVersusAxis::Field) {
        request.From = Cfg.Ws;
        request.To = Cfg.We;
        // ShowPolyChr is a pointer to member and may be null for a plot without that setting, so
        // it is tested before it is followed.
        request.Polychromatic = s_.ShowPolyChr && Cfg.*s_.ShowPolyChr;
    }
    return request;
}

// Larger stored values are held at 2, which keeps the index into a sample's V within 0 .. 2.
size_t TVersusPlotWindow::DataIndex() const { return std::min<size_t>(Cfg.*s_.Data, 2); }

// Maps a sweep position to 0 .. 640. For a focus range of -0.5 .. 0.5 mm, kx_ is 640 and a defocus
// of 0.25 lies at 480; for fields from 0 to 20 degrees, kx_ is 32 and 5 degrees lie at 160.
double TVersusPlotWindow::AxisX(double x) const
{
    return s_.Axis == TVersusAxis::Focus ? x * kx_ + 320 : (x - result_.From) * kx_;
}

// Refreshes all the members first and draws afterwards. The unit and data index come before the
// scale and the sweep, and kx_ can only be found once the sweep has given its range.
void TVersusPlotWindow::DrawBody(TPlotterViews& v)
{
    TDsgDataObj& d = Design();
    units_ = CurrentUnits();
    data_ = DataIndex();
    note_.clear();
    const TVersusRequest request = SweepRequest();
    Globals.NumPlotPoints = request.Steps;
    bool scaled = true;
    try {
        const TVersusScale scale = ComputeScale();
        full_ = scale.Full;
        ky_ = scale.Ky;
    } catch (const EMathError&) {
        // An Airy disk of no size: the unit has no scale.
        full_ = ky_ = 0;
        scaled = false;
    }
    // Emptied before the sweep, so that a unit without a scale leaves no curves of an earlier
    // drawing behind.
    result_ = {};
    if (scaled) {
        // The callback runs during the sweep: it publishes the progress and lets waiting messages
        // through, so the window stays responsive in a long calculation.
        result_ = RunVersusSweep(d, request, [this](double done) {
            Globals.Progress = static_cast<float>(done);
            ShowProgress();
            LetMessagesRun();
        });
        EndProgress();
        note_ = result_.Note;
    } else {
        note_ = "The scale unit has no size";
    }
    // On this axis the sweep determines the range, and the settings take it over. A sweep without
    // samples leaves the stored range alone.
    if (s_.Axis == TVersusAxis::Wavelength && !result_.X.empty()) {
        Cfg.WLs = static_cast<float>(result_.From);
        Cfg.WLe = static_cast<float>(result_.To);
    }
    // A factor of 0 avoids dividing by an empty range.
    kx_ = result_.EmptyRange() ? 0 : 640 / (result_.To - result_.From);

    DrawGridAndTicks(v.Plot);
    DrawAxisValues(v.Label);
    if (s_.Axis == TVersusAxis::Focus) {
        v.Plot.SetPenColor(clBlack);
        // 320 is where AxisX puts zero defocus.
        v.Plot.MoveTo2D(320, 1);
        v.Plot.LineTo2D(320, 420);
    }
    // Without a scale the limit has no height to be drawn at, so it is left out.
    if (scaled && Cfg.*s_.ShowLimit) DrawLimit(v.Plot);
    DrawCurves(v);
    if (!note_.empty()) v.Plot.StrokeText(note_, clBlack, 230, 210, 6, 0);
    DrawWavelengthList(v.Label);
    DrawTexts(v);
}

void TVersusPlotWindow::DrawGridAndTicks(TPantoGraph& plot)
{
    const auto line = [&](double x0, double y0, double x1, double y1) {
        plot.MoveTo2D(x0, y0);
        plot.LineTo2D(x1, y1);
    };
    TCanvasPen& pen = plot.Canvas().Pen;
    if (Cfg.*s_.ShowGrid) {
        pen.Style = GetWavelengthPenStyle(Cfg.*s_.GridType);
        plot.SetPenColor(Cfg.GridColor);
        // Only the nine inner lines are drawn: k = 1 gives x 64 and y 378, k = 9 gives x 576 and y
        // 42.
        for (int k = 1; k <= 9; ++k) {
            line(GridX * k, 1, GridX * k, 420);
            line(0, 420 - GridY * k, 640, 420 - GridY * k);
        }
    }
    // The pen keeps the grid's style until it is changed, so the ticks need it set back to solid.
    pen.Style = TPenStyle::Solid;
    plot.SetPenColor(Cfg.ScaleColor);
    for (int k = 0; k <= 9; ++k) {
        const double x = GridX * k, y = 420 - GridY * k;
        line(x, 1, x, 10);
        line(x, 420, x, 410);
        line(0, y, 10, y);
        line(639, y, 630, y);
    }
}

void TVersusPlotWindow::DrawAxisValues(TPantoGraph& label)
{
    // Wavelengths are swept in nanometres but labelled in microns: 550 becomes 0.55.
    const double scale = s_.Axis == TVersusAxis::Wavelength ? 1000 : 1;
    label.StrokeText(FormatReal(5, 3, result_.From / scale), clBlack, 95, 10, 5, 0);
    label.StrokeText(FormatReal(5, 3, result_.To / scale), clBlack, 540, 10, 5, 0);
    // Eleven values from 0 to full scale, 34 units apart: with full_ at 20, j = 3 writes 6 at y
    // 127.
    for (int j = 0; j <= 10; ++j) label.StrokeText(FormatReal(5, 2, j * full_ / 10), clBlack, 50, 25 + 34 * j, 5, 0);
}

void TVersusPlotWindow::DrawCurves(TPlotterViews& v)
{
    const TDsgDataObj& d = Design();
    TCanvasPen& pen = v.Plot.Canvas().Pen;
    for (size_t c = 0; c < result_.Curves.size(); ++c) {
        const TVersusCurve& curve = result_.Curves[c];
        const TColor color = curve.Of == TCurveOf::Field        ? GetFieldColor(curve.Index, d)
                             : curve.Of == TCurveOf::Wavelength ? GetWavelengthColor(curve.Index, d, false)
                                                                : Olive;
        // The dash style goes by the curve's position in the result, while the colour goes by its
        // field or wavelength index.
        const TPenStyle style =
            Cfg.*s_.UseDashes ? GetWavelengthPenStyle(static_cast<int32_t>(c)) : TPenStyle::Solid;
        pen.Style = style;
        v.Plot.SetPenColor(color);
        // A sample without a value breaks the curve.
        bool drawing = false;
        for (size_t k = 0; k < curve.Points.size(); ++k) {
            const TVersusValue& p = curve.Points[k];
            if (!p.Valid) {
                drawing = false;
                continue;
            }
            const double x = RoundPixel(Clipped(AxisX(result_.X[k])));
            const double y = RoundPixel(Clipped(p.V[data_] * ky_));
            // The first valid sample, and the first after a gap, starts a new stroke, so no line
            // bridges missing values.
            if (!drawing) v.Plot.MoveTo2D(x, y);
            v.Plot.LineTo2D(x, y);
            drawing = true;
        }
        // Legend entries stand 75 units apart, the third at x 250. The line under each is 50 long,
        // which leaves 25 between neighbours.
        const double x = 100 + 75.0 * static_cast<double>(c);
        v.Info.StrokeText(CurveLegend(c), color, x, 70, 6, 0);
        pen.Style = style;
        v.Info.SetPenColor(color);
        v.Info.MoveTo2D(x, 60);
        v.Info.LineTo2D(x + 50, 60);
    }
    // Leaves the pen solid so that a dashed last curve does not affect later drawing.
    pen.Style = TPenStyle::Solid;
}

void TVersusPlotWindow::DrawWavelengthList(TPantoGraph& label)
{
    const TDsgDataObj& d = Design();
    int k = 0;
    ForActiveWavelengths(d, [&](int32_t wl) {
        // The limit of 26 rows applies to the field and wavelength axes only; the focus axis lists
        // every active wavelength.
        if (s_.Axis != TVersusAxis::Focus && k >= ListedWavelengths) return;
        const TColor color = GetWavelengthColor(wl, d, false);
        // The row advances only for wavelengths that are written, so the list has no gaps for
        // inactive ones: the third is at y 20 + 30.
        const double y = 10.0 * k++;
        // PrimaryWL counts from 1, wl from 0.
        if (wl + 1 == d.PrimaryWL) label.StrokeText(">", color, 578, y + 29, 6, 0);
        label.StrokeText(d.Wavelengths.GetItem(wl)->GetValueText() + " mc", color, 585, y + 30, 3.25, 0);
    });
}

void TVersusPlotWindow::DrawTexts(TPlotterViews& v)
{
    const TAxisTexts texts = AxisTextsOf(s_.Axis);
    v.Label.StrokeText(units_.DataName + " in " + units_.UnitText, clBlack, 25, 125, 5.5, 1);
    v.Label.StrokeText(texts.AxisTitle, clBlack, 275, 10, 5.5, 0);
    v.Title.StrokeText(PlotTitle(), clBlack, Descriptor().TitleX, 3.5, 3, 0);
    v.Info.StrokeText(texts.LegendHead, clBlack, 10, 70, 6, 0);
    // The quantity's own texts start at 35, or at 25 on the focus axis, where the two lines at 35
    // and 5 already take that place.
    double y = 35;
    if (s_.Axis == TVersusAxis::Focus) {
        const TDsgDataObj& d = Design();
        // ddmax is in millimetres, so 0.05 is written as 50 mc.
        v.Info.StrokeText("Delta Focus: " + Trim(FormatRealDefault(Cfg.ddmax * 1000.0)) + " mc", clBlack, 175, 35, 6, 0);
        std::string wl = "Polychromatic";
        // With exactly one active wavelength the loop runs once and its value replaces the word.
        if (d.GetActiveWavelengthCount() == 1)
            ForActiveWavelengths(d, [&](int32_t w) { wl = d.Wavelengths.GetItem(w)->GetValueText() + " mc"; });
        v.Info.StrokeText("Wavelength : " + wl, clBlack, 175, 5, 6, 0);
        y = 25;
    }
    DrawQuantityTexts(v.Info, y);
}

// The keys common to these plots are handled here and the others go to QuantityKey. Left and Right
// change the design's focus, the rest change settings in Cfg.
bool TVersusPlotWindow::HandleKey(TPlotKey key)
{
    switch (key) {
    case TPlotKey::Home:
        Cfg.*s_.Scale = 0;
        Cfg.*s_.Density = 0;
        Cfg.*s_.ShowFrame = false;
        Cfg.*s_.ShowLimit = false;
        Cfg.*s_.ShowGrid = false;
        Cfg.*s_.UseDashes = false;
        Cfg.*s_.GridType = 0;
        Cfg.*s_.Data = 0;
        // Called after the common settings are reset, so what HomeKey sets is not overwritten by
        // them.
        HomeKey();
        return true;
    case TPlotKey::Right: Design().ShiftFocusPlus(FocusKeyStep()); return true;
    case TPlotKey::Left: Design().ShiftFocusMinus(FocusKeyStep()); return true;
    case TPlotKey::Insert: Cfg.*s_.ShowGrid = !(Cfg.*s_.ShowGrid); return true;
    // Steps through the grid styles 0, 1, 2 and back to 0; a stored value above 2 also returns to
    // 0.
    case TPlotKey::Delete: Cfg.*s_.GridType = static_cast<uint8_t>(Cfg.*s_.GridType >= 2 ? 0 : Cfg.*s_.GridType + 1); return true;
    case TPlotKey::End: Cfg.*s_.UseDashes = !(Cfg.*s_.UseDashes); return true;
    default: return QuantityKey(key);
    }
}

// Undoes the mapping of AxisX and the vertical factor for the point under the cursor. With kx_ at
// 640, a focus position of 480 reads (480 - 320) / 640 = 0.25 mm. A position with no plot point
// gives the plain caption.
std::optional<std::string> TVersusPlotWindow::Readout(int x, int y)
{
    const std::optional<std::pair<double, double>> p = PlotWorldPoint(x, y);
    if (!p) return NumberedCaption();
    const auto [wx, wy] = *p;
    try {
        std::string along;
        switch (s_.Axis) {
        case TVersusAxis::Focus: along = "Defocus=" + FloatToStrFixed(Div(wx - 320, kx_), 4, 2) + " [mm]"; break;
        case TVersusAxis::Field: along = "Field=" + FloatToStrFixed(result_.From + Div(wx, kx_), 4, 2) + " [deg]"; break;
        case TVersusAxis::Wavelength:
            along = "Wavelength=" + FloatToStrFixed((result_.From + Div(wx, kx_)) / 1000, 5, 3) + " [mc]";
            break;
        }
        // Curves are drawn in unscaled values times ky_, so the unit's factor is applied only
        // after dividing by ky_.
        const double value = Div(wy, ky_) * units_.Factor;
        const std::string values[] = {along, units_.ReadoutLabel + FloatToStrFixed(value, 4, units_.ReadoutDecimals) +
                                                 " " + units_.UnitText};
        return ReadoutCaption(NumberedCaption(), values);
    } catch (const Exception&) {
        // When a factor is 0, as after an empty range or a unit without size, Div raises an error
        // and no read-out is given.
        return std::nullopt;
    }
}

// Both results are 15 characters wide, which keeps the columns aligned where a sample has no
// value.
std::string TVersusPlotWindow::TableValue(const TVersusValue& value) const
{
    if (!value.Valid) return NotAvailable(15);
    return FormatReal(15, 8, value.V[data_] * units_.Factor);
}

// Plots with fixed CSV rows share the padded cells of the text table; the others write the number
// in general format without padding.
std::string TVersusPlotWindow::CsvValue(const TVersusValue& value) const
{
    if (s_.CsvFixedRows) return TableValue(value);
    return value.Valid ? FloatToStrGeneral(value.V[data_] * units_.Factor) : "n/a";
}

std::vector<std::string> TVersusPlotWindow::Heading()
{
    const TDsgDataObj& d = Design();
    return {PlotTitle(), "", d.Title, d.FilePath + d.FileName, ""};
}

// Builds the table from the last sweep without running it again. Title lines and head spacing
// depend on the axis, the rows do not.
std::string TVersusPlotWindow::BuildTextTable()
{
    const TDsgDataObj& d = Design();
    std::vector<std::string> lines = Heading();
    std::string heads;
    switch (s_.Axis) {
    case TVersusAxis::Focus:
        lines.push_back("Def.[mm]     " + ColumnLabel());
        lines.emplace_back();
        heads = std::string(13, ' ');
        for (const TVersusCurve& c : result_.Curves) heads += d.Fields.GetItem(c.Index)->GetFieldText() + "     ";
        break;
    case TVersusAxis::Field:
        lines.push_back("Field [deg]   " + ColumnLabel());
        heads = std::string(15, ' ');
        for (const TVersusCurve& c : result_.Curves)
            if (c.Of == TCurveOf::Wavelength) heads += d.Wavelengths.GetItem(c.Index)->GetValueNmText() + " nm" + std::string(9, ' ');
        break;
    case TVersusAxis::Wavelength:
        lines.push_back("WL [nm]" + std::string(20, ' ') + ColumnLabel());
        lines.emplace_back();
        heads = std::string(15, ' ');
        for (const TVersusCurve& c : result_.Curves) heads += d.Fields.GetItem(c.Index)->GetFieldText() + std::string(8, ' ');
        break;
    }
    lines.push_back(heads);
    for (size_t k = 0; k < result_.X.size(); ++k) {
        std::string row = FormatReal(6, 3, result_.X[k]);
        // Points are addressed by the sample number of X, so each curve must hold a point, valid
        // or not, for every X. A row is 6 characters plus 18 per curve, 42 for two curves.
        for (const TVersusCurve& c : result_.Curves) row += "   " + TableValue(c.Points[k]);
        lines.push_back(row);
    }
    // The empty last line makes the joined text end with a line break.
    lines.emplace_back();
    return Join(lines);
}

// Follows the text table with separators in place of spacing. Cells end with the descriptor's
// CsvCellEnd, except the focus heads, which have a fixed semicolon. The lines are returned
// separately, without line breaks.
std::vector<std::string> TVersusPlotWindow::CsvLines()
{
    const TDsgDataObj& d = Design();
    const std::string& end = Descriptor().CsvCellEnd;
    std::vector<std::string> lines = Heading();
    std::string heads;
    switch (s_.Axis) {
    case TVersusAxis::Focus:
        lines.push_back("Defocus [mm];" + ColumnLabel() + ";");
        heads = ";";
        for (const TVersusCurve& c : result_.Curves) heads += d.Fields.GetItem(c.Index)->GetFieldText() + ";";
        break;
    case TVersusAxis::Field:
        lines.push_back(d.Title + ", File: [" + Globals.DsgFileName + "]");
        lines.emplace_back();
        lines.push_back(";" + ColumnLabel());
        heads = "Field [deg];";
        for (const TVersusCurve& c : result_.Curves)
            if (c.Of == TCurveOf::Wavelength) heads += d.Wavelengths.GetItem(c.Index)->GetValueNmText() + " nm" + end;
        break;
    case TVersusAxis::Wavelength:
        lines.push_back(";" + ColumnLabel());
        heads = "WL [nm]" + end;
        for (const TVersusCurve& c : result_.Curves) heads += d.Fields.GetItem(c.Index)->GetFieldText() + end;
        break;
    }
    lines.push_back(heads);
    for (size_t k = 0; k < result_.X.size(); ++k) {
        std::string row = (s_.CsvFixedRows ? FormatReal(6, 3, result_.X[k]) : FloatToStrGeneral(result_.X[k])) + end;
        for (const TVersusCurve& c : result_.Curves) row += CsvValue(c.Points[k]) + end;
        lines.push_back(row);
    }
    return lines;
}
