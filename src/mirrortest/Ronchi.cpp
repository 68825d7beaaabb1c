#include "mirrortest/Ronchi.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "analysis/frame/WindowDescriptor.h"
#include "base/FormatReal.h"
#include "base/SpectrumLib.h"
#include "core/CoreGlobals.h"
#include "core/Settings.h"
#include "graphics/GraphicsPrimitivesLibrary.h"

namespace {

struct TDiskShades {
    TColor Centre, Rim;
};

constexpr TDiskShades DiskPalettes[] = {
    {RGB(255, 0, 0), RGB(125, 0, 0)},       {RGB(0, 255, 0), RGB(0, 125, 0)},
    {RGB(0, 0, 255), RGB(0, 0, 125)},       {RGB(255, 255, 255), RGB(125, 125, 125)},
    {RGB(255, 225, 0), RGB(255, 185, 0)},
};

// The squares of one Ronchigram, all of half-size 2 at whole world
// coordinates: one drawn later at the same centre covers an earlier one
// entirely, so only the last at each centre is drawn, in the order of
// drawing. The picture is the same as with every square drawn (the lit
// disk alone would be 180,000 squares, most of them repeated).
class TSquareLayer {
public:
    TSquareLayer(double x0, double y0, int reach)
        : left_(std::lround(x0) - reach), bottom_(std::lround(y0) - reach), side_(2 * reach + 1),
          cells_(static_cast<size_t>(side_) * static_cast<size_t>(side_))
    {
    }

    void Add(long x, long y, TColor color)
    {
        const long i = x - left_, j = y - bottom_;
        if (i < 0 || j < 0 || i >= side_ || j >= side_) return;  // cannot happen within the pattern's reach
        cells_[static_cast<size_t>(j * side_ + i)] = {++order_, color};
    }

    void Draw(TPantoGraph& plot) const
    {
        std::vector<size_t> drawn;
        for (size_t k = 0; k < cells_.size(); ++k)
            if (cells_[k].Order) drawn.push_back(k);
        std::sort(drawn.begin(), drawn.end(), [&](size_t a, size_t b) { return cells_[a].Order < cells_[b].Order; });
        for (size_t k : drawn) {
            const long i = static_cast<long>(k) % side_, j = static_cast<long>(k) / side_;
            plot.FillSquare(cells_[k].Color, static_cast<double>(left_ + i), static_cast<double>(bottom_ + j), 2);
        }
    }

private:
    struct TCell {
        uint32_t Order = 0;
        TColor Color = 0;
    };
    long left_, bottom_, side_;
    std::vector<TCell> cells_;
    uint32_t order_ = 0;
};

// The lit disk: for the angles 0, 0.25, ... below 180 degrees and the radii
// rhoMax down to 1 outside the obstruction, a square on either side of the
// vertical diameter.
void AddLitDisk(TSquareLayer& layer, const TTestMirror& m, const TPatternPlace& at, long rhoMax, uint8_t palette)
{
    const double hole = (m.CO / 2) * (at.Size / m.D1);
    const long x0 = std::lround(at.X0), y0 = std::lround(at.Y0);
    for (float a = 0; a < 180; a += 0.25f) {
        const double rad = a * std::numbers::pi / 180;
        const double sa = std::sin(rad), ca = std::cos(rad);
        for (long rho = rhoMax; rho > 0; --rho) {
            if (!(hole < static_cast<double>(rho))) continue;
            const std::optional<TColor> c = LitDiskColor(palette, static_cast<double>(rho), static_cast<double>(rhoMax));
            if (!c) return;
            const long dx = std::lround(std::nearbyint(sa * static_cast<double>(rho)));
            const long y = y0 + std::lround(std::nearbyint(ca * static_cast<double>(rho)));
            layer.Add(x0 + dx, y, *c);
            layer.Add(x0 - dx, y, *c);
        }
    }
}

}  // namespace

bool RonchiSampleShadow(const TMirrorSample& s, const TGrating& grating)
{
    const double halfPeriod = 1.0 / (2.0 * grating.dL);
    const double k = std::trunc(std::abs(s.Across(grating.Orientation) / halfPeriod) + 0.5);
    const bool oddBand = std::fmod(k, 2.0) != 0;
    const bool oddFrequency = grating.dL % 2 != 0;
    return oddBand == oddFrequency;
}

TColor RonchiShadowColor(uint8_t palette)
{
    switch (palette) {
    case 0: return RGB(0, 0, 255);
    case 1: return RGB(0, 128, 0);
    case 2: return RGB(255, 0, 0);
    default: return clBlack;
    }
}

std::optional<TColor> LitDiskColor(uint8_t palette, double rho, double rhoMax)
{
    if (palette >= std::size(DiskPalettes)) return std::nullopt;
    return BlendColors(DiskPalettes[palette].Centre, DiskPalettes[palette].Rim, rho / rhoMax);
}

TTestMirror RonchiMirror() { return {Cfg.D1, Cfg.F1, Cfg.E1, static_cast<double>(Cfg.CO), Cfg.RonchiSrc}; }

