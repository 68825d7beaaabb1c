// Speed of an Optical Explorer step on the Cooke triplet of data/Examples:
// the radius bar of surface 3 moved by one position with a detail spot
// diagram and spot size versus focus open. The step writes the arrays
// through into the design and posts the refresh messages of the visible
// classes, which each window answers (the detail spot diagram answers
// WM_USER + 0x08; spot size versus focus answers 0x0F, which the Explorer
// never posts, so it keeps its picture). Each window draws on a recording
// canvas of its picture.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchScenes.h"
#include "analysis/explorer/ExplorerDlg.h"
#include "analysis/spot/DetailSD.h"
#include "analysis/spot/SpotVersusPlot.h"

namespace {

class TBenchExplorerHost : public TExplorerHost {
public:
    std::vector<TAnalysisWindow*> Windows;
    int Redraws = 0;

    bool IsFormVisible(const std::string& className) override
    {
        for (TAnalysisWindow* w : Windows)
            if (w->Descriptor().ClassName == className) return true;
        return false;
    }
    void PostRefreshMessage(int message) override
    {
        for (TAnalysisWindow* w : Windows)
            if (w->Descriptor().RefreshMessage == message) {
                w->RefreshMessage(message);
                ++Redraws;
            }
    }
    void RestoreDesign() override {}
};

void BM_ExplorerRedraw(benchmark::State& state)
{
    EnsureGuiApplication();
    TCookeScene scene;
    TFrameTestHost detailHost, versusHost;
    TDetailSD detail(detailHost);
    TSSvsFocus versus(versusHost);
    TBenchExplorerHost host;
    host.Windows = {&detail, &versus};
    TExplorerDlg explorer(host);
    explorer.FormShow();
    explorer.FormActivate();
    explorer.EdSurfaceChange(3);
    const int start = explorer.PositionOf(TExplorerBar::R);
    int step = 0;
    for (auto _ : state) {
        explorer.Scroll(TExplorerBar::R, start + (++step % 2 == 0 ? 0 : -1));
        benchmark::DoNotOptimize(detailHost.Paints);
    }
    state.counters["redraws/step"] = static_cast<double>(host.Redraws) / static_cast<double>(step);
}
BENCHMARK(BM_ExplorerRedraw)->Name("BM_ExplorerRedraw/cooke")->Unit(benchmark::kMillisecond);

}  // namespace
