#pragma once
// TXYGraph, the X-Y graph panel: any number of curves over two scaled axes
// with ticks, labels and grid; the user pans the view or single curves,
// zooms by dragging, re-centres the view with an animation, reads
// coordinates and moves, inserts and deletes points with the mouse.
//
// This class is the whole panel without a widget: the widget over it
// (graphics/ui/XYGraphWidget) hands it the mouse events and the typed or
// clicked values of the outside controls linked to it, paints it on an
// off-screen picture of the control's size through Paint, draws the
// selection mark over the copied picture with PaintSelectionMark (erasing
// the mark is copying the picture again), and shows the read-outs.
//
// Control pixels: x to the right, y downward, (0, 0) the top-left corner.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Color.h"
#include "graphics/DeviceCanvas.h"
#include "graphics/XYGraphAxis.h"
#include "graphics/XYGraphCurve.h"
#include "graphics/XYGraphProps.h"

// Edit modes.
inline constexpr uint8_t xyModeNone = 0;
inline constexpr uint8_t xyModeMove = 1;
inline constexpr uint8_t xyModeInsert = 2;
inline constexpr uint8_t xyModeDelete = 3;
inline constexpr uint8_t xyModeCursor = 4;

// What the graph writes into the read-out controls linked to it.
struct TXYGraphReadout {
    std::string XOut, YOut;  // values, fixed with 7 significant digits and 3 decimals
    std::string Mode;        // "Pan: Graph", "Zoom: Aspect", "Edit: Move", ...
    std::string Curve;       // name of the curve under the mouse
    std::string Item;        // index of the point under the mouse
    std::string Angle;       // slope to the next point, degrees
    TColor Color = clBlack;  // the colour of the Color control
    bool OutputsEnabled = true;  // enabled state of XOut and YOut
};

// An item of the view or pan check-list box: one per curve, in curve order.
struct TXYCheckItem {
    std::string Name;
    bool Checked = false;
};

// The selection mark: a 7 x 7 frame, or a diagonal cross in cursor mode,
// centred on a pixel of the control.
struct TXYSelectionMark {
    bool Shown = false;
    int X = 0, Y = 0;
    bool Cross = false;
};

enum class TXYMouseButton : uint8_t { Left, Right, Middle };

struct TXYMouseState {
    bool Left = false, Right = false, Middle = false;  // buttons held
    bool Shift = false;
};

class TXYGraph {
public:
    // A panel of 400 x 300 pixels with the default properties; painting
    // starts once Loaded has run.
    TXYGraph();
    TXYGraph(const TXYGraph&) = delete;
    TXYGraph& operator=(const TXYGraph&) = delete;

    TAxis XAxis{"X-Axis-Title"};
    TAxis YAxis{"Y-Axis-Title"};
    TColors Colors;
    TPositions Positions;
    TFonts Fonts;

    // Raised whenever the picture must be painted again, at once (the
    // re-centring animation shows every step).
    std::function<void()> OnRepaint;
    // Raised when the read-outs, the check lists, the mode, the hint panel
    // or the selection mark changed.
    std::function<void()> OnOutputs;

    // The outside controls that are linked (the graph reports into what exists).
    bool AngleLinked = false;
    bool ViewListLinked = false;
    bool PanListLinked = false;

    TXYGraphReadout Readout;
    std::vector<TXYCheckItem> ViewList, PanList;
    int CheckedMode = 0;           // the linked radio button of the edit mode
    bool HintPanelChecked = true;  // the linked hint panel check box
    std::vector<std::string> HintLines;  // up to ten lines of the hint panel
    bool HintVisible = true;
    TXYSelectionMark Mark;

    // Size and lifecycle.
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetBounds(int width, int height);
    // Loading finished: the ranges become the originals, the zoom the saved
    // zoom, the mode 0; painting is allowed from now on.
    void Loaded();
    bool IsLoaded() const { return isLoaded_; }

    const std::string& GraphTitle() const { return graphTitle_; }
    void SetGraphTitle(const std::string& title);

