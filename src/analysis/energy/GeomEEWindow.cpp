/*
 * Computes, draws and reads out the encircled-energy curves. Compute works on a copy of the design
 * and leaves the curves, texts, colours and legend in members; Picture and PaintTable build the
 * drawing from these, and the key table changes Cfg or shifts the focus. Unit, scale and plotted
 * quantity are taken from the stored result rather than from Cfg, so axis, labels and read-out
 * describe the same computation as the curves. Radii are held in mm and converted for display.
 */
#include "analysis/energy/GeomEEWindow.h"

#include "analysis/energy/EnergyTexts.h"
#include "analysis/frame/CanvasCurves.h"
#include "analysis/frame/FrameTexts.h"
#include "base/CheckedMath.h"
#include "base/FormatReal.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "optics/ActiveLoops.h"
#include "optics/common/PlotColors.h"

namespace {

using K = TPlotKey;
using W = TGeomEEWindow;

// GeomEEScale in the next unit of the cycle microns, millimetres, Airy
// disks of the window's Airy radius (a unit out of the list counts as microns).
void NextUnit(W& w)
{
    // A reference into Cfg, so each branch rewrites the setting in place. With an Airy radius of
    // 0.005 mm, 5 Airy disks become 5 x 0.005 x 1000 = 25 microns, then 0.025 mm, then 5 Airy
    // disks again: a full cycle keeps the length, apart from rounding to single precision.
    float& scale = Cfg.GeomEEScale;
    switch (Cfg.GeomEEScaleUnit) {
    case eeMillimetres:
        scale = static_cast<float>(Div(static_cast<double>(scale), w.AiryRadius()));
        Cfg.GeomEEScaleUnit = eeAiryDisks;
        break;
    case eeAiryDisks:
        scale = static_cast<float>(scale * w.AiryRadius() * 1000);
        Cfg.GeomEEScaleUnit = eeMicrons;
        break;
    default:
        scale /= 1000;
        Cfg.GeomEEScaleUnit = eeMillimetres;
        break;
    }
}

constexpr TWindowKey<W> GeomEEKeys[] = {
    {K::Home,
     [](W&) {
         Cfg.GeomEEScale = 5;
         Cfg.UseGrid = false;
         Cfg.GridType = 0;
         Cfg.GeomEEScaleUnit = eeAiryDisks;
         Cfg.Energy = 0;
     }},
    {K::Up,
     [](W&) {
         // A smaller scale: the curves drawn larger, never below one step.
         const auto step = static_cast<float>(EncircledEnergyScaleStep(Cfg.GeomEEScaleUnit));
         Cfg.GeomEEScale = Cfg.GeomEEScale > step ? Cfg.GeomEEScale - step : step;
     }},
    {K::Down, [](W&) { Cfg.GeomEEScale += static_cast<float>(EncircledEnergyScaleStep(Cfg.GeomEEScaleUnit)); }},
    {K::Right, [](W& w) { w.ShiftFocus(0.05); }},
    {K::Left, [](W& w) { w.ShiftFocus(-0.05); }},
    {K::Insert, [](W&) { ToggleCurveGrid(); }},
    {K::Delete, [](W&) { NextCurveGridStyle(); }},
    {K::End, [](W&) { Cfg.UseDashes = !Cfg.UseDashes; }},
    {K::Back, NextUnit},
    {K::Space, [](W&) { Cfg.Energy = Cfg.Energy == 0 ? 1 : 0; }},
};

constexpr int TableStep = 45;  // pixels between the columns of the report's table
constexpr int LegendEntries = 60;

// Width and decimals of the scale labels by unit.
std::string ScaleLabel(uint8_t unit, double value)
{
    switch (unit) {
    case eeMillimetres: return FormatReal(5, 4, value);
    case eeAiryDisks: return FormatReal(4, 2, value);
    default: return FormatReal(4, 1, value);
    }
}

}  // namespace

double EncircledEnergyScaleStep(uint8_t unit)
{
    return unit == eeMillimetres ? 0.01 : unit == eeAiryDisks ? 0.1 : 5;
}

