/*
 * Builds a grid from a table, its headers, a group box, a footer and a filter box around one view,
 * view_, that holds columns, rows and filters. Filter, group and column commands go to the view,
 * which reports back through OnChanged; ViewChanged then brings the model, the table and the other
 * parts in line. Loaded takes over the owner's settings and builds the menus once, so flags such
 * as HasPrintPopup have to be set before it. applying_ marks widths set by code, which must not be
 * stored as the user's.
 */
#include "app/controls/ui/xpGrid.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollBar>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/controls/ControlsState.h"
#include "app/controls/xpGridExport.h"
#include "app/controls/ui/xpGridDelegate.h"
#include "app/controls/ui/xpGridModel.h"
#include "app/controls/ui/xpGridParts.h"
#include "app/controls/ui/xpGridPrinter.h"
#include "base/UiServices.h"
#include "platform/Cp1252.h"
#include "platform/VironApplication.h"

// The cells: keys, double clicks and cursor moves that skip columns which
// cannot take the focus.
class TxpGridTable : public QTableView {
public:
    TxpGridTable(TxpGrid& grid, QWidget* parent) : QTableView(parent), grid_(grid) {}

protected:
    // Sideways moves go to the next visible column that can take the focus;
    // Tab and Enter wrap to the next row.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override
    {
        const QModelIndex current = currentIndex();
        const bool forward = action == MoveNext || action == MoveRight;
        const bool wrap = action == MoveNext || action == MovePrevious;
        // Vertical and page moves, and moves without a current cell, are left to the table.
        if (!current.isValid() || !(forward || wrap || action == MoveLeft)) return QTableView::moveCursor(action, modifiers);
        const int columns = model()->columnCount();
        const int step = forward ? 1 : -1;
        int row = current.row();
        // Columns can stand in another order than in the model, so the step is made in visual
        // positions and turned back into a model column below.
        int visual = horizontalHeader()->visualIndex(current.column());
        while (true) {
            visual += step;
            if (visual < 0 || visual >= columns) {
                row += step;
                // Plain left and right stop at the edge of the row, and a wrapping move stops at
                // the first or last row. This also ends the search when no further column can take
                // the focus.
                if (!wrap || row < 0 || row >= model()->rowCount()) return current;
                visual = forward ? 0 : columns - 1;
            }
            const int column = horizontalHeader()->logicalIndex(visual);
            if (!isColumnHidden(column) && grid_.view_.Column(column).Focusable) return model()->index(row, column);
        }
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        // The owner's handler sees the key before the grid does and can stop it there.
        if (grid_.OnKeyDown) {
            bool handled = false;
            grid_.Guarded([&] { handled = grid_.OnKeyDown(event); });
            if (handled) return;
        }
        const QModelIndex at = currentIndex();
        if (at.isValid() && at.data(GridGroupRole).toBool()) {
            const int key = event->key();
            if (key == Qt::Key_Plus || key == Qt::Key_Right || key == Qt::Key_Minus || key == Qt::Key_Left) {
                grid_.view_.SetGroupExpanded(at.row(), key == Qt::Key_Plus || key == Qt::Key_Right);
                return;
            }
        }
        // While a cell is being edited, Enter belongs to the editor. Otherwise it takes the same
        // way as Tab, skipping columns without focus; in the last cell moveCursor returns the
        // current one and nothing moves.
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && state() != EditingState &&
            grid_.view_.EnterMovesToNextCell) {
            const QModelIndex next = moveCursor(MoveNext, Qt::NoModifier);
            if (next.isValid()) selectionModel()->setCurrentIndex(next, QItemSelectionModel::ClearAndSelect |
                                                                            QItemSelectionModel::Rows);
            return;
        }
        QTableView::keyPressEvent(event);
    }

    // Columns fitted to the width follow the cells' area, which settles
    // after the grid itself (and changes with the vertical scroll bar).
    bool viewportEvent(QEvent* event) override
    {
        const bool handled = QTableView::viewportEvent(event);
        if (event->type() == QEvent::Resize) grid_.FitColumns();
        return handled;
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        QTableView::mouseDoubleClickEvent(event);
        const QModelIndex at = indexAt(event->position().toPoint());
        // A group row stands for no record, so a double click on it is not reported.
        if (!at.isValid() || at.data(GridGroupRole).toBool() || !grid_.OnDblClick) return;
        const int record = grid_.view_.Rows()[static_cast<size_t>(at.row())].Record;
        grid_.Guarded([&] { grid_.OnDblClick(record); });
    }

