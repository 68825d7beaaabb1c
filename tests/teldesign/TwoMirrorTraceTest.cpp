// What the two-mirror designer hands over traces as the telescope it
// describes: the classical Cassegrain and Gregorian image an axial point
// sharply at the entered focal length, the Cassegrain's off-axis coma is
// that of a paraboloid of the system's focal length, and the
// Ritchey-Chretien's is gone. Measured with the program's own ray trace.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "base/ProgramFolder.h"
#include "core/CoreGlobals.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "optics/PupilTracer.h"
#include "optics/SpotStats.h"
#include "optics/common/FieldServices.h"
#include "optics/common/FocusServices.h"
#include "optics/common/Selection.h"
#include "teldesign/DesignerTestHost.h"
#include "teldesign/TwoMirrorDsg.h"

namespace {

class TwoMirrorTrace : public ::testing::Test {
protected:
    void SetUp() override { Cfg.ConfigPath = Cfg.ExamplesPath = GetProgramFolder(); }

    // The design Apply hands over for the type and the system focal length.
    std::unique_ptr<TDsgDataObj> Applied(int type, double focal = 2000)
    {
        Globals.TelDsgType = static_cast<uint8_t>(type);
        TDesignerTestHost host;
        TDesignerFrame frame(TwoMirrorKind(), host);
        frame.Controls().Edit("EdF").Value = focal;
        frame.Shown();
        frame.Apply();
        auto design = std::make_unique<TDsgDataObj>();
        design->Assign(host.Applied);
        return design;
    }
};

TEST_F(TwoMirrorTrace, TheClassicalFormsImageAnAxialPointSharply)
{
    const struct {
        int Type;
        double Focal;
    } cases[] = {{telCassegrain, 2000}, {telCassegrain, 3000}, {telGregorian, 2000}, {telGregorian, 2500}};
    for (const auto& c : cases) {
        const auto applied = Applied(c.Type, c.Focal);
        TDsgDataObj& d = *applied;
        ASSERT_EQ(d.GetSurfaceCount(), 5);
        const int32_t primary = d.GetPrimaryWLIndex();
        // The image lies at the paraxial focus of the entered focal length.
        const double bfl = d.GetBFL();
        EXPECT_NEAR(SetParaxialFocus(primary, d), bfl, 1e-6 * bfl) << c.Type;
        EXPECT_NEAR(std::fabs(d.EFL), c.Focal, 1e-3 * c.Focal) << c.Type;
        SelectFields(1, d);
        SetFieldPoint(0, d);
        EXPECT_LT(CalcRmsSpotRadius(primary, 1, d), d.GetAiryRadius() / 100) << c.Type << " " << c.Focal;
    }
    // With spheres instead the axial spot is many Airy disks wide.
    const auto spheres = Applied(telCassegrain);
    for (int mirror : {2, 3}) spheres->Surfaces.GetItem(mirror)->Conic = 0;
    SelectFields(1, *spheres);
    SetFieldPoint(0, *spheres);
    EXPECT_GT(CalcRmsSpotRadius(spheres->GetPrimaryWLIndex(), 1, *spheres), 10 * spheres->GetAiryRadius());
}

TEST_F(TwoMirrorTrace, TheRitcheyChretiensOffAxisSpotIsFreeOfComa)
{
    // A classical Cassegrain has the coma of a paraboloid of the system's
    // focal length: 3 theta F / (16 N^2) at the rim of the meridional fan,
    // growing with the square of the zone.
    const auto cassegrain = Applied(telCassegrain);
    const double theta = 0.45 * M_PI / 180, n = 2000.0 / 150;
    const double paraboloid = 3 * theta * 2000 / (16 * n * n);
    const double classical = TangentialComa(*cassegrain, 0.45, 0.9);
    EXPECT_NEAR(std::fabs(classical), paraboloid * 0.81, 0.03 * paraboloid);
    EXPECT_NEAR(TangentialComa(*cassegrain, 0.45, 0.45) / classical, 0.25, 0.01);

    // The aplanat's conics cancel its third-order part. What remains is of
    // the fifth order: coma growing with the fourth power of the zone and
    // elliptical coma with the cube of the field, a hundredth of the
    // classical coma at the full field and a thousandth in a small zone of
    // a small field.
    const auto aplanat = Applied(telRitcheyChretien);
    EXPECT_EQ(aplanat->Title, " Ritchey-Chretien Telescope");
    const struct {
        double Field, Zone, Share;
    } cases[] = {{0.45, 0.9, 0.015}, {0.45, 0.3, 0.015}, {0.09, 0.9, 0.005}, {0.09, 0.3, 0.001}};
    for (const auto& c : cases) {
        const double reference = TangentialComa(*cassegrain, c.Field, c.Zone);
        EXPECT_LT(std::fabs(TangentialComa(*aplanat, c.Field, c.Zone)), c.Share * std::fabs(reference))
            << c.Field << " " << c.Zone;
    }
}

}  // namespace
