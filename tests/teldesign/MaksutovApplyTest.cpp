// What the Maksutov designers hand over traces as the telescope it
// describes: on axis the image is near the diffraction limit in every
// colour (the meniscus is achromatic), and the program's own third-order
// sums of the built design show the mirrors' spherical aberration cancelled
// by the corrector, and with it most of the coma and the astigmatism (to
// what the thin-meniscus formulas leave of the thick one).
#include <gtest/gtest.h>

#include <cmath>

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
#include "teldesign/MaksutovCamera.h"
#include "teldesign/MaksutovCassegrain.h"
#include "teldesign/MaksutovMeniscus.h"

namespace {

class MaksutovApply : public ::testing::Test {
protected:
    void SetUp() override
    {
        Cfg.ConfigPath = Cfg.ExamplesPath = GetProgramFolder();
        Cfg.GlassCatPath = SourceTreeDir() + "data/GlassCat/";
        Cfg.Wo = 0.45f;
    }

    // The Seidel sums of the design, and of the same design with its
    // meniscus made flat air.
    static std::pair<TSeidelSums, TSeidelSums> WithAndWithoutCorrector(const TDsgDataObj& design)
    {
        const int32_t row = design.GetPrimaryWLIndex();
        FillArraySystem(design);
        const TSeidelSums with = RunSeidelPass(row, false).Seidel;
        TDsgDataObj bare;
        bare.Assign(design);
        for (int i = 2; i <= 3; ++i) {
            bare.Surfaces.GetItem(i)->Glass.clear();
            bare.Surfaces.GetItem(i)->Radius = 0;
        }
        bare.UpdateRefractiveIndices();
        FillArraySystem(bare);
        return {with, RunSeidelPass(row, false).Seidel};
    }

    static double AxialRms(TDsgDataObj& d, int wavelength)
    {
        SelectFields(1, d);
        SetFieldPoint(0, d);
        return CalcRmsSpotRadius(wavelength, 1, d);
    }

    // On axis well inside the Airy disc at the best focus, a few hundredths
    // of a millimetre from the paraxial one, where the other colours stay
    // within the disc too. Of the mirrors' third-order sums the thick
    // meniscus leaves a tenth of the spherical aberration and a few per cent
    // of the coma whatever the correction (its thin-lens locations lie within
    // 2 per cent of each other; the astigmatism it leaves is of the mirrors'
    // order).
    static void ExpectCorrected(const TDsgDataObj& design)
    {
        TDsgDataObj d;
        d.Assign(design);
        const double airy = d.GetAiryRadius();
        const int primary = d.GetPrimaryWLIndex();
        SelectFields(1, d);
        const double paraxial = d.GetBFL();
        d.SetBFL(RunAutoFocus(d));
        EXPECT_LT(std::fabs(d.GetBFL() - paraxial), 0.1);
        EXPECT_LT(AxialRms(d, primary), airy / 3);
        for (int wl = 0; wl < 3; ++wl) EXPECT_LT(AxialRms(d, wl), airy) << wl;
        const auto [with, without] = WithAndWithoutCorrector(design);
        EXPECT_LT(std::fabs(with.S1), 0.12 * std::fabs(without.S1));
        EXPECT_LT(std::fabs(with.S2), 0.08 * std::fabs(without.S2));
    }
};

TEST_F(MaksutovApply, TheCameraIsNearlyPerfectOnAxisInEveryColour)
{
    const struct {
        double D, F1, Tc;
    } cameras[] = {{150, 1000, 20}, {100, 500, 12}, {200, 1200, 25}};
    for (const auto& camera : cameras)
        for (const int correction : {mkComa, mkAstigmatism, mkBalanced}) {
            SCOPED_TRACE(testing::Message() << "D " << camera.D << " F1 " << camera.F1 << " correction " << correction);
            const auto d = AppliedDesign(MaksutovCameraKind(), [&](TDesignerControls& c) {
                c.Edit("EdD1").Value = camera.D;
                c.Edit("EdF1").Value = camera.F1;
                c.Edit("EdTc").Value = camera.Tc;
                c.Combo("ComboCorrection").ItemIndex = correction;
            });
            ASSERT_EQ(d->GetSurfaceCount(), 6);
            ExpectCorrected(*d);
        }
}

TEST_F(MaksutovApply, TheCassegrainIsNearlyPerfectOnAxisInEveryColour)
{
    const struct {
        double D, F1, F, p;
    } systems[] = {{150, 750, 2000, 200}, {150, 900, 2400, 200}, {150, 750, 1800, 150}};
    for (const auto& s : systems)
        for (const int correction : {mkComa, mkAstigmatism, mkBalanced}) {
            SCOPED_TRACE(testing::Message() << s.F1 << " " << s.F << " " << s.p << " correction " << correction);
            const auto d = AppliedDesign(MaksutovCassegrainKind(), [&](TDesignerControls& c) {
                c.Edit("EdD1").Value = s.D;
                c.Edit("EdF1").Value = s.F1;
                c.Edit("EdF").Value = s.F;
                c.Edit("Edp").Value = s.p;
                c.Combo("ComboCorrection").ItemIndex = correction;
            });
            ASSERT_EQ(d->GetSurfaceCount(), 7);
            // The meniscus's weak negative power lengthens the system a little.
            EXPECT_GT(d->EFL, s.F);
            EXPECT_LT(d->EFL, 1.08 * s.F);
            ExpectCorrected(*d);
        }
}

}  // namespace
