#pragma once
// The light spectrum tool's picture: a strip of the spectrum between two
// wavelengths, as visible light, as the hydrogen emission lines on black or
// as the hydrogen absorption lines on the spectrum; mirrored in photo plate
// order, and marked at a regular interval.
#include <array>
#include <string>
#include <vector>

#include "base/Color.h"

class DeviceCanvas;

enum class TSpectrumKind { Visible, Emission, Absorption };

inline constexpr int SpectrumWidth = 600;
inline constexpr int SpectrumHeight = 50;

struct TSpectrumSettings {
    int Low = 380;   // nm
    int High = 780;  // nm
    TSpectrumKind Kind = TSpectrumKind::Visible;
    bool PhotoPlate = false;
    bool ShowInterval = false;  // the "Interval every " check box
    int Interval = 50;          // nm; 0 hides the interval controls
    int IntervalMin = 15;

    // A changed Low or High: the other end moves to keep 10 nm between
    // them, then the interval and its minimum follow the range.
    void LowChanged();
    void HighChanged();

private:
    void RangeChanged();
};

// The Balmer lines of hydrogen, n = 3 to 9, in nm: n² 364.7054 / (n² - 4).
const std::array<double, 7>& BalmerWavelengths();

// The picture column of a wavelength, rounded, for a picture Width wide;
// it may lie outside the picture.
int SpectrumColumn(double lambda, int low, int high, int width);

// The colour of picture column i (before the photo plate mirror).
TColor SpectrumColumnColor(const TSpectrumSettings& s, int column, int width);

struct TSpectrumMark {
    int X;          // picture column of the mark (may lie outside the picture)
    int Value;      // nm
    TColor Color;   // of line and text
};
// The interval marks, when the interval is on and above 0.
std::vector<TSpectrumMark> SpectrumMarks(const TSpectrumSettings& s, int width);

// The whole picture on the canvas.
void DrawSpectrum(DeviceCanvas& canvas, const TSpectrumSettings& s);

// "R=255  G=0  B=0".
std::string SpectrumColorText(TColor color);
