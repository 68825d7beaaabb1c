#pragma once
// The detail wavefront map (TFrmDetailWF): the OPD of the active field and
// wavelength (the dialog chooses one of each; several are drawn over each
// other, the last one shown) over the pupil as a shaded-contour map centred
// at (320, 210) of the plot area, 256 world units across the pupil, with
// its colour bar from the least to the greatest OPD, the RMS and PTV
// wavefront error and the Strehl ratio; the cursor read-out of the pupil
// point and its OPD, the palette and inverse-scale keys, and the focus keys
// on the window's design.
#include <string>

#include "analysis/frame/PlotValueGrid.h"
#include "analysis/frame/PlotterWindow.h"
#include "analysis/wavefront/OpdMap.h"

class TDetailWF : public TPlotterWindow {
public:
    explicit TDetailWF(TFrameHost& host);

    // What the last drawing found of the field and wavelength drawn last.
    double MapScale() const { return mapScale_; }
    double Rms() const { return map_.Rms; }
    double Ptv() const { return map_.Ptv; }
    double Strehl() const { return map_.Strehl; }
    const TOpdExtremes& Extremes() const { return map_.Extremes; }
    const std::vector<TPolarPoint>& MapPoints() const { return map_.Points; }
    const std::vector<double>& MapOpd() const { return map_.Opd; }
    const std::string& FieldText() const { return fieldText_; }
    const std::string& WavelengthText() const { return wavelengthText_; }

protected:
    void DrawBody(TPlotterViews& v) override;
    bool HandleKey(TPlotKey key) override;
    std::optional<std::string> Readout(int x, int y) override;

private:
    double mapScale_ = 0;
    TMapPanel map_;
    std::string fieldText_, wavelengthText_;
    TPlotValueGrid values_;
};
