#pragma once
// The two slices FFT PSF windows: the matrix slices (TFrmSlicesPSF), one
// picture of slices through focus (PsfSlices.h) per active field (rows, at
// most twelve) and wavelength (columns, at most twelve), with the legend of
// the wavelengths; and the detail slices (TFrmDetailSlicesPSF), one larger
// picture at (300, 210) of the plot area with a colour bar, naming its
// field and wavelength. Each picture is 2N world units wide, one per plane,
// and N high, one per PSF cell. Both write the defocus range, the scale
// unit, the half height of a picture and the Airy disk, and read out the
// defocus, the position across the PSF and the brightness under the
// pointer; their keys change scale, unit, palette and focus.
//
// The grid N is at most 256 (matrix) or 128 (detail), as their dialogs
// offer: each picture takes 2N complete PSFs. The scale factor is kept
// within the grid, with a warning when it is limited or a PSF runs over
// the grid's edge.
#include <string>
#include <vector>

#include "analysis/energy/FftPsfEngine.h"
#include "analysis/energy/PsfScaleTexts.h"
#include "analysis/energy/PsfSlices.h"
#include "analysis/frame/CellMatrixLayout.h"
#include "analysis/frame/PlotValueGrid.h"
#include "analysis/frame/PlotterWindow.h"

// The settings of one of the two windows (MSPSF or DSPSF).
struct TSlicesSettings {
    int32_t TConfig::*Scale;
    int32_t TConfig::*SampleGrid;
    int32_t TConfig::*DisplayGrid;
    float TConfig::*Range;
    uint8_t TConfig::*Palette;
    uint8_t TConfig::*ScaleUnit;
    bool TConfig::*InvScaling;
    int32_t MaxGrid;
};

class TSlicesPSFWindow : public TPlotterWindow {
public:
    // One picture of the last drawing.
    struct TCell {
        int Row = 0, Column = 0;
        int32_t Field = 0, Wavelength = 0;
        TPoint Centre;
        double CellMm = 0;  // one PSF cell at the wavelength
        TPsfSlices Slices;
    };
    const std::vector<TCell>& Cells() const { return cells_; }
    int32_t Grid() const { return grid_; }
    const TPsfScaleTexts& ScaleTexts() const { return texts_; }
    const std::string& Warning() const { return warning_; }

    // The grid of the settings: one of 32 .. MaxGrid.
    int32_t GridOfSettings() const;

protected:
    TSlicesPSFWindow(const std::string& className, TFrameHost& host, const TSlicesSettings& settings);

    // Computes the slices of the field point set and paints them at centre.
    TCell& DrawCell(TPantoGraph& plot, int row, int column, int32_t field, int32_t wavelength, TPoint centre);
    // Before a drawing: the grid, scale and sample grid of the settings.
    void BeginDrawing();
    // After it: the scale texts at wavelength slot wl, the right column of
    // the information block, and the warning in the plot area.
    void EndDrawing(TPlotterViews& v, int32_t wl);
    // The defocus (mm) of the slice at world x in a picture centred at xc.
    double DefocusAt(double wx, double xc) const;
    std::string BrightnessText(double wx, double wy) const;
    bool HandleKey(TPlotKey key) override;

    const TSlicesSettings& Settings() const { return s_; }

    TPlotValueGrid values_;

private:
    TSlicesSettings s_;
    TFftPsfEngine engine_;
    std::vector<TCell> cells_;
    int32_t grid_ = 0, scale_ = 2, sampleGrid_ = 32;
    double range_ = 0;
    bool exceeds_ = false;
    TPsfScaleTexts texts_;
    std::string warning_;
};

class TSlicesPSF : public TSlicesPSFWindow {
public:
    explicit TSlicesPSF(TFrameHost& host);
    const TCellMatrix& Matrix() const { return matrix_; }

protected:
    void DrawBody(TPlotterViews& v) override;
    std::optional<std::string> Readout(int x, int y) override;

private:
    TCellMatrix matrix_;
};

class TDetailSlicesPSF : public TSlicesPSFWindow {
public:
    explicit TDetailSlicesPSF(TFrameHost& host);
    const std::string& FieldText() const { return fieldText_; }
    const std::string& WavelengthText() const { return wavelengthText_; }

protected:
    void DrawBody(TPlotterViews& v) override;
    std::optional<std::string> Readout(int x, int y) override;

private:
    std::string fieldText_, wavelengthText_;
};
