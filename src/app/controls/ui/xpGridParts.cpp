/*
 * Paints the strips around a grid's table and turns mouse input on them into requests. The widgets
 * share one grid view and read its styles, captions and groups at paint time, so they need a
 * repaint after it changes, and the filter box a Refresh. Grouping, ungrouping and filtering are
 * not done here but passed to callbacks, which are skipped when unset. A column drag begins in the
 * header, carries the column number as text under GridColumnMime and ends in the group-by box,
 * which works out the position among the groups.
 */
#include "app/controls/ui/xpGridParts.h"

#include <QApplication>
#include <QDrag>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTableView>
#include <QToolButton>

#include "app/controls/xpGridLayout.h"
#include "app/controls/xpGridView.h"
#include "platform/CanvasText.h"
#include "platform/Cp1252.h"

namespace {

constexpr int FilterButtonWidth = 14;
constexpr int IndicatorWidth = 12;
constexpr TColor LineColor = RGB(160, 160, 160);

// A colour set in the style wins; the fallback serves styles that leave it open.
QColor Fill(const TGridStyle& s, TColor fallback) { return ToQColor(s.Color.value_or(fallback)); }

// Points down, seven pixels wide: a centre of (10, 10) gives the corners (7, 9), (13, 9) and (10,
// 12).
void DrawArrow(QPainter* p, const QRect& r, const QColor& color)
{
    const QPoint c = r.center();
    const QPolygon arrow({QPoint(c.x() - 3, c.y() - 1), QPoint(c.x() + 3, c.y() - 1), QPoint(c.x(), c.y() + 2)});
    p->setPen(color);
    p->setBrush(color);
    p->drawPolygon(arrow);
}

}  // namespace

// Header

TxpGridHeader::TxpGridHeader(TGridView& view, QWidget* parent) : QHeaderView(Qt::Horizontal, parent), view_(view)
{
    setObjectName("GridHeader");
    setSectionsClickable(true);
    setHighlightSections(false);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

// Must agree with the button drawn in paintSection, or clicks miss it. For a section at 200 that
// is 100 wide, x is 200 + 100 - 14 - 2 = 284; there the right edge is 299, and 299 - 14 - 1 is 284
// too. The viewport position already includes scrolling.
QRect TxpGridHeader::FilterButtonRect(int column) const
{
    const int x = sectionViewportPosition(column);
    const int w = sectionSize(column);
    return {x + w - FilterButtonWidth - 2, 2, FilterButtonWidth, height() - 4};
}

void TxpGridHeader::paintSection(QPainter* p, const QRect& rect, int logicalIndex) const
{
    p->save();
    p->fillRect(rect, Fill(view_.Styles.Header, RGB(227, 227, 227)));
    p->setPen(ToQColor(LineColor));
    p->drawLine(rect.topRight(), rect.bottomRight());
    p->drawLine(rect.bottomLeft(), rect.bottomRight());
    p->setPen(Qt::white);
    // Ends one pixel early so that the white edge does not cut into the grey bottom line.
    p->drawLine(rect.topLeft(), rect.bottomLeft() - QPoint(0, 1));
    const TGridColumn& c = view_.Column(logicalIndex);
    QRect text = rect.adjusted(4, 0, -3, 0);
    if (c.FilterButton) {
        const QRect b(rect.right() - FilterButtonWidth - 1, rect.top() + 2, FilterButtonWidth, rect.height() - 4);
        p->fillRect(b, QColor(240, 240, 240));
        p->setPen(ToQColor(LineColor));
        // An outline drawn with a one-pixel pen reaches one pixel beyond the rectangle's size,
        // hence the smaller rectangle.
        p->drawRect(b.adjusted(0, 0, -1, -1));
        DrawArrow(p, b, view_.FilterValue(logicalIndex) ? QColor(0, 0, 255) : QColor(0, 0, 0));
        // The caption is shortened to the space left of the button, so this has to come before the
        // text is drawn.
        text.setRight(b.left() - 2);
    }
    p->setPen(ToQColor(view_.Styles.Header.TextColor.value_or(clBlack)));
    p->drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                fontMetrics().elidedText(FromCp1252(c.Caption), Qt::ElideRight, text.width()));
    p->restore();
}

