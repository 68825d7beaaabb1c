#pragma once
// The through-focus spot diagrams: a row per active field (at most
// twelve) and five columns at the defocus -d, -d/2, 0, d/2 and d from the
// design copy's back focal distance (d the through-focus range ddmax),
// every active wavelength drawn into every cell. Each ray of a field and
// wavelength is traced once for the five image planes (SpotsAtFoci); the
// design copy keeps its focus. Under the table stand the defocus of each
// column, the field texts of the rows, the radii of each field at the
// middle column and the legend of the wavelengths.
#include <vector>

#include "analysis/spot/SpotTable.h"

class TMultiSD : public TSpotTableWindow {
public:
    explicit TMultiSD(TFrameHost& host);

    // The back focal distances of the five columns of the last drawing.
    const std::vector<double>& ColumnFoci() const { return foci_; }

protected:
    void DrawBody(TPlotterViews& v) override;
    bool HandleKey(TPlotKey key) override;

private:
    std::vector<double> foci_;
};
