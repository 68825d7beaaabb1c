/*
 * Copies a design's surface records into the global column arrays and back, shifting thicknesses
 * and media by one entry. Filling goes up the surfaces in order, since the medium behind a mirror
 * comes from the entry before it, and ends with the focal lengths. Writing back resizes the record
 * list, noting which records are new, then rewrites the records. Their old contents still help
 * decide the surface type, the mirrors and the spelling of air, so those are read before being
 * overwritten.
 */
#include "optics/ArraySystemSync.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "base/SameText.h"
#include "core/ArraySystem.h"
#include "core/DsgDataObj.h"
#include "optics/ArrayParaxial.h"
#include "optics/common/SurfaceArrays.h"

namespace {

constexpr const char* AirGlass = "AIR";

bool IsAir(const std::string& glass) { return glass.empty() || SameText(glass, AirGlass); }
bool IsMirror(const std::string& glass) { return SameText(glass, MirrorGlass); }

int WavelengthRows(const TDsgDataObj& design) { return std::min(design.Wavelengths.Count(), MaxArrayWavelengths); }

// Breaks and toroids are tested first, since either with radius 0 would otherwise come out as a
// plane. Radius 0 means flat, whatever the conic.
uint8_t ArrayTypeOf(const TSurfDataObj& s)
{
    if (s.SurfaceType == surfCoordBreak) return stNoIntersection;
    if (s.SurfaceType == surfToroidal) return stToroidal;
    if (s.Radius == 0) return stPlane;
    return s.Conic == 0 ? stSpherical : stConic;
}

bool IsRotationalType(uint8_t designType) { return designType != surfToroidal && designType != surfCoordBreak; }

// The medium in front of surface i (i >= 1) from the surface before it; a
// mirror reflects back into the medium in front of itself.
void FillMedium(TArraySystem& a, size_t i, const TSurfDataObj& before, int rows)
{
    // Entry 0 is not yet written when i is 1, so a mirror as object surface gives air. Successive
    // mirrors rely on the rising order: with air in entry 2, mirrors 2 and 3 pass it on to entries
    // 3 and 4.
    if (IsMirror(before.Glass) && i > 1) {
        a.SurfGlass[i] = a.SurfGlass[i - 1];
        a.SurfCatalog[i] = a.SurfCatalog[i - 1];
    } else {
        a.SurfGlass[i] = IsAir(before.Glass) || IsMirror(before.Glass) ? AirGlass : before.Glass;
        a.SurfCatalog[i] = before.Catalog;
    }
    for (int w = 0; w < rows; ++w) a.SurfIndex[static_cast<size_t>(w)][i] = before.Nidx[static_cast<size_t>(w)];
}

void FillSurface(TArraySystem& a, size_t i, const TSurfDataObj& s)
{
    a.SurfRadius[i] = s.Radius;
    a.SurfConic[i] = s.GetEccentricity();
    a.SurfHeight[i] = s.SemiDiameter;
    for (int p = 1; p <= 8; ++p) a.SurfParam[static_cast<size_t>(p)][i] = s.Prm[p];
    a.SurfDecenterX[i] = s.DecenterX;
    a.SurfDecenterY[i] = s.DecenterY;
    a.SurfDecenterZ[i] = s.DecenterZ;
    a.SurfTiltX[i] = s.TiltX;
    a.SurfTiltY[i] = s.TiltY;
    a.SurfTiltZ[i] = s.TiltZ;
    a.SurfRadiusX[i] = s.ToroidRadius2;
    a.SurfRadiusY[i] = s.ToroidRadius1;
    a.SurfType[i] = ArrayTypeOf(s);
}

// The surface list of the design with count records; the image record stays last.
void ResizeSurfaces(TSurfaceObj& surfaces, int count, std::vector<bool>& added)
{
    added.assign(static_cast<size_t>(count), false);
    if (surfaces.Count() == 0) {
        for (int i = 0; i < count; ++i) {
            surfaces.Add(std::make_unique<TSurfDataObj>());
            added[static_cast<size_t>(i)] = true;
        }
        return;  // the new object surface, of thickness 0, is at infinity
    }
    while (surfaces.Count() > count) surfaces.Delete(std::max(surfaces.Count() - 2, 0));
    while (surfaces.Count() < count) {
        // Inserting at the last index pushes the image back: growing 3 records to 5 inserts at 2,
        // then 3, and the old image ends at 4. Earlier flags stay right because each insertion
        // lies behind them.
        const int at = surfaces.Count() - 1;
        surfaces.Insert(at, std::make_unique<TSurfDataObj>());
        added[static_cast<size_t>(at)] = true;
    }
}

bool ParamsDiffer(const TArraySystem& a, size_t i, const TSurfDataObj& s)
{
    for (int p = 1; p <= 8; ++p)
        if (a.SurfParam[static_cast<size_t>(p)][i] != s.Prm[p]) return true;
    return false;
}

bool HasParams(const TArraySystem& a, size_t i)
{
    for (int p = 1; p <= 8; ++p)
        if (a.SurfParam[static_cast<size_t>(p)][i] != 0) return true;
    return false;
}

uint8_t DesignTypeOf(const TArraySystem& a, size_t i, const TSurfDataObj& s, bool added)
{
    if (a.SurfType[i] == stNoIntersection) return surfCoordBreak;
    if (a.SurfType[i] == stToroidal) return surfToroidal;
    const bool kept = !added && IsRotationalType(s.SurfaceType);
    // A rotational type other than standard survives any parameter change, even to all zeros; a
    // standard surface is judged anew once a parameter differs.
    if (kept && (s.SurfaceType != surfStandard || !ParamsDiffer(a, i, s))) return s.SurfaceType;
    return HasParams(a, i) ? surfEvenAsphere : surfStandard;
}

void WriteSurface(const TArraySystem& a, size_t i, TSurfDataObj& s, bool added)
{
    // Must come before the parameters are copied: DesignTypeOf compares the record's old Prm with
    // the arrays, and after the copy no change would show.
    s.SurfaceType = DesignTypeOf(a, i, s, added);
    s.Radius = a.SurfRadius[i];
    // The test keeps a zero conic from turning into -0.0; a paraboloid's 1 becomes -1.
    s.Conic = a.SurfConic[i] == 0 ? 0.0 : -a.SurfConic[i];
    s.SemiDiameter = a.SurfHeight[i];
    for (int p = 1; p <= 8; ++p) s.Prm[p] = a.SurfParam[static_cast<size_t>(p)][i];
    s.DecenterX = a.SurfDecenterX[i];
    s.DecenterY = a.SurfDecenterY[i];
    s.DecenterZ = a.SurfDecenterZ[i];
    s.TiltX = a.SurfTiltX[i];
    s.TiltY = a.SurfTiltY[i];
    s.TiltZ = a.SurfTiltZ[i];
    s.ToroidRadius1 = a.SurfRadiusY[i];
    s.ToroidRadius2 = a.SurfRadiusX[i];
    s.Stop = static_cast<int32_t>(i) == a.StopSurface && a.StopSurface != 0 ? 1 : 0;
}

// The medium behind surface i (entry i + 1 of the arrays) into its glass,
// catalog and indices. A sign change of the index makes a mirror; without
// indices to tell (or at the object surface), the record's own kind decides.
// A mirror whose indices keep their sign (a design whose thicknesses do not
// turn with the light) stays a mirror while the index keeps its size.
void WriteMedium(const TArraySystem& a, size_t i, TSurfDataObj& s, int rows)
{
    const double before = a.SurfIndex[0][i], after = a.SurfIndex[0][i + 1];
    const bool known = rows > 0 && i > 0 && before != 0 && after != 0;
    const bool turned = (before < 0) != (after < 0);
    // Indices 1 and -1 make a mirror. From -1 to -1.5 the sign holds but the size does not, so
    // even a record marked as mirror takes the glass named in the arrays.
    const bool mirror =
        known ? turned || (IsMirror(s.Glass) && std::fabs(before) == std::fabs(after)) : IsMirror(s.Glass);
    const std::string& name = a.SurfGlass[i + 1];
    if (mirror) {
        if (!IsMirror(s.Glass)) {
            s.Glass = MirrorGlass;
            s.Catalog.clear();
        }
    } else {
        // When both sides are air the record keeps its own spelling, empty or AIR, so a round trip
        // does not alter it.
        if (!IsAir(name) || !IsAir(s.Glass)) s.Glass = IsAir(name) ? "" : name;
        s.Catalog = a.SurfCatalog[i + 1];
    }
    for (int w = 0; w < rows; ++w) s.Nidx[static_cast<size_t>(w)] = a.SurfIndex[static_cast<size_t>(w)][i + 1];
}

}  // namespace

