#pragma once
// The chromatic aberration window: longitudinal colour as focus against
// wavelength. For three pupil zones (a half, three quarters and the whole
// of the pupil radius) and 21 wavelengths spread over the design's active
// wavelength range, the back focal distance at which the zone's meridional
// real ray crosses the chief ray on axis, measured from the paraxial focus
// of the primary wavelength. The indices at each sample wavelength follow
// the design's own rule (catalogue glasses, model glasses, mirrors, air);
// a surface whose glass is found nowhere counts as air. Each zone focus is
// the capped search of the spherical aberration curves; a sample it does
// not find is a gap and "n/a". A canvas window: the three curves, the report
// panel with its own table, the text view, the CSV export, the read-out and
// the scale keys. The computation takes the wavelength range into the
// settings WLs and WLe.
#include <array>
#include <string>
#include <vector>

#include "analysis/aberr/AberrWindow.h"

inline constexpr int ChrZoneCount = 3, ChrSampleCount = 21;

class TChrAberr : public TAberrWindow {
public:
    explicit TChrAberr(TFrameHost& host);

    // Results(): one curve per zone, the focal shift (mm) against the
    // wavelength (nm). The zones' pupil heights as the legend and the heads
    // print them.
    const std::array<std::string, ChrZoneCount>& ZoneLabels() const { return zoneLabels_; }
    // The wavelength axis from bottom to top (nm).
    float StartWavelength() const { return wls_; }
    float EndWavelength() const { return wle_; }
    double ReferenceFocus() const { return reference_; }

    std::string BuildTextTable() override;
    std::vector<std::string> CsvLines() override;

protected:
    void Compute() override;
    void Paint(DeviceCanvas& canvas) override;
    std::vector<std::string> ReadoutParts(int x, int y) override;

private:
    TCurvePicture Picture() const;
    void PaintTable(DeviceCanvas& canvas) const;
    size_t RowCount() const;

    std::array<std::string, ChrZoneCount> zoneLabels_;
    float wls_ = 0, wle_ = 0;
    double reference_ = 0, halfEPD_ = 0;
    std::string primaryText_, fieldText_;
    TColor primaryColor_ = 0;
};
