#pragma once
// Display colours of wavelengths and of positions on the visible spectrum
// (0 = 380 nm, 1 = 780 nm), colour blending, and the way back from a colour
// to its spectrum position or channel ratio. Pure functions.
#include <cstdint>

#include "base/Color.h"

// Channel intensities of a wavelength in nm; all 0 outside 380 .. 780.999.
void WavelengthToRGB(uint8_t& r, uint8_t& g, uint8_t& b, double lambda);
TColor WavelengthToColor(double lambda);

// WavelengthToColor(380 + 400 pos) for 0 <= pos <= 1, black otherwise.
TColor SpectrumColor(double pos);

// The smallest k / 10000 (k = 1 .. 10000) whose SpectrumColor is exactly
// color; 0 when there is none.
double SpectrumPosOfColor(TColor color);

// color1 for t <= 0, color2 for t >= 1, else each channel mixed and rounded
// (halves to even).
TColor BlendColors(TColor color1, TColor color2, double t);

// Channel of color over the same channel of ref: red when ref has red, else
// green, else blue; 0 for a black ref.
double ColorRatio(TColor color, TColor ref);

// One channel byte of a level 0..1 and an intensity factor (gamma 0.8).
uint8_t SpectrumChannelValue(double level, double factor);
