#pragma once
// The program's own 16 x 16 pictures, for commands that the icon theme has
// no picture for. Each is drawn on a canvas whose background the caller
// has filled (the picture list makes it transparent).
#include "graphics/DeviceCanvas.h"

enum class TOwnPicture { None, CheckMark, Lens, Layout2D, SpotDiagram, RayFan, WavefrontMap };

inline constexpr int OwnPictureSize = 16;

// Draws the picture with its top-left corner at the canvas origin.
void DrawOwnPicture(TOwnPicture picture, DeviceCanvas& canvas);
