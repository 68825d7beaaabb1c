/*
 * Turns mouse events and values from the linked controls into changes of the axes, curves and
 * selection, then raises OnRepaint for the picture and OnOutputs for the read-outs. Moving the
 * mouse without a button picks the point near it through HitTest, and a later left click or drag
 * edits that stored selection, since MouseDown does no hit test of its own. Drags are measured
 * from the last mouse position, which MouseDown and MouseMove both record. The check lists belong
 * to the curves by position. Repaint stays silent until Loaded has run.
 */
#include "graphics/XYGraph.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/FormatReal.h"
#include "base/SameText.h"
#include "base/TextHelpers.h"
#include "base/UiServices.h"
#include "graphics/FloatFormat.h"

namespace {

// A read-out value: fixed with 7 significant digits and 3 decimals.
std::string OutValue(double v) { return Str32(FloatToStrFixed(v, 7, 3)); }

// Far outside any control: a hit test there finds nothing.
constexpr int FarAway = -100000;

}  // namespace

TCanvasFont GraphFont(const char* name, int size, bool bold, TColor color)
{
    TCanvasFont f;
    f.Name = name;
    f.Size = size;
    f.Bold = bold;
    f.Color = color;
    return f;
}

TCurve::TCurve() : LabelFont(GraphFont("small font", 7, false, clBlack)) {}

// The handlers capture this, so they are tied to this one object. A changed position setting also
// alters the room left for the axes, which is why Positions alone passes true.
TXYGraph::TXYGraph()
{
    XAxis.OnChange = [this] { PropertyChanged(false); };
    YAxis.OnChange = [this] { PropertyChanged(false); };
    Colors.OnChange = [this] { PropertyChanged(false); };
    Fonts.OnChange = [this] { PropertyChanged(false); };
    Positions.OnChange = [this] { PropertyChanged(true); };
    AxisLengthsFromSize();
}

// ---- lifecycle and properties ----

void TXYGraph::AxisLengthsFromSize()
{
    XAxis.SetLength(width_ - Positions.XAxisLeft() - Positions.XAxisRight());
    YAxis.SetLength(height_ - Positions.YAxisTop() - Positions.YAxisBottom());
}

// With positions true, setting the axis lengths raises each changed axis's own OnChange, which
// comes back here with false and so goes no deeper. Before Loaded only the lengths are kept up to
// date and nothing is painted.
void TXYGraph::PropertyChanged(bool positions)
{
    if (painting_) return;  // the paint itself sets the axis lengths
    if (positions) AxisLengthsFromSize();
    Ui().ProcessMessages();
    if (isLoaded_) Repaint();
}

// Only records the size: the axis lengths keep their old values here and no repaint is raised.
void TXYGraph::SetBounds(int width, int height)
{
    width_ = width;
    height_ = height;
    resized_ = true;
}

// Fixes the state that ResetView returns to. The mode is set while isLoaded_ is still false, so
// loading reports to the read-outs but raises no repaint.
void TXYGraph::Loaded()
{
    for (TAxis* a : {&XAxis, &YAxis}) {
        a->OrigMin = a->Min();
        a->OrigMax = a->Max();
        a->Recalc();
    }
    savedZoom_ = zoom_;
    SetMode(xyModeNone);
    isLoaded_ = true;
}

void TXYGraph::SetGraphTitle(const std::string& title)
{
    graphTitle_ = Str32(title);
    Repaint();
}

void TXYGraph::Repaint()
{
    if (isLoaded_ && OnRepaint) OnRepaint();
}

void TXYGraph::Outputs()
{
    if (OnOutputs) OnOutputs();
}

// ---- curves ----

bool TXYGraph::FindCurve(const std::string& name, int& index) const
{
    for (int i = 0; i < CurveCount(); ++i) {
        if (SameText(curves_[static_cast<size_t>(i)]->Name, name)) {
            index = i;
            return true;
        }
    }
    index = -1;
    return false;
}

