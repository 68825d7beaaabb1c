/*
 * Moves the 3D layout's values between three places: the global settings with the layout options,
 * the dialog's controls, and the saved record. Values are brought into range mostly on their way
 * into the controls; only the mesh counts and the rotation about Y are limited again when they are
 * stored.
 */
#include "analysis/layout/Opt3DLayoutSettings.h"

#include <algorithm>
#include <cmath>

#include "base/Exceptions.h"
#include "base/TextHelpers.h"
#include "core/CoreGlobals.h"
#include "core/Settings.h"

namespace {

constexpr int MinRays = 3, MaxRays = 100, MinRings = 3;

// The inner max keeps the bounds in order for an empty system, as std::clamp is undefined when the
// upper bound is below the lower. With 8 surfaces 12 becomes 8; with none the result is 1.
int SurfaceNumber(int n, int surfaceCount) { return std::clamp(n, 1, std::max(surfaceCount, 1)); }

// The whole number of a text, as the list's typed value.
int32_t AngularSegments(const std::string& text)
{
    const std::string t = Trim(text);
    // Skips one leading sign. A sign alone leaves no digits and is refused, as is an empty text.
    size_t i = t.empty() || (t[0] != '-' && t[0] != '+') ? 0 : 1;
    // Nine digits at most keep std::stoi from overflowing a 32-bit int. " +36 " gives 36, while
    // "3.6" raises the error.
    const bool digits = i < t.size() && t.size() - i <= 9 &&
                        std::all_of(t.begin() + static_cast<long>(i), t.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
    if (!digits) throw EConvertError("'" + text + "' is not a valid integer value");
    return std::stoi(t);
}

// A rotation within 0 .. 360 degrees.
float Rotation(double degrees)
{
    // 360 itself is kept and not folded to 0.
    if (degrees >= 0 && degrees <= 360) return static_cast<float>(degrees);
    const double r = std::fmod(degrees, 360.0);
    // fmod keeps the sign of its first argument, so -30 needs the 360 added to become 330; 370
    // gives 10.
    return static_cast<float>(r < 0 ? r + 360 : r);
}

}  // namespace

void Opt3DLayoutSettingsToControls(TOpt3DLayoutControls& c, const TLayout3DOptions& o, int surfaceCount)
{
    // The key commands can take Nr down to 1, below what the edit accepts, so it is shown as 3 and
    // stored as 3 on OK.
    c.EdNr = std::clamp(Cfg.Nr, MinRays, MaxRays);
    c.EdFs = SurfaceNumber(Globals.FirstSurface, surfaceCount);
    c.EdLs = SurfaceNumber(Globals.LastSurface, surfaceCount);
    c.EdOYScale = Cfg.OYScale;
    c.EdOZScale = Cfg.OZScale;
    c.ComboOptLayout = std::min<int>(Cfg.OptLayout3D, 2);
    c.EdFix = Cfg.Fix;
    c.EdFiy = Cfg.Fiy;
    c.EdFiz = Cfg.Fiz;
    c.EdNz = std::clamp<int>(Cfg.Nz, MinRings, MaxMeshRings);
    c.ComboNs = std::to_string(MeshSegments(Cfg.Ns));
    c.ComboRayFan = std::min<int>(o.O3DRayFan, 3);
    c.ComboDrawSection = std::min<int>(o.O3DDrawSection, 1);
    c.CbShowLens = Cfg.ShowLens;
    c.CbShowRays = Cfg.ShowRays;
    c.CbShowScale = Cfg.ShowScale;
    c.CbShowAxis = Cfg.ShowOptAxis;
}

void Opt3DLayoutControlsToSettings(const TOpt3DLayoutControls& c, TLayout3DOptions& o)
{
    // Parsed into a local first because this is the step that can throw. A valid number outside
    // the mesh store is limited: 100 becomes 72 and -5 becomes 1.
    const int32_t ns = MeshSegments(AngularSegments(c.ComboNs));
    Cfg.Nr = c.EdNr;
    Globals.FirstSurface = c.EdFs;
    Globals.LastSurface = c.EdLs;
    Cfg.Nz = MeshRings(c.EdNz);
    Cfg.Ns = ns;
    Cfg.OYScale = static_cast<float>(c.EdOYScale);
    Cfg.OZScale = static_cast<float>(c.EdOZScale);
    Cfg.Fix = static_cast<float>(c.EdFix);
    Cfg.Fiy = Rotation(c.EdFiy);
    Cfg.Fiz = static_cast<float>(c.EdFiz);
    Cfg.ShowLens = c.CbShowLens;
    Cfg.ShowRays = c.CbShowRays;
    Cfg.ShowScale = c.CbShowScale;
    Cfg.ShowOptAxis = c.CbShowAxis;
    o.O3DDrawSection = static_cast<uint8_t>(c.ComboDrawSection);
    Cfg.OptLayout3D = static_cast<uint8_t>(c.ComboOptLayout);
    o.O3DRayFan = static_cast<uint8_t>(c.ComboRayFan);
}

// The record has no values for the lens switch, rotations, mesh counts, ray fan and section, so
// those controls keep what they show.
void Opt3DLayoutRecordToControls(const TOpt3DLayoutRec& r, TOpt3DLayoutControls& c, int surfaceCount)
{
    c.EdOYScale = r.EdOYScale;
    c.EdOZScale = r.EdOZScale;
    c.EdNr = std::clamp(r.EdNr, MinRays, MaxRays);
    c.EdFs = SurfaceNumber(r.EdFs, surfaceCount);
    c.EdLs = SurfaceNumber(r.EdLs, surfaceCount);
    c.CbShowRays = r.CbShowRays != 0;
    c.CbShowScale = r.CbShowScale != 0;
    c.CbShowAxis = r.CbShowAxis != 0;
    // Limited at both ends because the stored number is signed and may lie outside the list.
    c.ComboOptLayout = std::clamp(r.ComboOptLayout, 0, 2);
    c.ComboFLD = r.ComboFLD;
    c.ComboWL = r.ComboWL;
}

void Opt3DLayoutControlsToRecord(const TOpt3DLayoutControls& c, TOpt3DLayoutRec& r)
{
    r.EdNr = c.EdNr;
    r.EdFs = c.EdFs;
    r.EdLs = c.EdLs;
    r.EdOYScale = static_cast<float>(c.EdOYScale);
    r.EdOZScale = static_cast<float>(c.EdOZScale);
    r.ComboOptLayout = c.ComboOptLayout;
    r.ComboWL = c.ComboWL;
    r.ComboFLD = c.ComboFLD;
    r.CbShowRays = c.CbShowRays;
    r.CbShowScale = c.CbShowScale;
    r.CbShowAxis = c.CbShowAxis;
}

// Sets the controls only; the settings follow when the controls are applied. The lens switch, ray
// fan, section and list positions are left as they are.
void RestoreOpt3DLayoutControls(TOpt3DLayoutControls& c, int surfaceCount)
{
    c.EdNr = 10;
    c.EdFs = 1;
    c.EdLs = SurfaceNumber(surfaceCount, surfaceCount);
    c.EdNz = 10;
    c.EdOYScale = 0.5;
    c.EdOZScale = 1.0;
    c.EdFix = c.EdFiy = c.EdFiz = 0;
    c.ComboNs = AngularSegmentItems[0];
    c.ComboOptLayout = 0;
    c.CbShowRays = c.CbShowScale = c.CbShowAxis = true;
}
