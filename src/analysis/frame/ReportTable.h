#pragma once
// The report panel RW of the canvas pictures: its title and its label and
// value lines, and the value table under them, which lists at most three
// curves (the first three active wavelengths, each in its colour) and
// thins long curves out to every step-th sample (IsListedSample).
#include <optional>
#include <string>
#include <vector>

#include "graphics/DeviceCanvas.h"

// A line of the panel: the label at x 115, the value at x 215.
struct TReportLine {
    int Y = 0;
    std::string Label;
    std::string Value;
    std::optional<TColor> ValueColor;  // the value in its own colour (the primary wavelength's)
};

inline constexpr int ReportLabelX = 115, ReportValueX = 215;
inline constexpr int ReportColumnCount = 3;

// The frame RW; the title centred at y 70; the lines; the canvas left
// clipped to the panel, in RWFtColor on RWBkColor. The canvas colours are
// not put back: the caller's SaveCanvasColors / RestoreCanvasColors do.
void DrawReportPanel(DeviceCanvas& canvas, const std::string& title, const std::vector<TReportLine>& lines);

// A column head of the table: a curve's text and colour.
struct TReportColumn {
    std::string Text;
    TColor Color = 0;
};

// The label ("Lambda") at (115, y), then the first three columns' texts
// at (x0 + step s, y), s = 1 .. 3, each in its colour; when a head is wider
// than its column (the last: than the room left in the panel), all of
// them in a smaller size of the font. The number of columns written (at
// most 3).
int DrawColumnHeads(DeviceCanvas& canvas, int y, const std::vector<TReportColumn>& columns, int x0 = 110, int step = 45,
                    const std::string& label = "Lambda");

// Makes the canvas font smaller, as far as a size of 5, until each cell
// is at most room pixels wide, so that the cells of a table's column do
// not run into the next column.
void FitCellFont(DeviceCanvas& canvas, const std::vector<std::string>& cells, int room);

// A listed table row: its row number and the sample it shows.
struct TListedRow {
    int Row = 0;
    int Sample = 0;
};

// The samples first .. last that a table of step lists (IsListedSample),
// with their row numbers and sample indices (ListedRowNumber,
// ListedSampleIndex), each row once; step 1 lists every sample in its own row.
std::vector<TListedRow> ListedRows(int first, int last, int step);

// "n/a" right-aligned in width: the cell of a sample that has no value.
std::string NotAvailable(int width);
