#include "analysis/spot/DetailSD.h"

#include <cmath>

#include "analysis/frame/FrameTexts.h"
#include "base/CheckedMath.h"
#include "base/Exceptions.h"
#include "base/FormatReal.h"
#include "core/Def.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "optics/ActiveLoops.h"
#include "optics/ReportValueTexts.h"
#include "optics/SpotStats.h"
#include "optics/common/FieldServices.h"
#include "optics/common/PlotColors.h"
#include "optics/plots/PlotHelpers.h"
#include "optics/plots/SpotDiagram.h"

namespace {

enum : uint8_t { unitMicrons = 0, unitMillimetres = 1, unitAiryDisks = 2 };

// The detail spot diagram's settings, in the unit in force.
double ScaleDown(double s, uint8_t unit)
{
    if (unit == unitMillimetres) return s <= 0.01 ? 0.01 : s - 0.01;
    if (unit == unitAiryDisks) return s <= 0.1 ? 0.1 : s - 0.1;
    return s > 5 ? s - 5 : 5;
}

double ScaleUp(double s, uint8_t unit)
{
    return s + (unit == unitMillimetres ? 0.01 : unit == unitAiryDisks ? 0.1 : 5);
}

}  // namespace

TDetailSD::TDetailSD(TFrameHost& host) : TPlotterWindow(WindowDescriptorOf("TFrmDetailSD"), host) {}

TDetailSDCellValues TDetailSD::ValuesOfField(int32_t field)
{
    TDsgDataObj& d = Design();
    TDetailSDCellValues v;
    v.Field = field;
    v.FieldNumber = std::to_string(field + 1);
    v.RmsText = FormatReal(5, 3, 1000 * CalcRmsSpotRadiusAtField(field, Cfg.RayPattern, d));
    v.GeomText = FormatReal(5, 3, 1000 * MaxSpotDeviationForField(field, d));
    v.ObjectText = "Obj:" + d.Fields.GetItem(field)->GetFieldText();
    SetFieldPoint(field, d);
    v.ImageText = "Img:" + GetChiefRayImageText(d.GetPrimaryWLIndex(), d);
    return v;
}

void TDetailSD::DrawBody(TPlotterViews& v)
{
    TDsgDataObj& d = Design();
    cells_ = DetailSDCells(d.GetActiveFieldCount());
    const double extent = Cfg.DSDScale == 0 ? GetSpotPlotScale(d, 1) : 0;
    scale_ = DetailSDScale(Cfg.DSDScale, Cfg.DSDScaleUnit, cells_.F, extent, AiryDiameter());
    values_.clear();
    const bool wavelengths = d.GetActiveWavelengthCount() > 0;
    if (!wavelengths && cells_.Count > 0) {
        // Cells without spots would tell nothing.
        v.Plot.StrokeText(NoWavelengthText, clBlack, 230, 210, 6, 0);
    } else {
        int j = 0;
        ForActiveFields(d, [&](int32_t field) {
            if (j >= cells_.Count) return;
            values_.push_back(ValuesOfField(field));
            DrawCell(v, j++, values_.back());
            LetMessagesRun();
        });
    }
    DrawLegend(v.Label);
    DrawInfoEntries(v.Info);
}

