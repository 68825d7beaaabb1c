#pragma once
// What the grid and number-edit controls share across the whole program:
// the unit-hint switch of all number edits (Ctrl+I, off at start, never
// saved), the captions of the grids' pop-up menus, the shared grid style
// source and the sort direction of the glass picker's table.
#include <string>

class TxpGridStyles;

// Texts of the grids' pop-up menus and of the printed page-number line.
struct TGridCaptions {
    std::string Print = "&Print";
    std::string Preview = "Pre&view";
    std::string Excel = "Excel";
    std::string Html = "HTML";
    std::string Text = "Text";
    std::string Xml = "XML";
    std::string Csv = "CSV";
    std::string Footer = "&Footer";
    std::string FilterData = "&Filter data";
    std::string Group = "&Group";
    std::string FullExpand = "Groups full expand";
    std::string FullCollapse = "Groups full collapse";
    std::string PageNumbers = "Page [Page #] from [Total Pages]";
};

struct TControlsState {
    bool UnitHints = false;
    TGridCaptions GridCaptions;
    const TxpGridStyles* GridStyleSource = nullptr;
    // Flipped by each click on a header of the glass table, kept from one
    // glass picker to the next: the first click sorts descending.
    bool GlassSortDescending = false;
};

extern TControlsState ControlsState;

// Fills the caption table of the grids' pop-ups (the main window passes
// the texts of the language table once at its creation).
void SetGridCaptions(const TGridCaptions& captions);