void FillArraySystem(const TDsgDataObj& design)
{
    TArraySystem& a = ArraySys;
    const int count = design.Surfaces.Count();
    // Checked before the first write, so a design that is too long leaves the arrays untouched.
    if (count > MaxArraySurfaces)
        throw EListError("The array-based system holds at most " + std::to_string(MaxArraySurfaces) + " surfaces");
    const int rows = WavelengthRows(design);
    a.SurfaceCount = std::max(count - 1, 0);
    a.StopSurface = 0;
    for (int i = 0; i < count; ++i) {
        const size_t e = static_cast<size_t>(i);
        const TSurfDataObj& s = *design.Surfaces.GetItem(i);
        FillSurface(a, e, s);
        if (s.Stop != 0 && a.StopSurface == 0) a.StopSurface = i;
        a.SurfThickness[e] = i >= 2 ? design.Surfaces.GetItem(i - 1)->Thickness : 0.0;
        if (i >= 1) FillMedium(a, e, *design.Surfaces.GetItem(i - 1), rows);
    }
    if (count >= 2) {
        a.SurfGlass[0] = a.SurfGlass[1];
        a.SurfCatalog[0] = a.SurfCatalog[1];
        for (int w = 0; w < rows; ++w) a.SurfIndex[static_cast<size_t>(w)][0] = a.SurfIndex[static_cast<size_t>(w)][1];
    }
    CalcTiltSinCos();
    CalcCurvatureArrays();

    a.GlobalEPD = static_cast<float>(design.EPD);
    // Cleared ahead of the early return and the try block, so leaving without a result gives 0 and
    // not an earlier system's values.
    a.GlobalEFL = a.GlobalBFL = 0;
    if (rows == 0) return;
    try {
        const TArrayFocalLengths f = ArrayFocalLengths(design.GetPrimaryWLIndex());
        a.GlobalEFL = static_cast<float>(f.EFL);
        a.GlobalBFL = static_cast<float>(f.BFL);
    } catch (const EMathError&) {
        // No focus (afocal, no surface, a missing index): the values stay 0.
    }
}

