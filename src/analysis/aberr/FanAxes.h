#pragma once
// The square of one fan drawn round its centre (x, y) in the plot area:
// with the grid, 11 lines each way half / 5 apart in the GridColor
// setting's colour; then in the ScaleColor setting's colour the vertical and
// the horizontal axis, half to each side, with ticks of 3 units across
// each axis end. The pen keeps the axes' colour.
class TPantoGraph;

void DrawFanAxes(TPantoGraph& plot, double x, double y, double half, bool showGrid);