    // Curves; an index out of range does nothing (getters give 0).
    int CurveCount() const { return static_cast<int>(curves_.size()); }
    const TCurve& Curve(int index) const { return *curves_[static_cast<size_t>(index)]; }
    TCurve& Curve(int index) { return *curves_[static_cast<size_t>(index)]; }
    int AddCurve(const std::string& name, TColor color, uint8_t width, TPenStyle style, bool visible);
    void DeleteCurve(int index);
    bool FindCurve(const std::string& name, int& index) const;
    void AddPoint(int curve, double x, double y);
    void GetPoint(int curve, int point, double& x, double& y) const;
    void SetPoint(int curve, int point, double x, double y);
    void InsertPoint(int curve, int point, double x, double y);
    void DeletePoint(int curve, int point);
    void SetXOffset(int curve, double value);
    void SetYOffset(int curve, double value);
    double GetXOffset(int curve) const;
    double GetYOffset(int curve) const;

    // View.
    double Zoom() const { return zoom_; }
    double MaxZoom = 5.0;  // magnification limit of the mouse zoom
    bool AspectZoom = true;
    bool PanCurves() const { return panCurves_; }
    void SetZoom(double z);
    void ResetView();
    uint8_t EditMode() const { return editMode_; }
    void SetMode(uint8_t mode);

    // Control pixel of a value of either axis.
    int XToPixel(double x) const;
    int YToPixel(double y) const;
    // Axis values under a control pixel.
    double XValueAt(int x) const;
    double YValueAt(int y) const;

    // The whole control on a canvas of Width() x Height() (the off-screen picture).
    void Paint(DeviceCanvas& canvas);
    // The selection mark over the copied picture, clipped to the plot area.
    void PaintSelectionMark(DeviceCanvas& screen) const;

    // Mouse.
    void MouseDown(TXYMouseButton button, int x, int y, const TXYMouseState& state);
    void MouseMove(int x, int y, const TXYMouseState& state);
    void DoubleClick() { ResetView(); }

    // The linked outside controls.
    void XInExit(const std::string& text);
    void YInExit(const std::string& text);
    void ClearClick();
    void ResetClick() { ResetView(); }
    void ModeRadioClick(uint8_t mode);
    void AspectRatioClick(bool checked) { AspectZoom = checked; }
    void MainGridClick(bool checked);
    void SubGridClick(bool checked);
    void HintPanelClick(bool checked);
    void ViewListCheck(int item, bool checked);
    void PanListCheck(int item, bool checked);

    // State of the last mouse events, for tests and the widget.
    bool PointSelected() const { return pointSelected_; }
    int SelCurve() const { return selCurve_; }
    int SelPoint() const { return selPoint_; }
    double SelX() const { return selX_; }
    double SelY() const { return selY_; }

private:
    bool ValidCurve(int index) const { return index >= 0 && index < CurveCount(); }
    void PropertyChanged(bool positions);
    void AxisLengthsFromSize();
    void Repaint();
    void Outputs();
    // Plot area: left, top, right, bottom (inclusive) in control pixels.
    TRect PlotArea() const;

    void PaintXAxis(DeviceCanvas& c);
    void PaintYAxis(DeviceCanvas& c);
    void PaintCurve(DeviceCanvas& c, const TCurve& curve);

    void HitTest(int x, int y);
    void ReportSelection();
    void Pan(int dx, int dy);
    void ZoomDrag(int dx, int dy);
    void ShowMousePosition(int x, int y);
    void ShowCursorDelta(int x, int y);
    void MoveSelected(int dx, int dy);
    void RecentreAnimated(double mx, double my);
    void TypedValue(const std::string& text, bool isX);
    void EnableOutputs(bool on);
    // The mark of the present selection (or cursor reference).
    TXYSelectionMark CurrentMark() const;
    void UpdateMark();
    void HideMark();

    int width_ = 400, height_ = 300;
    std::string graphTitle_ = "Graph-Title";
    std::vector<std::unique_ptr<TCurve>> curves_;
    uint8_t editMode_ = 0;
    double zoom_ = 1.0;
    double savedZoom_ = 1.0;
    int lastMouseX_ = 0, lastMouseY_ = 0;
    bool pointSelected_ = false;
    int selCurve_ = 0, shownCurve_ = -1;
    int selPoint_ = -1, shownPoint_ = -1;
    double selX_ = 0, selY_ = 0;
    bool isLoaded_ = false;
    bool resized_ = false;
    bool shiftDown_ = false;
    bool panCurves_ = false;
    bool painting_ = false;
};
