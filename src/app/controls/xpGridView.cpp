/*
 * Turns the records of data_ into the rows a grid shows. BuildRows filters the records, sorts them
 * by the grouped columns and lets EmitGroups cut them into group and record rows; Rebuild stores
 * the result in rows_ and maps records back to rows. Changes to filter values, grouping or
 * expansion end in Rebuild, and OnChanged tells the owner what to refresh. Row numbers and
 * references into rows_ hold only until the next Rebuild, whereas expanded groups are remembered
 * by key and survive it.
 */
#include "app/controls/xpGridView.h"

#include <algorithm>

#include "app/controls/NumberMask.h"
#include "base/Exceptions.h"
#include "base/IniValues.h"
#include "base/SameText.h"

namespace {

constexpr int FilterButtonWidth = 20;
constexpr char KeySeparator = '\x1f';

}  // namespace

std::string GridColorText(TColor color)
{
    if (const auto name = ColourName(color); name && name->rfind("cl", 0) == 0) return name->substr(2);
    return ColourToIniText(color);
}

TGridView::TGridView()
{
    // Copies the sheet, so later changes to the source's sheets do not reach this view.
    if (const TxpGridStyles* source = SharedGridStyles()) Styles = source->Sheet(TxpGridStyles::SheetDefault);
    // The handler keeps this view's address, so the view must not move while data_ can call it.
    data_.OnChanged = [this](const TGridDataController::TChange& c) { DataChanged(c); };
}

int TGridView::AddColumn(TGridColumn column)
{
    columns_.push_back(std::move(column));
    data_.SetColumnCount(ColumnCount());
    data_.SetColumnValueType(ColumnCount() - 1, columns_.back().ValueType);
    Notify(TGridViewChange::Columns);
    return ColumnCount() - 1;
}

TGridColumn& TGridView::Column(int index)
{
    if (index < 0 || index >= ColumnCount())
        throw EListError("Grid column index out of bounds (" + std::to_string(index) + ")");
    return columns_[static_cast<size_t>(index)];
}

const TGridColumn& TGridView::Column(int index) const { return const_cast<TGridView*>(this)->Column(index); }

int TGridView::ColumnByName(std::string_view name) const
{
    for (int i = 0; i < ColumnCount(); ++i)
        if (columns_[static_cast<size_t>(i)].Name == name) return i;
    return -1;
}

void TGridView::SetColumnVisible(int column, bool visible)
{
    Column(column).Visible = visible;
    Notify(TGridViewChange::Columns);
}

void TGridView::SetColumnCaption(int column, const std::string& caption)
{
    if (Column(column).Caption == caption) return;
    Column(column).Caption = caption;
    Notify(TGridViewChange::Columns);
}

void TGridView::SetColumnWidth(int column, int width)
{
    Column(column).Width = width;
    Notify(TGridViewChange::Columns);
}

void TGridView::SetFooterVisible(bool visible)
{
    footerVisible_ = visible;
    Notify(TGridViewChange::Footer);
}

std::string TGridView::FooterText(int column) const
{
    for (const TGridFooterSummary& s : Summaries) {
        if (s.Column != column) continue;
        // Every record the filter lets through, those in collapsed groups too.
        int count = 0;
        for (int rec = 0; rec < data_.RecordCount(); ++rec)
            if (Passes(rec) && !IsNull(data_.ReadCellValue(column, rec))) ++count;
        return FormatFloat(s.Format, count);
    }
    return {};
}

void TGridView::ToggleFooter()
{
    footerVisible_ = !footerVisible_;
    for (TGridColumn& c : columns_) {
        // Just the first column with DUMMY in its name, in any letter case, is switched; it is
        // visible while the footer is not.
        if (UpperCase(c.Name).find("DUMMY") != std::string::npos) {
            c.Visible = !footerVisible_;
            break;
        }
    }
    Notify(TGridViewChange::Columns);
    Notify(TGridViewChange::Footer);
}

TGridStyle TGridView::CellStyle(int row, int column) const
{
    return CellStyle(rows_.at(static_cast<size_t>(row)), row, column);
}

