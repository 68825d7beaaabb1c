#pragma once
// The cell matrix of the through-focus and matrix windows in the plot
// area's world window (640 x 420): rows of active fields and columns of
// the five focus positions or of the active wavelengths, each capped by
// the window. Row r (1 = top) is centred at 420 - (2r - 1) a with the half
// row pitch a = 420 div (2 rows), column c at (2c - 1) w + x0 with the half
// column width w = 640 div (2 columns) and the window's offset x0: five
// focus columns lie at 64, 192, 320, 448 and 576 (the wavefront maps add
// 25).
//
// The spot tables (CellMatrix(activeFields, columns)) give every cell a
// square box of half size 50 f round its centre, f the size factor of the
// (uncapped) active field count, and find the row under the pointer by
// bands 2a high from the top edge; the wavefront maps and FFT PSFs
// (CellMatrix(rows, columns, maxRows, maxColumns, x0)) by bands from the
// bottom edge, the bottom band being the last row. With 420 not a
// multiple of 2a the two differ by the few units left over.
//
// The five focus columns stand at the defocus -d, -d/2, 0, d/2 and d from
// the design's back focal distance (d the through-focus range).
#include <string>

#include "graphics/DeviceCanvas.h"

class TDsgDataObj;
class TPantoGraph;

inline constexpr int MaxMatrixRows = 12;
inline constexpr int FocusColumns = 5;

// 1 for 1 to 3 fields, 0.6 for 4 to 8, 0.3 for 9 to 12, 0.25 otherwise
// (none, or more than twelve).
double CellSizeFactor(int activeFields);

// 420 div (2 rows), 640 div (2 columns); a matrix without rows or
// columns takes the pitch of one.
int RowHalfPitch(int rows);
int ColumnHalfWidth(int columns);

struct TMatrixCell {
    int Column = 0;
    int Row = 0;
    bool operator==(const TMatrixCell&) const = default;
};

struct TCellMatrix {
    int Fields = 0;   // active fields, uncapped
    int Rows = 0;     // rows drawn
    int Columns = 0;
    int A = 0;        // half row pitch
    int W = 0;        // half column width
    int XOffset = 0;  // of every column centre
    double F = 0.25;  // size factor
    bool RowsFromBottom = false;

    double H() const { return 50 * F; }  // half size of a cell's box
    TPoint Centre(int column, int row) const { return {(2 * column - 1) * W + XOffset, 420 - (2 * row - 1) * A}; }
    // The cell whose bands hold the world point, columns by bands 2w wide
    // from the left, bounds excluded; a column or row of 0 where the point
    // lies on a border or outside.
    TMatrixCell CellAt(double x, double y) const;
};

// The spot tables: a row per active field, the first twelve.
TCellMatrix CellMatrix(int activeFields, int columns);
// The maps and PSFs: rows and columns are the counts of active items,
// capped at maxRows and maxColumns.
TCellMatrix CellMatrix(int rows, int columns, int maxRows, int maxColumns, int xOffset = 0);

// The defocus of focus column c (1 .. 5): (c - 3) d / 2.
double ColumnDefocus(int column, double range);

// The through-focus range d after the Right key (wider by 0.05 mm) or the
// Left key (narrower by as much while it stays above 0: no range leaves
// five equal columns, and the versus plots of the same range no axis).
float FocusRangeKey(float range, bool wider);

// The texts round the matrix in the label area (world 640 x 420): under
// each focus column its defocus (GetDefocusText) at (0.75 x + 40, 10) in
// size 3.5; under a column its text at (0.75 x + dx, 10); a row's text at
// (10, 0.8 y + 25) in size 3.5.
void DrawDefocusColumnLabels(TPantoGraph& label, const TCellMatrix& m, double range);
void DrawColumnLabel(TPantoGraph& label, const TCellMatrix& m, int column, const std::string& text, double dx,
                     double size);
void DrawRowLabel(TPantoGraph& label, const TCellMatrix& m, int row, const std::string& text);

// The legend of the active wavelengths, entry k = 0, 1 ... of at most
// maxEntries: in the label area ">" at (568, 29 + 10k) in size 6 before
// the primary wavelength and the wavelength text + " mc" at (575, 30 + 10k)
// in size 3.5; with `info`, in the information block a line from
// (75k + 75, 60) to (75k + 125, 60) and the wavelength's number at
// (75k + 75, 70) in size 6; all in the wavelength's colour.
void DrawWavelengthLegend(TPantoGraph& label, TPantoGraph* info, const TDsgDataObj& design, int maxEntries);
