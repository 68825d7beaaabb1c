/*
 * Fills a glass list from one of the built-in tables and finds the list position of a stored row
 * number.
 */
#include "catalogs/LensGlasses.h"

void TGlassList::AddGlass(const std::string& name, float nF, float ne, float nC, int32_t row)
{
    rows_.push_back({name, nF, ne, nC, row});
}

// Position and number differ once a row is left out: with rows 0, 2 and 3, row 3 is at position 2.
int TGlassList::PositionOfRow(int32_t row) const
{
    for (size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].Row == row) return static_cast<int>(i);
    return -1;
}

void LoadGlassTable(int index, TGlassList& list)
{
    const std::span<const TGlassTable> tables = GlassTables();
    if (index < 0 || static_cast<size_t>(index) >= tables.size()) return;
    for (const TGlassRow& row : tables[static_cast<size_t>(index)].Rows)
        list.AddGlass(row.Name, row.NF, row.Ne, row.NC, row.Row);
}
