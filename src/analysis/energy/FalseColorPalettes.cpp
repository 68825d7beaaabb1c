/*
 * Turns brightness values into palette colours and palette colours back into values. PSFColorTable
 * chains the shared brightness lookup with PSFPaletteColor, which inverts and clamps before
 * OpdPaletteColor picks the spectrum or the blend from black.
 */
#include "analysis/energy/FalseColorPalettes.h"

#include <algorithm>
#include <cmath>

#include "base/SpectrumLib.h"

TColor PaletteFullColor(uint8_t palette, TColor wavelengthColor)
{
    switch (palette) {
    case paletteBlue: return RGB(0, 0, 255);
    case paletteGreen: return RGB(0, 255, 0);
    case paletteRed: return RGB(255, 0, 0);
    case paletteGray: return RGB(255, 255, 255);
    case paletteTrue: return wavelengthColor;
    default: return clBlack;
    }
}

TColor OpdPaletteColor(uint8_t palette, double t, TColor wavelengthColor)
{
    if (palette == paletteRainbow) return SpectrumColor(t);
    if (palette > paletteRainbow) return clBlack;
    return BlendColors(clBlack, PaletteFullColor(palette, wavelengthColor), t);
}

double OpdPaletteRatio(uint8_t palette, TColor color, TColor wavelengthColor)
{
    if (palette == paletteRainbow) return SpectrumPosOfColor(color);
    if (palette > paletteRainbow) return 0;
    return ColorRatio(color, PaletteFullColor(palette, wavelengthColor));
}

TColor PSFPaletteColor(double t, uint8_t palette, bool inverseScale, TColor wavelengthColor)
{
    // Inverted before the clamp: the lookup ends at sqrt(1.000001), just above 1, so 1 - t falls
    // just below 0 and is clamped to 0.
    if (inverseScale) t = 1 - t;
    return OpdPaletteColor(palette, std::clamp(t, 0.0, 1.0), wavelengthColor);
}

const TPSFLookup& PSFLookupTable()
{
    // Built on the first call and shared from then on, so the returned reference stays valid.
    static const TPSFLookup table = [] {
        TPSFLookup t{};
        for (int32_t i = 0; i <= PSFLookupSteps; ++i) {
            const double x = static_cast<double>(i) / PSFLookupSteps;
            // At i = 49, x = 0.049 is below 1 / 20.25 (about 0.0494) and gives 0.2205; i = 50
            // takes the root, about 0.2236.
            t[static_cast<size_t>(i)] = x >= 1 / (4.5 * 4.5) ? std::sqrt(x + 1e-6) : 4.5 * x;
        }
        return t;
    }();
    return table;
}

TPSFColorTable PSFColorTable(uint8_t palette, bool inverseScale, TColor wavelengthColor)
{
    TPSFColorTable colors{};
    const TPSFLookup& brightness = PSFLookupTable();
    for (size_t i = 0; i < colors.size(); ++i)
        colors[i] = PSFPaletteColor(brightness[i], palette, inverseScale, wavelengthColor);
    return colors;
}
