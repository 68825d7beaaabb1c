// The performance test's ray loop: how many rays it counts and traces with
// and without axial symmetry, that they are the rays TraceRealRay traces
// at the full field, that the pattern settings come back, and the speed
// text with its rounding and its empty cases.
#include <gtest/gtest.h>

#include <cmath>

#include "core/Settings.h"
#include "optics/OptFixtures.h"
#include "optics/common/ChiefRay.h"
#include "optics/common/FieldServices.h"
#include "optics/tools/SpeedTest.h"

namespace {

using namespace std::chrono_literals;

class SpeedTest : public OptToolsTest {};

TEST_F(SpeedTest, CountsEighteenThousandRaysPerWavelengthEitherWay)
{
    auto d = CookeDesign();
    Cfg.RayPattern = 1;
    Cfg.Nr = 7;
    Cfg.Na = 9;
    const TSpeedRun full = RunSpeedTest(*d, false);
    EXPECT_EQ(full.Counted, 18000);
    EXPECT_EQ(full.Traced, 18000);
    const TSpeedRun half = RunSpeedTest(*d, true);
    EXPECT_EQ(half.Counted, 18000);
    EXPECT_EQ(half.Traced, 9100);
    EXPECT_EQ(Cfg.RayPattern, 1);
    EXPECT_EQ(Cfg.Nr, 7);
    EXPECT_EQ(Cfg.Na, 9);

    // Two active wavelengths count twice as many.
    auto two = DesignOf({{0, 0, {1, 1}}, {-200, -100, {-1, -1}, "MIRROR"}, {0, 0, {-1, -1}}}, {0.5, 0.6}, 40);
    EXPECT_EQ(RunSpeedTest(*two, false).Counted, 36000);
}

TEST_F(SpeedTest, TracesTheRaysOfTheFullFieldAsTraceRealRayDoes)
{
    auto d = CookeDesign();  // one field at 10 degrees
    Cfg.AnalysedField = 1;
    RunSpeedTest(*d, true);
    // The field point of the largest field stays, and the last ray's values.
    EXPECT_EQ(RaySampling.FieldY, 10.0f);
    EXPECT_EQ(RaySampling.PupilAngle, 180.0f);
    const float radius = static_cast<float>(d->EPD / 2 * std::sqrt(0.01));
    EXPECT_EQ(RaySampling.PupilRadius, radius);
    const double dx = RaySampling.RayDX, dy = RaySampling.RayDY;
    double cx = 0, cy = 0;
    TraceChiefRay(0, *d, cx, cy);
    const TImageRay ray = TraceSampleWithTraceRealRay(*d, 0, {true, radius, 180.0f});
    EXPECT_EQ(dx, cx - ray.X);
    EXPECT_EQ(dy, cy - ray.Y);
    EXPECT_NE(dy, 0);
}

TEST_F(SpeedTest, ARayThatMissesEndsTheRun)
{
    auto d = CookeDesign();
    d->Surfaces.GetItem(1)->Radius = 2;
    EXPECT_THROW(RunSpeedTest(*d, false), Exception);
    EXPECT_EQ(Cfg.RayPattern, 1);
}

TEST_F(SpeedTest, TheSpeedIsRoundedToEvenAndEmptyWhenNotMeasurable)
{
    const struct {
        int32_t Counted;
        std::chrono::duration<double> Elapsed;
        int Surfaces;
        const char* Text;
    } cases[] = {
        {18000, 2s, 8, "1125"}, {5, 1s, 2, "2"}, {7, 1s, 2, "4"}, {54000, 0s, 8, ""}, {54000, 1s, 0, ""},
        {1, 1e-300s, 1, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(SpeedText(c.Counted, c.Elapsed, c.Surfaces), c.Text) << c.Counted;
}

}  // namespace