private:
    TxpGrid& grid_;
};

TxpGrid::TxpGrid(QWidget* parent) : QWidget(parent)
{
    setObjectName("xpGrid");
    QFont font("DejaVu Sans");
    font.setPixelSize(11);
    setFont(font);

    model_ = new TxpGridModel(view_, this);
    table_ = new TxpGridTable(*this, this);
    table_->setObjectName("GridTable");
    header_ = new TxpGridHeader(view_, table_);
    indicator_ = new TxpGridIndicator(view_, table_);
    table_->setHorizontalHeader(header_);
    table_->setVerticalHeader(indicator_);
    // The table gets its selection model here, so the connection to currentChanged further down
    // has to come after this line.
    table_->setModel(model_);
    delegate_ = new TxpGridDelegate(*model_, this);
    table_->setItemDelegate(delegate_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    // A double click is not among the triggers, which leaves it to OnDblClick.
    table_->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    table_->setWordWrap(false);
    table_->setContextMenuPolicy(Qt::CustomContextMenu);
    table_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    indicator_->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    header_->setContextMenuPolicy(Qt::CustomContextMenu);

    groupBox_ = new TxpGroupByBox(view_, this);
    footer_ = new TxpGridFooterBar(view_, *table_, this);
    filterBox_ = new TxpFilterBox(view_, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(groupBox_);
    layout->addWidget(table_, 1);
    layout->addWidget(footer_);
    layout->addWidget(filterBox_);

    view_.OnChanged = [this](TGridViewChange c, int row, int column) { ViewChanged(c, row, column); };
    view_.OnBeforeShowColumn = [this](int column) {
        if (OnBeforeShowColumn) OnBeforeShowColumn(column);
    };
    delegate_->GridActive = [this] {
        const QWidget* f = QApplication::focusWidget();
        return f && (f == this || isAncestorOf(f));
    };
    delegate_->OnButton = [this](int row, int column, int button) {
        TGridColumn& c = view_.Column(column);
        // The delegate speaks of display rows and the owner of records, so the row is checked and
        // translated before the handler runs.
        if (!c.OnButtonClick || row < 0 || row >= view_.RowCount()) return;
        const int record = view_.Rows()[static_cast<size_t>(row)].Record;
        Guarded([&] { c.OnButtonClick(record, button); });
    };
    indicator_->FocusedRow = [this] { return FocusedRow(); };
    header_->CanDrag = [this] { return view_.GroupByBoxVisible(); };
    header_->OnFilterButton = [this](int column, QPoint at) { ShowFilterValues(column, at); };
    groupBox_->OnGroup = [this](int column, int position) { view_.GroupBy(column, position); };
    groupBox_->OnUngroup = [this](int column) { view_.Ungroup(column); };
    filterBox_->OnClear = [this] {
        for (int c = 0; c < view_.ColumnCount(); ++c)
            if (view_.FilterValue(c)) view_.SetFilterValue(c, std::nullopt);
    };

    connect(header_, &QHeaderView::sectionResized, this, [this](int column, int, int size) {
        // Stores a width the user dragged. Widths set by ApplyColumns or FitColumns are kept out,
        // and with automatic widths the stored numbers stay as the shares the columns are fitted
        // by.
        if (!applying_ && !view_.ColumnAutoWidth && column < view_.ColumnCount()) view_.Column(column).Width = size;
        PlaceColumnsButton();
    });
    connect(header_, &QWidget::customContextMenuRequested, this, [this](QPoint p) {
        const int column = header_->logicalIndexAt(p);
        if (column >= 0 && OnHeaderRightClick) Guarded([&] { OnHeaderRightClick(column); });
    });
    connect(table_, &QWidget::customContextMenuRequested, this, [this](QPoint p) {
        const QModelIndex at = table_->indexAt(p);
        // A right click on a selected row keeps a selection of several rows for the menu's
        // command; on another row it moves the selection there first.
        if (at.isValid() && !table_->selectionModel()->isRowSelected(at.row(), {}))
            table_->selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        if (popupMenu_) popupMenu_->popup(table_->viewport()->mapToGlobal(p));
    });
    connect(table_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current, const QModelIndex&) {
                // The record is compared and not the cell, so a move along a row is not reported.
                // A group row counts as record -1, so moving from a record onto one is.
                const int previous = focusedRecord_;
                focusedRow_ = current.isValid() ? current.row() : -1;
                focusedColumn_ = current.isValid() ? current.column() : -1;
                focusedRecord_ = FocusedRecord();
                indicator_->viewport()->update();
                if (previous != focusedRecord_ && OnFocusedRecordChanged)
                    Guarded([&] { OnFocusedRecordChanged(previous, focusedRecord_); });
            });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        // A grid that heard of this change first may have shown a box on its
        // exit, whose events freed the control that lost the focus: a freed
        // control is not read, the grid goes by where it saw the focus last.
        const QWidgetList live = QApplication::allWidgets();
        // The second argument is the answer for a control that no longer exists; its pointer is
        // compared with the live widgets but not followed.
        const auto inside = [this, &live](QWidget* w, bool otherwise) {
            if (!w) return false;
            if (!live.contains(w)) return otherwise;
            return w == this || isAncestorOf(w);
        };
        const bool was = inside(old, focusInside_);
        focusInside_ = inside(now, false);
        if (was != focusInside_) table_->viewport()->update();
        // A move between the grid and its own editors or buttons stays inside and is no exit.
        if (was && !focusInside_ && OnExit) Guarded([&] { OnExit(); });
    });
    ApplyParts();
}

