#pragma once
// The wavefront maps in a cell matrix (CellMatrixLayout.h), rows of active
// fields (at most six): the through-focus maps (TFrmMultiWF), five columns
// at the defocus -d, -d/2, 0, d/2 and d (d = MWFddmax), and the matrix
// maps (TFrmMatrixWF), a column per active wavelength (at most six), all at
// the design's focus. Each cell is a shaded-contour disc of MapSize world
// units across (64, or 32 with five or six rows, resp. columns, of it)
// with its colour bar and outline; the information block lists each
// field's RMS and PTV at zero defocus (resp. at the primary wavelength).
// The read-out gives the pupil point and the OPD of the disc under the
// pointer, and the OPD of a colour bar.
//
// The through-focus discs of a field come from one trace of its rays for
// all five planes; their statistics from the design with its image plane
// moved there and put back.
#include <string>
#include <vector>

#include "analysis/frame/CellMatrixLayout.h"
#include "analysis/frame/PlotValueGrid.h"
#include "analysis/frame/PlotterWindow.h"
#include "analysis/wavefront/OpdMap.h"

class TMapMatrixWindow : public TPlotterWindow {
public:
    struct TDisc {
        int Row = 0, Column = 0;
        int32_t Field = 0, Wavelength = 0;
        double Bfl = 0;  // the image plane it shows
        TPoint Centre;
        TMapPanel Panel;
    };
    const std::vector<TDisc>& Discs() const { return discs_; }
    const TCellMatrix& Matrix() const { return matrix_; }
    int MapSize() const { return mapSize_; }
    double MapScale() const { return mapScale_; }

protected:
    TMapMatrixWindow(const std::string& className, TFrameHost& host);

    // A new matrix of `rows` fields and `columns` columns (each at most
    // six); the discs are 64 units across, or 32 when `sizeCount` is five
    // or more.
    void BeginMatrix(int rows, int columns, int sizeCount);
    TMapPanelGeometry DiscGeometry(TPoint centre) const;
    void PaintDisc(TPantoGraph& plot, TDisc disc, const TMapPanelSettings& s);
    // Field `row`'s list number, RMS and PTV in the information block.
    void DrawFieldValues(TPantoGraph& info, const TDisc& disc);
    // The information block's labels of those values.
    void DrawFieldValueLabels(TPantoGraph& info);
    std::optional<std::string> MatrixReadout(int x, int y, bool inverse);

private:
    TCellMatrix matrix_;
    int mapSize_ = 64;
    double mapScale_ = 0;
    std::vector<TDisc> discs_;
    TPlotValueGrid values_;
    // The disc the read-out took its PTV and least OPD from last.
    double readoutPtv_ = 0, readoutMin_ = 0;
};

class TMultiWF : public TMapMatrixWindow {
public:
    explicit TMultiWF(TFrameHost& host);

protected:
    void DrawBody(TPlotterViews& v) override;
    bool HandleKey(TPlotKey key) override;
    std::optional<std::string> Readout(int x, int y) override;
};

class TMatrixWF : public TMapMatrixWindow {
public:
    explicit TMatrixWF(TFrameHost& host);

protected:
    void DrawBody(TPlotterViews& v) override;
    bool HandleKey(TPlotKey key) override;
    std::optional<std::string> Readout(int x, int y) override;
};