TGridStyle TGridView::CellStyle(const TGridDisplayRow& r, int index, int column) const
{
    if (r.Group) {
        TGridStyle s = Styles.Content.With(Styles.Group);
        // The colour of the level replaces that of the group style; levels without one keep the
        // style's.
        if (const auto c = GroupRowColor(r.Level)) s.Color = c;
        return s;
    }
    // Counting starts at 0, so the first row takes the odd style. Later layers win: odd or even,
    // then the column's named style, then the answer of OnGetContentStyle.
    TGridStyle s = Styles.Content.With(index % 2 == 0 ? Styles.ContentOdd : Styles.ContentEven);
    const TGridColumn& col = Column(column);
    if (!col.ContentStyle.empty())
        if (const TxpGridStyles* source = SharedGridStyles())
            if (const TGridStyle* named = source->Find(col.ContentStyle)) s = s.With(*named);
    if (OnGetContentStyle)
        if (const auto own = OnGetContentStyle(r.Record, column)) s = s.With(*own);
    return s;
}

std::string TGridView::CellText(int record, int column) const
{
    const TGridColumn& c = Column(column);
    const TGridValue& v = data_.ReadCellValue(column, record);
    switch (c.Kind) {
    case TGridCellKind::CheckBox: return GridValueText(data_.GetCellValue(column, record));
    case TGridCellKind::Color: return IsNull(v) ? c.NoColorText : GridColorText(static_cast<TColor>(GridValueToInt(v)));
    default: return GridValueText(v);
    }
}

std::string TGridView::GroupRowText(const TGridDisplayRow& r) const
{
    const TGridColumn& c = Column(r.Column);
    return (c.Caption.empty() ? c.Name : c.Caption) + " : " + GridValueText(r.Value);
}

int TGridView::RowOfRecord(int record) const
{
    if (record < 0 || record >= static_cast<int>(rowOfRecord_.size())) return -1;
    return rowOfRecord_[static_cast<size_t>(record)];
}

TGridValue TGridView::RowValue(int row, int column) const
{
    const TGridDisplayRow& r = rows_.at(static_cast<size_t>(row));
    return r.Group ? TGridValue{} : data_.ReadCellValue(column, r.Record);
}

// Filters

void TGridView::SetFilterButton(int column, bool on)
{
    TGridColumn& c = Column(column);
    // Without this check a repeated call would change the width by 20 again.
    if (c.FilterButton == on) return;
    c.FilterButton = on;
    if (EnlargeColumns) c.Width += on ? FilterButtonWidth : -FilterButtonWidth;
}

void TGridView::ClearFilters()
{
    for (int i = 0; i < ColumnCount(); ++i) SetFilterButton(i, false);
    criteria_.clear();
    filterMode_ = false;
    Rebuild();
    Notify(TGridViewChange::Columns);
}

void TGridView::SetFilterMode(bool on)
{
    // Turning the mode on starts from a state without buttons or criteria; columns without a
    // caption then get no button.
    if (on) ClearFilters();
    for (int i = 0; i < ColumnCount(); ++i)
        if (!columns_[static_cast<size_t>(i)].Caption.empty()) SetFilterButton(i, on);
    filterMode_ = on;
    Notify(TGridViewChange::Columns);
}

void TGridView::ToggleColumnFilter(int column)
{
    // A negative column switches the buttons of the captioned columns together. SetFilterMode has
    // already flipped filterMode_ when it is tested below.
    if (column < 0) {
        SetFilterMode(!filterMode_);
        if (filterMode_) filterActive_ = true;
        else criteria_.clear();
        Rebuild();
        return;
    }
    // Worked out before ClearFilters, which resets both flags. Outside filter mode a column that
    // has its button loses it; in filter mode the given column keeps its button and the others
    // lose theirs.
    const bool on = !(Column(column).FilterButton && !filterMode_);
    ClearFilters();
    SetFilterButton(column, on);
    Notify(TGridViewChange::Columns);
}

void TGridView::SetFilterValue(int column, const std::optional<TGridValue>& value)
{
    Column(column);  // range check
    // A null TGridValue is a real criterion that matches empty cells; an absent value removes the
    // column's criterion.
    if (value) {
        criteria_[column] = *value;
        filterActive_ = true;
    } else {
        criteria_.erase(column);
    }
    Rebuild();
}

std::optional<TGridValue> TGridView::FilterValue(int column) const
{
    const auto it = criteria_.find(column);
    if (it == criteria_.end()) return std::nullopt;
    return it->second;
}

