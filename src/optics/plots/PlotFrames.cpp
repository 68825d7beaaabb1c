/*
 * Draws the framed backgrounds of the plot areas from a table of geometry and colour settings, and
 * holds the colour rule for black backgrounds. DrawFrame saves the canvas colours, draws the
 * outline, fills the inside and restores the colours. The colours are kept in a single store in
 * Globals, so a second save before the restore overwrites the first.
 */
#include "optics/plots/PlotFrames.h"

#include "core/CoreGlobals.h"
#include "core/Settings.h"

namespace {

// An area with its frame rule: the outline rectangle is the area grown by
// Grow on the left and top and by Far on the right and bottom; the fill is
// the outline less one pixel all round.
struct TFrameArea {
    int Left, Top, Width, Height;
    int Grow, Far;
    // Pointers to members let the constant table name a setting while its value is read from Cfg
    // at each drawing, so a changed colour shows with the next frame.
    uint32_t TConfig::*FrColor;
    uint32_t TConfig::*BkColor;
};

// The -1 pulls the right and bottom edges in by one pixel, so the outline rectangle ends within
// the area's own width and height.
constexpr TFrameArea MainArea{MWLeft, MWTop, MWWidth, MWHeight, 0, -1, &TConfig::MWFrColor, &TConfig::MWBkColor};
constexpr TFrameArea LayoutArea{LWLeft, LWTop, LWWidth, LWHeight, 0, 0, &TConfig::LWFrColor, &TConfig::LWBkColor};
constexpr TFrameArea PlotArea{PWLeft, PWTop, PWWidth, PWHeight, 0, 0, &TConfig::PWFrColor, &TConfig::PWBkColor};
// Growing by 1 on each side puts the outline around the area instead of on it; the fill is then
// exactly the curve area.
constexpr TFrameArea CurveArea{CWLeft, CWTop, CWWidth, CWHeight, 1, 1, &TConfig::CWFrColor, &TConfig::CWBkColor};
constexpr TFrameArea ReportArea{RWLeft, RWTop, RWWidth, RWHeight, 0, 0, &TConfig::RWFrColor, &TConfig::RWBkColor};
constexpr TFrameArea ThumbArea{MTDLeft, MTDTop, MTDWidth, MTDHeight, 0, -1, &TConfig::MTDFrColor, &TConfig::MTDBkColor};
constexpr TFrameArea ThumbPlotArea{TDWLeft, TDWTop, TDWWidth, TDWHeight, 0, 0, &TConfig::TDWFrColor,
                                   &TConfig::TDWBkColor};

TRect Outline(const TFrameArea& a)
{
    // For a curve area with left 100 and width 400 the outline runs from 99 to 501, and Inside
    // brings it back to 100 and 500.
    return {a.Left - a.Grow, a.Top - a.Grow, a.Left + a.Width + a.Far, a.Top + a.Height + a.Far};
}

TRect Inside(const TRect& r) { return {r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1}; }

TRect Whole(int left, int top, int width, int height) { return {left, top, left + width, top + height}; }

void DrawFrame(DeviceCanvas& canvas, const TFrameArea& area, uint8_t mode)
{
    SaveCanvasColors(canvas);
    SetFramePenBrush(canvas, Cfg.*area.FrColor, Cfg.*area.BkColor, mode);
    const TRect outline = Outline(area);
    // The clip must be opened to the outline first, since a narrower one left by earlier drawing
    // would cut the frame off.
    canvas.SetClipRect(outline);
    canvas.Rectangle(outline.Left, outline.Top, outline.Right, outline.Bottom);
    const TRect fill = Inside(outline);
    // This clip stays in force after the return, because only the colours are restored; later
    // drawing is held inside the frame until another clip is set.
    canvas.SetClipRect(fill);
    canvas.FillRect(fill);
    RestoreCanvasColors(canvas);
}

}  // namespace

uint8_t BlackBkgrMode() { return Cfg.BlackBkgr ? bkgrBlack : bkgrNormal; }

// Only exact black is replaced, as it would vanish on a black background; a very dark grey stays
// as it is.
TColor BlackToWhite(TColor color) { return color == clBlack ? clWhite : color; }

TColor ColorForBkgr(TColor color, bool blackBkgr) { return blackBkgr ? BlackToWhite(color) : color; }

