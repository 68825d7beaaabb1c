/*
 * Changes to a list run through Change, which stores the table, alters the working list and fills
 * the table again. The derived editor supplies both directions and the colour presets; the dialog
 * supplies the selection and the colour question as function objects, which may be unset. The cell
 * readers at the end are what a derived StoreGrid uses to turn cells back into values.
 */
#include "app/editors/EditorLists.h"

#include "app/controls/xpGridStyles.h"
#include "app/editors/EntryConversions.h"
#include "base/Messages.h"
#include "base/UiServices.h"

void AddListColumns(TGridView& view, const TListColumnDef* begin, const TListColumnDef* end, int footerColumn,
                    const char* footer)
{
    for (const TListColumnDef* d = begin; d != end; ++d) {
        TGridColumn c = GridColumn(d->Name, d->Caption, d->Width, d->Visible, d->Type, d->Kind);
        c.ImmediatePost = d->Kind == TGridCellKind::CheckBox || d->Kind == TGridCellKind::Color;
        c.DefaultColor = ListNoColor;
        c.NoColorText = "Color not selected";
        view.AddColumn(std::move(c));
    }
    // Addressed by position, so every column table has to begin with the dummy, ID and number
    // columns in this order.
    for (int column : {ListDummyColumn, ListIDColumn, ListNrColumn}) view.Column(column).Editable = false;
    view.Column(ListNrColumn).Focusable = false;
    view.Summaries.push_back({footerColumn, footer});
    view.SetFooterVisible(true);
    view.MultiSelect = true;
    view.ColumnAutoWidth = true;
}

std::vector<double> AutoValues(double start, double end, int number)
{
    std::vector<double> values;
    // The guard avoids dividing by zero for a single value. From 0 to 0.45 with 4 values the step
    // is 0.45 / 3 = 0.15, giving 0, 0.15, 0.30 and 0.45. A number of 0 or less gives an empty
    // list.
    const double step = number > 1 ? (end - start) / (number - 1) : 0.0;
    for (int i = 0; i < number; ++i) values.push_back(start + step * i);
    return values;
}

void TListEditor::Change(const std::function<void()>& change)
{
    // Has to come first: FillGrid rebuilds the rows from the list and would discard entries not
    // stored yet.
    StoreGrid();
    change();
    FillGrid();
}

std::vector<int> TListEditor::AskDeleteIDs(const char* notSelected, const std::string& noun) const
{
    const TListSelection s = Selection ? Selection() : TListSelection{};
    // An unset Selection counts as nothing selected. The command ends here in that case, so the
    // code below can rely on at least one ID.
    if (!s.HasRows || s.Selected.empty()) ShowErrorAndAbort(notSelected);
    const std::string question = s.Selected.size() == 1
                                     ? "Delete " + noun + " N\xBA " + std::to_string(s.Selected.front())
                                     : "Delete " + std::to_string(s.Selected.size()) + " selected " + noun + "s?";
    if (AskYesNo(question) != mrYes) return {};
    return s.Selected;
}

void TListEditor::InterpolateColors()
{
    TColor from = 0, to = 0;
    // A missing or cancelled dialog returns before Change, so neither the list nor the table is
    // touched.
    if (!ExecuteInterpolateColorsDlg || !ExecuteInterpolateColorsDlg(from, to)) return;
    Change([&] { ListInterpolateColors(from, to); });
}

void TListEditor::SetRainbowColors()
{
    Change([this] { ListRainbowColors(); });
}

void TListEditor::SetUserColors()
{
    Change([this] { ListUserColors(); });
}

std::optional<TGridStyle> TListEditor::InactiveStyle(int record, const TxpGridStyles& styles) const
{
    // The range is tested before Checked reads the cell, so a record outside the table gets no
    // special style.
    if (record < 0 || record >= view_.Data().RecordCount() || Checked(ListUseColumn, record)) return std::nullopt;
    if (const TGridStyle* s = styles.Find("RowInactive")) return *s;
    return std::nullopt;
}

bool TListEditor::Checked(int column, int record) const
{
    // Only a boolean true counts; an empty cell or a number is read as not checked.
    return view_.Data().GetCellValue(column, record) == TGridValue(true);
}

TColor TListEditor::CellColor(int column, int record) const
{
    const TGridValue& v = view_.Data().ReadCellValue(column, record);
    // An empty cell is stored as the same blue it is drawn in.
    return IsNull(v) ? ListNoColor : static_cast<TColor>(GridValueToInt(v));
}

std::string TListEditor::CellText(int column, int record) const
{
    return GridValueText(view_.Data().ReadCellValue(column, record));
}

double TListEditor::CellValue(int column, int record, double current, const std::string& shown) const
{
    return CellNumber(CellText(column, record), current, shown);
}
