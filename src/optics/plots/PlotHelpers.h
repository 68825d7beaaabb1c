#pragma once
// The small helpers that every plot window uses around its curves: a
// rounded scale value for axes and scale bars, the pen style of a
// wavelength, the defocus column texts, the scale-value texts, the names of
// the scale units and markers, and the framed background of a plot area.
#include <cstdint>
#include <string>

#include "graphics/DeviceCanvas.h"

class TPantoGraph;

// A round value near X for a scale: the integer part of X, raised to the
// next of 2.5, 5, 10 (one digit), 25, 50, 75, 100 (two digits), a multiple
// of 50 (three digits) or of 1000 (four digits); values up to 1 go to 0.25,
// 0.5 or 1; five digits and more, and values <= 0, keep their integer part.
double NiceScaleValue(double X);

// Pen style of wavelength slot index: 1 dotted, 2 dashed, 3 dash-dot,
// 4 dash-dot-dot, any other slot solid.
TPenStyle GetWavelengthPenStyle(int32_t index);

// The defocus of through-focus column 1..5 (-1, -0.5, 0, +0.5, +1 times
// maxDefocus) as FormatRealDefault; 0 for any other column.
std::string GetDefocusText(int column, double maxDefocus);

// A scale value in unit kind 0 micrometres (1 decimal), 1 millimetres
// (4 decimals) or 2 Airy disks (1 decimal), trimmed; empty for other kinds.
std::string FormatScaleValue(uint8_t unitKind, double value);

// "microns", "millimeters", "AD"; empty for other kinds.
std::string ScaleUnitsName(uint8_t kind);

// Name of the scale marker of the spot diagrams; kinds 6 and 7 carry the
// Airy disk diameter of the current design and the user limit in microns.
std::string ScaleMarkerName(uint8_t kind);

// The nearest whole pixel, halves to even; EOverflow for values no picture
// can hold.
int RoundPixel(double v);

// A rectangle over the unit square of the canvas's world window: outlined
// in color through the colour mode, filled with the canvas's brush. Drawn
// before the world window is set, it frames the whole viewport.
void FillPlotArea(TPantoGraph& canvas, TColor color);
