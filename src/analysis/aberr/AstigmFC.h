#pragma once
// The astigmatism and field curvature window: for one wavelength and 11
// field angles from the axis to the largest active field, three best-focus
// positions relative to the design's back focal distance, each found by
// the autofocus with its own merit: the smallest RMS spot size in x (the
// sagittal image shell of a field in y), in y (the tangential shell) and
// the smallest RMS spot radius (the field curvature); for a field in x the
// spreads in x and y change roles. Each search starts from the focus of
// the previous field angle. A search that does not converge is a gap and
// "n/a". A canvas window: the three curves, the report panel with the
// wavelength, the back focal length and its own table, the text view, the
// CSV export, the read-out and the keys, which also move the global
// design's back focal distance.
//
// The autofocus lets the message loop run after each of its trials; the
// window computes on a copy of the design and the frame keeps every
// command and a close for after the computation.
#include <functional>
#include <string>
#include <vector>

#include "analysis/aberr/AberrWindow.h"
#include "optics/Autofocus.h"

inline constexpr int AstigmFCCurveCount = 3, AstigmFCSampleCount = 11;

// One autofocus search of the computation, as the autofocus result box
// reports a search: which curve (1 sagittal, 2 tangential, 3 RMS spot
// radius), the field angle, the back focal distance found and how the
// search ended.
struct TAstigmFocusSearch {
    int Curve = 0;
    float FieldAngle = 0;
    double Focus = 0;
    TFocusOutcome Outcome;
    bool Converged = false;
};

class TAstigmFC : public TAberrWindow {
public:
    explicit TAstigmFC(TFrameHost& host);

    // Called after each search while the window computes (the widgets
    // bind the autofocus result box here); none by default.
    std::function<void(const TAstigmFocusSearch&)> OnFocusSearch;

    // Results(): curves 1 .. 3 (sagittal, tangential, RMS radius), 11 samples
    // each: focus minus the back focal distance (mm) against the field angle.
    const std::string& WavelengthText() const { return wavelengthText_; }
    double MaxFieldAngle() const { return wmax_; }

    std::string BuildTextTable() override;
    std::vector<std::string> CsvLines() override;

protected:
    void Compute() override;
    void Paint(DeviceCanvas& canvas) override;
    std::vector<std::string> ReadoutParts(int x, int y) override;

private:
    TCurvePicture Picture() const;
    void PaintTable(DeviceCanvas& canvas) const;

    std::string wavelengthText_;
    double wmax_ = 0;
};