void WriteArraySystemToDesign(TDsgDataObj& design)
{
    const TArraySystem& a = ArraySys;
    // Whatever SurfaceCount holds, the clamp keeps the loop and its look at entry i + 1 within the
    // entries FillArraySystem can fill.
    const int last = std::clamp(a.SurfaceCount, 0, MaxArraySurfaces - 1);
    const int rows = WavelengthRows(design);
    std::vector<bool> added;
    ResizeSurfaces(design.Surfaces, last + 1, added);
    for (int i = 0; i <= last; ++i) {
        const size_t e = static_cast<size_t>(i);
        TSurfDataObj& s = *design.Surfaces.GetItem(i);
        WriteSurface(a, e, s, added[e]);
        if (i >= 1 && i < last) s.Thickness = a.SurfThickness[e + 1];
        if (i < last) {
            WriteMedium(a, e, s, rows);
        } else if (added[e]) {
            // A new image surface sits in the medium in front of it.
            for (int w = 0; w < rows; ++w) s.Nidx[static_cast<size_t>(w)] = a.SurfIndex[static_cast<size_t>(w)][e];
        }
    }
    // A diameter of 12.7 is held in the arrays as about 12.6999998; compared as singles the two
    // are equal, and the design keeps its double.
    if (static_cast<float>(design.EPD) != a.GlobalEPD) {
        design.EPD = a.GlobalEPD;
        // For this kind the aperture value is the diameter itself, so the two must change
        // together.
        if (design.ApertureKind == apertureEPD) design.ApertureValue = a.GlobalEPD;
    }
}
