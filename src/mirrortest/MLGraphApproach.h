#pragma once
// The Millies-Lacroix graphical approach window: the readings of every
// shown series against the zone radius, the theoretical readings of the
// mirror's conic and the band of tolerance around them ("Std."), or all of
// it less the theoretical readings, so that the band lies around the
// centre line ("Corr."); positive values lie above the centre line. The
// readings may be shifted as a whole (dS, Page Up and Page Down), which
// lives with the window. Text and CSV list the theoretical readings and
// the band at 20 zones and the readings of every series with data.
#include "mirrortest/MilliesLacroix.h"
#include "mirrortest/ReductionWindow.h"

class TMLGraphApproach : public TReductionWindow {
public:
    explicit TMLGraphApproach(TFrameHost& host);

    double Shift() const { return dS_; }  // mm
    double Scale() const { return scale_; }
    bool Corrected() const { return corrected_; }

protected:
    TReductionAxes Compute(const TMirrorSpec& mirror) override;
    void Paint(TPlotterViews& v, const TMirrorSpec& mirror) override;
    std::vector<std::string> TextRows(const TMirrorSpec& mirror) override;
    std::vector<std::string> CsvRows(const TMirrorSpec& mirror) override;
    std::string ExportTitle() const override;
    bool HandleKey(TPlotKey key) override;
    bool ReductionKey(TPlotKey key) override;

private:
    // The plot point of a zone and a value, in mm.
    TPoint At(double z, double value) const;

    double dS_ = 0;
    double scale_ = 0;
    bool corrected_ = false;
    double kx_ = 0, ky_ = 0;
};

// "Millies-Lacroix Graph Approach" and its colours.
inline constexpr TColor ToleranceBandColor = 0xFFDD77;
inline constexpr TColor TheoreticalCurveColor = 0x00FF00;
