#pragma once
// The geometric surface PSF window: for each active field, the ray counts
// of its first three active wavelengths on a grid of ADNum Airy radii
// around the chief ray, drawn as obliquely projected wire surfaces in the
// wavelengths' colours (stacked diagonally when there are several), and
// the report panel, which is drawn even when the computation fails. It has
// no axes, text view, CSV export, read-out or ruler; Black Background
// computes it anew.
#include <string>
#include <vector>

#include "analysis/energy/EnergyWindow.h"
#include "analysis/energy/SurfacePsf.h"

class TGeomSurfPSFWindow : public TEnergyWindow {
public:
    explicit TGeomSurfPSFWindow(TFrameHost& host);

    // The surfaces of the last computation; none after one that failed.
    const TSurfacePsf& Results() const { return psf_; }

protected:
    void Compute() override;
    void Paint(DeviceCanvas& canvas) override;
    bool HandleKey(TPlotKey key) override;

private:
    void PaintSurfaces(DeviceCanvas& canvas) const;
    void PaintReport(DeviceCanvas& canvas) const;

    TSurfacePsf psf_;
    // Of psf_.Surfaces: their wavelengths' colours and legend texts.
    std::vector<TColor> colors_;
    std::vector<std::string> texts_;
    std::vector<bool> primary_;
    double epd_ = 0;
    int32_t gridSize_ = 0;
    TEnergyDesignTexts design_;
    std::vector<TReportLine> settingLines_;  // scaling, rotation, limit
};
