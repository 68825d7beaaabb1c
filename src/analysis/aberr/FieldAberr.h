#pragma once
// The lateral aberration curves against the field angle: for 21 field
// angles from the axis to the largest active field and each active
// wavelength, one value in the image plane at the design's back focal
// distance (the design is not refocused): the meridional coma (the mean
// image height of the upper and lower marginal rays less the chief ray's)
// or the distortion (the chief ray's image height against the paraxial
// image height of the same ray in the same plane, EFL tan w at the paraxial
// focus, in percent). A canvas window: the curves, the report panel
// with the primary wavelength and back focal length and the value table,
// the text view, the CSV export, the read-out and the keys, which also move
// the global design's back focal distance. The two windows differ only in
// the row of this table.
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "analysis/aberr/AberrWindow.h"

struct TFieldAberrKind {
    const char* ClassName;
    TAberrScale Scale;  // without a unit setting the values are percent
    float FirstAngle;   // the first field angle of the sweep
    // The sample at wavelength i and the field point of the sampling
    // globals: mm (percent); none when it has no value.
    std::optional<float> (*Value)(TDsgDataObj& design, int32_t i, float w);
    const char* ReportTitle;
    const char* DataTitle;  // the text view's title line
    int LegendStart;
    std::span<const TAberrKey> Keys;
};

class TFieldAberr : public TAberrWindow {
public:
    double MaxFieldAngle() const { return wmax_; }

    std::string BuildTextTable() override;
    std::vector<std::string> CsvLines() override;

protected:
    TFieldAberr(const TFieldAberrKind& kind, TFrameHost& host);

    void Compute() override;
    void Paint(DeviceCanvas& canvas) override;
    std::vector<std::string> ReadoutParts(int x, int y) override;

private:
    TCurvePicture Picture() const;
    TCurveTextHeads TextHeads() const;

    const TFieldAberrKind& kind_;
    std::string primaryText_;
    TColor primaryColor_ = 0;
    double wmax_ = 0;
};

// The meridional coma window.
class TComa : public TFieldAberr {
public:
    explicit TComa(TFrameHost& host);
};

// The distortion window. Its errors (a scale without value) reach the
// framework's error box.
class TDistortion : public TFieldAberr {
public:
    explicit TDistortion(TFrameHost& host);
};
