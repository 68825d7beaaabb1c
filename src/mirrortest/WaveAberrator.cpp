/*
 * Turns slider positions into a telescope pupil of complex phases, transforms it and paints the
 * intensity as a picture. MakePupilFunction must fill the grid before each RunWaveFFT, because the
 * transform and then the intensity overwrite the pupil in place. The phase screen, its offsets and
 * the palette are shared state, so a turbulence tick shows in a picture once the pupil has been
 * made and transformed again. The read-out goes the other way, from a pixel's colour back to a
 * display value.
 */
#include "mirrortest/WaveAberrator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "analysis/frame/KeyTable.h"
#include "base/FormatReal.h"
#include "base/SpectrumLib.h"

namespace {

constexpr double Pi = std::numbers::pi;
constexpr int Centre = WaveGridSize / 2;

// The pure colour each blended palette runs to from black.
TColor PureColor(TWavePalette palette)
{
    switch (palette) {
    case TWavePalette::Red: return RGB(255, 0, 0);
    case TWavePalette::Green: return RGB(0, 255, 0);
    case TWavePalette::Blue: return RGB(0, 0, 255);
    default: return clWhite;
    }
}

// The phase in radians at pupil radius t and angle theta, single precision.
struct TPhaseTerms {
    double Wdef, W3, W5, Wc, Wa, Wp, PhiC, PhiA;

    explicit TPhaseTerms(const TWaveControls& c)
        : Wdef(c.Defocus * WaveCoefficientStep), W3(c.LSA * WaveCoefficientStep), W5(c.HSA * WaveCoefficientStep),
          Wc(c.Coma * WaveCoefficientStep), Wa(c.Astig * WaveCoefficientStep), Wp(c.Pinch * WaveCoefficientStep),
          PhiC(c.ComaAngle * Pi / 180), PhiA(c.AstAngle * Pi / 180)
    {
    }

    float At(double t, double theta) const
    {
        const double t2 = t * t, t3 = t2 * t, t4 = t2 * t2;
        const double astig = std::cos(theta + PhiA);
        // The constants take the mean over the full pupil out of the two spherical terms: t^2 -
        // t^4 averages 1/6 over the unit disc. The W3 term spans exactly W3, since 4 (t^2 - t^4)
        // rises from 0 to 1 at t^2 = 1/2 and is 0 again at the rim.
        return static_cast<float>(Wc * (1.5 * t3 - t) * std::cos(theta - Pi / 2 + PhiC) + Wdef * t2 +
                                  4 * W3 * ((t2 - t4) - 1.0 / 6) + Wa * t2 * (astig * astig - 0.5) +
                                  W5 * (10 * t4 * t2 - 15 * t4 + 6 * t2 - 0.5) + 0.5 * Wp * t3 * std::sin(3 * theta));
    }
};

}  // namespace

void ResetWaveTurbulence(TWaveAberratorShared& shared, TRandomSource& random)
{
    BuildPhaseScreen(shared.Screen, random);
    shared.OffX = shared.OffY = 256;
    shared.DirX = shared.DirY = 1;
    shared.FftSign = 1;
}

void MakePupilFunction(TWaveGrid& grid, const TWaveControls& c, const TWaveAberratorShared& shared)
{
    const double r = c.Aperture, obstruction = c.Obstr * 0.01;
    const double tube = c.Tube * WaveCoefficientStep, amount = c.TrblAmount * 0.01;
    const TPhaseTerms phase(c);
    for (int u = 0; u < WaveGridSize; ++u)
        for (int v = 0; v < WaveGridSize; ++v) {
            const int du = u - Centre, dv = v - Centre;
            const auto t = static_cast<float>(std::sqrt(static_cast<double>(du * du + dv * dv)) / r);
            // Negated so that a NaN radius is dark too. The bounds are strict: even with no
            // obstruction the centre point, t = 0, fails 0 < t and stays 0.
            if (!(obstruction < t && t < 1)) {
                grid[u][v] = 0;
                continue;
            }
            const double x = du / r, y = dv / r;
            float k = phase.At(t, std::atan2(y + 1e-7, x + 1e-7));
            // 0.343 is 0.7 cubed, so this term grows from 0 at y = 0.3 to the full tube value at y
            // = 1; at y = 0.65 it is 0.35^3 / 0.343 = 1/8 of it.
            if (y > 0.3) k = static_cast<float>(k + tube * std::pow(y - 0.3, 3) / 0.343);
            if (c.Turbulence) {
                // The pupil covers 16 screen points to each side whatever its radius: with r = 20
                // and du = 10 the sample lies 8 points from OffX, at 264 for an offset of 256.
                const int p = static_cast<int>(std::nearbyint(16.0 * du / r)) + shared.OffX;
                const int q = static_cast<int>(std::nearbyint(16.0 * dv / r)) + shared.OffY;
                if (p > 0 && p < 512 && q > 0 && q < 512)
                    k = static_cast<float>(k + amount * shared.Screen.At(p, q) / 10 * Pi);
            }
            grid[u][v] = std::polar(1.0, static_cast<double>(k));
        }
}

