// Speed of the macro language: a numeric loop of 10^7 rounds (integer and
// float arithmetic with an array access) in ZOR, against the same loop in
// python3, whose time is the counter python_s. Arg 1 runs with a line hook
// like the console's (a counter that pumps every 15 lines).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "zor/ZorEngine.h"

namespace {

const char* const ZorLoop = R"(program Bench;
var
  i, k: Integer;
  x: Double;
  a: array[0..99] of Double;
begin
  for i := 0 to 99 do a[i] := i * 0.5;
  k := 0;
  x := 0;
  for i := 1 to 10000000 do
  begin
    k := k + i mod 7;
    x := x + a[i mod 100] * 1.5;
  end;
end.)";

const char* const PythonLoop = R"(import time
t = time.perf_counter()
a = [i * 0.5 for i in range(100)]
k = 0
x = 0.0
for i in range(1, 10000001):
    k = k + i % 7
    x = x + a[i % 100] * 1.5
print(time.perf_counter() - t)
)";

// Seconds python3 takes for the loop (measured once per benchmark run); -1 without python3.
double PythonSeconds()
{
    static const double seconds = [] {
        const std::string script = "/tmp/viron_zor_bench.py";
        FILE* f = std::fopen(script.c_str(), "w");
        if (!f) return -1.0;
        std::fputs(PythonLoop, f);
        std::fclose(f);
        FILE* run = popen(("python3 " + script).c_str(), "r");
        if (!run) return -1.0;
        double s = -1;
        if (std::fscanf(run, "%lf", &s) != 1) s = -1;
        pclose(run);
        std::remove(script.c_str());
        return s;
    }();
    return seconds;
}

void BM_ZorLoop(benchmark::State& state)
{
    TZorEngine engine;
    TZorSourceRequest source;
    source.MainText = ZorLoop;
    if (!engine.Compile(source)) {
        state.SkipWithError("the benchmark macro does not compile");
        return;
    }
    int counter = 0;
    if (state.range(0)) engine.SetLineHook([&counter](int) { counter = (counter + 1) % 15; });
    double total = 0;
    for (auto _ : state) {
        std::string error;
        engine.Load(error);
        const auto start = std::chrono::steady_clock::now();
        if (!engine.Run()) state.SkipWithError("the benchmark macro failed");
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const double zor = total / static_cast<double>(state.iterations());
    const double python = PythonSeconds();
    state.counters["zor_s"] = zor;
    state.counters["python_s"] = python;
    if (python > 0) state.counters["python_over_zor"] = python / zor;
    benchmark::DoNotOptimize(counter);
}

}  // namespace

BENCHMARK(BM_ZorLoop)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
