#pragma once
// The records of a grid: unbound rows of variant cells, filled and read by
// record index and column, with one value type per column. Record indexes
// count from 0. Changes made between BeginUpdate and EndUpdate reach the
// listener once, at the outermost EndUpdate.
#include <functional>
#include <vector>

#include "app/controls/xpGridValue.h"

class TGridDataController {
public:
    explicit TGridDataController(int columnCount = 0);

    int ColumnCount() const { return static_cast<int>(types_.size()); }
    void SetColumnCount(int count);
    int RecordCount() const { return static_cast<int>(records_.size()); }

    void BeginUpdate();
    void EndUpdate();
    bool Updating() const { return updateCount_ > 0; }

    void ClearRows();
    // Appends an empty record; returns its index.
    int AppendRow();
    void SetLastRowValue(int column, const TGridValue& value);
    // The value is held as the column's value type (EConvertError when it
    // is not of that type); EListError for a record or column out of range.
    void SetCellValue(int column, int record, const TGridValue& value);
    // The cell as stored, null included.
    const TGridValue& ReadCellValue(int column, int record) const;
    // The cell, an empty one as 0, false or "" by the column's value type.
    TGridValue GetCellValue(int column, int record) const;

    TGridValueType ColumnValueType(int column) const;
    // Existing values are converted to the new type.
    void SetColumnValueType(int column, TGridValueType type);

    // Rows were added, removed or refilled (Cell < 0), or one cell changed.
    struct TChange {
        int Record = -1;
        int Column = -1;
    };
    std::function<void(const TChange&)> OnChanged;

private:
    void CheckCell(int column, int record) const;
    void Changed(TChange change);

    std::vector<TGridValueType> types_;
    std::vector<std::vector<TGridValue>> records_;
    int updateCount_ = 0;
    bool pending_ = false;
};

// One update of the records, ended in every case (also when a fill fails).
class TGridUpdate {
public:
    explicit TGridUpdate(TGridDataController& rows) : rows_(rows) { rows_.BeginUpdate(); }
    ~TGridUpdate() { rows_.EndUpdate(); }
    TGridUpdate(const TGridUpdate&) = delete;
    TGridUpdate& operator=(const TGridUpdate&) = delete;

private:
    TGridDataController& rows_;
};
