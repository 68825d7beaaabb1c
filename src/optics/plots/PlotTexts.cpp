/*
 * Writes texts straight onto a canvas by setting its font and colours before each output. The
 * header first frames the picture, then places its lines at fixed heights, with the colours of
 * each item passed through the black-background rules. The rotated text restores the font it
 * found, whereas the header leaves its own font and colours on the canvas.
 */
#include "optics/plots/PlotTexts.h"

#include "core/CoreGlobals.h"
#include "core/Def.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "optics/plots/PlotFrames.h"

namespace {

// A cell height of 10 pixels; the nearest point size of the 96 dpi screen.
constexpr int VerticalTextSize = 7;
constexpr int HeaderSize = 8;
constexpr int HeaderSmallSize = 7;
constexpr TColor SignatureColor = 0x0000FF;  // red

std::string WithoutFolder(const std::string& name)
{
    // Both separators count, so "a\b/c.dat" gives "c.dat"; a name ending in a separator gives an
    // empty text.
    const size_t slash = name.find_last_of("/\\");
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

void SetHeaderColor(DeviceCanvas& canvas, TColor color)
{
    SetTextFontBrush(canvas, color, Cfg.MWBkColor, BlackBkgrMode());
}

void TextCentred(DeviceCanvas& canvas, int y, const std::string& text)
{
    // The width is measured in the current font, so face and size must be set before the call. A
    // text wider than the canvas starts at a negative x.
    canvas.TextOut((canvas.Width() - canvas.TextWidth(text)) / 2, y, text);
}

}  // namespace

void DrawVerticalText(int x, int y, const std::string& text, DeviceCanvas& canvas)
{
    const TCanvasFont previous = canvas.Font;
    // Starting from a fresh font keeps any other style of the canvas font out of the rotated text.
    TCanvasFont upward;
    upward.Name = previous.Name;
    upward.Color = previous.Color;
    upward.Size = VerticalTextSize;
    // Escapement counts tenths of a degree.
    upward.Escapement = 900;
    canvas.Font = upward;
    canvas.TextOut(x, y, text);
    canvas.Font = previous;
}

void DrawGraphHeader(DeviceCanvas& canvas, const std::string& title)
{
    DrawGraphHeader(canvas, title, Globals.CurrentDesign);
}

void DrawGraphHeader(DeviceCanvas& canvas, const std::string& title, const TDsgDataObj* design)
{
    // The frame comes first because its fill would cover texts already written.
    DrawMainFrame(canvas);
    canvas.Font.Name = SmallFontName;
    canvas.Font.Size = HeaderSize;
    canvas.Pen.Width = 1;

    SetHeaderColor(canvas, Cfg.WinTitleFontColor);
    if (Cfg.ShowWinTitle) TextCentred(canvas, 5, title);

    const TColor titleColor = canvas.Font.Color;
    SetHeaderColor(canvas, Cfg.DesignerFontColor);
    if (Cfg.ShowDesigner && design) {
        // The designer line alone among the centred lines uses the smaller size, set before
        // centring measures it.
        canvas.Font.Size = HeaderSmallSize;
        TextCentred(canvas, 20, design->Designer);
        canvas.Font.Size = HeaderSize;
    }
    canvas.Font.Color = titleColor;

    SetHeaderColor(canvas, Cfg.DsgTitleFontColor);
    if (Cfg.ShowDsgTitle && design) TextCentred(canvas, 35, design->Title);

    SetHeaderColor(canvas, Cfg.MWFtColor);
    if (Cfg.ShowCopyright) {
        canvas.TextOut(10, 380, ProductTitle);
        SetHeaderColor(canvas, SignatureColor);
        canvas.TextOut(20, 403, "Pellarix");
    }

    canvas.Font.Size = HeaderSmallSize;
    SetHeaderColor(canvas, Cfg.DsgFileFontColor);
    if (Cfg.ShowDsgFile && design) canvas.TextOut(525, 37, "[" + WithoutFolder(design->FileName) + "]");
}
