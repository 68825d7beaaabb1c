/*
 * Fills a map of named styles from a fixed table and builds the four style sheets from it. A grid
 * view copies a sheet when it is created and looks up column styles by name through the pointer in
 * ControlsState, which names one repository as the shared source. A style changed through Style is
 * seen by Find at once, but reaches the sheets through RebuildSheets, and does not reach the
 * copies that views already hold.
 */
#include "app/controls/xpGridStyles.h"

#include "app/controls/ControlsState.h"

namespace {

constexpr TColor Black = RGB(0, 0, 0);

struct TNamedStyle {
    const char* Name;
    TGridStyle Style;
};

// Passing nullopt as the text colour leaves the colour of the style beneath in force.
TGridStyle Fill(TColor c, std::optional<TColor> text = Black) { return {c, text, false, {}, 0}; }
TGridStyle Text(TColor c) { return {std::nullopt, c, false, {}, 0}; }

// The grid styles of the program (colours as red, green, blue).
const TNamedStyle StyleTable[] = {
    {"DefaultBackground", Fill(RGB(252, 252, 252), std::nullopt)},
    {"DefaultContent", Fill(RGB(255, 250, 236))},
    {"DefaultContentEven", Fill(RGB(252, 252, 252))},
    {"DefaultContentOdd", Fill(RGB(252, 252, 252))},
    {"DefaultFilterBox", Fill(RGB(255, 250, 236))},
    {"DefaultFooter", Fill(RGB(227, 227, 227))},
    {"DefaultHeader", Fill(RGB(227, 227, 227))},
    {"DefaultGroup", Fill(RGB(245, 234, 202), std::nullopt)},
    {"DefaultGroupByBox", Fill(RGB(166, 202, 240))},  // sky blue
    {"DefaultInactive", Fill(RGB(141, 182, 231))},
    {"DefaultIncSearch", Fill(RGB(254, 213, 71))},
    {"DefaultIndicator", Fill(RGB(164, 196, 235), std::nullopt)},
    {"DefaultPreview", {RGB(255, 255, 225), RGB(0, 0, 128), true, {}, 0}},
    {"DefaultSelection", Fill(RGB(217, 234, 247))},
    {"DefaultNewItemRow", {}},
    {"BoldContent", {std::nullopt, std::nullopt, true, {}, 0}},
    {"RowBold", {std::nullopt, std::nullopt, true, {}, 0}},
    {"Level2Header", {RGB(204, 215, 238), Black, true, {}, 0}},
    {"Level2Content", Fill(RGB(204, 215, 238), std::nullopt)},
    {"Level2Background", Fill(RGB(204, 215, 238), std::nullopt)},
    {"RowLens", Fill(RGB(0, 255, 255), std::nullopt)},        // aqua
    {"RowMirror", Fill(RGB(192, 192, 192), std::nullopt)},    // silver
    {"RowObject", Fill(RGB(255, 255, 128), std::nullopt)},
    {"RowImage", Fill(RGB(0, 128, 255), std::nullopt)},
    {"RowAirSpace", Fill(RGB(255, 255, 255), std::nullopt)},  // white
    {"RowTiltDec", {}},
    {"GlassBlob", {std::nullopt, std::nullopt, false, "DejaVu Sans Mono", 13}},
    {"RowInactive", Fill(RGB(230, 230, 230), RGB(128, 128, 128))},
    {"RowPrimary", Fill(RGB(215, 240, 225), std::nullopt)},
    {"SolveNone", {}},
    {"SolveAuto", Text(RGB(0, 128, 0))},       // green
    {"SolveVar", Text(RGB(255, 0, 0))},        // red
    {"SolvePickup", Text(RGB(0, 0, 255))},     // blue
    {"SolveCommon", Text(RGB(128, 0, 0))},     // maroon
    {"RowOperand", Fill(RGB(255, 255, 255), std::nullopt)},
};

}  // namespace

