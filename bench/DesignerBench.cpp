// Speed of one live re-solve of a telescope designer: a scroll of a bar by
// one position (the closed formulas, the window's design, the result labels
// and the thumbnails drawn on their 160 x 160 pictures): the Newtonian's
// focal length, the Houghton camera's and Houghton-Cassegrain's bending
// (which recomputes the whole corrector, its paraxial focus and the
// spherochromatism). It should take well under 20 ms.
#include <benchmark/benchmark.h>

#include <QImage>

#include "BenchScenes.h"
#include "core/DsgDataObj.h"
#include "platform/RasterCanvas.h"
#include "teldesign/DesignerFrame.h"
#include "core/Settings.h"
#include "teldesign/HoughtonCamera.h"
#include "teldesign/HoughtonCassegrain.h"
#include "teldesign/OneMirrorDsg.h"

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

BENCHMARK_CAPTURE(BM_DesignerScroll, newtonian, OneMirrorKind(), "F1ScrollBar")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DesignerScroll, houghton, HoughtonCameraKind(), "QScrollBar")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DesignerScroll, houghton_cassegrain, HoughtonCassegrainKind(), "QScrollBar")
    ->Unit(benchmark::kMillisecond);

}  // namespace