void RunWaveFFT(TWaveGrid& grid, const TWaveAberratorShared& shared, TPixelImage& picture)
{
    WaveGridFFT(grid, shared.FftSign);
    double maximum = -1e9;
    for (TWaveRow& row : grid)
        for (std::complex<double>& z : row) {
            z = std::norm(z);
            maximum = std::max(maximum, z.real());
        }
    // One colour per display value: the palette of the display curve.
    std::array<uint32_t, 1001> colours;
    const auto& curve = WaveDisplayCurve();
    for (size_t i = 0; i < colours.size(); ++i)
        colours[i] = ColorToArgb(WavePaletteColor(shared.Palette, shared.Inverse, curve[i]));
    // The small addend keeps an all-dark pupil from dividing by zero; every index is then 0.
    const double scale = 1 / (maximum + 1e-5);
    if (picture.Width != WaveGridSize || picture.Height != WaveGridSize) picture = TPixelImage(WaveGridSize, WaveGridSize);
    for (int u = 0; u < WaveGridSize; ++u)
        for (int v = 0; v < WaveGridSize; ++v) {
            const double index = std::clamp(std::nearbyint(1000 * scale * grid[u][v].real()), 0.0, 1000.0);
            // Adding 64 modulo 128 puts the zero frequency, grid point (0, 0), at pixel (64, 64)
            // and wraps u = 127 round to 63.
            picture.At((u + Centre) % WaveGridSize, (v + Centre) % WaveGridSize) = colours[static_cast<size_t>(index)];
        }
}

void TurbulenceTick(const TWaveControls& c, TWaveAberratorShared& s)
{
    if (!c.Turbulence) return;
    // X moves at each tick, Y by one step when X turns. At speed 4 from 256, tick 32 reaches 384,
    // so DirX becomes -1 and OffY 260; the next tick brings X back to 380.
    s.OffX += c.TrblSpeed * s.DirX;
    if (s.OffX >= 383 || s.OffX <= 128) {
        s.DirX = -s.DirX;
        s.OffY += c.TrblSpeed * s.DirY;
    }
    if (s.OffY >= 383 || s.OffY <= 128) s.DirY = -s.DirY;
}

const std::array<double, 1001>& WaveDisplayCurve()
{
    static const std::array<double, 1001> curve = [] {
        std::array<double, 1001> g{};
        for (int i = 0; i <= 1000; ++i) {
            const double x = i / 1000.0;
            g[i] = x < 1 / (4.5 * 4.5) ? 4.5 * x : std::sqrt(x + 1e-6);
        }
        return g;
    }();
    return curve;
}

TColor WavePaletteColor(TWavePalette palette, bool inverse, double x)
{
    if (inverse) x = 1 - x;
    if (palette == TWavePalette::Rainbow) return SpectrumColor(x);
    return BlendColors(clBlack, PureColor(palette), x);
}

// Undoes WavePaletteColor in reverse order, the colour first and the inversion last. The result is
// the value after the display curve: half the maximum intensity reads about 0.7071.
double WaveReadout(TWavePalette palette, bool inverse, TColor pixel)
{
    const double x =
        palette == TWavePalette::Rainbow ? SpectrumPosOfColor(pixel) : ColorRatio(pixel, PureColor(palette));
    return inverse ? 1 - x : x;
}

std::string WaveReadoutText(double value) { return "I=" + FormatReal(0, 4, value) + " [Intensity]"; }

TWavePalette WavePaletteOfItem(int item)
{
    // The box's order is not the enum's, where Blue is 0 and Red is 2, so an item number can't
    // simply be cast. An item outside 0 .. 4, such as -1, gives Gray.
    static constexpr TWavePalette Items[] = {TWavePalette::Red, TWavePalette::Green, TWavePalette::Blue,
                                             TWavePalette::Gray, TWavePalette::Rainbow};
    return item >= 0 && item < 5 ? Items[item] : TWavePalette::Gray;
}

std::string WaveSliderHint(const char* label, int position) { return label + FormatRealDefault(position); }

std::string WaveAberratorKeyText()
{
    static constexpr TKeyLine Keys[] = {
        {"Escape", "Close window"},          {"Home", "Restore default"},      {"Up", "Increase aperture"},
        {"Down", "Decrease aperture"},       {"Right", "Increase defocus"},    {"Left", "Decrease defocus"},
        {"Ins", "Increase obstruction"},     {"Del", "Decrease obstruction"}, {"Space Bar", "Turbulence on/off"},
    };
    return BuildKeyTable(Keys);
}
