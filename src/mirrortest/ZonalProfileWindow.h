#pragma once
// The windows of the zonal reduction (ZonalProfile.h), Maksutov's and
// Texereau's: the profile of every shown series as a polyline through its
// zone points, positive values above the centre line, with symbols at the
// points when they are on; text and CSV list the profile of every series
// with data at the zones of series 1. The two differ in the scale, the
// peak-to-valley values of the information block and the keys.
#include "mirrortest/ReductionWindow.h"
#include "mirrortest/ZonalProfile.h"

class TZonalProfileWindow : public TReductionWindow {
public:
    double Scale() const { return scale_; }  // full height of the plot in waves

protected:
    TZonalProfileWindow(const char* className, TReduction reduction, bool showPtv, TFrameHost& host);

    TReductionAxes Compute(const TMirrorSpec& mirror) override;
    void Paint(TPlotterViews& v, const TMirrorSpec& mirror) override;
    std::vector<std::string> TextRows(const TMirrorSpec& mirror) override;
    std::vector<std::string> CsvRows(const TMirrorSpec& mirror) override;
    // The full height of the plot from the scale setting and the profiles.
    virtual double ProfileScale(float setting) const = 0;

private:
    bool showPtv_;
    double scale_ = 0, ky_ = 0;
};

// Maksutov: the peak-to-valley value of every shown series; Up and Down
// widen and narrow the fixed scale MMRPScale.
class TMaksutovMirrorProfil : public TZonalProfileWindow {
public:
    explicit TMaksutovMirrorProfil(TFrameHost& host);

protected:
    double ProfileScale(float setting) const override { return MaksutovProfileScale(setting); }
    bool ReductionKey(TPlotKey key) override;
};

// Texereau: a fixed scale rounded up to a scale step too, no
// peak-to-valley values, and Up and Down change nothing.
class TTexereauMirrorProfil : public TZonalProfileWindow {
public:
    explicit TTexereauMirrorProfil(TFrameHost& host);

protected:
    double ProfileScale(float setting) const override { return TexereauProfileScale(setting); }
    bool ReductionKey(TPlotKey key) override;
};
