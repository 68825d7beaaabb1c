#include "optics/Autofocus.h"

#include <cmath>

#include <gtest/gtest.h>

#include "base/Exceptions.h"
#include "core/Settings.h"
#include "optics/MeritFunctions.h"
#include "optics/OptFixtures.h"
#include "optics/ShippedDesigns.h"
#include "optics/common/FieldServices.h"

namespace {

class Autofocus : public OptToolsTest {};

TEST_F(Autofocus, MovesADefocusedParaboloidToItsFocus)
{
    // The image distance is negative behind the mirror: the focus is at -100.
    for (double defocus : {3.0, -2.0, 0.7}) {
        auto d = ParaboloidDesign(defocus);
        TFocusOutcome out;
        const float bfl = RunAutoFocus(*d, &out);
        EXPECT_NEAR(bfl, -ParabolaFocus, 1e-4) << defocus;
        EXPECT_NEAR(d->GetBFL(), -ParabolaFocus, 1e-4) << defocus;
        EXPECT_LE(out.Trials, 101);
    }
}

TEST_F(Autofocus, ALensAtItsBestFocusStaysThere)
{
    auto d = CookeDesign();
    Cfg.MeritFunction = mkSpotRadius;
    const float best = RunAutoFocus(*d);
    TFocusOutcome out;
    const float again = RunAutoFocus(*d, &out);
    EXPECT_EQ(out.Trials, 1);
    EXPECT_FALSE(out.NoImprovement);
    EXPECT_NEAR(again, best, 1e-4);
    // And it is the minimum: a little either way is worse.
    const float m = CalcMerit(*d);
    for (double shift : {-0.02, 0.02}) {
        d->SetBFL(again + shift);
        EXPECT_GT(CalcMerit(*d), m) << shift;
    }
}

TEST_F(Autofocus, AFocusThatDoesNotChangeTheMeritIsNoImprovement)
{
    // Behind a plate on axis every ray keeps its pupil offset, at any focus.
    auto d = PlateDesign();
    const double bfl = d->GetBFL();
    TFocusOutcome out;
    EXPECT_FLOAT_EQ(RunAutoFocus(*d, &out), static_cast<float>(bfl));
    EXPECT_TRUE(out.NoImprovement);
    EXPECT_EQ(out.Trials, 1);
    // Without an active field the merit is 0.
    d->Fields.GetItem(0)->Active = 0;
    RunAutoFocus(*d, &out);
    EXPECT_TRUE(out.NoImprovement);
}

TEST_F(Autofocus, ADesignWithoutLensSurfacesKeepsItsObjectDistance)
{
    // Object and image only: there is no back focal distance to move.
    auto d = DesignOf({{0, 50, {1}}, {0, 0, {1}}}, {0.55}, 10);
    d->Fields.GetItem(0)->YField = 1;
    for (uint8_t kind : {mkSpotRadius, mkWavefrontRms}) {
        Cfg.MeritFunction = kind;
        TFocusOutcome out;
        RunAutoFocus(*d, &out);
        EXPECT_TRUE(out.NoImprovement);
        EXPECT_EQ(out.Trials, 0);
        SetFieldPoint(0, *d);
        AutoFocusAtWavelength(0, *d);
        EXPECT_EQ(d->Surfaces.GetItem(0)->Thickness, 50) << int(kind);
    }
}

TEST_F(Autofocus, SingleWavelengthEntryFocusesTheChosenSpread)
{
    // A spherical mirror 5 degrees off axis: the tangential (y) line focus
    // lies in front of the sagittal (x) one, the best focus between them.
    auto d = DesignOf({{0, 0, {1}}, {-1000, -500, {-1}, "MIRROR"}, {0, 0, {-1}}}, {0.55}, 20);
    d->Fields.GetItem(0)->YField = 5;
    SetFieldPoint(0, *d);
    float focus[3] = {};
    for (uint8_t kind : {mkSpotX, mkSpotY, mkSpotRadius}) {
        Cfg.MeritFunction = kind;
        focus[kind] = AutoFocusAtWavelength(0, *d);
        // The minimum of that kind's merit: a little either way is worse.
        const float m = CalcMeritAtWavelength(0, *d);
        for (double shift : {-0.05, 0.05}) {
            d->SetBFL(focus[kind] + shift);
            EXPECT_GT(CalcMeritAtWavelength(0, *d), m) << int(kind) << " " << shift;
        }
        d->SetBFL(-500);
    }
    // Distances are negative behind the mirror: nearer is larger.
    EXPECT_GT(focus[mkSpotY], focus[mkSpotRadius]);
    EXPECT_GT(focus[mkSpotRadius], focus[mkSpotX]);
}

// The least merit over back focal distances: every 10 microns within
// 0.6 mm of the design's focus, then every 0.1 micron about the best.
double ScannedMinimum(TDsgDataObj& d)
{
    const double b0 = d.GetBFL();
    const auto best = [&](double centre, double step, int n) {
        double at = centre, least = INFINITY;
        for (int i = -n; i <= n; ++i) {
            d.SetBFL(centre + i * step);
            const double m = CalcMerit(d);
            if (m < least) {
                least = m;
                at = centre + i * step;
            }
        }
        return at;
    };
    const double focus = best(best(b0, 0.01, 60), 1e-4, 120);
    d.SetBFL(b0);
    return focus;
}

TEST_F(Autofocus, TheWavefrontKindsCloseInOnTheirMinimum)
{
    // Near focus the wavefront merits are no parabola at the scale of the
    // first trial's probes (the peak-to-valley bends where another ray
    // takes the extreme): the later trials find the minimum within a tenth
    // of the depth of focus, from either side.
    for (const char* file : {"CookeTriplet.dsg", "DoubleGauss.dsg"}) {
        auto d = ShippedDesign(file);
        const double depth = d->Wavelengths.GetItem(d->GetPrimaryWLIndex())->GetValueMm() * d->FNumber * d->FNumber;
        for (const uint8_t kind : {mkWavefrontRms, mkWavefrontPtv}) {
            Cfg.MeritFunction = kind;
            const double least = ScannedMinimum(*d);
            for (const double start : {-1.5, 1.5}) {
                d->SetBFL(least + start);
                TFocusOutcome out;
                const float focus = RunAutoFocus(*d, &out);
                SCOPED_TRACE(std::string(file) + " kind " + std::to_string(kind) + " from " + std::to_string(start));
                EXPECT_TRUE(out.Converged);
                EXPECT_NEAR(focus, least, depth / 10);
                EXPECT_LT(out.Trials, 40);
            }
        }
    }
}

TEST_F(Autofocus, AnErrorPutsTheBackFocusBack)
{
    // A small curved image: half a millimetre off focus the outer rays
    // miss it.
    auto d = ParaboloidDesign(0.3);
    d->Surfaces.GetItem(2)->Radius = 0.02;
    const double bfl = d->GetBFL();
    Cfg.RayPattern = 1;
    EXPECT_THROW(RunAutoFocus(*d), EMathError);
    EXPECT_EQ(d->GetBFL(), bfl);
    EXPECT_EQ(Cfg.RayPattern, 1);
}

}  // namespace
