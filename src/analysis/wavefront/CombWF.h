#pragma once
// The wavefront combination plot (TFrmCombWF): for the active field and
// wavelength (the dialog chooses one of each) three panels of the plot
// area: the tangential OPD fan at the top left, the sagittal OPD fan at the
// bottom right, both at one scale in waves, and the shaded-contour map of
// the wavefront with its colour bar at the top right; RMS, PTV and Strehl
// in the information block. The bottom-left quarter stays empty.
#include <string>

#include "analysis/frame/PlotValueGrid.h"
#include "analysis/frame/PlotterWindow.h"
#include "analysis/wavefront/OpdMap.h"

class TCombWF : public TPlotterWindow {
public:
    explicit TCombWF(TFrameHost& host);

    // The panels' centres in the plot area.
    static constexpr TPoint TangentialCentre{160, 315}, SagittalCentre{480, 105}, MapCentre{480, 315};

    // What the last drawing found of the field and wavelength drawn last.
    double FullScale() const { return scale_; }  // waves across a fan's axis
    double OpdScale() const { return opdScale_; }    // plot units per wave
    double PupilScale() const { return pupilScale_; }  // plot units per mm of pupil
    double Rms() const { return map_.Rms; }
    double Ptv() const { return map_.Ptv; }
    double Strehl() const { return map_.Strehl; }
    const TOpdExtremes& Extremes() const { return map_.Extremes; }
    const std::vector<TPolarPoint>& MapPoints() const { return map_.Points; }
    const std::vector<double>& MapOpd() const { return map_.Opd; }

protected:
    void DrawBody(TPlotterViews& v) override;
    bool HandleKey(TPlotKey key) override;
    std::optional<std::string> Readout(int x, int y) override;

private:
    void DrawFan(TPantoGraph& plot, int32_t field, int32_t wavelength, bool tangential);
    void DrawFanAxes(TPantoGraph& plot, TPoint c, const char* right, const char* top, double labelSize);
    void DrawMap(TPantoGraph& plot, int32_t wavelength);

    double scale_ = 1, opdScale_ = 0, pupilScale_ = 0, mapScale_ = 0;
    TMapPanel map_;
    std::string fieldText_, wavelengthText_;
    TPlotValueGrid values_;
};