TxpGrid::~TxpGrid()
{
    // The parts read the view: they go first, and hear nothing more.
    disconnect(qApp, nullptr, this, nullptr);
    view_.OnChanged = nullptr;
    // While the parts are being deleted, a null table_ makes ViewChanged, PlaceColumnsButton and
    // FocusedRow give up at once.
    table_ = nullptr;
    // A copy, because each deleted child takes itself out of the grid's own list. Left to the base
    // class, the children would go after view_, which is a member and is destroyed earlier.
    const QObjectList parts = children();
    qDeleteAll(parts);
}

QTableView* TxpGrid::Table() const { return table_; }

void TxpGrid::Guarded(const std::function<void()>& action) { VironApplication::Run(action); }

void TxpGrid::Loaded()
{
    if (loaded_) return;
    loaded_ = true;
    // The owner's columns have to exist before the menus, rows and widths below are made from the
    // view.
    if (OnInitColumns) OnInitColumns(*this);
    // A view without a style sheet of its own takes the shared one.
    if (const TxpGridStyles* source = SharedGridStyles(); source && view_.Styles == TGridStyleSheet{})
        view_.Styles = source->Sheet(TxpGridStyles::SheetDefault);
    // MultiSelect and EnterMovesToNextCell can be changed after the constructor ran, so they are
    // handed on here.
    table_->setSelectionMode(view_.MultiSelect ? QAbstractItemView::ExtendedSelection
                                               : QAbstractItemView::SingleSelection);
    delegate_->EnterMovesToNextCell = view_.EnterMovesToNextCell;
    MakeMenus();
    SetHasColumnsBtn(columnsBtnType_);
    // Rows go first: ApplyColumns is limited to the columns the model knows, and the model may
    // learn of new ones there.
    RowsChanged();
    ApplyColumns();
    ApplyParts();
}