void TDetailSD::DrawCell(TPlotterViews& v, int j, const TDetailSDCellValues& values)
{
    TDsgDataObj& d = Design();
    TPantoGraph& plot = v.Plot;
    const TPoint c = cells_.Centres[static_cast<size_t>(j)];
    centre_ = c;
    const double R = cells_.R();
    SetFieldPoint(values.Field, d);
    ForActiveWavelengths(d, [&](int32_t wl) {
        DrawSpotDiagram(plot, d, values.Field, wl, c.X, c.Y, scale_.Q, Cfg.DSDUseSymbols ? 1 : 0, Cfg.DSDColorBy);
    });
    if (Cfg.DSDShowGrid) {
        plot.SetPenColor(Cfg.GridColor);
        for (int t = 0; t <= 10; ++t) {
            const double step = t * R / 5;
            plot.MoveTo2D(c.X - R, c.Y + R - step);
            plot.LineTo2D(c.X + R, c.Y + R - step);
            plot.MoveTo2D(c.X + R - step, c.Y - R);
            plot.LineTo2D(c.X + R - step, c.Y + R);
        }
    }
    plot.SetPenColor(Cfg.ScaleColor);
    if (Cfg.DSDScaleBarPos == 1 && j == cells_.Count - 1) DrawScaleBar(plot, c, true);
    if (Cfg.DSDScaleBarPos == 0 && j == 0) DrawScaleBar(plot, c, false);
    DrawMarker(plot, c);

    DeviceCanvas& canvas = plot.Canvas();
    plot.StrokeText(values.ObjectText, clBlack, c.X - canvas.TextWidth(values.ObjectText) + 30, c.Y + R + 5, 5, 0);
    plot.StrokeText(values.ImageText, clBlack, c.X - canvas.TextWidth(values.ImageText) + 30, c.Y - R - 10, 5, 0);
    const double x = 75.0 * (j + 1) + 25;
    v.Info.StrokeText(values.FieldNumber, clBlack, x, 70, 6, 0);
    v.Info.StrokeText(values.RmsText, clBlack, x, 60, 6, 0);
    v.Info.StrokeText(values.GeomText, clBlack, x, 50, 6, 0);
}

void TDetailSD::DrawScaleBar(TPantoGraph& plot, TPoint c, bool right)
{
    const double R = cells_.R(), x = right ? c.X + R : c.X - R;
    plot.MoveTo2D(x, c.Y + R);
    plot.LineTo2D(x, c.Y - R);
    for (const double y : {c.Y - R, c.Y + R}) {
        plot.MoveTo2D(x - 3, y);
        plot.LineTo2D(x + 3, y);
    }
    plot.StrokeText(FormatScaleValue(Cfg.DSDScaleUnit, scale_.P), Cfg.ScaleColor, right ? x + 15 : x - 15, c.Y, 7, 1);
}

void TDetailSD::DrawMarker(TPantoGraph& plot, TPoint c)
{
    const double R = cells_.R();
    const TColor color = Cfg.ScaleColor;
    const auto line = [&](double x0, double y0, double x1, double y1) {
        plot.MoveTo2D(x0, y0);
        plot.LineTo2D(x1, y1);
    };
    switch (Cfg.DSDSpotDgrScale) {
    case 1:
        line(c.X, c.Y + R, c.X, c.Y - R);
        line(c.X - R, c.Y, c.X + R, c.Y);
        break;
    case 2: plot.Circle(color, c.X, c.Y, R); break;
    case 3: plot.Square(color, c.X, c.Y, R); break;
    case 4: line(c.X - R, c.Y - R, c.X + R, c.Y - R); break;
    case 5: line(c.X - R, c.Y - R, c.X - R, c.Y + R); break;
    case 6: plot.Circle(color, c.X, c.Y, RoundPixel(scale_.Q * AiryRadius())); break;
    case 7: plot.Circle(color, c.X, c.Y, RoundPixel(scale_.Q * UserLimit / 2)); break;
    default: break;
    }
}

void TDetailSD::DrawLegend(TPantoGraph& label)
{
    const TDsgDataObj& d = Design();
    int t = 0;
    ForActiveWavelengths(d, [&](int32_t wl) {
        if (t >= 14) return;
        const TColor color = GetWavelengthColor(wl, d, false);
        const double y = 10.0 * t + 30;
        if (wl + 1 == d.PrimaryWL) label.StrokeText(">", color, 8, y, 6, 0);
        label.StrokeText(d.Wavelengths.GetItem(wl)->GetValueText() + " mc", color, 15, y, 4, 0);
        if (Cfg.DSDUseSymbols) label.DrawMarker(static_cast<uint32_t>(wl), color, 75, y + 2);
        ++t;
    });
}

