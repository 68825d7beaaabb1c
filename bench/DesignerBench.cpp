// Speed of one live re-solve of a telescope designer: a scroll by one
// position of the Newtonian's focal-length bar, of the Cassegrain's
// working-distance bar, or of the Houghton camera's and Houghton-
// Cassegrain's bending bar, which recomputes the whole corrector (the
// closed formulas, the window's design with its paraxial focus, the result
// labels and the thumbnails drawn on their 160 x 160 pictures; for the
// Cassegrain all bars put at the solved values). It should take well under
// 20 ms. The Schmidt camera's neutral-zone bar solves the plate and focuses
// the design by the autofocus; well under 50 ms. The graph viewer paints
// the Schmidt plate's profile (101 points) on its 640 x 480 panel.
#include <benchmark/benchmark.h>

#include <QImage>

#include "BenchScenes.h"
#include "core/CoreGlobals.h"
#include "core/DsgDataObj.h"
#include "platform/RasterCanvas.h"
#include "core/Settings.h"
#include "graphics/XYGraph.h"
#include "teldesign/DesignerFrame.h"
#include "teldesign/GraphViewer.h"
#include "teldesign/HoughtonCamera.h"
#include "teldesign/HoughtonCassegrain.h"
#include "teldesign/OneMirrorDsg.h"
#include "teldesign/SchmidtCamera.h"
#include "teldesign/SchmidtCorrector.h"
#include "teldesign/TelDesignState.h"
#include "teldesign/TwoMirrorDsg.h"

namespace {

// The widget side as far as a scroll needs it: the thumbnails' pictures.
class TBenchDesignerHost : public TDesignerHost {
public:
    QImage Spot{160, 160, QImage::Format_RGB32}, SphChr{160, 160, QImage::Format_RGB32};
    int Labels = 0;

    void ReadControls() override {}
    void ControlsChanged() override { ++Labels; }
    void PaintThumbnail(TThumbnailKind which, const std::function<void(DeviceCanvas&)>& draw) override
    {
        QImage& picture = which == TThumbnailKind::Spot ? Spot : SphChr;
        picture.fill(Qt::white);
        RasterCanvas canvas(picture);
        draw(canvas);
    }
    void PaintOverThumbnail(TThumbnailKind which, const std::function<void(DeviceCanvas&)>& draw) override
    {
        RasterCanvas canvas(which == TThumbnailKind::Spot ? Spot : SphChr);
        draw(canvas);
    }
    void CopyThumbnail(TThumbnailKind) override {}
    void SaveThumbnailAs(TThumbnailKind) override {}
    bool ExecuteSpotSettings(TDsgDataObj&) override { return false; }
    void ShowReport(const std::string&, const std::string&) override {}
    void ShowSchema(int) override {}
    bool QuerySaveCurrentDesign() override { return false; }
    void Minimize() override {}
    void MakeCurrentDesign(const TDsgDataObj&) override {}
};

void BM_DesignerScroll(benchmark::State& state, const TDesignerKind& kind, const char* bar)
{
    EnsureGuiApplication();
    Cfg.GlassCatPath = std::string(VIRON_SOURCE_DIR) + "/data/GlassCat/";
    TBenchDesignerHost host;
    TDesignerFrame frame(kind, host);
    frame.Shown();
    const int start = frame.Controls().ScrollBar(bar).Position();
    int step = 0;
    for (auto _ : state) {
        frame.Scroll(bar, start + (++step % 2));
        benchmark::DoNotOptimize(host.Spot.bits());
    }
    state.counters["labels"] = host.Labels;
}

// The two-mirror designer takes its type from the telescope type code.
void BM_TwoMirrorScroll(benchmark::State& state)
{
    Globals.TelDsgType = telCassegrain;
    BM_DesignerScroll(state, TwoMirrorKind(), "pScrollBar");
}

BENCHMARK_CAPTURE(BM_DesignerScroll, newtonian, OneMirrorKind(), "F1ScrollBar")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TwoMirrorScroll)->Name("BM_DesignerScroll/two_mirror")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DesignerScroll, houghton, HoughtonCameraKind(), "QScrollBar")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DesignerScroll, houghton_cassegrain, HoughtonCassegrainKind(), "QScrollBar")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DesignerScroll, schmidt, SchmidtCameraKind(), "HnzScrollBar")->Unit(benchmark::kMillisecond);

void BM_DrawGraphViewer(benchmark::State& state)
{
    EnsureGuiApplication();
    TSchmidtCamValues v;
    v.D = 150;
    v.hnz = 0.866f;
    v.F1 = 1000;
    SolveSchmidtCamera(v, camSchmidt, corrTwoTerm, 1.51872f);
    TXYGraph graph;
    graph.SetBounds(640, 480);
    SetUpGraphViewerPanel(graph);
    PlotGraphData(graph, PlateProfileData(PlateCoefficients(), v.D));
    graph.Loaded();
    QImage picture(640, 480, QImage::Format_RGB32);
    for (auto _ : state) {
        RasterCanvas canvas(picture);
        graph.Paint(canvas);
        benchmark::DoNotOptimize(picture.bits());
    }
}
BENCHMARK(BM_DrawGraphViewer)->Unit(benchmark::kMillisecond);

}  // namespace
