// Speed of the real-ray trace: a dense uniform pupil grid (about a million
// rays) on axis through a Cooke triplet and an F/2 double Gauss, once
// through the kernel on the flat model (each ray started by the field's
// beam, as the batch kernels start theirs) and once through TraceRealRay
// with the sampling globals and the surface records. Items processed are
// ray-surface intersections; each benchmark reports the RMS spot radius
// it found (mm, about the axial image point). The performance test of the
// Tools menu runs its own ray loop (100 rings x 180 arms at the full field,
// here 20 degrees) through the same batch kernel; its items are the
// intersections of the rays it counts, and its counter "speed" is the
// figure the dialog shows: the rays per second divided by the design's
// surfaces (object and image surface included).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "../tests/optics/ReferenceLenses.h"
#include "core/Settings.h"
#include "optics/RaySampling.h"
#include "optics/RayTrace.h"
#include "optics/tools/SpeedTest.h"
#include "optics/trace/DesignTraceModel.h"

namespace {

// Grid points per pupil diameter; the circle keeps about pi/4 of them.
constexpr int GridSide = 1128;

// Calls f(x, y) for every grid point inside the pupil.
template <class F>
void ForPupilGrid(double epd, F&& f)
{
    const double r = epd / 2, step = epd / GridSide;
    for (int i = 0; i < GridSide; ++i) {
        const double y = -r + (i + 0.5) * step;
        for (int j = 0; j < GridSide; ++j) {
            const double x = -r + (j + 0.5) * step;
            if (x * x + y * y <= r * r) f(x, y);
        }
    }
}

struct TSpotSum {
    double Sum2 = 0;
    long Rays = 0;
    double Rms() const { return Rays ? std::sqrt(Sum2 / static_cast<double>(Rays)) : 0; }
};

// Rays go to the batch kernel in chunks, as a spot or OPD grid would.
constexpr int Chunk = 64;

void BM_TraceKernel(benchmark::State& state, TReferenceLens (*lensOf)())
{
    const TReferenceLens lens = lensOf();
    const TDesignTraceModel design = BuildTraceModel(*DesignOf(lens));
    const TTraceModel& model = design.Flat;
    const TBeamStart beam(design, 0, 0);
    const size_t n = static_cast<size_t>(model.Count());
    std::vector<TRayState> starts(Chunk), out(Chunk * n);
    std::vector<TPupilRef> pupils(Chunk);
    std::vector<TKernelResult> outcomes(Chunk);
    TSpotSum spot;
    long rays = 0;
    int pending = 0;
    const auto flush = [&] {
        TraceKernelBatch(model, starts.data(), pupils.data(), pending, 0, out.data(), outcomes.data());
        for (int i = 0; i < pending; ++i) {
            if (outcomes[static_cast<size_t>(i)].Status != TTraceStatus::Ok ||
                outcomes[static_cast<size_t>(i)].Vignetted)
                continue;
            const TRayState& img = out[static_cast<size_t>(i) * n + n - 1];
            spot.Sum2 += img.x * img.x + img.y * img.y;
            ++spot.Rays;
        }
        rays += pending;
        pending = 0;
    };
    for (auto _ : state) {
        spot = {};
        ForPupilGrid(lens.EPD, [&](double x, double y) {
            starts[static_cast<size_t>(pending)] = beam.At(x, y).State;
            pupils[static_cast<size_t>(pending)] = {false, 0};
            if (++pending == Chunk) flush();
        });
        flush();
        benchmark::DoNotOptimize(spot);
    }
    state.SetItemsProcessed(rays * (model.Count() - 1));
    state.counters["rays"] = static_cast<double>(spot.Rays);
    state.counters["rms_spot_mm"] = spot.Rms();
}

// One TraceRealRay per ray, through the sampling globals and the surface
// records, as every analysis window traces.
void BM_TraceRealRay(benchmark::State& state, TReferenceLens (*lensOf)())
{
    const TReferenceLens lens = lensOf();
    const std::unique_ptr<TDsgDataObj> design = DesignOf(lens);
    const uint8_t keptPattern = Cfg.RayPattern;
    Cfg.RayPattern = 2;
    RaySampling.FieldX = RaySampling.FieldY = 0;
    const TSurfDataObj& image = *design->Surfaces.GetItem(design->Surfaces.Count() - 1);
    TSpotSum spot;
    long rays = 0;
    for (auto _ : state) {
        spot = {};
        ForPupilGrid(lens.EPD, [&](double x, double y) {
            RaySampling.PupilX = x;
            RaySampling.PupilY = y;
            TraceRealRay(0, *design);
            if (!RaySampling.RayVignetted) {
                spot.Sum2 += image.XCoord * image.XCoord + image.YCoord * image.YCoord;
                ++spot.Rays;
            }
            ++rays;
        });
        benchmark::DoNotOptimize(spot);
    }
    Cfg.RayPattern = keptPattern;
    state.SetItemsProcessed(rays * (design->Surfaces.Count() - 1));
    state.counters["rays"] = static_cast<double>(spot.Rays);
    state.counters["rms_spot_mm"] = spot.Rms();
}

void BM_SpeedTest(benchmark::State& state, bool useSymmetry)
{
    const std::unique_ptr<TDsgDataObj> design = DesignOf(CookeTriplet());
    design->Fields.GetItem(0)->YField = 20;
    long counted = 0;
    for (auto _ : state) counted += RunSpeedTest(*design, useSymmetry).Counted;
    const int surfaces = design->GetSurfaceCount();
    state.SetItemsProcessed(counted * (surfaces - 1));
    state.counters["speed"] = benchmark::Counter(static_cast<double>(counted) / surfaces, benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK_CAPTURE(BM_SpeedTest, cooke, false)->Name("BM_SpeedTest/cooke")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SpeedTest, cooke_symmetry, true)
    ->Name("BM_SpeedTest/cooke_symmetry")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TraceKernel, cooke, CookeTriplet)
    ->Name("BM_TraceKernel/cooke")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TraceKernel, dblgauss, DoubleGauss)
    ->Name("BM_TraceKernel/dblgauss")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TraceRealRay, cooke, CookeTriplet)
    ->Name("BM_TraceRealRay/cooke")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TraceRealRay, dblgauss, DoubleGauss)
    ->Name("BM_TraceRealRay/dblgauss")
    ->Unit(benchmark::kMillisecond);
