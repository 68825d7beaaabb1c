// What Apply hands over traces as the telescope it describes: the
// paraboloid's axial image is diffraction limited at the entered focal
// length, and the sphere's marginal focus lies h^2 / (4R) inside its
// paraxial focus, measured by the program's own spherical aberration zones.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "analysis/aberr/LongitudinalZones.h"
#include "base/ProgramFolder.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "optics/SpotStats.h"
#include "optics/common/FieldServices.h"
#include "optics/common/FocusServices.h"
#include "optics/common/Selection.h"
#include "teldesign/DesignerTestHost.h"
#include "teldesign/OneMirrorDsg.h"

namespace {

class DesignerApply : public ::testing::Test {
protected:
    void SetUp() override { Cfg.ConfigPath = Cfg.ExamplesPath = GetProgramFolder(); }

    // The design the Newtonian hands over for the controls as Set leaves them.
    static std::unique_ptr<TDsgDataObj> Applied(const std::function<void(TDesignerControls&)>& set)
    {
        return AppliedDesign(OneMirrorKind(), set);
    }
};

TEST_F(DesignerApply, TheParaboloidIsDiffractionLimitedOnAxisAtItsFocalLength)
{
    const double focal[] = {1200, 800, 2000};
    for (const double f : focal) {
        const auto applied = Applied([&](TDesignerControls& c) { c.Edit("EdF1").Value = f; });
        TDsgDataObj& d = *applied;
        ASSERT_EQ(d.GetSurfaceCount(), 4);
        const int32_t primary = d.GetPrimaryWLIndex();
        // The image lies at the paraxial focus, F1 from the mirror.
        const double bfl = d.GetBFL();
        EXPECT_NEAR(SetParaxialFocus(primary, d), bfl, 1e-9 * f);
        EXPECT_NEAR(std::fabs(d.EFL), f, 1e-9 * f);
        EXPECT_NEAR(std::fabs(bfl), f, 1e-9 * f);
        SelectFields(1, d);
        SetFieldPoint(0, d);
        const double rms = CalcRmsSpotRadius(primary, 1, d);
        EXPECT_LT(rms, d.GetAiryRadius() / 100) << f;
    }
}

TEST_F(DesignerApply, TheSpheresMarginalFocusLiesInsideItsParaxialFocus)
{
    const auto applied = Applied([](TDesignerControls& c) { c.Combo("ComboMirror").ItemIndex = mirrorSpherical; });
    TDsgDataObj& d = *applied;
    EXPECT_EQ(d.Surfaces.GetItem(2)->Conic, 0);
    const int32_t primary = d.GetPrimaryWLIndex();
    SelectFields(1, d);
    SetFieldPoint(0, d);
    const TZoneFoci foci = ZoneFociOf(d, primary, 10, d.EPD / 40);
    ASSERT_TRUE(foci.Zones.back().Focus.has_value());
    const double h = foci.Zones.back().Height, R = 2400;
    EXPECT_DOUBLE_EQ(h, 75);
    const double inside = std::fabs(foci.ParaxialFocus) - std::fabs(*foci.Zones.back().Focus);
    // Third order, and the exact crossing of a ray reflected at a sphere.
    EXPECT_NEAR(inside, h * h / (4 * R), 0.01 * h * h / (4 * R));
    const double theta = std::asin(h / R);
    EXPECT_NEAR(inside, R / 2 * (1 / std::cos(theta) - 1), 1e-6);
    // Its axial spot is several Airy disks wide.
    EXPECT_GT(CalcRmsSpotRadius(primary, 1, d), 3 * d.GetAiryRadius());
}

}  // namespace
