/*
 * Keeps a picker's catalog list, loaded glasses, shown glass and table rows in step. ListCatalogs
 * comes first, then LoadCatalogs fills Set and resets Table to its order. Glass and the entries of
 * Table are positions in Set, so sorting moves only rows and any reload makes old positions
 * meaningless. Navigation, typing and table clicks all end in SelectGlass, which also finds the
 * table row. Pick then hands the name, and where needed the glasses of its catalog, to a design.
 */
#include "app/editors/GlassPickerLogic.h"

#include <algorithm>

#include "app/controls/ControlsState.h"
#include "app/editors/GlassCatalogFiles.h"
#include "base/FormatReal.h"
#include "base/SameText.h"
#include "base/TextHelpers.h"
#include "core/DsgDataObj.h"
#include "core/formats/GlassCatalogFile.h"

namespace {

std::string Number(double x) { return FormatReal(10, 5, x); }

}  // namespace

void TGlassPickerState::ListCatalogs(const std::string& folder)
{
    Catalogs = ListGlassCatalogs(folder, Filter);
    CatalogText.clear();
    Catalog = -1;
    if (Catalogs.empty()) return;
    // Added only behind real files, so it is always the last entry; LoadCatalogs recognises it by
    // that position.
    Catalogs.push_back(AllCatalogsText);
    Catalog = 0;
    CatalogText = Catalogs.front();
}

void TGlassPickerState::LoadCatalogs(const std::string& folder)
{
    // The readers append, so the set must be emptied before the first one runs.
    Set.Clear();
    const auto read = [&](const std::string& name) { ReadGlassCatalog(Filter, Set, folder + name); };
    const int last = static_cast<int>(Catalogs.size()) - 1;
    // With three files the list has four entries and last is 3: choosing entry 3 reads files 0 to
    // 2.
    if (Catalog >= 0 && Catalog == last)
        for (int i = 0; i < last; ++i) read(Catalogs[static_cast<size_t>(i)]);
    else if (Catalog >= 0)
        read(Catalogs[static_cast<size_t>(Catalog)]);
    else if (!CatalogText.empty() && IsBareFileName(CatalogText))
        read(CatalogText);
    Table.clear();
    for (int i = 0; i < Set.Count(); ++i) Table.push_back(i);
    // Cleared here because SelectGlass(-1), the case of an empty set, leaves the typed name alone.
    typed_.clear();
    SelectGlass(Set.Count() > 0 ? 0 : -1);
}

void TGlassPickerState::SelectGlass(int position)
{
    // Any position outside the set means no glass, so callers need no check of their own.
    Glass = position >= 0 && position < Set.Count() ? position : -1;
    TableRow = -1;
    if (Glass < 0) return;
    typed_.clear();
    const std::string name = Trim(Set.GetItem(Glass)->Name);
    // The table may be sorted differently from Set, so the row is searched by name; among equal
    // names the first row is taken.
    for (size_t r = 0; r < Table.size(); ++r)
        if (Trim(Set.GetItem(Table[r])->Name) == name) {
            TableRow = static_cast<int>(r);
            break;
        }
}

void TGlassPickerState::TypeGlass(const std::string& name)
{
    for (int i = 0; i < Set.Count(); ++i)
        if (SameText(Set.GetItem(i)->Name, name)) {
            SelectGlass(i);
            return;
        }
    SelectGlass(-1);
    // Set after SelectGlass, so GlassText returns the typed name while no glass is shown.
    typed_ = name;
}

std::string TGlassPickerState::GlassText() const { return Glass >= 0 ? Set.GetItem(Glass)->Name : typed_; }

void TGlassPickerState::SelectTableRow(int row)
{
    if (row < 0 || row >= static_cast<int>(Table.size())) return;
    TypeGlass(Set.GetItem(Table[static_cast<size_t>(row)])->Name);
    // SelectGlass marks the first row with this name; the clicked row may be a later one, so it is
    // put back.
    TableRow = row;
}

void TGlassPickerState::Prior()
{
    if (Glass > 0) SelectGlass(Glass - 1);
}

void TGlassPickerState::Next()
{
    if (Glass >= 0 && Glass < Set.Count() - 1) SelectGlass(Glass + 1);
}