// View changes

void TxpGrid::ViewChanged(TGridViewChange change, int row, int column)
{
    if (!table_) return;
    switch (change) {
    case TGridViewChange::Rows: RowsChanged(); break;
    case TGridViewChange::Columns: ApplyColumns(); break;
    case TGridViewChange::Cell:
        model_->CellChanged(row, column);
        footer_->update();
        break;
    case TGridViewChange::Footer: ApplyParts(); break;
    }
}

void TxpGrid::RowsChanged()
{
    bool groups = false;
    for (const TGridDisplayRow& r : view_.Rows()) groups = groups || r.Group;
    // The model can stay as it is when the row and column counts match and there are no group rows
    // before or after, since those need cell spans.
    if (view_.RowCount() == modelRows_ && !groups && !modelHadGroups_ && model_->columnCount() == view_.ColumnCount()) {
        // Same rows refilled: the table keeps its focus, selection and editor.
        if (modelRows_ > 0)
            emit model_->dataChanged(model_->index(0, 0), model_->index(modelRows_ - 1, view_.ColumnCount() - 1));
    } else {
        const int row = focusedRow_, column = focusedColumn_;
        model_->RowsChanged();
        // Spans belong to row numbers, so the old ones have to go before the new group rows are
        // stretched over all columns.
        table_->clearSpans();
        for (int r = 0; r < view_.RowCount(); ++r)
            if (view_.Rows()[static_cast<size_t>(r)].Group) table_->setSpan(r, 0, 1, view_.ColumnCount());
        modelRows_ = view_.RowCount();
        modelHadGroups_ = groups;
        ApplyColumns();
        // The focus stays on its record where that is shown, else on its row.
        const int recordRow = view_.RowOfRecord(focusedRecord_);
        if (row >= 0 && modelRows_ > 0) {
            // If the record is no longer shown, the old row number is used, limited to the last
            // row: row 9 of a grid that now has 5 rows becomes row 4. A grid without a focused row
            // gets none here.
            const QModelIndex at =
                model_->index(recordRow >= 0 ? recordRow : std::min(row, modelRows_ - 1), std::max(0, column));
            table_->selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        }
    }
    indicator_->viewport()->update();
    footer_->update();
}

void TxpGrid::ApplyColumns()
{
    // Setting a width raises sectionResized, and the handler would take it for a drag by the user.
    applying_ = true;
    for (int c = 0; c < view_.ColumnCount() && c < model_->columnCount(); ++c) {
        const TGridColumn& col = view_.Column(c);
        table_->setColumnHidden(c, !col.Visible);
        // With automatic widths the column's number is a share and not a size, and FitColumns sets
        // the real width afterwards.
        if (!view_.ColumnAutoWidth && header_->sectionSize(c) != col.Width) table_->setColumnWidth(c, col.Width);
    }
    applying_ = false;
    model_->ColumnsChanged();
    FitColumns();
    header_->viewport()->update();
    footer_->update();
    PlaceColumnsButton();
}

void TxpGrid::ApplyParts()
{
    footer_->setVisible(view_.FooterVisible());
    groupBox_->setVisible(view_.GroupByBoxVisible());
    // The height is worked out as for a visible box even while it is hidden; PlaceColumnsButton
    // passes the real visibility instead.
    groupBox_->setFixedHeight(GroupByBoxHeight(true, static_cast<int>(view_.GroupedColumns().size())));
    groupBox_->update();
    filterBox_->setVisible(view_.FilterSet());
    filterBox_->Refresh();
    footer_->update();
    PlaceColumnsButton();
}

