#pragma once
// The picture of the energy plots drawn on the curve area CW (vignetting,
// encircled energy, geometric and through-focus MTF), painted from a
// window's results alone: the plot frame with the axis titles (the
// vertical one turned upward), the scale labels and the legend; the curve
// area with its two ticks, the optional grid, a limit line and the
// curves; and the report panel with its lines and table.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "analysis/frame/ReportTable.h"
#include "graphics/DeviceCanvas.h"
#include "optics/plots/PlotFrames.h"

// A text at its place (X its left end, or its centre when Centred),
// moved left where it would not end before EndsBefore; without a colour
// in the colour of its group.
struct TPlacedText {
    int X = 0, Y = 0;
    std::string Text;
    std::optional<TColor> Color;
    bool Centred = false;
    std::optional<int> EndsBefore;
};

struct TEnergyCurve {
    TColor Color = 0;
    TPenStyle Style = TPenStyle::Solid;
    std::vector<std::pair<double, double>> Points;  // (x, y) in the units of the axes
};

// The bottom of the curve area: the level of y = 0.
inline constexpr int EnergyPlotBottom = CWTop + CWHeight;

struct TEnergyPicture {
    std::string XAxisTitle;  // centred under the curve area
    std::string YAxisTitle;  // turned upward, centred left of it
    std::vector<TPlacedText> TitleTexts;   // in XLabelFontColor, with the titles
    std::vector<TPlacedText> ScaleLabels;  // in PWFtColor
    std::vector<TPlacedText> Legend;       // each in its colour
    double XOrigin = CWLeft;  // the pixel column of x = 0
    double ScaleX = 0;        // pixels per unit of x
    double ScaleY = 0;        // pixels per unit of y, up from the bottom
    std::optional<int> LimitX;  // a vertical line in LimitColor at this pixel column
    std::vector<TEnergyCurve> Curves;
    std::string ReportTitle;
    std::vector<TReportLine> ReportLines;
    // The panel's table, in the panel's colours; drawn when set (ShowTable).
    std::function<void(DeviceCanvas&)> Table;
};

// A label left of the curve area at y, ending before its edge.
TPlacedText LeftLabel(int y, const std::string& text);
// `top` ("100" or "1.00") at the top and "0" at the bottom left of the
// curve area, and "0" under its left end: the labels at the ends of the
// axes of the energy plots.
std::vector<TPlacedText> CornerLabels(const std::string& top);

// A legend entry in its colour at (x, y), and for the primary wavelength
// "»" 10 pixels left of it.
void AddLegendEntry(std::vector<TPlacedText>& legend, int x, int y, const std::string& text, TColor color,
                    bool primary);

void PaintEnergyPicture(DeviceCanvas& canvas, const TEnergyPicture& picture);

// The texts of a report table, each in its colour (the panel's text colour
// without one), all in one font size that keeps every cell within room
// pixels, so that no cell runs into the next column. The font is put back.
void PaintTableCells(DeviceCanvas& canvas, const std::vector<TPlacedText>& cells, int room);