int TXYGraph::AddCurve(const std::string& name, TColor color, uint8_t width, TPenStyle style, bool visible)
{
    std::string n = Str32(name);
    int found = 0;
    for (int k = 1; FindCurve(n, found); ++k) n = Str32(name + std::to_string(k));
    auto c = std::make_unique<TCurve>();
    c->Name = n;
    c->Color = color;
    c->Width = width;
    c->Style = style;
    c->Visible = visible;
    curves_.push_back(std::move(c));
    // Both lists grow at the end, as curves_ does, so item i stays the item of curve i. A new
    // curve starts unchecked for panning, so adding one never switches panning from the graph to
    // the curves.
    if (ViewListLinked) ViewList.push_back({n, visible});
    if (PanListLinked) PanList.push_back({n, false});
    if (ViewListLinked || PanListLinked) Outputs();
    return CurveCount() - 1;
}

void TXYGraph::DeleteCurve(int index)
{
    if (!ValidCurve(index)) return;
    curves_.erase(curves_.begin() + index);
    pointSelected_ = false;  // the selection may have been on it
    // Forgetting the reported point makes ReportSelection write the next hit in full, even if that
    // hit has the same two indices.
    shownCurve_ = shownPoint_ = -1;
}

void TXYGraph::AddPoint(int curve, double x, double y)
{
    if (ValidCurve(curve)) Curve(curve).Points.push_back({x, y});
}

// With a bad curve or point index, x and y keep the values the caller gave them.
void TXYGraph::GetPoint(int curve, int point, double& x, double& y) const
{
    if (!ValidCurve(curve)) return;
    const TCurve& c = Curve(curve);
    if (point < 0 || point >= static_cast<int>(c.Points.size())) return;
    const TXYPoint p = c.At(static_cast<size_t>(point));
    x = p.X;
    y = p.Y;
}

void TXYGraph::SetPoint(int curve, int point, double x, double y)
{
    if (!ValidCurve(curve)) return;
    TCurve& c = Curve(curve);
    if (point < 0 || point >= static_cast<int>(c.Points.size())) return;
    // The caller gives the position as shown, so the curve's offset is taken off before storing:
    // with an XOffset of 2, a point set to x = 5 is stored as 3. Nothing is repainted here;
    // MoveSelected and TypedValue do that themselves.
    c.Points[static_cast<size_t>(point)] = {x - c.XOffset, y - c.YOffset};
}

void TXYGraph::InsertPoint(int curve, int point, double x, double y)
{
    if (!ValidCurve(curve)) return;
    TCurve& c = Curve(curve);
    // Unlike the other point methods this accepts an index equal to the number of points, which
    // appends.
    if (point < 0 || point > static_cast<int>(c.Points.size())) return;
    c.Points.insert(c.Points.begin() + point, {x, y});
}

void TXYGraph::DeletePoint(int curve, int point)
{
    if (!ValidCurve(curve)) return;
    TCurve& c = Curve(curve);
    if (point < 0 || point >= static_cast<int>(c.Points.size())) return;
    c.Points.erase(c.Points.begin() + point);
}

void TXYGraph::SetXOffset(int curve, double value)
{
    if (!ValidCurve(curve)) return;
    Curve(curve).XOffset = value;
    Repaint();
}

void TXYGraph::SetYOffset(int curve, double value)
{
    if (!ValidCurve(curve)) return;
    Curve(curve).YOffset = value;
    Repaint();
}

double TXYGraph::GetXOffset(int curve) const { return ValidCurve(curve) ? Curve(curve).XOffset : 0; }
double TXYGraph::GetYOffset(int curve) const { return ValidCurve(curve) ? Curve(curve).YOffset : 0; }

// ---- view ----

void TXYGraph::SetZoom(double z)
{
    // With MaxZoom at 5 the accepted range is 0.2 to 5. The test is written as a negated "inside"
    // so that a NaN, which fails every comparison, is refused as well.
    if (!(z >= 1 / MaxZoom && z <= MaxZoom)) return;
    zoom_ = z;
    XAxis.ZoomBy(z);
    YAxis.ZoomBy(z);
    Repaint();
}

void TXYGraph::ResetView()
{
    // The axes must go back to their original ranges first, because SetZoom scales whatever range
    // is present and would otherwise add to the zoom already made with the mouse.
    XAxis.Reset();
    YAxis.Reset();
    SetZoom(savedZoom_);
    Repaint();
}

void TXYGraph::SetMode(uint8_t mode)
{
    editMode_ = mode;
    CheckedMode = mode;
    Outputs();
}

