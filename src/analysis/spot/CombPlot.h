#pragma once
// The combination plot: for the active fields (drawn over each other),
// the tangential ray fan top left, the spot diagram top right and the
// sagittal ray fan bottom right, each active wavelength in its colour, at
// one deviation scale q for fans and spots (the detail spot diagram's
// scale with a cell factor of 1.75, so a cell's half size R is 87.5) and
// one pupil scale s = 175 / EPD for the fans. The fans' axes are labelled,
// the Airy disk or the user limit as "Scale as" draws a band across both
// fans; the spot cell has its scale bar, marker and texts.
#include <string>

#include "analysis/frame/PlotterWindow.h"
#include "analysis/spot/DetailSDLayout.h"
#include "analysis/spot/SpotCells.h"

class TCombPlot : public TPlotterWindow {
public:
    explicit TCombPlot(TFrameHost& host);

    static constexpr TPoint TangentialCentre{160, 315}, SagittalCentre{480, 105}, SpotCentre{480, 315};
    static constexpr double CellFactor = 1.75;

    // The last drawing's scale (Q also the fans' deviation scale), pupil
    // scale and the values of the last field drawn.
    const TDetailSDScale& Scale() const { return scale_; }
    double PupilScale() const { return pupil_; }
    const std::vector<TDetailSDCellValues>& FieldValues() const { return values_; }

protected:
    void DrawBody(TPlotterViews& v) override;
    bool HandleKey(TPlotKey key) override;
    std::optional<std::string> Readout(int x, int y) override;

private:
    void DrawFanAxes(TPantoGraph& plot, TPoint c, const char* right, const char* top, bool horizontalBand);
    void DrawSpotCell(TPlotterViews& v, const TDetailSDCellValues& values);
    void DrawDashLegend(TPantoGraph& info);

    TDetailSDScale scale_;
    double pupil_ = 0;
    std::vector<TDetailSDCellValues> values_;
};