std::string TGridView::FilterText() const
{
    std::string text;
    for (const auto& [column, value] : criteria_) {
        if (!text.empty()) text += " and ";
        const TGridColumn& c = Column(column);
        text += (c.Caption.empty() ? c.Name : c.Caption) + " = " + GridValueText(value);
    }
    return text;
}

std::vector<TGridValue> TGridView::DistinctValues(int column) const
{
    std::vector<TGridValue> values;
    for (int r = 0; r < data_.RecordCount(); ++r) values.push_back(data_.ReadCellValue(column, r));
    // Sorting brings equal values together, which unique needs. Texts that differ in letter case
    // count as equal, and the stable sort keeps the one from the earliest record.
    std::stable_sort(values.begin(), values.end(),
                     [](const TGridValue& a, const TGridValue& b) { return CompareGridValues(a, b) < 0; });
    values.erase(std::unique(values.begin(), values.end(),
                             [](const TGridValue& a, const TGridValue& b) { return CompareGridValues(a, b) == 0; }),
                 values.end());
    return values;
}

bool TGridView::Passes(int record) const
{
    // Criteria stay stored while the filter is inactive; when it is active, a record must meet
    // them all.
    if (!filterActive_) return true;
    for (const auto& [column, value] : criteria_)
        if (CompareGridValues(data_.ReadCellValue(column, record), value) != 0) return false;
    return true;
}

// Grouping

void TGridView::SetGroupByBoxVisible(bool visible)
{
    if (visible == groupByBox_) return;
    groupByBox_ = visible;
    if (visible) {
        // GroupingChanged overwrites the even-row style, so it is saved here and put back when the
        // box is hidden. The early return keeps a second call from saving the overwritten style.
        rememberedEven_ = Styles.ContentEven;
    } else {
        for (int c : grouped_) Column(c).Visible = true;
        grouped_.clear();
        expanded_.clear();
        Styles.ContentEven = rememberedEven_;
        Rebuild();
        Notify(TGridViewChange::Columns);
    }
    Notify(TGridViewChange::Footer);
}

void TGridView::GroupBy(int column, int position)
{
    Column(column).Visible = false;
    // Removing the column first lets a grouped column be moved; position then counts without it.
    // With 3, 5, 7 grouped, moving 3 to position 1 gives 5, 3, 7. A position out of range appends.
    grouped_.erase(std::remove(grouped_.begin(), grouped_.end(), column), grouped_.end());
    if (position < 0 || position > static_cast<int>(grouped_.size())) position = static_cast<int>(grouped_.size());
    grouped_.insert(grouped_.begin() + position, column);
    GroupingChanged();
}

void TGridView::Ungroup(int column)
{
    const auto it = std::find(grouped_.begin(), grouped_.end(), column);
    if (it == grouped_.end()) return;
    grouped_.erase(it);
    Column(column).Visible = true;
    GroupingChanged();
}

void TGridView::GroupingChanged()
{
    // Group rows and alternating rows do not mix: no even-row colour while grouped.
    if (!grouped_.empty()) Styles.ContentEven = Styles.ContentOdd;
    Rebuild();
    Notify(TGridViewChange::Columns);
    Notify(TGridViewChange::Footer);
}

void TGridView::SetGroupExpanded(int row, bool expanded)
{
    const TGridDisplayRow& r = rows_.at(static_cast<size_t>(row));
    if (!r.Group || r.Expanded == expanded) return;
    // r refers into rows_, so its key is used before Rebuild replaces the rows.
    if (expanded) expanded_.insert(r.Key);
    else expanded_.erase(r.Key);
    Rebuild();
}

void TGridView::FullExpand()
{
    // Expanding can show deeper groups; repeat until every level is open.
    size_t before = 0;
    do {
        before = expanded_.size();
        // With two levels and nothing open, the first pass opens the outer groups, the second the
        // inner ones, and the third adds no key and ends the loop.
        for (const TGridDisplayRow& r : rows_)
            if (r.Group) expanded_.insert(r.Key);
        Rebuild();
    } while (expanded_.size() != before);
}

void TGridView::FullCollapse()
{
    expanded_.clear();
    Rebuild();
}

// Chooser

