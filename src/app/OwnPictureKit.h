#pragma once
// The strokes the program's own pictures are made of: their colours, plot
// frames, curves, spots, small wavefront maps, lenses and rays, each a few
// pixels of a 16 x 16 picture.
#include <functional>
#include <vector>

#include "app/OwnPictures.h"

namespace ownpic {

inline constexpr TColor Ink = RGB(46, 52, 54);  // outlines
inline constexpr TColor Grey = RGB(136, 138, 133);
inline constexpr TColor LightGrey = RGB(186, 189, 182);
inline constexpr TColor Glass = RGB(170, 205, 245);  // lens glass
inline constexpr TColor GlassRim = RGB(32, 74, 135);
inline constexpr TColor Red = RGB(204, 0, 0);
inline constexpr TColor Green = RGB(78, 154, 6);
inline constexpr TColor Blue = RGB(52, 101, 164);
inline constexpr TColor Orange = RGB(245, 121, 0);
inline constexpr TColor Violet = RGB(117, 80, 123);
inline constexpr TColor Yellow = RGB(237, 212, 0);
inline constexpr TColor Night = RGB(20, 24, 40);  // the dark ground of diffraction pictures

// One of the pictures and what draws it.
struct TOwnDrawing {
    TOwnPicture Picture;
    void (*Draw)(DeviceCanvas&);
};

void Pen(DeviceCanvas& c, TColor color, int width = 1);
void Fill(DeviceCanvas& c, TColor color);  // solid brush
void Line(DeviceCanvas& c, int x0, int y0, int x1, int y1);
// A filled box [x0, x1) x [y0, y1) in Color without outline.
void Box(DeviceCanvas& c, int x0, int y0, int x1, int y1, TColor color);
// A filled circle of radius R around (x, y), outlined in Rim (or none when
// Rim equals Color).
void Disk(DeviceCanvas& c, int x, int y, int r, TColor color, TColor rim);

// The L of a plot frame: the y axis at x 1 and the x axis at y 14.
void PlotFrame(DeviceCanvas& c);
// The curve y = F(x) over the columns x0 .. x1 (F gives pixel rows).
void Curve(DeviceCanvas& c, TColor color, int x0, int x1, const std::function<double(double)>& f);
// A curve through the given points.
void Path(DeviceCanvas& c, TColor color, const std::vector<TPoint>& points);

// A spot of ray hits of radius R around (x, y): a centre and a ring of
// points in the colours of three wavelengths.
void Spot(DeviceCanvas& c, int x, int y, int r);
// A wavefront map of radius R around (x, y): rings from blue to red.
void MiniMap(DeviceCanvas& c, int x, int y, int r);
// A bright diffraction peak of radius R around (x, y) on the dark ground.
void Airy(DeviceCanvas& c, int x, int y, int r);
// A peak of Height pixels and half-width W standing on row Base at column X.
void Peak(DeviceCanvas& c, TColor color, int x, int base, int height, double w);

// A biconvex lens of width W around the column X, from Top to Bottom.
void LensShape(DeviceCanvas& c, int x, int w, int top, int bottom);
// The optical axis across the picture at row Y.
void Axis(DeviceCanvas& c, int y = 8);
// A mirror test's disk of the mirror: outlined, its inside left to Paint.
void MirrorDisk(DeviceCanvas& c, TColor ground);

}  // namespace ownpic

// The drawings of each family, searched by DrawOwnPicture.
const std::vector<ownpic::TOwnDrawing>& AnalysisDrawings();
const std::vector<ownpic::TOwnDrawing>& ToolDrawings();
