// The OPD of an off-axis field point: the exit-pupil height of each ray is
// taken in the plane of the exit pupil, before the image for a lens and
// behind it (in z) for a mirror, so that the chief ray passes close to its
// centre. A wavefront is smooth at the pupil centre: its even part grows
// with the square of the pupil height. Measuring the heights in a plane
// on the wrong side of the image adds a term in |h| instead.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "core/Settings.h"
#include "optics/KeptGlobals.h"
#include "optics/RaySampling.h"
#include "optics/common/ChiefRay.h"
#include "optics/common/FieldServices.h"
#include "optics/plots/PlotTestDesigns.h"

namespace {

class OffAxisOpd : public TKeptGlobalsTest {
protected:
    void SetUp() override { Cfg.RayPattern = 0; }

    // W(h) + W(-h) along the meridional section.
    static double EvenPart(TDsgDataObj& d, int wl, double lambda, double R, float h)
    {
        double sum = 0;
        for (const float r : {h, -h}) {
            RaySampling.PupilRadius = r;
            RaySampling.PupilAngle = 0;
            sum += CalcOPD(wl, d, lambda, R, r, 0);
        }
        return sum;
    }
};

}  // namespace

TEST_F(OffAxisOpd, LensWavefrontIsSmoothAtThePupilCentre)
{
    auto d = CookeTripletFdC();
    SetFieldPoint(2, *d);  // 14 degrees
    const double R = CalcExitPupilDistance(1, *d);
    const double quarter = EvenPart(*d, 1, 0.0005876, R, 0.25f), half = EvenPart(*d, 1, 0.0005876, R, 0.5f);
    EXPECT_NEAR(half / quarter, 4, 0.2);
    EXPECT_NEAR(EvenPart(*d, 1, 0.0005876, R, 1.0f) / half, 4, 0.2);
}

TEST_F(OffAxisOpd, MirrorWavefrontIsSmoothAtThePupilCentre)
{
    auto d = Paraboloid(0.05);
    RaySampling.FieldY = 1;
    const double R = CalcExitPupilDistance(0, *d);
    const double two = EvenPart(*d, 0, 0.00055, R, 2.0f), four = EvenPart(*d, 0, 0.00055, R, 4.0f);
    EXPECT_NEAR(four / two, 4, 0.2);
}
