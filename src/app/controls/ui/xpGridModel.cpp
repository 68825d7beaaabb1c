/*
 * Answers Qt's questions about cells by turning a model index into a display row of the grid view
 * and, unless that is a group row, its Record into a value. Text is Cp1252 on the grid side and
 * QString on Qt's side, converted at this border. Edits run through setData, ToGridValue and
 * StoreValue. The row count is read live from the view but the column count is cached, so a change
 * of columns must be announced before the table sees it.
 */
#include "app/controls/ui/xpGridModel.h"

#include "platform/Cp1252.h"
#include "platform/VironApplication.h"

// All integer widths end as int64_t, and types not listed are stored as text. An emptied text
// editor therefore gives an empty string, while an invalid variant gives the default grid value.
TGridValue ToGridValue(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::UnknownType: return {};
    case QMetaType::Bool: return v.toBool();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: return static_cast<int64_t>(v.toLongLong());
    case QMetaType::Double: return v.toDouble();
    default: return ToCp1252(v.toString());
    }
}

QVariant ToVariant(const TGridValue& v)
{
    if (const bool* b = std::get_if<bool>(&v)) return *b;
    if (const int64_t* i = std::get_if<int64_t>(&v)) return static_cast<qlonglong>(*i);
    if (const double* d = std::get_if<double>(&v)) return *d;
    if (const std::string* s = std::get_if<std::string>(&v)) return FromCp1252(*s);
    return {};
}

TxpGridModel::TxpGridModel(TGridView& view, QObject* parent)
    : QAbstractTableModel(parent), view_(view), columns_(view.ColumnCount())
{
}

int TxpGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : view_.RowCount(); }

int TxpGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : columns_; }

QVariant TxpGridModel::data(const QModelIndex& index, int role) const
{
    // The view can shrink before the table is told, so a stale index past the last row gets an
    // empty answer here.
    if (!index.isValid() || index.row() >= view_.RowCount()) return {};
    const TGridDisplayRow& r = view_.Rows()[static_cast<size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return FromCp1252(r.Group ? view_.GroupRowText(r) : view_.CellText(r.Record, index.column()));
    case Qt::EditRole:
    case GridValueRole:
        if (r.Group) return {};
        // Check boxes and colours keep their type for the editor; the remaining kinds are handed
        // out as text.
        if (view_.Column(index.column()).Kind == TGridCellKind::CheckBox)
            return ToVariant(view_.Data().GetCellValue(index.column(), r.Record));
        if (view_.Column(index.column()).Kind == TGridCellKind::Color)
            return ToVariant(view_.Data().ReadCellValue(index.column(), r.Record));
        return FromCp1252(GridValueText(view_.Data().ReadCellValue(index.column(), r.Record)));
    case GridGroupRole: return r.Group;
    default: return {};
    }
}

QVariant TxpGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= view_.ColumnCount()) return {};
    if (role == Qt::DisplayRole) return FromCp1252(view_.Column(section).Caption);
    return {};
}

Qt::ItemFlags TxpGridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const TGridColumn& c = view_.Column(index.column());
    const bool group = view_.Rows()[static_cast<size_t>(index.row())].Group;
    if (!group && c.Editable && c.Focusable) f |= Qt::ItemIsEditable;
    return f;
}

bool TxpGridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole) return false;
    return StoreValue(index.row(), index.column(), ToGridValue(value));
}

bool TxpGridModel::StoreValue(int row, int column, TGridValue value)
{
    if (row < 0 || row >= view_.RowCount() || view_.Rows()[static_cast<size_t>(row)].Group) return false;
    const int record = view_.Rows()[static_cast<size_t>(row)].Record;
    // Runs inside the table's editing: what fails is shown here, as the
    // event loop would show it, and the editing ends normally.
    try {
        TGridColumn& c = view_.Column(column);
        // A validator refuses by throwing: the catch below then returns false and nothing is
        // stored. It runs even when the value turns out unchanged.
        if (c.OnValidate) c.OnValidate(record, value);
        const TGridValue& old = view_.Data().ReadCellValue(column, record);
        // Compared as text because editors return text: a number left untouched comes back as a
        // string and still counts as equal, so neither the store nor the changed event runs. Nulls
        // are compared separately, since their text alone might match a real value.
        if (IsNull(old) == IsNull(value) && GridValueText(old) == GridValueText(value)) return true;
        view_.Data().SetCellValue(column, record, value);
        if (c.OnValueChanged) c.OnValueChanged(record);
        return true;
    } catch (...) {
        VironApplication::ShowException(std::current_exception());
        return false;
    }
}

void TxpGridModel::RowsChanged()
{
    beginResetModel();
    // Must change between begin and end, so that the table finds the new count when it asks again.
    // The reset also drops the selection and closes open editors.
    columns_ = view_.ColumnCount();
    endResetModel();
}

void TxpGridModel::ColumnsChanged()
{
    if (view_.ColumnCount() != columns_) {
        RowsChanged();
        return;
    }
    // With an equal count a reset is avoided and just the captions are asked again.
    emit headerDataChanged(Qt::Horizontal, 0, view_.ColumnCount() - 1);
}

void TxpGridModel::CellChanged(int row, int column)
{
    if (row < 0 || row >= rowCount()) return;
    const QModelIndex i = index(row, column);
    emit dataChanged(i, i);
}
