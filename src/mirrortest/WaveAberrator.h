#pragma once
// The wave aberrator's computation: the pupil function of a telescope of
// chosen aberrations on the 128 x 128 grid ("Make PPS"), its transform and
// the normalised intensity painted through the display curve and a palette
// ("Run FFT"), the drifting turbulence, the intensity read-out and the
// slider texts. One set of shared values serves every window (see
// AberratorState.h); each window keeps its own slider positions.
#include <array>
#include <cstdint>
#include <string>

#include "base/Color.h"
#include "base/PixelImage.h"
#include "mirrortest/PhaseScreen.h"
#include "mirrortest/WaveFFT.h"

class TRandomSource;

// One slider step of an aberration is a tenth of a wave, in radians.
inline constexpr double WaveCoefficientStep = 0.6283185;

// The slider positions of one window.
struct TWaveControls {
    int Aperture = 20;  // pupil radius in grid points, 5 .. 50
    int Obstr = 0;      // obstruction in hundredths, 0 .. 51
    int Defocus = 0;    // -51 .. 51
    int LSA = 0, HSA = 0, Coma = 0, Astig = 0, Pinch = 0, Tube = 0;  // -21 .. 21
    int ComaAngle = 180, AstAngle = 180;                              // degrees, 0 .. 360
    int TrblSpeed = 4;   // drift per tick, 2 .. 20
    int TrblAmount = 5;  // hundredths, 0 .. 20
    bool Turbulence = false;
};

enum class TWavePalette : uint8_t { Blue, Green, Red, Gray, Rainbow };

// What all wave aberrator windows share.
struct TWaveAberratorShared {
    TPhaseScreen Screen;
    int OffX = 256, OffY = 256;  // the screen point under the pupil centre
    int DirX = 1, DirY = 1;
    int FftSign = 1;
    TWavePalette Palette = TWavePalette::Gray;
    bool Inverse = false;
};

// A new window: a new phase screen, the sample window back in the middle.
void ResetWaveTurbulence(TWaveAberratorShared& shared, TRandomSource& random);

// Make PPS: the unit-amplitude pupil function, 0 outside obstruction < t < 1.
void MakePupilFunction(TWaveGrid& grid, const TWaveControls& c, const TWaveAberratorShared& shared);

// Run FFT: the transform of the pupil, then the intensity scaled to just
// under 1 with the zero frequency in the middle, through the display curve
// and the palette into a 128 x 128 picture. The grid keeps the intensity.
void RunWaveFFT(TWaveGrid& grid, const TWaveAberratorShared& shared, TPixelImage& picture);

// The timer's drift of the sample window (only with turbulence on).
void TurbulenceTick(const TWaveControls& c, TWaveAberratorShared& shared);

// The display curve G[0..1000]: straight from 0 (slope 4.5) up to 1/20.25,
// then the square root.
const std::array<double, 1001>& WaveDisplayCurve();

// The palette colour of a display value 0 .. 1.
TColor WavePaletteColor(TWavePalette palette, bool inverse, double x);
// The displayed brightness a pixel of that colour shows, and the status
// bar's text of it ("I=0.1234 [Intensity]").
double WaveReadout(TWavePalette palette, bool inverse, TColor pixel);
std::string WaveReadoutText(double value);

// The palette of the "Color Palette" box's item ("Red", "Green", "Blue",
// "Gray", "Rainbow").
TWavePalette WavePaletteOfItem(int item);

// A slider's hint: its label and its position as FormatRealDefault.
std::string WaveSliderHint(const char* label, int position);

// The Key Preview text.
std::string WaveAberratorKeyText();
