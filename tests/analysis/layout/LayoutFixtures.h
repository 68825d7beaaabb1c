#pragma once
// What the layout tests share: the example designs of data/Examples read
// with the shipped glass catalogs, the five plotting canvases of a plotter
// picture over a recording canvas (as the analysis frame sets them up),
// and the drawn lines of a log.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "analysis/layout/Opt2DLayout.h"
#include "core/CoreGlobals.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "graphics/RecordingCanvas.h"
#include "optics/DesignFiles.h"
#include "optics/plots/PlotHelpers.h"
#include "support/TestData.h"

// An example design as the program opens it.
inline std::unique_ptr<TDsgDataObj> LoadExample(const std::string& file)
{
    Cfg.GlassCatPath = SourceTreeDir() + "data/GlassCat/";
    auto d = std::make_unique<TDsgDataObj>();
    EXPECT_TRUE(LoadDesignFile(*d, SourceTreeDir() + "data/Examples/" + file)) << file;
    return d;
}

// The five canvases of a plotter picture over a canvas, boxed in white
// with black frames (the plot area unboxed) and with their world windows
// (the plot area's is the drawing's own), as the analysis frame sets them.
struct TLayoutViews {
    TPantoGraph Title, Plot, Info, Design, Legend;

    explicit TLayoutViews(DeviceCanvas& c) : Title(c), Plot(c), Info(c), Design(c), Legend(c)
    {
        Title.SetViewport(0, 1, 0.96, 1);
        Plot.SetViewport(0.15, 0.9, 0.25, 0.9);
        Info.SetViewport(0, 0.71, 0, 0.21);
        Design.SetViewport(0.7, 1, 0, 0.21);
        Legend.SetViewport(0, 1, 0.2, 1);
        c.Brush = {clWhite, TBrushStyle::Solid};
        c.Pen.Color = clBlack;
        for (TPantoGraph* p : {&Info, &Design, &Legend, &Title}) FillPlotArea(*p, clBlack);
        Title.SetWindow(0, 250, 0, 10);
        Plot.SetWindow(0, 640, 0, 420);
        Info.SetWindow(0, 1000, 0, 100);
        Design.SetWindow(0, 300, 0, 100);
        Legend.SetWindow(0, 640, 0, 420);
    }
    TOpt2DLayoutViews Views() { return {Title, Plot, Info, Legend}; }
};

// The same over a recording canvas whose log starts after the boxes.
struct TPlotterPicture {
    RecordingCanvas Canvas;
    TLayoutViews V;
    TPantoGraph &Title = V.Title, &Plot = V.Plot, &Info = V.Info, &Design = V.Design, &Legend = V.Legend;

    explicit TPlotterPicture(int width = 512, int height = 385) : Canvas(width, height), V(Canvas)
    {
        Canvas.Log.clear();
    }
    TOpt2DLayoutViews Views() { return V.Views(); }
};

struct TSegment {
    TPoint A, B;
    bool operator<(const TSegment& o) const
    {
        return std::tie(A.X, A.Y, B.X, B.Y) < std::tie(o.A.X, o.A.Y, o.B.X, o.B.Y);
    }
};

// The lines of a log, each with the pen colour it was drawn in.
struct TColoredSegment {
    TSegment S;
    TColor Color = 0;
};

inline std::vector<TColoredSegment> LoggedLines(const std::vector<std::string>& log)
{
    std::vector<TColoredSegment> out;
    unsigned color = 0;
    for (const std::string& l : log) {
        unsigned c = 0;
        int x0, y0, x1, y1;
        if (std::sscanf(l.c_str(), "Pen 0x%X", &c) == 1) color = c;
        else if (std::sscanf(l.c_str(), "Line %d,%d %d,%d", &x0, &y0, &x1, &y1) == 4)
            out.push_back({{{x0, y0}, {x1, y1}}, color});
    }
    return out;
}

// The canvas pixel of a world point of a plotting canvas.
inline TPoint PixelOf(const TPantoGraph& plot, double x, double y)
{
    int dx = 0, dy = 0;
    plot.WorldToDevice(HomVector2D(x, y), dx, dy);
    return {dx, plot.DeviceMaxY() - dy};
}
