#pragma once
// The lens calculator's own glass tables: seven small tables (one per glass
// maker or material family), each row a glass with its indices at the F, e
// and C lines. The calculator does not read the glass catalog files; it
// fits a dispersion curve through a row's three indices (LensDispersion.h).
//
// Every row keeps its number in the table, which the lens files store: a
// row whose glass the refractive-index data does not cover is not carried,
// and its number stays free, so the numbers of the other rows never move.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The spectral lines of the tables (nm).
inline constexpr float LambdaF = 486.13f, LambdaE = 546.07f, LambdaC = 656.27f;

// One row as the program carries it (tools/gen_lens_glasses.py writes them).
struct TGlassRow {
    int32_t Row;       // number of the row in its table
    const char* Name;  // upper case, exactly as listed
    float NF, Ne, NC;  // indices at 486.13, 546.07 and 656.27 nm, relative to air
};

struct TGlassTable {
    const char* ListItem;  // the "Glass Catalog" item, trailing blanks included
    int32_t RowCount;      // rows of the table, carried or not
    std::span<const TGlassRow> Rows;
};

// Hoya, Ohara, Schott, Sumita, Corning, Special, Infrared (indices 0 to 6).
std::span<const TGlassTable> GlassTables();
inline constexpr int SchottTable = 2;

// A row of GlassList.
struct TGlass {
    std::string Name;
    float NF = 0, Ne = 0, NC = 0;
    int32_t Row = 0;
};

// The rows of the table chosen last, in table order.
class TGlassList {
public:
    void AddGlass(const std::string& name, float nF, float ne, float nC, int32_t row);
    void Clear() { rows_.clear(); }
    int Count() const { return static_cast<int>(rows_.size()); }
    const TGlass& operator[](int position) const { return rows_.at(static_cast<size_t>(position)); }
    // The position of the row of that number; -1 when the list has none.
    int PositionOfRow(int32_t row) const;

private:
    std::vector<TGlass> rows_;
};

// Appends the carried rows of table Index (0 to 6) through AddGlass; an
// index outside the tables appends nothing.
void LoadGlassTable(int index, TGlassList& list);
