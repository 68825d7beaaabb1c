#include "optics/PupilTracer.h"

#include <gtest/gtest.h>

#include "core/Exceptions.h"
#include "optics/DesignFixtures.h"
#include "optics/common/FieldServices.h"

namespace {

using PupilTracer = KernelTest;

// Returns how many of the rays were vignetted.
int ExpectSameRays(TDsgDataObj& d, int32_t field)
{
    int vignetted = 0;
    SetFieldPoint(field, d);
    for (uint8_t kind = 0; kind <= 2; ++kind) {
        std::vector<TPupilSample> samples;
        ForEachPupilSample(kind, d.EPD / 2, [&](const TPupilSample& s) { samples.push_back(s); });
        std::vector<TImageRay> fast;
        {
            TPupilTracer tracer(d, 0);
            fast.push_back(tracer.Chief(kind != 2));
            for (const TPupilSample& s : samples) fast.push_back(tracer.Trace(s));
        }
        TPupilSample centre;
        centre.Polar = kind != 2;
        samples.insert(samples.begin(), centre);
        for (size_t i = 0; i < samples.size(); ++i) {
            const TImageRay slow = TraceSampleWithTraceRealRay(d, 0, samples[i]);
            SCOPED_TRACE("field " + std::to_string(field) + " pattern " + std::to_string(kind) + " ray " +
                         std::to_string(i));
            EXPECT_EQ(fast[i].X, slow.X);
            EXPECT_EQ(fast[i].Y, slow.Y);
            EXPECT_EQ(fast[i].Cz, slow.Cz);
            EXPECT_EQ(fast[i].Vignetted, slow.Vignetted);
            vignetted += slow.Vignetted;
        }
    }
    return vignetted;
}

// The Cooke triplet with a spider on its first surface and a circular
// aperture behind the stop that vignettes the outer rays of the field.
TEST_F(PupilTracer, SameImagePointsAsTraceRealRay)
{
    auto d = DesignOfReference(CookeTriplet());
    TSurfDataObj& spider = *d->Surfaces.GetItem(1);
    spider.ApertureType = aperSpider;
    spider.AperPrm1 = 4;
    spider.AperPrm2 = 0.3;
    TSurfDataObj& stop = *d->Surfaces.GetItem(5);
    stop.ApertureType = aperCircular;
    stop.AperPrm2 = 4.6;
    for (double y : {0.0, 10.0, 20.0}) {
        auto f = std::make_unique<TFLDDataObj>();
        f->YField = y;
        f->XField = y / 4;
        d->Fields.Add(std::move(f));
    }
    Cfg.Nr = 3;
    Cfg.Na = 12;
    Cfg.Rd = 4;
    int vignetted = 0;
    for (int32_t field = 1; field <= 3; ++field) vignetted += ExpectSameRays(*d, field);
    EXPECT_GT(vignetted, 20);
}

TEST_F(PupilTracer, SameImagePointsForAFiniteObject)
{
    auto d = DesignOfReference(CookeTriplet());
    d->FieldType = fieldObjectHeight;
    d->Surfaces.GetItem(0)->Thickness = 300;
    d->Fields.GetItem(0)->YField = 30;
    Cfg.Rd = 3;
    ExpectSameRays(*d, 0);
}

TEST_F(PupilTracer, FailuresAreThoseOfTheTrace)
{
    // A strongly curved surface that the outer rays miss.
    auto d = DesignOf({{0, 0, {1}}, {6, 5, {1.5}}, {0, 10, {1}}, {0, 0, {1}}}, {0.55}, 20);
    SetFieldPoint(0, *d);
    TPupilSample rim;
    rim.Radius = 9;
    TPupilTracer tracer(*d, 0);
    EXPECT_THROW(tracer.Trace(rim), EInvalidOp);
    EXPECT_THROW(TraceSampleWithTraceRealRay(*d, 0, rim), EInvalidOp);
}

TEST_F(PupilTracer, ASlotWithoutIndicesKeepsThePreviousImagePoint)
{
    auto d = DesignOfReference(CookeTriplet());
    SetFieldPoint(0, *d);
    TPupilSample s;
    s.Radius = 3;
    const TImageRay before = TraceSampleWithTraceRealRay(*d, 0, s);
    s.Radius = 4;
    const TImageRay fast = TPupilTracer(*d, 7).Trace(s);  // the design has indices for one wavelength
    const TImageRay slow = TraceSampleWithTraceRealRay(*d, 7, s);
    EXPECT_EQ(fast.Y, before.Y);
    EXPECT_EQ(slow.Y, before.Y);
}

}  // namespace
