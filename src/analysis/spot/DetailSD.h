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

// What a cell shows of its field, in micrometres.
struct TDetailSDCellValues {
    int32_t Field = 0;          // index in the design's field list
    std::string FieldNumber;    // field index + 1
    std::string RmsText;        // FormatReal(5, 3) of the RMS spot radius
    std::string GeomText;       // FormatReal(5, 3) of the largest deviation
    std::string ObjectText;     // "Obj:" + the field's text
    std::string ImageText;      // "Img:" + the chief ray's image point at the primary wavelength
};

class TDetailSD : public TPlotterWindow {
public:
    explicit TDetailSD(TFrameHost& host);

    // The last drawing's cells, scale and cell values.
    const TDetailSDCells& Cells() const { return cells_; }
    const TDetailSDScale& Scale() const { return scale_; }
    const std::vector<TDetailSDCellValues>& CellValues() const { return values_; }
    // The centre of the cell the read-out works in.
    TPoint CurrentCentre() const { return centre_; }

    // The texts and values of one field's cell (the field point is set).
    TDetailSDCellValues ValuesOfField(int32_t field);

    static constexpr const char* NoWavelengthText = "No active wavelength";

protected:
    void DrawBody(TPlotterViews& v) override;
    bool HandleKey(TPlotKey key) override;
    std::optional<std::string> Readout(int x, int y) override;

private:
    void DrawCell(TPlotterViews& v, int j, const TDetailSDCellValues& values);
    void DrawScaleBar(TPantoGraph& plot, TPoint c, bool right);
    void DrawMarker(TPantoGraph& plot, TPoint c);
    void DrawLegend(TPantoGraph& label);
    void DrawInfoEntries(TPantoGraph& info);

    TDetailSDCells cells_;
    TDetailSDScale scale_;
    std::vector<TDetailSDCellValues> values_;
    TPoint centre_;
};
