// The cells of the through-focus windows against the single-focus drawing
// kernels' own computation with the design's image plane moved by SetBFL:
// the spot samples (TraceSpotSamples) and the fans (TraceRealRay and CalcOPD
// at the fans' pupil points).
#include "optics/sweeps/ThroughFocus.h"

#include <gtest/gtest.h>

#include "optics/DesignFixtures.h"
#include "optics/common/ChiefRay.h"
#include "optics/common/CodeTables.h"
#include "optics/common/FieldServices.h"
#include "optics/plots/SpotSamples.h"
#include "optics/sweeps/SweepFixtures.h"

namespace {

using ThroughFocus = KernelTest;

// One call of SpotsAtFoci has to give the same bits as a separate TraceSpotSamples run at each
// focus, for each ray pattern, field and wavelength slot.
TEST_F(ThroughFocus, SpotsEqualTheSpotDiagramsAtEachFocus)
{
    auto d = ShippedExample("CookeTriplet.dsg");
    Cfg.Nr = 3;
    Cfg.Na = 8;
    Cfg.Rd = 3;
    // Four steps give five planes, at -0.1, -0.05, 0, 0.05 and 0.1 from the design's focus, so its
    // own plane is among them.
    const std::vector<double> bfls = FociAround(d->GetBFL(), -0.1, 0.1, 4);
    for (uint8_t pattern : {0, 1, 2}) {
        Cfg.RayPattern = pattern;
        for (int32_t field = 0; field < 3; ++field) {
            SetFieldPoint(field, *d);
            for (int32_t w = 0; w < 3; ++w) {
                // Runs for the field set just above, with the image plane at the design's own
                // focus; AtFocus puts the plane back after each comparison, so the next slot
                // starts from there too.
                const auto spots = SpotsAtFoci(*d, w, bfls);
                ASSERT_EQ(spots.size(), bfls.size());
                for (size_t k = 0; k < bfls.size(); ++k)
                    AtFocus(*d, bfls[k], [&] {
                        size_t i = 0;
                        TraceSpotSamples(w, *d, [&] {
                            // Samples are paired by the order in which they are delivered. A
                            // surplus sample leaves only this callback, before it could read past
                            // the end of the spot; the count after the trace catches a shortfall.
                            ASSERT_LT(i, spots[k].size());
                            EXPECT_EQ(spots[k][i].dX, RaySampling.RayDX);
                            EXPECT_EQ(spots[k][i].dY, RaySampling.RayDY);
                            EXPECT_EQ(spots[k][i].Vignetted, RaySampling.RayVignetted);
                            ++i;
                        });
                        EXPECT_EQ(i, spots[k].size());
                    });
            }
        }
    }
}

// The fan kernel's way, sample by sample through the sampling globals.
std::vector<TFanSample> FanTracedAtThisFocus(TDsgDataObj& d, TFanKind kind, int32_t w, uint8_t code)
{
    const bool opd = kind == TFanKind::TangentialOpd || kind == TFanKind::SagittalOpd;
    const bool sagittal = kind == TFanKind::SagittalRay || kind == TFanKind::SagittalOpd;
    Cfg.RayPattern = 0;
    const int32_t n = GetSampleCountFromIndex(code);
    // Taken from the primary wavelength for every slot, and at the image plane in force during the
    // call, so it has to be computed anew at each focus.
    const double R = opd ? CalcExitPupilDistance(d.GetPrimaryWLIndex(), d) : 0;
    const double lambda = d.Wavelengths.GetItem(w)->GetValueMm();
    RaySampling.PupilAngle = sagittal ? 90.0f : 0.0f;
    // The chief ray's landing point is stored before the radius moves to the rim, because the ray
    // fans measure each ray from it.
    RaySampling.PupilRadius = 0;
    TraceChiefRay(w, d, RaySampling.ChiefImageX, RaySampling.ChiefImageY);
    RaySampling.PupilRadius = static_cast<float>(d.EPD / 2);
    std::vector<TFanSample> fan;
    // Both rims are included, which makes n + 1 samples: with n = 20 and an EPD of 10 the radii
    // run 5, 4.5, ... -5.
    for (int i = 0; i <= n; ++i) {
        TFanSample s;
        s.R = RaySampling.PupilRadius;
        if (opd) {
            s.W = CalcOPD(w, d, lambda, R, RaySampling.PupilRadius, RaySampling.PupilAngle);
        } else {
            TraceRealRay(w, d);
            s.dX = RaySampling.ChiefImageX - d.GetImageRayX();
            s.dY = RaySampling.ChiefImageY - d.GetImageRayY();
        }
        fan.push_back(s);
        // The radius is stepped down and rounded to single each time. Working it out from i could
        // round differently, and the test compares R exactly.
        RaySampling.PupilRadius = static_cast<float>(RaySampling.PupilRadius - d.EPD / n);
    }
    return fan;
}

TEST_F(ThroughFocus, FansEqualTheFansAtEachFocus)
{
    auto d = ShippedExample("CookeTriplet.dsg");
    const std::vector<double> bfls = FociAround(d->GetBFL(), -0.2, 0.2, 4);
    for (TFanKind kind : {TFanKind::TangentialRay, TFanKind::SagittalRay, TFanKind::TangentialOpd, TFanKind::SagittalOpd})
        for (int32_t field : {0, 2}) {
            SetFieldPoint(field, *d);
            for (int32_t w : {0, 2}) {
                const auto fans = FanAtFoci(*d, kind, w, 1, bfls);
                for (size_t k = 0; k < bfls.size(); ++k) {
                    std::vector<TFanSample> want;
                    AtFocus(*d, bfls[k], [&] { want = FanTracedAtThisFocus(*d, kind, w, 1); });
                    ASSERT_EQ(fans[k].size(), 21u);
                    ASSERT_EQ(want.size(), 21u);
                    // Two fans of zeros would agree, so at least one W or dY must differ from
                    // zero.
                    double largest = 0;
                    for (size_t i = 0; i < want.size(); ++i) {
                        SCOPED_TRACE("kind " + std::to_string(static_cast<int>(kind)) + " field " +
                                     std::to_string(field) + " slot " + std::to_string(w) + " focus " +
                                     std::to_string(k) + " point " + std::to_string(i));
                        EXPECT_EQ(fans[k][i].R, want[i].R);
                        EXPECT_EQ(fans[k][i].dX, want[i].dX);
                        EXPECT_EQ(fans[k][i].dY, want[i].dY);
                        // The OPD agrees only to rounding; the absolute term covers samples where
                        // W is at or near 0, where a relative bound alone would vanish.
                        EXPECT_NEAR(fans[k][i].W, want[i].W, 1e-11 * std::fabs(want[i].W) + 1e-14);
                        largest = std::max({largest, std::fabs(want[i].W), std::fabs(want[i].dY)});
                    }
                    EXPECT_GT(largest, 0);
                }
            }
        }
}

}  // namespace
