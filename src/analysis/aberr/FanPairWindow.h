#pragma once
// What the ray and the wavefront aberration fans have in common: for each
// active field (the first twelve, in list order) a cell of the fan-pair
// layout with the field's label, the tangential and the sagittal fan of
// every active wavelength, each fan with its grid, axes, ticks and axis
// labels; the wavelength list, the pen-style legend of the wavelengths and
// the read-out of a point in a fan square. The two windows differ in the
// quantity their fans plot, its scale and texts, and their keys.
//
// The layout and the scales are those of the last drawing: the read-out
// converts through them until the next drawing.
#include <string>

#include "analysis/aberr/FanPairLayout.h"
#include "analysis/frame/PlotterWindow.h"

class TFanPairWindow : public TPlotterWindow {
public:
    // The labels of the aberration axes of the tangential and the sagittal fan.
    struct TAxisLabels {
        const char* Tangential;
        const char* Sagittal;
    };

    TFanPairWindow(const TWindowDescriptor& descriptor, TFrameHost& host, TAxisLabels labels);

    const TFanPairLayout& Layout() const { return layout_; }
    double FullScale() const { return scale_.Full; }
    double HalfScale() const { return scale_.Half; }
    double AberrScale() const { return scale_.Aberr; }  // plot units per unit of the aberration
    double PupilScale() const { return pupilScale_; }   // plot units per mm of the pupil

protected:
    struct TFanSettings {
        uint8_t Density = 1;
        bool ShowGrid = false;
        bool UseDashes = false;
    };
    // The full scale in the window's unit, half of it in the unit of the
    // fans' values, and plot units per such unit when half the scale spans
    // axisHalfLength.
    struct TFanScale {
        double Full = 0, Half = 0, Aberr = 0;
    };

    virtual TFanSettings FanSettings() const = 0;
    virtual TFanScale ComputeScale(double axisHalfLength) = 0;
    // The two fans of one wavelength round their centres, with the scales of the drawing.
    virtual void DrawCurves(TPantoGraph& plot, int32_t wavelength, TPoint tangential, TPoint sagittal,
                            const TFanSettings& settings) = 0;
    // The window's entries of the information block's right column.
    virtual void DrawScaleTexts(TPantoGraph& info) = 0;
    // The read-out of the aberration dy plot units off the fan's axis.
    virtual std::string ReadoutValue(TFanSide side, double dy) = 0;

    void DrawBody(TPlotterViews& v) final;
    std::optional<std::string> Readout(int x, int y) final;

private:
    void DrawCell(TPantoGraph& plot, int cell, int32_t field, const TFanSettings& settings);
    void DrawFanFrame(TPantoGraph& plot, TPoint centre, bool showGrid, const char* pupilLabel,
                      const char* valueLabel);
    void DrawWavelengthList(TPantoGraph& label);
    void DrawPenStyleLegend(TPantoGraph& info);

    TAxisLabels labels_;
    TFanPairLayout layout_ = FanPairLayout(0);
    TFanScale scale_;
    double pupilScale_ = 0;
};