TRect TXYGraph::PlotArea() const
{
    return {Positions.XAxisLeft(), Positions.YAxisTop(), width_ - Positions.XAxisRight(),
            height_ - Positions.YAxisBottom()};
}

int TXYGraph::XToPixel(double x) const { return Positions.XAxisLeft() + XAxis.ValueToPixel(x); }

// Axis pixels count upward from the lower end of the axis, control pixels downward from the top.
// With a height of 300 and a bottom margin of 40, axis pixel 100 is control pixel 160, and
// YValueAt takes 160 back to 100.
int TXYGraph::YToPixel(double y) const { return height_ - Positions.YAxisBottom() - YAxis.ValueToPixel(y); }

double TXYGraph::XValueAt(int x) const { return XAxis.PixelToValue(x - Positions.XAxisLeft()); }

double TXYGraph::YValueAt(int y) const { return YAxis.PixelToValue(height_ - y - Positions.YAxisBottom()); }

// ---- selection mark and read-outs ----

TXYSelectionMark TXYGraph::CurrentMark() const
{
    // In cursor mode selX_ and selY_ hold the reference position instead of a point, so the mark
    // is shown there without a selection. The pixels are computed from the values on each call and
    // therefore follow pan and zoom.
    return {pointSelected_ || editMode_ == xyModeCursor, XToPixel(selX_), YToPixel(selY_), editMode_ == xyModeCursor};
}

void TXYGraph::UpdateMark()
{
    Mark = CurrentMark();
    Outputs();
}

void TXYGraph::HideMark()
{
    Mark.Shown = false;
    Outputs();
}

void TXYGraph::EnableOutputs(bool on)
{
    Readout.OutputsEnabled = on;
    Outputs();
}

void TXYGraph::ShowMousePosition(int x, int y)
{
    Readout.Mode = editMode_ == xyModeCursor ? "Mouse: Cursor" : "Mouse: Position";
    Readout.XOut = OutValue(XValueAt(x));
    Readout.YOut = OutValue(YValueAt(y));
    Outputs();
}

void TXYGraph::ShowCursorDelta(int x, int y)
{
    Readout.XOut = OutValue(XValueAt(x) - selX_);
    Readout.YOut = OutValue(YValueAt(y) - selY_);
    Outputs();
}

// Searches the visible curves for a point within 10 pixels of the mouse on both axes, with the
// tolerance converted to axis units so that it looks the same at every zoom. Holding Shift keeps
// an existing selection by skipping the search, which lets the mouse leave the point without
// losing it.
void TXYGraph::HitTest(int x, int y)
{
    HideMark();
    if (!(shiftDown_ && pointSelected_)) {
        const double mx = XValueAt(x), my = YValueAt(y);
        const double tx = 10 * XAxis.UnitsPerPixel, ty = 10 * YAxis.UnitsPerPixel;
        pointSelected_ = false;
        for (int c = 0; c < CurveCount(); ++c) {
            const TCurve& curve = Curve(c);
            if (!curve.Visible) continue;
            for (size_t i = 0; i < curve.Points.size(); ++i) {
                const TXYPoint p = curve.At(i);
                const bool inX = std::fabs(mx - p.X) < tx, inY = std::fabs(my - p.Y) < ty;
                // The first candidate must be inside both tolerances. After that a point takes
                // over if it is nearer on one axis and still inside the tolerance on the other, so
                // the selection stays within both.
                const bool take = !pointSelected_ ? inX && inY
                                                  : (std::fabs(mx - selX_) > std::fabs(mx - p.X) && inY) ||
                                                        (std::fabs(my - p.Y) < std::fabs(my - selY_) && inX);
                if (!take) continue;
                pointSelected_ = true;
                selCurve_ = c;
                selPoint_ = static_cast<int>(i);
                selX_ = p.X;
                selY_ = p.Y;
            }
        }
    }
    if (pointSelected_) UpdateMark();
    ReportSelection();
}

