#pragma once
// The spherical aberration window: the longitudinal spherical aberration of
// the current design on axis, for 21 pupil heights from the axis to the rim
// of the entrance pupil and each active wavelength: how far the point where
// the meridional real ray crosses the chief ray lies from that wavelength's
// paraxial focus (back focal distances, real minus paraxial). A canvas
// window: the curves against the pupil height, the report panel with the
// primary wavelength, field and back focal length and the value table, the
// text view, the CSV export, the read-out and the scale keys.
#include <string>
#include <vector>

#include "analysis/frame/CanvasCurves.h"
#include "analysis/frame/CanvasWindow.h"

class TSphAberr : public TCanvasWindow {
public:
    explicit TSphAberr(TFrameHost& host);

    // The results of the last computation and what the report prints of it.
    const TCurveSet& Results() const { return results_; }
    const std::string& BFLText() const { return bflText_; }
    double HalfEPD() const { return halfEPD_; }
    // Pixels per millimetre of the last painting (0 before one).
    const TCurveScales& Scales() const { return scales_; }

    std::string BuildTextTable() override;
    std::vector<std::string> CsvLines() override;

protected:
    void Compute() override;
    void Paint(DeviceCanvas& canvas) override;
    std::vector<std::string> ReadoutParts(int x, int y) override;
    bool HandleKey(TPlotKey key) override;

private:
    TCurvePicture Picture() const;

    TCurveSet results_;
    std::string bflText_, primaryText_, fieldLabel_;
    TColor primaryColor_ = 0;
    double halfEPD_ = 0;
    TCurveScales scales_;
};
