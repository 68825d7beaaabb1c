#pragma once
// The parts of a grid control around its cells: the column header with its
// filter buttons (headers are dragged from here into the group-by box), the
// row indicator, the footer row, the group-by box and the filter box.
#include <QHeaderView>
#include <QWidget>
#include <functional>

class QLabel;
class QTableView;
class TGridView;

inline constexpr const char* GridColumnMime = "application/x-viron-grid-column";

class TxpGridHeader : public QHeaderView {
    Q_OBJECT
public:
    TxpGridHeader(TGridView& view, QWidget* parent);

    // A filter button was pressed (column, screen point under the button).
    std::function<void(int column, QPoint at)> OnFilterButton;
    // Header drags go to the group-by box while it is shown.
    std::function<bool()> CanDrag;

    // The filter button of a section, in header coordinates.
    QRect FilterButtonRect(int column) const;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TGridView& view_;
    int pressed_ = -1;
    QPoint pressPos_;
};

// The narrow column left of the cells; a triangle marks the focused row.
class TxpGridIndicator : public QHeaderView {
    Q_OBJECT
public:
    TxpGridIndicator(TGridView& view, QWidget* parent);
    std::function<int()> FocusedRow;
    QSize sizeHint() const override;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    TGridView& view_;
};

class TxpGridFooterBar : public QWidget {
    Q_OBJECT
public:
    TxpGridFooterBar(TGridView& view, QTableView& table, QWidget* parent);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TGridView& view_;
    QTableView& table_;
};

class TxpGroupByBox : public QWidget {
    Q_OBJECT
public:
    TxpGroupByBox(TGridView& view, QWidget* parent);
    QSize sizeHint() const override;
    // A column was dropped at a grouping position, or a grouped one clicked.
    std::function<void(int column, int position)> OnGroup;
    std::function<void(int column)> OnUngroup;
    // The place of the k-th grouped column.
    QRect ItemRect(int k) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    TGridView& view_;
};

class TxpFilterBox : public QWidget {
    Q_OBJECT
public:
    TxpFilterBox(TGridView& view, QWidget* parent);
    void Refresh();
    std::function<void()> OnClear;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TGridView& view_;
    QLabel* text_;
};
