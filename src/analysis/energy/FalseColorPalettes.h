#pragma once
// The false-colour palettes of the wavefront maps and the FFT PSF windows,
// by the index the palette settings store: 0 "Blue", 1 "Green", 2 "Red",
// 3 "Gray", 4 "True" (the wavelength's display colour), 5 "Rainbow". A
// value t from 0 to 1 is blended from black to the palette's full colour,
// or for Rainbow taken from the spectrum (SpectrumColor); any other index
// gives black. The way back from a colour to t serves the cursor read-outs.
//
// The PSF painters add a brightness table: a normalised intensity x (0..1,
// in thousandths) becomes sqrt(x) with a linear toe, so that the faint
// rings of a PSF show.
#include <array>
#include <cstdint>

#include "base/Color.h"

enum : uint8_t { paletteBlue, paletteGreen, paletteRed, paletteGray, paletteTrue, paletteRainbow };
inline constexpr int32_t PaletteCount = 6;
// The items of the dialogs' "Color Palette" lists, by index.
inline constexpr std::array<const char*, PaletteCount> PaletteNames = {"Blue", "Green", "Red", "Gray", "True", "Rainbow"};

// The colour of t = 1 for the blended palettes 0..4 (the wavelength colour
// for True); black for Rainbow and any other index.
TColor PaletteFullColor(uint8_t palette, TColor wavelengthColor);

// The colour of t; t is not clamped here (the blend and the spectrum give
// their end colours, or black beyond the spectrum's ends).
TColor OpdPaletteColor(uint8_t palette, double t, TColor wavelengthColor);

// t of a colour of the palette: the channel ratio to the full colour, or
// the colour's position in the spectrum for Rainbow; 0 for other indexes.
double OpdPaletteRatio(uint8_t palette, TColor color, TColor wavelengthColor);

// The colour of a PSF brightness t: 1 - t with the inverse scale, clamped
// to 0..1, then the palette.
TColor PSFPaletteColor(double t, uint8_t palette, bool inverseScale, TColor wavelengthColor);

// Brightness of the normalised intensity i / 1000, i = 0 .. 1000:
// (x + 1e-6)^0.5 for x >= 1 / 4.5^2, 4.5 x below (the branches meet at
// x = 1 / 20.25).
inline constexpr int32_t PSFLookupSteps = 1000;
using TPSFLookup = std::array<double, PSFLookupSteps + 1>;
const TPSFLookup& PSFLookupTable();

// The colour of every entry of the brightness table for one palette, the
// table a PSF is painted from.
using TPSFColorTable = std::array<TColor, PSFLookupSteps + 1>;
TPSFColorTable PSFColorTable(uint8_t palette, bool inverseScale, TColor wavelengthColor);
