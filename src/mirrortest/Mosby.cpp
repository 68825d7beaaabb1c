/*
 * Checks, traces and draws the line grid of a null test from the settings, and changes those
 * settings by key. MosbyProblem has to accept the data before a drawing, because the grid and line
 * formulas divide by values such as Lm and E1 without testing them. TraceMosbyLine then turns each
 * line into rounded strokes for one quadrant, which DrawMosbyTest repeats in the other three. The
 * window reads Cfg again at each stage, and its DrawPattern stores the grid diameter that
 * DrawTestInfo prints afterwards.
 */
#include "mirrortest/Mosby.h"

#include <cmath>

#include "analysis/frame/WindowDescriptor.h"
#include "base/FormatReal.h"
#include "core/CoreGlobals.h"
#include "core/Settings.h"
#include "graphics/GraphicsPrimitivesLibrary.h"

namespace {

constexpr double PatternRadius = 125;  // the grid's circle in world units

}  // namespace

TColor NullTestColor(uint8_t palette)
{
    switch (palette) {
    case 0: return RGB(0, 0, 255);
    case 1: return RGB(0, 128, 0);
    case 2: return RGB(255, 0, 0);
    default: return clBlack;
    }
}

uint8_t NextNullTestPalette(uint8_t palette)
{
    switch (palette) {
    case 0: return 1;
    case 1: return 2;
    case 2: return 6;
    case 6: return 0;
    default: return palette;
    }
}

// Repeated calls from 1 alternate: 1 - 0.5 = 0.5, then 0.5 - 0.5 = 0 becomes 1 again.
void DecreaseNullDistance(float& distance)
{
    distance -= 0.5f;
    if (distance <= 0) distance = 1;
}

std::string NullTestMirrorProblem(double d1, double f1, std::initializer_list<double> values)
{
    bool finite = std::isfinite(d1) && std::isfinite(f1);
    for (double v : values) finite = finite && std::isfinite(v);
    // This test must stay first: a NaN compares false with <= 0 and would pass both checks below.
    if (!finite) return "The mirror data are no numbers";
    if (d1 <= 0) return "The mirror diameter must be positive";
    if (f1 <= 0) return "The focal length must be positive";
    return {};
}

TMosbyData CurrentMosbyData() { return {Cfg.D1, Cfg.F1, Cfg.E1, Cfg.dFm, Cfg.dEm, Cfg.Lm}; }

TMosbyGrid MosbyGrid(const TMosbyData& m)
{
    TMosbyGrid grid;
    grid.R = 2 * m.F1;
    grid.Period = m.D1 / m.Lm;
    grid.G = m.dEm * m.D1 / (m.dEm + grid.R);
    grid.K = PatternRadius / grid.G;
    return grid;
}

// At this x MosbyRadius2 equals x^2, so y is 0 and the line begins on the axis. For b = 1, E1 = 1,
// dFm = 15, R = 1000 and Period = 30 it is -0.027 - 0.45 = -0.477 mm.
double MosbyLineStart(const TMosbyData& m, const TMosbyGrid& grid, int b)
{
    const double bg = b * grid.Period;
    return -(bg * bg * bg * m.E1) / (grid.R * grid.R) - bg * m.dFm / grid.R;
}

double MosbyRadius2(const TMosbyData& m, const TMosbyGrid& grid, int b, double x)
{
    const double bg = b * grid.Period;
    return -(grid.R * grid.R * x * x * x) / (bg * bg * bg * m.E1) - (grid.R * m.dFm * x * x) / (bg * bg * m.E1);
}

int64_t MosbyLinePassBound(const TMosbyData& m, const TMosbyGrid& grid, int b)
{
    // Q = x^2 (1 + (x0 - x) / a) >= x^2 below the start x0 (a > 0 on a
    // prolate mirror), so the line ends at the latest one step past -G.
    const double x0 = MosbyLineStart(m, grid, b);
    // Written as a negation so that a NaN start also returns here and never reaches the integer
    // conversion below.
    if (!(std::abs(x0) <= grid.G)) return 1;
    return static_cast<int64_t>((x0 + grid.G) / MosbyStep) + 3;
}