TGridStyle TGridStyle::With(const TGridStyle& over) const
{
    TGridStyle s = *this;
    if (over.Color) s.Color = over.Color;
    if (over.TextColor) s.TextColor = over.TextColor;
    // Bold can be added but not taken away, because false also means not set: plain red text over
    // a bold style gives bold red.
    s.Bold = s.Bold || over.Bold;
    if (!over.FontName.empty()) s.FontName = over.FontName;
    if (over.FontHeight) s.FontHeight = over.FontHeight;
    return s;
}

TxpGridStyles::TxpGridStyles(TSharing sharing)
{
    for (const TNamedStyle& n : StyleTable) styles_[n.Name] = n.Style;
    // Comes after the loop, since the sheets are built from the map.
    RebuildSheets();
    if (sharing == TSharing::Shared && !ControlsState.GridStyleSource) ControlsState.GridStyleSource = this;
}

TxpGridStyles& TxpGridStyles::operator=(const TxpGridStyles& other)
{
    // The source pointer stays as it is: if this repository is the source, it remains so with the
    // copied styles.
    styles_ = other.styles_;
    sheets_ = other.sheets_;
    return *this;
}

TxpGridStyles::~TxpGridStyles()
{
    // Clears the pointer while this one is the source, so that views do not follow it to a
    // destroyed repository.
    if (ControlsState.GridStyleSource == this) ControlsState.GridStyleSource = nullptr;
}

const TGridStyle* TxpGridStyles::Find(const std::string& name) const
{
    const auto it = styles_.find(name);
    return it == styles_.end() ? nullptr : &it->second;
}

void TxpGridStyles::RebuildSheets()
{
    // A name missing from the map is added with an empty style, so building a sheet does not fail.
    auto s = [this](const char* name) { return styles_[name]; };
    TGridStyleSheet def;
    def.Background = s("DefaultBackground");
    def.Content = s("DefaultContent");
    def.ContentEven = s("DefaultContentEven");
    def.ContentOdd = s("DefaultContentOdd");
    def.Inactive = s("DefaultInactive");
    def.IncSearch = s("DefaultIncSearch");
    def.Selection = s("DefaultSelection");
    def.FilterBox = s("DefaultFilterBox");
    def.Footer = s("DefaultFooter");
    def.Group = s("DefaultGroup");
    def.GroupByBox = s("DefaultGroupByBox");
    def.Header = s("DefaultHeader");
    def.Indicator = s("DefaultIndicator");
    def.NewItemRowInfoText = s("DefaultNewItemRow");
    def.Preview = s("DefaultPreview");

    TGridStyleSheet level1 = def;
    level1.Content = s("DefaultContentEven");
    // An empty odd style lets Content show through on odd rows.
    level1.ContentOdd = {};

    TGridStyleSheet level2 = def;
    level2.Background = s("Level2Background");
    level2.Content = s("Level2Content");
    level2.Header = s("Level2Header");

    TGridStyleSheet fixed = def;
    // The content styles are emptied, so cells in this sheet bring no colours of their own.
    fixed.Content = fixed.ContentEven = fixed.ContentOdd = {};

    // The order must match the numbers SheetDefault to SheetFixed, which index this vector.
    sheets_ = {def, level1, level2, fixed};
}

const TxpGridStyles* SharedGridStyles() { return ControlsState.GridStyleSource; }

// The pointer is not owned; the repository's destructor resets it.
void ShareGridStyles(const TxpGridStyles* styles) { ControlsState.GridStyleSource = styles; }

std::optional<TColor> GroupRowColor(int level)
{
    static constexpr TColor Colors[] = {0xFFE1C8, 0xC8FFE1, 0xE1E1FF, 0xBEFFFF, 0xE1E1E1};
    // Levels 0 to 4 have a colour; 5 and above and negative levels give nothing.
    if (level < 0 || level >= static_cast<int>(std::size(Colors))) return std::nullopt;
    return Colors[level];
}
