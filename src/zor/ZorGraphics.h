#pragma once
// The graphics library of macros: TColor and the colour constants, TPoint
// and TRect, TFont, TPen, TBrush, TCanvas, TBitmap and TPicture.
//
//   TFont     Name, Size, Color, Style (TFontStyles)
//   TPen      Color, Width, Style (TPenStyle)
//   TBrush    Color, Style (TBrushStyle)
//   TCanvas   Pen, Brush, Font, Pixels[X, Y]; MoveTo, LineTo, Rectangle,
//             Ellipse, Polyline, FillRect, TextOut, TextWidth, TextHeight
//   TBitmap   Width, Height, Canvas; SaveToFile (PNG for a ".png" name,
//             else BMP), LoadFromFile, SaveToStream (BMP), LoadFromStream
//   TPicture  Bitmap, Width, Height; LoadFromFile, SaveToFile
//
// A canvas draws on its host's surface (a bitmap, an image control, a
// paint box) through DeviceCanvas, with the pen, brush and font it keeps.
#include <string>

#include "base/PixelImage.h"
#include "graphics/DeviceCanvas.h"
#include "zor/ZorHost.h"

class TZorClassImporter;

// TFont. A control's font is its host's: Value and SetValue read and
// change the control.
class TZorFontObj : public TZorObject {
public:
    using TZorObject::TZorObject;
    virtual TCanvasFont Value() const { return font_; }
    virtual void SetValue(const TCanvasFont& font) { font_ = font; }

private:
    TCanvasFont font_;
};

class TZorPenObj : public TZorObject {
public:
    using TZorObject::TZorObject;
    TCanvasPen Pen;
};

class TZorBrushObj : public TZorObject {
public:
    using TZorObject::TZorObject;
    TCanvasBrush Brush;
};

// TCanvas over a surface of the host.
class TZorCanvasObj : public TZorObject {
public:
    // With a new pen, brush and font of the registry's classes.
    TZorCanvasObj(const TZorClass* cls, const TZorRegistry& registry);
    TZorPtr<TZorPenObj> Pen;
    TZorPtr<TZorBrushObj> Brush;
    TZorPtr<TZorFontObj> Font;
    TPoint PenPos;

    // The surface to draw on (an error when it has gone).
    virtual DeviceCanvas& Device() = 0;
    // The colour of a pixel; -1 outside the surface.
    virtual int64_t Pixel(int x, int y) = 0;
    // After each drawing: the host shows the change.
    virtual void Changed() = 0;
};

// The largest bitmap a macro may make (pixels per side, pixels in all).
inline constexpr int ZorMaxBitmapSide = 32767;
inline constexpr int64_t ZorMaxBitmapPixels = int64_t{1} << 26;

// TBitmap: pixels of the host with their canvas.
class TZorBitmapObj : public TZorObject {
public:
    using TZorObject::TZorObject;
    TZorPtr<TZorCanvasObj> Canvas;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // Keeps the top-left part of the picture; new pixels are white.
    virtual void SetSize(int width, int height) = 0;
    virtual TPixelImage Picture() const = 0;
    virtual void SetPicture(const TPixelImage& picture) = 0;
    virtual void SaveToFile(const std::string& fileName) = 0;
    virtual void LoadFromFile(const std::string& fileName) = 0;
    // The bytes of a BMP file of the picture; and the picture of a file's bytes.
    virtual std::string Encoded() const = 0;
    virtual void Decode(const std::string& bytes) = 0;
};

// TPicture of an image control: the control's bitmap.
class TZorPictureObj : public TZorObject {
public:
    using TZorObject::TZorObject;
    TZorPtr<TZorBitmapObj> Bitmap;
};

// Colours as macros write them: 0x00BBGGRR, system colours 0xFF0000nn (as
// Integer, negative); -1 is no colour.
TColor ZorColor(int64_t value);
int64_t ZorColorValue(TColor color);

// The types, constants, routines and classes above; TBitmap.Create makes
// its bitmap through the importer (none: a run-time error).
void ZorRegisterGraphics(TZorRegistry& registry, TZorClassImporter* importer);
