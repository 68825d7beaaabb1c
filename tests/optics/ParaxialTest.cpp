#include "optics/Paraxial.h"

#include <gtest/gtest.h>

#include "core/DsgDataObj.h"
#include "optics/ReferenceLenses.h"
#include "support/ScriptedUiServices.h"

namespace {

std::unique_ptr<TDsgDataObj> LensOf(std::vector<TLensRow> rows, double epd = 20)
{
    return DesignOf({"test", epd, 0.55, 1, std::move(rows)});
}

int RefractionErrorBoxes()
{
    int boxes = 0;
    for (const auto& c : TestUi().Calls)
        if (c.find("Error: Check refractive indices!") != std::string::npos) ++boxes;
    return boxes;
}

TEST(Paraxial, ThinLensFocalLengthFromItsCurvatures)
{
    const double n = 1.6, r1 = 40, r2 = -120;
    auto d = LensOf({{0, 0, 1}, {r1, 0, n}, {r2, 77, 1}, {0, 0, 1}});
    CalcFocalLengths(0, *d, false);
    const double f = 1 / ((n - 1) * (1 / r1 - 1 / r2));
    EXPECT_NEAR(d->EFL, f, 1e-12);
    EXPECT_EQ(d->GetBFL(), 77);  // not applied
    CalcFocalLengths(0, *d, true);
    EXPECT_NEAR(d->GetBFL(), f, 1e-12);  // a thin lens: BFL = EFL
    EXPECT_EQ(d->Surfaces.GetItem(1)->Thickness, 0);
    EXPECT_NEAR(d->FNumber, f / 20, 1e-12);
}

// The term in r^2 of an asphere (y^2 of a toroid's profile) bends a
// paraxial ray as a curvature of twice its coefficient.
TEST(Paraxial, SquareTermsOfAspheresAddToTheirCurvature)
{
    const double n = 1.6, r1 = 40, r2 = -120;
    const double f = 1 / ((n - 1) * (1 / r1 - 1 / r2));
    struct TCase {
        uint8_t Type;
        int Parameter;  // of the r^2 term
    };
    for (const TCase c : {TCase{surfEvenAsphere, 1}, TCase{10, 1}, TCase{surfOddAsphere, 2}, TCase{surfToroidal, 2}}) {
        // Flat bases: all the power is in the r^2 terms; then half of it
        // in the radius and half in the term.
        auto d = LensOf({{0, 0, 1}, {0, 0, n}, {0, 77, 1}, {0, 0, 1}});
        TSurfDataObj& a = *d->Surfaces.GetItem(1);
        TSurfDataObj& b = *d->Surfaces.GetItem(2);
        a.SurfaceType = b.SurfaceType = c.Type;
        a.Prm[c.Parameter] = 1 / (2 * r1);
        b.Prm[c.Parameter] = 1 / (2 * r2);
        CalcFocalLengths(0, *d, false);
        EXPECT_NEAR(d->EFL, f, 1e-12) << int(c.Type);
        a.Radius = 2 * r1;
        a.Prm[c.Parameter] = 1 / (4 * r1);
        CalcFocalLengths(0, *d, false);
        EXPECT_NEAR(d->EFL, f, 1e-12) << int(c.Type);
    }
    // A sphere's parameters mean nothing.
    auto d = LensOf({{0, 0, 1}, {r1, 0, n}, {r2, 77, 1}, {0, 0, 1}});
    d->Surfaces.GetItem(1)->Prm[1] = 0.01;
    CalcFocalLengths(0, *d, false);
    EXPECT_NEAR(d->EFL, f, 1e-12);
}

TEST(Paraxial, ConcaveMirrorFocusesAtHalfItsRadius)
{
    auto d = LensOf({{0, 0, 1}, {-300, -10, -1}, {0, 0, -1}});
    CalcFocalLengths(0, *d, true);
    EXPECT_NEAR(d->EFL, 150, 1e-12);
    EXPECT_NEAR(d->GetBFL(), -150, 1e-12);
}

TEST(Paraxial, OneSurfaceRefractsWithoutTransfer)
{
    // Count 3: BFL = h / u with h = EPD / 2; n' / (n' - 1) R behind the surface.
    auto d = LensOf({{0, 0, 1}, {25, 5, 1.5}, {0, 0, 1.5}}, 10);
    CalcFocalLengths(0, *d, true);
    EXPECT_NEAR(d->GetBFL(), 1.5 / 0.5 * 25, 1e-12);
}

TEST(Paraxial, AfocalSystemLeavesTheDesignUnchanged)
{
    auto d = LensOf({{0, 0, 1}, {0, 5, 1.5}, {0, 20, 1}, {0, 0, 1}});
    d->EFL = 42;
    CalcFocalLengths(0, *d, true);
    EXPECT_EQ(d->EFL, 42);
    EXPECT_EQ(d->GetBFL(), 20);
}

TEST(Paraxial, ZeroIndexIsReportedPerSurfaceAndTheTraceGoesOn)
{
    auto d = LensOf({{0, 0, 1}, {40, 0, 1.6}, {-120, 50, 0}, {0, 10, 1}, {0, 0, 1}});
    CalcFocalLengths(0, *d, false);
    EXPECT_EQ(RefractionErrorBoxes(), 1);
}

TEST(Paraxial, FocalLengthOfAnFNumberApertureWithoutEntrancePupilYet)
{
    auto d = LensOf({{0, 0, 1}, {50, 0, 1.5}, {-50, 50, 1}, {0, 0, 1}}, 0);
    d->ApertureKind = apertureFNumber;
    d->ApertureValue = 5;
    CalcFocalLengths(0, *d, false);
    EXPECT_NEAR(d->EFL, 50, 1e-12);
    EXPECT_NEAR(d->EPD, 10, 1e-12);
}

TEST(Paraxial, ExitPupilOfASingleLensBehindItsStop)
{
    // Stop 20 mm before a thin lens of f = 50: the exit pupil is its image,
    // 1/s' = 1/f - 1/20 -> s' = -100/3 (before the lens), magnified 5/3.
    auto d = LensOf({{0, 0, 1}, {0, 20, 1}, {50, 0, 1.5}, {-50, 50, 1}, {0, 0, 1}});
    CalcExitPupil(0, *d, 1);
    EXPECT_NEAR(d->ExitPupilDistance, -100.0 / 3 - 50, 1e-9);
    EXPECT_NEAR(d->PupilSlopeRatio, 5.0 / 3, 1e-9);
    EXPECT_NEAR(d->ExitPupilDiameter, 20 * 5.0 / 3, 1e-9);
}

TEST(Paraxial, ZeroFieldAngleKeepsTheStoredPupilValues)
{
    auto d = LensOf({{0, 0, 1}, {0, 20, 1}, {50, 0, 1.5}, {-50, 50, 1}, {0, 0, 1}});
    d->PupilSlopeRatio = 2;
    d->ExitPupilDistance = -7;
    CalcExitPupil(0, *d, 0);
    EXPECT_EQ(d->PupilSlopeRatio, 2);
    EXPECT_EQ(d->ExitPupilDistance, -7);
    EXPECT_EQ(d->ExitPupilDiameter, 40);
}

}  // namespace
