#pragma once
// The matrix spot diagrams: at the design copy's focus, a row per active
// field (at most twelve) and a column per active wavelength (at most
// twelve), each column labelled with its wavelength; in polychromatic
// mode one column holding every active wavelength of its field. The
// fields' radii are written from the first column, means over the active
// wavelengths.
#include "analysis/spot/SpotTable.h"

class TMatrixSD : public TSpotTableWindow {
public:
    explicit TMatrixSD(TFrameHost& host);

protected:
    void DrawBody(TPlotterViews& v) override;
    bool HandleKey(TPlotKey key) override;
};
