#include "optics/RayTrace.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/CoreGlobals.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "optics/DesignFixtures.h"
#include "optics/FlatSystems.h"
#include "optics/KeptGlobals.h"
#include "optics/RaySampling.h"
#include "optics/ReferenceLenses.h"
#include "optics/common/KeepValue.h"
#include "optics/trace/DesignTraceModel.h"

namespace {

// Rectangular pupil sampling and an axial field unless a test says otherwise.
class RayTrace : public TKeptGlobalsTest {
protected:
    void SetUp() override
    {
        Cfg.RayPattern = 2;
        RaySampling.FieldX = RaySampling.FieldY = 0;
    }

    static void TraceAt(TDsgDataObj& d, double px, double py, int32_t slot = 0)
    {
        RaySampling.PupilX = px;
        RaySampling.PupilY = py;
        TraceRealRay(slot, d);
    }

    // Traces (px, py) and compares the image point with that of a model
    // made now; returns its y.
    static double ExpectFresh(TDsgDataObj& d, double px, double py, const char* what);
};

TSurfDataObj& Surf(TDsgDataObj& d, int i)
{
    return *d.Surfaces.GetItem(i);
}

std::unique_ptr<TDsgDataObj> LensOf(std::vector<TLensRow> rows, double epd = 10)
{
    return DesignOf({"test", epd, 0.55, 1, std::move(rows)});
}

// The double Gauss with an aspheric, a conic, a spider and a decentered
// stop, so the two paths meet every kind of step and aperture.
std::unique_ptr<TDsgDataObj> MixedDesign()
{
    auto d = DesignOf(DoubleGauss());
    Surf(*d, 3).SurfaceType = surfEvenAsphere;
    Surf(*d, 3).Prm[2] = -2e-8;
    Surf(*d, 9).Conic = -0.4;
    Surf(*d, 6).ApertureType = aperSpider;
    Surf(*d, 6).AperPrm1 = 0.8;
    Surf(*d, 6).AperPrm2 = 3;
    Surf(*d, 10).ApertureType = aperCircular;
    Surf(*d, 10).AperPrm2 = 15.5;
    Surf(*d, 10).AperPrm4 = 0.3;
    return d;
}

TRayState StateOf(const TSurfDataObj& s) { return {s.XCoord, s.YCoord, s.ZCoord, s.XCosine, s.YCosine, s.ZCosine}; }

// The image point of the rectangular pupil point (px, py) at slot on a
// model made now, past every cache.
TRayState FreshImage(const TDsgDataObj& d, double px, double py, int32_t slot = 0)
{
    const TDesignTraceModel m = BuildTraceModel(d);
    std::vector<TRayState> states(static_cast<size_t>(m.Flat.Count()));
    const TStartRay start = TBeamStart(m, RaySampling.FieldX, RaySampling.FieldY).At(px, py);
    EXPECT_EQ(TraceKernel(m.Flat, start.State, slot, {false, 0}, states.data()).Status, TTraceStatus::Ok);
    return states.back();
}

double RayTrace::ExpectFresh(TDsgDataObj& d, double px, double py, const char* what)
{
    SCOPED_TRACE(what);
    TraceAt(d, px, py);
    const TRayState fresh = FreshImage(d, px, py);
    EXPECT_EQ(d.GetImageRayX(), fresh.x);
    EXPECT_EQ(d.GetImageRayY(), fresh.y);
    return fresh.y;
}

TEST_F(RayTrace, TraceRealRayAndTheKernelGiveTheSameNumbers)
{
    auto d = MixedDesign();
    RaySampling.FieldY = 10;
    const TDesignTraceModel m = BuildTraceModel(*d);
    const int n = d->Surfaces.Count();
    const TBeamStart beam(m, 0, 10);
    std::vector<TRayState> starts;
    std::vector<TPupilRef> pupils;
    std::vector<std::pair<double, double>> points;
    for (double py = -25; py <= 25; py += 5)
        for (double px = -25; px <= 25; px += 5) {
            starts.push_back(beam.At(px, py).State);
            pupils.push_back({false, 0});
            points.emplace_back(px, py);
        }
    std::vector<TRayState> batch(starts.size() * static_cast<size_t>(n));
    std::vector<TKernelResult> outcomes(starts.size());
    TraceKernelBatch(m.Flat, starts.data(), pupils.data(), static_cast<int32_t>(starts.size()), 0,
                     batch.data(), outcomes.data());
    int traced = 0, vignetted = 0;
    for (size_t i = 0; i < starts.size(); ++i) {
        if (outcomes[i].Status != TTraceStatus::Ok) {
            EXPECT_THROW(TraceAt(*d, points[i].first, points[i].second), EMathError);
            continue;
        }
        TraceAt(*d, points[i].first, points[i].second);
        EXPECT_EQ(RaySampling.RayVignetted, outcomes[i].Vignetted);
        for (int s = 0; s < n; ++s) ExpectSameState(StateOf(Surf(*d, s)), batch[i * static_cast<size_t>(n) + s]);
        ++traced;
        vignetted += outcomes[i].Vignetted;
    }
    EXPECT_GT(traced, 50);
    EXPECT_GT(vignetted, 5);
}

TEST_F(RayTrace, ModelFollowsEveryChangeOfTheDesign)
{
    auto d = MixedDesign();
    const auto expectFresh = [&](const char* what) { return ExpectFresh(*d, 3, 7, what); };
    const double y0 = expectFresh("first trace");
    Surf(*d, 2).Radius = 140;
    EXPECT_NE(expectFresh("radius"), y0);
    Surf(*d, 5).Thickness += 0.5;
    expectFresh("thickness");
    Surf(*d, 7).SetNidx(0, 1.65);
    expectFresh("index");
    Surf(*d, 3).Prm[2] = -4e-8;
    expectFresh("asphere coefficient");
    Surf(*d, 1).SurfaceType = surfOddAsphere;
    Surf(*d, 1).Prm[3] = 1e-6;
    expectFresh("surface type");
    Surf(*d, 10).AperPrm2 = 14;
    expectFresh("aperture");
    d->Surfaces.Insert(6, std::make_unique<TSurfDataObj>());
    Surf(*d, 6).SetNidx(0, 1);
    expectFresh("inserted surface");
    d->FieldType = fieldObjectHeight;
    Surf(*d, 0).Thickness = 500;
    expectFresh("field type");
}

TEST_F(RayTrace, ModelFollowsTheStopAndThePrimaryWavelength)
{
    // Off axis the beams move with the entrance pupil, which the stop flag
    // and the indices at the primary wavelength place, whatever slot is
    // traced.
    auto d = DoubleGaussDesign();  // primary 587.6 nm (slot 1), stop 6
    RaySampling.FieldY = 10;
    double y = ExpectFresh(*d, 3, 7, "first trace");
    const auto changed = [&](const char* what) {
        const double now = ExpectFresh(*d, 3, 7, what);
        EXPECT_NE(now, y) << what;
        y = now;
    };
    d->SetStopSurface(5);
    changed("stop");
    d->PrimaryWL = 3;
    changed("primary wavelength");
    Surf(*d, 1).SetNidx(2, 1.7);
    changed("index at the primary wavelength");
}

TEST_F(RayTrace, ChangesTheTraceDoesNotReadKeepTheModel)
{
    auto d = LensOf({{0, 0, 1}, {30, 4, 1.5}, {-30, 40, 1}, {0, 0, 1}});
    TraceAt(*d, 2, 3);
    const double y = d->GetImageRayY();
    Surf(*d, 1).Prm[1] = 1e-4;  // a sphere has no parameters
    Surf(*d, 2).SemiDiameter = 99;
    TraceAt(*d, 2, 3);
    EXPECT_EQ(d->GetImageRayY(), y);
    Surf(*d, 1).SurfaceType = surfEvenAsphere;  // now it has
    TraceAt(*d, 2, 3);
    EXPECT_NE(d->GetImageRayY(), y);
}

TEST_F(RayTrace, ModelFollowsChangesOfConicToroidAndBreak)
{
    auto d = LensOf({{0, 0, 1}, {40, 5, 1.5}, {0, 5, 1}, {-60, 4, 1.6}, {0, 30, 1}, {0, 0, 1}});
    Surf(*d, 3).SurfaceType = surfToroidal;
    Surf(*d, 3).ToroidRadius1 = -60;
    Surf(*d, 3).ToroidRadius2 = -80;
    Surf(*d, 2).SurfaceType = surfCoordBreak;
    const auto expectFresh = [&](const char* what) { ExpectFresh(*d, 3, 2, what); };
    expectFresh("first trace");
    Surf(*d, 1).Conic = -0.5;  // the sphere becomes a conic
    expectFresh("conic");
    Surf(*d, 3).ToroidRadius2 = -70;
    expectFresh("radius of rotation");
    Surf(*d, 3).Conic = 0.8;
    expectFresh("conic of the toroid's profile");
    Surf(*d, 3).Prm[3] = 2e-6;
    expectFresh("term of the toroid's profile");
    Surf(*d, 2).TiltY = 2;
    expectFresh("tilt");
    Surf(*d, 2).DecenterX = 0.3;
    expectFresh("decenter");
}

TEST_F(RayTrace, ASurfaceReplacedByAnEqualOneReceivesTheRay)
{
    auto d = LensOf({{0, 0, 1}, {30, 4, 1.5}, {-30, 40, 1}, {0, 0, 1}});
    TraceAt(*d, 2, 3);
    const double y = Surf(*d, 2).YCoord;
    auto copy = std::make_unique<TSurfDataObj>();
    copy->Assign(Surf(*d, 2));
    copy->YCoord = -99;
    d->Surfaces.Delete(2);
    d->Surfaces.Insert(2, std::move(copy));
    TraceAt(*d, 2, 3);
    EXPECT_EQ(Surf(*d, 2).YCoord, y);
}

TEST_F(RayTrace, ImageHeightFieldFollowsThePrimaryIndicesAtEverySlot)
{
    // Two wavelengths, the first primary: the start of an image-height
    // field comes from the paraxial trace at the primary wavelength.
    auto d = LensOf({{0, 0, 1}, {50, 5, 1.5}, {-50, 45, 1}, {0, 0, 1}});
    auto wl = std::make_unique<TWLDataObj>();
    wl->ID = 2;
    wl->Value = 0.65;
    d->Wavelengths.Add(std::move(wl));
    for (int i = 0; i < d->Surfaces.Count(); ++i) Surf(*d, i).SetNidx(1, Surf(*d, i).GetNidx(0));
    d->FieldType = fieldImageHeight;
    RaySampling.FieldY = 2;
    TraceAt(*d, 0, 1, 1);
    const double y = d->GetImageRayY();
    Surf(*d, 1).SetNidx(0, 1.6);  // the primary slot only
    TraceAt(*d, 0, 1, 1);
    EXPECT_EQ(d->GetImageRayY(), FreshImage(*d, 0, 1, 1).y);
    EXPECT_NE(d->GetImageRayY(), y);
}

TEST_F(RayTrace, AFailedRayRaisesAndLeavesTheLaterSurfacesAsTheyWere)
{
    auto d = LensOf({{0, 0, 1}, {0, 5, 1}, {12, 5, 1.5}, {0, 30, 1}, {0, 0, 1}});
    TraceAt(*d, 1, 2);
    const double image = d->GetImageRayY();
    EXPECT_THROW(TraceAt(*d, 0, 13), EInvalidOp);  // misses the sphere of radius 12
    EXPECT_EQ(Surf(*d, 1).YCoord, 13);             // reached
    EXPECT_EQ(Surf(*d, 2).YCoord, 2);              // the ray before
    EXPECT_EQ(d->GetImageRayY(), image);
}

TEST_F(RayTrace, WavelengthSlotWithoutIndicesEndsSilently)
{
    auto d = LensOf({{0, 0, 1}, {30, 4, 1.5}, {-30, 40, 1}, {0, 0, 1}});
    TraceAt(*d, 1, 1);
    const double image = d->GetImageRayY();
    for (const int32_t slot : {1, -1, 1000}) {
        EXPECT_NO_THROW(TraceAt(*d, 2, 2, slot));
        EXPECT_EQ(Surf(*d, 0).YCoord, 2);  // the start is stored
        EXPECT_EQ(d->GetImageRayY(), image);
    }
}

TEST_F(RayTrace, PolarPupilPointAndFieldAngleConventions)
{
    auto d = LensOf({{0, 0, 1}, {0, 10, 1}, {0, 0, 1}});
    Cfg.RayPattern = 1;
    RaySampling.PupilRadius = 2;
    RaySampling.PupilAngle = 90;  // +x
    RaySampling.FieldX = 30;
    RaySampling.FieldY = 0;
    TraceRealRay(0, *d);
    EXPECT_NEAR(Surf(*d, 0).XCoord, 2, 1e-15);
    EXPECT_NEAR(Surf(*d, 0).YCoord, 0, 1e-15);
    EXPECT_NEAR(Surf(*d, 0).XCosine, -0.5, 1e-15);  // X = -sin(FieldX)
    EXPECT_NEAR(d->GetImageRayX(), 2 - 10 * std::tan(M_PI / 6), 1e-13);
    RaySampling.FieldX = 0;
    RaySampling.FieldY = 30;
    TraceRealRay(0, *d);
    EXPECT_NEAR(Surf(*d, 0).YCosine, 0.5, 1e-15);
    EXPECT_NEAR(d->GetImageRayY(), 10 * std::tan(M_PI / 6), 1e-13);
}

TEST_F(RayTrace, InfiniteObjectDistanceIsNotTravelled)
{
    // Readers of other programs' files store an object at infinity as 1e10.
    auto reference = LensOf({{0, 0, 1}, {0, 10, 1}, {0, 0, 1}});
    auto infinite = LensOf({{0, 1e10, 1}, {0, 10, 1}, {0, 0, 1}});
    auto near = LensOf({{0, 5, 1}, {0, 10, 1}, {0, 0, 1}});
    RaySampling.FieldY = 10;
    TraceAt(*reference, 0, 2);
    TraceAt(*infinite, 0, 2);
    EXPECT_EQ(infinite->GetImageRayY(), reference->GetImageRayY());
    // A finite distance in front of surface 1 is an object distance: the
    // rays spread from the object point whose ray through the pupil centre
    // has the field angle, 5 tan(10 deg) below the axis, so the ray to the
    // pupil point 2 climbs 2 mm more per 5 mm than the parallel one.
    TraceAt(*near, 0, 2);
    EXPECT_NEAR(near->GetImageRayY(), reference->GetImageRayY() + 10 * 2 / 5.0, 1e-12);
    EXPECT_NEAR(Surf(*near, 0).YCoord, -5 * std::tan(M_PI / 18), 1e-14);
}

TEST_F(RayTrace, FiniteObjectRaysRunFromTheObjectPointToThePupilPoint)
{
    auto d = LensOf({{0, 100, 1}, {0, 50, 1}, {0, 0, 1}});
    d->FieldType = fieldObjectHeight;
    RaySampling.FieldY = 5;
    TraceAt(*d, 0, 0);
    EXPECT_EQ(Surf(*d, 0).YCoord, 5);
    EXPECT_NEAR(Surf(*d, 0).YCosine, -5 / std::hypot(5.0, 100.0), 1e-15);
    EXPECT_NEAR(Surf(*d, 1).YCoord, 0, 1e-13);
    EXPECT_NEAR(d->GetImageRayY(), -2.5, 1e-13);
    // On the axis.
    RaySampling.FieldY = 0;
    TraceAt(*d, 0, 0);
    EXPECT_EQ(Surf(*d, 0).ZCosine, 1);
    EXPECT_EQ(d->GetImageRayY(), 0);
    // An object point on the pupil point has no ray: both points are
    // stored and nothing else.
    Surf(*d, 0).Thickness = 0;
    RaySampling.FieldX = 4;
    RaySampling.FieldY = 1;
    TraceAt(*d, 4, 1);
    EXPECT_EQ(Surf(*d, 0).XCoord, 4);
    EXPECT_EQ(Surf(*d, 1).YCoord, 1);
    EXPECT_EQ(Surf(*d, 0).ZCosine, 1);  // not written
    EXPECT_EQ(d->GetImageRayY(), 0);
}

TEST_F(RayTrace, ImageHeightFieldGivesThatImageHeightThroughAThinLens)
{
    // A thin lens of focal length 100 with the image plane at its focus:
    // the chief ray through its vertex is not deviated.
    const double n = 1.5, r = 100;  // 1/f = (n - 1) (1/r + 1/r)
    auto d = LensOf({{0, 0, 1}, {r, 0, n}, {-r, 100, 1}, {0, 0, 1}});
    d->FieldType = fieldImageHeight;
    RaySampling.FieldX = 3;
    RaySampling.FieldY = -4;
    TraceAt(*d, 0, 0);
    EXPECT_NEAR(d->GetImageRayX(), 3, 1e-12);
    EXPECT_NEAR(d->GetImageRayY(), -4, 1e-12);
    // Without a paraxial image height (the image plane in the pupil) no
    // field angle gives one.
    auto flat = LensOf({{0, 0, 1}, {0, 0, 1}, {0, 0, 1}});
    flat->FieldType = fieldImageHeight;
    EXPECT_THROW(TraceAt(*flat, 0, 0), EZeroDivide);
}

TEST_F(RayTrace, ImageHeightFieldCountsTheSquareTermsOfAspheres)
{
    // A thin lens of focal length 100, 50 mm behind the entrance plane, its
    // power all in the r^2 terms of two flat even aspheres; the image plane
    // at its focus, where a field angle u gives the image height 100 tan u.
    const double n = 1.5, r = 100;
    auto d = LensOf({{0, 0, 1}, {0, 50, 1}, {0, 0, n}, {0, 100, 1}, {0, 0, 1}});
    for (int i : {2, 3}) Surf(*d, i).SurfaceType = surfEvenAsphere;
    Surf(*d, 2).Prm[1] = 1 / (2 * r);
    Surf(*d, 3).Prm[1] = -1 / (2 * r);
    d->FieldType = fieldImageHeight;
    RaySampling.FieldX = 0;
    RaySampling.FieldY = 5;
    TraceAt(*d, 0, 0);
    EXPECT_NEAR(Surf(*d, 0).YCosine / Surf(*d, 0).ZCosine, 0.05, 1e-14);
}

TEST_F(RayTrace, ToroidTakesItsCurvaturesFromItsTwoRadii)
{
    auto d = LensOf({{0, 0, 1}, {0, 0, 1.5}, {0, 100, 1}, {0, 0, 1}});
    TSurfDataObj& t = Surf(*d, 1);
    t.SurfaceType = surfToroidal;
    t.Radius = t.ToroidRadius1 = 50;  // the y-z profile
    // Without a radius of rotation it is a cylinder: no power in x.
    TraceAt(*d, 2, 0.01);
    EXPECT_NEAR(d->GetImageRayX(), 2, 1e-12);
    EXPECT_NEAR(d->GetImageRayY(), 0, 1e-6);
    // A profile of radius 50 turned at radius 50 is the sphere of radius 50.
    t.ToroidRadius2 = 50;
    TraceAt(*d, 3, 4);
    const double x = d->GetImageRayX(), y = d->GetImageRayY();
    t.SurfaceType = surfStandard;
    TraceAt(*d, 3, 4);
    EXPECT_NEAR(x, d->GetImageRayX(), 1e-12);
    EXPECT_NEAR(y, d->GetImageRayY(), 1e-12);
}

TEST_F(RayTrace, CoordinateBreakOfTheDesignTiltsTheFollowingSystem)
{
    auto d = LensOf({{0, 0, 1}, {0, 10, 1}, {0, 0, 1}});
    Surf(*d, 1).SurfaceType = surfCoordBreak;
    Surf(*d, 1).DecenterY = 1;
    Surf(*d, 1).TiltX = 10;
    TraceAt(*d, 0, 1);
    // The axial ray from the decentered origin leaves at 10 degrees to the new axis.
    EXPECT_NEAR(Surf(*d, 1).YCoord, 0, 1e-15);
    EXPECT_NEAR(Surf(*d, 1).YCosine, std::sin(10 * M_PI / 180), 1e-15);
    EXPECT_NEAR(d->GetImageRayY(), 10 * std::tan(10 * M_PI / 180), 1e-13);
}

TEST_F(RayTrace, CurrentDesignIsRequired)
{
    TDsgDataObj* kept = Globals.CurrentDesign;
    Globals.CurrentDesign = nullptr;
    EXPECT_THROW(TraceRealRayCurrent(0), Exception);
    auto d = LensOf({{0, 0, 1}, {0, 10, 1}, {0, 0, 1}});
    Globals.CurrentDesign = d.get();
    RaySampling.PupilY = 3;
    TraceRealRayCurrent(0);
    EXPECT_EQ(d->GetImageRayY(), 3);
    Globals.CurrentDesign = kept;
}

}  // namespace
