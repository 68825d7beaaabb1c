// Speed of the glass manager's table: every glass of the shipped catalogs
// (the "All Catalogs" entry of the native format) filled into the table's
// records as one batch. Items are glasses.
#include <benchmark/benchmark.h>

#include "app/controls/xpGridView.h"
#include "catalogs/GlassGrid.h"
#include "catalogs/GlassManager.h"
#include "core/Settings.h"

namespace {

void BM_GlassManagerFill(benchmark::State& state)
{
    Cfg.GlassCatPath = VIRON_SOURCE_DIR "/data/GlassCat/";
    TGlassManager manager;
    manager.SelectFilter(0);
    manager.SelectCatalog(static_cast<int>(manager.Catalogs.size()) - 1);
    TGridView view;
    AddGlassColumns(view);
    for (auto _ : state) {
        FillGlassGrid(view, manager.Set);
        benchmark::DoNotOptimize(view.FooterText(glsGlass));
    }
    state.SetItemsProcessed(state.iterations() * manager.Set.Count());
}
BENCHMARK(BM_GlassManagerFill)->Name("BM_GlassManagerFill/all")->Unit(benchmark::kMillisecond);

}  // namespace
