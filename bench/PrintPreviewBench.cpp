// Speed of the print preview's page area: one zoom step (as a held zoom
// button makes every 75 ms: the zoom 5 % off and back in turn) and the
// paint of a picture page (a 640 x 480 plot picture on a landscape page)
// or of a full text page, from the starting zoom of 25 % and from 100 %,
// in an area of the window's size. It should stay well under a frame.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "BenchScenes.h"
#include "platform/PagePrinter.h"

namespace {

QImage PlotLikePicture()
{
    QImage picture(640, 480, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(Qt::blue);
    for (int i = 0; i < 640; i += 8) painter.drawLine(i, 0, 640 - i, 479);
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, 639, 479);
    return picture;
}

void PaintRepeatedly(benchmark::State& state, TPagePrinter& pages)
{
    pages.resize(648, 430);
    const int zoom = static_cast<int>(state.range(0));
    QImage area(pages.viewport()->size(), QImage::Format_RGB32);
    int step = 0;
    for (auto _ : state) {
        pages.SetZoomPercent(zoom + 5 * (++step % 2));
        pages.viewport()->render(&area);
        benchmark::DoNotOptimize(area.bits());
    }
}

void BM_PrintPreviewPicturePage(benchmark::State& state)
{
    EnsureGuiApplication();
    TPagePrinter pages;
    pages.SetOrientation(QPageLayout::Landscape);
    const QImage picture = PlotLikePicture();
    pages.BeginDoc();
    pages.StretchDraw(QRect(500, 500, 4 * picture.width(), 4 * picture.height()), picture);
    pages.EndDoc();
    PaintRepeatedly(state, pages);
}

void BM_PrintPreviewTextPage(benchmark::State& state)
{
    EnsureGuiApplication();
    TPagePrinter pages;
    pages.SetOrientation(QPageLayout::Portrait);
    pages.BeginDoc();
    for (int i = 0; i < pages.LinesPerPage(); ++i)
        pages.WriteLine(QString("%1   0.41666666   0.72168782   0.83333331   30.00   -0.00153030").arg(i, 4));
    pages.EndDoc();
    PaintRepeatedly(state, pages);
    state.counters["lines"] = pages.LinesPerPage();
}

}  // namespace

BENCHMARK(BM_PrintPreviewPicturePage)->Arg(25)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintPreviewTextPage)->Arg(25)->Arg(100)->Unit(benchmark::kMillisecond);
