#pragma once
// The one window of the four knife-edge reductions (Millies-Lacroix,
// Sinnott, Maksutov, Texereau) on the analysis frame: the plotter's five
// viewports around the reduction's curves, drawn from the shared
// mirror-test globals at every drawing (the window keeps no design copy
// and no results). The frame draws the scale of the plot area (grid, ticks,
// centre line and axis texts), the title, the mirror data of the
// information block and the date block, and writes the heading of the
// text and CSV exports; it answers the keys every reduction shares (Home,
// Ins, Del, Space) and gives the read-out of the pointer. Mirror data
// that no reduction can divide by is shown as a message in the plot area.
//
// A reduction is a class derived from it with its computation (Compute:
// the fits of the shown series and the plot's scales), its curves and
// series lines (Paint), the rows of its text and CSV exports, its own keys
// and a row of the frame's window table.
#include <optional>
#include <string>
#include <vector>

#include "analysis/frame/AnalysisWindow.h"
#include "analysis/frame/PlotterLayout.h"
#include "mirrortest/MirrorSpec.h"
#include "mirrortest/ReductionSettings.h"

inline constexpr const char* AllLengthsInMm = "*** All Lengths are in [mm]";

// How a reduction scales its plot area (world 0 .. 640 x 0 .. 420, the
// centre line at y 210).
struct TReductionAxes {
    double Kx = 0;  // pixels per mm of zone radius
    double Ky = 0;  // pixels per unit of the plotted value
    int XStep = 0;  // grid and tick spacing, in plot units
    int YStep = 0;
    double TopValue = 0, BottomValue = 0;  // the texts at the upper and lower end of the value axis
    const char* AxisTitle = "";            // the vertical title of the value axis
    double AxisTitleY = 0;
    const char* ReadoutName = "";  // "WF=": the value of the read-out
    const char* ReadoutUnit = "";  // " [wave]"
};

class TReductionWindow : public TAnalysisWindow {
public:
    TReductionWindow(const TWindowDescriptor& descriptor, const TReductionSettings& settings, TFrameHost& host);

    void DrawPlot(DeviceCanvas& canvas) final;
    const TReductionSettings& Settings() const { return s_; }
    // The axes of the last drawing; none when the mirror data stopped it.
    const std::optional<TReductionAxes>& Axes() const { return axes_; }

    // [v], the nearest whole plot unit (halves to even) of a value held far
    // inside what a pixel can hold.
    static int PlotUnit(double v);

protected:
    // The reduction of the series from the current globals, and its axes.
    virtual TReductionAxes Compute(const TMirrorSpec& mirror) = 0;
    // The curves, limits and series lines of the last Compute.
    virtual void Paint(TPlotterViews& v, const TMirrorSpec& mirror) = 0;
    // The lines of the exports after their heading (computed anew).
    virtual std::vector<std::string> TextRows(const TMirrorSpec& mirror) = 0;
    virtual std::vector<std::string> CsvRows(const TMirrorSpec& mirror) = 0;
    // The first line of the exports; the picture's title by default.
    virtual std::string ExportTitle() const { return Descriptor().Title; }
    // A key the frame does not answer; true when it changed something to draw.
    virtual bool ReductionKey(TPlotKey) { return false; }

    // Home, Ins, Del and Space, then ReductionKey.
    bool HandleKey(TPlotKey key) override;

    // The diffraction limit a quarter wave either side of the centre line,
    // when it is on and the scale setting shows it, or the note that it is
    // out of scale.
    void DrawDiffractionLimit(TPlotterViews& v, double ky) const;
    // The axes of a surface profile: the zones to the mirror's radius rm
    // and a full height of scale waves, "Surface Error [wave]".
    static TReductionAxes ProfileAxes(double rm, double scale);
    // A series' polyline through its points (plot units), from the first
    // on, with a filled square of half size 3 at each point when symbols
    // are on.
    static void DrawSerieLine(TPantoGraph& plot, TColor color, const std::vector<TPoint>& points, bool symbols);
    // "Serie <n>:" and the series' caption in its colour, in the line of
    // the information block that belongs to it.
    static void DrawSerieName(TPantoGraph& info, int n);

private:
    std::optional<std::string> Readout(int x, int y) final;
    std::string BuildTextTable() final;
    std::vector<std::string> CsvLines() final;
    std::vector<std::string> ExportHeading() const;
    void DrawScale(TPlotterViews& v, const TReductionAxes& a, double rm) const;
    void DrawMirrorInfo(TPantoGraph& info) const;

    const TReductionSettings& s_;
    std::optional<TReductionAxes> axes_;
};
