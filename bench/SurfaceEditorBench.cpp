// Speed of the surface editor on a design of 200 surfaces: filling its
// table from the design, and one changed cell written back (all rows
// stored, solves with an automatic semi-diameter on every surface, indices,
// focal lengths and aperture, the rows filled again). Both must stay well
// under a frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/editors/SurfaceEditor.h"
#include "base/Exceptions.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "optics/DesignFiles.h"

namespace {

constexpr int Surfaces = 200;

// The shipped data of the source tree.
std::string SourceDir() { return VIRON_SOURCE_DIR; }

// 99 weak lenses of SK16 in a row behind the Cooke triplet's object,
// fields and wavelengths, every semi-diameter following the marginal ray.
std::unique_ptr<TDsgDataObj> Design200()
{
    Cfg.GlassCatPath = SourceDir() + "/data/GlassCat/";
    auto d = std::make_unique<TDsgDataObj>();
    if (!LoadDesignFile(*d, SourceDir() + "/data/Examples/CookeTriplet.dsg")) throw Exception("no Cooke triplet");
    auto image = std::make_unique<TSurfDataObj>();
    image->Assign(*d->Surfaces.GetItem(d->Surfaces.Count() - 1));
    while (d->Surfaces.Count() > 1) d->Surfaces.Delete(d->Surfaces.Count() - 1);
    for (int i = 1; i < Surfaces - 1; ++i) {
        auto s = std::make_unique<TSurfDataObj>();
        const bool front = i % 2 == 1;
        s->Radius = front ? 4000.0 : -4000.0;
        s->Thickness = front ? 2.0 : 1.0;
        s->Glass = front ? "SK16" : "";
        s->HeightSolve.SolveType = solveVariable;  // Auto
        s->Stop = i == 1;
        d->Surfaces.Add(std::move(s));
    }
    d->Surfaces.Add(std::move(image));
    d->Surfaces.Renumber();
    d->UpdateRefractiveIndices();
    CompleteDesignOptics(*d);
    return d;
}

struct TBench {
    std::unique_ptr<TDsgDataObj> Design = Design200();
    TGridView View;
    TSurfaceEditor Editor{View, [this]() -> TDsgDataObj& { return *Design; }};
    TBench()
    {
        Editor.InitColumns();
        Editor.Start();
        Editor.FillSurfaceGrid();
    }
};

void BM_SurfaceEditorFill200(benchmark::State& state)
{
    TBench b;
    for (auto _ : state) {
        b.Editor.FillSurfaceGrid();
        benchmark::DoNotOptimize(b.View.FooterText(srfType));
    }
    state.SetItemsProcessed(state.iterations() * Surfaces);
}
BENCHMARK(BM_SurfaceEditorFill200)->Unit(benchmark::kMillisecond);

void BM_SurfaceEditorWriteBack(benchmark::State& state)
{
    TBench b;
    int i = 0;
    for (auto _ : state) {
        // A thickness typed into one row, as the cell stores it.
        const int record = 1 + (i++ % (Surfaces - 2));
        b.View.Data().SetCellValue(srfThickness, record, std::string(i % 2 ? "2.5" : "2"));
        b.Editor.StoreSurfaceGrid();
        benchmark::DoNotOptimize(b.Design->EFL);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SurfaceEditorWriteBack)->Unit(benchmark::kMillisecond);

}  // namespace
