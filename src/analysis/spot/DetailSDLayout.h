#pragma once
// The geometry of the detail spot diagram in the plot area's world window
// (640 x 420): up to twelve cells, one per active field, their centres on
// a grid of width unit W and height unit H, the cell factor F that makes
// a cell's box 50 F to each side of its centre, and the scale that turns
// millimetres of ray deviation into world units.
#include <cstdint>
#include <vector>

#include "graphics/DeviceCanvas.h"

inline constexpr int MaxSpotCells = 12;

struct TDetailSDCells {
    int Fields = 0;  // active fields
    int Count = 0;   // cells drawn: at most 12
    double F = 1;    // 3.75 for one field, 1.75 for 2 to 6, else 1
    int W = 0, H = 0;
    std::vector<TPoint> Centres;  // of cells 1 .. Count
    double R() const { return 50 * F; }
    // The cell whose hit rectangle holds the world point (bounds excluded);
    // -1 for none.
    int CellAt(double x, double y) const;
};

TDetailSDCells DetailSDCells(int activeFields);

// The scale of one drawing in the scale unit (0 microns, 1 millimetres,
// 2 Airy disks; another unit counts as microns).
struct TDetailSDScale {
    double P = 0;  // the scale value: the length the scale bar stands for
    double Q = 0;  // world units per millimetre of ray deviation
    double r = 0;  // half the scale length in mm
};

// scale: the DSDScale setting (0: automatic from extentMm, the spot-plot
// extent of the active fields); airyDiameter in mm.
TDetailSDScale DetailSDScale(double scale, uint8_t unit, double F, double extentMm, double airyDiameter);
