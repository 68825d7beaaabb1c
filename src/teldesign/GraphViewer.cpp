/*
 * Turns text into a plot of two curves: ParseGraphData makes the points, and PlotGraphData adds
 * them to the graph it is handed and fits the axes to them. SetUpGraphViewerPanel sets the ranges
 * that remain wherever the data spans none, so it belongs before PlotGraphData, whose ranges it
 * would otherwise overwrite.
 */
#include "teldesign/GraphViewer.h"

#include <algorithm>

#include "base/FormatReal.h"
#include "graphics/XYGraph.h"

namespace {

// The axis shows lo to hi (lo < hi), whatever its range was.
void ShowRange(TAxis& axis, double lo, double hi)
{
    // The minimum stays below the maximum after either step: going from 0..10 to 20..30 the
    // maximum has to move first, as a minimum of 20 would pass the old maximum of 10.
    if (lo < axis.Max()) {
        axis.SetMin(lo);
        axis.SetMax(hi);
    } else {
        axis.SetMax(hi);
        axis.SetMin(lo);
    }
}

}  // namespace

std::vector<TXYPoint> ParseGraphData(const std::string& data)
{
    std::vector<TXYPoint> points;
    size_t start = 0;
    while (start < data.size()) {
        size_t end = data.find('\n', start);
        if (end == std::string::npos) end = data.size();
        std::string line = data.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // A final line break adds no point, since start then equals data.size(); an empty line
        // further up still adds one at x 0.
        start = end + 1;
        const size_t hash = line.find('#');
        if (hash == std::string::npos) points.push_back({0, double(StrToReal(line))});
        else points.push_back({double(StrToReal(line.substr(0, hash))), double(StrToReal(line.substr(hash + 1)))});
    }
    return points;
}

void SetUpGraphViewerPanel(TXYGraph& graph)
{
    graph.SetGraphTitle("Title");
    graph.XAxis.SetTitle("X-Axis Title");
    graph.YAxis.SetTitle("Y-Axis Title");
    ShowRange(graph.XAxis, -10, 10);
    ShowRange(graph.YAxis, -100, 100);
    for (TAxis* axis : {&graph.XAxis, &graph.YAxis}) {
        axis->SetMainTicks(5);
        axis->SetSubTicks(5);
        axis->SetDecimals(2);
        axis->SetShowMainGrid(true);
    }
    graph.Colors.SetGraphBkGnd(clBlack);
    graph.Colors.SetAxisBkGnd(0xC0C0C0);
    graph.Colors.SetMainGridColor(0x808080);
    graph.Colors.SetSubGridColor(0x808080);
    graph.MaxZoom = 10;
}

void PlotGraphData(TXYGraph& graph, const std::string& data)
{
    const int zero = graph.AddCurve("", GraphZeroLineColor, 1, TPenStyle::Solid, true);
    const int curve = graph.AddCurve("", GraphDataColor, 1, TPenStyle::Solid, true);
    const std::vector<TXYPoint> points = ParseGraphData(data);
    for (const TXYPoint& p : points) {
        graph.AddPoint(zero, p.X, 0);
        graph.AddPoint(curve, p.X, 1000 * p.Y);
    }
    if (points.empty()) return;
    const auto [xLo, xHi] = std::minmax_element(points.begin(), points.end(), [](auto& a, auto& b) { return a.X < b.X; });
    const auto [yLo, yHi] = std::minmax_element(points.begin(), points.end(), [](auto& a, auto& b) { return a.Y < b.Y; });
    if (xLo->X < xHi->X) ShowRange(graph.XAxis, xLo->X, xHi->X);
    // Zero is kept inside the range: 0.001 to 0.003 mm becomes 0 to 3, shown as -0.15 to 3.15. If
    // every y is 0, lo equals hi and the axis keeps its range.
    const double lo = std::min(0.0, 1000 * yLo->Y), hi = std::max(0.0, 1000 * yHi->Y);
    if (lo < hi) ShowRange(graph.YAxis, lo - (hi - lo) / 20, hi + (hi - lo) / 20);
}