TGeomEEWindow::TGeomEEWindow(TFrameHost& host) : TEnergyWindow("TFrmGeomEE", host) {}

bool TGeomEEWindow::HandleKey(TPlotKey key) { return RunKey<W>(GeomEEKeys, key, *this); }

void TGeomEEWindow::Compute()
{
    // The copy is destroyed when Compute returns, so whatever painting needs from the design is
    // stored as texts and colours, not as pointers into it.
    const std::unique_ptr<TDsgDataObj> copy = DesignToCompute();
    TDsgDataObj& d = *copy;
    texts_ = DesignTexts(d, true);
    airyText_ = d.GetAiryRadiusText() + " mc";
    legend_.clear();
    int n = 0;
    ForActiveWavelengths(d, [&](int32_t i) {
        // The legend holds 60 entries in columns of ten: n = 13 lands in the second column at x =
        // 315 + 50 = 365, y = 65 + 30 = 95. Further wavelengths get no legend entry but are still
        // computed.
        if (n >= LegendEntries) return;
        const TColor color = GetWavelengthColor(i, d, false);
        legend_.push_back({315 + 50 * (n / 10), 65 + 10 * (n % 10), d.Wavelengths.GetItem(i)->GetValueNmText() + " nm", color});
        ++n;
    });
    // Kept in a local until the end: if the computation throws, ee_ and the two curve lists still
    // hold the former curves and match each other.
    TEncircledEnergy ee = ComputeEncircledEnergy(d, AiryRadius(), Progress());
    EndProgress();
    curveColors_.clear();
    curveTexts_.clear();
    // Fills one colour and one text per curve in the order of the curves, because Picture and
    // PaintTable use the same index for all three.
    for (const TEECurve& c : ee.Curves) {
        curveColors_.push_back(GetWavelengthColor(c.Wavelength, d, false));
        curveTexts_.push_back(d.Wavelengths.GetItem(c.Wavelength)->GetValueNmText());
    }
    ee_ = std::move(ee);
}

TEnergyPicture TGeomEEWindow::Picture() const
{
    TEnergyPicture p;
    p.XAxisTitle = EncircledEnergyXAxisTitle(ee_.Unit);
    p.YAxisTitle = EncircledEnergyYAxisTitle(ee_.Energy);
    // Pixels per mm across and pixels per percent upward; the curve points stay in mm and percent.
    p.ScaleX = Div(static_cast<double>(CWWidth), ee_.Scale);
    p.ScaleY = CWHeight / 100.0;
    // The diffraction limit, the Airy radius, marked where it falls on the axis.
    const double limit = p.ScaleX * ee_.AiryRadius;
    // An Airy radius of 0.005 mm on a scale of 0.025 mm falls at a fifth of the width. At or
    // beyond the right edge no line position is set and a text says so instead.
    if (limit < CWWidth) {
        const int x = CWLeft + static_cast<int>(limit);
        p.TitleTexts = {{x, CWTop - 23, "Diffr.", std::nullopt}, {x, CWTop - 13, "Limit", std::nullopt}};
        p.LimitX = x;
    } else {
        p.TitleTexts = {{CWLeft, CWTop - 13, "Diffr. Limit out of scale", std::nullopt}};
    }
    p.ScaleLabels = CornerLabels("100");
    // Scale is in mm, so it is converted before it labels the axis at its middle and its end.
    const double scale = EncircledEnergyRadiusInUnit(ee_, ee_.Scale);
    p.ScaleLabels.push_back({CWLeft + 100, CWTop + 175, ScaleLabel(ee_.Unit, scale / 2), std::nullopt});
    p.ScaleLabels.push_back({CWLeft + 215, CWTop + 175, ScaleLabel(ee_.Unit, scale), std::nullopt});
    p.Legend = legend_;
    for (size_t k = 0; k < ee_.Curves.size(); ++k) {
        const TEECurve& e = ee_.Curves[k];
        TEnergyCurve c;
        c.Color = curveColors_[k];
        // The dashes are read from Cfg while drawing, so toggling them needs no new computation,
        // unlike what is stored in ee_.
        c.Style = Cfg.UseDashes ? CurvePenStyle(static_cast<int32_t>(k)) : TPenStyle::Solid;
        for (size_t s = 0; s < e.Radius.size(); ++s) c.Points.emplace_back(e.Radius[s], e.Percent[s]);
        p.Curves.push_back(std::move(c));
    }
    p.ReportTitle = "Encircled Energy Report";
    p.ReportLines = {{90, "Primary WL", texts_.PrimaryText, texts_.PrimaryColor},
                     {110, "Half Field", texts_.FieldText, std::nullopt},
                     {120, "Image Height", texts_.ImageHeightText, std::nullopt},
                     {130, "Back Focal Length", texts_.BFLText, std::nullopt},
                     {150, "Rairy", airyText_, texts_.PrimaryColor}};
    if (Cfg.ShowTable) p.Table = [this](DeviceCanvas& c) { PaintTable(c); };
    return p;
}

