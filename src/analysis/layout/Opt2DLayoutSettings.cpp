/*
 * Converts the 2D layout's dialog values to and from the global settings and the saved record.
 * Surface numbers start at 1 in both stores but list items start at 0, so each direction shifts by
 * one. Values read in are limited to what the dialog's design and the ray limit allow; values
 * written out are taken as they are.
 */
#include "analysis/layout/Opt2DLayoutSettings.h"

#include <algorithm>

#include "core/CoreGlobals.h"
#include "core/Settings.h"

namespace {

// The item of a surface list of surfaceCount surfaces (items 0 .. count - 2).
int SurfaceItem(int item, int surfaceCount) { return std::clamp(item, 0, std::max(surfaceCount - 2, 0)); }

}  // namespace

void Opt2DLayoutSettingsToControls(TOpt2DLayoutControls& c, int surfaceCount)
{
    // A stored 0 means no choice yet and selects the first surface; a stored 3 selects item 2.
    c.ComboFs = SurfaceItem(Globals.FirstSurface == 0 ? 0 : Globals.FirstSurface - 1, surfaceCount);
    // Here 0 stands for the last item: with 8 surfaces that is item 6, surface 7.
    c.ComboLs = SurfaceItem(Globals.LastSurface == 0 ? surfaceCount - 2 : Globals.LastSurface - 1, surfaceCount);
    c.EdScale = Cfg.OZScale;
    c.EdYStrech = Cfg.OYScale;
    c.EdNr = std::clamp(Cfg.Nr, 1, Opt2DLayoutMaxRays);
    // Larger stored modes show as "Wavelength", and OK then stores 1 in their place.
    c.ComboColorBy = std::min<int>(Cfg.OL2DColorBy, 1);
    c.CbShowRays = Cfg.ShowRays;
    c.CbShowMCRays = Cfg.ShowMCRays;
    c.CbShowElements = Cfg.ShowElements;
    c.CbShowScale = Cfg.ShowScale;
    c.CbShowAxis = Cfg.ShowOptAxis;
    c.CbSolidLens = Cfg.SolidLens;
}

void Opt2DLayoutControlsToSettings(const TOpt2DLayoutControls& c)
{
    Cfg.Nr = c.EdNr;
    // An item index of -1 would store 0, which the next opening reads as no choice.
    Globals.FirstSurface = c.ComboFs + 1;
    Globals.LastSurface = c.ComboLs + 1;
    Cfg.OZScale = static_cast<float>(c.EdScale);
    Cfg.OYScale = static_cast<float>(c.EdYStrech);
    Cfg.ShowRays = c.CbShowRays;
    Cfg.ShowMCRays = c.CbShowMCRays;
    Cfg.ShowElements = c.CbShowElements;
    Cfg.ShowScale = c.CbShowScale;
    Cfg.ShowOptAxis = c.CbShowAxis;
    Cfg.SolidLens = c.CbSolidLens;
    Cfg.OL2DColorBy = static_cast<uint8_t>(c.ComboColorBy);
}

// The record has no part in ComboColorBy, CbShowMCRays and CbShowElements, so loading leaves them
// unchanged.
void Opt2DLayoutRecordToControls(const TOpt2DLayoutRec& r, TOpt2DLayoutControls& c, int surfaceCount)
{
    c.EdYStrech = r.EdYStrech;
    c.EdScale = r.EdScale;
    c.EdNr = std::clamp(r.EdNr, 1, Opt2DLayoutMaxRays);
    // A record saved with surface 12 and loaded for a design of 8 surfaces ends at item 6, surface
    // 7.
    c.ComboFs = SurfaceItem(r.ComboFs - 1, surfaceCount);
    c.ComboLs = SurfaceItem(r.ComboLs - 1, surfaceCount);
    c.CbShowRays = r.CbShowRays != 0;
    c.CbShowScale = r.CbShowScale != 0;
    c.CbShowAxis = r.CbShowAxis != 0;
    c.CbSolidLens = r.CbSolidLens != 0;
    c.ComboFLD = r.ComboFLD;
    c.ComboWL = r.ComboWL;
}

void Opt2DLayoutControlsToRecord(const TOpt2DLayoutControls& c, TOpt2DLayoutRec& r)
{
    r.EdNr = c.EdNr;
    r.ComboFs = c.ComboFs + 1;
    r.ComboLs = c.ComboLs + 1;
    r.EdYStrech = static_cast<float>(c.EdYStrech);
    r.EdScale = static_cast<float>(c.EdScale);
    r.ComboWL = c.ComboWL;
    r.ComboFLD = c.ComboFLD;
    r.CbShowRays = c.CbShowRays;
    r.CbShowScale = c.CbShowScale;
    r.CbShowAxis = c.CbShowAxis;
    r.CbSolidLens = c.CbSolidLens;
}

void RestoreOpt2DLayoutControls(TOpt2DLayoutControls& c, int surfaceCount)
{
    c.EdNr = 10;
    c.ComboFs = 0;
    // The clamp matters for a design with fewer than two surfaces, where the index would be
    // negative.
    c.ComboLs = SurfaceItem(surfaceCount - 2, surfaceCount);
    c.EdYStrech = 1;
    c.EdScale = 1;
    c.CbShowRays = c.CbShowScale = c.CbShowAxis = c.CbSolidLens = true;
}