void TDetailSD::DrawInfoEntries(TPantoGraph& info)
{
    info.StrokeText("Field    :", clBlack, 10, 70, 6, 0);
    info.StrokeText("RMS  Rad.:", clBlack, 10, 60, 6, 0);
    info.StrokeText("Geom Rad.:", clBlack, 10, 50, 6, 0);
    info.StrokeText("Scale Draw: " + ScaleMarkerName(Cfg.DSDSpotDgrScale), clBlack, 175, 35, 6, 0);
    info.StrokeText("Scale Unit: " + ScaleUnitsName(Cfg.DSDScaleUnit), clBlack, 175, 25, 6, 0);
    info.StrokeText("Scale Bar : " + FormatScaleValue(Cfg.DSDScaleUnit, scale_.P), clBlack, 175, 15, 6, 0);
}

bool TDetailSD::HandleKey(TPlotKey key)
{
    const uint8_t unit = Cfg.DSDScaleUnit;
    float& s = Cfg.DSDScale;
    switch (key) {
    case TPlotKey::Back:
        if (unit == unitMicrons) s = static_cast<float>(s / 1000.0);
        else if (unit == unitMillimetres) s = static_cast<float>(Div(static_cast<double>(s), AiryDiameter()));
        else s = static_cast<float>(s * AiryDiameter() * 1000);
        Cfg.DSDScaleUnit = static_cast<uint8_t>(unit >= unitAiryDisks ? unitMicrons : unit + 1);
        return true;
    case TPlotKey::Space: Cfg.RayPattern = static_cast<uint8_t>(Cfg.RayPattern >= 2 ? 0 : Cfg.RayPattern + 1); return true;
    case TPlotKey::Home:
        s = 0;
        Cfg.DSDScaleUnit = unitMicrons;
        Cfg.Vignetting = false;
        Cfg.DSDShowFrame = false;
        Cfg.DSDShowGrid = false;
        Cfg.DSDUseSymbols = true;
        Cfg.RayPattern = 0;
        return true;
    case TPlotKey::Left: Design().ShiftFocusMinus(0.05); return true;
    case TPlotKey::Right: Design().ShiftFocusPlus(0.05); return true;
    case TPlotKey::Up: s = static_cast<float>(ScaleDown(s, unit)); return true;
    case TPlotKey::Down: s = static_cast<float>(ScaleUp(s, unit)); return true;
    case TPlotKey::Insert: Cfg.Vignetting = true; return true;
    case TPlotKey::Delete: Cfg.Vignetting = false; return true;
    case TPlotKey::Add:
    case TPlotKey::Subtract: return true;
    default: return false;
    }
}

std::optional<std::string> TDetailSD::Readout(int x, int y)
{
    const std::optional<std::pair<double, double>> p = PlotWorldPoint(x, y);
    if (!p) return NumberedCaption();
    const auto [wx, wy] = *p;
    const int k = cells_.CellAt(wx, wy);
    if (k >= 0) centre_ = cells_.Centres[static_cast<size_t>(k)];
    try {
        const double dx = Div(wx - centre_.X, scale_.Q), dy = Div(wy - centre_.Y, scale_.Q);
        const uint8_t unit = Cfg.DSDScaleUnit;
        const auto text = [&](const char* name, double mm) {
            if (unit == unitMillimetres) return name + FloatToStrFixed(mm, 4, 4) + " [mm]";
            if (unit == unitAiryDisks) return name + FloatToStrFixed(Div(mm, AiryDiameter()), 4, 1) + " [AD]";
            return name + FloatToStrFixed(mm * 1000, 4, 1) + " [mc]";
        };
        const std::string values[] = {text("dX=", dx), text("dY=", dy)};
        return ReadoutCaption(NumberedCaption(), values);
    } catch (const Exception&) {
        return std::nullopt;
    }
}
