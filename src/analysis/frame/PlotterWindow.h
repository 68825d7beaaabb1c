#pragma once
// The plotter-style analysis window: DrawPlot is the frame's picture of
// five viewports (PlotterLayout.h) around the window's body. Before the
// body the design copy's active fields and wavelengths (or the one of them
// the window chooses) follow the window's stored choice, unless the
// settings dialog (ShowDlg) has marked them.
#include <optional>

#include "analysis/frame/AnalysisWindow.h"
#include "analysis/frame/PlotterLayout.h"

class TPlotterWindow : public TAnalysisWindow {
public:
    using TAnalysisWindow::TAnalysisWindow;

    void DrawPlot(DeviceCanvas& canvas) final;

protected:
    // The window's drawing into the plot and legend areas, and its entries
    // of the information block.
    virtual void DrawBody(TPlotterViews& views) = 0;
    // The world point of the plot area under picture pixel (x, y) as the
    // last drawing mapped it; none outside the plot viewport.
    std::optional<std::pair<double, double>> PlotWorldPoint(int x, int y) const;
    // The colour to draw texts and lines of the plot area in, so that they
    // show against what lies behind them: white over a dark area (a black
    // background, or a Show Frame fill that is black), else black; given
    // as the plot canvas's colour mode will turn it.
    TColor PlotInk() const;
};
