#pragma once
// The canvas-style analysis window: one fixed 640 x 420 picture of the
// global design at fixed pixel positions (the header, the plot area PW with
// its curve box, the report panel RW), computed only when a command asks
// for it and never refitted to the window. Its computation is kept apart
// from its painting: Black Background paints the stored results again
// without computing. The window computes on a copy of the global design,
// so the design's back focal distance and first-order values stay as they
// were whatever the computation moves; the frame's busy guard keeps every
// command and a close for after it.
//
// A canvas window is a row of AnalysisWindowDescriptors() with the style
// Canvas and the base menu Canvas, its Compute and Paint, and the hooks it
// has of the frame (keys, read-out parts, text and CSV).
#include <memory>
#include <string>
#include <vector>

#include "analysis/frame/AnalysisWindow.h"

// Where the curves of a canvas picture sit, and where the pointer gives a
// read-out and the ruler follows it.
struct TCurveGeometry {
    TRect Box;      // the read-out's box (right and bottom exclusive)
    TRect Span;     // the ends of the ruler lines
    TPoint Origin;  // the curves' zero: the horizontal zero and the bottom line
};

// The fixed curve box of the aberration plots: x 360 .. 580 and y 100 ..
// 350, both edges included, 110 pixels each side of the zero at x 470.
inline constexpr TCurveGeometry FixedCurveBox{{360, 100, 581, 351}, {360, 100, 580, 350}, {470, 350}};
// The curve area CW of the energy plots: 350 <= x < 580, 180 <= y < 350.
inline constexpr TCurveGeometry CurveAreaBox{{350, 180, 580, 350}, {350, 180, 580, 350}, {350, 350}};
// Inside the plot area PW less its border (301 <= x < 625, 56 <= y < 390);
// the ruler lines span the whole area.
inline constexpr TCurveGeometry PlotAreaBox{{301, 56, 625, 390}, {300, 55, 626, 391}, {463, 223}};

const TCurveGeometry& CurveGeometryOf(TCurveBox box);

inline constexpr TPictureSize CanvasPictureSize{640, 420};
inline constexpr TPictureSize CanvasWindowSize{648, 466};  // outer size as designed

class TCanvasWindow : public TAnalysisWindow {
public:
    using TAnalysisWindow::TAnalysisWindow;

    // The whole picture: the header, then the computation and the painting
    // of its results. An error ends both; the picture keeps what was
    // painted up to it, and the error passes on only where the descriptor
    // says so (ErrorsPass).
    void DrawPlot(DeviceCanvas& canvas) final;
    // The header and the painting of the stored results, without computing
    // (a window that keeps no results computes anew); errors pass on.
    void RepaintPlot(DeviceCanvas& canvas) final;

    const TCurveGeometry& Geometry() const { return CurveGeometryOf(Descriptor().Canvas.CurveBox); }

protected:
    // Fills the window's results; DesignToCompute gives the design to work on.
    virtual void Compute() = 0;
    // Plot frame, axes, curves and report panel from the results alone.
    virtual void Paint(DeviceCanvas& canvas) = 0;
    // The values of the read-out for the pointer at (x, y) inside the box,
    // joined into the caption by the frame; an Exception leaves the caption.
    virtual std::vector<std::string> ReadoutParts(int, int) { return {}; }

    // A copy of the global design to compute on. Before it is made, the
    // window's stored wavelength choice (and field choice, where it has
    // one) becomes the global design's when no settings dialog has applied
    // it (ShowDlg off).
    std::unique_ptr<TDsgDataObj> DesignToCompute();

private:
    std::optional<std::string> Readout(int x, int y) final;
    bool InRulerArea(int x, int y) const final;
    TRect RulerSpan() const final { return Geometry().Span; }
};
