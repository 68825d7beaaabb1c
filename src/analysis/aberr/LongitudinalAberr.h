#pragma once
// The longitudinal aberration curves on axis: for 21 pupil heights from the
// axis to the rim of the entrance pupil and each active wavelength, where
// the meridional real ray crosses the chief ray, as a back focal distance
// measured from a paraxial focus: the wavelength's own (spherical
// aberration) or the primary wavelength's, common to all curves
// (spherochromatism: spherical aberration and longitudinal colour
// together). A canvas window: the curves against the pupil height, the
// report panel with the primary wavelength, field and back focal length
// and the value table, the text view, the CSV export, the read-out and the
// scale keys. The two windows differ only in the row of this table.
#include <span>
#include <string>
#include <vector>

#include "analysis/aberr/AberrWindow.h"

struct TLongitudinalKind {
    const char* ClassName;
    TAberrScale Scale;
    bool CommonReference;    // every curve from the primary wavelength's paraxial focus
    const char* ReportTitle;
    const char* DataTitle;   // the text view's title line
    int MicronDecimals;      // of the read-out's aberration in microns
    std::span<const TAberrKey> Keys;
};

class TLongitudinalAberr : public TAberrWindow {
public:
    double HalfEPD() const { return halfEPD_; }

    std::string BuildTextTable() override;
    std::vector<std::string> CsvLines() override;

protected:
    TLongitudinalAberr(const TLongitudinalKind& kind, TFrameHost& host);

    void Compute() override;
    void Paint(DeviceCanvas& canvas) override;
    std::vector<std::string> ReadoutParts(int x, int y) override;

private:
    TCurvePicture Picture() const;
    TCurveTextHeads TextHeads() const;

    const TLongitudinalKind& kind_;
    std::string primaryText_, fieldLabel_;
    TColor primaryColor_ = 0;
    double halfEPD_ = 0;
};

// The spherical aberration window: each wavelength from its own paraxial focus.
class TSphAberr : public TLongitudinalAberr {
public:
    explicit TSphAberr(TFrameHost& host);
};

// The spherochromatic aberration window: every wavelength from the primary's
// paraxial focus, so each curve starts at its paraxial focal shift.
class TSphChrAberr : public TLongitudinalAberr {
public:
    explicit TSphChrAberr(TFrameHost& host);
};