void TGeomEEWindow::PaintTable(DeviceCanvas& canvas) const
{
    static const char* const limits[] = {"Limit [mc]", "Limit [mm]", "Limit [AD]"};
    std::vector<TReportColumn> columns;
    // Curves beyond ReportColumnCount are plotted but get no column in the table.
    for (size_t k = 0; k < ee_.Curves.size() && k < ReportColumnCount; ++k)
        columns.push_back({curveTexts_[k] + " nm", curveColors_[k]});
    const int n = DrawColumnHeads(canvas, 175, columns, 110, TableStep);
    const int m = std::min(static_cast<int>(ee_.WavelengthTexts.size()), ReportColumnCount);
    // The comparison keeps the index within the three texts; a unit outside the list is headed as
    // microns, as in the scale labels and the read-out.
    canvas.TextOut(ReportLabelX, 190, limits[ee_.Unit <= eeAiryDisks ? ee_.Unit : eeMicrons]);
    canvas.TextOut(145 + 20 * m, 190, "E [%]");
    // Must come before the rows, which take their radius from the first curve.
    if (ee_.Curves.empty()) return;
    std::vector<TPlacedText> cells;
    for (const TListedRow& r : ListedCurveRows(ee_.SampleCount - 1, ee_.ListStep)) {
        // Sample counts from 1, the curve arrays from 0.
        const auto j = static_cast<size_t>(r.Sample - 1);
        const int y = 195 + 10 * r.Row;
        // One radius column serves all the curves, which relies on their having the same radius at
        // the same sample.
        cells.push_back({ReportLabelX, y, EncircledEnergyRadiusText(ee_, ee_.Curves.front().Radius[j]), std::nullopt});
        for (int s = 1; s <= n; ++s) {
            const auto k = static_cast<size_t>(s - 1);
            // Column s starts at 115 + 45 s: the first at 160, the second at 205. The cell width
            // passed below is 42, which leaves 3 pixels between neighbours.
            cells.push_back({115 + TableStep * s, y, FormatReal(6, 2, ee_.Curves[k].Percent[j]), curveColors_[k]});
        }
    }
    PaintTableCells(canvas, cells, TableStep - 3);
}

void TGeomEEWindow::Paint(DeviceCanvas& canvas)
{
    PaintPicture(canvas, [this] { return Picture(); });
}

std::vector<std::string> TGeomEEWindow::ReadoutParts(int x, int y)
{
    // The position arrives in mm whatever the unit: 0.0123 reads as 12.3 microns, or as 2.46 Airy
    // disks at an Airy radius of 0.005 mm.
    const double mm = ReadoutX(x);
    std::string radius;
    switch (ee_.Unit) {
    case eeMillimetres: radius = FloatToStrFixed(mm, 4, 4) + " [mm]"; break;
    case eeAiryDisks: radius = FloatToStrFixed(Div(mm, ee_.AiryRadius), 4, 2) + " [AD]"; break;
    default: radius = FloatToStrFixed(mm * 1000, 4, 1) + " [mc]"; break;
    }
    const std::string energy = FloatToStrFixed(ReadoutY(y), 4, 2) + " [%]";
    return {"Radial Distance=" + radius, (ee_.Energy == 1 ? "Energy Loss=" : "Relative Energy=") + energy};
}
