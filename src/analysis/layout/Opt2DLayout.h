#pragma once
// The lens section of the 2D optical layout window: element outlines with
// their edges, the flat stop's marks, the real rays of every active field
// and wavelength traced through the window's design copy, the ray legend,
// the wavelength list and the window's own texts of the title strip and
// the information block.
//
// It draws on the five plotting canvases of a plotter window (title strip,
// plot area, information block, design block, legend area) after the frame
// has boxed them and given them their world windows; the plot area gets
// its world window here. The frame adds what every plotter picture
// carries: the design title and the ENPD, FOCL, BFL and FN lines of the
// information block and the design block (designer at (10, 85), file at
// (10, 65), date at (10, 50)).
//
// Settings read: Nr, OZScale, ShowRays, ShowElements, OL2DColorBy,
// ShowDlg with selection slot 43, and the surface range FirstSurface ..
// LastSurface of the core globals (1-based surface numbers of the design).
// The ray-sampling globals and the pupil pattern are put back afterwards.
#include <cstdint>
#include <string>
#include <vector>

#include "graphics/GraphicsPrimitivesLibrary.h"

class TDsgDataObj;

inline constexpr int Opt2DLayoutSlot = 43;
inline constexpr const char* Opt2DLayoutTitle = "Optical 2D Layout";

struct TOpt2DLayoutViews {
    TPantoGraph& Title;   // x 0 .. 250, y 0 .. 10
    TPantoGraph& Plot;    // world window set by the drawing (millimetres)
    TPantoGraph& Info;    // x 0 .. 1000, y 0 .. 100
    TPantoGraph& Legend;  // x 0 .. 640, y 0 .. 420
};

// The axial extent of the drawing and the plot area's world window.
struct TLayout2DExtent {
    double T = 0;      // total length: the sum of the thicknesses after surface 1, or the longest when longer
    double Scale = 0;  // the scale factor in force (OZScale, 0.3 for 0)
    double Extra = 0;  // length added in front for small scale factors
    double XMin = 0, XMax = 0, YMin = 0, YMax = 0;
    bool DefaultExtent = false;  // T is 0: the window is that of the longest thickness
};

// A design whose thicknesses sum to 0 gets the window of its longest
// thickness (a mirror folding back to surface 1), or of a system 100 mm
// long when every thickness is 0, instead of a window without height.
inline constexpr double DefaultLayoutLength = 100;

TLayout2DExtent Layout2DExtent(const TDsgDataObj& design, float ozScale);

// A profile point or ray point of the section: axial position and height, mm.
struct TSectionPoint {
    double Z = 0, Y = 0;
};

// One polyline of the section in its colour.
struct TSectionCurve {
    std::vector<TSectionPoint> Points;
    TColor Color = clBlack;
    int Tag = 0;  // the field or wavelength the ray belongs to
};

// Axial position of each surface's vertex: surface 1 at 0, then the
// thicknesses summed (the object distance is not part of the section).
std::vector<double> SectionVertexPositions(const TDsgDataObj& design);

// The outlines of surfaces first .. last (the flat stop as its single rim
// point) with the edges of the elements: the curve of a surface that glass
// follows takes the rim points of that surface at both ends of the next
// surface's curve.
std::vector<TSectionCurve> SectionElements(const TDsgDataObj& design, int first, int last);

// The pupil heights of the Nr rays of one field and wavelength, in the
// order they are traced: the chief ray (odd Nr), the upper rays from
// +D/2, the lower ones from -D/2.
std::vector<double> SectionRayHeights(int nr, double epd);

// The traced rays of every active field and wavelength through surfaces
// first .. last; a ray the trace loses at a surface is left out.
std::vector<TSectionCurve> SectionRays(TDsgDataObj& design, int first, int last);

// The whole drawing of the window (steps after the frame's boxes).
void DrawOpt2DLayout(const TOpt2DLayoutViews& v, TDsgDataObj& design);

// The caption while the mouse is at canvas pixel (x, y) over the picture:
// the numbered caption with "Z=" and "Y=" of the plot area's world point,
// or the numbered caption alone outside the plot area.
std::string Opt2DLayoutReadout(const std::string& numberedCaption, const TPantoGraph& plot, int x, int y);