void TxpGrid::FitColumns()
{
    if (!view_.ColumnAutoWidth) return;
    int total = 0;
    std::vector<int> shown;
    for (int c = 0; c < view_.ColumnCount() && c < model_->columnCount(); ++c)
        if (view_.Column(c).Visible) {
            shown.push_back(c);
            // Counting at least 1 for a column keeps the total above zero for the division below.
            total += std::max(1, view_.Column(c).Width);
        }
    const int room = table_->viewport()->width();
    if (shown.empty() || room <= 0) return;
    applying_ = true;
    int used = 0;
    for (size_t i = 0; i < shown.size(); ++i) {
        // Each column gets its share of the room rounded down, and the last one takes the rest so
        // that no gap is left. Widths 50, 100 and 50 in a room of 301 become 75, 150 and 76.
        const int w = i + 1 == shown.size() ? room - used : std::max(1, view_.Column(shown[i]).Width) * room / total;
        table_->setColumnWidth(shown[i], w);
        used += w;
    }
    applying_ = false;
}

void TxpGrid::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    FitColumns();
    PlaceColumnsButton();
}

bool TxpGrid::event(QEvent* event)
{
    // The button is not part of the layout, so it has to be placed again when the parts around it
    // change.
    if (event->type() == QEvent::LayoutRequest) PlaceColumnsButton();
    return QWidget::event(event);
}

// The "..." button

void TxpGrid::SetHasColumnsBtn(TColumnsBtnType type)
{
    columnsBtnType_ = type;
    if (type == TColumnsBtnType::btNone) {
        delete columnsBtn_;
        columnsBtn_ = nullptr;
        return;
    }
    if (!columnsBtn_) {
        columnsBtn_ = new QToolButton(this);
        columnsBtn_->setObjectName("ColumnsButton");
        columnsBtn_->setText("...");
        columnsBtn_->setToolTip("Columns");
        // A click on the button leaves the focus where it is, so it does not count as leaving a
        // cell or the grid.
        columnsBtn_->setFocusPolicy(Qt::NoFocus);
        columnsBtn_->setContextMenuPolicy(Qt::CustomContextMenu);
        auto atCentre = [this] { return columnsBtn_->mapToGlobal(columnsBtn_->rect().center()); };
        connect(columnsBtn_, &QToolButton::clicked, this, [this, atCentre] { PopupSettingsMenu(atCentre()); });
        connect(columnsBtn_, &QWidget::customContextMenuRequested, this,
                [this, atCentre](QPoint) { PopupSettingsMenu(atCentre()); });
    }
    columnsBtn_->raise();
    columnsBtn_->show();
    PlaceColumnsButton();
}

void TxpGrid::PlaceColumnsButton()
{
    if (!columnsBtn_ || !table_) return;
    TGridGeometry g;
    g.Width = width();
    g.Height = height();
    // A hidden header can still have a width, which must not shift the button.
    g.IndicatorWidth = indicator_->isVisible() ? indicator_->width() : 0;
    g.GroupBoxHeight = GroupByBoxHeight(view_.GroupByBoxVisible(), static_cast<int>(view_.GroupedColumns().size()));
    g.FooterVisible = view_.FooterVisible();
    g.FilterSet = view_.FilterSet();
    const TButtonPlace p = ColumnsButtonPlace(columnsBtnType_, g);
    columnsBtn_->setGeometry(p.X, p.Y, p.Size, p.Size);
    columnsBtn_->raise();
}

// Records and selection

TGridValue TxpGrid::GetCellValue(int column, int record) const
{
    // A negative record stands for the focused one; without a focused record, as on a group row,
    // the result is an empty value.
    if (record < 0) {
        record = FocusedRecord();
        if (record < 0) return {};
    }
    return view_.Data().GetCellValue(column, record);
}

int TxpGrid::FocusedRow() const
{
    const QModelIndex at = table_ ? table_->currentIndex() : QModelIndex();
    return at.isValid() ? at.row() : -1;
}

