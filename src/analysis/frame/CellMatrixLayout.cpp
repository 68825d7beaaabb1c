#include "analysis/frame/CellMatrixLayout.h"

#include <algorithm>

#include "graphics/GraphicsPrimitivesLibrary.h"
#include "optics/plots/PlotHelpers.h"

double CellSizeFactor(int activeFields)
{
    if (activeFields >= 1 && activeFields <= 3) return 1;
    if (activeFields >= 4 && activeFields <= 8) return 0.6;
    if (activeFields >= 9 && activeFields <= MaxMatrixRows) return 0.3;
    return 0.25;
}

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
    m.F = CellSizeFactor(activeFields);
    return m;
}

TMatrixCell TCellMatrix::CellAt(double x, double y) const
{
    TMatrixCell cell;
    for (int c = 1; c <= Columns; ++c)
        if (x > 2.0 * W * (c - 1) && x < 2.0 * W * c) cell.Column = c;
    for (int r = 1; r <= Rows; ++r)
        if (y > 420.0 - 2.0 * A * r && y < 420.0 - 2.0 * A * (r - 1)) cell.Row = r;
    return cell;
}

double ColumnDefocus(int column, double range) { return (column - 3) * range / 2; }

void DrawDefocusColumnLabels(TPantoGraph& label, const TCellMatrix& m, double range)
{
    for (int c = 1; c <= FocusColumns; ++c)
        label.StrokeText(GetDefocusText(c, range), clBlack, 0.75 * m.Centre(c, 1).X + 40, 10, 3.5, 0);
}

void DrawRowLabel(TPantoGraph& label, const TCellMatrix& m, int row, const std::string& text)
{
    label.StrokeText(text, clBlack, 10, 0.8 * m.Centre(1, row).Y + 25, 3.5, 0);
}