std::string MosbyProblem(const TMosbyData& m)
{
    std::string problem = NullTestMirrorProblem(m.D1, m.F1, {m.E1, m.dFm, m.dEm});
    if (!problem.empty()) return problem;
    if (m.E1 <= 0) return "The eccentricity must be positive";
    if (m.dEm <= 0) return "The distance from the eye must be positive";
    if (m.Lm <= 0 || m.Lm > MosbyMaxFringes) return "The number of fringes must be 1 to " + std::to_string(MosbyMaxFringes);
    // The grid is derived only now, when Lm and dEm are known to be positive, since it divides by
    // Lm and by G.
    const TMosbyGrid grid = MosbyGrid(m);
    if (!std::isfinite(grid.K) || grid.K <= 0) return "The mirror data are no numbers";
    int64_t passes = 0;
    for (int64_t b = 1; b <= int64_t{m.Lm} + 1; ++b) {
        if (!std::isfinite(MosbyLineStart(m, grid, static_cast<int>(b)))) return "The mirror data are no numbers";
        passes += MosbyLinePassBound(m, grid, static_cast<int>(b));
        // The sum runs over all Lm + 1 lines, because the budget is for the whole drawing and not
        // for one line.
        if (passes > MosbyPassBudget) return "Calculation does not converge";
    }
    return {};
}

TMosbyLine TraceMosbyLine(const TMosbyData& m, const TMosbyGrid& grid, int b)
{
    const double g2 = grid.G * grid.G;
    const int64_t bound = MosbyLinePassBound(m, grid, b);
    TMosbyLine line;
    line.StartX = MosbyLineStart(m, grid, b);
    double x = line.StartX, px = 0, py = 0;
    double q = 0;
    // The condition is tested after the body, so a line has at least one segment and the first
    // point beyond the circle is still recorded.
    do {
        q = MosbyRadius2(m, grid, b, x);
        // At the start q and x * x are equal but for rounding; the comparison keeps a slightly
        // negative difference out of the square root.
        const double y = x * x < q ? std::sqrt(q - x * x) : 0;
        double wx = std::nearbyint(grid.K * x);
        const double wy = std::nearbyint(grid.K * y);
        if (line.Passes == 0) px = wx, py = wy;
        // A line that starts outside the circle is one stroke on its edge.
        if (std::abs(px) > PatternRadius) {
            if (wx > 0) wx = px = PatternRadius;
            if (wx < 0) wx = px = -PatternRadius;
        }
        const TMosbySegment step{px, py, wx, wy};
        // At 34.2 units per millimetre a step moves x by only 0.0017 units, so hundreds of passes
        // in a row can round to the same stroke.
        if (line.Segments.empty() || !(line.Segments.back() == step)) line.Segments.push_back(step);
        px = wx;
        py = wy;
        line.EndX = x;
        x -= MosbyStep;
        ++line.Passes;
    } while (q <= g2 && line.Passes < bound);
    return line;
}

void DrawMosbyTest(TPantoGraph& plot, const TMosbyData& m, const TPatternPlace& at, TColor color)
{
    const TMosbyGrid grid = MosbyGrid(m);
    // Only the place's centre is used; G * K comes to 125 whatever the mirror, because K was
    // derived from G.
    plot.Circle(color, at.X0, at.Y0, std::nearbyint(grid.G * grid.K));
    plot.SetPenColor(color);
    const double cx = at.X0, cy = at.Y0;
    // The inner loop reads Segments directly from the returned line, which keeps that temporary
    // alive for the whole loop; an accessor returning a reference might not.
    for (int b = 1; b <= m.Lm + 1; ++b) {
        // The one-unit offsets of the end points belong to the pattern.
        for (const TMosbySegment& s : TraceMosbyLine(m, grid, b).Segments) {
            plot.MoveTo2D(cx + s.PX, cy + s.PY);
            plot.LineTo2D(cx + s.X, cy + s.Y + 1);
            plot.MoveTo2D(cx - s.PX, cy + s.PY);
            plot.LineTo2D(cx - s.X, cy + s.Y - 1);
            plot.MoveTo2D(cx + s.PX, cy - s.PY);
            plot.LineTo2D(cx + s.X, cy - s.Y + 1);
            plot.MoveTo2D(cx - s.PX, cy - s.PY);
            plot.LineTo2D(cx - s.X, cy - s.Y - 1);
        }
    }
}

