// The lens calculator's glass tables: the rows every program has carried,
// the tables' sizes, the rows the refractive-index data could fill, and the
// three-line dispersion fit against published d-line indices.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "base/Exceptions.h"
#include "catalogs/LensDispersion.h"
#include "catalogs/LensGlasses.h"

namespace {

const TGlassRow* FindRow(int table, const std::string& name)
{
    for (const TGlassRow& row : GlassTables()[static_cast<size_t>(table)].Rows)
        if (name == row.Name) return &row;
    return nullptr;
}

TGlass GlassOf(const TGlassRow& row) { return {row.Name, row.NF, row.Ne, row.NC, row.Row}; }

}  // namespace

TEST(LensGlassTables, ListItemsRowCountsAndCarriedRows)
{
    struct TCase {
        const char* Item;
        int Rows;     // rows of the table
        int Carried;  // rows with indices from the data
    };
    const TCase cases[] = {
        {"Hoya ", 96, 77},        {"Ohara", 247, 247},  {"Schott", 118, 60},  {"Sumita  ", 201, 73},
        {"Corning      ", 80, 0}, {"Special      ", 9, 8}, {"Infrared", 42, 22},
    };
    ASSERT_EQ(GlassTables().size(), std::size(cases));
    int rows = 0;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const TGlassTable& t = GlassTables()[i];
        EXPECT_STREQ(t.ListItem, cases[i].Item);
        EXPECT_EQ(t.RowCount, cases[i].Rows) << t.ListItem;
        EXPECT_EQ(static_cast<int>(t.Rows.size()), cases[i].Carried) << t.ListItem;
        rows += t.RowCount;
        // Row numbers rise in table order, inside the table; names are unique.
        std::set<std::string> names;
        int last = -1;
        for (const TGlassRow& row : t.Rows) {
            EXPECT_GT(row.Row, last) << row.Name;
            EXPECT_LT(row.Row, t.RowCount) << row.Name;
            EXPECT_TRUE(names.insert(row.Name).second) << row.Name;
            last = row.Row;
            // An optical material: indices fall from F to C.
            EXPECT_GE(row.NF, row.Ne) << row.Name;
            EXPECT_GE(row.Ne, row.NC) << row.Name;
        }
    }
    EXPECT_EQ(rows, 793);
}

TEST(LensGlassTables, TellingRowsAsStored)
{
    struct TCase {
        int Table, Row;
        const char* Name;
        float NF, Ne, NC;
    };
    const TCase cases[] = {
        {0, 0, "ADC1", 1.62695f, 1.62238f, 1.61698f},
        {2, 17, "BK7", 1.52238f, 1.51872f, 1.51432f},
        {5, 0, "VACUUM", 0.99973f, 0.99973f, 0.99973f},
        {5, 1, "WATER", 1.33628f, 1.33335f, 1.33182f},
        {5, 6, "SILICA", 1.46313f, 1.46008f, 1.45637f},
        {6, 8, "COESE", 7.00306f, 3.41019f, 2.82174f},
        {6, 16, "GERMANIUM", 11.74028f, 8.90549f, 6.50205f},
        {6, 23, "IRG100", 12.33796f, 7.76724f, 4.20810f},
        // The same fused silica under its infrared name.
        {6, 13, "F_SILICA", 1.46313f, 1.46008f, 1.45637f},
    };
    for (const TCase& c : cases) {
        const TGlassRow* row = FindRow(c.Table, c.Name);
        ASSERT_NE(row, nullptr) << c.Name;
        EXPECT_EQ(row->Row, c.Row) << c.Name;
        EXPECT_EQ(row->NF, c.NF) << c.Name;
        EXPECT_EQ(row->Ne, c.Ne) << c.Name;
        EXPECT_EQ(row->NC, c.NC) << c.Name;
    }
    // The first carried row of the first table is its row 0.
    EXPECT_STREQ(GlassTables()[0].Rows[0].Name, "ADC1");
}

