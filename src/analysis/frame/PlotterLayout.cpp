/*
 * Divides one canvas into five overlapping regions, paints their boxes and writes the standard
 * texts into them. BeginPlotterPicture has to come first, since its fills would cover earlier
 * drawing; the views it returns then go to the functions for the title, information and design
 * texts. PlotterPlotView rebuilds the plot area's mapping alone, so that a pixel can be turned
 * back into a world point.
 */
#include "analysis/frame/PlotterLayout.h"

#include "analysis/frame/FrameTexts.h"
#include "base/UiServices.h"
#include "core/DsgDataObj.h"
#include "optics/plots/PlotHelpers.h"

namespace {

void Place(TPantoGraph& v, double x0, double x1, double y0, double y1, uint8_t colorMode)
{
    v.SetViewport(x0, x1, y0, y1);
    v.ColorMode = colorMode;
    v.SetBrushColor(clWhite);
    v.SetPenColor(clBlack);
}

void PlotFrame(TPantoGraph& plot, TShowFrameKind kind, bool blackBackground)
{
    switch (kind) {
    case TShowFrameKind::Box:
        // The brush of the canvas is the last area's, which a black
        // background has swapped: the plot area's own white.
        plot.SetBrushColor(clWhite);
        FillPlotArea(plot, clBlack);
        break;
    case TShowFrameKind::Always: FillPlotArea(plot, clBlack); break;
    case TShowFrameKind::FillBlack:
        plot.SetBrushColor(clBlack);
        FillPlotArea(plot, clBlack);
        break;
    case TShowFrameKind::FillByBackground: {
        const TColor fill = blackBackground ? clWhite : clBlack;
        plot.SetBrushColor(fill);
        FillPlotArea(plot, fill);
        break;
    }
    case TShowFrameKind::None: break;
    }
    // Whichever fill was used, drawing in the plot area starts with a white brush.
    plot.SetBrushColor(clWhite);
}

uint8_t PlotColorMode(const TWindowDescriptor& d, bool blackBackground)
{
    // Mode 1 swaps black and white, 0 leaves colours as given; AlwaysNormal keeps 0 even on a
    // black background.
    return d.PlotColorMode == TPlotColorMode::AlwaysNormal ? 0 : blackBackground ? 1 : 0;
}

}  // namespace

TPlotterViews BeginPlotterPicture(DeviceCanvas& canvas, const TWindowDescriptor& d, bool blackBackground,
                                  bool showFrame)
{
    TPlotterViews v{TPantoGraph(canvas), TPantoGraph(canvas), TPantoGraph(canvas), TPantoGraph(canvas),
                    TPantoGraph(canvas)};
    const uint8_t mode = blackBackground ? 1 : 0;
    Place(v.Title, 0, 1, 0.96, 1, mode);
    Place(v.Plot, d.PlotViewportX.Min, d.PlotViewportX.Max, 0.25, 0.9, PlotColorMode(d, blackBackground));
    Place(v.Info, 0, 0.71, 0, 0.21, mode);
    Place(v.Design, 0.7, 1, 0, 0.21, mode);
    Place(v.Label, 0, 1, 0.2, 1, mode);
    FillPlotArea(v.Info, clBlack);
    FillPlotArea(v.Design, clBlack);
    // The legend area spans the full width from 0.2 to 1 and so contains the title and plot
    // viewports: filled after them, it would cover their boxes.
    FillPlotArea(v.Label, clBlack);
    FillPlotArea(v.Title, clBlack);
    if (showFrame) PlotFrame(v.Plot, d.ShowFrameKind, blackBackground);
    v.Plot.SetWindow(0, 640, 0, 420);
    v.Title.SetWindow(0, 250, 0, 10);
    v.Info.SetWindow(0, 1000, 0, 100);
    v.Design.SetWindow(0, 300, 0, 100);
    v.Label.SetWindow(0, 640, 0, 420);
    return v;
}

TPantoGraph PlotterPlotView(DeviceCanvas& canvas, const TWindowDescriptor& d)
{
    TPantoGraph plot(canvas);
    // The viewport and window numbers repeat those in BeginPlotterPicture and must change together
    // with them, or a pixel would map to another point than the one drawn there.
    plot.SetViewport(d.PlotViewportX.Min, d.PlotViewportX.Max, 0.25, 0.9);
    plot.SetWindow(0, 640, 0, 420);
    return plot;
}

void DrawPlotterTitle(TPlotterViews& v, const std::string& title, double x)
{
    v.Title.StrokeText(title, clBlack, x, 3.5, 3, 0);
}

// Writes nothing between the title at 85 and the values from 35 down, which leaves that band to
// the window's own entries.
void DrawInfoBlockBase(TPantoGraph& info, const TDsgDataObj& design)
{
    info.StrokeText(design.Title, clBlack, 10, 85, 7, 0);
    info.StrokeText("ENPD: " + design.GetEPDText(), clBlack, 10, 35, 6, 0);
    info.StrokeText("FOCL: " + design.GetEFLText(), clBlack, 10, 25, 6, 0);
    info.StrokeText("BFL : " + design.GetBFLText(), clBlack, 10, 15, 6, 0);
    info.StrokeText("FN  : " + design.GetFNumberText(), clBlack, 10, 5, 6, 0);
}

void DrawDesignBlock(TPantoGraph& block, const TDsgDataObj& design, TDesignBlockLayout layout)
{
    struct TRows {
        double Date, Designer, File;
    };
    // With DateFirst the date heads the block at 85; otherwise the designer does, and the date
    // drops below the file name to 50. The signature at 5 stays clear of both.
    const TRows rows = layout == TDesignBlockLayout::DateFirst ? TRows{85, 65, 55} : TRows{50, 85, 65};
    block.StrokeText(PlotDateTimeText(Ui().Now()), clBlack, 10, rows.Date, 7, 0);
    block.StrokeText(design.Designer, clBlack, 10, rows.Designer, 7, 0);
    block.StrokeText(design.FileName, clBlack, 10, rows.File, 7, 0);
    block.StrokeText(PictureSignature, clBlack, 10, 5, 7, 0);
}
