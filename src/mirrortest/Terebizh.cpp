/*
 * Computes the ring radii of the target from the mirror settings, draws them as circles and
 * handles the window's keys. One scale factor places the ring of the mirror's edge at EdgeRadius,
 * and the same factor then sizes the other rings. Data must pass TerebizhProblem before it is
 * drawn, since the drawing does not test the scale again. The keys change only Cfg, which the
 * window reads afresh for the check and for the drawing.
 */
#include "mirrortest/Terebizh.h"

#include <cmath>

#include "analysis/frame/WindowDescriptor.h"
#include "base/FormatReal.h"
#include "core/CoreGlobals.h"
#include "core/Settings.h"
#include "graphics/GraphicsPrimitivesLibrary.h"
#include "mirrortest/Mosby.h"

namespace {

constexpr double EdgeRadius = 125;  // the mirror's edge ring in world units
constexpr int RingPairs = 10;  // printed as the number of fringes

// v of a zone at p percent of the mirror's radius.
double ZoneFraction(const TTerebizhData& t, double percent) { return percent * 0.01 * (t.D1 * 0.5) / (2 * t.F1); }

}  // namespace

TTerebizhData CurrentTerebizhData() { return {Cfg.D1, Cfg.F1, Cfg.E1, Cfg.dFt}; }

// For D1 = 200, F1 = 1200, E1 = 1 and dFt = 25 the edge has v = 100 / 2400 = 0.0417, which gives
// 0.0417 * (4.17 + 25) = 1.215 mm.
double TerebizhRingRadius(const TTerebizhData& t, double v) { return v * (v * v * (2 * t.F1) * t.E1 + t.dFt); }

// An edge ring of 1.215 mm gives a factor of about 102.9.
double TerebizhScale(const TTerebizhData& t) { return EdgeRadius / TerebizhRingRadius(t, ZoneFraction(t, 100)); }

std::string TerebizhProblem(const TTerebizhData& t)
{
    std::string problem = NullTestMirrorProblem(t.D1, t.F1, {t.E1, t.dFt});
    if (!problem.empty()) return problem;
    const double k = TerebizhScale(t);
    // A negative dFt can cancel the conic term, which makes the factor infinite, or outweigh it,
    // which makes it negative.
    if (!std::isfinite(k) || k <= 0) return "The mirror's edge ring has no size on the target";
    return {};
}

std::vector<int> TerebizhZones()
{
    // After the edge pair each pair lies 10 % further in: its outer ring
    // 2 % outside its inner one.
    std::vector<int> zones{100, 99};
    // Nine passes, from 89 down to 9, make ten pairs with the edge pair. RingPairs states that
    // number separately and has to be changed along with this loop.
    for (int inner = 89; inner >= 9; inner -= 10) {
        zones.push_back(inner + 2);
        zones.push_back(inner);
    }
    return zones;
}

std::vector<double> TerebizhRings(const TTerebizhData& t)
{
    const double k = TerebizhScale(t);
    std::vector<double> rings;
    // Radii are rounded to whole world units after scaling: with the data of the example above,
    // the 89 % zone comes to 107.9 and is drawn at 108.
    for (int p : TerebizhZones()) rings.push_back(std::nearbyint(k * TerebizhRingRadius(t, ZoneFraction(t, p))));
    return rings;
}

void DrawTerebizhTest(TPantoGraph& plot, const TTerebizhData& t, const TPatternPlace& at, TColor color)
{
    plot.Circle(color, at.X0, at.Y0, EdgeRadius);
    for (double radius : TerebizhRings(t)) plot.Circle(color, at.X0, at.Y0, radius);
}

TTerebizh::TTerebizh(TFrameHost& host) : TMirrorTestWindow(WindowDescriptorOf("TFrmTerebizh"), host) {}

TMirrorTestWindow::TInputs TTerebizh::Inputs() const
{
    // The target distance is not part of these inputs; the check, the pattern and the mirror text
    // each take dFt from Cfg.
    return {{Cfg.D1, Cfg.F1, Cfg.E1, 0, 0}, 0, 0, 0, Globals.TerebizhTitle, "Terebizh Null Test", 100};
}

std::string TTerebizh::InputProblem(const TInputs&) const { return TerebizhProblem(CurrentTerebizhData()); }

void TTerebizh::DrawPattern(TPantoGraph& plot, const TInputs&, const TPatternPlace& at, double)
{
    // The stored origin is cut to whole units, while the circles keep the exact centre.
    Globals.PlotOrgX = static_cast<int32_t>(at.X0);
    Globals.PlotOrgY = static_cast<int32_t>(at.Y0);
    DrawTerebizhTest(plot, CurrentTerebizhData(), at, NullTestColor(Cfg.TerebizhPalette));
}

void TTerebizh::DrawMirrorInfo(TPantoGraph& info, const TInputs& in) const
{
    info.StrokeText(in.Title, clBlack, 10, 85, 7, 0);
    info.StrokeText("Mirror Diameter       : " + FormatReal(8, 2, in.Mirror.D1), clBlack, 10, 65, 6, 0);
    info.StrokeText("Radius of Curvature   : " + FormatReal(8, 2, 2 * in.Mirror.F1), clBlack, 10, 55, 6, 0);
    info.StrokeText("Mirror Eccentriccity  : " + FormatReal(8, 3, in.Mirror.E1), clBlack, 10, 45, 6, 0);
    info.StrokeText("Distance inside Focus : " + FormatReal(8, 3, Cfg.dFt), clBlack, 10, 35, 6, 0);
    info.StrokeText("Number of Fringes     : " + FormatReal(4, 0, RingPairs), clBlack, 10, 25, 6, 0);
    info.StrokeText("All Lengths are in [mm]", clBlack, 10, 5, 6, 0);
}

bool TTerebizh::HandleKey(TPlotKey key) { return TerebizhKey(key); }

bool TerebizhKey(TPlotKey key)
{
    switch (key) {
    case TPlotKey::Space: Cfg.TerebizhPalette = NextNullTestPalette(Cfg.TerebizhPalette); return true;
    // Diameter and focal length stay as they are. Cfg.E1 is also the eccentricity that the
    // simulated test dialogs load and store, so Home changes it for them too.
    case TPlotKey::Home:
        Cfg.dFt = 25;
        Cfg.E1 = 1;
        Cfg.TerebizhPalette = 6;
        return true;
    case TPlotKey::Left: DecreaseNullDistance(Cfg.dFt); return true;
    case TPlotKey::Right: Cfg.dFt += 0.5f; return true;
    default: return false;
    }
}
