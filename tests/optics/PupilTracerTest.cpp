/*
 * Compares the queued pupil trace with the one-ray-at-a-time trace, which serves as the reference.
 * SetFieldPoint comes first, then samples are queued, and TraceQueued returns their image points
 * in queue order. The cases cover a vignetting lens, a finite object, a ray that misses a surface
 * and a wavelength slot without indices.
 */
#include "optics/PupilTracer.h"

#include <gtest/gtest.h>

#include "base/Exceptions.h"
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
        std::vector<TPupilSample> samples(1);
        samples[0].Polar = kind != 2;  // the chief ray
        ForEachPupilSample(kind, d.EPD / 2, [&](const TPupilSample& s) { samples.push_back(s); });
        std::vector<TImageRay> fast;
        {
            // The block ends the tracer's life before the reference traces start.
            TPupilTracer tracer(d, 0);
            for (const TPupilSample& s : samples) tracer.Queue(s);
            fast = tracer.TraceQueued();
        }
        for (size_t i = 0; i < samples.size(); ++i) {
            const TImageRay slow = TraceSampleWithTraceRealRay(d, 0, samples[i]);
            SCOPED_TRACE("field " + std::to_string(field) + " pattern " + std::to_string(kind) + " ray " +
                         std::to_string(i));
            // Exact equality, no tolerance: a change to the arithmetic of one path that alters
            // even the last bit fails here.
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
    // Polar: 3 rings of 12 arms, 36 rays. Hexapolar: 6 + 12 + 18 + 24 = 60 rays. The chief ray is
    // added to each.
    Cfg.Nr = 3;
    Cfg.Na = 12;
    Cfg.Rd = 4;
    int vignetted = 0;
    // Field 0 is the design's own; the three added above follow it.
    for (int32_t field = 1; field <= 3; ++field) vignetted += ExpectSameRays(*d, field);
    // Without enough blocked rays the comparison of the Vignetted flags would prove little.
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
    // Inside the pupil radius of 10, but beyond the surface's radius of 6, so the ray finds no
    // intersection.
    rim.Radius = 9;
    TPupilTracer tracer(*d, 0);
    tracer.Queue(rim);
    // Queue accepts the ray; the error appears only when the queue is traced.
    EXPECT_THROW(tracer.TraceQueued(), EInvalidOp);
    EXPECT_THROW(TraceSampleWithTraceRealRay(*d, 0, rim), EInvalidOp);
}

TEST_F(PupilTracer, ASlotWithoutIndicesKeepsThePreviousImagePoint)
{
    auto d = DesignOfReference(CookeTriplet());
    SetFieldPoint(0, *d);
    TPupilSample s;
    s.Radius = 3;
    const TImageRay before = TraceSampleWithTraceRealRay(*d, 0, s);
    // A different radius from the first ray's, so an equal Y below means the old point was kept,
    // not traced anew.
    s.Radius = 4;
    TPupilTracer tracer(*d, 7);  // the design has indices for one wavelength
    tracer.Queue(s);
    const TImageRay fast = tracer.TraceQueued()[0];
    const TImageRay slow = TraceSampleWithTraceRealRay(*d, 7, s);
    EXPECT_EQ(fast.Y, before.Y);
    EXPECT_EQ(slow.Y, before.Y);
}

}  // namespace
