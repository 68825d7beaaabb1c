/*
 * Holds the grid's records as rows of cells that are all as long as the list of column types, and
 * tells one listener about changes. Each change ends in Changed, which either calls OnChanged at
 * once or, during an update, only notes that something happened. EndUpdate then sends a single
 * general notice, so every BeginUpdate needs its EndUpdate.
 */
#include "app/controls/xpGridData.h"

#include <string>

#include "base/Exceptions.h"

TGridDataController::TGridDataController(int columnCount) { SetColumnCount(columnCount); }

void TGridDataController::SetColumnCount(int count)
{
    // Existing columns keep their type and added ones start as String. The records are resized
    // along with the types, because the cell access relies on both having the same length; a
    // smaller count drops the last cells of each record.
    types_.resize(static_cast<size_t>(count), TGridValueType::String);
    for (auto& r : records_) r.resize(types_.size());
    Changed({});
}

void TGridDataController::BeginUpdate() { ++updateCount_; }

void TGridDataController::EndUpdate()
{
    if (updateCount_ == 0) return;
    // With two nested updates the count goes from 2 to 1 silently and only the step to 0 notifies.
    // The listener then gets -1 for record and column, even when a single cell was changed.
    if (--updateCount_ == 0 && pending_) {
        // Cleared before the call, so that an update begun inside the listener starts with nothing
        // pending.
        pending_ = false;
        if (OnChanged) OnChanged({});
    }
}

void TGridDataController::ClearRows()
{
    records_.clear();
    Changed({});
}

int TGridDataController::AppendRow()
{
    records_.emplace_back(types_.size());
    Changed({});
    return RecordCount() - 1;
}

void TGridDataController::SetLastRowValue(int column, const TGridValue& value)
{
    // Without this check the record index would be -1 and the error would speak of an index
    // instead of an empty grid.
    if (records_.empty()) throw EListError("SetLastRowValue: the grid has no record");
    SetCellValue(column, RecordCount() - 1, value);
}

void TGridDataController::CheckCell(int column, int record) const
{
    if (column < 0 || column >= ColumnCount())
        throw EListError("Grid column index out of bounds (" + std::to_string(column) + ")");
    if (record < 0 || record >= RecordCount())
        throw EListError("Grid record index out of bounds (" + std::to_string(record) + ")");
}

void TGridDataController::SetCellValue(int column, int record, const TGridValue& value)
{
    CheckCell(column, record);
    TGridValue& cell = records_[static_cast<size_t>(record)][static_cast<size_t>(column)];
    const TGridValueType type = types_[static_cast<size_t>(column)];
    // A value of the column's type (or null) is stored as it is.
    const bool same = IsNull(value) || (type == TGridValueType::String && std::holds_alternative<std::string>(value)) ||
                      (type == TGridValueType::Integer && std::holds_alternative<int64_t>(value)) ||
                      (type == TGridValueType::Boolean && std::holds_alternative<bool>(value)) ||
                      (type == TGridValueType::Float && std::holds_alternative<double>(value));
    // The conversion is finished before the cell is assigned, so a value that cannot be converted
    // leaves the old one in place.
    cell = same ? value : ConvertGridValue(value, type);
    Changed({record, column});
}

// The reference points into the record storage, so appending or clearing rows, or changing the
// column count, can leave it dangling.
const TGridValue& TGridDataController::ReadCellValue(int column, int record) const
{
    CheckCell(column, record);
    return records_[static_cast<size_t>(record)][static_cast<size_t>(column)];
}

TGridValue TGridDataController::GetCellValue(int column, int record) const
{
    const TGridValue& v = ReadCellValue(column, record);
    return IsNull(v) ? EmptyGridValue(ColumnValueType(column)) : v;
}

TGridValueType TGridDataController::ColumnValueType(int column) const
{
    if (column < 0 || column >= ColumnCount())
        throw EListError("Grid column index out of bounds (" + std::to_string(column) + ")");
    return types_[static_cast<size_t>(column)];
}

void TGridDataController::SetColumnValueType(int column, TGridValueType type)
{
    ColumnValueType(column);  // range check
    // All values are converted into a separate list first. If one of them fails, the column still
    // has its old type and its old values; converting in place would leave a mixture.
    std::vector<TGridValue> converted;
    converted.reserve(records_.size());
    for (const auto& r : records_) converted.push_back(ConvertGridValue(r[static_cast<size_t>(column)], type));
    types_[static_cast<size_t>(column)] = type;
    for (size_t i = 0; i < records_.size(); ++i) records_[i][static_cast<size_t>(column)] = std::move(converted[i]);
    Changed({});
}

void TGridDataController::Changed(TChange change)
{
    if (updateCount_ > 0) {
        pending_ = true;
        return;
    }
    if (OnChanged) OnChanged(change);
}
