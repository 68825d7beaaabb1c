#pragma once
// Drawing and in-place editing of grid cells by the column's kind: text
// (upper case or read only), check box, colour list, memo pop-up, text with
// ellipsis buttons, drop-down list; group rows with their expand sign.
#include <QStyledItemDelegate>
#include <functional>


class TxpGridModel;
class TGridView;

class TxpGridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    TxpGridDelegate(TxpGridModel& model, QObject* parent);

    // Enter stores the value and moves to the next cell instead of just closing.
    bool EnterMovesToNextCell = false;
    // True while the grid has the focus (selected rows in the selection style,
    // else in the inactive style).
    std::function<bool()> GridActive;
    // An ellipsis button of a cell was pressed (the typed text is stored first).
    std::function<void(int row, int column, int button)> OnButton;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;

    // Rectangle of a group row's expand sign.
    static QRect ExpandSignRect(const QRect& cell, int level);

    // Stores the editor's value and closes it.
    void Post(QWidget* editor);

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    bool eventFilter(QObject* editor, QEvent* event) override;

private:
    void PaintGroupRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    void CommitAndClose(QWidget* editor, EndEditHint hint);

    TxpGridModel& model_;
};
