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
// moved there: the same bits. A slot past the wavelengths has no indices:
// there every ray repeats the design's image record. Returns how many rays
// were vignetted.
int ExpectSameRaysAtEachFocus(TDsgDataObj& d, const std::vector<double>& bfls)
{
    int vignetted = 0;
    for (int32_t field = 0; field < d.Fields.Count(); ++field) {
        SetFieldPoint(field, d);
        for (int32_t w = 0; w <= d.Wavelengths.Count(); ++w) {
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

// A strongly curved first surface that rays beyond 6 mm miss, and an image
// surface of 6 mm radius: the rim ray at 5 mm reaches the design's image
// plane 3.1 mm off the axis and meets it, 5 mm farther it lies 6.6 mm off
// and misses it. Each fails where the trace with the focus moved fails.
TEST_F(FocusRays, FailuresAreThoseOfTheTrace)
{
    struct TCase {
        float Radius;     // of the pupil sample
        double Defocus;   // from the design's image plane
        bool Traced;      // the trace to the last surface gets through
        bool Imaged;      // and then the image surface is met
    };
    const TCase cases[] = {{9, 0, false, false}, {5, 0, true, true}, {5, 5, true, false}};
    auto d = DesignOf({{0, 0, {1}}, {6, 5, {1.5}}, {0, 10, {1}}, {6, 0, {1}}}, {0.55}, 20);
    SetFieldPoint(0, *d);
    for (const TCase& c : cases) {
        TPupilSample s;
        s.Radius = c.Radius;
        TFocusRays rays(*d, 0);
        rays.Queue(s);
        const double bfl = d->GetBFL() + c.Defocus;
        bool traced = true, imaged = false;
        try {
            rays.Trace();
        } catch (const EInvalidOp&) {
            traced = false;
        }
        if (traced) try {
                rays.At(bfl);
                imaged = true;
            } catch (const EInvalidOp&) {
            }
        EXPECT_EQ(traced, c.Traced) << c.Radius;
        EXPECT_EQ(imaged, c.Imaged) << c.Radius;
        AtFocus(*d, bfl, [&] {
            if (c.Imaged)
                EXPECT_NO_THROW(TraceSampleWithTraceRealRay(*d, 0, s));
            else
                EXPECT_THROW(TraceSampleWithTraceRealRay(*d, 0, s), EInvalidOp);
        });
    }
}

}  // namespace
