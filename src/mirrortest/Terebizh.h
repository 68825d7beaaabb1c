#pragma once
// The Terebizh null test: a target of concentric rings to print at its true
// scale and place dFt inside the focus of a concave conic mirror. The zone
// at height v R of the mirror (v = zone height / R) is seen on the ring of
// radius rho(v) = v (v^2 R E1 + dFt); the target holds the mirror's edge
// and ten pairs of rings at 100 and 99 %, 91 and 89 %, ... 11 and 9 % of
// the mirror's radius, which a perfect mirror shows as evenly spaced zones.
// The edge ring is drawn at radius 125 in the picture area.
#include <string>
#include <vector>

#include "mirrortest/MirrorTestWindow.h"

// The Terebizh settings at a drawing.
struct TTerebizhData {
    double D1 = 0, F1 = 0, E1 = 0;
    double dFt = 0;  // the target's distance inside the focus
};
TTerebizhData CurrentTerebizhData();

// rho(v) in millimetres of the target, R = 2 F1.
double TerebizhRingRadius(const TTerebizhData& t, double v);
// k = 125 / rho(h / R): world units per millimetre of the target.
double TerebizhScale(const TTerebizhData& t);

// Why the target cannot be drawn: the mirror data, or an edge ring without
// a positive radius (no scale); empty when it can.
std::string TerebizhProblem(const TTerebizhData& t);

// The zone heights of the ring pairs in percent of the mirror's radius, in
// drawing order: 100, 99, 91, 89, 81, 79, ... 11, 9.
std::vector<int> TerebizhZones();
// The rings' radii in world units, round(k rho(v)) of each zone, in that order.
std::vector<double> TerebizhRings(const TTerebizhData& t);

// The edge ring and the zone rings around the place's centre in the colour
// (data that TerebizhProblem accepts).
void DrawTerebizhTest(TPantoGraph& plot, const TTerebizhData& t, const TPatternPlace& at, TColor color);

class TTerebizh : public TMirrorTestWindow {
public:
    explicit TTerebizh(TFrameHost& host);

protected:
    TInputs Inputs() const override;
    std::string InputProblem(const TInputs& in) const override;
    void DrawPattern(TPantoGraph& plot, const TInputs& in, const TPatternPlace& at, double shift) override;
    void DrawMirrorInfo(TPantoGraph& info, const TInputs& in) const override;
    void DrawTestInfo(TPantoGraph&, const TInputs&) override {}
    void ClearShift() override {}
    bool HandleKey(TPlotKey key) override;
};

// The keys of the Terebizh window on the settings; true when the picture
// is to be drawn again.
bool TerebizhKey(TPlotKey key);
