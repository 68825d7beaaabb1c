#pragma once
// One table view of a grid without the widget: its columns, its records,
// the rows it shows (filtered, grouped, groups expanded or collapsed), the
// footer, the column chooser and the filter and grouping switches.
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/controls/xpGridColumn.h"
#include "app/controls/xpGridData.h"
#include "app/controls/xpGridStyles.h"

// The footer cell of a column that counts its non-empty cells, written
// through a number mask ("Total #### Surfaces").
struct TGridFooterSummary {
    int Column = 0;
    std::string Format;
};

// A row as shown: a record, or the head of a group of records.
struct TGridDisplayRow {
    bool Group = false;
    int Record = -1;    // data row: its record index
    int Level = 0;      // group row: its level; data row: the number of grouped columns
    int Column = -1;    // group row: the grouped column
    TGridValue Value;   // group row: the value its records share
    int Count = 0;      // group row: number of records
    bool Expanded = false;
    std::string Key;    // group row: the values of the path to it
};

struct TChooserItem {
    int Column = 0;
    std::string Caption;
    bool Shown = true;   // offered in the menu
    bool Checked = false;
};

// A colour by its name ("Black", "SkyBlue") or as "$00BBGGRR".
std::string GridColorText(TColor color);

enum class TGridViewChange { Rows, Columns, Cell, Footer };

class TGridView {
public:
    TGridView();
    // The records report to the view itself: a view stays where it was made.
    TGridView(const TGridView&) = delete;
    TGridView& operator=(const TGridView&) = delete;

    // Columns.
    int AddColumn(TGridColumn column);
    int ColumnCount() const { return static_cast<int>(columns_.size()); }
    TGridColumn& Column(int index);
    const TGridColumn& Column(int index) const;
    // -1 when no column has that component name.
    int ColumnByName(std::string_view name) const;
    void SetColumnVisible(int column, bool visible);
    void SetColumnCaption(int column, const std::string& caption);
    void SetColumnWidth(int column, int width);

    TGridDataController& Data() { return data_; }
    const TGridDataController& Data() const { return data_; }

    // Options of the view.
    bool MultiSelect = false;
    bool EnterMovesToNextCell = false;
    bool ColumnAutoWidth = false;
    bool EnlargeColumns = false;  // a column is 20 pixels wider while its filter button is shown
    std::string LevelCaption;     // the view's caption, printed above the table

    // Footer.
    bool FooterVisible() const { return footerVisible_; }
    void SetFooterVisible(bool visible);
    std::vector<TGridFooterSummary> Summaries;
    // The footer text under a column ("" when it has no summary).
    std::string FooterText(int column) const;
    // The footer switch: the first column named "...DUMMY..." (any case) is
    // visible exactly while the footer is hidden.
    void ToggleFooter();

    // Styles: the view's sheet, an editor's style per cell, and the style a
    // cell is drawn in (group rows in the colour of their level).
    TGridStyleSheet Styles;
    std::function<std::optional<TGridStyle>(int record, int column)> OnGetContentStyle;
    TGridStyle CellStyle(int row, int column) const;
    TGridStyle CellStyle(const TGridDisplayRow& row, int index, int column) const;

    // A cell as the grid shows it: check boxes "True"/"False", colours by
    // name ("Color not selected" when empty), everything else as its text.
    std::string CellText(int record, int column) const;
    // "Caption : value" of a group row.
    std::string GroupRowText(const TGridDisplayRow& row) const;
    // Every row the filter lets through, every group expanded (for exports).
    std::vector<TGridDisplayRow> AllRowsExpanded() const { return BuildRows(true); }

    // Rows as shown.
    const std::vector<TGridDisplayRow>& Rows() const { return rows_; }
    int RowCount() const { return static_cast<int>(rows_.size()); }
    // The row that shows a record; -1 when it is filtered out or in a collapsed group.
    int RowOfRecord(int record) const;
    // The cell of a row as shown (group rows: empty).
    TGridValue RowValue(int row, int column) const;

    // Filters.
    bool FilterMode() const { return filterMode_; }
    void SetFilterMode(bool on);
    void ClearFilters();
    // With a column (>= 0): that column alone gets its filter button, or
    // loses it when it had it with filter mode off. Without (-1): filter
    // mode flips; on activates the filter, off clears its criteria.
    void ToggleColumnFilter(int column);
    // Only records whose cell equals value are shown; nothing clears the
    // column's criterion.
    void SetFilterValue(int column, const std::optional<TGridValue>& value);
    std::optional<TGridValue> FilterValue(int column) const;
    // A criterion is set and the filter is active.
    bool FilterSet() const { return filterActive_ && !criteria_.empty(); }
    std::string FilterText() const;
    // The values of a column's cells, each once, in order.
    std::vector<TGridValue> DistinctValues(int column) const;

    // Grouping.
    bool GroupByBoxVisible() const { return groupByBox_; }
    // On remembers the even-row style; off shows every grouped column
    // again, removes all grouping and restores the even-row style.
    void SetGroupByBoxVisible(bool visible);
    // Groups by a column (hidden while grouped) at a grouping position (-1: last).
    void GroupBy(int column, int position = -1);
    void Ungroup(int column);
    const std::vector<int>& GroupedColumns() const { return grouped_; }
    void SetGroupExpanded(int row, bool expanded);
    void FullExpand();
    void FullCollapse();

    // The column chooser: one item per column; a click flips the column's
    // visibility (asking OnBeforeShowColumn first when it is about to show).
    std::vector<TChooserItem> ChooserItems() const;
    void ChooserClick(int column);
    std::function<void(int column)> OnBeforeShowColumn;

    // Widgets on the view hear what changed (Cell: row and column of the row list).
    std::function<void(TGridViewChange, int row, int column)> OnChanged;

private:
    std::vector<TGridDisplayRow> BuildRows(bool allExpanded) const;
    void Rebuild();
    void Notify(TGridViewChange change, int row = -1, int column = -1);
    void DataChanged(const TGridDataController::TChange& change);
    void GroupingChanged();
    bool Passes(int record) const;
    void SetFilterButton(int column, bool on);
    void EmitGroups(std::vector<TGridDisplayRow>& out, const std::vector<int>& records, size_t begin, size_t end,
                    size_t level, const std::string& key, bool allExpanded) const;

    std::vector<TGridColumn> columns_;
    TGridDataController data_;
    std::vector<TGridDisplayRow> rows_;
    std::vector<int> rowOfRecord_;
    bool footerVisible_ = false;
    bool filterMode_ = false;
    bool filterActive_ = false;
    std::map<int, TGridValue> criteria_;
    bool groupByBox_ = false;
    std::vector<int> grouped_;
    std::set<std::string> expanded_;
    TGridStyle rememberedEven_;
};
