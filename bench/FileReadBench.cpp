// Speed of opening design files with many records: 64,000 fields in a
// ZEMAX file (one statement per list, as ZEMAX writes it), in the native
// file and in an OpTaliX file (one line per field), and 200,000 surfaces in
// the native file. A read stays linear in its records. The surface
// benchmark reports the bytes a surface record takes with its index table
// (bytes_per_surface, three wavelengths).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "core/formats/DsgFile.h"
#include "core/formats/GlassCatalogFile.h"
#include "core/formats/OptalixFile.h"
#include "core/formats/ZemaxFile.h"

namespace fs = std::filesystem;

namespace {

constexpr int Fields = 64000;
constexpr int Surfaces = 200000;

// A folder for the files, with a default glass catalog of one glass, so
// that reading shows no box.
std::string Folder()
{
    static const std::string folder = [] {
        const fs::path dir = fs::temp_directory_path() / ("viron_bench_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        TGlassObj set;
        auto g = std::make_unique<TGLSDataObj>();
        g->Name = "N-BK7";
        g->FormulaCode = 2;
        g->Nd = 1.5168;
        g->Vd = 64.17;
        set.Add(std::move(g));
        SaveCatalog(set, (dir / DefaultGlassFile).string());
        return dir.string() + "/";
    }();
    Cfg.GlassCatPath = folder;
    return folder;
}

// A design of the given numbers of fields and surfaces, three wavelengths.
std::unique_ptr<TDsgDataObj> Design(int fields, int surfaces)
{
    auto owned = std::make_unique<TDsgDataObj>();
    TDsgDataObj& d = *owned;
    for (int i = 0; i < fields; ++i) {
        auto f = std::make_unique<TFLDDataObj>();
        f->ID = i + 1;
        f->YField = 0.001 * i;
        f->Weight = 1;
        d.Fields.Add(std::move(f));
    }
    for (const double v : {0.4861, 0.5876, 0.6563}) {
        auto w = std::make_unique<TWLDataObj>();
        w->ID = d.Wavelengths.Count() + 1;
        w->Value = v;
        w->Weight = 1;
        d.Wavelengths.Add(std::move(w));
    }
    d.PrimaryWL = 2;
    d.ApertureValue = d.EPD = 10;
    d.GlassSet.Catalogs = {DefaultGlassFile};
    for (int i = 0; i < surfaces; ++i) {
        auto s = std::make_unique<TSurfDataObj>();
        s->ID = i;
        s->Radius = i % 2 ? -50 : 50;
        s->Thickness = i + 1 < surfaces ? 2 : 0;
        s->Glass = i % 2 ? "" : "N-BK7";
        d.Surfaces.Add(std::move(s));
    }
    return owned;
}

template <class Save, class Read>
void ReadBench(benchmark::State& state, const std::string& name, Save save, Read read, int fields, int surfaces)
{
    const std::string file = Folder() + name;
    save(*Design(fields, surfaces), file);
    for (auto _ : state) {
        TDsgDataObj d;
        read(d, file);
        if (d.Fields.Count() != fields || d.Surfaces.Count() != surfaces) state.SkipWithError("records lost");
        benchmark::DoNotOptimize(d.Surfaces.Count());
    }
    state.SetItemsProcessed(state.iterations() * (fields + surfaces));
}

void BM_ReadZmxFields(benchmark::State& state)
{
    ReadBench(state, "fields.zmx", SaveZmx, [](TDsgDataObj& d, const std::string& f) { ReadZmx(d, f, ""); }, Fields, 3);
}

void BM_ReadDsgFields(benchmark::State& state)
{
    ReadBench(state, "fields.dsg", SaveDsg, [](TDsgDataObj& d, const std::string& f) { ReadDsg(d, f, ""); }, Fields, 3);
}

void BM_ReadOtxFields(benchmark::State& state)
{
    ReadBench(state, "fields.otx", SaveOtx, [](TDsgDataObj& d, const std::string& f) { ReadOtx(d, f, ""); }, Fields, 3);
}

void BM_ReadDsgSurfaces(benchmark::State& state)
{
    ReadBench(state, "surfaces.dsg", SaveDsg, [](TDsgDataObj& d, const std::string& f) { ReadDsg(d, f, ""); }, 1,
              Surfaces);
    // The record, its index table of three wavelengths and the list's pointer to it.
    TSurfDataObj s;
    s.Nidx.Fill(3, 1.0);
    state.counters["bytes_per_surface"] =
        static_cast<double>(sizeof(TSurfDataObj) + s.Nidx.size() * sizeof(double) + sizeof(void*));
}

}  // namespace

BENCHMARK(BM_ReadZmxFields)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadDsgFields)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadOtxFields)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadDsgSurfaces)->Unit(benchmark::kMillisecond);