void TxpGridHeader::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    const int column = logicalIndexAt(at);
    if (event->button() == Qt::LeftButton && column >= 0 && view_.Column(column).FilterButton &&
        FilterButtonRect(column).contains(at)) {
        if (OnFilterButton) OnFilterButton(column, mapToGlobal(FilterButtonRect(column).bottomLeft()));
        // The base class never sees this press, so the filter button neither clicks the section
        // nor starts a resize or drag.
        return;
    }
    // A press near a section edge resizes; elsewhere it may start a drag.
    const int x = at.x();
    // Five pixels count at either end: for a section at 100 that is 80 wide, x from 100 to 104 and
    // from 176 to 179. The base class gets these presses for resizing, and pressed_ stays -1 so
    // that no drag competes with it.
    const bool edge = column >= 0 && (x - sectionViewportPosition(column) < 5 ||
                                      sectionViewportPosition(column) + sectionSize(column) - x < 5);
    pressed_ = event->button() == Qt::LeftButton && !edge ? column : -1;
    pressPos_ = at;
    QHeaderView::mousePressEvent(event);
}

void TxpGridHeader::mouseMoveEvent(QMouseEvent* event)
{
    // The distance is the sum of both axes: with a start distance of 10, a move of 6 across and 4
    // down is enough. Shorter moves go to the base class, so a shaky click stays a click.
    if (pressed_ >= 0 && CanDrag && CanDrag() &&
        (event->position().toPoint() - pressPos_).manhattanLength() >= QApplication::startDragDistance()) {
        const int column = pressed_;
        // Cleared before exec, which returns when the drag is over; the button release ends the
        // drag and may not reach mouseReleaseEvent.
        pressed_ = -1;
        auto* mime = new QMimeData;
        mime->setData(GridColumnMime, QByteArray::number(column));
        // The drag takes ownership of the mime data, and Qt deletes the drag object itself when it
        // has finished.
        auto* drag = new QDrag(this);
        drag->setMimeData(mime);
        drag->exec(Qt::MoveAction);
        return;
    }
    QHeaderView::mouseMoveEvent(event);
}

void TxpGridHeader::mouseReleaseEvent(QMouseEvent* event)
{
    pressed_ = -1;
    QHeaderView::mouseReleaseEvent(event);
}

// Indicator

TxpGridIndicator::TxpGridIndicator(TGridView& view, QWidget* parent) : QHeaderView(Qt::Vertical, parent), view_(view)
{
    setObjectName("GridIndicator");
    // Keeps the user from changing row heights by dragging in this strip.
    setSectionResizeMode(QHeaderView::Fixed);
    setSectionsClickable(true);
}

QSize TxpGridIndicator::sizeHint() const { return {IndicatorWidth, QHeaderView::sizeHint().height()}; }

void TxpGridIndicator::paintSection(QPainter* p, const QRect& rect, int logicalIndex) const
{
    p->save();
    p->fillRect(rect, Fill(view_.Styles.Indicator, RGB(164, 196, 235)));
    p->setPen(ToQColor(LineColor));
    p->drawLine(rect.bottomLeft(), rect.bottomRight());
    p->drawLine(rect.topRight(), rect.bottomRight());
    // The callback's row is compared with the section's logical index, so it must be a model row;
    // without a callback no marker is drawn.
    if (FocusedRow && FocusedRow() == logicalIndex) {
        const QPoint c = rect.center();
        p->setPen(Qt::black);
        p->setBrush(Qt::black);
        p->drawPolygon(QPolygon({QPoint(c.x() - 2, c.y() - 4), QPoint(c.x() + 2, c.y()), QPoint(c.x() - 2, c.y() + 4)}));
    }
    p->restore();
}