void TXYGraph::ReportSelection()
{
    if (!pointSelected_) {
        Readout.Curve.clear();
        Readout.Item.clear();
        Readout.Color = Colors.GraphBkGnd();
        Readout.Angle.clear();
        shownCurve_ = shownPoint_ = -1;
        Outputs();
        return;
    }
    // Mouse moves over the same point stop here, which saves rewriting the read-outs and raising
    // OnOutputs again.
    if (selCurve_ == shownCurve_ && selPoint_ == shownPoint_) return;
    const TCurve& c = Curve(selCurve_);
    Readout.XOut = OutValue(selX_);
    Readout.YOut = OutValue(selY_);
    Readout.Curve = c.Name;
    Readout.Item = std::to_string(selPoint_);
    Readout.Color = c.Color;
    if (AngleLinked && static_cast<size_t>(selPoint_) + 1 < c.Points.size()) {
        const TXYPoint next = c.At(static_cast<size_t>(selPoint_) + 1);
        const double dx = next.X - selX_, dy = next.Y - selY_;
        // Dividing by the absolute dx keeps the angle between -90 and 90 degrees with the sign of
        // dy, whichever way the curve runs: dx = -1 and dy = 1 give 45.
        const double angle = dx == 0 ? 0 : std::atan(dy / std::fabs(dx)) * 180 / std::numbers::pi;
        Readout.Angle = OutValue(angle);
    }
    shownCurve_ = selCurve_;
    shownPoint_ = selPoint_;
    Outputs();
}

// ---- mouse ----

void TXYGraph::Pan(int dx, int dy)
{
    // Curves are panned by changing their offsets in axis units, leaving the axes alone. The y
    // part is subtracted because control pixels grow downward. After the loop the read-outs hold
    // the offsets of the last curve moved.
    if (panCurves_) {
        Readout.Mode = "Pan: Curves";
        EnableOutputs(true);
        for (size_t i = 0; i < PanList.size() && i < curves_.size(); ++i) {
            TCurve& c = *curves_[i];
            if (!PanList[i].Checked || !c.Visible) continue;
            SetXOffset(static_cast<int>(i), c.XOffset + dx * XAxis.UnitsPerPixel);
            SetYOffset(static_cast<int>(i), c.YOffset - dy * YAxis.UnitsPerPixel);
            Readout.XOut = OutValue(c.XOffset);
            Readout.YOut = OutValue(c.YOffset);
        }
        Outputs();
        return;
    }
    Readout.Mode = "Pan: Graph";
    EnableOutputs(false);
    // Panning the graph only collects pixels in PanOffset; the axis range itself moves when
    // NormalizePan turns them into whole main steps.
    XAxis.PanOffset += dx;
    YAxis.PanOffset -= dy;
    Repaint();
}

void TXYGraph::ZoomDrag(int dx, int dy)
{
    // Original range divided by present range: 0 to 10 narrowed to 0 to 5 gives 2, so values above
    // 1 mean zoomed in. An empty range counts as 1 to avoid dividing by zero.
    const auto magnification = [](const TAxis& a) {
        const double range = a.Max() - a.Min();
        return range == 0 ? 1.0 : (a.OrigMax - a.OrigMin) / range;
    };
    const double gx = magnification(XAxis), gy = magnification(YAxis);
    // Only the direction of the drag counts, not its length: each mouse move is one small step.
    // Right and up narrow the range, left and down widen it, and no movement gives 1, which the
    // limit test below rejects.
    const double rx = dx > 0 ? 0.98 : (dx < 0 ? 1.02 : 1);
    const double ry = dy > 0 ? 1.02 : (dy < 0 ? 0.98 : 1);
    // The limit applies only in the direction of travel, so a view at or past one limit can still
    // be zoomed back.
    const auto allowed = [this](double r, double g) { return (r < 1 && g < MaxZoom) || (r > 1 && g > 1 / MaxZoom); };
    if (AspectZoom) {
        Readout.Mode = "Zoom: Aspect";
        Readout.XOut = Readout.YOut = OutValue(gx);
        Outputs();
        if (allowed(rx, gx)) {
            XAxis.ZoomBy(rx);
            YAxis.ZoomBy(rx);
            Repaint();
        }
        return;
    }
    Readout.Mode = "Zoom: Free";
    Readout.XOut = OutValue(gx);
    Readout.YOut = OutValue(gy);
    Outputs();
    if (allowed(rx, gx)) XAxis.ZoomBy(rx);
    if (allowed(ry, gy)) YAxis.ZoomBy(ry);
    Repaint();
}

