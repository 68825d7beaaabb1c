#include "optics/sweeps/FocusRays.h"

#include <gtest/gtest.h>

#include "base/Exceptions.h"
#include "optics/DesignFixtures.h"
#include "optics/common/FieldServices.h"
#include "optics/sweeps/SweepFixtures.h"

namespace {

using FocusRays = KernelTest;

// The rays of every pattern, field and wavelength, traced once and seen at
// each image plane, against the design traced anew with its image plane
// moved there: the same bits. Returns how many rays were vignetted.
int ExpectSameRaysAtEachFocus(TDsgDataObj& d, const std::vector<double>& bfls)
{
    int vignetted = 0;
    for (int32_t field = 0; field < d.Fields.Count(); ++field) {
        SetFieldPoint(field, d);
        for (int32_t w = 0; w < d.Wavelengths.Count(); ++w) {
            for (uint8_t kind = 0; kind <= 2; ++kind) {
                std::vector<TPupilSample> samples(1);
                samples[0].Polar = kind != 2;
                ForEachPupilSample(kind, d.EPD / 2, [&](const TPupilSample& s) { samples.push_back(s); });
                TFocusRays rays(d, w);
                for (const TPupilSample& s : samples) rays.Queue(s);
                rays.Trace();
                for (double bfl : bfls) {
                    const std::vector<TImageRay> cached = rays.At(bfl);
                    std::vector<TImageRay> traced;
                    AtFocus(d, bfl, [&] {
                        TPupilTracer tracer(d, w);
                        for (const TPupilSample& s : samples) tracer.Queue(s);
                        traced = tracer.TraceQueued();
                    });
                    EXPECT_EQ(cached.size(), traced.size());
                    if (cached.size() != traced.size()) return vignetted;
                    for (size_t i = 0; i < cached.size(); ++i) {
                        SCOPED_TRACE("field " + std::to_string(field) + " slot " + std::to_string(w) + " pattern " +
                                     std::to_string(kind) + " ray " + std::to_string(i) + " focus " +
                                     std::to_string(bfl));
                        EXPECT_EQ(cached[i].X, traced[i].X);
                        EXPECT_EQ(cached[i].Y, traced[i].Y);
                        EXPECT_EQ(cached[i].Cx, traced[i].Cx);
                        EXPECT_EQ(cached[i].Cy, traced[i].Cy);
                        EXPECT_EQ(cached[i].Cz, traced[i].Cz);
                        EXPECT_EQ(cached[i].Vignetted, traced[i].Vignetted);
                        vignetted += traced[i].Vignetted;
                    }
                }
            }
        }
    }
    return vignetted;
}

// The shipped Cooke triplet with a spider on its first surface and a
// detector of 17 mm radius, which cuts the 20 degree beam more or less by
// the focus.
TEST_F(FocusRays, EqualATraceWithTheImagePlaneMoved)
{
    auto d = ShippedExample("CookeTriplet.dsg");
    TSurfDataObj& spider = *d->Surfaces.GetItem(1);
    spider.ApertureType = aperSpider;
    spider.AperPrm1 = 4;
    spider.AperPrm2 = 0.3;
    TSurfDataObj& image = *d->Surfaces.GetItem(d->Surfaces.Count() - 1);
    image.ApertureType = aperCircular;
    image.AperPrm2 = 18.2;
    Cfg.Nr = 3;
    Cfg.Na = 12;
    Cfg.Rd = 4;
    const double focus = d->GetBFL();
    EXPECT_GT(ExpectSameRaysAtEachFocus(*d, FociAround(focus, -2, 2, 4)), 50);
    EXPECT_EQ(d->GetBFL(), focus);
}

TEST_F(FocusRays, EqualATraceOnACurvedImageSurface)
{
    auto d = ShippedExample("CookeTriplet.dsg");
    d->Surfaces.GetItem(d->Surfaces.Count() - 1)->Radius = -120;
    Cfg.Rd = 3;
    Cfg.Nr = 2;
    ExpectSameRaysAtEachFocus(*d, FociAround(d->GetBFL(), -1, 1, 2));
}

// Image heights name the object point whose principal ray reaches them on
// the image plane, which the focus moves; a finite object at field angles
// does not move. Both equal the design traced anew.
TEST_F(FocusRays, FieldsThatTheFocusMovesAreTracedAnew)
{
    for (uint8_t type : {fieldImageHeight, fieldAngle}) {
        auto d = ShippedExample("CookeTriplet.dsg");
        d->FieldType = type;
        d->Surfaces.GetItem(0)->Thickness = 500;
        for (int i = 0; i < d->Fields.Count(); ++i) d->Fields.GetItem(i)->YField *= type == fieldAngle ? 1 : 0.9;
        Cfg.Rd = 3;
        Cfg.Nr = 2;
        const double focus = d->GetBFL();
        ExpectSameRaysAtEachFocus(*d, FociAround(focus, -1, 1, 2));
        EXPECT_EQ(d->GetBFL(), focus);
    }
}

TEST_F(FocusRays, FailuresAreThoseOfTheTrace)
{
    // The outer rays miss the strongly curved first surface: the trace to
    // the last surface raises as the trace does.
    auto d = DesignOf({{0, 0, {1}}, {6, 5, {1.5}}, {0, 10, {1}}, {0, 0, {1}}}, {0.55}, 20);
    SetFieldPoint(0, *d);
    TPupilSample rim;
    rim.Radius = 9;
    TFocusRays missed(*d, 0);
    missed.Queue(rim);
    EXPECT_THROW(missed.Trace(), EInvalidOp);

    // An image surface of 6 mm radius: the rim ray reaches the design's
    // image plane 3.1 mm off the axis and meets it, 5 mm farther it lies
    // 6.6 mm off and misses it.
    d->Surfaces.GetItem(3)->Radius = 6;
    rim.Radius = 5;
    TFocusRays rays(*d, 0);
    rays.Queue(rim);
    rays.Trace();
    EXPECT_NO_THROW(TraceSampleWithTraceRealRay(*d, 0, rim));
    EXPECT_NO_THROW(rays.At(d->GetBFL()));
    EXPECT_THROW(rays.At(d->GetBFL() + 5), EInvalidOp);
    AtFocus(*d, d->GetBFL() + 5, [&] { EXPECT_THROW(TraceSampleWithTraceRealRay(*d, 0, rim), EInvalidOp); });
}

TEST_F(FocusRays, ASlotWithoutIndicesRepeatsTheImageRecord)
{
    auto d = DesignOfReference(CookeTriplet());
    SetFieldPoint(0, *d);
    TPupilSample s;
    s.Radius = 3;
    const TImageRay before = TraceSampleWithTraceRealRay(*d, 0, s);
    TFocusRays rays(*d, 7);  // the design has indices for one wavelength
    rays.Queue(s);
    rays.Trace();
    for (double dz : {-1.0, 0.0, 1.0}) {
        const TImageRay r = rays.At(d->GetBFL() + dz)[0];
        EXPECT_EQ(r.Y, before.Y);
        EXPECT_FALSE(r.Vignetted);
    }
}

}  // namespace
