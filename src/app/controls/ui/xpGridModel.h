#pragma once
// The Qt table model over a grid view: one model row per shown row (group
// rows included), one model column per view column (hidden ones too; the
// table hides them). Stores edited values through the column's validation
// and then runs its value-changed event.
#include <QAbstractTableModel>

#include "app/controls/xpGridView.h"

inline constexpr int GridValueRole = Qt::UserRole + 1;   // the cell's TGridValue as text
inline constexpr int GridGroupRole = Qt::UserRole + 2;   // true on a group row

class TxpGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TxpGridModel(TGridView& view, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // EditRole takes a text (or a bool for check boxes, an integer for colours).
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // Stores a value typed or chosen in a cell: validation, then the value,
    // then the column's value-changed event. False when the value was refused.
    bool StoreValue(int row, int column, TGridValue value);

    // The view changed its rows (everything is asked again) or its columns.
    void RowsChanged();
    void ColumnsChanged();
    void CellChanged(int row, int column);

    TGridView& View() { return view_; }

private:
    TGridView& view_;
    int columns_;  // as last reported to the table
};

// The value of a Qt editor as a grid value, and back.
TGridValue ToGridValue(const QVariant& v);
QVariant ToVariant(const TGridValue& v);
