#pragma once
// The Sinnott mirror profile window: the profile of every shown series
// fitted from its first four rows (SinnottProfile.h), drawn every 0.1 mm
// from the centre (heights below the centre line are positive), with its
// RMS, peak-to-valley error and Strehl ratio; the profile every 5 mm as
// text and CSV. A series whose rows do not give a fit is left out with
// its note. Up and Down narrow and widen the fixed scale SMRPScale.
#include <array>

#include "mirrortest/ReductionWindow.h"
#include "mirrortest/SinnottProfile.h"

class TSinnottMirrorProfil : public TReductionWindow {
public:
    explicit TSinnottMirrorProfil(TFrameHost& host);

    // The fits and statistics of the last drawing (series 1..5; a series
    // not shown has neither).
    struct TSerieResult {
        bool Shown = false;
        TSinnottFit Fit;
        TProfileStatistics Statistics;
    };
    const TSerieResult& Result(int serie) const { return results_[static_cast<size_t>(serie)]; }
    double Scale() const { return scale_; }

protected:
    TReductionAxes Compute(const TMirrorSpec& mirror) override;
    void Paint(TPlotterViews& v, const TMirrorSpec& mirror) override;
    std::vector<std::string> TextRows(const TMirrorSpec& mirror) override;
    std::vector<std::string> CsvRows(const TMirrorSpec& mirror) override;
    bool ReductionKey(TPlotKey key) override;

private:
    std::array<TSerieResult, 6> results_{};
    double scale_ = 0;  // full height of the plot in waves
    double ky_ = 0;
};

// The Up and Down keys on the scale setting: Up narrows it by a fortieth
// of a wave, to no less than 0.05; Down widens it.
bool SinnottScaleKey(TPlotKey key);