int TxpGrid::FocusedRecord() const
{
    const int row = FocusedRow();
    // The view changes its rows before it reports the change, so the table's current row can lie
    // beyond them for a moment.
    if (row < 0 || row >= view_.RowCount()) return -1;
    const TGridDisplayRow& r = view_.Rows()[static_cast<size_t>(row)];
    return r.Group ? -1 : r.Record;
}

void TxpGrid::SetFocusedRecord(int record) { SelectRecords({record}); }

// Replaces the selection with the rows of these records and focuses the first one that is shown.
// If none is shown, the selection ends up empty and the focus stays where it was.
void TxpGrid::SelectRecords(const std::vector<int>& records)
{
    QItemSelectionModel* s = table_->selectionModel();
    s->clearSelection();
    bool first = true;
    for (int record : records) {
        const int row = view_.RowOfRecord(record);
        // A record without a display row is passed over.
        if (row < 0) continue;
        int column = focusedColumn_;
        // The focus keeps its column where that can be seen, else goes to the first visible one.
        // With every column hidden the search runs past the end, and the limit below takes the
        // last column.
        if (column < 0 || column >= view_.ColumnCount() || table_->isColumnHidden(column))
            for (column = 0; column < view_.ColumnCount() && table_->isColumnHidden(column);) ++column;
        const QModelIndex at = model_->index(row, std::min(column, view_.ColumnCount() - 1));
        // Making a row current with Select adds it without clearing, and it moves the focus, so
        // OnFocusedRecordChanged may run from here. Later records are selected without moving the
        // focus.
        if (first) s->setCurrentIndex(at, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        else s->select(at, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        first = false;
    }
}

// Needs a selected row and also a focused row that is no group, so selected records do not count
// while the focus stands on a group row.
bool TxpGrid::HasSelectedRows() const
{
    if (view_.Data().RecordCount() == 0) return false;
    if (table_->selectionModel()->selectedRows().isEmpty()) return false;
    const int row = FocusedRow();
    return row >= 0 && !view_.Rows()[static_cast<size_t>(row)].Group;
}

std::vector<int> TxpGrid::GetSelectedValues(int column) const
{
    std::vector<int> values;
    for (const QModelIndex& i : table_->selectionModel()->selectedRows()) {
        const TGridDisplayRow& r = view_.Rows()[static_cast<size_t>(i.row())];
        // Group rows can be part of the selection but have no record to read a value from.
        if (!r.Group) values.push_back(static_cast<int>(GridValueToInt(view_.Data().ReadCellValue(column, r.Record))));
    }
    return values;
}

void TxpGrid::PostEditor()
{
    // An open cell editor is the current cell's index widget.
    if (QWidget* editor = table_->indexWidget(table_->currentIndex())) delegate_->Post(editor);
}

int TxpGrid::ColumnAtPoint(QPoint p) const
{
    const QPoint at = header_->mapFrom(this, p);
    // logicalIndexAt looks at the horizontal position alone, so without this test a point over the
    // cells would also give a column.
    if (!header_->isVisible() || !header_->rect().contains(at)) return -1;
    return header_->logicalIndexAt(at);
}

// Menus

void TxpGrid::MakeMenus()
{
    const TGridCaptions& t = ControlsState.GridCaptions;
    auto item = [this](QMenu* menu, const std::string& caption, const char* name, std::function<void()> run) {
        QAction* a = menu->addAction(FromCp1252(caption));
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, [this, run] { Guarded(run); });
        return a;
    };
    auto menu = [this](const char* name) {
        auto* m = new QMenu(this);
        m->setObjectName(name);
        return m;
    };
    if (HasPrintPopup) {
        printMenu_ = menu("PrintPopup");
        printMenu_->setDefaultAction(item(printMenu_, t.Print, "MiPrint", [this] { PrintGrid(false); }));
        item(printMenu_, t.Preview, "MiPreview", [this] { PrintGrid(true); });
    }
    if (HasExportPopup) {
        exportMenu_ = menu("ExportPopup");
        const std::pair<const std::string*, const char*> kinds[] = {
            {&t.Excel, "MiExcel"}, {&t.Html, "MiHtml"}, {&t.Text, "MiText"}, {&t.Xml, "MiXml"}, {&t.Csv, "MiCsv"}};
        for (int k = 0; k < 5; ++k) {
            // Export kinds count from 1 in the order of the table above, so a reordered table
            // would open the wrong format.
            QAction* a = item(exportMenu_, *kinds[k].first, kinds[k].second, [this, k] { ExportGrid(k + 1, true); });
            if (k == 0) exportMenu_->setDefaultAction(a);
        }
    }
    if (HasSettingsPopup) {
        settingsMenu_ = menu("SettingsPopup");
        QAction* footer = item(settingsMenu_, t.Footer, "MiFooter", [this] { view_.ToggleFooter(); });
        footer->setCheckable(true);
        settingsMenu_->addSeparator();
        connect(settingsMenu_, &QMenu::aboutToShow, this, [this, footer] {
            footer->setChecked(view_.FooterVisible());
            const QList<QAction*> items = settingsMenu_->actions();
            // The first two entries, the footer switch and the separator, stay; the column entries
            // behind them are made anew each time the menu opens, so they follow the view's
            // present columns. The list is a copy and is not disturbed by the removals.
            for (int i = 2; i < items.size(); ++i) {
                settingsMenu_->removeAction(items[i]);
                items[i]->deleteLater();
            }
            for (const TChooserItem& c : view_.ChooserItems()) {
                QAction* a = settingsMenu_->addAction(FromCp1252(c.Caption));
                a->setObjectName(FromCp1252(view_.Column(c.Column).Name));
                a->setCheckable(true);
                a->setChecked(c.Checked);
                a->setVisible(c.Shown);
                // The action runs long after the loop, so it keeps the column number and not a
                // reference to the item.
                const int column = c.Column;
                connect(a, &QAction::triggered, this, [this, column] { Guarded([&] { view_.ChooserClick(column); }); });
            }
        });
    }
    if (HasFilterPopup) {
        filterMenu_ = menu("FilterPopup");
        QAction* filter = item(filterMenu_, t.FilterData, "MiFilterData", [this] { ToggleColumnFilter(-1); });
        filter->setCheckable(true);
        filterMenu_->setDefaultAction(filter);
        QAction* group = item(filterMenu_, t.Group, "MiGroup", [this] {
            view_.SetGroupByBoxVisible(!view_.GroupByBoxVisible());
        });
        group->setCheckable(true);
        QAction* expand = item(filterMenu_, t.FullExpand, "MiFullExpand", [this] { FullExpand(); });
        QAction* collapse = item(filterMenu_, t.FullCollapse, "MiFullCollapse", [this] { FullCollapse(); });
        // These states can change without the menu, for instance through SetFilterMode, so the
        // marks are set when it opens and not when a command runs.
        connect(filterMenu_, &QMenu::aboutToShow, this, [this, filter, group, expand, collapse] {
            filter->setChecked(view_.FilterMode());
            group->setChecked(view_.GroupByBoxVisible());
            expand->setEnabled(view_.GroupByBoxVisible());
            collapse->setEnabled(view_.GroupByBoxVisible());
        });
    }
}

void TxpGrid::PopupPrintMenu(QPoint screen)
{
    // MakeMenus creates a menu only under its flag, so a call for one that was left out does
    // nothing. The same holds for the next three methods.
    if (printMenu_) printMenu_->popup(screen);
}

void TxpGrid::PopupExportMenu(QPoint screen)
{
    if (exportMenu_) exportMenu_->popup(screen);
}

void TxpGrid::PopupFilterMenu(QPoint screen)
{
    if (filterMenu_) filterMenu_->popup(screen);
}

void TxpGrid::PopupSettingsMenu(QPoint screen)
{
    if (settingsMenu_) settingsMenu_->popup(screen);
}

bool TxpGrid::PopupMenuKeyDown(QKeyEvent* event)
{
    if (!popupMenu_) return false;
    const QKeySequence pressed(event->modifiers() | event->key());
    // Looks for an enabled action with the pressed shortcut, so that it works while the menu is
    // closed. A submenu is searched before the action that opens it, and the first match wins.
    std::function<QAction*(QMenu*)> find = [&](QMenu* m) -> QAction* {
        for (QAction* a : m->actions()) {
            if (a->menu())
                if (QAction* inner = find(a->menu())) return inner;
            if (a->isEnabled() && a->shortcut() == pressed) return a;
        }
        return nullptr;
    };
    QAction* a = find(popupMenu_);
    if (!a) return false;
    a->trigger();
    event->accept();
    return true;
}

void TxpGrid::ShowFilterValues(int column, QPoint at)
{
    QMenu menu(this);
    menu.setObjectName("FilterValues");
    QAction* all = menu.addAction("(All)");
    all->setCheckable(true);
    all->setChecked(!view_.FilterValue(column));
    const std::optional<TGridValue> current = view_.FilterValue(column);
    // Keeps the value beside its action, so the filter receives the value itself and not the text
    // shown for it.
    std::vector<std::pair<QAction*, TGridValue>> values;
    for (const TGridValue& v : view_.DistinctValues(column)) {
        const std::string text = GridValueText(v);
        QAction* a = menu.addAction(text.empty() ? QString("(Blanks)") : FromCp1252(text));
        a->setCheckable(true);
        a->setChecked(current && CompareGridValues(*current, v) == 0);
        values.emplace_back(a, v);
    }
    QAction* chosen = menu.exec(at);
    // A menu closed without a choice leaves the filter as it was, while "(All)" removes it.
    if (!chosen) return;
    if (chosen == all) {
        view_.SetFilterValue(column, std::nullopt);
        return;
    }
    for (const auto& [a, v] : values)
        if (a == chosen) view_.SetFilterValue(column, v);
}

// Commands

void TxpGrid::ToggleColumnFilter(int column) { view_.ToggleColumnFilter(column); }

void TxpGrid::SetFilterMode(bool on) { view_.SetFilterMode(on); }

void TxpGrid::ClearFilters() { view_.ClearFilters(); }

void TxpGrid::PrintGrid(bool preview)
{
    QPrinter printer(QPrinter::HighResolution);
    SetupGridPrinter(printer);
    printer.setDocName(FromCp1252(view_.LevelCaption.empty() ? std::string("VIRON") : view_.LevelCaption));
    // Declared before the dialog, whose paint function refers to it for as long as the dialog
    // exists.
    const std::string pageLine = ControlsState.GridCaptions.PageNumbers;
    TGridPrinterDialog dialog(preview, printer, window());
    dialog.OnPaint = [this, &pageLine](QPrinter& p) { PrintGridPages(p, view_, Print, pageLine); };
    const int result = Ui().RunModal(dialog);
    // A preview is painted through OnPaint while the dialog runs, so the pages go to the printer
    // here only for a confirmed print.
    if (!preview && result == mrOk) PrintGridPages(printer, view_, Print, pageLine);
}

void TxpGrid::ExportGrid(int kind, bool ask)
{
    const TGridExportFormat* format = GridExportFormat(kind);
    if (!ask || !format) return;
    TFileDialogRequest request;
    request.Title = "Export";
    request.Filter = format->Filter;
    request.DefaultExt = format->DefaultExt;
    // The dialog puts the chosen name into the request, so FileName is read only after it has
    // returned true.
    if (!Ui().SaveFileDialog(request)) return;
    ExportGridFile(view_, kind, request.FileName);
}
