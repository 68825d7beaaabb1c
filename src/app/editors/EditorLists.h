#pragma once
// What the fields and the wavelengths editors share, without the widgets:
// a working copy of the design that only OK hands back, the columns both
// tables have (number, use, weight, colour), the commands that change the
// list (each first takes what was typed into the table, so nothing typed is
// lost, and fills the table again after), the question before a deletion,
// the colour commands and the values of an automatic generation.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/controls/xpGridView.h"
#include "base/Color.h"
#include "core/DsgDataObj.h"

class TxpGridStyles;

struct TListSelection {
    bool HasRows = false;
    std::vector<int> Selected;  // the IDs of the selected rows
};

// Both tables begin with these columns.
inline constexpr int ListDummyColumn = 0, ListIDColumn = 1, ListNrColumn = 2, ListUseColumn = 3;

// A column of one of the two tables.
struct TListColumnDef {
    const char* Name;
    const char* Caption;
    int Width;  // the tables fit their columns to their width, in these proportions
    bool Visible;
    TGridCellKind Kind;
    TGridValueType Type;
};

// The columns: check boxes and colours post at once, the colour list's
// empty entry is blue ("Color not selected"), dummy, ID and number cannot
// be edited, and the number takes no focus.
// Several rows selectable; the footer counts the cells of FooterColumn.
void AddListColumns(TGridView& view, const TListColumnDef* begin, const TListColumnDef* end, int footerColumn,
                    const char* footer);

// Number evenly spaced values from Start to End (Start + Step * i); a
// single value is Start.
std::vector<double> AutoValues(double start, double end, int number);

inline constexpr TColor ListNoColor = RGB(0, 0, 255);  // the colour an empty colour cell shows

class TListEditor {
public:
    explicit TListEditor(TGridView& view) : view_(view) {}
    virtual ~TListEditor() = default;
    TListEditor(const TListEditor&) = delete;
    TListEditor& operator=(const TListEditor&) = delete;

    // The design the dialog edits; the dialog's design gets it on OK.
    TDsgDataObj Working;
    std::function<TListSelection()> Selection;
    // The colour interpolation dialog; true on OK.
    std::function<bool(TColor& start, TColor& end)> ExecuteInterpolateColorsDlg;

    // Every row from the working design's list; every row into it.
    virtual void FillGrid() = 0;
    virtual void StoreGrid() = 0;

    // The rows' shared commands.
    void InterpolateColors();
    void SetRainbowColors();
    void SetUserColors();

    // A row whose Use box is clear is drawn inactive.
    std::optional<TGridStyle> InactiveStyle(int record, const TxpGridStyles& styles) const;

protected:
    // The table into the list, the change, the table from the list.
    void Change(const std::function<void()>& change);
    // The IDs of the rows to delete once the user said Yes ("Delete <noun>
    // Nº <ID>" for one row, "Delete <n> selected <noun>s?" for several);
    // empty on No. Without a selected row the command ends with NotSelected.
    std::vector<int> AskDeleteIDs(const char* notSelected, const std::string& noun) const;

    // Cells of record i.
    bool Checked(int column, int record) const;
    TColor CellColor(int column, int record) const;
    std::string CellText(int column, int record) const;
    // A number cell: the current value while the cell shows Shown.
    double CellValue(int column, int record, double current, const std::string& shown) const;

    // The colour presets of the working design's list.
    virtual void ListInterpolateColors(TColor from, TColor to) = 0;
    virtual void ListRainbowColors() = 0;
    virtual void ListUserColors() = 0;

    TGridView& view_;
};

// Deletes every item whose ID is listed.
template <class List>
void DeleteIDs(List& list, const std::vector<int>& ids)
{
    for (int id : ids)
        if (auto* item = list.FindByID(id)) list.Delete(list.IndexOfID(*item));
}
