#pragma once
// The FFT PSFs in a cell matrix (CellMatrixLayout.h), rows of active fields
// (at most twelve): the through-focus PSFs (TFrmMultiPSF), five columns at
// the defocus -d, -d/2, 0, d/2 and d (d = MPSFddmax), and the matrix PSFs
// (TFrmMatrixPSF), a column per active wavelength (at most twelve), all at
// the design's focus. Each cell is the whole N x N PSF painted as squares
// round its centre, one world unit a cell, through the window's one FFT
// engine, which every cell reuses. The information block writes the scale
// unit, the width of a PSF and the Airy disk; the read-out gives the
// image-plane offset and the brightness under the pointer.
//
// The grid is at most 128 (through focus) or 256 (matrix), as the dialogs
// offer; the scale factor is kept within the grid, with a warning when it
// is limited or a PSF runs over the grid's edge. The through-focus PSFs of
// a field come from one trace of its wavefront for all five planes.
#include <string>
#include <vector>

#include "analysis/energy/FftPsfEngine.h"
#include "analysis/energy/PsfScaleTexts.h"
#include "analysis/frame/CellMatrixLayout.h"
#include "analysis/frame/PlotValueGrid.h"
#include "analysis/frame/PlotterWindow.h"

struct TPsfMatrixSettings {
    int32_t TConfig::*Scale;
    int32_t TConfig::*SampleGrid;
    int32_t TConfig::*DisplayGrid;
    uint8_t TConfig::*Palette;
    uint8_t TConfig::*ScaleUnit;
    bool TConfig::*InvScaling;
    int32_t MaxGrid;
};

class TPsfMatrixWindow : public TPlotterWindow {
public:
    struct TImage {
        int Row = 0, Column = 0;
        int32_t Field = 0, Wavelength = 0;
        double Bfl = 0;       // the image plane it shows
        TPoint Centre;
        double CellMm = 0;    // one PSF cell at its wavelength
        int32_t N = 0;
        // The intensity of cell (du, dv) over the PSF's largest (plus 1e-5,
        // as the painters normalise), at [(du + N/2) N + dv + N/2].
        std::vector<double> Level;
        double LevelAt(int32_t du, int32_t dv) const
        {
            return Level[static_cast<size_t>((du + N / 2) * N + dv + N / 2)];
        }
    };
    const std::vector<TImage>& Images() const { return images_; }
    const TCellMatrix& Matrix() const { return matrix_; }
    int32_t Grid() const { return grid_; }
    const TPsfScaleTexts& ScaleTexts() const { return texts_; }
    const std::string& Warning() const { return warning_; }

protected:
    TPsfMatrixWindow(const std::string& className, TFrameHost& host, const TPsfMatrixSettings& settings);

    // A new matrix; the grid, scale and sample grid of the settings.
    void BeginMatrix(const TCellMatrix& matrix);
    TFftPsfEngine& Engine() { return engine_; }
    int32_t Scale() const { return scale_; }
    int32_t SampleGrid() const { return sampleGrid_; }
    // The engine's PSF painted at the centre and kept as an image.
    void PaintImage(TPantoGraph& plot, int row, int column, int32_t field, int32_t wavelength, double bfl);
    // The scale texts of wavelength slot wl and the warning in the plot area.
    void EndMatrix(TPlotterViews& v, int32_t wl);
    std::optional<std::string> MatrixReadout(int x, int y, const std::string& lead, const std::string& sep);
    // The keys both windows have: scale, unit, palette, inverse scale and
    // Home with `palette` and `scale` restored.
    bool CommonKey(TPlotKey key);

    const TPsfMatrixSettings& Settings() const { return s_; }

private:
    TPsfMatrixSettings s_;
    TFftPsfEngine engine_;
    TCellMatrix matrix_;
    std::vector<TImage> images_;
    int32_t grid_ = 0, scale_ = 2, sampleGrid_ = 32;
    bool exceeds_ = false;
    TPsfScaleTexts texts_;
    std::string warning_;
    TPlotValueGrid values_;
};

class TMultiPSF : public TPsfMatrixWindow {
public:
    explicit TMultiPSF(TFrameHost& host);

protected:
    void DrawBody(TPlotterViews& v) override;
    bool HandleKey(TPlotKey key) override;
    std::optional<std::string> Readout(int x, int y) override;
};

class TMatrixPSF : public TPsfMatrixWindow {
public:
    explicit TMatrixPSF(TFrameHost& host);

protected:
    void DrawBody(TPlotterViews& v) override;
    bool HandleKey(TPlotKey key) override;
    std::optional<std::string> Readout(int x, int y) override;
};

// The palette keys of the PSF matrices: Red, Green, Blue, Gray, True,
// Rainbow, Red ...
uint8_t NextMatrixPalette(uint8_t palette);