void TGlassPickerState::First()
{
    if (Set.Count() > 0) SelectGlass(0);
}

void TGlassPickerState::Last()
{
    if (Set.Count() > 0) SelectGlass(Set.Count() - 1);
}

std::array<std::string, 4> TGlassPickerState::GlassDataTexts() const
{
    if (Glass < 0) return {};
    const TGLSDataObj& g = *Set.GetItem(Glass);
    return {g.GetGlassCode(), Number(g.Nd), Number(g.Vd), Number(g.dPgF)};
}

std::string TGlassPickerState::PickCaption() const
{
    if (Set.Count() == 0) return "Pick Glass";
    // Positions count from 0, the caption from 1; a typed name without a glass gives 0 before the
    // slash.
    return "Pick Glass " + std::to_string(Glass + 1) + "/" + std::to_string(Set.Count());
}

TGlassPickerState::TNavigation TGlassPickerState::Navigation() const
{
    TNavigation n;
    const int count = Set.Count();
    if (count == 0) return n;
    // At the last glass the last rule wins, also when it is the first.
    const bool atLast = Glass == count - 1, atFirst = Glass <= 0;
    // With three glasses, the first enables Next and Last, the second all four, the third Prior
    // and First.
    n.Prior = n.First = !atFirst || atLast;
    n.Next = n.Last = !atLast;
    return n;
}

std::array<std::string, 7> TGlassPickerState::TableRowTexts(int row) const
{
    const int i = Table.at(static_cast<size_t>(row));
    const TGLSDataObj& g = *Set.GetItem(i);
    // The number is the position in Set plus one, not the row, so it stays with its glass when the
    // table is sorted.
    return {std::to_string(i + 1), g.Name, g.GetGlassCode(), Number(g.Nd), Number(g.Vd), Number(g.dPgF), g.Catalog};
}

void TGlassPickerState::SortTable(int column)
{
    bool& descending = ControlsState.GlassSortDescending;
    descending = !descending;
    // The selected row is remembered by its position in Set, since row numbers change in the sort.
    const int shown = TableRow >= 0 ? Table[static_cast<size_t>(TableRow)] : -1;
    // Every column is compared as text, the number column too: "10" comes before "2" when
    // ascending.
    std::vector<std::pair<std::string, int>> keys;
    for (size_t r = 0; r < Table.size(); ++r)
        keys.emplace_back(UpperCase(TableRowTexts(static_cast<int>(r)).at(static_cast<size_t>(column))), Table[r]);
    std::stable_sort(keys.begin(), keys.end(), [descending](const auto& a, const auto& b) {
        // Descending swaps the operands rather than negating the result: equal keys must compare
        // false both ways, and they keep their previous order.
        return descending ? b.first < a.first : a.first < b.first;
    });
    for (size_t r = 0; r < keys.size(); ++r) {
        Table[r] = keys[r].second;
        if (keys[r].second == shown) TableRow = static_cast<int>(r);
    }
}

void TGlassPickerState::Pick(TDsgDataObj& design, std::string& glassName) const
{
    const std::string name = GlassText();
    // Without a name neither the design nor glassName is touched.
    if (name.empty()) return;
    // The picked glass's own catalog: under "All Catalogs" too, the design
    // names the file the glass comes from.
    std::string catalog;
    if (const auto glass = Set.FindByName(name); glass->Found != 0)
        catalog = glass->Catalog;
    else if (CatalogText != AllCatalogsText)
        catalog = CatalogText;
    auto& listed = design.GlassSet.Catalogs;
    // A catalog the design already lists is not added again, so its glasses are not taken over a
    // second time.
    if (!catalog.empty() &&
        std::none_of(listed.begin(), listed.end(), [&](const std::string& c) { return SameText(c, catalog); })) {
        listed.push_back(catalog);
        TGlassObj glasses;
        for (int i = 0; i < Set.Count(); ++i)
            if (SameText(Set.GetItem(i)->Catalog, catalog)) {
                // The temporary set takes ownership of what is added, so it gets copies and Set
                // keeps its own glasses.
                auto copy = std::make_unique<TGLSDataObj>();
                copy->Assign(*Set.GetItem(i));
                glasses.Add(std::move(copy));
            }
        design.GlassSet.Assign(glasses, false);
    }
    glassName = name;
}
