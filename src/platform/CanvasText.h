#pragma once
// Text of the canvas backends. Every font name becomes the one fixed face
// shipped with the program's dependencies (DejaVu Sans, or DejaVu Sans Mono
// for typewriter faces), drawn without antialiasing, so that a picture with
// text looks the same on every machine.
#include <QColor>
#include <QFont>
#include <QSize>
#include <string>

#include "graphics/DeviceCanvas.h"

class QPainter;

QColor ToQColor(TColor color);
QFont CanvasQFont(const TCanvasFont& font);
// Width and height of the text's cell (advance, ascent + descent).
QSize CanvasTextExtent(const TCanvasFont& font, const std::string& text);
// Text with the top-left corner of its cell at (x, y), turned by the font's
// escapement; a solid brush fills the cell behind it first.
void PaintCanvasText(QPainter& painter, const TCanvasFont& font, const TCanvasBrush& brush, int x, int y,
                     const std::string& text);