void TXYGraph::MoveSelected(int dx, int dy)
{
    if (!pointSelected_) return;
    selX_ += dx * XAxis.UnitsPerPixel;
    selY_ -= dy * YAxis.UnitsPerPixel;
    SetPoint(selCurve_, selPoint_, selX_, selY_);
    Readout.XOut = OutValue(selX_);
    Readout.YOut = OutValue(selY_);
    Readout.Mode = "Edit: Move";
    Outputs();
    Repaint();
}

// Moves the centre to the given values in ten equal steps, repainting after each: from 5 to 8 it
// passes 5.3, 5.6 and so on. The start is read once, before the loop, because CenterAt changes the
// centre that the steps are measured from.
void TXYGraph::RecentreAnimated(double mx, double my)
{
    const double cx = XAxis.Centre(), cy = YAxis.Centre();
    const double bx = std::fabs(cx - mx) / 10, by = std::fabs(cy - my) / 10;
    const double sx = mx < cx ? -1 : 1, sy = my < cy ? -1 : 1;
    for (int i = 1; i <= 10; ++i) {
        XAxis.CenterAt(cx + sx * i * bx);
        YAxis.CenterAt(cy + sy * i * by);
        Repaint();
    }
    // No zoom takes place with zero movement; the call shows the magnification and the zoom mode
    // in the read-outs.
    ZoomDrag(0, 0);
}

// The general read-out is written before the switch so that the edit modes can overwrite it.
// Pan(0, 0) moves nothing and only sets the mode text and the enabled state.
void TXYGraph::MouseDown(TXYMouseButton button, int x, int y, const TXYMouseState& state)
{
    lastMouseX_ = x;
    lastMouseY_ = y;
    shiftDown_ = state.Shift;
    const double mx = XValueAt(x), my = YValueAt(y);
    if (button == TXYMouseButton::Right) {
        RecentreAnimated(mx, my);
        return;
    }
    if (button != TXYMouseButton::Left) return;
    if (pointSelected_) ShowMousePosition(x, y);
    else Pan(0, 0);
    switch (editMode_) {
    case xyModeMove: MoveSelected(0, 0); break;
    case xyModeInsert:
        if (pointSelected_) {
            // The new point goes in front of the selected one and takes over its index.
            InsertPoint(selCurve_, selPoint_, mx, my);
            Repaint();
        }
        break;
    case xyModeDelete:
        if (pointSelected_) {
            DeletePoint(selCurve_, selPoint_);
            // The selected point is gone: a second click must not take the
            // point that moved into its place.
            pointSelected_ = false;
            shownCurve_ = shownPoint_ = -1;
            HideMark();
            Repaint();
        }
        break;
    case xyModeCursor:
        HideMark();
        Readout.Mode = "Mouse: Cursor";
        Readout.XOut = Readout.YOut = OutValue(0);
        // The click position becomes the zero for ShowCursorDelta. With no point selected,
        // dragging in cursor mode pans as well.
        pointSelected_ = false;
        selX_ = mx;
        selY_ = my;
        UpdateMark();
        break;
    default: break;
    }
}

// A held button decides first, then the edit mode. On a left drag the view or the checked curves
// pan unless a point is selected, so in move mode the same drag either moves the point or pans.
void TXYGraph::MouseMove(int x, int y, const TXYMouseState& state)
{
    const int dx = x - lastMouseX_, dy = y - lastMouseY_;
    shiftDown_ = state.Shift;
    if (state.Left) {
        if (!pointSelected_) Pan(dx, dy);
        if (editMode_ == xyModeMove) MoveSelected(dx, dy);
        else if (editMode_ == xyModeCursor) ShowCursorDelta(x, y);
    } else if (state.Right) {
        ZoomDrag(dx, dy);
    } else if (editMode_ >= xyModeMove && editMode_ <= xyModeDelete) {
        HitTest(x, y);
    } else if (editMode_ == xyModeCursor) {
        ShowCursorDelta(x, y);
    } else if (shownPoint_ != -1) {
        // Outside the edit modes a point reported earlier is cleared by a test that finds nothing.
        // This resets shownPoint_, so later moves show the plain mouse position, unless Shift
        // keeps the selection.
        HitTest(FarAway, FarAway);
    } else if (!pointSelected_) {
        ShowMousePosition(x, y);
    }
    // Runs last because Pan may have just disabled the fields. Curve panning has priority over
    // move mode, which enables them only while there is a point to move.
    if (panCurves_) EnableOutputs(true);
    else if (editMode_ == xyModeMove) EnableOutputs(pointSelected_);
    lastMouseX_ = x;
    lastMouseY_ = y;
}

