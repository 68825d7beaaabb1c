#pragma once
// TPantoGraph, the plotting canvas of the plot windows: a rectangle of world
// coordinates (the window, y pointing up) mapped onto a part of a
// DeviceCanvas (the viewport, given as fractions of the canvas), lines
// clipped to the window, a black-background colour mode, and the stroke
// font, markers and filled shapes that plots write with.
//
// Device coordinates: pixel column X from the canvas's left edge, pixel row
// Y counted upward from the bottom row; the canvas row of a device point is
// DeviceMaxY - Y. They are the canvas's device pixels, finer than its
// picture pixels on a picture for a screen of device pixel ratio 2. The
// object reads the canvas size once, when it is made: a plot makes new
// objects for every drawing of its picture.
#include <cstdint>
#include <string>

#include "base/Exceptions.h"
#include "graphics/DeviceCanvas.h"
#include "graphics/GraphicsMathLibrary.h"
#include "graphics/StrokeFont.h"

class EGraphicsError : public Exception {
public:
    using Exception::Exception;
};

class TPantoGraph {
public:
    explicit TPantoGraph(DeviceCanvas& canvas);

    // 0 colours unchanged, 1 black and white swapped, 2 pen and brush
    // colour changes ignored. Plots write it from their black-background option.
    uint8_t ColorMode = 0;

    // Set-up. Bad bounds show the error box and raise EGraphicsError; the
    // object then keeps its previous window and viewport.
    void SetWindow(double xMin, double xMax, double yMin, double yMax);
    void SetViewport(double xMin, double xMax, double yMin, double yMax);
    void SetClipping(bool on) { clipping_ = on; }
    void SetRelative(bool on) { relative_ = on; }
    void SetProjection(uint8_t mode) { projection_ = mode; }
    void SetCoordMode(uint8_t mode) { coordMode_ = mode; }
    void ResetTransform(int kind);
    // Installs the transformation of 2D (Size 3) or 3D (Size 4) points by
    // the matrix's size; the plots draw untransformed, the 3D layout turns
    // its points with one.
    void SetTransform(const THomMatrix& m);
    // Where a point lands in the plane: the coordinate conversion, the
    // transformation and, for a 3D point, the projection (not the relative
    // mode, which would move the current point).
    THomVector ProjectPoint(const THomVector& v) const;

    // Colours.
    static TColor SwapBlackWhite(TColor color);
    static TColor SwapBlackWhiteIf(TColor color, bool swap);
    TColor ModeColor(TColor color) const;
    void SetPenColor(TColor color);
    void SetBrushColor(TColor color);

    // Drawing in world coordinates.
    void MoveTo(const THomVector& v);
    void LineTo(const THomVector& v);
    void MoveTo2D(double x, double y) { MoveTo(HomVector2D(x, y)); }
    void LineTo2D(double x, double y) { LineTo(HomVector2D(x, y)); }
    void PlotPoint(const THomVector& v, TColor color);
    // Outline in Color (through the colour mode), inside in the current
    // brush; never clipped.
    void Rectangle(const THomVector& v1, const THomVector& v2, TColor color);
    void WorldToDevice(const THomVector& v, int& x, int& y) const;
    // The world point under a picture pixel (row counted from the top);
    // false with (0, 0) outside the viewport.
    bool DeviceToWorld(int x, int y, double& wx, double& wy) const;
    THomVector Project3D(const THomVector& v) const;
    // Cohen-Sutherland clipping against the window (2D) or the viewing
    // pyramid |x| <= z, |y| <= z (3D); A and B are clipped in place.
    bool ClipLine(THomVector& a, THomVector& b) const;

    // Drawing in device coordinates.
    void DeviceMoveTo(int x, int y);
    void DeviceLineTo(int x, int y);
    void DevicePixel(int x, int y, TColor color);
    void DeviceRectangle(int x1, int x2, int y1, int y2, TColor color);

    // Stroke-font text, markers and shapes; sizes are world units.
    void StrokeText(const std::string& text, TColor color, double x, double y, double size,
                    uint8_t orientation);
    void DrawStrokeChar(char ch, TColor color, double x, double y, double size);
    void DrawStrokeCharVert(char ch, TColor color, double x, double y, double size);
    void DrawMarker(uint32_t kind, TColor color, double x, double y);
    void Circle(TColor color, double x, double y, double radius);
    void Square(TColor color, double x, double y, double halfSize);
    void FillSquare(TColor color, double x, double y, double halfSize);
    void FillRect(TColor color, double x, double y, double width, double height);

    // State, for the plots' read-outs and for tests.
    DeviceCanvas& Canvas() const { return canvas_; }
    int DeviceX() const { return deviceX_; }
    int DeviceY() const { return deviceY_; }
    int DeviceMaxX() const { return deviceMaxX_; }
    int DeviceMaxY() const { return deviceMaxY_; }
    int ViewLeft() const { return viewLeft_; }
    int ViewRight() const { return viewRight_; }
    int ViewBottom() const { return viewBottom_; }
    int ViewTop() const { return viewTop_; }
    double WindowXMin() const { return windowXMin_; }
    double WindowXMax() const { return windowXMax_; }
    double WindowYMin() const { return windowYMin_; }
    double WindowYMax() const { return windowYMax_; }
    double ScaleX() const { return scaleX_; }
    double ScaleY() const { return scaleY_; }
    const THomVector& LastPoint() const { return lastPoint_; }
    const THomVector& CurrentPoint() const { return currentPoint_; }
    bool Clipping() const { return clipping_; }
    bool Relative() const { return relative_; }
    uint8_t Projection() const { return projection_; }
    uint8_t CoordMode() const { return coordMode_; }

private:
    THomVector Pipeline(THomVector p);
    THomVector ApplyTransform(const THomVector& p) const;
    int OutCode(const THomVector& p) const;
    bool InsideViewport(int x, int y) const;
    void RecomputeScales();
    [[noreturn]] void WindowViewportError(const char* msg, double xMin, double xMax, double yMin,
                                          double yMax) const;
    void DrawGlyph(char ch, TColor color, double x, double y, double size, bool vertical);
    // Each polyline as one MoveTo2D and a LineTo2D per further point; a
    // point (u, v) lands on (x + u / unit * size, y + v / unit * size).
    void DrawStrokes(const std::vector<TStrokePolyline>& lines, double x, double y, double unit, double size);
    void FillWorldRect(TColor color, double x1, double y1, double x2, double y2);

    DeviceCanvas& canvas_;
    int deviceX_ = 0, deviceY_ = 0;
    double windowCentreX_ = 0.5, windowCentreY_ = 0.5;
    double windowHalfWidth_ = 0.5, windowHalfHeight_ = 0.5;
    THomMatrix matrix2D_, matrix3D_;
    THomVector currentPoint_, lastPoint_;
    uint8_t projection_ = 3;
    bool clipping_ = true;
    bool relative_ = false;
    uint8_t coordMode_ = 0;
    int deviceMaxX_ = 0, deviceMaxY_ = 0;
    int viewRight_ = 0, viewLeft_ = 0, viewBottom_ = 0, viewTop_ = 0;
    double windowXMax_ = 1, windowXMin_ = 0, windowYMax_ = 1, windowYMin_ = 0;
    double scaleX_ = 0, scaleY_ = 0;
};
