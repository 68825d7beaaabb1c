#pragma once
// The table control of every editor: a grid view of unbound records shown
// in a table with a row indicator, a footer row, a group-by box and a filter
// box; filled and read through the record API; printed on A4 and exported
// to Excel, HTML, text, XML and CSV from its pop-up menus; its columns shown
// and hidden through the "..." button.
//
// The owner creates the grid, sets the Has... switches, adds its columns
// (or does so in OnInitColumns) and calls Loaded once.
#include <QMenu>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

#include "app/controls/xpGridLayout.h"
#include "app/controls/xpGridPrint.h"
#include "app/controls/xpGridView.h"

class QTableView;
class QToolButton;
class QKeyEvent;
class TxpGridModel;
class TxpGridDelegate;
class TxpGridHeader;
class TxpGridIndicator;
class TxpGridFooterBar;
class TxpGroupByBox;
class TxpFilterBox;
class TxpGridTable;

class TxpGrid : public QWidget {
    Q_OBJECT
public:
    explicit TxpGrid(QWidget* parent = nullptr);
    ~TxpGrid() override;

    // Switches, set before Loaded.
    bool HasPrintPopup = false;
    bool HasExportPopup = false;
    bool HasSettingsPopup = false;
    bool HasFilterPopup = false;
    TColumnsBtnType HasColumnsBtn() const { return columnsBtnType_; }
    void SetHasColumnsBtn(TColumnsBtnType type);  // makes or removes the button at once
    bool EnlargeColumns() const { return view_.EnlargeColumns; }
    void SetEnlargeColumns(bool on) { view_.EnlargeColumns = on; }

    // Runs once in Loaded, before the view is set up: the editors set the
    // value types of their columns here.
    std::function<void(TxpGrid&)> OnInitColumns;
    // Runs before the column chooser shows a hidden column.
    std::function<void(int column)> OnBeforeShowColumn;

    // What the printed pages carry (the six texts and the four switches).
    TGridPrintSettings Print;

    TGridView& View() { return view_; }
    const TGridView& View() const { return view_; }
    QTableView* Table() const;

    // The steps after the owner has set the grid up: OnInitColumns, the
    // shared style sheet, the pop-ups and the "..." button.
    void Loaded();

    // Record API (record indexes from 0).
    void BeginUpdate() { view_.Data().BeginUpdate(); }
    void EndUpdate() { view_.Data().EndUpdate(); }
    void ClearRows() { view_.Data().ClearRows(); }
    int AppendRow() { return view_.Data().AppendRow(); }
    void SetLastRowValue(int column, const TGridValue& value) { view_.Data().SetLastRowValue(column, value); }
    void SetCellValue(int column, int record, const TGridValue& value) { view_.Data().SetCellValue(column, record, value); }
    const TGridValue& ReadCellValue(int column, int record) const { return view_.Data().ReadCellValue(column, record); }
    // Record -1 is the focused record (an empty value when none has the focus).
    TGridValue GetCellValue(int column, int record) const;
    void SetColumnValueType(int column, TGridValueType type) { view_.Data().SetColumnValueType(column, type); }
    int RecordCount() const { return view_.Data().RecordCount(); }

    // Records and selection.
    int FocusedRecord() const;  // -1 when a group row or nothing has the focus
    int FocusedRow() const;
    void SetFocusedRecord(int record);
    // Selects the records (the first of them gets the focus).
    void SelectRecords(const std::vector<int>& records);
    bool HasSelectedRows() const;
    // The column's values of the selected rows, as integers, in selection order.
    std::vector<int> GetSelectedValues(int column) const;
    // The column whose header lies at the point (grid coordinates), else -1.
    int ColumnAtPoint(QPoint p) const;
    // A cell being edited stores what was typed into it and closes, as when
    // the user left it (a command that reads the records runs first).
    void PostEditor();

    // Menus and commands.
    void PopupPrintMenu(QPoint screen);
    void PopupExportMenu(QPoint screen);
    void PopupFilterMenu(QPoint screen);
    void PopupSettingsMenu(QPoint screen);
    // Print with the print dialog, or preview.
    void PrintGrid(bool preview);
    // Kind 1 Excel, 2 HTML, 3 text, 4 XML, 5 CSV; nothing unless ask (a save dialog first).
    void ExportGrid(int kind, bool ask);
    void ToggleColumnFilter(int column);
    void SetFilterMode(bool on);
    void ClearFilters();
    void FullExpand() { view_.FullExpand(); }
    void FullCollapse() { view_.FullCollapse(); }
    // Runs the item of the grid's own pop-up menu whose shortcut the key is; true when it did.
    bool PopupMenuKeyDown(QKeyEvent* event);
    // The grid's own pop-up menu (right-click on the cells); not owned.
    void SetPopupMenu(QMenu* menu) { popupMenu_ = menu; }
    QMenu* PopupMenu() const { return popupMenu_; }

    // Events.
    std::function<void(int record)> OnDblClick;
    std::function<void()> OnExit;  // the focus left the grid
    std::function<void(int previousRecord, int record)> OnFocusedRecordChanged;
    std::function<bool(QKeyEvent*)> OnKeyDown;  // true: handled
    std::function<void(int column)> OnHeaderRightClick;

    // The "..." button (nullptr without one).
    QToolButton* ColumnsButton() const { return columnsBtn_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    friend class TxpGridTable;
    void ViewChanged(TGridViewChange change, int row, int column);
    void RowsChanged();
    void ApplyColumns();
    void ApplyParts();
    void FitColumns();
    void PlaceColumnsButton();
    void MakeMenus();
    void ShowFilterValues(int column, QPoint at);
    void Guarded(const std::function<void()>& action);

    TGridView view_;
    TxpGridModel* model_ = nullptr;
    TxpGridDelegate* delegate_ = nullptr;
    TxpGridTable* table_ = nullptr;
    TxpGridHeader* header_ = nullptr;
    TxpGridIndicator* indicator_ = nullptr;
    TxpGridFooterBar* footer_ = nullptr;
    TxpGroupByBox* groupBox_ = nullptr;
    TxpFilterBox* filterBox_ = nullptr;
    QToolButton* columnsBtn_ = nullptr;
    TColumnsBtnType columnsBtnType_ = TColumnsBtnType::btNone;
    QMenu* printMenu_ = nullptr;
    QMenu* exportMenu_ = nullptr;
    QMenu* settingsMenu_ = nullptr;
    QMenu* filterMenu_ = nullptr;
    QPointer<QMenu> popupMenu_;
    int modelRows_ = 0;
    bool modelHadGroups_ = false;
    int focusedRow_ = -1;
    int focusedColumn_ = -1;
    int focusedRecord_ = -1;
    bool focusInside_ = false;  // as the last focus change left it
    bool applying_ = false;
    bool loaded_ = false;
};
