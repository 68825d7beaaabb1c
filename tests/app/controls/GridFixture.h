/*
 * Supplies one column layout and one set of sample records for a TGridView and its
 * TGridDataController. AddColumns defines the columns and the view options. Fill then writes the
 * records of Rows by column index, so the enum, the add calls and the writes in Fill must keep the
 * same column order.
 */
#pragma once
// A grid view laid out like the surface editor's, with a few rows, for the
// grid tests of both layers.
#include <string>
#include <vector>

#include "app/controls/xpGridView.h"

namespace gridfixture {

// Column indexes, counted from 0 in the order of the add calls in AddColumns. A column inserted in
// one place only would shift the settings and cell values after it.
enum { colDummy, colID, colSurface, colStop, colType, colComment, colRadius, colGlass, colColor };

struct TRow {
    const char* Surface;
    const char* Type;
    const char* Comment;
    const char* Radius;
    const char* Glass;
    bool Stop;
};

// Built on the first call and shared by later ones. Numeric radii are padded to 11 characters, so
// a comparison with a cell has to include the leading blanks.
inline const std::vector<TRow>& Rows()
{
    static const std::vector<TRow> rows = {
        {"OBJECT", "STANDARD", "", "INFINITY", "", false},
        {"1", "STANDARD", "front <crown> & \"flint\"", "   21.48138", "SK16", false},
        {"2", "STANDARD", "", " -124.10000", "", false},
        {"3 STOP", "STANDARD", "", "  -19.10000", "F2", true},
        {"4", "EVENASPH", "", "   22.00000", "", false},
        {"5", "STANDARD", "", "  328.90000", "SK16", false},
        {"IMAGE", "STANDARD", "", "INFINITY", "", false},
    };
    return rows;
}

inline void AddColumns(TGridView& v)
{
    auto add = [&](const char* name, const char* caption, int width, bool visible, TGridValueType type,
                   TGridCellKind kind = TGridCellKind::Text) {
        return v.AddColumn(GridColumn(name, caption, width, visible, type, kind));
    };
    add("srfDummy", "", 25, false, TGridValueType::String);
    add("srfID", "", 20, false, TGridValueType::Integer);
    add("srfSurface", "Surface", 75, true, TGridValueType::String);
    add("srfStop", "Stop", 35, false, TGridValueType::Boolean, TGridCellKind::CheckBox);
    add("srfType", "Type", 100, true, TGridValueType::String, TGridCellKind::ButtonText);
    add("srfComment", "Comment", 155, true, TGridValueType::String, TGridCellKind::Memo);
    add("srfRadius", "Radius", 125, true, TGridValueType::String, TGridCellKind::ButtonText);
    add("srfGlass", "Glass", 125, true, TGridValueType::String, TGridCellKind::ButtonText);
    add("srfColor", "Color", 75, false, TGridValueType::Integer, TGridCellKind::Color);
    v.Column(colSurface).ContentStyle = "RowBold";
    v.Column(colType).ReadOnlyText = true;
    v.Column(colRadius).UpperCase = true;
    v.Column(colGlass).Buttons = 2;
    // The "####" stands for the number: seven records read "Total 7 Surfaces".
    v.Summaries.push_back({colType, "Total #### Surfaces"});
    v.SetFooterVisible(true);
    v.MultiSelect = true;
    v.LevelCaption = "Surfaces - Cooke triplet";
}

// Replaces whatever rows were there. The ids run on across copies: copies = 2 gives 14 records
// with ids 0 to 13, and record 7 is "OBJECT" again. With copies = 0 the data ends up empty.
inline void Fill(TGridDataController& d, int copies = 1)
{
    d.BeginUpdate();
    d.ClearRows();
    int id = 0;
    for (int k = 0; k < copies; ++k) {
        for (const TRow& r : Rows()) {
            d.AppendRow();
            d.SetLastRowValue(colID, int64_t{id++});
            d.SetLastRowValue(colSurface, std::string(r.Surface));
            d.SetLastRowValue(colStop, r.Stop);
            d.SetLastRowValue(colType, std::string(r.Type));
            d.SetLastRowValue(colComment, std::string(r.Comment));
            d.SetLastRowValue(colRadius, std::string(r.Radius));
            d.SetLastRowValue(colGlass, std::string(r.Glass));
            d.SetLastRowValue(colColor, int64_t{0x0000FF});
        }
    }
    d.EndUpdate();
}

}  // namespace gridfixture
