#pragma once
// The picture of a plotter-style window: five plotting canvases over the
// picture, one per region (title strip, plot area, information block,
// design block, legend area), boxed and given their world windows before
// the window's own drawing, and the texts every such picture carries
// around it: the title, the design's aperture and focal values and the
// block with date, designer, file name and signature.
#include <string>

#include "analysis/frame/WindowDescriptor.h"
#include "graphics/GraphicsPrimitivesLibrary.h"

class TDsgDataObj;

struct TPlotterViews {
    TPantoGraph Title;   // x 0 .. 250, y 0 .. 10
    TPantoGraph Plot;    // x 0 .. 640, y 0 .. 420
    TPantoGraph Info;    // x 0 .. 1000, y 0 .. 100
    TPantoGraph Design;  // x 0 .. 300, y 0 .. 100
    TPantoGraph Label;   // x 0 .. 640, y 0 .. 420
};

// The five canvases with their viewports, colour modes (black and white
// swapped on a black background; the plot area as the descriptor says),
// white brushes and black pens, the boxes (the plot area's by the
// descriptor's Show Frame rule, when showFrame is on) and world windows.
TPlotterViews BeginPlotterPicture(DeviceCanvas& canvas, const TWindowDescriptor& d, bool blackBackground,
                                  bool showFrame);

// The plot area alone, as the last drawing mapped it: for cursor read-outs.
TPantoGraph PlotterPlotView(DeviceCanvas& canvas, const TWindowDescriptor& d);

// The title at (x, 3.5) in size 3.
void DrawPlotterTitle(TPlotterViews& v, const std::string& title, double x);

// The design title at (10, 85) in size 7; "ENPD: ", "FOCL: ", "BFL : " and
// "FN  : " with the design's values at y 35, 25, 15 and 5 in size 6.
void DrawInfoBlockBase(TPantoGraph& info, const TDsgDataObj& design);

// Date, designer and file name where the layout puts them, and the
// signature at (10, 5), in size 7; the date is the Ui clock's.
void DrawDesignBlock(TPantoGraph& block, const TDsgDataObj& design, TDesignBlockLayout layout);

inline constexpr const char* PictureSignature = "VIRON KX, Pellarix";