// ---- linked controls ----

void TXYGraph::TypedValue(const std::string& typed, bool isX)
{
    std::string text = Str32(typed);
    const size_t comma = text.find(',');
    // Accepts a decimal comma: "1,5" is read as 1.5. Text that is empty or not a number is ignored
    // without any change.
    if (comma != std::string::npos) text[comma] = '.';
    text = Trim(text);
    if (text.empty() || !IsNumericVariant(text)) return;
    const double v = StrToDouble(text);
    if (editMode_ == xyModeMove && pointSelected_) {
        (isX ? selX_ : selY_) = v;
        SetPoint(selCurve_, selPoint_, selX_, selY_);
        Readout.XOut = OutValue(selX_);
        Readout.YOut = OutValue(selY_);
        Outputs();
        UpdateMark();
        Repaint();
    }
    // The typed value replaces the offset of each checked, visible curve; it is not added to it.
    // The double bound allows for lists that are not linked and so stay shorter than the curves.
    for (size_t i = 0; i < PanList.size() && i < curves_.size(); ++i) {
        if (!PanList[i].Checked || !curves_[i]->Visible) continue;
        if (isX) SetXOffset(static_cast<int>(i), v);
        else SetYOffset(static_cast<int>(i), v);
        Readout.XOut = OutValue(curves_[i]->XOffset);
        Readout.YOut = OutValue(curves_[i]->YOffset);
        Outputs();
    }
}

void TXYGraph::XInExit(const std::string& text) { TypedValue(text, true); }
void TXYGraph::YInExit(const std::string& text) { TypedValue(text, false); }

// Selection, reported point and mark are dropped together with the curves, since their indices
// would otherwise point into an empty list when ResetView repaints.
void TXYGraph::ClearClick()
{
    curves_.clear();
    HintLines.clear();
    HintVisible = false;
    HintPanelChecked = false;
    graphTitle_ = "Graph-Title";
    ViewList.clear();
    PanList.clear();
    panCurves_ = false;
    pointSelected_ = false;
    shownCurve_ = shownPoint_ = -1;
    Mark.Shown = false;
    Outputs();
    ResetView();
    Ui().ProcessMessages();
    Repaint();
}

void TXYGraph::ModeRadioClick(uint8_t mode)
{
    editMode_ = mode;
    CheckedMode = mode;
    // The value fields open for typing in move mode only; this call also raises OnOutputs for the
    // new mode.
    EnableOutputs(mode == xyModeMove);
}

void TXYGraph::MainGridClick(bool checked)
{
    // No repaint is needed here: each setter raises the axis's OnChange, which leads to
    // PropertyChanged.
    XAxis.SetShowMainGrid(checked);
    YAxis.SetShowMainGrid(checked);
}

void TXYGraph::SubGridClick(bool checked)
{
    XAxis.SetShowSubGrid(checked);
    YAxis.SetShowSubGrid(checked);
}

void TXYGraph::HintPanelClick(bool checked)
{
    HintPanelChecked = checked;
    HintVisible = checked;
    Outputs();
}

void TXYGraph::ViewListCheck(int item, bool checked)
{
    if (item < 0 || item >= static_cast<int>(ViewList.size())) return;
    ViewList[static_cast<size_t>(item)].Checked = checked;
    // The whole list is applied again, not just the clicked item, so the visible flags match the
    // list for as many entries as both have.
    for (size_t i = 0; i < ViewList.size() && i < curves_.size(); ++i) curves_[i]->Visible = ViewList[i].Checked;
    Outputs();
    Repaint();
}

void TXYGraph::PanListCheck(int item, bool checked)
{
    if (item < 0 || item >= static_cast<int>(PanList.size())) return;
    PanList[static_cast<size_t>(item)].Checked = checked;
    // One checked item is enough to make Pan move curves instead of the graph, and unchecking the
    // last one switches back.
    panCurves_ = std::any_of(PanList.begin(), PanList.end(), [](const TXYCheckItem& i) { return i.Checked; });
    // In move mode the enabled state is left alone, as MouseMove sets it there.
    if (editMode_ != xyModeMove) EnableOutputs(panCurves_);
    else Outputs();
}
