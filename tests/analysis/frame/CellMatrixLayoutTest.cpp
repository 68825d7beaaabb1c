// The cell matrix of the through-focus and matrix windows: the half row
// pitch and half column width tables, the size factor, the centres of
// five focus columns and of a field-by-wavelength matrix, the read-out's
// bands and the defocus of the focus columns.
#include "analysis/frame/CellMatrixLayout.h"

#include <gtest/gtest.h>

namespace {

TEST(CellMatrixLayout, HalfPitchesAndSizeFactorsFollowTheTables)
{
    const int rows[] = {210, 105, 70, 52, 42, 35, 30, 26, 23, 21, 19, 17};
    const int columns[] = {320, 160, 106, 80, 64, 53, 45, 40, 35, 32, 29, 26};
    for (int n = 1; n <= 12; ++n) {
        EXPECT_EQ(RowHalfPitch(n), rows[n - 1]) << n;
        EXPECT_EQ(ColumnHalfWidth(n), columns[n - 1]) << n;
    }
    const std::pair<int, double> factors[] = {{0, 0.25}, {1, 1},   {3, 1},    {4, 0.6},
                                              {8, 0.6},  {9, 0.3}, {12, 0.3}, {13, 0.25}};
    for (const auto& [fields, f] : factors) EXPECT_EQ(CellSizeFactor(fields), f) << fields;
    // Thirteen fields: twelve rows of half pitch 17, boxes of side 25.
    const TCellMatrix m = CellMatrix(13, FocusColumns);
    EXPECT_EQ(m.Rows, 12);
    EXPECT_EQ(m.A, 17);
    EXPECT_EQ(2 * m.H(), 25);
    // No field: one row's pitch, nothing drawn.
    EXPECT_EQ(CellMatrix(0, FocusColumns).Rows, 0);
}

TEST(CellMatrixLayout, CentresOfFocusColumnsAndOfAMatrix)
{
    const TCellMatrix focus = CellMatrix(1, FocusColumns);
    const int x[] = {64, 192, 320, 448, 576};
    for (int c = 1; c <= 5; ++c) EXPECT_EQ(focus.Centre(c, 1), (TPoint{x[c - 1], 210}));
    EXPECT_EQ(2 * focus.H(), 100);
    const TCellMatrix four = CellMatrix(4, FocusColumns);
    EXPECT_EQ(four.A, 52);
    EXPECT_EQ(2 * four.H(), 60);
    // Three fields and four wavelengths.
    const TCellMatrix m = CellMatrix(3, 4);
    const int cx[] = {80, 240, 400, 560}, cy[] = {350, 210, 70};
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 4; ++c) EXPECT_EQ(m.Centre(c, r), (TPoint{cx[c - 1], cy[r - 1]}));
    // One polychromatic column.
    EXPECT_EQ(CellMatrix(3, 1).Centre(1, 2), (TPoint{320, 210}));
}

TEST(CellMatrixLayout, TheReadoutFindsTheCellByItsBands)
{
    const TCellMatrix m = CellMatrix(8, FocusColumns);  // a = 26: the bands end 4 units below the top
    EXPECT_EQ(m.CellAt(64, 420 - 26), (TMatrixCell{1, 1}));
    EXPECT_EQ(m.CellAt(130, 418), (TMatrixCell{2, 1}));
    EXPECT_EQ(m.CellAt(600, 10), (TMatrixCell{5, 8}));
    EXPECT_EQ(m.CellAt(128, 200).Column, 0);  // on a border
    EXPECT_EQ(m.CellAt(300, 420 - 52).Row, 0);
    EXPECT_EQ(m.CellAt(300, 2).Row, 0);  // below the eighth band
    EXPECT_EQ(m.CellAt(-5, 200).Column, 0);
}

TEST(CellMatrixLayout, FocusColumnsStandAtHalfStepsOfTheRange)
{
    const double range = 0.1;
    const double want[] = {-0.1, -0.05, 0, 0.05, 0.1};
    for (int c = 1; c <= 5; ++c) EXPECT_DOUBLE_EQ(ColumnDefocus(c, range), want[c - 1]);
}

}  // namespace
