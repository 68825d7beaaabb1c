/*
 * Lays out the cell matrix, maps a world point back to its cell, and draws the labels and legend
 * around it. The two CellMatrix builders fix the counts, pitches and band direction once; CellAt
 * and the label routines then work from that one record, so drawing and hit-testing agree on the
 * pitch.
 */
#include "analysis/frame/CellMatrixLayout.h"

#include <algorithm>

#include "core/DsgDataObj.h"
#include "graphics/GraphicsPrimitivesLibrary.h"
#include "optics/ActiveLoops.h"
#include "optics/common/PlotColors.h"
#include "optics/plots/PlotHelpers.h"

double CellSizeFactor(int activeFields)
{
    if (activeFields >= 1 && activeFields <= 3) return 1;
    if (activeFields >= 4 && activeFields <= 8) return 0.6;
    if (activeFields >= 9 && activeFields <= MaxMatrixRows) return 0.3;
    return 0.25;
}

// Integer division drops the remainder: 12 rows give 17, so the bands cover 408 of the 420 units.
int RowHalfPitch(int rows) { return 420 / (2 * std::max(rows, 1)); }

int ColumnHalfWidth(int columns) { return 640 / (2 * std::max(columns, 1)); }

TCellMatrix CellMatrix(int activeFields, int columns)
{
    TCellMatrix m;
    m.Fields = activeFields;
    m.Rows = std::clamp(activeFields, 0, MaxMatrixRows);
    m.Columns = std::max(columns, 0);
    m.A = RowHalfPitch(m.Rows);
    m.W = ColumnHalfWidth(m.Columns);
    // Takes the uncapped count: 13 fields draw 12 rows, but at factor 0.25 instead of 0.3.
    m.F = CellSizeFactor(activeFields);
    return m;
}

TCellMatrix CellMatrix(int rows, int columns, int maxRows, int maxColumns, int xOffset)
{
    TCellMatrix m;
    m.Fields = rows;
    m.Rows = std::clamp(rows, 0, maxRows);
    m.Columns = std::clamp(columns, 0, maxColumns);
    m.A = RowHalfPitch(m.Rows);
    m.W = ColumnHalfWidth(m.Columns);
    m.XOffset = xOffset;
    m.RowsFromBottom = true;
    return m;
}

TMatrixCell TCellMatrix::CellAt(double x, double y) const
{
    TMatrixCell cell;
    for (int c = 1; c <= Columns; ++c)
        if (x > 2.0 * W * (c - 1) && x < 2.0 * W * c) cell.Column = c;
    // With 12 rows and A = 17, y = 40 lies in row 12 counted from the top edge (12 to 46), but in
    // row 11 counted from the bottom (34 to 68).
    for (int k = 0; k < Rows; ++k)
        if (RowsFromBottom ? y > 2.0 * A * k && y < 2.0 * A * (k + 1)
                           : y > 420.0 - 2.0 * A * (k + 1) && y < 420.0 - 2.0 * A * k)
            cell.Row = RowsFromBottom ? Rows - k : k + 1;
    return cell;
}

double ColumnDefocus(int column, double range) { return (column - 3) * range / 2; }

float FocusRangeKey(float range, bool wider)
{
    constexpr float step = 0.05f;
    constexpr double smallest = 1e-6;
    if (wider) return range + step;
    // From 0.05 a narrower step would reach 0, so the range stays. The small threshold also
    // rejects a rounding residue just above 0.
    return range - step > smallest ? range - step : range;
}

void DrawDefocusColumnLabels(TPantoGraph& label, const TCellMatrix& m, double range)
{
    for (int c = 1; c <= FocusColumns; ++c) DrawColumnLabel(label, m, c, GetDefocusText(c, range), 40, 3.5);
}

void DrawColumnLabel(TPantoGraph& label, const TCellMatrix& m, int column, const std::string& text, double dx,
                     double size)
{
    label.StrokeText(text, clBlack, 0.75 * m.Centre(column, 1).X + dx, 10, size, 0);
}

void DrawRowLabel(TPantoGraph& label, const TCellMatrix& m, int row, const std::string& text)
{
    label.StrokeText(text, clBlack, 10, 0.8 * m.Centre(1, row).Y + 25, 3.5, 0);
}

void DrawWavelengthLegend(TPantoGraph& label, TPantoGraph* info, const TDsgDataObj& design, int maxEntries)
{
    int k = 0;
    ForActiveWavelengths(design, [&](int32_t wl) {
        // Skips only the drawing; the walk over the active wavelengths goes on. Since k counts
        // drawn entries, inactive wavelengths leave no gaps.
        if (k >= maxEntries) return;
        const TColor color = GetWavelengthColor(wl, design, false);
        if (wl == design.GetPrimaryWLIndex()) label.StrokeText(">", color, 568, 29 + 10.0 * k, 6, 0);
        label.StrokeText(design.Wavelengths.GetItem(wl)->GetValueText() + " mc", color, 575, 30 + 10.0 * k, 3.5, 0);
        if (info) {
            info->SetPenColor(color);
            info->MoveTo2D(75.0 * k + 75, 60);
            info->LineTo2D(75.0 * k + 125, 60);
            info->StrokeText(std::to_string(wl + 1), color, 75.0 * k + 75, 70, 6, 0);
        }
        ++k;
    });
}
