/*
 * Turns the current settings into the values the reductions compute with, and names the first
 * setting that rules a reduction out. CurrentMirror checks nothing itself, so MirrorDataProblem
 * should come back empty before its result is used.
 */
#include "mirrortest/MirrorSpec.h"

#include <cmath>

#include "core/CoreGlobals.h"
#include "core/Settings.h"

namespace {

bool Usable(float v) { return std::isfinite(v) && v > 0; }

}  // namespace

TMirrorSpec CurrentMirror()
{
    TMirrorSpec m;
    m.R = 2.0 * Cfg.F1;
    m.Rm = Cfg.D1 / 2.0;
    m.E2 = Cfg.E1;
    // Nanometres to millimetres: 555 becomes 0.000555.
    m.LambdaMm = Cfg.LambdaSrc * 0.000001;
    m.Source = Globals.LightSourceMode;
    return m;
}

std::string MirrorDataProblem()
{
    if (!Usable(Cfg.D1)) return "The mirror diameter must be positive";
    if (!Usable(Cfg.F1)) return "The focal length must be positive";
    if (!Usable(Cfg.LambdaSrc)) return "The source wavelength must be positive";
    if (!std::isfinite(Cfg.E1)) return "The eccentricity is no number";
    return {};
}

double TheoreticalReading(const TMirrorSpec& m, double z)
{
    switch (m.Source) {
    // For z = 100, R = 2400 and E2 = 1 this is 4.17 mm, and 2.08 mm for a moving source.
    case 0: return z * z * m.E2 / m.R;
    case 1: return z * z * (m.E2 / 2) / m.R;
    default: return 0;
    }
}
