#pragma once
// The styles of every table of the program: background and text colours and
// fonts of rows and cells, and the style sheets that group them. The
// surface editor colours its rows and solve cells with the Row and Solve
// styles, whose colours follow the settings (ApplyRowColors,
// ApplySolveColors).
#include <optional>
#include <string>
#include <vector>

#include "base/Color.h"

struct TGridStyle {
    std::string Name;
    std::optional<TColor> Color;      // background
    std::optional<TColor> TextColor;
    std::string FontName;             // empty: the table's font
    int FontHeight = 0;               // pixels, negative as in the forms; 0: the table's
    bool Bold = false;
};

// Which style a part of a table takes ("Content", "Header", ...).
struct TGridStyleSheet {
    std::string Name;
    std::vector<std::pair<std::string, std::string>> Parts;  // part, style name
};

class TGridStyles {
public:
    TGridStyles();

    const std::vector<TGridStyle>& Styles() const { return styles_; }
    const std::vector<TGridStyleSheet>& Sheets() const { return sheets_; }
    // The style or sheet of that name; nullptr when there is none.
    TGridStyle* Style(const std::string& name);
    const TGridStyle* Style(const std::string& name) const;
    const TGridStyleSheet* Sheet(const std::string& name) const;

private:
    std::vector<TGridStyle> styles_;
    std::vector<TGridStyleSheet> sheets_;
};

// Row backgrounds from RowAirSpaceColor, RowLensColor, RowMirrorColor,
// RowObjectColor and RowImageColor.
void ApplyRowColors(TGridStyles& styles);
// Solve text colours from SolveNoneColor ... SolveCommonColor.
void ApplySolveColors(TGridStyles& styles);
