#pragma once
// The surface wavefront map (TFrmSurfaceWF): the OPD of the active field
// and wavelength over a square grid of the pupil, N steps a side
// (SWFGridSize), drawn as a wire surface seen obliquely: each grid row a
// polyline whose height is the OPD over the wavefront's peak-to-valley,
// the rows receding up and to the right. The pupil point (x, y) of row j,
// x and y in mm, with the OPD W, lies at
//     X = 200 + j round(256 / N) + 320 x / EPD
//     Y = 175 + (sqrt 2 / 2) (160 y / EPD + 20 SRFWFScale W / PTV)
// of the plot area: the 3-D point (x, y, W / PTV) taken through a parallel
// projection of the plotting canvas. Points outside the pupil lie on the
// base plane (W = 0); a flat wavefront (PTV 0) is drawn flat. The
// information block gives RMS, PTV and the Strehl ratio.
#include <string>
#include <vector>

#include "analysis/frame/PlotterWindow.h"
#include "graphics/GraphicsMathLibrary.h"

class TSurfaceWF : public TPlotterWindow {
public:
    explicit TSurfaceWF(TFrameHost& host);

    // One grid point of the last drawing: the pupil point (mm), its OPD in
    // waves (0 outside the pupil) and where it was drawn in the plot area.
    struct TWirePoint {
        double X = 0, Y = 0, Opd = 0;
        double PlotX = 0, PlotY = 0;
    };
    // The rows of the last drawing, front row first.
    const std::vector<std::vector<TWirePoint>>& Rows() const { return rows_; }
    int GridSteps() const { return steps_; }
    double Rms() const { return rms_; }
    double Ptv() const { return ptv_; }
    double Strehl() const { return strehl_; }

    // The transformation of the pupil point (x, y, W / PTV) into the plot
    // area for a pupil of EPD mm, N steps and the height factor scale.
    static THomMatrix WireTransform(double epd, int steps, double scale);
    // The grid steps of the setting: 2 .. 256.
    static int GridStepsOf(int32_t setting);

protected:
    void DrawBody(TPlotterViews& v) override;
    bool HandleKey(TPlotKey key) override;
    std::optional<std::string> Readout(int x, int y) override;

private:
    void DrawSurface(TPantoGraph& plot, int32_t wavelength);

    std::vector<std::vector<TWirePoint>> rows_;
    int steps_ = 0;
    double rms_ = 0, ptv_ = 0, strehl_ = 0;
    std::string fieldText_, wavelengthText_;
};
