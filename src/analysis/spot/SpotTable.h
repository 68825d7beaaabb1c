#pragma once
// What the through-focus and the matrix spot diagrams share: a table of
// spot cells on the cell matrix (analysis/frame/CellMatrixLayout.h), one
// row per active field, each cell's box of side 100 f standing for the
// scale value S; the cell's spots, grid, scale bar (top left in the first
// cell, bottom right in the last) and reference marker; the field's radii
// in the information block; the read-out of a point's offset from its
// cell's centre in the scale unit; and the keys of the scale, the unit,
// the vignetting and the ray pattern. The two windows differ in their
// columns (focus positions, wavelengths), their settings and their other keys.
#include <cstdint>
#include <span>
#include <vector>

#include "analysis/frame/CellMatrixLayout.h"
#include "analysis/frame/PlotterWindow.h"
#include "analysis/spot/DetailSDLayout.h"
#include "analysis/spot/SpotCells.h"

// The settings of one table window.
struct TSpotTableSettings {
    float TConfig::*Scale;
    uint8_t TConfig::*ScaleUnit;
    uint8_t TConfig::*SpotDgrScale;  // reference marker
    uint8_t TConfig::*ScaleBarPos;   // 0 top left, 1 bottom right
    uint8_t TConfig::*ColorBy;
    bool TConfig::*ShowGrid;
    bool TConfig::*UseSymbols;
};

class TSpotTableWindow : public TPlotterWindow {
public:
    TSpotTableWindow(const TWindowDescriptor& descriptor, TFrameHost& host, const TSpotTableSettings& settings);

    // The last drawing's matrix, scale and field values (the rows' fields).
    const TCellMatrix& Matrix() const { return matrix_; }
    const TDetailSDScale& Scale() const { return scale_; }
    const std::vector<TDetailSDCellValues>& RowValues() const { return rows_; }
    // The centre of the cell the read-out works in.
    TPoint CurrentCentre() const { return centre_; }

    static constexpr const char* NoWavelengthText = NoWavelengthNote;

protected:
    // The matrix and scale of a drawing with that many columns.
    void BeginTable(int columns);
    // One cell: the spots of wavelength wl at its centre, then the grid,
    // the scale bar when the cell is the first (top left) or the last
    // (bottom right) of the table, and the marker.
    void DrawCell(TPantoGraph& plot, int32_t field, int32_t wl, std::span<const TSpotPoint> spot, int column, int row);
    // The field of a row: its values at the design's focus into the
    // information block at x = 75 row + 25.
    void DrawRowValues(TPantoGraph& info, int32_t field, int row);
    // "Scale Draw: ", "Scale Unit: " and "Scale Bar : " at x 175 from y
    // down, wide: with one blank more before each colon.
    void DrawScaleTexts(TPantoGraph& info, double y, bool wide);
    // The common keys: Up, Down, Back, Space, Ins, Del.
    bool TableKey(TPlotKey key) { return SpotWindowKey(key, Cfg.*s_.Scale, Cfg.*s_.ScaleUnit, AiryDiameter()); }

    std::optional<std::string> Readout(int x, int y) override;

    const TSpotTableSettings& TableSettings() const { return s_; }

private:
    TSpotTableSettings s_;
    TCellMatrix matrix_;
    TDetailSDScale scale_;
    std::vector<TDetailSDCellValues> rows_;
    TPoint centre_;
};