TMosby::TMosby(TFrameHost& host) : TMirrorTestWindow(WindowDescriptorOf("TFrmMosby"), host) {}

TMirrorTestWindow::TInputs TMosby::Inputs() const
{
    // The mode is fixed at 0, so DrawThrough is not reached and ClearShift can stay empty.
    return {{Cfg.D1, Cfg.F1, Cfg.E1, static_cast<double>(Cfg.CO), 0}, 0, 0, 0, Globals.MosbyTitle, "Mosby Null Test", 95};
}

std::string TMosby::InputProblem(const TInputs&) const { return MosbyProblem(CurrentMosbyData()); }

void TMosby::DrawPattern(TPantoGraph& plot, const TInputs&, const TPatternPlace& at, double)
{
    const TMosbyData m = CurrentMosbyData();
    gridDiameter_ = MosbyGrid(m).G;
    Globals.PlotOrgX = static_cast<int32_t>(at.X0);
    Globals.PlotOrgY = static_cast<int32_t>(at.Y0);
    DrawMosbyTest(plot, m, at, NullTestColor(Cfg.MosbyPalette));
}

void TMosby::DrawTestInfo(TPantoGraph& info, const TInputs&)
{
    info.StrokeText("Distance inside Focus : " + FormatReal(8, 3, Cfg.dFm), clBlack, 350, 65, 6, 0);
    info.StrokeText("Distance from Eye     : " + FormatReal(8, 3, Cfg.dEm), clBlack, 350, 55, 6, 0);
    info.StrokeText("Number of Fringes     : " + FormatReal(8, 3, Cfg.Lm), clBlack, 350, 45, 6, 0);
    info.StrokeText("Grid Diameter         : " + FormatReal(8, 3, gridDiameter_), clBlack, 350, 35, 6, 0);
}

bool TMosby::HandleKey(TPlotKey key) { return MosbyKey(key); }

bool MosbyKey(TPlotKey key)
{
    switch (key) {
    case TPlotKey::Space: Cfg.MosbyPalette = NextNullTestPalette(Cfg.MosbyPalette); return true;
    // Steps of two keep an even count even until the limit: 18 goes to 20, then to 21.
    case TPlotKey::PageUp: Cfg.Lm = Cfg.Lm >= 19 ? 21 : Cfg.Lm + 2; return true;
    case TPlotKey::PageDown: Cfg.Lm = Cfg.Lm <= 5 ? 3 : Cfg.Lm - 2; return true;
    case TPlotKey::End: Cfg.dEm = 25; return true;
    // Home also resets E1 but leaves D1 and F1 alone, and its 5 fringes differ from the 9 of the
    // dialog's Restore.
    case TPlotKey::Home:
        Cfg.dFm = 15;
        Cfg.dEm = 25;
        Cfg.Lm = 5;
        Cfg.E1 = 1;
        Cfg.MosbyPalette = 6;
        return true;
    case TPlotKey::Left: DecreaseNullDistance(Cfg.dFm); return true;
    case TPlotKey::Right: Cfg.dFm += 0.5f; return true;
    case TPlotKey::Up: Cfg.dEm += 0.5f; return true;
    case TPlotKey::Down: DecreaseNullDistance(Cfg.dEm); return true;
    default: return false;
    }
}
