/*
 * Computes the display colour of a wavelength from a table of bands, in which each channel is
 * constant or a linear ramp, then dims it towards the ends of the range and applies a gamma.
 * SpectrumColor maps a position to a wavelength and runs that path; SpectrumPosOfColor goes back
 * by trying positions in turn, so it finds exact colours only.
 */
#include "base/SpectrumLib.h"

#include <array>
#include <cmath>

namespace {

// A channel level over a band: (lambda - Origin) / Span, or the constant
// Origin when Span is 0.
struct TLevel {
    double Origin;
    double Span;
    double At(double lambda) const { return Span == 0 ? Origin : (lambda - Origin) / Span; }
};

constexpr TLevel Off{0, 0};
constexpr TLevel Full{1, 0};

// Bands by the whole nanometres of the wavelength.
struct TBand {
    int First, Last;
    TLevel Red, Green, Blue;
};

// A negative Span gives a falling ramp: red {440, -60} is 1 at 380 nm and reaches 0 at 440 nm,
// where the next band has it off.
constexpr std::array<TBand, 6> Bands = {{
    {380, 439, {440, -60}, Off, Full},
    {440, 489, Off, {440, 50}, Full},
    {490, 509, Off, Full, {510, -20}},
    {510, 579, {510, 70}, Full, Off},
    {580, 644, Full, {645, -65}, Off},
    {645, 780, Full, Off, Off},
}};

// Intensity falls to 0.3 towards both ends of the visible range.
double IntensityFactor(double n, double lambda)
{
    // n selects the range and lambda gives the value: 400 nm yields 0.3 + 0.7 * 20 / 40 = 0.65.
    if (n >= 380 && n <= 419) return 0.3 + 0.7 * (lambda - 380) / 40;
    if (n >= 420 && n <= 700) return 1;
    if (n >= 701 && n <= 780) return 0.3 + 0.7 * (780 - lambda) / 80;
    return 0;
}

uint8_t Round(double v) { return static_cast<uint8_t>(std::nearbyint(v)); }

}  // namespace

uint8_t SpectrumChannelValue(double level, double factor)
{
    if (level == 0) return 0;
    // Level 0.5 at factor 1 gives 255 * 0.574 = 146.5, rounded to 146.
    return Round(255 * std::pow(level * factor, 0.8));
}

void WavelengthToRGB(uint8_t& r, uint8_t& g, uint8_t& b, double lambda)
{
    r = g = b = 0;
    // Truncation closes the gaps between bands: 439.7 counts as 439 and stays in the first one.
    const double n = std::trunc(lambda);
    for (const TBand& band : Bands) {
        // Written as a negation so that NaN fails every band and stays black.
        if (!(n >= band.First && n <= band.Last)) continue;
        const double f = IntensityFactor(n, lambda);
        r = SpectrumChannelValue(band.Red.At(lambda), f);
        g = SpectrumChannelValue(band.Green.At(lambda), f);
        b = SpectrumChannelValue(band.Blue.At(lambda), f);
        return;
    }
}

TColor WavelengthToColor(double lambda)
{
    uint8_t r, g, b;
    WavelengthToRGB(r, g, b, lambda);
    return RGB(r, g, b);
}

TColor SpectrumColor(double pos)
{
    if (!(pos >= 0 && pos <= 1)) return clBlack;
    return WavelengthToColor(380 + 400 * pos);
}

double SpectrumPosOfColor(TColor color)
{
    // The first match wins: pure red fills 645 to 700 nm and gives 0.6625, its lower end.
    for (int k = 1; k <= 10000; ++k)
        if (SpectrumColor(k / 10000.0) == color) return k / 10000.0;
    return 0;
}

TColor BlendColors(TColor color1, TColor color2, double t)
{
    if (t <= 0) return color1;
    if (t >= 1) return color2;
    // t lies strictly between 0 and 1 here, so the mix cannot leave the byte range; 0 and 255 at
    // 0.5 give 127.5, rounded to 128.
    auto mix = [t](uint8_t a, uint8_t b) { return Round((1 - t) * a + t * b); };
    return RGB(mix(GetRValue(color1), GetRValue(color2)), mix(GetGValue(color1), GetGValue(color2)),
               mix(GetBValue(color1), GetBValue(color2)));
}

double ColorRatio(TColor color, TColor ref)
{
    if (GetRValue(ref) != 0) return static_cast<double>(GetRValue(color)) / GetRValue(ref);
    if (GetGValue(ref) != 0) return static_cast<double>(GetGValue(color)) / GetGValue(ref);
    if (GetBValue(ref) != 0) return static_cast<double>(GetBValue(color)) / GetBValue(ref);
    return 0;
}
