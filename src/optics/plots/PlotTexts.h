#pragma once
// Texts of the canvas-style pictures: the rotated axis title and the header
// block of a plot picture.
#include <string>

#include "graphics/DeviceCanvas.h"

class TDsgDataObj;

// The text written upward (turned by 90 degrees) from (x, y) in a small
// upright font of the canvas font's face and colour; the canvas font is
// put back afterwards.
void DrawVerticalText(int x, int y, const std::string& text, DeviceCanvas& canvas);

// Frames the whole picture (area MW) and writes the header block, each item
// only when its display setting is on: the window title centred at the top,
// the designer, the design title, the program's signature and the design's
// file name. Design texts are always those of the current design, also on
// pictures of windows that work on a copy.
void DrawGraphHeader(DeviceCanvas& canvas, const std::string& title);
// The same with the texts of Design (none when it is nullptr): the
// configuration window's preview shows a sample design.
void DrawGraphHeader(DeviceCanvas& canvas, const std::string& title, const TDsgDataObj* design);
