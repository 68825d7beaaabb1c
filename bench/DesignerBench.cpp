// Speed of one live re-solve of a telescope designer: a scroll by one
// position of the Newtonian's focal-length bar, of the Cassegrain's
// working-distance bar, of the Houghton camera's and Houghton-
// Cassegrain's bending bar, which recomputes the whole corrector, or of the
// doublet's and the triplet's first radius (the closed formulas, the
// window's design with its paraxial focus, the result labels and the
// thumbnails drawn on their 160 x 160 pictures; for the Cassegrain all bars
// put at the solved values). It should take well under 20 ms. The Schmidt
// camera's and the Schmidt-Cassegrain's neutral-zone bars solve the plate
// and focus the design by the autofocus; well under 50 ms. So do the
// Maksutov camera's and the Maksutov-Cassegrain's thickness bars, which run
// both bisections of the meniscus again. The
// Stevick-Paul's primary tilt writes the five array entries, builds the
// tilted design from them and draws the spot thumbnail and the layout
// picture; well under 20 ms. The graph viewer paints the Schmidt plate's
// profile (101 points) on its 640 x 480 panel, and the partial-dispersion
// diagram of the refractor designers draws every glass of the shipped
// catalogs in well under 50 ms.
#include <benchmark/benchmark.h>

#include <QImage>

#include <filesystem>

#include "BenchScenes.h"
#include "core/CoreGlobals.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "core/formats/GlassCatalogFile.h"
#include "graphics/XYGraph.h"
#include "platform/RasterCanvas.h"
#include "teldesign/DesignerFrame.h"
#include "teldesign/DoubletDsg.h"
#include "teldesign/GraphViewer.h"
#include "teldesign/HoughtonCamera.h"
#include "teldesign/HoughtonCassegrain.h"
#include "teldesign/MaksutovCamera.h"
#include "teldesign/MaksutovCassegrain.h"
#include "teldesign/OneMirrorDsg.h"
#include "teldesign/PVDiagram.h"
#include "teldesign/SchmidtCamera.h"
#include "teldesign/SchmidtCassegrain.h"
#include "teldesign/SchmidtCorrector.h"
#include "teldesign/StevickPaulDsg.h"
#include "teldesign/TelDesignState.h"
#include "teldesign/TripletDsg.h"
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
    Cfg.Wo = 0.45f;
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
BENCHMARK_CAPTURE(BM_DesignerScroll, maksutov, MaksutovCameraKind(), "TcScrollBar")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DesignerScroll, maksutov_cassegrain, MaksutovCassegrainKind(), "TcScrollBar")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DesignerScroll, schmidt_cassegrain, SchmidtCassegrainKind(), "HnzScrollBar")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DesignerScroll, stevick_paul, StevickPaulKind(), "Tx1ScrollBar")->Unit(benchmark::kMillisecond);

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
BENCHMARK_CAPTURE(BM_DesignerScroll, doublet, DoubletKind(), "R1ScrollBar")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DesignerScroll, triplet, TripletKind(), "R1ScrollBar")->Unit(benchmark::kMillisecond);

// Every glass of the shipped catalogs as the glass choice takes it (those
// whose line indices give no dispersion are left out).
std::vector<TLensGlass> EveryCatalogGlass()
{
    TDsgDataObj design;
    for (const auto& file : std::filesystem::directory_iterator(std::string(VIRON_SOURCE_DIR) + "/data/GlassCat"))
        if (file.path().extension() == ".gls") LoadCatalog(design.GlassSet, file.path().string());
    std::vector<TLensGlass> glasses;
    for (int i = 0; i < design.GlassSet.Count(); ++i) {
        try {
            glasses.push_back(ChooseLensGlass(design, *design.GlassSet.GetItem(i)));
        } catch (const std::exception&) {
        }
    }
    return glasses;
}

void BM_DrawPVDiagram(benchmark::State& state)
{
    EnsureGuiApplication();
    const std::vector<TLensGlass> glasses = EveryCatalogGlass();
    QImage picture(TripletPVLayout.Size, TripletPVLayout.Size, QImage::Format_RGB32);
    for (auto _ : state) {
        RasterCanvas canvas(picture);
        DrawPVDiagram(canvas, TripletPVLayout, glasses);
        benchmark::DoNotOptimize(picture.bits());
    }
    state.counters["glasses"] = static_cast<double>(glasses.size());
}

BENCHMARK(BM_DrawPVDiagram)->Unit(benchmark::kMillisecond);

}  // namespace
