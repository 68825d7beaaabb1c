#pragma once
// Looks of grid parts and cells. A style sets only what it names; a later
// style laid over an earlier one wins where it sets something. The style
// source (one repository of named styles and style sheets) is shared by
// every grid: the first shared repository created becomes it, and stops
// being it when destroyed. The data module holds the program's repository
// (a private one, which the program makes the source at its start).
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/Color.h"

struct TGridStyle {
    std::optional<TColor> Color;
    std::optional<TColor> TextColor;
    bool Bold = false;
    std::string FontName;  // empty: the grid's font
    int FontHeight = 0;    // character height in pixels (0: the grid's)

    // This style with Over laid on it.
    TGridStyle With(const TGridStyle& over) const;
    bool operator==(const TGridStyle&) const = default;
};

// The styles of the parts of one grid view.
struct TGridStyleSheet {
    TGridStyle Background, Content, ContentEven, ContentOdd, Inactive, IncSearch, Selection, FilterBox,
        Footer, Group, GroupByBox, Header, Indicator, NewItemRowInfoText, Preview;
    bool operator==(const TGridStyleSheet&) const = default;
};

class TxpGridStyles {
public:
    // Sheet numbers: 0 top level, 1 first detail level.
    enum { SheetDefault = 0, SheetLevel1 = 1, SheetLevel2 = 2, SheetFixed = 3 };

    enum class TSharing { Shared, Private };

    // Holds the program's grid styles and the four style sheets built from
    // them; a shared one becomes the source when there is none yet.
    explicit TxpGridStyles(TSharing sharing = TSharing::Shared);
    ~TxpGridStyles();
    // Copies hold the same styles and are never the source by being made.
    TxpGridStyles(const TxpGridStyles& other) : styles_(other.styles_), sheets_(other.sheets_) {}
    TxpGridStyles& operator=(const TxpGridStyles& other);

    // The named style ("RowLens", "SolveVar", ...); nullptr when there is none.
    const TGridStyle* Find(const std::string& name) const;
    // The named style to change (settings give row and solve colours); made when missing.
    TGridStyle& Style(const std::string& name) { return styles_[name]; }

    const TGridStyleSheet& Sheet(int index) const { return sheets_.at(static_cast<size_t>(index)); }
    // Builds the sheets again from the named styles.
    void RebuildSheets();

private:
    std::map<std::string, TGridStyle> styles_;
    std::vector<TGridStyleSheet> sheets_;
};

// The shared style source, or nullptr.
const TxpGridStyles* SharedGridStyles();
// Makes a repository the shared source (nullptr: none).
void ShareGridStyles(const TxpGridStyles* styles);

// Colour of a group row by its level ($FFE1C8, $C8FFE1, $E1E1FF, $BEFFFF,
// $E1E1E1); nothing for deeper levels.
std::optional<TColor> GroupRowColor(int level);
