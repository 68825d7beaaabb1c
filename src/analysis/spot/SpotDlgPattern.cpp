/*
 * Moves the ray pattern between a dialog record and the global Cfg, limiting values only on the
 * way in: Nr 0 becomes 1, RayPattern 7 becomes 2.
 */
#include "analysis/spot/SpotDlgPattern.h"

#include <algorithm>

#include "core/Settings.h"

void TakeRecordPattern(const TRayPatternFields& r)
{
    Cfg.Nr = std::clamp(r.Nr, 1, 500);
    Cfg.Na = std::clamp(r.Na, 3, 360);
    Cfg.Rd = std::clamp(r.Rd, 3, 500);
    Cfg.RayPattern = std::min<uint8_t>(r.RayPattern, 2);
}

void RestoreDefaultPattern()
{
    Cfg.Nr = 10;
    Cfg.Na = 36;
    Cfg.Rd = 6;
    Cfg.RayPattern = 0;
}

void StorePattern(TRayPatternFields& r)
{
    r.Nr = Cfg.Nr;
    r.Na = Cfg.Na;
    r.Rd = Cfg.Rd;
    r.RayPattern = Cfg.RayPattern;
}