std::vector<TChooserItem> TGridView::ChooserItems() const
{
    std::vector<TChooserItem> items;
    for (int i = 0; i < ColumnCount(); ++i) {
        const TGridColumn& c = columns_[static_cast<size_t>(i)];
        items.push_back({i, c.Caption, !c.HiddenForChooser && !c.Caption.empty(), c.Visible});
    }
    return items;
}

void TGridView::ChooserClick(int column)
{
    const bool show = !Column(column).Visible;
    // Called while the column is still hidden, so the handler can prepare it; hiding sends no such
    // call.
    if (show && OnBeforeShowColumn) OnBeforeShowColumn(column);
    SetColumnVisible(column, show);
}

// Rows

void TGridView::DataChanged(const TGridDataController::TChange& change)
{
    // Without grouping or criteria a changed cell cannot move, hide or reveal a row, so refreshing
    // the cell and the footer is enough. Other changes may reorder rows and need a rebuild.
    if (change.Record >= 0 && grouped_.empty() && criteria_.empty()) {
        Notify(TGridViewChange::Cell, RowOfRecord(change.Record), change.Column);
        Notify(TGridViewChange::Footer);
        return;
    }
    Rebuild();
}

void TGridView::EmitGroups(std::vector<TGridDisplayRow>& out, const std::vector<int>& records, size_t begin,
                           size_t end, size_t level, const std::string& key, bool allExpanded) const
{
    // Past the last grouped column the records themselves become rows; without grouping this
    // happens at once, at level 0.
    if (level == grouped_.size()) {
        for (size_t i = begin; i < end; ++i) {
            out.emplace_back();
            out.back().Record = records[i];
            out.back().Level = static_cast<int>(level);
        }
        return;
    }
    const int column = grouped_[level];
    size_t runBegin = begin;
    while (runBegin < end) {
        const TGridValue value = data_.ReadCellValue(column, records[runBegin]);
        // A run of equal values becomes one group, which works because BuildRows sorted by the
        // same columns with the same comparison. Texts differing in letter case share a group,
        // shown with the value of its first record.
        size_t runEnd = runBegin + 1;
        while (runEnd < end && CompareGridValues(data_.ReadCellValue(column, records[runEnd]), value) == 0) ++runEnd;
        TGridDisplayRow g;
        g.Group = true;
        g.Level = static_cast<int>(level);
        g.Column = column;
        g.Value = value;
        g.Count = static_cast<int>(runEnd - runBegin);
        // The key holds the values from the outermost group down, so the same value under two
        // parents gives two groups that open separately.
        g.Key = key + KeySeparator + GridValueText(value);
        g.Expanded = allExpanded || expanded_.count(g.Key) > 0;
        out.push_back(g);
        if (g.Expanded) EmitGroups(out, records, runBegin, runEnd, level + 1, g.Key, allExpanded);
        runBegin = runEnd;
    }
}

std::vector<TGridDisplayRow> TGridView::BuildRows(bool allExpanded) const
{
    std::vector<int> records;
    for (int r = 0; r < data_.RecordCount(); ++r)
        if (Passes(r)) records.push_back(r);
    std::stable_sort(records.begin(), records.end(), [this](int a, int b) {
        for (int c : grouped_) {
            const int order = CompareGridValues(data_.ReadCellValue(c, a), data_.ReadCellValue(c, b));
            if (order != 0) return order < 0;
        }
        // Equal records count as not less, so the stable sort keeps their data order, also when
        // nothing is grouped.
        return false;
    });
    std::vector<TGridDisplayRow> out;
    EmitGroups(out, records, 0, records.size(), 0, {}, allExpanded);
    return out;
}

void TGridView::Rebuild()
{
    rows_ = BuildRows(false);
    // Starts at -1 for every record, then fills in those with a row: of three ungrouped records
    // with the middle one filtered out, the result is 0, -1, 1.
    rowOfRecord_.assign(static_cast<size_t>(data_.RecordCount()), -1);
    for (int i = 0; i < RowCount(); ++i)
        if (!rows_[static_cast<size_t>(i)].Group) rowOfRecord_[static_cast<size_t>(rows_[static_cast<size_t>(i)].Record)] = i;
    Notify(TGridViewChange::Rows);
    Notify(TGridViewChange::Footer);
}

void TGridView::Notify(TGridViewChange change, int row, int column)
{
    if (OnChanged) OnChanged(change, row, column);
}
