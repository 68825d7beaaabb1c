#pragma once
// What the through-focus ray and wavefront fans share: on the cell matrix
// (analysis/frame/CellMatrixLayout.h) a row per active field (the first
// twelve) and five columns at the defocus -d, -d/2, 0, d/2 and d from the
// design copy's back focal distance (d the through-focus range ddmax), in
// each cell the fan of every active wavelength with its grid, axes, end
// ticks, axis labels and, where the quantity has one, the diffraction
// limit. Each field's fan of a wavelength is traced once for the five image
// planes (FanAtFoci) and drawn with the points of the fan kernels
// (plots/RayFans.h), so every cell equals the fan kernel with the image
// plane moved there; the design copy keeps its focus. Under the matrix
// stand the defocus of the columns and the field texts of the rows, beside
// it the wavelength list, and in the information block the wavelengths'
// legend, the range and the quantity's scale texts.
//
// The four windows differ in their fan (the kind tells which quantity runs
// along which axis), the settings they read, and the quantity: ray
// aberrations in microns or millimetres, or the wavefront in waves. The
// read-out turns a point of a cell back into the pupil coordinate and the
// value the curve there has, with the signs of the fan's drawing.
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/frame/CellMatrixLayout.h"
#include "analysis/frame/PlotterWindow.h"
#include "optics/FanSamples.h"

// The settings a window reads and its keys change, and its fan.
struct TThroughFocusFanSettings {
    TFanKind Kind = TFanKind::TangentialRay;
    float TConfig::*Scale = nullptr;     // full scale of a cell's value axis; 0 automatic
    uint8_t TConfig::*Density = nullptr;  // GetSampleCountFromIndex: 10 .. 100 intervals
    bool TConfig::*ShowFrame = nullptr;
    bool TConfig::*ShowLimit = nullptr;
    bool TConfig::*ShowGrid = nullptr;
    bool TConfig::*UseDashes = nullptr;
    // The names of the read-out ("YP=") and the axis labels ("YP", "dY").
    const char* PupilName = "YP";
    const char* ValueName = "dY";
    int PupilDecimals = 2;  // of the pupil coordinate in the read-out
    double LabelSize = 5;   // of the axis labels
};

class TThroughFocusFanWindow : public TPlotterWindow {
public:
    TThroughFocusFanWindow(const TWindowDescriptor& descriptor, TFrameHost& host,
                           const TThroughFocusFanSettings& settings);

    const TThroughFocusFanSettings& FanSettings() const { return s_; }
    // The last drawing's matrix, its back focal distances of the five
    // columns, its scales and its note ("" for none).
    const TCellMatrix& Matrix() const { return matrix_; }
    const std::vector<double>& ColumnFoci() const { return foci_; }
    double FullScale() const { return scale_.Full; }  // in the quantity's unit
    double HalfScale() const { return scale_.Half; }  // mm of ray aberration, or waves
    double AberrScale() const { return scale_.Aberr; }  // plot units per mm of ray aberration or per wave
    double PupilScale() const { return pupilScale_; }   // plot units per mm of the pupil
    const std::string& Note() const { return note_; }
    // The centre of the cell the read-out works in.
    TPoint CurrentCentre() const { return centre_; }

protected:
    struct TFanScale {
        double Full = 0, Half = 0, Aberr = 0;
    };
    // The scale of cells of size factor f: a math error when it has no
    // size (an Airy disk of none).
    virtual TFanScale ComputeScale(double f) = 0;
    // The information block's "Max. Scale" and "Scale Unit" lines.
    virtual void DrawScaleTexts(TPantoGraph& info) = 0;
    // The read-out of a value of the fan (mm or waves), with its name.
    virtual std::string ValueReadout(const std::string& name, double value) = 0;
    // Up and Down of the scale; Home's resets beyond the common ones.
    virtual bool ScaleKey(TPlotKey key) = 0;
    virtual void HomeKey() {}
    // Whether the limit setting draws the lines of the Airy radius.
    virtual bool DrawsLimit() const { return false; }

    void DrawBody(TPlotterViews& v) override;
    bool HandleKey(TPlotKey key) override;
    std::optional<std::string> Readout(int x, int y) override;

private:
    void DrawCellFrame(TPantoGraph& plot, TPoint c);
    void DrawWavelengthList(TPantoGraph& label);
    void DrawLegend(TPantoGraph& info);

    TThroughFocusFanSettings s_;
    TCellMatrix matrix_;
    std::vector<double> foci_;
    TFanScale scale_;
    double pupilScale_ = 0;
    std::string note_;
    TPoint centre_;
};
