#pragma once
// What the tests of the simulated mirror tests look for in a picture drawn
// on a recording canvas (the squares of the samples, the stroke texts of
// an area), and a window of a test on the frame's test host.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "analysis/frame/FrameTestHost.h"
#include "core/CoreGlobals.h"
#include "core/Settings.h"
#include "graphics/GraphicsPrimitivesLibrary.h"
#include "optics/DesignFixtures.h"

inline int Squares(const RecordingCanvas& c)
{
    return static_cast<int>(std::count_if(c.Log.begin(), c.Log.end(),
                                          [](const std::string& l) { return l.rfind("Rectangle ", 0) == 0; }));
}

// Whether the picture holds the strokes of text at (x, y) in the world of
// the area over the viewport x0 .. x1, y0 .. y1.
inline bool HasText(const RecordingCanvas& picture, double x0, double x1, double y0, double y1, double w, double h,
                    const std::string& text, double x, double y, double size)
{
    RecordingCanvas c(picture.Width(), picture.Height());
    TPantoGraph p(c);
    p.SetViewport(x0, x1, y0, y1);
    p.SetWindow(0, w, 0, h);
    p.StrokeText(text, clBlack, x, y, size, 0);
    std::vector<std::string> want, have;
    for (const std::string& l : c.Log)
        if (l.rfind("Line ", 0) == 0) want.push_back(l);
    for (const std::string& l : picture.Log)
        if (l.rfind("Line ", 0) == 0) have.push_back(l);
    return !want.empty() && std::search(have.begin(), have.end(), want.begin(), want.end()) != have.end();
}

inline bool PlotText(const RecordingCanvas& c, const std::string& text, double x, double y, double size)
{
    return HasText(c, 0.15, 0.9, 0.25, 0.9, 640, 420, text, x, y, size);
}
inline bool InfoText(const RecordingCanvas& c, const std::string& text, double x, double y)
{
    return HasText(c, 0, 0.71, 0, 0.21, 1000, 100, text, x, y, 6);
}

// A window of the test on a 200 mm f/6 paraboloid, shown and sized to the
// default 512 x 385 picture (which draws it once).
template <class Window>
class MirrorTestWindowTest : public ::testing::Test {
protected:
    std::unique_ptr<TDsgDataObj> design = MirrorDesign(2000, 0, 1000, 100);
    CurrentDesignScope scope{*design};
    TFrameTestHost host;
    std::unique_ptr<Window> w;

    void SetUp() override
    {
        Cfg.D1 = 200;
        Cfg.F1 = 1200;
        Cfg.E1 = 1;
        Cfg.CO = 0;
        Cfg.dF = 0;
        Cfg.dFmax = 3;
        w = std::make_unique<Window>(host);
        host.Window = w.get();
        w->Shown("1");
        w->Resized({512, 385}, {520, 431});
    }
    const RecordingCanvas& Picture() const { return *host.Canvas; }
};