TGrating CurrentGrating() { return {Cfg.dL, Cfg.RonchiGridDir}; }

TRonchi::TRonchi(TFrameHost& host) : TAnimatedTestWindow(WindowDescriptorOf("TFrmRonchi"), host) {}

TMirrorTestWindow::TInputs TRonchi::Inputs() const
{
    return {RonchiMirror(), Cfg.RonchiMode, Cfg.dF, Cfg.dFmax, Globals.RonchiTitle, "Ronchigram", 105};
}

std::string TRonchi::InputProblem(const TInputs& in) const
{
    // The half period 1 / (2 dL) needs a grating.
    if (Cfg.dL < MinGratingFrequency) return "The grating needs a frequency of 1 l/mm or more";
    return TMirrorTestWindow::InputProblem(in);
}

void TRonchi::DrawPattern(TPantoGraph& plot, const TInputs& in, const TPatternPlace& at, double shift)
{
    const TTestMirror& m = in.Mirror;
    const TGrating grating = CurrentGrating();
    const TColor shadow = RonchiShadowColor(Cfg.RonchiPalette);
    const long rhoMax = std::lround(std::nearbyint(at.Size * 0.5));
    TSquareLayer layer(at.X0, at.Y0, static_cast<int>(rhoMax) + 1);
    AddLitDisk(layer, m, at, rhoMax, Cfg.RonchiSrcPalette);
    const double s = at.Size / m.D1;
    ForEachMirrorSample(m, shift, [&](const TMirrorSample& sample) {
        if (!RonchiSampleShadow(sample, grating)) return;
        // The shadows' rows are drawn at 0.98 of the disk's scale.
        layer.Add(std::lround(std::nearbyint(at.X0 + s * sample.U)), std::lround(std::nearbyint(at.Y0 + 0.98 * s * sample.V)),
                  shadow);
    });
    layer.Draw(plot);
}

void TRonchi::DrawTestInfo(TPantoGraph& info, const TInputs& in)
{
    info.StrokeText("Grating Frequence    : " + FormatReal(4, 0, Cfg.dL) + " l/mm", clBlack, 10, 25, 6, 0);
    // dF as the patterns left it: 0 after the seven of Through mode.
    info.StrokeText("Grating Defocus     : " + FormatReal(8, 3, Cfg.dF), clBlack, 350, 65, 6, 0);
    if (in.Mode == 1) info.StrokeText("Maximal Defocus +/- : " + FormatReal(8, 3, in.MaxShift), clBlack, 350, 55, 6, 0);
    else info.StrokeText(ShiftLocationText(in.Shift), clBlack, 350, 55, 6, 0);
}

void TRonchi::ClearShift() { Cfg.dF = 0; }

bool TRonchi::HandleKey(TPlotKey key)
{
    if (key != TPlotKey::Insert) return RonchiKey(key);
    StartAnimation();
    return false;  // the animation ends with a drawing
}

TTestAnimation TRonchi::Animation() const { return {&Cfg.dF, Cfg.dFmax, Cfg.dFi, Cfg.RAnimSeqName}; }

std::string TRonchi::AnimationCaption() const
{
    return "Ronchigram Animation   Defocus dF=" + FormatReal(6, 2, Cfg.dF) + " [mm]";
}

bool RonchiKey(TPlotKey key)
{
    switch (key) {
    case TPlotKey::Back: Cfg.RonchiMode = Cfg.RonchiMode == 0 ? 1 : 0; return true;
    case TPlotKey::Space: {
        // Blue, Green, Red, Gray, True and Blue again.
        constexpr uint8_t next[] = {3, 0, 1, 4, 2};
        Cfg.RonchiSrcPalette = Cfg.RonchiSrcPalette < std::size(next) ? next[Cfg.RonchiSrcPalette] : 2;
        return true;
    }
    case TPlotKey::End: Cfg.dF = Cfg.dFmax; return true;
    case TPlotKey::Home:
        Cfg.dF = 0;
        Cfg.dL = 10;
        Cfg.dFmax = 3;
        Cfg.RayDensity = 2;
        Cfg.RonchiMode = 0;
        Cfg.RonchiGridDir = 1;
        Cfg.RonchiPalette = 6;
        Cfg.RonchiSrcPalette = 3;
        return true;
    case TPlotKey::Left: Cfg.dF -= 0.05f; return true;
    case TPlotKey::Right: Cfg.dF += 0.05f; return true;
    // The half period needs a grating: the frequency stays within the dialog's range.
    case TPlotKey::Up:
    case TPlotKey::Down: {
        const int32_t dL = std::clamp(Cfg.dL, MinGratingFrequency, MaxGratingFrequency) + (key == TPlotKey::Up ? 1 : -1);
        Cfg.dL = std::clamp(dL, MinGratingFrequency, MaxGratingFrequency);
        return true;
    }
    case TPlotKey::Delete:
    case TPlotKey::PageUp:
    case TPlotKey::PageDown: return true;
    default: return false;
    }
}