TEST(LensGlassTables, NamesKeepTheirRowNumbers)
{
    // Rows after uncovered ones keep their numbers; names in two or three
    // tables carry each table's own values.
    struct TCase {
        int Table, Row;
        const char* Name;
    };
    const TCase cases[] = {
        {1, 0, "BAH10"}, {1, 197, "NM S-LAM51"}, {1, 246, "TPH55"}, {2, 0, "B270"},   {2, 18, "BK10"},
        {2, 20, "F2"},   {3, 33, "BK7"},         {0, 27, "F2"},     {3, 200, "ZNSF8"}, {5, 8, "QUARTZ-E"},
        {6, 38, "ZNSE"},
    };
    for (const TCase& c : cases) {
        const TGlassRow* row = FindRow(c.Table, c.Name);
        ASSERT_NE(row, nullptr) << c.Name;
        EXPECT_EQ(row->Row, c.Row) << c.Name;
    }
    EXPECT_NE(FindRow(2, "BK7")->NF, FindRow(3, "BK7")->NF);
    // Rows the data has no glass for are not carried.
    for (const auto& [table, name] : {std::pair{2, "F1"}, {4, "A63-65"}, {5, "SEAWATER"}, {6, "SILICON"}})
        EXPECT_EQ(FindRow(table, name), nullptr) << name;
}

TEST(LensGlassTables, SwitchingTablesLeavesOnlyTheLastTable)
{
    TGlassList list;
    LoadGlassTable(5, list);
    ASSERT_EQ(list.Count(), 8);
    EXPECT_EQ(list[0].Name, "VACUUM");
    list.Clear();
    LoadGlassTable(2, list);
    list.Clear();
    LoadGlassTable(6, list);
    EXPECT_EQ(list.Count(), 22);
    EXPECT_EQ(list[0].Name, "ALN");
    EXPECT_EQ(list[list.PositionOfRow(16)].Name, "GERMANIUM");
    EXPECT_EQ(list.PositionOfRow(0), -1);  // AGCL is not carried
    LoadGlassTable(7, list);
    LoadGlassTable(-1, list);
    EXPECT_EQ(list.Count(), 22);
}

TEST(LensDispersion, TheFitPassesThroughItsThreeLines)
{
    for (const int table : {0, 1, 2, 3, 6})
        for (const TGlassRow& row : GlassTables()[static_cast<size_t>(table)].Rows) {
            const TGlass g = GlassOf(row);
            EXPECT_NEAR(DispersionIndex(g, LambdaF), row.NF, 2e-6f * row.NF) << row.Name;
            EXPECT_NEAR(DispersionIndex(g, LambdaE), row.Ne, 2e-6f * row.Ne) << row.Name;
            EXPECT_NEAR(DispersionIndex(g, LambdaC), row.NC, 2e-6f * row.NC) << row.Name;
        }
}

TEST(LensDispersion, DLineIndicesMatchPublishedValues)
{
    // nd as the refractive-index database publishes it for the glass each
    // row was computed from (glass/<maker>/<file>.yml, SPECS nd).
    struct TCase {
        int Table;
        const char* Name;
        double Nd;
    };
    const TCase cases[] = {
        {0, "BACD5", 1.58913},   // hoya/BACD5
        {0, "F2", 1.62004},      // hoya/E-F2
        {0, "TAF1", 1.77250},    // hoya/TAF1
        {1, "S-TIH6", 1.805181}, // ohara/S-TIH6
        {1, "S-FPL51", 1.496999},// ohara/S-FPL51
        {1, "PBH71", 1.922864},  // ohara/PBH71
        {2, "SF57", 1.84666},    // schott/SF57
        {2, "F2", 1.62004},      // schott/F2
        {2, "LAFN7", 1.7495},    // schott/LAFN7
        {2, "SF8", 1.68894},     // schott/N-SF8
        {3, "BK7", 1.51633},     // sumita/K-BK7
    };
    for (const TCase& c : cases) {
        const TGlassRow* row = FindRow(c.Table, c.Name);
        ASSERT_NE(row, nullptr) << c.Name;
        EXPECT_NEAR(DispersionIndex(GlassOf(*row), 587.56f), c.Nd, 1e-4) << c.Name;
    }
    // BK7 of the Schott table: nd 1.5168 of the catalogs.
    EXPECT_NEAR(DispersionIndex(GlassOf(*FindRow(2, "BK7")), 587.56f), 1.51680, 1e-5);
}

TEST(LensDispersion, EqualIndicesAndTheCurvesPoleGiveOne)
{
    const TGlass vacuum = GlassOf(*FindRow(5, "VACUUM"));
    for (const float lambda : {404.66f, 587.56f, 706.52f, 1000.0f}) EXPECT_EQ(DispersionIndex(vacuum, lambda), 1.0f);
    const TGlass bk7 = GlassOf(*FindRow(2, "BK7"));
    const TCornuFit fit = FitDispersion(bk7.NF, bk7.Ne, bk7.NC);
    EXPECT_EQ(DispersionIndex(bk7, fit.Lambda0), 1.0f);
    EXPECT_THROW(FitDispersion(1.5f, 1.5f, 1.5f), EMathError);
}
