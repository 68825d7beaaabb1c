#pragma once
// The lens data sheet: one A4 page of the calculator's lens as its controls
// stand (the lens type, the logo, the table of the lens data, the comments
// and the title block), landscape or portrait.
#include <string>

#include "graphics/DeviceCanvas.h"

struct TLensControls;

inline constexpr int LensSheetLong = 1200, LensSheetShort = 800;

// Width and height of the picture for the calculator's "Portrait".
inline int LensSheetWidth(bool portrait) { return portrait ? LensSheetShort : LensSheetLong; }
inline int LensSheetHeight(bool portrait) { return portrait ? LensSheetLong : LensSheetShort; }

// Where the picture of the lens type goes (its top-left corner); the
// window draws it there from the layout folder.
TPoint LensSheetPicturePlace(const DeviceCanvas& canvas, bool portrait);

// Draws the sheet but the lens picture on a canvas of the sheet's size; Logo is drawn when the
// controls show it and it is not empty; DateText is the date row's value.
void DrawLensSheet(DeviceCanvas& canvas, const TLensControls& c, const std::string& dateText, const TPixelImage& logo);
