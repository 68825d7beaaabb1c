#pragma once
// What tests of the mirror-test picture look for in a recorded drawing: a
// stroke-font text in one of its areas (the strokes it draws, in order)
// and the filled squares of the sampled patterns; and a window of a test
// on the frame's test host.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "analysis/frame/FrameTestHost.h"
#include "core/CoreGlobals.h"
#include "core/Settings.h"
#include "graphics/GraphicsPrimitivesLibrary.h"
#include "graphics/RecordingCanvas.h"
#include "optics/DesignFixtures.h"

namespace mirrortestpicture {

inline int Squares(const RecordingCanvas& c)
{
    return static_cast<int>(std::count_if(c.Log.begin(), c.Log.end(),
                                          [](const std::string& l) { return l.rfind("Rectangle ", 0) == 0; }));
}

inline std::vector<std::string> Lines(const std::vector<std::string>& log)
{
    std::vector<std::string> lines;
    for (const std::string& l : log)
        if (l.rfind("Line ", 0) == 0) lines.push_back(l);
    return lines;
}

// The text as the area of that viewport and world window writes it.
inline bool HasText(const RecordingCanvas& picture, double x0, double x1, double y0, double y1, double w, double h,
                    const std::string& text, double x, double y, double size)
{
    RecordingCanvas c(picture.Width(), picture.Height());
    TPantoGraph p(c);
    p.SetViewport(x0, x1, y0, y1);
    p.SetWindow(0, w, 0, h);
    p.StrokeText(text, clBlack, x, y, size, 0);
    const std::vector<std::string> want = Lines(c.Log), have = Lines(picture.Log);
    return !want.empty() && std::search(have.begin(), have.end(), want.begin(), want.end()) != have.end();
}

inline bool PlotText(const RecordingCanvas& c, const std::string& text, double x, double y, double size)
{
    return HasText(c, 0.15, 0.9, 0.25, 0.9, 640, 420, text, x, y, size);
}
inline bool InfoText(const RecordingCanvas& c, const std::string& text, double x, double y, double size = 6)
{
    return HasText(c, 0, 0.71, 0, 0.21, 1000, 100, text, x, y, size);
}
inline bool TitleText(const RecordingCanvas& c, const std::string& text, double x)
{
    return HasText(c, 0, 1, 0.96, 1, 250, 10, text, x, 3.5, 3);
}

}  // namespace mirrortestpicture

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
