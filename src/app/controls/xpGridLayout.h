#pragma once
// Where the parts of a grid control sit: the height of the group-by box and
// the place of the "..." button that opens the column chooser.
enum class TColumnsBtnType { btNone, btTopLeft, btBottomLeft, btBottomRight };

// 0 while hidden; 35, or 9 per grouped column plus 26 from two grouped
// columns on (the grouped headers stand in steps).
int GroupByBoxHeight(bool shown, int groupedCount);

// Height of the filter box under the table while a filter is set.
inline constexpr int FilterBoxHeight = 30;

struct TButtonPlace {
    int X = 0;
    int Y = 0;
    int Size = 0;  // square
};

struct TGridGeometry {
    int Width = 0;           // the whole control
    int Height = 0;
    int IndicatorWidth = 0;  // the row indicator left of the cells
    int GroupBoxHeight = 0;
    bool FooterVisible = true;
    bool FilterSet = false;
};

// The configured place, but the top left while the footer is hidden:
// 16 x 16 at the top left, 5 pixels right of the indicator and 1 below the
// group-by box; 18 x 18 at the bottom, 5 right of the indicator or 1 in
// from the right edge, 2 above the bottom and 30 higher while a filter is set.
TButtonPlace ColumnsButtonPlace(TColumnsBtnType configured, const TGridGeometry& g);
