/*
 * Resets and copies a surface, gives checked access to its indices and parameters, and tells glass
 * from air and mirrors. Index slots count from 0 and parameters from 1, and a number out of range
 * raises an exception that names the class. Clear and Assign name the members one by one, so a new
 * member has to be entered in each to be reset and copied.
 */
#include "core/SurfaceData.h"

#include <utility>

#include "base/SameText.h"
#include "core/Def.h"

TSurfDataObj::TSurfDataObj() : TDataClass("TSurfDataObj") { Clear(); }

void TSurfDataObj::Clear()
{
    Comment.clear();
    Glass.clear();
    Catalog.clear();
    ID = 0;
    SemiDiameter = Radius = 0;
    ToroidRadius1 = ToroidRadius2 = ToroidCurvX = ToroidCurvY = 0;
    Conic = Thickness = 0;
    Prm = {};
    DecenterX = DecenterY = DecenterZ = 0;
    TiltX = TiltY = TiltZ = 0;
    XCoord = YCoord = ZCoord = 0;
    XCosine = YCosine = ZCosine = 0;
    SurfaceType = surfStandard;
    HideSurface = HideRays = Stop = 0;
    Color = DefaultSurfColor;
    UserAperture.clear();
    ApertureType = aperNone;
    AperPrm1 = AperPrm2 = AperPrm3 = AperPrm4 = 0;
    HeightSolve.Clear();
    RadiusSolve.Clear();
    ConicSolve.Clear();
    ThicknessSolve.Clear();
    GlassSolve.Clear();
    for (auto& s : PrmSolve) s.Clear();
    for (auto& s : DecenterSolve) s.Clear();
    for (auto& s : TiltSolve) s.Clear();
}

void TSurfDataObj::Assign(const TSurfDataObj& source)
{
    // Replaces the whole table, so its length follows the source and no old entries stay behind.
    Nidx = source.Nidx;
    SurfaceType = source.SurfaceType;
    ID = source.ID;
    HideSurface = source.HideSurface;
    HideRays = source.HideRays;
    Color = source.Color;
    Comment = source.Comment;
    SemiDiameter = source.SemiDiameter;
    Radius = source.Radius;
    ToroidRadius1 = source.ToroidRadius1;
    ToroidRadius2 = source.ToroidRadius2;
    ToroidCurvX = source.ToroidCurvX;
    ToroidCurvY = source.ToroidCurvY;
    Conic = source.Conic;
    Thickness = source.Thickness;
    Glass = source.Glass;
    Catalog = source.Catalog;
    Prm = source.Prm;
    DecenterX = source.DecenterX;
    DecenterY = source.DecenterY;
    DecenterZ = source.DecenterZ;
    TiltX = source.TiltX;
    TiltY = source.TiltY;
    TiltZ = source.TiltZ;
    XCoord = source.XCoord;
    YCoord = source.YCoord;
    ZCoord = source.ZCoord;
    XCosine = source.XCosine;
    YCosine = source.YCosine;
    ZCosine = source.ZCosine;
    UserAperture = source.UserAperture;
    ApertureType = source.ApertureType;
    AperPrm1 = source.AperPrm1;
    AperPrm2 = source.AperPrm2;
    AperPrm3 = source.AperPrm3;
    AperPrm4 = source.AperPrm4;
    Stop = source.Stop;
    HeightSolve.Assign(source.HeightSolve);
    RadiusSolve.Assign(source.RadiusSolve);
    ConicSolve.Assign(source.ConicSolve);
    ThicknessSolve.Assign(source.ThicknessSolve);
    GlassSolve.Assign(source.GlassSolve);
    // The loop bounds must match the array sizes in the header: 8 parameters and 3 axes, counted
    // from 1.
    for (int k = 1; k <= 8; ++k) PrmSolve[k].Assign(source.PrmSolve[k]);
    for (int k = 1; k <= 3; ++k) {
        DecenterSolve[k].Assign(source.DecenterSolve[k]);
        TiltSolve[k].Assign(source.TiltSolve[k]);
    }
    LogAssigned();
}

namespace {
Exception IndexError(const TDataClass& owner, const char* text, int i)
{
    return Exception(std::string(owner.ClassName()) + text + std::to_string(i));
}
}  // namespace

double TSurfDataObj::GetNidx(int i) const
{
    // The limit is the design's, not the table's length: slot 999 of an empty table reads as 0,
    // slot 1000 raises.
    if (i < 0 || i >= MaxWavelengthSlots) throw IndexError(*this, " GetNidx: Index out of bounds ", i);
    return std::as_const(Nidx)[static_cast<size_t>(i)];
}

void TSurfDataObj::SetNidx(int i, double n)
{
    if (i < 0 || i >= MaxWavelengthSlots) throw IndexError(*this, " SetNidx: Index out of bounds ", i);
    // May lengthen the table: writing slot 4 of an empty one adds slots 0 to 3 as zeros.
    Nidx[static_cast<size_t>(i)] = n;
}

double TSurfDataObj::GetPrm(int i) const
{
    // The array only asserts its index, so this check is what stops 0 or 9 in a build without
    // assertions.
    if (!Prm.InRange(i)) throw IndexError(*this, " GetPrm: Index out of bounds ", i);
    return Prm[i];
}

void TSurfDataObj::SetPrm(int i, double x)
{
    // The message has no blank after the class name.
    if (!Prm.InRange(i)) throw IndexError(*this, "SetPrm: Index out of bounds ", i);
    Prm[i] = x;
}

// A radius of 0 means flat and must not be divided by; a radius of 50 gives 0.02.
double TSurfDataObj::GetCurvature() const { return Radius == 0 ? 0 : 1 / Radius; }

// The conic with its sign turned: -1 gives 1. Testing for 0 first avoids returning a negative
// zero.
double TSurfDataObj::GetEccentricity() const { return Conic == 0 ? 0 : -Conic; }

bool TSurfaceObj::HasGlass(int index) const
{
    const std::string& glass = GetItem(index)->Glass;
    // A model glass such as "1.5" counts as glass, since its text is neither empty nor the mirror
    // word.
    return !glass.empty() && !SameText(glass, MirrorGlass);
}

void TSurfaceObj::Assign(const TSurfaceObj& source)
{
    AssignItems(source);
    LogAssigned();
}
