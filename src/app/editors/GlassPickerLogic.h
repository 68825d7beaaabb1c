#pragma once
// What the glass picker does, without the widget: it lists the glass
// catalogs of the glass folder in one of three formats, loads one of them
// or all, shows one glass at a time (combo, table, navigation) and, when a
// glass is picked, gives the design that glass's catalog.
#include <array>
#include <string>
#include <vector>

#include "app/editors/GlassCatalogFiles.h"
#include "core/GlassData.h"

class TDsgDataObj;
inline constexpr const char* AllCatalogsText = "All Catalogs";

class TGlassPickerState {
public:
    int Filter = 0;                     // position in GlassFilterTexts
    std::vector<std::string> Catalogs;  // the catalog list: the files, then "All Catalogs"
    int Catalog = -1;                   // the selected entry
    std::string CatalogText;            // what the catalog combo shows
    TGlassObj Set;                      // the loaded glasses, in the order of the glass list
    int Glass = -1;                     // the glass shown, a position in Set
    std::vector<int> Table;             // the table's rows: positions in Set
    int TableRow = -1;                  // the selected table row

    // The files of the folder that match the filter's pattern ("*.gls"),
    // with their extension, in name order; "All Catalogs" last when there is
    // one; the first is selected.
    void ListCatalogs(const std::string& folder);
    // The selected catalog, all of them for "All Catalogs", or the typed
    // name, read by the filter's reader; the first glass shown.
    void LoadCatalogs(const std::string& folder);

    // The glass change: glass Position shown and its table row selected
    // (-1: no glass, empty data).
    void SelectGlass(int position);
    // A typed glass name: the glass of that name, else none (the name stays typed).
    void TypeGlass(const std::string& name);
    std::string GlassText() const;
    // A table row became selected: its glass is shown.
    void SelectTableRow(int row);
    void Prior();
    void Next();
    void First();
    void Last();

    // Code, Nd, Vd and dPgF of the shown glass ("" without one).
    std::array<std::string, 4> GlassDataTexts() const;
    // "Pick Glass 3/120", or "Pick Glass" without glasses.
    std::string PickCaption() const;
    struct TNavigation {
        bool Prior = false, First = false, Next = false, Last = false;
    };
    TNavigation Navigation() const;

    // Caption and texts of a table row: its number, name, code, Nd, Vd, dPgF, catalog.
    std::array<std::string, 7> TableRowTexts(int row) const;
    // A column header was clicked: the direction flips (one flag for the
    // program), then the rows are sorted by that column's texts, letter
    // case ignored.
    void SortTable(int column);

    // Pick: the typed or shown name; a design that does not list the
    // picked glass's catalog gets the name and the catalog's glasses.
    void Pick(TDsgDataObj& design, std::string& glassName) const;

private:
    std::string typed_;  // a typed name that names no glass
};