// Footer

TxpGridFooterBar::TxpGridFooterBar(TGridView& view, QTableView& table, QWidget* parent)
    : QWidget(parent), view_(view), table_(table)
{
    setObjectName("GridFooter");
    // Taken once from the font at construction: a font 16 pixels high gives 24.
    setFixedHeight(sizeHint().height());
    // The footer cells take their place from the table's header, so a resized column or a
    // horizontal scroll must repaint them to keep them under their columns.
    connect(table.horizontalHeader(), &QHeaderView::sectionResized, this, qOverload<>(&QWidget::update));
    connect(table.horizontalScrollBar(), &QScrollBar::valueChanged, this, qOverload<>(&QWidget::update));
}

QSize TxpGridFooterBar::sizeHint() const { return {100, fontMetrics().height() + 8}; }

void TxpGridFooterBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QColor fill = Fill(view_.Styles.Footer, RGB(227, 227, 227));
    p.fillRect(rect(), fill);
    const QHeaderView* header = table_.horizontalHeader();
    // The viewport begins to the right of the indicator, and section positions count from the
    // viewport. Going through global coordinates gives its offset in the footer: with an offset of
    // 12, a section at 50 is drawn at 62.
    const int left = mapFromGlobal(table_.viewport()->mapToGlobal(QPoint(0, 0))).x();
    for (int c = 0; c < view_.ColumnCount(); ++c) {
        if (header->isSectionHidden(c)) continue;
        const QRect cell(left + header->sectionViewportPosition(c), 2, header->sectionSize(c), height() - 4);
        const std::string text = view_.FooterText(c);
        // Sunken cells where a summary stands.
        if (!text.empty()) {
            p.setPen(ToQColor(LineColor));
            p.drawLine(cell.topLeft(), cell.topRight());
            p.drawLine(cell.topLeft(), cell.bottomLeft());
            p.setPen(Qt::white);
            p.drawLine(cell.bottomLeft(), cell.bottomRight());
            p.drawLine(cell.topRight(), cell.bottomRight());
        }
        p.setPen(ToQColor(view_.Styles.Footer.TextColor.value_or(clBlack)));
        // Alignments other than Right are drawn to the left.
        const Qt::Alignment align = view_.Column(c).Alignment == TGridAlignment::Right ? Qt::AlignRight : Qt::AlignLeft;
        p.drawText(cell.adjusted(3, 0, -3, 0), align | Qt::AlignVCenter, FromCp1252(text));
    }
}

// Group-by box

TxpGroupByBox::TxpGroupByBox(TGridView& view, QWidget* parent) : QWidget(parent), view_(view)
{
    setObjectName("GroupByBox");
    setAcceptDrops(true);
}

QSize TxpGroupByBox::sizeHint() const
{
    return {100, GroupByBoxHeight(true, static_cast<int>(view_.GroupedColumns().size()))};
}

// Boxes step right and 9 pixels down, with 8 pixels between them. With captions 40 and 30 wide,
// the first box is at x 8 and 56 wide, the second at x 8 + 40 + 24 = 72 and 46 wide. Painting,
// clicks and drops all use this, so they stay in step; k must be below the number of grouped
// columns.
QRect TxpGroupByBox::ItemRect(int k) const
{
    int x = 8;
    for (int i = 0; i < k; ++i)
        x += fontMetrics().horizontalAdvance(FromCp1252(view_.Column(view_.GroupedColumns()[static_cast<size_t>(i)]).Caption)) + 24;
    const QString caption = FromCp1252(view_.Column(view_.GroupedColumns()[static_cast<size_t>(k)]).Caption);
    return {x, 8 + 9 * k, fontMetrics().horizontalAdvance(caption) + 16, fontMetrics().height() + 4};
}

void TxpGroupByBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Fill(view_.Styles.GroupByBox, RGB(166, 202, 240)));
    const std::vector<int>& grouped = view_.GroupedColumns();
    p.setPen(Qt::black);
    if (grouped.empty()) {
        p.setPen(QColor(64, 64, 64));
        p.drawText(rect().adjusted(8, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                   "Drag a column header here to group by that column");
        return;
    }
    for (size_t k = 0; k < grouped.size(); ++k) {
        const QRect r = ItemRect(static_cast<int>(k));
        // The connector starts 8 pixels inside the right edge of the previous box, at its bottom,
        // goes to the height of this box's middle and then across to its left side.
        if (k > 0) {
            const QRect prev = ItemRect(static_cast<int>(k) - 1);
            p.setPen(Qt::black);
            p.drawLine(prev.right() - 8, prev.bottom(), prev.right() - 8, r.center().y());
            p.drawLine(prev.right() - 8, r.center().y(), r.left(), r.center().y());
        }
        p.fillRect(r, Fill(view_.Styles.Header, RGB(227, 227, 227)));
        p.setPen(ToQColor(LineColor));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.setPen(Qt::black);
        p.drawText(r, Qt::AlignCenter, FromCp1252(view_.Column(grouped[k]).Caption));
    }
}

void TxpGroupByBox::mousePressEvent(QMouseEvent* event)
{
    const std::vector<int>& grouped = view_.GroupedColumns();
    for (size_t k = 0; k < grouped.size(); ++k) {
        if (ItemRect(static_cast<int>(k)).contains(event->position().toPoint())) {
            if (OnUngroup) OnUngroup(grouped[k]);
            // The loop must end here: grouped refers to the view's own list, which the callback
            // may have changed.
            return;
        }
    }
}

void TxpGroupByBox::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasFormat(GridColumnMime)) event->acceptProposedAction();
}

void TxpGroupByBox::dropEvent(QDropEvent* event)
{
    bool ok = false;
    const int column = event->mimeData()->data(GridColumnMime).toInt(&ok);
    // Missing or unreadable data fails the conversion, and the range check keeps a number that
    // fits no column of this view from reaching the callback.
    if (!ok || column < 0 || column >= view_.ColumnCount()) return;
    int position = 0;
    const int x = event->position().toPoint().x();
    // The new group goes behind the last box whose centre lies left of the drop. With centres at
    // 35 and 94, a drop at x 10 gives position 0, at 80 gives 1 and at 120 gives 2; with no groups
    // it is 0.
    for (size_t k = 0; k < view_.GroupedColumns().size(); ++k)
        if (x > ItemRect(static_cast<int>(k)).center().x()) position = static_cast<int>(k) + 1;
    event->acceptProposedAction();
    if (OnGroup) OnGroup(column, position);
}

// Filter box

TxpFilterBox::TxpFilterBox(TGridView& view, QWidget* parent) : QWidget(parent), view_(view)
{
    setObjectName("FilterBox");
    setFixedHeight(FilterBoxHeight);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);
    auto* clear = new QToolButton(this);
    clear->setObjectName("ClearFilter");
    clear->setText("X");
    clear->setToolTip("Clear the filter");
    clear->setFixedSize(18, 18);
    connect(clear, &QToolButton::clicked, this, [this] {
        // Tested at the click and not when connecting, so the callback may be set after
        // construction.
        if (OnClear) OnClear();
    });
    layout->addWidget(clear);
    text_ = new QLabel(this);
    text_->setObjectName("FilterText");
    // Filter text can contain characters such as < that automatic detection might take for markup.
    text_->setTextFormat(Qt::PlainText);
    layout->addWidget(text_, 1);
}

// The label keeps its own copy of the text, so this must be called after a filter change; a
// repaint alone leaves the old text standing.
void TxpFilterBox::Refresh() { text_->setText(FromCp1252(view_.FilterText())); }

void TxpFilterBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Fill(view_.Styles.FilterBox, RGB(255, 250, 236)));
    p.setPen(ToQColor(LineColor));
    p.drawLine(rect().topLeft(), rect().topRight());
}
