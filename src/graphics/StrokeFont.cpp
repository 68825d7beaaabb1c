#include "graphics/StrokeFont.h"

#include <array>
#include <cstdlib>

namespace {

struct TGlyphRow {
    char Ch;
    const char* Polylines;
};

// The horizontal font. The smallest plot texts are a few pixels wide (the
// information block's: about 2 x 5 pixels on the default picture), and a
// line leaves out its end pixel, so some glyphs are drawn to stay apart
// there: 0 is an oval without a slash (the slash filled the ring and read
// as 8), 8 narrows to a point at its waist, 4 is closed, 5 is drawn from
// its top so that the end of its tail is the pixel left out (not a 6),
// and D narrows on the right to a short flat, where O is bevelled evenly.
constexpr TGlyphRow HorizontalRows[] = {
    {'!', "50,0 50,20; 50,35 50,100"},
    {'#', "25,45 75,45; 25,55 75,55; 45,25 45,75; 55,25 55,75"},
    {'(', "50,0 25,20 25,80 50,100"},
    {')', "25,0 50,20 50,80 25,100"},
    {'*', "25,50 75,50; 50,25 50,75; 30,30 70,70; 30,70 70,30"},
    {'+', "25,50 75,50; 50,25 50,75"},
    {',', "50,0 50,-45"},
    {'-', "25,50 75,50"},
    {'.', "50,0 50,20"},
    {'/', "10,10 90,90"},
    {'0', "0,35 30,0 70,0 100,35 100,65 70,100 30,100 0,65 0,35"},
    {'1', "30,0 70,0; 50,0 50,100 25,75"},
    {'2', "0,80 20,100 80,100 100,80 100,65 0,0 100,0 100,20"},
    {'3', "0,80 20,100 80,100 100,80 100,65 80,50 50,50 80,50 100,35 100,20 80,0 20,0 0,20"},
    {'4', "75,0 75,100 0,35 100,35"},
    {'5', "100,100 0,100 0,50 80,50 100,35 100,20 80,0 20,0 0,20"},
    {'6', "50,100 0,50 0,20 20,0 80,0 100,20 100,35 80,50 0,50"},
    {'7', "50,0 50,35 100,80 100,100 0,100 0,80"},
    {'8', "50,50 10,70 10,85 25,100 75,100 90,85 90,70 50,50 0,30 0,15 15,0 85,0 100,15 100,30 50,50"},
    {'9', "50,0 100,50 100,80 80,100 20,100 0,80 0,65 20,50 100,50"},
    {':', "50,20 50,40; 50,80 50,60"},
    {';', "35,20 55,40; 50,80 50,60"},
    {'<', "80,20 20,50 80,80"},
    {'>', "20,20 80,50 20,80"},
    {'?', "50,0 50,20; 50,35 50,55 100,75 100,90 80,100 20,100 0,80"},
    {'A', "0,0 0,80 20,100 80,100 100,80 100,0; 0,50 100,50"},
    {'B', "0,50 80,50 100,35 100,15 80,0 0,0 0,100 80,100 100,85 100,65 80,50"},
    {'C', "100,20 80,0 20,0 0,20 0,80 20,100 80,100 100,80"},
    {'D', "0,0 0,100 50,100 100,60 100,40 50,0 0,0"},
    {'E', "100,0 0,0 0,100 100,100; 0,50 100,50"},
    {'F', "0,0 0,100 100,100; 0,50 100,50"},
    {'G', "60,35 100,35 100,20 100,20 80,0 20,0 0,20 0,80 20,100 80,100 100,80"},
    {'H', "0,50 100,50; 0,0 0,100; 100,0 100,100"},
    {'I', "0,0 100,0; 0,100 100,100; 50,0 50,100"},
    {'J', "0,35 0,0 50,0 50,100; 0,100 100,100"},
    {'K', "100,100 0,50 100,0; 0,0 0,100"},
    {'L', "100,0 0,0 0,100"},
    {'M', "0,0 0,100 50,50 100,100 100,0"},
    {'N', "0,0 0,100 100,0 100,100"},
    {'O', "0,20 20,0 80,0 100,20 100,80 80,100 20,100 0,80 0,20"},
    {'P', "0,0 0,100 80,100 100,85 100,65 80,50 0,50"},
    {'Q', "0,20 20,0 80,0 100,20 100,80 80,100 20,100 0,80 0,20; 75,25 110,-10"},
    {'R', "0,0 0,100 80,100 100,85 100,65 80,50 0,50 100,0"},
    {'S', "0,20 20,0 80,0 100,20 100,35 0,65 0,80 20,100 80,100 100,80"},
    {'T', "50,0 50,100; 0,100 100,100"},
    {'U', "0,100 0,20 20,0 80,0 100,20 100,100"},
    {'V', "0,100 0,50 50,0 100,50 100,100"},
    {'W', "0,100 0,20 25,0 50,50 75,0 100,20 100,100"},
    {'X', "0,0 100,100; 0,100 100,0"},
    {'Y', "0,100 50,50 100,100; 50,50 50,0"},
    {'Z', "100,0 0,0 100,100 0,100"},
    {'[', "50,0 25,0 25,100 50,100"},
    {'\\', "10,90 90,10"},
    {']', "25,0 50,0 50,100 25,100"},
    {'_', "0,0 100,0"},
};

// Vertical glyphs drawn by their own strokes instead of the quarter turn.
constexpr TGlyphRow VerticalRows[] = {
    {'(', "0,75 20,50 80,50 100,75"},
    {')', "0,25 25,50 80,50 100,25"},
    {',', "85,65 115,45"},
    {';', "20,50 40,50; 60,50 80,35"},
    {'I', "0,50 100,50; 0,20 0,80; 100,20 100,80"},
    {'P', "100,0 0,0 0,80 20,100 35,100 50,80 50,0"},
    {'R', "100,0 0,0 0,80 20,100 35,100 50,80 50,0 100,100"},
    {'[', "0,75 0,50 100,50 100,75"},
};

using TFont = std::array<TStrokeGlyph, 128>;

// A quarter turn counter-clockwise inside the cell: (u, v) becomes (1 - v, u).
TStrokeGlyph QuarterTurn(const TStrokeGlyph& glyph)
{
    TStrokeGlyph turned = glyph;
    for (auto& line : turned)
        for (auto& p : line) p = {static_cast<int16_t>(100 - p.V), p.U};
    return turned;
}

struct TFonts {
    TFont Horizontal;
    TFont Vertical;
    TFonts()
    {
        for (const auto& row : HorizontalRows) Horizontal[static_cast<unsigned char>(row.Ch)] = ParseStrokePolylines(row.Polylines);
        for (size_t c = 0; c < Horizontal.size(); ++c) Vertical[c] = QuarterTurn(Horizontal[c]);
        for (const auto& row : VerticalRows) Vertical[static_cast<unsigned char>(row.Ch)] = ParseStrokePolylines(row.Polylines);
    }
};

const TFonts& Fonts()
{
    static const TFonts fonts;
    return fonts;
}

const TStrokeGlyph* Lookup(const TFont& font, char ch)
{
    unsigned char c = static_cast<unsigned char>(ch);
    if (c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 'a' + 'A');
    if (c >= font.size() || font[c].empty()) return nullptr;
    return &font[c];
}

}  // namespace

std::vector<TStrokePolyline> ParseStrokePolylines(const char* text)
{
    std::vector<TStrokePolyline> lines(1);
    const char* p = text;
    while (*p) {
        if (*p == ';') {
            lines.emplace_back();
            ++p;
        } else if (*p == ' ') {
            ++p;
        } else {
            char* end = nullptr;
            const long u = std::strtol(p, &end, 10);
            const long v = std::strtol(end + 1, &end, 10);  // skips the comma
            lines.back().push_back({static_cast<int16_t>(u), static_cast<int16_t>(v)});
            p = end;
        }
    }
    return lines;
}

const TStrokeGlyph* HorizontalGlyph(char ch) { return Lookup(Fonts().Horizontal, ch); }
const TStrokeGlyph* VerticalGlyph(char ch) { return Lookup(Fonts().Vertical, ch); }
