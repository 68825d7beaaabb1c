#include "analysis/frame/ReportTable.h"

#include <algorithm>

#include "core/Settings.h"
#include "optics/common/ListedSamples.h"
#include "optics/plots/PlotFrames.h"

namespace {

constexpr int MinHeadSize = 5;  // the smallest font of heads and cells

}  // namespace

void DrawReportPanel(DeviceCanvas& canvas, const std::string& title, const std::vector<TReportLine>& lines)
{
    DrawReportFrame(canvas);
    SetTextFontBrush(canvas, Cfg.RWFtColor, Cfg.RWBkColor, BlackBkgrMode());
    const TColor text = canvas.Font.Color;
    canvas.TextOut(RWLeft + (200 - canvas.TextWidth(title)) / 2, 70, title);
    for (const TReportLine& line : lines) {
        canvas.TextOut(ReportLabelX, line.Y, line.Label);
        if (line.ValueColor) canvas.Font.Color = *line.ValueColor;
        canvas.TextOut(ReportValueX, line.Y, line.Value);
        canvas.Font.Color = text;
    }
}

int DrawColumnHeads(DeviceCanvas& canvas, int y, const std::vector<TReportColumn>& columns, int x0, int step,
                    const std::string& label)
{
    canvas.TextOut(ReportLabelX, y, label);
    const int n = std::min(static_cast<int>(columns.size()), ReportColumnCount);
    const TCanvasFont font = canvas.Font;
    // Heads too wide for their columns are all written in one smaller
    // size, so that each ends before the next begins (the last before the
    // panel's edge).
    const auto fits = [&] {
        for (int s = 1; s <= n; ++s) {
            const int room = s < n ? step - 3 : RWLeft + RWWidth - 3 - (x0 + step * s);
            if (canvas.TextWidth(columns[static_cast<size_t>(s - 1)].Text) > room) return false;
        }
        return true;
    };
    while (canvas.Font.Size > MinHeadSize && !fits()) --canvas.Font.Size;
    for (int s = 1; s <= n; ++s) {
        const TReportColumn& c = columns[static_cast<size_t>(s - 1)];
        canvas.Font.Color = c.Color;
        canvas.TextOut(x0 + step * s, y, c.Text);
    }
    canvas.Font = font;
    return n;
}

void FitCellFont(DeviceCanvas& canvas, const std::vector<std::string>& cells, int room)
{
    const auto fits = [&] {
        for (const std::string& c : cells)
            if (canvas.TextWidth(c) > room) return false;
        return true;
    };
    while (canvas.Font.Size > MinHeadSize && !fits()) --canvas.Font.Size;
}

std::vector<TListedRow> ListedRows(int first, int last, int step)
{
    std::vector<TListedRow> rows;
    for (int i = first; i <= last; ++i) {
        if (!IsListedSample(i, step)) continue;
        const TListedRow r{ListedRowNumber(i, step), ListedSampleIndex(i, step)};
        // The last sample can fall into the row of the one before it: the
        // row shows the last.
        if (!rows.empty() && rows.back().Row == r.Row)
            rows.back() = r;
        else
            rows.push_back(r);
    }
    return rows;
}

std::string NotAvailable(int width)
{
    const std::string na = "n/a";
    return std::string(static_cast<size_t>(std::max(0, width - 3)), ' ') + na;
}
