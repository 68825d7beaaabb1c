#pragma once
// The partial-dispersion glass diagram of the refractor designers: the
// Abbe number against the relative partial dispersion of their lens
// glasses, high Abbe numbers on the left and high partial dispersions at
// the top, the extreme glasses on opposite corners of a square. Glass 1 is
// a red square, glass 2 a blue one and glass 3 a green one, joined by
// lines and named above; a pair of little partial-dispersion difference
// (little secondary spectrum) shows as a flat line. The read-out names the
// glass under the pointer or gives the Abbe number and partial dispersion
// of a glass at that point.
#include <span>
#include <string>

#include "base/Color.h"
#include "graphics/DeviceCanvas.h"
#include "teldesign/LensGlass.h"

struct TPVDiagramLayout {
    int Size;         // of the square picture
    int BoxRight;     // the frame runs from (10, 10) to (BoxRight, BoxRight)
    int Span;         // pixels from the extreme glasses to each other, each way
    int Base;         // y of the lowest partial dispersion (x 25 is the highest Abbe number)
    int ReadoutLast;  // the last pixel inside the frame for the read-out, each way
    int PWidth, PDecimals;  // of the read-out's partial dispersion
};

inline constexpr TPVDiagramLayout DoubletPVLayout{138, 125, 80, 120, 123, 6, 5};
inline constexpr TPVDiagramLayout TripletPVLayout{160, 150, 100, 140, 148, 5, 4};

// The glasses' colours, in glass order (a diagram of more glasses, all
// glasses of a catalog, repeats them).
inline constexpr TColor PVGlassColors[] = {RGB(255, 0, 0), RGB(0, 0, 255), RGB(0, 128, 0)};
inline constexpr TColor PVGlassColor(size_t glass) { return PVGlassColors[glass % 3]; }

// The diagram's scales (Singles), as its drawing set them. Glasses that
// all share an Abbe number (or a partial dispersion) have no scale on that
// axis (0): they sit in the middle of the square's side, and the read-out
// gives the value they share.
struct TPVScale {
    float Vmin = 0, Vmax = 0, Pmin = 0, Pmax = 0;
    float Sx = 0, Sy = 0;  // pixels per Abbe number and per unit of partial dispersion
};

TPVScale PVScaleOf(const TPVDiagramLayout& layout, std::span<const TLensGlass> glasses);
// A glass's point in the picture.
TPoint PVPoint(const TPVDiagramLayout& layout, const TPVScale& scale, const TLensGlass& glass);

// The whole picture on a canvas of the layout's size (the designers draw
// two or three glasses, in lens order); its scales.
TPVScale DrawPVDiagram(DeviceCanvas& canvas, const TPVDiagramLayout& layout, std::span<const TLensGlass> glasses);

// The read-out for the pointer at (x, y) over a pixel of that colour.
std::string PVReadout(const TPVDiagramLayout& layout, const TPVScale& scale, std::span<const TLensGlass> glasses,
                      int x, int y, TColor pixel);
