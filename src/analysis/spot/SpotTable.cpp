/*
 * Draws a table of spot cells and turns a plot position back into an offset within a cell.
 * BeginTable has to run first: it sets the matrix and scale that the other steps use and empties
 * the list DrawRowValues appends to. Settings are read from Cfg through member pointers at each
 * call, so one class serves windows with different settings.
 */
#include "analysis/spot/SpotTable.h"

#include "analysis/frame/FrameTexts.h"
#include "analysis/frame/ScaleUnits.h"
#include "base/CheckedMath.h"
#include "base/Exceptions.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "optics/SpotStats.h"
#include "optics/plots/PlotHelpers.h"

TSpotTableWindow::TSpotTableWindow(const TWindowDescriptor& descriptor, TFrameHost& host,
                                   const TSpotTableSettings& settings)
    : TPlotterWindow(descriptor, host), s_(settings)
{
}

void TSpotTableWindow::BeginTable(int columns)
{
    TDsgDataObj& d = Design();
    matrix_ = CellMatrix(d.GetActiveFieldCount(), columns);
    const float scale = Cfg.*s_.Scale;
    // A stored scale of 0 asks for an automatic one, so the extent of the spots is computed in
    // that case only.
    const double extent = scale == 0 ? GetSpotPlotScale(d, 1) : 0;
    scale_ = DetailSDScale(scale, Cfg.*s_.ScaleUnit, matrix_.F, extent, AiryDiameter());
    rows_.clear();
    // Gives Readout a reference cell until the pointer has been inside one.
    centre_ = matrix_.Centre(1, 1);
}

void TSpotTableWindow::DrawCell(TPantoGraph& plot, int32_t field, int32_t wl, std::span<const TSpotPoint> spot,
                                int column, int row)
{
    const TPoint c = matrix_.Centre(column, row);
    const double h = matrix_.H();
    DrawSpotPoints(plot, Design(), field, wl, spot, c, scale_.Q, Cfg.*s_.UseSymbols, Cfg.*s_.ColorBy);
    if (Cfg.*s_.ShowGrid) DrawSpotCellGrid(plot, c, h);
    const uint8_t bar = Cfg.*s_.ScaleBarPos;
    const std::string text = FormatScaleValue(Cfg.*s_.ScaleUnit, scale_.P);
    // Columns and rows count from 1. In a table of one cell both tests match that cell, and the
    // bar setting decides the corner; a setting above 1 draws no bar.
    if (bar == 0 && column == 1 && row == 1) DrawSpotScaleBar(plot, c, h, false, text, TableBarText);
    if (bar == 1 && column == matrix_.Columns && row == matrix_.Rows) DrawSpotScaleBar(plot, c, h, true, text, TableBarText);
    DrawSpotCellMarker(plot, c, h, Cfg.*s_.SpotDgrScale, scale_.Q, AiryRadius());
}

void TSpotTableWindow::DrawRowValues(TPantoGraph& info, int32_t field, int row)
{
    rows_.push_back(SpotCellValues(Design(), field));
    // Row 1 starts at x = 100, row 2 at 175.
    DrawFieldRadii(info, 75.0 * row + 25, rows_.back());
}

void TSpotTableWindow::DrawScaleTexts(TPantoGraph& info, double y, bool wide)
{
    DrawSpotScaleTexts(info, y, wide, Cfg.*s_.SpotDgrScale, Cfg.*s_.ScaleUnit, scale_.P);
}

std::optional<std::string> TSpotTableWindow::Readout(int x, int y)
{
    const std::optional<std::pair<double, double>> p = PlotWorldPoint(x, y);
    if (!p) return NumberedCaption();
    const auto [wx, wy] = *p;
    // Between the cells the read-out keeps the cell it was in.
    const TMatrixCell cell = matrix_.CellAt(wx, wy);
    if (cell.Column > 0 && cell.Row > 0) centre_ = matrix_.Centre(cell.Column, cell.Row);
    try {
        const uint8_t unit = Cfg.*s_.ScaleUnit;
        // Dividing by the scale factor Q turns plot distances back into design lengths; an
        // exception here or in the unit texts ends in the catch, which gives no caption.
        const double dx = Div(wx - centre_.X, scale_.Q), dy = Div(wy - centre_.Y, scale_.Q);
        const std::string values[] = {ScaleUnitReadout("dX=", dx, unit, AiryDiameter()),
                                      ScaleUnitReadout("dY=", dy, unit, AiryDiameter())};
        return ReadoutCaption(NumberedCaption(), values);
    } catch (const Exception&) {
        return std::nullopt;
    }
}
