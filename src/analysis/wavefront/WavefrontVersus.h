#pragma once
// Wavefront error versus focus, field and wavelength: the versus plot
// (analysis/frame/VersusPlot.h) of the wavefront's RMS or peak-to-valley
// error in waves or its Strehl ratio (the data setting), each the statistics
// of the 72 pupil points against the reference sphere of the image plane,
// averaged over the active wavelengths where a curve stands for a field.
// The full scale is the setting, or the largest OPD of the active fields
// and wavelengths (at least 1 wave). The limit line stands at 0.072 waves
// (RMS and PTV alike) or at a Strehl ratio of 0.8.
#include "analysis/frame/VersusPlot.h"

class TWavefrontVersusPlot : public TVersusPlotWindow {
public:
    using TVersusPlotWindow::TVersusPlotWindow;

    // The limit line's value of the data shown.
    double LimitValue() const;

protected:
    TVersusQuantity Quantity() const override { return TVersusQuantity::Wavefront; }
    TVersusUnits CurrentUnits() const override;
    TVersusScale ComputeScale() override;
    void DrawLimit(TPantoGraph& plot) override;
    void DrawQuantityTexts(TPantoGraph&, double) override {}
    bool QuantityKey(TPlotKey key) override;
    double FocusKeyStep() const override { return 0.01; }
};

// The three windows and their settings.
TVersusPlotSettings WFvsFocusSettings();
TVersusPlotSettings WFvsFieldSettings();
TVersusPlotSettings WFvsWLSettings();

class TWFvsFocus : public TWavefrontVersusPlot {
public:
    explicit TWFvsFocus(TFrameHost& host);
};

class TWFvsField : public TWavefrontVersusPlot {
public:
    explicit TWFvsField(TFrameHost& host);
};

class TWFvsWL : public TWavefrontVersusPlot {
public:
    explicit TWFvsWL(TFrameHost& host);
};
