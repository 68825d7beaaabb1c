#pragma once
// The curve area's grid and the colours of numbered curves.
#include "graphics/DeviceCanvas.h"

// The 10 x 10 grid over the curve area CW in GridColor (white for black on
// a black background), by the setting GridType: 0 solid lines, 1 a pixel
// at each of the 81 inner crossings, 2 dotted lines, any other type nothing.
// The canvas colours are put back and the pen ends solid.
void DrawCurveGrid(DeviceCanvas& canvas);

// Colour of curve n (1..9) of a many-curve plot; DefColor for any other n.
TColor GetCurveColor(int n);
