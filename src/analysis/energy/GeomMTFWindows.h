#pragma once
// The two geometric MTF windows of one field point and wavelength: the MTF
// against the spatial frequency, and its mean over the 21 frequencies
// against defocus. Both draw the tangential curve (from the y profile) in
// curve colour 1, dashed with UseDashes, and the sagittal one (from the x
// profile) in curve colour 2, and name them so in every table; both have
// the report panel with its table, the text view, the CSV export, the
// read-out and the same keys (on their own frequency scale).
#include <string>
#include <vector>

#include "analysis/energy/EnergyWindow.h"
#include "analysis/energy/GeoMtf.h"
#include "analysis/energy/ThroughFocusMtf.h"

class TGeomMTFWindow : public TEnergyWindow {
public:
    explicit TGeomMTFWindow(TFrameHost& host);

    // The samples of the last computation; all 0 before one (and kept when
    // a computation finds no active field or wavelength).
    const TGeomMtf& Results() const { return mtf_; }

    std::string BuildTextTable() override { return GeomMtfText(mtf_); }
    std::vector<std::string> CsvLines() override { return GeomMtfCsvLines(mtf_); }

protected:
    void Compute() override;
    void Paint(DeviceCanvas& canvas) override;
    std::vector<std::string> ReadoutParts(int x, int y) override;
    bool HandleKey(TPlotKey key) override;

private:
    TEnergyPicture Picture() const;

    TGeomMtf mtf_;
    float maxFrequency_ = 0;  // GeomMTFScale of the last computation
    std::string bflText_;
};

class TGeomTFMTFWindow : public TEnergyWindow {
public:
    explicit TGeomTFMTFWindow(TFrameHost& host);

    // The sweep of the last computation; empty before one.
    const TThroughFocusMtf& Results() const { return tf_; }

    std::string BuildTextTable() override { return ThroughFocusMtfText(tf_); }
    std::vector<std::string> CsvLines() override { return ThroughFocusMtfCsvLines(tf_); }

protected:
    void Compute() override;
    void Paint(DeviceCanvas& canvas) override;
    std::vector<std::string> ReadoutParts(int x, int y) override;
    bool HandleKey(TPlotKey key) override;

private:
    TEnergyPicture Picture() const;

    TThroughFocusMtf tf_;
    std::string fieldText_, bflText_;
};
