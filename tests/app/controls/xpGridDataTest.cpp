/*
 * Checks the grid's data store without any window: values are converted to the type of their
 * column when they are written, and changes are reported through OnChanged. Most tests take a
 * controller with one column of each type from MakeController() and append a row before they write
 * to it. Wrong rows or columns raise EListError, values that do not fit raise EConvertError.
 */
#include "app/controls/xpGridData.h"

#include <gtest/gtest.h>

#include "base/Exceptions.h"

namespace {

// The names are column positions 0 to 3, so 4 is the first one outside the controller made below.
enum { colId, colFlag, colText, colReal };

TGridDataController MakeController()
{
    TGridDataController d(4);
    // colText is given no type here and holds texts by default.
    d.SetColumnValueType(colId, TGridValueType::Integer);
    d.SetColumnValueType(colFlag, TGridValueType::Boolean);
    d.SetColumnValueType(colReal, TGridValueType::Float);
    return d;
}

TEST(xpGridDataTest, EmptyCellsReadByTheirColumnsType)
{
    TGridDataController d = MakeController();
    const int r = d.AppendRow();
    EXPECT_EQ(r, 0);
    // ReadCellValue() shows that the cell is empty, while GetCellValue() puts the zero value of
    // the column's type in its place.
    EXPECT_TRUE(IsNull(d.ReadCellValue(colId, r)));
    EXPECT_EQ(d.GetCellValue(colId, r), TGridValue(int64_t{0}));
    EXPECT_EQ(d.GetCellValue(colFlag, r), TGridValue(false));
    EXPECT_EQ(d.GetCellValue(colText, r), TGridValue(std::string()));
    EXPECT_EQ(d.GetCellValue(colReal, r), TGridValue(0.0));
}

TEST(xpGridDataTest, ValuesAreHeldAsTheColumnsType)
{
    TGridDataController d = MakeController();
    d.AppendRow();
    d.SetLastRowValue(colId, std::string(" 12"));
    d.SetLastRowValue(colFlag, int64_t{1});
    d.SetLastRowValue(colText, 2.5);
    d.SetLastRowValue(colReal, std::string("0.58756"));
    EXPECT_EQ(d.ReadCellValue(colId, 0), TGridValue(int64_t{12}));
    EXPECT_EQ(d.ReadCellValue(colFlag, 0), TGridValue(true));
    EXPECT_EQ(d.ReadCellValue(colText, 0), TGridValue(std::string("2.5")));
    EXPECT_EQ(d.ReadCellValue(colReal, 0), TGridValue(0.58756));

    EXPECT_THROW(d.SetCellValue(colId, 0, std::string("abc")), EConvertError);
    // The decimal sign is the point; a comma is refused instead of cutting the number to 1.
    EXPECT_THROW(d.SetCellValue(colReal, 0, std::string("1,5")), EConvertError);
    EXPECT_EQ(d.ReadCellValue(colId, 0), TGridValue(int64_t{12}));  // a refused value changes nothing
    EXPECT_THROW(d.SetCellValue(colId, 1, int64_t{1}), EListError);
    EXPECT_THROW(d.SetCellValue(4, 0, int64_t{1}), EListError);
    // Here -1 is simply out of range. Its meaning as the focused record belongs to the grid, not
    // to the data.
    EXPECT_THROW(d.ReadCellValue(colId, -1), EListError);
}

TEST(xpGridDataTest, RowsAppendClearAndRetype)
{
    TGridDataController d = MakeController();
    EXPECT_THROW(d.SetLastRowValue(colId, int64_t{1}), EListError);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(d.AppendRow(), i);
        d.SetLastRowValue(colText, std::to_string(i * 10));
    }
    EXPECT_EQ(d.RecordCount(), 3);
    // Converts the cells already there: the text "20" of the third row becomes the number 20.
    d.SetColumnValueType(colText, TGridValueType::Integer);
    EXPECT_EQ(d.ReadCellValue(colText, 2), TGridValue(int64_t{20}));
    d.ClearRows();
    EXPECT_EQ(d.RecordCount(), 0);
}

TEST(xpGridDataTest, BatchUpdateReportsOnceAtTheOutermostEnd)
{
    TGridDataController d = MakeController();
    int changes = 0;
    TGridDataController::TChange last;
    d.OnChanged = [&](const TGridDataController::TChange& c) {
        ++changes;
        last = c;
    };
    d.BeginUpdate();
    // Updates nest: the first EndUpdate() closes only the inner one and stays silent, the second
    // reports. One clearing, 5 new rows and 5 values arrive as a single change without a record
    // number.
    d.BeginUpdate();
    d.ClearRows();
    for (int i = 0; i < 5; ++i) {
        d.AppendRow();
        d.SetLastRowValue(colId, int64_t{i});
    }
    d.EndUpdate();
    EXPECT_EQ(changes, 0);
    d.EndUpdate();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(last.Record, -1);  // rows changed

    d.SetCellValue(colId, 3, int64_t{7});
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(last.Record, 3);
    EXPECT_EQ(last.Column, colId);
    d.EndUpdate();  // an unpaired end changes nothing
    EXPECT_EQ(changes, 2);
}

TEST(xpGridDataTest, IntegersOfCellsForSelectedValueLists)
{
    EXPECT_EQ(GridValueToInt(std::string("42")), 42);
    EXPECT_EQ(GridValueToInt(3.0), 3);
    EXPECT_EQ(GridValueToInt(true), 1);
    // An empty cell has no integer and is refused, not counted as 0.
    EXPECT_THROW(GridValueToInt(TGridValue{}), EConvertError);
    EXPECT_THROW(GridValueToInt(std::string("x")), EConvertError);
}

}  // namespace
