#pragma once
// What the window benchmarks share: a GUI application for the text widths
// of the pictures and for the widgets some benchmarks paint (no window is
// shown), and the Cooke triplet of
// data/Examples as the current design, every field and wavelength of the
// analysis slots chosen; and the loop that draws a window's picture.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <stdexcept>
#include <string>

#include "core/CoreGlobals.h"
#include "core/DsgDataObj.h"
#include "core/SelectionSlots.h"
#include "core/Settings.h"
#include "optics/DesignFiles.h"
#include "platform/RasterCanvas.h"

#include "../tests/analysis/frame/FrameTestHost.h"

inline void EnsureGuiApplication()
{
    static int argc = 1;
    static char name[] = "viron_bench";
    static char* argv[] = {name, nullptr};
    if (QGuiApplication::instance()) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
}

struct TCookeScene {
    TDsgDataObj Design;
    TCookeScene()
    {
        Cfg.GlassCatPath = std::string(VIRON_SOURCE_DIR) + "/data/GlassCat/";
        if (!LoadDesignFile(Design, std::string(VIRON_SOURCE_DIR) + "/data/Examples/CookeTriplet.dsg"))
            throw std::runtime_error("CookeTriplet.dsg not read");
        Globals.CurrentDesign = &Design;
        Selection.AnalysisFLD.fill(SelectAll);
        Selection.AnalysisWL.fill(SelectAll);
    }
    ~TCookeScene() { Globals.CurrentDesign = nullptr; }
    TCookeScene(const TCookeScene&) = delete;
    TCookeScene& operator=(const TCookeScene&) = delete;
};

// DrawPlot of the window on a raster canvas of width x height picture
// pixels at a device pixel ratio, once in each iteration.
template <class Window>
void DrawRepeatedly(benchmark::State& state, Window& window, int width, int height, int ratio = 1)
{
    QImage image(width * ratio, height * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    for (auto _ : state) {
        RasterCanvas canvas(image);
        window.DrawPlot(canvas);
        benchmark::DoNotOptimize(image.constBits());
    }
}

// DrawPlot of a window of the Cooke triplet on a raster canvas of its
// designed picture (the default 512 x 385 of the plotter windows, the fixed
// 640 x 420 of the canvas windows); fields(window) counts the fields drawn.
// setup(window) runs once before the drawings; ratio is the screen's
// device pixel ratio the picture is drawn for.
template <class Window, class Fields, class Setup>
void BenchWindowPicture(benchmark::State& state, Fields fields, Setup setup, int ratio = 1)
{
    EnsureGuiApplication();
    TCookeScene scene;
    TFrameTestHost host;
    Window window(host);
    setup(window);
    const TPictureSize size = window.Descriptor().Picture;
    DrawRepeatedly(state, window, size.Width, size.Height, ratio);
    state.counters["fields"] = static_cast<double>(fields(window));
}

template <class Window, class Fields>
void BenchWindowPicture(benchmark::State& state, Fields fields)
{
    BenchWindowPicture<Window>(state, fields, [](Window&) {});
}
