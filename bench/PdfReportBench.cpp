// Speed of the PDF design report with every page on the Cooke triplet:
// each text page built, each picture page drawn by its analysis window
// (hidden, at its designed size), the document laid out and written. The
// counters split the time: draw_s the texts and pictures, write_s the
// layout, compression and file.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "BenchScenes.h"
#include "platform/PdfReportWriter.h"
#include "platform/QtUiServices.h"
#include "report/ui/ReportGenerators.h"

namespace {

double Seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

void BM_PdfReport(benchmark::State& state)
{
    EnsureGuiApplication();
    QtUiServices ui;
    UiServices* kept = InstallUiServices(&ui);
    TCookeScene scene;
    Cfg.RptShowDlg = false;
    const std::string file = (std::filesystem::temp_directory_path() / "viron_bench_report.pdf").string();
    TReportPageFlags flags;
    flags.Set.fill(true);
    double draw = 0, write = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        TReportContents contents;
        for (const TReportPageRow& row : ReportPageRows()) {
            const TReportGenerator* g = ReportGeneratorOf(row.Number);
            if (!g) continue;
            TReportPageContent& c = contents.Pages[static_cast<size_t>(row.Number)];
            if (g->Text)
                c.Lines = TextLines(g->Text());
            else
                GenerateReportPicture(*g, c.Picture);
        }
        draw += Seconds(start);
        start = std::chrono::steady_clock::now();
        WriteReportPdf(BuildReportDocument(contents, flags), {}, file);
        write += Seconds(start);
    }
    std::filesystem::remove(file);
    InstallUiServices(kept);
    state.counters["draw_s"] = benchmark::Counter(draw, benchmark::Counter::kAvgIterations);
    state.counters["write_s"] = benchmark::Counter(write, benchmark::Counter::kAvgIterations);
}

}  // namespace

BENCHMARK(BM_PdfReport)->Name("BM_PdfReport/cooke")->Unit(benchmark::kMillisecond)->Iterations(3);
