// The foci of the astigmatism and field curvature window and of the
// autofocus command on the shipped Cooke triplet and double Gauss, against
// the least spread of the very rays each merit sums, found in closed form:
// a ray's offset from the chief ray grows linearly as the image plane
// moves, so the sum of squares is a parabola of the image plane's shift
// whose vertex the traced rays give at once. Tables of the field angles
// 0, 0.7 and 1.0 of the largest field, one row per merit kind.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "analysis/aberr/AberrCurveDlg.h"
#include "analysis/aberr/AberrFixtures.h"
#include "analysis/aberr/AstigmFC.h"
#include "analysis/aberr/FieldSweep.h"
#include "optics/Autofocus.h"
#include "optics/MeritFunctions.h"
#include "optics/ShippedDesigns.h"
#include "optics/common/FieldServices.h"

namespace {

// The back focal distance where the spot merit of `kind` is least for the
// present field point at slot wl: the merit's pupil points (Tio, Nzo), each
// ray's offset a + b dz from the chief ray of its angle after a shift dz of
// the image plane, and the vertex dz = -sum(a b) / sum(b^2).
double ClosedFormFocus(TDsgDataObj& design, int32_t wl, uint8_t kind)
{
    std::vector<float> angles, radii;
    for (int a = 0; a <= 360; a += Cfg.Tio) angles.push_back(static_cast<float>(a));
    const int zones = Cfg.Nzo + 1;
    for (int z = zones; z >= 1; --z)
        radii.push_back(static_cast<float>(std::sqrt(static_cast<double>(z) / zones) * 0.5 * design.EPD));
    TPupilTracer tracer(design, wl);
    for (const float a : angles) {
        tracer.Queue({true, 0, a});
        for (const float r : radii) tracer.Queue({true, r, a});
    }
    const std::vector<TImageRay>& rays = tracer.TraceQueued();
    double ab = 0, bb = 0;
    const auto add = [&](double a, double b) {
        ab += a * b;
        bb += b * b;
    };
    for (size_t i = 0; i < rays.size();) {
        const TImageRay& chief = rays[i++];
        for (size_t z = 0; z < radii.size(); ++z) {
            const TImageRay& p = rays[i++];
            if (p.Vignetted) continue;
            if (kind != mkSpotY) add(chief.X - p.X, chief.Cx / chief.Cz - p.Cx / p.Cz);
            if (kind != mkSpotX) add(chief.Y - p.Y, chief.Cy / chief.Cz - p.Cy / p.Cz);
        }
    }
    return design.GetBFL() - ab / bb;
}

// The depth of focus lambda F#^2 (mm) at slot wl.
double DepthOfFocus(const TDsgDataObj& d, int32_t wl) { return d.Wavelengths.GetItem(wl)->GetValueMm() * d.FNumber * d.FNumber; }

class AstigmFCFoci : public AberrWindowTest<TAstigmFC>, public ::testing::WithParamInterface<const char*> {
protected:
    static constexpr size_t Samples[] = {0, 7, 10};  // 0, 0.7 and 1.0 of the largest field
    static constexpr uint8_t Kinds[] = {mkSpotX, mkSpotY, mkSpotRadius};  // the window's curves, field in y

    // The window on a shipped design, in place of the one before.
    void OpenShipped(const char* file)
    {
        w.reset();
        scope.reset();
        OpenShipped(file);
    }
    // The window's wavelength: the last active one.
    int32_t WindowWavelength() const
    {
        int32_t wl = -1;
        for (int32_t i = 0; i < global->Wavelengths.Count(); ++i)
            if (global->Wavelengths.GetItem(i)->Active) wl = i;
        return wl;
    }
};

TEST_P(AstigmFCFoci, EachFocusIsTheLeastSpreadOfItsMerit)
{
    const char* file = GetParam();
    Open(ShippedDesign(file), AstigmFCSlot);
    const int32_t wl = WindowWavelength();
    const double b0 = global->GetBFL(), depth = DepthOfFocus(*global, wl);
    const std::vector<float> angles = FieldSweepAngles(global->GetMaxActiveFieldY(), AstigmFCSampleCount);
    std::printf("%s, %s, lambda F#^2 = %.2f microns\n  curve  w [deg]  window [mm]  closed form [mm]  "
                "difference [microns]\n",
                file, w->WavelengthText().c_str(), depth * 1000);
    for (size_t c = 0; c < 3; ++c) {
        Cfg.MeritFunction = Kinds[c];
        for (const size_t k : Samples) {
            SetFieldAngle(angles[k]);
            TDsgDataObj d;
            d.Assign(*global);
            const double closed = ClosedFormFocus(d, wl, Kinds[c]) - b0;
            const TCurveSample& s = Curve(c).Samples[k];
            std::printf("  %5zu  %7.2f  %11.5f  %16.5f  %20.3f\n", c + 1, s.Arg, s.Value, closed,
                        (s.Value - closed) * 1000);
            EXPECT_TRUE(s.Valid) << file << " " << c << " " << k;
            EXPECT_NEAR(s.Value, closed, depth / 10) << file << " curve " << c + 1 << " at " << s.Arg;
        }
    }
}

TEST_P(AstigmFCFoci, TheAutofocusCommandLandsThereFromEitherSide)
{
    // The command's merit over the one field at that angle and the window's
    // wavelength, started 1.5 mm before and behind the closed-form focus.
    const char* file = GetParam();
    auto d = ShippedDesign(file);
    const int32_t wl = d->Wavelengths.Count() - 1;
    for (int32_t i = 0; i < d->Wavelengths.Count(); ++i) d->Wavelengths.GetItem(i)->Active = i == wl;
    const double wmax = d->GetMaxActiveFieldY(), depth = DepthOfFocus(*d, wl);
    TFLDDataObj& field = *d->Fields.GetItem(0);
    for (int32_t i = 1; i < d->Fields.Count(); ++i) d->Fields.GetItem(i)->Active = 0;
    for (const double share : {0.0, 0.7, 1.0}) {
        field.YField = share * wmax;
        SetFieldPoint(0, *d);
        for (const uint8_t kind : Kinds) {
            Cfg.MeritFunction = kind;
            const double closed = ClosedFormFocus(*d, wl, kind);
            for (const double start : {-1.5, 1.5}) {
                d->SetBFL(closed + start);
                TFocusOutcome out;
                const float focus = RunAutoFocus(*d, &out);
                EXPECT_TRUE(out.Converged) << file << " " << share << " " << int(kind) << " " << start;
                EXPECT_NEAR(focus, closed, depth / 10) << file << " " << share << " " << int(kind) << " " << start;
                EXPECT_LE(out.Trials, 3);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, AstigmFCFoci, ::testing::Values("CookeTriplet.dsg", "DoubleGauss.dsg"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return i.index == 0 ? "Cooke" : "DoubleGauss"; });

}  // namespace
