#pragma once
// The detail spot diagram: for each active field a cell with the spots of
// the active wavelengths around the chief ray at one common scale, the
// field's RMS and geometric spot radii, a scale bar, a reference marker
// and the object and image point texts; the legend of the wavelengths and
// the scale texts of the information block. The spots, radii and the
// automatic scale come from the spot kernels.
#include <string>
#include <vector>

#include "analysis/frame/PlotterWindow.h"
#include "analysis/spot/DetailSDLayout.h"
#include "analysis/spot/SpotCells.h"

class TDetailSD : public TPlotterWindow {
public:
    explicit TDetailSD(TFrameHost& host);

    // The last drawing's cells, scale and cell values.
    const TDetailSDCells& Cells() const { return cells_; }
    const TDetailSDScale& Scale() const { return scale_; }
    const std::vector<TDetailSDCellValues>& CellValues() const { return values_; }
    // The centre of the cell the read-out works in.
    TPoint CurrentCentre() const { return centre_; }

    static constexpr const char* NoWavelengthText = NoWavelengthNote;

protected:
    void DrawBody(TPlotterViews& v) override;
    bool HandleKey(TPlotKey key) override;
    std::optional<std::string> Readout(int x, int y) override;

private:
    void DrawCell(TPlotterViews& v, int j, const TDetailSDCellValues& values);
    void DrawInfoEntries(TPantoGraph& info);

    TDetailSDCells cells_;
    TDetailSDScale scale_;
    std::vector<TDetailSDCellValues> values_;
    TPoint centre_;
};
