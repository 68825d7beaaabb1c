#pragma once
// The knife-edge readings dialog without widgets: the mirror data, the
// five series of zone and reading rows and the plot options of one
// reduction (its binding, ReductionSettings.h), as plain control values.
// The four reductions' dialogs share it; the mirror data and the series are
// the program's one set, so what one dialog stores the others show, while
// each keeps its own title, scale, grid, symbol and limit options.
//
// Clear Serie, Clear All Series, Example, Load and Restore change the
// series at once (Cancel does not undo them); Save stores the dialog's
// values before it writes the file; everything else waits for OK.
#include <array>
#include <string>
#include <vector>

#include "mirrortest/ReductionSettings.h"

inline constexpr int ReadingRows = 50;     // rows of a series
inline constexpr int ShownReadingRows = 10;  // rows a grid shows at least

// The controls of one "Serie" tab. Cells[i] is grid row i (1..50): the
// zone and the knife-edge reading as text, empty for 0.
struct TSerieTab {
    std::string Caption;
    bool Show = false;
    std::vector<std::string> Comment;  // the memo's lines
    std::array<std::array<std::string, 2>, ReadingRows + 1> Cells{};
};

// The cells selected in a grid: rows 1..50, columns 1 (zone) and 2 (reading).
struct TCellRange {
    int Top = 1, Left = 1, Bottom = 1, Right = 1;
};

class TKnifeEdgeReadingsDlg {
public:
    explicit TKnifeEdgeReadingsDlg(const TReductionSettings& binding) : b_(binding) {}

    const TReductionSettings& Binding() const { return b_; }

    // Tab "Mirror".
    std::string LbFile;
    std::string EdTitle;
    bool CbTitle = false;
    double EdD1 = 0, EdF1 = 0, EdE1 = 0, EdScale = 0, EdSrcWL = 0;
    double EdSrcZ = 0;  // the source's distance from the mirror: shown, never stored
    int ComboSrc = 0;   // 0 "Fixed", 1 "Moved"
    int ComboGrid = 0;  // 0 "Solid", 1 "Dotted", 2 "Dashed"
    int ComboGraph = 0; // 0 "Std.", 1 "Corr." (Millies-Lacroix only)
    bool CbUseSymbols = false, CbShowGrid = false, CbShowLimit = false;

    // Tabs "Serie 1" to "Serie 5" (index 0 unused).
    std::array<TSerieTab, 6> Series{};
    int ActiveTab = 0;  // 0 the "Mirror" tab, n the tab of series n
    TCellRange Selection;  // of the active tab's grid

    // The controls from the globals (opening the dialog).
    void Open();
    // The controls into the globals (OK).
    void Accept();
    // Whether a close with this result may go on ("Ignore changes?").
    bool CloseQuery(int modalResult) const;

    void CbTitleClick();
    // The source type chosen by the user: the source at the centre of
    // curvature (fixed) or with the knife.
    void ComboSrcChange();
    void Example();
    // The file dialogs; false when they were cancelled.
    bool Load();
    bool Save();
    void Restore();
    // The grid of the active series tab (nothing on the "Mirror" tab):
    // its selected cells to the clipboard as rows of tab-separated cells,
    // and the clipboard's cells into it from the top-left selected cell
    // (cells beyond row 50 or the reading column are dropped).
    void CopySerie();
    void PasteSerie();
    // Empties the series of the active tab.
    void ClearSerie();
    void ClearAllSeries();

    // The rows the grid of series n shows: 10, or one below the last
    // filled row, up to 50.
    int GridRows(int n) const;

private:
    void ShowSeries();
    void ShowSerie(int n);
    void StoreSerie(int n);
    void SetDataFile(const std::string& label, const std::string& file);

    const TReductionSettings& b_;
};
