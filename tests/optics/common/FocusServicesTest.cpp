/*
 * Checks the move of the image to the paraxial focus and the two ways of scaling a design.
 * ScaleDesignByFactor scales the system with its apertures, while ScaleDesignToFocal scales the
 * shape and spacing but keeps the apertures; both take a ratio as their second argument. The
 * scaling is judged mainly by tracing matching rays through the old and the new design, which
 * catches a parameter scaled by the wrong power of length. Solves are run again after scaling,
 * since they would otherwise overwrite a scaled thickness.
 */
#include "optics/common/FocusServices.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "optics/DesignSolves.h"
#include "optics/KeptGlobals.h"
#include "optics/RaySampling.h"
#include "optics/RayTrace.h"
#include "optics/ReferenceLenses.h"

namespace {

TEST(FocusServices, ParaxialFocusMovesTheImageOnlyWhenAsked)
{
    auto d = DesignOf(CookeTriplet());
    d->Surfaces.GetItem(6)->Thickness = 30;
    // Updating the focal lengths alone must leave the last thickness at 30; only SetParaxialFocus
    // moves the image, and it returns the thickness it has stored. The focal length does not
    // depend on where the image plane stands, so EFL must come out identical.
    UpdateFocalLengths(0, *d);
    EXPECT_EQ(d->GetBFL(), 30);
    const double efl = d->EFL;
    const double bfl = SetParaxialFocus(0, *d);
    EXPECT_EQ(bfl, d->GetBFL());
    EXPECT_NE(bfl, 30);
    EXPECT_EQ(d->EFL, efl);
}

// A scaled design must be the same design, larger: its rays scale too.
void ExpectScaledRays(const TDsgDataObj& a, const TDsgDataObj& b, double f)
{
    // Some callers are plain TESTs without a fixture, so the helper itself keeps and restores the
    // two globals it changes.
    const TConfig kept = Cfg;
    const TRaySampling keptSampling = RaySampling;
    Cfg.RayPattern = 2;
    RaySampling.FieldX = RaySampling.FieldY = 0;
    // A trace writes its results into the surface records, so it runs on copies and the caller's
    // designs stay as they were.
    TDsgDataObj ca, cb;
    ca.Assign(a);
    cb.Assign(b);
    for (const auto& [x, y] : {std::pair{1.0, 2.0}, std::pair{-3.0, 0.5}}) {
        RaySampling.PupilX = x;
        RaySampling.PupilY = y;
        TraceRealRay(0, ca);
        // Pupil coordinates are lengths, so the matching ray enters at f times the height: (1, 2)
        // becomes (2, 4) for f = 2. Intersection points must then scale by f too, while direction
        // cosines must not change.
        RaySampling.PupilX = f * x;
        RaySampling.PupilY = f * y;
        TraceRealRay(0, cb);
        for (int s = 1; s < a.Surfaces.Count(); ++s) {
            EXPECT_NEAR(cb.Surfaces.GetItem(s)->YCoord, f * ca.Surfaces.GetItem(s)->YCoord, 1e-10) << s;
            EXPECT_NEAR(cb.Surfaces.GetItem(s)->ZCoord, f * ca.Surfaces.GetItem(s)->ZCoord, 1e-10) << s;
            EXPECT_NEAR(cb.Surfaces.GetItem(s)->YCosine, ca.Surfaces.GetItem(s)->YCosine, 1e-12) << s;
        }
    }
    Cfg = kept;
    RaySampling = keptSampling;
}

// A Cooke triplet whose surfaces are of every kind with parameters.
std::unique_ptr<TDsgDataObj> AsphericTriplet()
{
    auto d = DesignOf(CookeTriplet());
    // Polynomial coefficients carry inverse powers of length, a different one for each term, so
    // none of them may simply be multiplied by the factor as a radius is.
    TSurfDataObj& even = *d->Surfaces.GetItem(1);
    even.SurfaceType = surfEvenAsphere;
    even.Prm[1] = 2e-4;
    even.Prm[2] = -3e-6;
    TSurfDataObj& odd = *d->Surfaces.GetItem(3);
    odd.SurfaceType = surfOddAsphere;
    odd.Prm[1] = 1e-3;
    odd.Prm[3] = 2e-6;
    TSurfDataObj& toroid = *d->Surfaces.GetItem(5);
    toroid.SurfaceType = surfToroidal;
    toroid.ToroidRadius1 = toroid.Radius;
    // The second radius is stored twice, and both copies have to scale together; the test below
    // expects Prm[1] to go from 60 to 120.
    toroid.ToroidRadius2 = toroid.Prm[1] = 60;
    d->Surfaces.GetItem(2)->DecenterY = 0.2;  // read by nothing, scaled as a length
    d->Surfaces.GetItem(4)->SemiDiameter = 4;
    return d;
}

TEST(FocusServices, ScaledDesignTracesTheScaledRays)
{
    auto d = AsphericTriplet();
    TDsgDataObj scaled;
    scaled.Assign(*d);
    ScaleDesignToFocal(scaled, 2);
    ExpectScaledRays(*d, scaled, 2);
    // The distance to the object is not part of the lens and keeps its value.
    EXPECT_EQ(scaled.Surfaces.GetItem(0)->Thickness, d->Surfaces.GetItem(0)->Thickness);
    EXPECT_EQ(scaled.Surfaces.GetItem(2)->DecenterY, 0.4);
    EXPECT_EQ(scaled.Surfaces.GetItem(5)->Prm[1], 120);
    EXPECT_EQ(scaled.Surfaces.GetItem(4)->SemiDiameter, 4);  // the focal tool keeps the aperture
    EXPECT_EQ(scaled.ApertureValue, 10);
}

TEST(FocusServices, ScaleByFactorScalesTheWholeSystem)
{
    auto d = AsphericTriplet();
    TDsgDataObj scaled;
    scaled.Assign(*d);
    ScaleDesignByFactor(scaled, 0.5);
    ExpectScaledRays(*d, scaled, 0.5);
    // Here the apertures follow, unlike in the focal tool: the semi-diameter goes from 4 to 2 and
    // the beam from 10 to 5.
    EXPECT_EQ(scaled.Surfaces.GetItem(4)->SemiDiameter, 2);
    EXPECT_EQ(scaled.ApertureValue, 5);
    // An F-number does not change with the size.
    d->ApertureKind = apertureFNumber;
    d->ApertureValue = 4.5;
    ScaleDesignByFactor(*d, 3);
    EXPECT_EQ(d->ApertureValue, 4.5);
}

// The apertures of a scaled system block the same rays: their sizes and
// offsets are lengths, a spider's vane count is not.
using FocusServicesApertures = TKeptGlobalsTest;

TEST_F(FocusServicesApertures, ScaleByFactorScalesTheSurfaceApertures)
{
    struct TCase {
        uint8_t Kind;
        double P1, P2, P3, P4;
        // Given for each row because it is the one value whose scaling depends on the kind: 4
        // becomes 8 for the circle but stays 4 for the spider.
        double Scaled2;  // the second value after scaling by 2
    };
    const TCase cases[] = {
        {aperCircular, 0.5, 4, 0.1, -0.2, 8},
        {aperCircularObscuration, 0, 1.5, 0, 0.3, 3},
        {aperRectangular, 3, 2.5, 0.2, 0, 5},
        {aperEllipticalObscuration, 1, 2, 0, 0.5, 4},
        {aperSpider, 0.4, 4, 0.1, 0, 4},
    };
    for (const TCase& c : cases) {
        auto d = DesignOf(CookeTriplet());
        TSurfDataObj& s = *d->Surfaces.GetItem(4);
        s.ApertureType = c.Kind;
        s.AperPrm1 = c.P1;
        s.AperPrm2 = c.P2;
        s.AperPrm3 = c.P3;
        s.AperPrm4 = c.P4;
        TDsgDataObj scaled;
        scaled.Assign(*d);
        ScaleDesignByFactor(scaled, 2);
        const TSurfDataObj& t = *scaled.Surfaces.GetItem(4);
        EXPECT_EQ(t.AperPrm1, 2 * c.P1) << int(c.Kind);
        EXPECT_EQ(t.AperPrm2, c.Scaled2) << int(c.Kind);
        EXPECT_EQ(t.AperPrm3, 2 * c.P3) << int(c.Kind);
        EXPECT_EQ(t.AperPrm4, 2 * c.P4) << int(c.Kind);
        // The same rays pass and are blocked.
        Cfg.RayPattern = 2;
        RaySampling.FieldX = RaySampling.FieldY = 0;
        // The step 0.75 is exact in binary, so the loops reach 4.5 and cover 13 by 13 points.
        for (double y = -4.5; y <= 4.5; y += 0.75)
            for (double x = -4.5; x <= 4.5; x += 0.75) {
                RaySampling.PupilX = x;
                RaySampling.PupilY = y;
                TraceRealRay(0, *d);
                // The flag is a global that the next trace overwrites, so it is copied before the
                // scaled design is traced.
                const bool blocked = RaySampling.RayVignetted;
                RaySampling.PupilX = 2 * x;
                RaySampling.PupilY = 2 * y;
                TraceRealRay(0, scaled);
                EXPECT_EQ(RaySampling.RayVignetted, blocked) << int(c.Kind) << " at " << x << ", " << y;
            }
    }
}

// A thickness held by a position solve keeps its scaled value when the
// solves run again; pickups copy scaled values and stay as they are.
TEST(FocusServices, ScaledPositionSolveKeepsTheScaledThickness)
{
    // Both tools take the same arguments and work in place, so one loop covers them and s and p
    // still refer to the scaled surfaces.
    for (const auto scale : {&ScaleDesignByFactor, &ScaleDesignToFocal}) {
        auto d = DesignOf(CookeTriplet());
        TSurfDataObj& s = *d->Surfaces.GetItem(6);
        s.ThicknessSolve.SolveType = solveSpecial;
        s.ThicknessSolve.Prm1 = 1;
        s.ThicknessSolve.Prm2 = 40;
        TSurfDataObj& p = *d->Surfaces.GetItem(3);
        p.ThicknessSolve.SolveType = solvePickup;
        p.ThicknessSolve.Prm1 = 1;
        p.ThicknessSolve.Prm2 = 0.5;
        ApplySolves(*d);
        scale(*d, 2);
        // This second run is what the test is about: had the solve's 40 not been doubled, it would
        // put the thickness back to 40.
        ApplySolves(*d);
        EXPECT_EQ(s.Thickness, 80);
        // The first parameter is not a length and must stay 1.
        EXPECT_EQ(s.ThicknessSolve.Prm1, 1);
        // The pickup factor 0.5 is a pure ratio. The source thickness 3.25896 doubles to 6.51792
        // and half of it is taken; scaling the factor as well would double the result.
        EXPECT_EQ(p.Thickness, 2 * 3.25896 * 0.5);
    }
}

// The focal-length tool keeps the clear apertures, as it keeps the
// semi-diameters.
TEST(FocusServices, ScaleToFocalKeepsTheSurfaceApertures)
{
    auto d = DesignOf(CookeTriplet());
    TSurfDataObj& s = *d->Surfaces.GetItem(4);
    s.ApertureType = aperCircular;
    s.AperPrm2 = 4;
    s.AperPrm3 = 0.5;
    ScaleDesignToFocal(*d, 2);
    EXPECT_EQ(s.AperPrm2, 4);
    EXPECT_EQ(s.AperPrm3, 0.5);
}

}  // namespace
