/*
 * Joins the 2D layout drawing to the plotter window frame. Opening sets the surface range held in
 * the core globals, drawing and read-out work on the window's design, and the key commands write
 * straight into the global settings, so a change shows when the picture is next drawn from them.
 */
#include "analysis/layout/Opt2DLayoutWindow.h"

#include "analysis/layout/Opt2DLayout.h"
#include "core/CoreGlobals.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "graphics/RecordingCanvas.h"

TOpt2DLayout::TOpt2DLayout(TFrameHost& host) : TPlotterWindow(WindowDescriptorOf("TFrmOpt2DLayout"), host)
{
    Globals.FirstSurface = 1;
    // Surfaces count from 0, so a design of 12 surfaces gives the range 1 to 11.
    Globals.LastSurface = Design().Surfaces.Count() - 1;
    EditMenu().SetChecked("MiShowCursor", Cfg.ShowCursor);
}

void TOpt2DLayout::DrawBody(TPlotterViews& v)
{
    DrawOpt2DLayout({v.Title, v.Plot, v.Info, v.Label}, Design());
}

bool Opt2DLayoutKey(TPlotKey key)
{
    TConfig& c = Cfg;
    switch (key) {
    case TPlotKey::Back:
        // The colour index is 1-based: 15 goes to 16, and 16 wraps to 1, not 0.
        c.FillColorIx = c.FillColorIx >= 16 ? 1 : c.FillColorIx + 1;
        break;
    case TPlotKey::Space: c.OptLayout2D = static_cast<uint8_t>((c.OptLayout2D + 1) % 3); break;
    case TPlotKey::Home:
        c.Nr = 10;
        c.OYScale = 0.5f;
        c.OZScale = 1;
        c.ShowOptAxis = c.ShowRays = true;
        c.OptLayout2D = 2;
        c.DrwPlane = 0;
        break;
    case TPlotKey::Left:
        // A step that would reach 0 or less is dropped: 0.2 goes to 0.05 and then stays there.
        if (c.OZScale - 0.15f > 0) c.OZScale -= 0.15f;
        break;
    case TPlotKey::Right: c.OZScale += 0.15f; break;
    case TPlotKey::Up: c.OYScale += 0.15f; break;
    case TPlotKey::Down:
        if (c.OYScale - 0.075f > 0) c.OYScale -= 0.075f;
        break;
    case TPlotKey::Insert: ++c.Nr; break;
    case TPlotKey::Delete:
        if (c.Nr > 1) --c.Nr;
        break;
    case TPlotKey::LetterA: c.ShowOptAxis = !c.ShowOptAxis; break;
    case TPlotKey::LetterR: c.ShowRays = !c.ShowRays; break;
    case TPlotKey::LetterS: c.ShowScale = !c.ShowScale; break;
    case TPlotKey::LetterX: c.DrwPlane = 1; break;
    case TPlotKey::LetterY: c.DrwPlane = 0; break;
    // These keys do nothing but still count as handled, unlike the default case.
    case TPlotKey::PageUp:
    case TPlotKey::PageDown:
    case TPlotKey::End: break;
    default: return false;
    }
    return true;
}

bool TOpt2DLayout::HandleKey(TPlotKey key) { return Opt2DLayoutKey(key); }

std::optional<std::string> TOpt2DLayout::Readout(int x, int y)
{
    const TPictureSize picture = Sizes().Picture;
    // A canvas of the picture's size exists just to rebuild the pixel-to-millimetre mapping; the
    // visible picture is not touched.
    RecordingCanvas mapping(picture.Width, picture.Height);
    TPantoGraph plot = PlotterPlotView(mapping, Descriptor());
    const TLayout2DExtent e = Layout2DExtent(Design(), Cfg.OZScale);
    plot.SetWindow(e.XMin, e.XMax, e.YMin, e.YMax);
    return Opt2DLayoutReadout(NumberedCaption(), plot, x, y);
}
