// The paraxial entrance pupil, the image of the stop, and the rays aimed at
// it: principal rays through the stop's centre, objects at infinity and at
// a finite distance, and designs whose pupil is surface 1, which trace bit
// for bit as they did when every beam started in the plane of surface 1.
#include "optics/Paraxial.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/formats/ForeignTestSupport.h"
#include "optics/DesignFiles.h"
#include "optics/DesignFixtures.h"
#include "optics/OptFixtures.h"
#include "optics/SpotStats.h"
#include "optics/common/ChiefRay.h"
#include "optics/common/FieldServices.h"

namespace {

using EntrancePupil = KernelTest;

// A thin lens of focal length f (index 1.5, radii +-f) at surfaces 1 and 2,
// a plane stop d behind it, the image 2 f behind the lens.
std::unique_ptr<TDsgDataObj> ThinLensBeforeItsStop(double f, double d)
{
    return DesignOf({{0, 0, {1}}, {f, 0, {1.5}}, {-f, d, {1}}, {0, 2 * f - d, {1}}, {0, 0, {1}}}, {0.55}, 10, 3);
}

TEST_F(EntrancePupil, ThinLensWithAStopBehindIt)
{
    // The stop d behind a thin lens of focal length f appears f d / (f - d)
    // behind it (in front of it for d > f).
    const double f = 100;
    for (const double d : {20.0, 50.0, 99.0, 150.0, 400.0}) {
        SCOPED_TRACE(d);
        auto lens = ThinLensBeforeItsStop(f, d);
        const TEntrancePupil ep = CalcEntrancePupil(0, *lens);
        const double expected = f * d / (f - d);
        EXPECT_NEAR(ep.Distance, expected, 1e-12 * std::fabs(expected));
        EXPECT_EQ(ep.Diameter, 10);
    }
}

TEST_F(EntrancePupil, SurfaceOneOrNoStopPutsThePupilOnSurfaceOne)
{
    auto lens = ThinLensBeforeItsStop(100, 40);
    for (const int stop : {-1, 1, 4}) {  // none, surface 1, the image surface
        lens->SetStopSurface(stop);
        EXPECT_EQ(CalcEntrancePupil(0, *lens).Distance, 0) << stop;
    }
    // A stop in the focal plane of the surfaces in front of it has its
    // image at infinity; one behind a missing index has none.
    lens->SetStopSurface(3);
    lens->Surfaces.GetItem(2)->Thickness = 100;
    EXPECT_EQ(CalcEntrancePupil(0, *lens).Distance, 0);
    lens->Surfaces.GetItem(2)->Thickness = 40;
    lens->Surfaces.GetItem(1)->SetNidx(0, 0);
    EXPECT_EQ(CalcEntrancePupil(0, *lens).Distance, 0);
}

// The point at the stop of the principal ray (pupil point 0) of the field
// point (fx, fy), traced with TraceRealRay at slot w.
const TSurfDataObj& PrincipalRayAtStop(TDsgDataObj& d, int32_t w, float fx, float fy)
{
    Cfg.RayPattern = 1;
    RaySampling.PupilRadius = 0;
    RaySampling.FieldX = fx;
    RaySampling.FieldY = fy;
    TraceRealRay(w, d);
    return *d.Surfaces.GetItem(StopSurfaceOf(d));
}

TEST_F(EntrancePupil, PrincipalRaysCrossTheStopNearItsCentre)
{
    // The stops: 3.8 mm in radius in the Cooke triplet, 15.85 in the double
    // Gauss. The ray through the centre of the paraxial pupil misses the
    // stop's centre by the pupil's aberration only; when every beam started
    // on surface 1, the Cooke triplet's 20 degree ray crossed 3.2 mm off.
    auto cooke = DesignOfReference(CookeTriplet());
    auto gauss = DoubleGaussDesign();
    const struct {
        TDsgDataObj& Design;
        int32_t Slot;
        float FieldX, FieldY;
        double X, Y;  // at the stop
    } cases[] = {
        {*cooke, 0, 0, 14, 0, 0.0686},       {*cooke, 0, 0, 20, 0, 0.2272},
        {*cooke, 0, 20, 0, -0.2272, 0},      {*cooke, 0, 10, 10, -0.0501, 0.0493},
        {*gauss, 1, 0, 10, 0, 0.0971},       {*gauss, 1, 0, 14, 0, 0.2791},
        {*gauss, 0, 0, 14, 0, 0.3111},       {*gauss, 2, 14, 0, -0.2642, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Design.Surfaces.Count() << " surfaces, " << c.FieldX << " " << c.FieldY);
        const TSurfDataObj& stop = PrincipalRayAtStop(c.Design, c.Slot, c.FieldX, c.FieldY);
        EXPECT_NEAR(stop.XCoord, c.X, 1e-4);
        EXPECT_NEAR(stop.YCoord, c.Y, 1e-4);
    }
}

TEST_F(EntrancePupil, DoubleGaussPrincipalRaysAgainstTheListing)
{
    // The listing aims its principal rays at the stop's centre; at 587.6 nm
    // they cross the plane of the paraxial pupil at y1 + (57.912 - z1) tan w
    // (their points on surface 1 below). The ray through the paraxial
    // pupil's centre then meets the stop that far off, scaled by the pupil
    // magnification 15.852527 / 25 of the listing's marginal ray.
    auto gauss = DoubleGaussDesign();
    const struct {
        float Field;
        double Y1, Z1;
    } listed[] = {{10, -10.199122, 0.933171}, {14, -14.406114, 1.877695}};
    for (const auto& l : listed) {
        const double crossing = l.Y1 + (57.9120 - l.Z1) * std::tan(l.Field * M_PI / 180);
        const double expected = -crossing * 15.852527 / 25;
        EXPECT_NEAR(PrincipalRayAtStop(*gauss, 1, 0, l.Field).YCoord, expected, 0.02 * std::fabs(expected)) << l.Field;
    }
}

// Designs whose pupil is surface 1 against what the trace gave before rays
// were aimed at the pupil (hexadecimal, bit for bit): the RMS spot radius
// of the hexapolar pattern (CalcSpotRms), and the image height and
// y-cosine of the ray at pupil radius 5, angle 180.
TEST_F(EntrancePupil, APupilOnSurfaceOneTracesAsBefore)
{
    const auto cooke = [](int stop, uint8_t fieldType, double objectDistance) {
        auto d = CookeDesign();
        d->SetStopSurface(stop);
        d->FieldType = fieldType;
        d->Surfaces.GetItem(0)->Thickness = objectDistance;
        return d;
    };
    const struct {
        const char* Name;
        int Stop;
        uint8_t FieldType;
        double ObjectDistance;
        float Field;
        double Rms, ImageY, CosineY;
    } cases[] = {
        {"stop 1", 1, fieldAngle, 0, 0, 0x1.1a8173af36a3ep-8, 0x1.12f7c7d9504p-8, 0x1.9b64d980c87efp-4},
        {"stop 1", 1, fieldAngle, 0, 14, 0x1.091f48e872872p-4, 0x1.8d34fc50c1432p+3, 0x1.17165cc1d1b06p-2},
        {"stop 1", 1, fieldAngle, 0, 20, 0x1.8e45f4dd0e5c3p-3, 0x1.22456dcd18524p+4, 0x1.5b0142aa1acc1p-2},
        {"no stop", -1, fieldAngle, 0, 20, 0x1.8e45f4dd0e5c3p-3, 0x1.22456dcd18524p+4, 0x1.5b0142aa1acc1p-2},
        {"object heights", 1, fieldObjectHeight, 500, 0, 0x1.85f28aaebc6a6p-2, -0x1.fa15a7e6b0308p-2,
         0x1.7cb1be9fcca37p-4},
        {"object heights", 1, fieldObjectHeight, 500, 100, 0x1.9d604efb2183fp-2, -0x1.53e2e6088965ep+3,
         -0x1.03283b0420dep-4},
        {"image heights", -1, fieldImageHeight, 0, 12, 0x1.ded625742ec07p-5, 0x1.7f808a193fa89p+3,
         0x1.119a5d2bb4666p-2},
        {"image heights", -1, fieldImageHeight, 0, 18, 0x1.86b0dc6682b61p-3, 0x1.1ffdff0c91d5ep+4,
         0x1.59744b85d1868p-2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Name << " " << c.Field);
        auto d = cooke(c.Stop, c.FieldType, c.ObjectDistance);
        Cfg.RayPattern = 1;
        RaySampling.FieldX = 0;
        RaySampling.FieldY = c.Field;
        EXPECT_EQ(CalcSpotRms(0, *d).R, c.Rms);
        RaySampling.PupilRadius = 5;
        RaySampling.PupilAngle = 180;
        TraceRealRay(0, *d);
        EXPECT_EQ(d->GetImageRayY(), c.ImageY);
        EXPECT_EQ(d->Surfaces.GetItem(d->Surfaces.Count() - 1)->YCosine, c.CosineY);
    }
    // The paraxial principal ray of the exit pupil starts on surface 1's vertex.
    auto d = cooke(1, fieldAngle, 0);
    CalcExitPupil(0, *d, 20);
    EXPECT_EQ(d->ExitPupilDistance, -0x1.0af0211261fd8p+6);
    EXPECT_EQ(d->ExitPupilDiameter, 0x1.ac6d8ef44e474p+3);
    EXPECT_EQ(d->PupilSlopeRatio, 0x1.56be0bf6a505dp+0);
}

// The Cooke triplet (stop on surface 4) with its object 500 mm in front.
std::unique_ptr<TDsgDataObj> NearCooke(uint8_t fieldType)
{
    auto d = DesignOfReference(CookeTriplet());
    d->FieldType = fieldType;
    d->Surfaces.GetItem(0)->Thickness = 500;
    return d;
}

TEST_F(EntrancePupil, FiniteObjectsAreTracedFromTheObjectPoint)
{
    const double z = CalcEntrancePupil(0, *NearCooke(fieldAngle)).Distance;
    EXPECT_GT(z, 10);
    // Object heights: the principal ray runs from the object point to the
    // pupil's centre, and through the stop near its centre.
    auto heights = NearCooke(fieldObjectHeight);
    const TSurfDataObj& stop = PrincipalRayAtStop(*heights, 0, 0, -100);
    const TSurfDataObj& object = *heights->Surfaces.GetItem(0);
    EXPECT_EQ(object.YCoord, -100);
    EXPECT_NEAR(object.YCosine / object.ZCosine, 100 / (500 + z), 1e-15);
    EXPECT_NEAR(stop.YCoord, 0, 0.1);
    // Field angles: the object point whose principal ray has the angle.
    auto angles = NearCooke(fieldAngle);
    PrincipalRayAtStop(*angles, 0, 0, 14);
    const TSurfDataObj& start = *angles->Surfaces.GetItem(0);
    EXPECT_NEAR(start.YCoord, -(500 + z) * std::tan(14 * M_PI / 180), 1e-12);
    EXPECT_NEAR(start.YCosine, std::sin(14 * M_PI / 180), 1e-15);
    EXPECT_NEAR(angles->Surfaces.GetItem(4)->YCoord, 0, 0.1);
    // Image heights: the object height that gives the image height
    // paraxially; the small field's real principal ray lands there too.
    auto image = NearCooke(fieldImageHeight);
    PrincipalRayAtStop(*image, 0, 0, 0.5);
    EXPECT_NEAR(image->GetImageRayY(), 0.5, 1e-5);
    EXPECT_LT(image->Surfaces.GetItem(0)->YCoord, -4);
    // A marginal ray of the axial beam leaves the object point.
    RaySampling.FieldY = 0;
    RaySampling.PupilRadius = 5;
    TraceRealRay(0, *image);
    EXPECT_EQ(image->Surfaces.GetItem(0)->YCoord, 0);
    EXPECT_NEAR(image->Surfaces.GetItem(0)->YCosine, 5 / std::hypot(5, 500 + z), 1e-15);
}

TEST_F(EntrancePupil, ImageHeightsAtInfinityLandWhereTheyArePlaced)
{
    auto d = DesignOfReference(CookeTriplet());
    d->FieldType = fieldImageHeight;
    PrincipalRayAtStop(*d, 0, 0, 1);
    EXPECT_NEAR(d->GetImageRayY(), 1, 1e-4);
    EXPECT_NEAR(d->Surfaces.GetItem(4)->YCoord, 0, 1e-3);
}

TEST_F(EntrancePupil, NumericalApertureOfAFiniteObject)
{
    auto d = NearCooke(fieldObjectHeight);
    d->ApertureKind = apertureNA;
    d->ApertureValue = 0.01;
    CalcFocalLengths(0, *d, false);
    const double L = 500 + CalcEntrancePupil(0, *d).Distance;
    EXPECT_NEAR(d->EPD, 2 * L * std::tan(std::asin(0.01)), 1e-12);
    EXPECT_NEAR(d->FNumber, 50, 1e-12);  // 0.5 / NA, as before
    // The rim rays of the axial beam leave the object at the aperture's angle.
    RaySampling.FieldY = 0;
    Cfg.RayPattern = 1;
    RaySampling.PupilRadius = static_cast<float>(d->EPD / 2);
    TraceRealRay(0, *d);
    EXPECT_NEAR(d->Surfaces.GetItem(0)->YCosine, 0.01, 1e-7);
    // At infinity the aperture stays F-number 0.5 / NA.
    auto far = DesignOfReference(CookeTriplet());
    far->ApertureKind = apertureNA;
    far->ApertureValue = 0.1;
    CalcFocalLengths(0, *far, false);
    EXPECT_NEAR(far->EPD, 2 * 0.1 * far->EFL, 1e-12);
}

class EntrancePupilOfAFile : public ShippedGlassesTest {};

// US 5,831,776: image heights with the object 110.9 mm in front. On axis
// the beam comes from the axial object point, as the same design with an
// object height of 0 traces it; each field's principal ray lands at its
// image height.
TEST_F(EntrancePupilOfAFile, FiniteObjectOfImageHeightsOnAxis)
{
    SKIP_WITHOUT_SHARED();
    TDsgDataObj d;
    ASSERT_TRUE(LoadDesignFile(d, SharedDir() + "testdata/external/zemax/US05831776-1.zmx"));
    ASSERT_EQ(d.FieldType, fieldImageHeight);
    EXPECT_NEAR(d.Surfaces.GetItem(0)->Thickness, 110.8588, 1e-4);
    const int32_t w = d.GetPrimaryWLIndex();
    Cfg.RayPattern = 1;
    SetFieldPoint(0, d);
    const double rms = CalcRmsSpotRadius(w, 1, d);
    TDsgDataObj object;
    object.Assign(d);
    object.FieldType = fieldObjectHeight;
    EXPECT_EQ(CalcRmsSpotRadius(w, 1, object), rms);
    EXPECT_LT(rms, 0.003);  // the beam of the axial object point
    for (int f = 1; f < d.Fields.Count(); ++f) {
        SetFieldPoint(f, d);
        double x = 0, y = 0;
        TraceChiefRay(w, d, x, y);
        EXPECT_NEAR(y, d.Fields.GetItem(f)->YField, 1e-3 * d.Fields.GetItem(f)->YField);  // its small distortion
    }
}

}  // namespace
