// What the Houghton designers hand over traces as the telescope it
// describes: on axis the image is near the diffraction limit, and the
// program's own third-order sums of the built design show the mirrors'
// spherical aberration and coma cancelled by the corrector (to what its
// thin-lens formulas leave of the thick lenses).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "base/ProgramFolder.h"
#include "core/CoreGlobals.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "optics/ArraySystemSync.h"
#include "optics/Autofocus.h"
#include "optics/SeidelReport.h"
#include "optics/SpotStats.h"
#include "optics/common/FieldServices.h"
#include "optics/common/Selection.h"
#include "support/TestData.h"
#include "teldesign/DesignerTestHost.h"
#include "teldesign/HoughtonCamera.h"
#include "teldesign/HoughtonCassegrain.h"

namespace {

class HoughtonApply : public ::testing::Test {
protected:
    void SetUp() override
    {
        Cfg.ConfigPath = Cfg.ExamplesPath = GetProgramFolder();
        Cfg.GlassCatPath = SourceTreeDir() + "data/GlassCat/";
    }

    // The Seidel sums of the design, and of the same design with its
    // corrector's faces made flat air.
    static std::pair<TSeidelSums, TSeidelSums> WithAndWithoutCorrector(const TDsgDataObj& design)
    {
        const int32_t row = design.GetPrimaryWLIndex();
        FillArraySystem(design);
        const TSeidelSums with = RunSeidelPass(row, false).Seidel;
        TDsgDataObj bare;
        bare.Assign(design);
        for (int i = 2; i <= 5; ++i) {
            bare.Surfaces.GetItem(i)->Glass.clear();
            bare.Surfaces.GetItem(i)->Radius = 0;
        }
        bare.UpdateRefractiveIndices();
        FillArraySystem(bare);
        return {with, RunSeidelPass(row, false).Seidel};
    }

    static double AxialRms(TDsgDataObj& d)
    {
        SelectFields(1, d);
        SetFieldPoint(0, d);
        return CalcRmsSpotRadius(d.GetPrimaryWLIndex(), 1, d);
    }
};

TEST_F(HoughtonApply, TheCameraIsNearlyPerfectOnAxisInEveryColour)
{
    const struct {
        double F1, Dc;
    } cameras[] = {{1000, 1000}, {800, 600}, {1200, 1500}};
    for (const auto& camera : cameras) {
        SCOPED_TRACE(testing::Message() << "F1 " << camera.F1 << " Dc " << camera.Dc);
        const auto d = AppliedDesign(HoughtonCameraKind(), [&](TDesignerControls& c) {
            c.Edit("EdF1").Value = camera.F1;
            c.Edit("EdDc").Value = camera.Dc;
        });
        ASSERT_EQ(d->GetSurfaceCount(), 8);
        const double airy = d->GetAiryRadius();
        EXPECT_LT(AxialRms(*d), airy / 10);
        for (int wl = 0; wl < 3; ++wl) EXPECT_LT(CalcRmsSpotRadius(wl, 1, *d), airy / 2) << wl;
        // The corrector takes away the mirror's spherical aberration and coma.
        const auto [with, without] = WithAndWithoutCorrector(*d);
        EXPECT_LT(std::fabs(with.S1), 0.01 * std::fabs(without.S1));
        EXPECT_LT(std::fabs(with.S2), 0.03 * std::fabs(without.S2));
    }
}

TEST_F(HoughtonApply, BothCassegrainRootsAreNearTheDiffractionLimitOnAxis)
{
    const struct {
        double F1, F, p;
    } systems[] = {{500, 2000, 200}, {750, 3000, 250}, {600, 2400, 150}};
    for (const auto& s : systems)
        for (const bool compact : {true, false}) {
            SCOPED_TRACE(testing::Message() << s.F1 << " " << s.F << " " << s.p << (compact ? " compact" : ""));
            const auto d = AppliedDesign(HoughtonCassegrainKind(), [&](TDesignerControls& c) {
                c.Edit("EdF1").Value = s.F1;
                c.Edit("EdF").Value = s.F;
                c.Edit("Edp").Value = s.p;
                c.Check("CbTelType").Checked = compact;
            });
            ASSERT_EQ(d->GetSurfaceCount(), 9);
            const double airy = d->GetAiryRadius();
            const double paraxial = AxialRms(*d);
            AutoFocusAtWavelength(d->GetPrimaryWLIndex(), *d);
            const double best = AxialRms(*d);
            // The compact corrector is good at the paraxial focus already;
            // the far one leaves more of the higher orders, which a small
            // refocus balances.
            if (compact) EXPECT_LT(paraxial, airy / 2);
            EXPECT_LT(best, airy / 2);
            // Of the mirrors' third-order sums the thick lenses leave a few per cent.
            const auto [with, without] = WithAndWithoutCorrector(*d);
            EXPECT_LT(std::fabs(with.S1), 0.06 * std::fabs(without.S1));
            EXPECT_LT(std::fabs(with.S2), 0.03 * std::fabs(without.S2));
        }
}

}  // namespace
