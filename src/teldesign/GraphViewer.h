#pragma once
// What the graph viewer plots, without widgets: a curve given as text, one
// point a line ("x#y", y in millimetres), on the graph panel as a yellow
// zero line along the data's x range and the data in red with y in
// micrometres.
#include <string>
#include <vector>

#include "graphics/XYGraphCurve.h"

class TXYGraph;

// The points of the text: x before the first "#", y after it, each by
// StrToReal (what is no number gives 0 or its leading number's value); a
// line without "#" is x 0 with the whole line as y. Lines end with LF or CR LF.
std::vector<TXYPoint> ParseGraphData(const std::string& data);

// The panel as the viewer's form sets it: titles "Title", "X-Axis Title"
// and "Y-Axis Title", x from -10 to 10 and y from -100 to 100 (5 main and
// 5 sub ticks, 2 decimals, main grid), black graph, silver axes, grey grid,
// zoom up to 10 times.
void SetUpGraphViewerPanel(TXYGraph& graph);

// Adds the two curves and their points. Where the points span a range, the
// axes take it (the y range with the zero line, a twentieth more on each
// side), so that the curve is in view: the form's fixed ranges would show
// a 150 mm plate's profile as a flat line across a tenth of it.
void PlotGraphData(TXYGraph& graph, const std::string& data);

// The colours of the two curves.
inline constexpr uint32_t GraphZeroLineColor = 0x00FFFF, GraphDataColor = 0x0000FF;
