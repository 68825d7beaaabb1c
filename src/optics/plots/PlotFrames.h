#pragma once
// The fixed layout of the pictures that plots draw straight onto a canvas
// (canvas-style aberration plots, the text panels beside them, the
// thumbnails of the design dialogs): named rectangular areas, the routines
// that frame and fill an area and clip the canvas to it, and the colour
// rules of the black-background mode. Each area takes its fill, frame and
// text colours from the settings named after it with the endings BkColor,
// FrColor and FtColor (MWBkColor, MWFrColor, MWFtColor, ...).
//
// Rectangles below are left, top, right, bottom with right and bottom
// exclusive, as the canvas takes them.
#include <cstdint>

#include "graphics/DeviceCanvas.h"

// The areas: left, top, width, height in pixels.
inline constexpr int MWLeft = 1, MWTop = 1, MWWidth = 640, MWHeight = 420;  // the whole picture
inline constexpr int LWLeft = 100, LWTop = 55, LWWidth = 505, LWHeight = 320;  // layout drawing
inline constexpr int PWLeft = 300, PWTop = 55, PWWidth = 326, PWHeight = 336;  // plot of a canvas-style plot
inline constexpr int PWHalfWidth = 163, PWHalfHeight = 168;
inline constexpr int CWLeft = 350, CWTop = 180, CWWidth = 230, CWHeight = 170;  // curve area, with grid
inline constexpr int CWHalfWidth = 115, CWHalfHeight = 85;
inline constexpr int RWLeft = 100, RWTop = 55, RWWidth = 201, RWHeight = 336;     // text panel beside a plot
inline constexpr int MTDLeft = 0, MTDTop = 0, MTDWidth = 160, MTDHeight = 160;    // a whole thumbnail
inline constexpr int TDWLeft = 20, TDWTop = 20, TDWWidth = 120, TDWHeight = 120;  // plot box of a thumbnail
inline constexpr int TDWHalfWidth = 60, TDWHalfHeight = 60;

// Face of the small texts of headers and thumbnails.
inline constexpr const char* SmallFontName = "Small Font";

// Black-background modes of the frame and colour routines: 0 the colours as
// given, 1 black fills and black outlines and texts turned white; the
// routines change nothing for any other mode.
inline constexpr uint8_t bkgrNormal = 0;
inline constexpr uint8_t bkgrBlack = 1;
// The mode of the setting BlackBkgr.
uint8_t BlackBkgrMode();

// White for black, any other colour unchanged.
TColor BlackToWhite(TColor color);
// BlackToWhite(color) on a black background, else color.
TColor ColorForBkgr(TColor color, bool blackBkgr);

void SetFramePenBrush(DeviceCanvas& canvas, TColor penColor, TColor brushColor, uint8_t mode);
void SetTextFontBrush(DeviceCanvas& canvas, TColor fontColor, TColor brushColor, uint8_t mode);

// Keep and put back the pen, font and brush colours of a canvas. There is
// one kept trio for the whole program: a second save replaces the first.
void SaveCanvasColors(const DeviceCanvas& canvas);
void RestoreCanvasColors(DeviceCanvas& canvas);

// Each frame routine draws the area's outline in its frame colour, fills it
// with its background colour and leaves the canvas clipped to the inside,
// so later drawing stays in the area; the canvas colours are put back.
// The mode is BlackBkgrMode() where no mode is passed.
void DrawMainFrame(DeviceCanvas& canvas);
void DrawLayoutFrame(DeviceCanvas& canvas);
void DrawPlotFrame(DeviceCanvas& canvas);
void DrawCurveFrame(DeviceCanvas& canvas);
void DrawReportFrame(DeviceCanvas& canvas);
void DrawThumbnailFrame(DeviceCanvas& canvas, uint8_t mode);
void DrawThumbnailPlotFrame(DeviceCanvas& canvas, uint8_t mode);

// The small font of the thumbnail texts, in MTDFtColor on MTDBkColor.
void SetThumbnailFont(DeviceCanvas& canvas, uint8_t mode);

void ClipToLayoutArea(DeviceCanvas& canvas);     // inside LW less a 1-pixel border
void ClipToPlotArea(DeviceCanvas& canvas);       // inside PW less a 1-pixel border
void ClipToCurveArea(DeviceCanvas& canvas);      // CW
void ClipToThumbnail(DeviceCanvas& canvas);      // MTD
void ClipToThumbnailPlot(DeviceCanvas& canvas);  // TDW
