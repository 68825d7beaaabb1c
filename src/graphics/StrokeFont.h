#pragma once
// The stroke font of the plotting canvas: for each character a list of
// polylines in a unit cell, u to the right and v upward, in hundredths of
// the character size. The vertical font reads from bottom to top.
#include <cstdint>
#include <vector>

struct TStrokePoint {
    int16_t U = 0;  // hundredths of the cell
    int16_t V = 0;
};

using TStrokePolyline = std::vector<TStrokePoint>;
using TStrokeGlyph = std::vector<TStrokePolyline>;

// Polylines written "u,v u,v; u,v u,v" (semicolons between polylines).
std::vector<TStrokePolyline> ParseStrokePolylines(const char* text);

// The glyph of a character, or nullptr when it has none (blank, "=", "%",
// codes above "z", ...). Lower-case letters have the capital glyphs.
const TStrokeGlyph* HorizontalGlyph(char ch);
const TStrokeGlyph* VerticalGlyph(char ch);
