#pragma once
// The program's own pictures of the six lens types: the section of the lens
// with its dimensions (diameter, centre and edge thickness, the two radii)
// as the "Lens Draw" page and the lens data sheet show it from the layout
// folder, and the small picture of the type beside the lens lists. The
// picture files are made from these drawings by tools/schemas.
#include "graphics/DeviceCanvas.h"

inline constexpr int LensDrawingWidth = 360, LensDrawingHeight = 300;
inline constexpr int LensIconSize = 32;

// The layout folder's file of each lens type: "pxs.gif" (Plano Convex),
// "pvs.gif", "dxs.gif", "dvs.gif", "mnp.gif", "mnn.gif" (- Meniscus).
extern const char* const LensDrawingFiles[6];

// The section with its dimensions, filling a LensDrawingWidth x
// LensDrawingHeight canvas; nothing for a shape outside 0 to 5.
void DrawLensDrawing(DeviceCanvas& canvas, int shape);

// The section alone in a square of Size pixels at (Left, Top).
void DrawLensIcon(DeviceCanvas& canvas, int shape, int left, int top, int size = LensIconSize);
