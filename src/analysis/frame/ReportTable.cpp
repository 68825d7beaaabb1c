#include "analysis/frame/ReportTable.h"

#include <algorithm>

#include "core/Settings.h"
#include "optics/common/ListedSamples.h"
#include "optics/plots/PlotFrames.h"

namespace {

constexpr int MinHeadSize = 5;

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

int DrawColumnHeads(DeviceCanvas& canvas, int y, const std::vector<TReportColumn>& columns, int x0, int step)
{
    canvas.TextOut(ReportLabelX, y, "Lambda");
    const int n = std::min(static_cast<int>(columns.size()), ReportColumnCount);
    const TCanvasFont font = canvas.Font;
    for (int s = 1; s <= n; ++s) {
        const TReportColumn& c = columns[static_cast<size_t>(s - 1)];
        canvas.Font.Color = c.Color;
        // A head wider than its column is written smaller, so that it
        // ends before the next one begins.
        while (canvas.Font.Size > MinHeadSize && canvas.TextWidth(c.Text) > step - 3) --canvas.Font.Size;
        canvas.TextOut(x0 + step * s, y, c.Text);
        canvas.Font.Size = font.Size;
    }
    canvas.Font = font;
    return n;
}

std::vector<TListedRow> ListedRows(int first, int last, int step)
{
    std::vector<TListedRow> rows;
    for (int i = first; i <= last; ++i) {
        if (!IsListedSample(i, step)) continue;
        const TListedRow r{ListedRowNumber(i, step), ListedSampleIndex(i, step)};
        // The last sample can be listed twice in the same row.
        if (rows.empty() || rows.back().Row != r.Row || rows.back().Sample != r.Sample) rows.push_back(r);
    }
    return rows;
}

std::string NotAvailable(int width)
{
    const std::string na = "n/a";
    return std::string(static_cast<size_t>(std::max(0, width - 3)), ' ') + na;
}
