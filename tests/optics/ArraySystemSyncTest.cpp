#include "optics/ArraySystemSync.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/Exceptions.h"
#include "core/ArraySystem.h"
#include "optics/DesignFixtures.h"
#include "optics/common/SurfaceArrays.h"

namespace {

// A design with one of every kind the conversion treats differently: a
// finite object, a conic, an even asphere behind a literal "AIR", a
// coordinate break, a toroid, the stop on surface 5, a Mangin mirror with
// negative thicknesses and indices behind it, a plane odd asphere and a
// curved image; three wavelengths with different indices.
std::unique_ptr<TDsgDataObj> RichDesign()
{
    auto d = DesignOf({{0, 500, {1, 1, 1}, ""},
                       {50, 5, {1.52, 1.51, 1.50}, "BK7"},
                       {-80, 2, {1, 1, 1}, "AIR"},
                       {0, 3, {1, 1, 1}, ""},
                       {60, 4, {1.63, 1.62, 1.61}, "F2"},
                       {-100, 10, {1, 1, 1}, ""},
                       {-200, 5, {1.5, 1.49, 1.48}, "N-BK7"},
                       {-300, -5, {-1.5, -1.49, -1.48}, "MIRROR"},
                       {-200, -50, {-1, -1, -1}, ""},
                       {0, -20, {-1, -1, -1}, ""},
                       {-500, 0, {-1, -1, -1}, ""}},
                      {0.48, 0.55, 0.65}, 12.3456789, 5);
    auto s = [&d](int i) -> TSurfDataObj& { return *d->Surfaces.GetItem(i); };
    s(1).Conic = -0.5;
    s(1).Catalog = "schott";
    s(1).SemiDiameter = 7.5;
    s(2).SurfaceType = surfEvenAsphere;
    s(2).Prm[2] = 1e-6;
    s(3).SurfaceType = surfCoordBreak;
    s(3).DecenterY = 0.5;
    s(3).TiltX = 2;
    s(4).SurfaceType = surfToroidal;
    s(4).ToroidRadius1 = 60;
    s(4).ToroidRadius2 = -120;
    s(4).Catalog = "schott";
    s(6).Comment = "Mangin";
    s(6).ApertureType = aperCircular;
    s(6).AperPrm2 = 9;
    s(9).SurfaceType = surfOddAsphere;
    s(9).Prm[3] = 1e-5;
    s(10).Comment = "image";
    return d;
}

void ExpectSameSurfaces(const TDsgDataObj& got, const TDsgDataObj& want)
{
    ASSERT_EQ(got.Surfaces.Count(), want.Surfaces.Count());
    for (int i = 0; i < want.Surfaces.Count(); ++i) {
        const TSurfDataObj &g = *got.Surfaces.GetItem(i), &w = *want.Surfaces.GetItem(i);
        SCOPED_TRACE("surface " + std::to_string(i));
        EXPECT_EQ(g.SurfaceType, w.SurfaceType);
        EXPECT_EQ(g.Radius, w.Radius);
        EXPECT_EQ(g.Conic, w.Conic);
        EXPECT_EQ(g.Thickness, w.Thickness);
        EXPECT_EQ(g.SemiDiameter, w.SemiDiameter);
        EXPECT_EQ(g.Prm, w.Prm);
        EXPECT_EQ(g.DecenterY, w.DecenterY);
        EXPECT_EQ(g.TiltX, w.TiltX);
        EXPECT_EQ(g.ToroidRadius1, w.ToroidRadius1);
        EXPECT_EQ(g.ToroidRadius2, w.ToroidRadius2);
        EXPECT_EQ(g.Glass, w.Glass);
        EXPECT_EQ(g.Catalog, w.Catalog);
        EXPECT_EQ(g.Nidx, w.Nidx);
        EXPECT_EQ(g.Stop, w.Stop);
        EXPECT_EQ(g.Comment, w.Comment);
        EXPECT_EQ(g.ApertureType, w.ApertureType);
        EXPECT_EQ(g.AperPrm2, w.AperPrm2);
    }
}

TEST(ArraySystemSync, DesignToArraysAndBackIsUnchanged)
{
    const auto original = RichDesign();
    FillArraySystem(*original);
    TDsgDataObj copy;
    copy.Assign(*original);
    WriteArraySystemToDesign(copy);
    ExpectSameSurfaces(copy, *original);
    EXPECT_EQ(copy.EPD, 12.3456789);  // GlobalEPD is a single: the double is not cut to it
    EXPECT_EQ(copy.ApertureValue, 12.3456789);
}

TEST(ArraySystemSync, FillConvertsTheDesignConventions)
{
    FillArraySystem(*RichDesign());
    const TArraySystem& a = ArraySys;
    EXPECT_EQ(a.SurfaceCount, 10);
    // Distances before the surface; the object distance is not carried.
    EXPECT_EQ(a.SurfThickness[1], 0);
    EXPECT_EQ(a.SurfThickness[2], 5);
    EXPECT_EQ(a.SurfThickness[9], -50);
    EXPECT_EQ(a.SurfThickness[10], -20);
    EXPECT_EQ(a.SurfConic[1], 0.5);  // the eccentricity, minus the conic constant
    EXPECT_EQ(a.SurfHeight[1], 7.5);
    const uint8_t types[] = {stPlane, stConic, stSpherical, stNoIntersection, stToroidal, stSpherical,
                             stSpherical, stSpherical, stSpherical, stPlane, stSpherical};
    for (size_t i = 0; i <= 10; ++i) EXPECT_EQ(a.SurfType[i], types[i]) << i;
    EXPECT_EQ(a.SurfParam[2][2], 1e-6);
    EXPECT_EQ(a.SurfParam[3][9], 1e-5);
    // The medium in front of each surface; behind the mirror it is the glass again.
    const char* glasses[] = {"AIR", "AIR", "BK7", "AIR", "AIR", "F2", "AIR", "N-BK7", "N-BK7", "AIR", "AIR"};
    for (size_t i = 0; i <= 10; ++i) EXPECT_EQ(a.SurfGlass[i], glasses[i]) << i;
    EXPECT_EQ(a.SurfCatalog[2], "schott");
    EXPECT_EQ(a.SurfIndex[0][2], 1.52);
    EXPECT_EQ(a.SurfIndex[2][2], 1.50);
    EXPECT_EQ(a.SurfIndex[1][8], -1.49);
    EXPECT_EQ(a.SurfIndex[1][0], 1);
    EXPECT_EQ(a.StopSurface, 5);
    EXPECT_EQ(a.SurfRadiusX[4], -120);
    EXPECT_EQ(a.SurfRadiusY[4], 60);
    EXPECT_DOUBLE_EQ(a.SurfCurvX[4], -1.0 / 120);
    EXPECT_DOUBLE_EQ(a.SurfSinTiltX[3], std::sin(2 * std::acos(-1.0) / 180));
    EXPECT_EQ(a.SurfDecenterY[3], 0.5);
    EXPECT_EQ(a.GlobalEPD, 12.3456789f);
}

TEST(ArraySystemSync, FillTakesTheFocalLengthsAtThePrimaryWavelength)
{
    // A thin lens of index 1.5 at the second wavelength: f = 100.
    auto d = DesignOf({{0, 0, {1, 1}}, {100, 0, {1.6, 1.5}}, {-100, 100, {1, 1}}, {0, 0, {1, 1}}},
                      {0.5, 0.6}, 20);
    d->PrimaryWL = 2;
    FillArraySystem(*d);
    EXPECT_FLOAT_EQ(ArraySys.GlobalEFL, 100);
    EXPECT_FLOAT_EQ(ArraySys.GlobalBFL, 100);
    // Without a focus the values are 0, and filling does not fail.
    d->Surfaces.GetItem(1)->Nidx[1] = 0;
    FillArraySystem(*d);
    EXPECT_EQ(ArraySys.GlobalEFL, 0);
    EXPECT_EQ(ArraySys.GlobalBFL, 0);
}

TEST(ArraySystemSync, TooManySurfacesAreRefused)
{
    TDsgDataObj d;
    for (int i = 0; i < MaxArraySurfaces + 1; ++i) d.Surfaces.Add(std::make_unique<TSurfDataObj>());
    EXPECT_THROW(FillArraySystem(d), EListError);
}

// Sets entry i as a tool writes it (index row 0 only), after clearing it.
void SetEntry(const TDsgDataObj& d, size_t i, double radius, double thicknessBefore, double indexBefore,
              const char* glass, uint8_t type)
{
    ClearSurfaceEntry(static_cast<int32_t>(i), d);
    ArraySys.SurfRadius[i] = radius;
    ArraySys.SurfThickness[i] = thicknessBefore;
    ArraySys.SurfIndex[0][i] = indexBefore;
    ArraySys.SurfGlass[i] = glass;
    ArraySys.SurfType[i] = type;
}

TEST(ArraySystemSync, WritingASmallerSystemKeepsTheImageRecord)
{
    auto d = RichDesign();
    FillArraySystem(*d);
    // A singlet as the lens calculator applies it: three surfaces, image last.
    ArraySys.SurfaceCount = 3;
    ClearSurfaceEntry(0, *d);
    SetEntry(*d, 1, 51.68, 0, 1.0, "AIR", stSpherical);
    SetEntry(*d, 2, -51.68, 4, 1.5168, "N-BK7", stSpherical);
    SetEntry(*d, 3, 0, 48.5, 1.0, "AIR", stPlane);
    ArraySys.SurfCatalog[2] = "SCHOTT ";
    ArraySys.SurfHeight[1] = ArraySys.SurfHeight[2] = 10;
    ArraySys.StopSurface = 0;
    WriteArraySystemToDesign(*d);
    ASSERT_EQ(d->Surfaces.Count(), 4);
    const TSurfDataObj &s1 = *d->Surfaces.GetItem(1), &s2 = *d->Surfaces.GetItem(2), &img = *d->Surfaces.GetItem(3);
    EXPECT_EQ(d->Surfaces.GetItem(0)->Thickness, 500);  // the object distance stays with the design
    EXPECT_EQ(s1.Radius, 51.68);
    EXPECT_EQ(s1.Conic, 0);
    EXPECT_EQ(s1.SemiDiameter, 10);
    EXPECT_EQ(s1.Thickness, 4);
    EXPECT_EQ(s1.Glass, "N-BK7");
    EXPECT_EQ(s1.Catalog, "SCHOTT ");
    EXPECT_EQ(s1.Nidx[0], 1.5168);
    EXPECT_EQ(s1.SurfaceType, surfStandard);
    EXPECT_EQ(s2.Radius, -51.68);
    EXPECT_EQ(s2.Thickness, 48.5);
    EXPECT_EQ(s2.Glass, "AIR");  // the record's literal "AIR" is air already
    EXPECT_EQ(s2.SurfaceType, surfEvenAsphere);  // the record keeps its kind, now with zero coefficients
    EXPECT_EQ(s2.Prm[2], 0);
    EXPECT_EQ(img.Comment, "image");
    EXPECT_EQ(img.Radius, 0);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(d->Surfaces.GetItem(i)->Stop, 0) << i;
}

TEST(ArraySystemSync, MirrorsFollowTheSignOfTheIndex)
{
    // Three mirrors and a fold flat as the Stevick-Paul designer writes them:
    // every glass "AIR", the index in front alternating in sign.
    auto d = DesignOf({{0, 0, {1}}, {0, 0, {1}}}, {0.55}, 100);
    ArraySys.SurfaceCount = 5;
    ClearSurfaceEntry(0, *d);
    const double radius[] = {-1000, -400, -400, 0, 0}, before[] = {0, -300, 400, -200, 50}, index[] = {1, -1, 1, -1, 1};
    for (size_t i = 1; i <= 5; ++i)
        SetEntry(*d, i, radius[i - 1], before[i - 1], index[i - 1], "AIR", i <= 3 ? stSpherical : stPlane);
    ArraySys.SurfConic[1] = 1;  // a paraboloid
    ArraySys.SurfTiltX[2] = -3.5;
    ArraySys.GlobalEPD = 100;
    WriteArraySystemToDesign(*d);
    ASSERT_EQ(d->Surfaces.Count(), 6);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(d->Surfaces.GetItem(i)->Glass, "MIRROR") << i;
    EXPECT_EQ(d->Surfaces.GetItem(1)->Conic, -1);
    EXPECT_EQ(d->Surfaces.GetItem(1)->Thickness, -300);
    EXPECT_EQ(d->Surfaces.GetItem(1)->Nidx[0], -1);
    EXPECT_EQ(d->Surfaces.GetItem(2)->TiltX, -3.5);
    EXPECT_EQ(d->Surfaces.GetItem(4)->Thickness, 50);
    EXPECT_EQ(d->Surfaces.GetItem(4)->Nidx[0], 1);
    // A design whose indices are not known yet keeps its mirrors.
    for (int i = 1; i <= 5; ++i) ArraySys.SurfIndex[0][static_cast<size_t>(i)] = 0;
    WriteArraySystemToDesign(*d);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(d->Surfaces.GetItem(i)->Glass, "MIRROR") << i;
}

TEST(ArraySystemSync, AMirrorWhoseIndexKeepsItsSignStaysAMirror)
{
    // The thickness behind the mirror was entered positive, so its index
    // did not turn: in air and on the back of a Mangin lens.
    for (double n : {1.0, 1.5}) {
        const auto original = DesignOf({{0, 0, {1}, ""},
                                        {-100, 4, {n}, n == 1 ? "" : "N-BK7"},
                                        {-300, 30, {n}, "MIRROR"},
                                        {0, 0, {n}, ""}},
                                       {0.55}, 20);
        FillArraySystem(*original);
        TDsgDataObj copy;
        copy.Assign(*original);
        WriteArraySystemToDesign(copy);
        SCOPED_TRACE(n);
        ExpectSameSurfaces(copy, *original);
    }
}

TEST(ArraySystemSync, SurfaceKindsFollowTheShapeCodes)
{
    auto d = RichDesign();
    FillArraySystem(*d);
    ArraySys.SurfParam[1][5] = 2e-4;  // a Schmidt-like coefficient on a standard surface
    ArraySys.SurfType[4] = stSpherical;  // the toroid becomes a sphere
    ArraySys.SurfType[1] = stNoIntersection;
    ArraySys.SurfType[3] = stToroidal;
    WriteArraySystemToDesign(*d);
    EXPECT_EQ(d->Surfaces.GetItem(5)->SurfaceType, surfEvenAsphere);
    EXPECT_EQ(d->Surfaces.GetItem(5)->Prm[1], 2e-4);
    EXPECT_EQ(d->Surfaces.GetItem(4)->SurfaceType, surfStandard);
    EXPECT_EQ(d->Surfaces.GetItem(1)->SurfaceType, surfCoordBreak);
    EXPECT_EQ(d->Surfaces.GetItem(3)->SurfaceType, surfToroidal);
    EXPECT_EQ(d->Surfaces.GetItem(9)->SurfaceType, surfOddAsphere);  // unchanged codes keep the kind
}

TEST(ArraySystemSync, WritingIntoAnEmptyDesignBuildsEveryRecord)
{
    TDsgDataObj d;
    d.ApertureKind = apertureEPD;
    d.Wavelengths.Add(std::make_unique<TWLDataObj>());
    ArraySys.SurfaceCount = 2;
    ClearSurfaceEntry(0, d);
    SetEntry(d, 1, -400, 0, 1, "AIR", stSpherical);
    SetEntry(d, 2, 0, -200, -1, "AIR", stPlane);
    ArraySys.SurfParam[2][1] = 1e-9;
    ArraySys.StopSurface = 1;
    ArraySys.GlobalEPD = 80;
    WriteArraySystemToDesign(d);
    ASSERT_EQ(d.Surfaces.Count(), 3);
    EXPECT_EQ(d.Surfaces.GetItem(0)->Thickness, 0);  // an object at infinity
    EXPECT_EQ(d.Surfaces.GetItem(1)->Glass, "MIRROR");
    EXPECT_EQ(d.Surfaces.GetItem(1)->Stop, 1);
    EXPECT_EQ(d.Surfaces.GetItem(1)->Thickness, -200);
    EXPECT_EQ(d.Surfaces.GetItem(1)->SurfaceType, surfEvenAsphere);
    EXPECT_EQ(d.Surfaces.GetItem(2)->Nidx[0], -1);  // the new image lies in the medium in front of it
    EXPECT_EQ(d.EPD, 80);
    EXPECT_EQ(d.ApertureValue, 80);
}

}  // namespace
