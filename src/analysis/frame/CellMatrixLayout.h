#pragma once
// The cell matrix of the through-focus and matrix windows in the plot
// area's world window (640 x 420): one row per active field (the first
// twelve in list order), and columns of five focus positions or of the
// active wavelengths. Row r (1 = top) is centred at 420 - (2r - 1) a with
// the half row pitch a = 420 div (2 rows), column c at (2c - 1) w with the
// half column width w = 640 div (2 columns): five focus columns lie at 64,
// 192, 320, 448 and 576. Every cell is a square box of half size 50 f
// round its centre, f the size factor of the (uncapped) active field
// count; with 4 to 8 fields the boxes may reach into the next row.
//
// The five focus columns stand at the defocus -d, -d/2, 0, d/2 and d from
// the design's back focal distance (d the through-focus range).
#include <string>

#include "graphics/DeviceCanvas.h"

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

// A cell by its column and row, both from 1; 0 for none.
struct TMatrixCell {
    int Column = 0;
    int Row = 0;
    bool operator==(const TMatrixCell&) const = default;
};

struct TCellMatrix {
    int Fields = 0;   // active fields, uncapped
    int Rows = 0;     // rows drawn: at most twelve
    int Columns = 0;
    int A = 0;        // half row pitch
    int W = 0;        // half column width
    double F = 0.25;  // size factor

    double H() const { return 50 * F; }  // half size of a cell's box
    TPoint Centre(int column, int row) const { return {(2 * column - 1) * W, 420 - (2 * row - 1) * A}; }
    // The cell whose band holds the world point: columns by bands 2w wide
    // from the left, rows by bands 2a high from the top, bounds excluded;
    // a column or row of 0 where the point lies on a border or outside.
    TMatrixCell CellAt(double x, double y) const;
};

TCellMatrix CellMatrix(int activeFields, int columns);

// The defocus of focus column c (1 .. 5): (c - 3) d / 2.
double ColumnDefocus(int column, double range);

// The texts round the matrix in the label area (world 640 x 420): under
// each focus column its defocus (GetDefocusText) at (0.75 x + 40, 10) in
// size 3.5; a row's field text at (10, 0.8 y + 25) in size 3.5.
void DrawDefocusColumnLabels(TPantoGraph& label, const TCellMatrix& m, double range);
void DrawRowLabel(TPantoGraph& label, const TCellMatrix& m, int row, const std::string& text);