namespace {

// The one rule of both setters: colour and brush as given in the normal
// mode, black turned white on a black brush in the black mode.
void SetColorAndBrush(TColor& color, TColor& brush, TColor newColor, TColor newBrush, uint8_t mode)
{
    // The references point into the canvas, so assigning here changes its pen, font or brush
    // directly. A mode that is neither of the two leaves both colours alone.
    if (mode == bkgrNormal) {
        color = newColor;
        brush = newBrush;
    } else if (mode == bkgrBlack) {
        color = BlackToWhite(newColor);
        // The brush passed in is ignored in this mode.
        brush = clBlack;
    }
}

}  // namespace

void SetFramePenBrush(DeviceCanvas& canvas, TColor penColor, TColor brushColor, uint8_t mode)
{
    SetColorAndBrush(canvas.Pen.Color, canvas.Brush.Color, penColor, brushColor, mode);
}

void SetTextFontBrush(DeviceCanvas& canvas, TColor fontColor, TColor brushColor, uint8_t mode)
{
    SetColorAndBrush(canvas.Font.Color, canvas.Brush.Color, fontColor, brushColor, mode);
}

void SaveCanvasColors(const DeviceCanvas& canvas)
{
    // The order pen, font, brush is a contract with RestoreCanvasColors, which reads the entries
    // back by position.
    Globals.SavedCanvasColors = {canvas.Pen.Color, canvas.Font.Color, canvas.Brush.Color};
}

void RestoreCanvasColors(DeviceCanvas& canvas)
{
    canvas.Pen.Color = Globals.SavedCanvasColors[0];
    canvas.Font.Color = Globals.SavedCanvasColors[1];
    canvas.Brush.Color = Globals.SavedCanvasColors[2];
}

// The window frames take their mode from the settings, whereas the thumbnail frames below get it
// from the caller.
void DrawMainFrame(DeviceCanvas& canvas) { DrawFrame(canvas, MainArea, BlackBkgrMode()); }
void DrawLayoutFrame(DeviceCanvas& canvas) { DrawFrame(canvas, LayoutArea, BlackBkgrMode()); }
void DrawPlotFrame(DeviceCanvas& canvas) { DrawFrame(canvas, PlotArea, BlackBkgrMode()); }
void DrawCurveFrame(DeviceCanvas& canvas) { DrawFrame(canvas, CurveArea, BlackBkgrMode()); }
void DrawReportFrame(DeviceCanvas& canvas) { DrawFrame(canvas, ReportArea, BlackBkgrMode()); }
void DrawThumbnailFrame(DeviceCanvas& canvas, uint8_t mode) { DrawFrame(canvas, ThumbArea, mode); }
void DrawThumbnailPlotFrame(DeviceCanvas& canvas, uint8_t mode) { DrawFrame(canvas, ThumbPlotArea, mode); }

void SetThumbnailFont(DeviceCanvas& canvas, uint8_t mode)
{
    canvas.Font.Name = SmallFontName;
    canvas.Font.Size = 7;
    // Uses the background colour of the thumbnail frame, so the text boxes blend into its fill.
    // Name and size stay set afterwards.
    SetTextFontBrush(canvas, Cfg.MTDFtColor, Cfg.MTDBkColor, mode);
}

// Uses the same geometry as the frame, so drawing cannot touch the one-pixel outline.
void ClipToLayoutArea(DeviceCanvas& canvas) { canvas.SetClipRect(Inside(Outline(LayoutArea))); }
void ClipToPlotArea(DeviceCanvas& canvas) { canvas.SetClipRect(Inside(Outline(PlotArea))); }
void ClipToCurveArea(DeviceCanvas& canvas) { canvas.SetClipRect(Inside(Outline(CurveArea))); }
// Unlike the clips above, the thumbnail clips take the whole area, outline included.
void ClipToThumbnail(DeviceCanvas& canvas) { canvas.SetClipRect(Whole(MTDLeft, MTDTop, MTDWidth, MTDHeight)); }
void ClipToThumbnailPlot(DeviceCanvas& canvas)
{
    canvas.SetClipRect(Whole(TDWLeft, TDWTop, TDWWidth, TDWHeight));
}
