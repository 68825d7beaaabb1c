// Speed of the grid's records behind the surface editor: a refill of 200
// surfaces in the editor's 32 columns (texts, integers, booleans) as one
// batch, with the footer count; and one changed cell. Items are cells.
#include <benchmark/benchmark.h>

#include <string>

#include "app/controls/xpGridView.h"
#include "base/FormatReal.h"

namespace {

constexpr int Surfaces = 200;
constexpr int Columns = 32;

void AddColumns(TGridView& v)
{
    for (int c = 0; c < Columns; ++c) {
        TGridColumn col;
        col.Name = "srf" + std::to_string(c);
        col.Caption = "Column " + std::to_string(c);
        // Columns 1 (integer) and 3, 30 and 31 (boolean) are the exceptions among text columns;
        // Fill repeats this same test, so change both together.
        col.ValueType = c == 1 ? TGridValueType::Integer : (c == 3 || c >= 30) ? TGridValueType::Boolean
                                                                                 : TGridValueType::String;
        v.AddColumn(col);
    }
    v.Summaries.push_back({4, "Total #### Surfaces"});
    v.SetFooterVisible(true);
}

// Clearing inside the batch lets a repeated call replace the rows instead of adding to them, so
// each timed fill ends with 200 rows.
void Fill(TGridView& v)
{
    TGridDataController& d = v.Data();
    d.BeginUpdate();
    d.ClearRows();
    for (int i = 0; i < Surfaces; ++i) {
        d.AppendRow();
        for (int c = 0; c < Columns; ++c) {
            // The value's C++ type follows the column's declared type, hence the explicit int64_t.
            // Row 7, for example, gets 7 in column 1, true in column 3 and the text of 7 * 1.25 +
            // 4 = 12.75 in column 4.
            if (c == 1) d.SetLastRowValue(c, int64_t{i});
            else if (c == 3 || c >= 30) d.SetLastRowValue(c, i % 7 == 0);
            else d.SetLastRowValue(c, FormatReal(8, 5, i * 1.25 + c));
        }
    }
    d.EndUpdate();
}

void BM_GridFill200Surfaces(benchmark::State& state)
{
    TGridView v;
    AddColumns(v);
    for (auto _ : state) {
        Fill(v);
        benchmark::DoNotOptimize(v.FooterText(4));
    }
    // One iteration counts as 200 * 32 = 6400 cells.
    state.SetItemsProcessed(state.iterations() * Surfaces * Columns);
}
BENCHMARK(BM_GridFill200Surfaces);

void BM_GridChangeOneCell(benchmark::State& state)
{
    TGridView v;
    AddColumns(v);
    Fill(v);
    int i = 0;
    for (auto _ : state) {
        // The row wraps after 199, so from the 201st iteration on the cell already holds this
        // text.
        v.Data().SetCellValue(7, (i++) % Surfaces, std::string("   12.50000"));
        benchmark::DoNotOptimize(v.FooterText(4));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GridChangeOneCell);

}  // namespace
