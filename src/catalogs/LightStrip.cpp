/*
 * Colours a strip column by column for a wavelength range and lays labelled scale marks over it.
 * DrawSpectrum takes the colours from SpectrumColumnColor and the scale from SpectrumMarks, and
 * both are mirrored for a photo plate. LowChanged and HighChanged restore a minimum range after an
 * end has moved and choose the mark interval anew.
 */
#include "catalogs/LightStrip.h"

#include <cmath>

#include "base/SpectrumLib.h"
#include "graphics/DeviceCanvas.h"

const std::array<double, 7>& BalmerWavelengths()
{
    static const std::array<double, 7> lines = [] {
        std::array<double, 7> l{};
        // n = 3 gives 9 * 364.7054 / 5 = 656.47 nm and n = 9 gives 383.65 nm, so the lines run
        // from long to short.
        for (int n = 3; n <= 9; ++n) l[static_cast<size_t>(n - 3)] = n * n * 364.7054 / (n * n - 4);
        return l;
    }();
    return lines;
}

int SpectrumColumn(double lambda, int low, int high, int width)
{
    return static_cast<int>(std::nearbyint((lambda - low) * (width - 1) / (high - low)));
}

namespace {

bool Marked(const TSpectrumSettings& s, int column, int width)
{
    for (double lambda : BalmerWavelengths())
        if (SpectrumColumn(lambda, s.Low, s.High, width) == column) return true;
    return false;
}

}  // namespace

TColor SpectrumColumnColor(const TSpectrumSettings& s, int column, int width)
{
    // For Emission the columns without a line turn black; for a kind other than Visible and
    // Emission, those with one.
    if (s.Kind != TSpectrumKind::Visible && Marked(s, column, width) != (s.Kind == TSpectrumKind::Emission))
        return clBlack;
    return WavelengthToColor(s.Low + static_cast<double>(s.High - s.Low) * column / width);
}

std::vector<TSpectrumMark> SpectrumMarks(const TSpectrumSettings& s, int width)
{
    std::vector<TSpectrumMark> marks;
    if (!s.ShowInterval || s.Interval <= 0) return marks;
    const bool darkOnLight = s.Kind != TSpectrumKind::Emission;
    // Starts at the multiple at or below Low, so the first mark can lie outside the strip: Low 385
    // with interval 50 starts at 350.
    for (int b = s.Low / s.Interval * s.Interval; b <= s.High; b += s.Interval) {
        int x = static_cast<int>(std::nearbyint(static_cast<double>(width) * (b - s.Low) / (s.High - s.Low)));
        if (s.PhotoPlate) x = width - x - 1;
        marks.push_back({x, b, darkOnLight && b >= 470 && b <= 620 ? clBlack : clWhite});
    }
    return marks;
}

void DrawSpectrum(DeviceCanvas& canvas, const TSpectrumSettings& s)
{
    const int w = canvas.Width(), h = canvas.Height();
    for (int i = 0; i < w; ++i) {
        canvas.Brush.Color = SpectrumColumnColor(s, i, w);
        canvas.Brush.Style = TBrushStyle::Solid;
        const int x = s.PhotoPlate ? w - 1 - i : i;
        canvas.FillRect({x, 0, x + 1, h});
    }
    canvas.Font.Size = 8;
    canvas.Brush.Style = TBrushStyle::Clear;
    const int top = h * 8 / 10;
    for (const TSpectrumMark& m : SpectrumMarks(s, w)) {
        canvas.Pen.Color = m.Color;
        canvas.Font.Color = m.Color;
        canvas.MoveTo(m.X, h - 1);
        canvas.LineTo(m.X, top);
        const std::string text = std::to_string(m.Value);
        canvas.TextOut(m.X - canvas.TextWidth(text) / 2, top - canvas.TextHeight(text), text);
    }
}

void TSpectrumSettings::LowChanged()
{
    // Keeps the range at 10 or more by moving the other end: Low 695 with High 700 makes High 705.
    if (High - Low < 10) High = Low + 10;
    RangeChanged();
}

void TSpectrumSettings::HighChanged()
{
    if (High - Low < 10) Low = High - 10;
    RangeChanged();
}

void TSpectrumSettings::RangeChanged()
{
    const int range = High - Low;
    struct TStep {
        int Upto, Interval;
    };
    static const TStep steps[] = {{2, 0}, {10, 1}, {20, 5}, {100, 10}, {800, 50}};
    Interval = 0;
    // The first bound that holds wins: a range of 300 gives 50. Above 800 the interval stays 0,
    // and SpectrumMarks then returns no marks.
    for (const TStep& step : steps)
        if (range <= step.Upto) {
            Interval = step.Interval;
            break;
        }
    // Integer steps round down to a multiple of 5: a range of 300 gives 12, then 10; one below 125
    // gives 0.
    IntervalMin = range * 4 / 100 / 5 * 5;
}

std::string SpectrumColorText(TColor color)
{
    return "R=" + std::to_string(GetRValue(color)) + "  G=" + std::to_string(GetGValue(color)) +
           "  B=" + std::to_string(GetBValue(color));
}
