/*
 * Writes each drawing operation as a line of text in Log. The operations first call the Note
 * methods for the tools they depend on, which add a line only if the tool differs from the one
 * last logged. So a pen changed and changed back between two operations leaves no trace, and tool
 * lines come before the operation they affect.
 */
#include "graphics/RecordingCanvas.h"

#include <cstdio>

namespace {

// These tables are indexed by the enum's numeric value, so their order and length must follow the
// enum declarations.
const char* const PenStyleNames[] = {"Solid", "Dash", "Dot", "DashDot", "DashDotDot", "Clear"};
const char* const PenModeNames[] = {"Copy", "NotXor"};
const char* const BrushStyleNames[] = {"Solid",     "Clear",     "Horizontal", "Vertical",
                                       "FDiagonal", "BDiagonal", "Cross",      "DiagCross"};

std::string PointText(TPoint p) { return std::to_string(p.X) + "," + std::to_string(p.Y); }

std::string RectText(const TRect& r)
{
    return PointText({r.Left, r.Top}) + " " + PointText({r.Right, r.Bottom});
}

}  // namespace

std::string ColorText(TColor color)
{
    char buf[16];
    // The mask drops the top byte, so the text is always "0x" and six digits.
    std::snprintf(buf, sizeof buf, "0x%06X", static_cast<unsigned>(color & 0xFFFFFF));
    return buf;
}

void RecordingCanvas::NotePen()
{
    // The optional starts empty and an empty optional equals no pen, so the first use always logs.
    // Clearing Log does not reset this memory: an unchanged pen is not written again.
    if (loggedPen_ == Pen) return;
    loggedPen_ = Pen;
    Log.push_back("Pen " + ColorText(Pen.Color) + " " + PenStyleNames[static_cast<int>(Pen.Style)] + " " +
                  std::to_string(Pen.Width) + " " + PenModeNames[static_cast<int>(Pen.Mode)]);
}

void RecordingCanvas::NoteBrush()
{
    if (loggedBrush_ == Brush) return;
    loggedBrush_ = Brush;
    Log.push_back("Brush " + ColorText(Brush.Color) + " " + BrushStyleNames[static_cast<int>(Brush.Style)]);
}

void RecordingCanvas::NoteFont()
{
    if (loggedFont_ == Font) return;
    loggedFont_ = Font;
    std::string line = "Font " + Font.Name + " " + std::to_string(Font.Size) + " " + ColorText(Font.Color);
    // Flags are written only when set and in this fixed order, which keeps equal fonts textually
    // equal.
    if (Font.Bold) line += " Bold";
    if (Font.Italic) line += " Italic";
    if (Font.Underline) line += " Underline";
    if (Font.StrikeOut) line += " StrikeOut";
    if (Font.Escapement != 0) line += " Esc " + std::to_string(Font.Escapement);
    Log.push_back(line);
}

void RecordingCanvas::DoLine(TPoint from, TPoint to)
{
    NotePen();
    Log.push_back("Line " + PointText(from) + " " + PointText(to));
}

void RecordingCanvas::DoRectangle(const TRect& rect)
{
    NotePen();
    NoteBrush();
    Log.push_back("Rectangle " + RectText(rect));
}

void RecordingCanvas::DoEllipse(const TRect& rect)
{
    NotePen();
    NoteBrush();
    Log.push_back("Ellipse " + RectText(rect));
}

void RecordingCanvas::Polygon(const std::vector<TPoint>& points)
{
    NotePen();
    NoteBrush();
    std::string line = "Polygon";
    // Points are listed as given; no closing point is added.
    for (const TPoint& p : points) line += " " + PointText(p);
    Log.push_back(line);
}

void RecordingCanvas::FillRect(const TRect& rect)
{
    NoteBrush();
    Log.push_back("FillRect " + RectText(rect));
}

void RecordingCanvas::SetPixel(int x, int y, TColor color)
{
    // No pen or brush line is needed, because the colour is part of the entry.
    Log.push_back("Pixel " + PointText({x, y}) + " " + ColorText(color));
}

void RecordingCanvas::TextOut(int x, int y, const std::string& text)
{
    NoteFont();
    NoteBrush();
    Log.push_back("TextOut " + PointText({x, y}) + " " + text);
}

int RecordingCanvas::TextWidth(const std::string& text)
{
    // Adding 2 before dividing by 5 rounds to the nearest pixel: a height of 11 gives 35 / 5 = 7
    // for 6.6. Bytes are counted, so a two-byte UTF-8 character is measured as two.
    const int advance = (FontPixelHeight(Font) * 3 + 2) / 5;
    return static_cast<int>(text.size()) * advance;
}

int RecordingCanvas::TextHeight(const std::string&)
{
    // The same rounding for 1.2 heights: 13 gives 80 / 5 = 16 for 15.6. The text plays no part, so
    // an empty string is as high as any other.
    return (FontPixelHeight(Font) * 6 + 2) / 5;
}

void RecordingCanvas::Draw(int x, int y, const TPixelImage& picture)
{
    // Only position and size are logged, so pictures of equal size with different pixels give the
    // same line.
    Log.push_back("Draw " + PointText({x, y}) + " " + std::to_string(picture.Width) + "x" +
                  std::to_string(picture.Height));
}

void RecordingCanvas::ClipChanged()
{
    Log.push_back(HasClipRect() ? "Clip " + RectText(ClipRect()) : "Clip off");
}
