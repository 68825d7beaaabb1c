#pragma once
// The reduction windows under test: a scene that opens them on a test
// host, drawing on a recording canvas of the default 512 x 385 picture,
// and what the tests look for in that picture: texts and lines at places
// of the plotter's areas, found as the strokes the same drawing makes on
// an empty canvas.
#include <algorithm>
#include <string>
#include <vector>

#include "analysis/frame/FrameTestHost.h"
#include "core/Settings.h"
#include "graphics/GraphicsPrimitivesLibrary.h"
#include "graphics/RecordingCanvas.h"
#include "optics/DesignFixtures.h"
#include "optics/common/MirrorSeries.h"

namespace reductionpicture {

// The example series read with a moving source at 555 nm.
inline void UseExampleSeries()
{
    LoadExampleMirrorSeries();
    Globals.LightSourceMode = 1;
    Cfg.LambdaSrc = 555;
}

// A current design (the windows take its Airy values) and the host of the
// windows opened.
struct TReductionScene {
    std::unique_ptr<TDsgDataObj> Design = MirrorDesign(2000, 0, 1000, 100);
    CurrentDesignScope Scope{*Design};
    TFrameTestHost Host;

    // A new window, shown at the default size; the host draws it.
    template <class W>
    std::unique_ptr<W> Open()
    {
        auto w = std::make_unique<W>(Host);
        Host.Window = w.get();
        w->Shown("1");
        w->Resized({512, 385}, {520, 431});
        return w;
    }
    const RecordingCanvas& Picture() const { return *Host.Canvas; }
};

struct TArea {
    double X0, X1, Y0, Y1;  // viewport
    double Width, Height;   // world
};
inline constexpr TArea PlotArea{0.15, 0.9, 0.25, 0.9, 640, 420};
inline constexpr TArea InfoArea{0, 0.71, 0, 0.21, 1000, 100};
inline constexpr TArea LabelArea{0, 1, 0.2, 1, 640, 420};
inline constexpr TArea TitleArea{0, 1, 0.96, 1, 250, 10};

inline std::vector<std::string> LinesOf(const std::vector<std::string>& log)
{
    std::vector<std::string> lines;
    for (const std::string& l : log)
        if (l.rfind("Line ", 0) == 0) lines.push_back(l);
    return lines;
}

inline TPantoGraph View(RecordingCanvas& c, const TArea& a)
{
    TPantoGraph p(c);
    p.SetViewport(a.X0, a.X1, a.Y0, a.Y1);
    p.SetWindow(0, a.Width, 0, a.Height);
    return p;
}

// The strokes of the text at (x, y) of the area are in the picture.
inline bool HasText(const RecordingCanvas& picture, const TArea& a, const std::string& text, double x, double y,
                    double size, uint8_t orientation = 0)
{
    RecordingCanvas c(512, 385);
    View(c, a).StrokeText(text, clBlack, x, y, size, orientation);
    const std::vector<std::string> want = LinesOf(c.Log), have = LinesOf(picture.Log);
    return !want.empty() && std::search(have.begin(), have.end(), want.begin(), want.end()) != have.end();
}

// The picture's line from (x0, y0) to (x1, y1) of the plot area's world.
inline bool HasPlotLine(const RecordingCanvas& picture, double x0, double y0, double x1, double y1)
{
    RecordingCanvas c(512, 385);
    TPantoGraph p = View(c, PlotArea);
    p.MoveTo2D(x0, y0);
    p.LineTo2D(x1, y1);
    const std::vector<std::string> want = LinesOf(c.Log), have = LinesOf(picture.Log);
    return !want.empty() && std::find(have.begin(), have.end(), want.at(0)) != have.end();
}

inline bool HasLevelLine(const RecordingCanvas& picture, double x0, double x1, double y)
{
    return HasPlotLine(picture, x0, y, x1, y);
}

}  // namespace reductionpicture
