// The versus sweeps against the kernels of one sample (the design's focus
// moved by SetBFL, the field set by SetFieldAngle), and what they give where
// there is nothing to sweep.
#include "optics/sweeps/VersusSweep.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/CoreGlobals.h"
#include "optics/DesignFixtures.h"
#include "optics/SpotStats.h"
#include "optics/WavefrontStats.h"
#include "optics/common/FieldServices.h"
#include "optics/sweeps/SweepFixtures.h"
#include "support/ScriptedUiServices.h"

namespace {

using VersusSweep = KernelTest;

TVersusRequest Request(TVersusAxis axis, TVersusQuantity q, double from, double to, int steps)
{
    return {.Axis = axis, .Quantity = q, .Steps = steps, .From = from, .To = to};
}

std::array<double, 3> SpotValues(const TSpotRms& s) { return {s.R, s.X, s.Y}; }
std::array<double, 3> WavefrontValues(const TWavefrontStats& s) { return {s.Rms, s.Ptv, s.Strehl}; }

void ExpectSame(const TVersusValue& got, const std::array<double, 3>& want, double relative)
{
    ASSERT_TRUE(got.Valid);
    for (size_t i = 0; i < 3; ++i) {
        if (relative == 0)
            EXPECT_EQ(got.V[i], want[i]) << "value " << i;
        else
            EXPECT_NEAR(got.V[i], want[i], relative * std::fabs(want[i]) + 1e-15) << "value " << i;
    }
}

// Each point of the focus sweep of the shipped Cooke triplet is what the
// kernel of one field gives with the design's image plane moved there: the
// spots to the bit, the wavefront to rounding (the reference sphere of each
// plane is worked out from that of the design's own).
TEST_F(VersusSweep, FocusEqualsTheKernelsAtEachFocus)
{
    auto d = ShippedExample("CookeTriplet.dsg");
    const double focus = d->GetBFL();
    const float fx = RaySampling.FieldX = 0.25f, fy = RaySampling.FieldY = 3;
    for (TVersusQuantity q : {TVersusQuantity::Spot, TVersusQuantity::Wavefront}) {
        const TVersusResult r = RunVersusSweep(*d, Request(TVersusAxis::Focus, q, -0.3, 0.2, 5));
        EXPECT_EQ(r.Focus, focus);
        EXPECT_EQ(r.Note, "");
        EXPECT_EQ(r.Failed, 0);
        ASSERT_EQ(r.Curves.size(), 3u);
        ASSERT_EQ(r.X.size(), 6u);
        EXPECT_EQ(r.X.front(), -0.3);
        EXPECT_EQ(r.X.back(), 0.2);
        for (const TVersusCurve& c : r.Curves) {
            EXPECT_EQ(c.Of, TCurveOf::Field);
            for (size_t k = 0; k < r.X.size(); ++k)
                AtFocus(*d, focus + r.X[k], [&] {
                    SCOPED_TRACE("field " + std::to_string(c.Index) + " defocus " + std::to_string(r.X[k]));
                    if (q == TVersusQuantity::Spot)
                        ExpectSame(c.Points[k], SpotValues(CalcSpotRmsAtField(c.Index, *d)), 0);
                    else
                        ExpectSame(c.Points[k], WavefrontValues(CalcWavefrontStatsAtField(c.Index, *d)), 1e-11);
                });
        }
    }
    EXPECT_EQ(d->GetBFL(), focus);
    EXPECT_EQ(RaySampling.FieldX, fx);
    EXPECT_EQ(RaySampling.FieldY, fy);
}

// The field sweep: one curve per wavelength, each point the kernel of one
// wavelength at that field angle, and the polychromatic curve their mean.
TEST_F(VersusSweep, FieldEqualsTheKernelsAtEachAngle)
{
    auto d = ShippedExample("CookeTriplet.dsg");
    d->Wavelengths.GetItem(0)->Active = 0;
    Cfg.AnalysedField = 1;
    for (TVersusQuantity q : {TVersusQuantity::Spot, TVersusQuantity::Wavefront}) {
        TVersusRequest request = Request(TVersusAxis::Field, q, 0, 20, 4);
        request.Polychromatic = true;
        const TVersusResult r = RunVersusSweep(*d, request);
        ASSERT_EQ(r.Curves.size(), 3u);
        EXPECT_EQ(r.Curves[0].Of, TCurveOf::Wavelength);
        EXPECT_EQ(r.Curves[0].Index, 1);
        EXPECT_EQ(r.Curves[1].Index, 2);
        EXPECT_EQ(r.Curves[2].Of, TCurveOf::Polychromatic);
        for (size_t k = 0; k < r.X.size(); ++k) {
            SCOPED_TRACE("angle " + std::to_string(r.X[k]));
            SetFieldAngle(r.X[k]);
            for (int j = 0; j < 2; ++j) {
                const int32_t w = r.Curves[static_cast<size_t>(j)].Index;
                const double lambda = d->Wavelengths.GetItem(w)->GetValueMm();
                ExpectSame(r.Curves[static_cast<size_t>(j)].Points[k],
                           q == TVersusQuantity::Spot ? SpotValues(CalcSpotRms(w, *d))
                                                      : WavefrontValues(CalcWavefrontStats(w, *d, lambda)),
                           0);
            }
            ExpectSame(r.Curves[2].Points[k],
                       q == TVersusQuantity::Spot ? SpotValues(CalcSpotRmsAtAngle(*d, r.X[k]))
                                                  : WavefrontValues(CalcWavefrontStatsAtAngle(*d, r.X[k])),
                       0);
        }
    }
}

// Weighted, the polychromatic mean takes each wavelength by its weight;
// weights that add up to 0 give the plain mean.
TEST_F(VersusSweep, WeightedMeanOfTheWavelengths)
{
    auto d = ShippedExample("CookeTriplet.dsg");
    const double weights[] = {1, 2, 5};
    for (int w = 0; w < 3; ++w) d->Wavelengths.GetItem(w)->Weight = weights[w];
    TVersusRequest request = Request(TVersusAxis::Field, TVersusQuantity::Spot, 0, 14, 2);
    request.Polychromatic = true;
    request.Mean = TWavelengthMean::Weighted;
    TVersusResult r = RunVersusSweep(*d, request);
    ASSERT_EQ(r.Curves.size(), 4u);
    for (size_t k = 0; k < 3; ++k) {
        double sum = 0;
        for (int w = 0; w < 3; ++w) sum += weights[w] * r.Curves[static_cast<size_t>(w)].Points[k].V[0];
        EXPECT_NEAR(r.Curves[3].Points[k].V[0], sum / 8, 1e-15);
    }
    for (int w = 0; w < 3; ++w) d->Wavelengths.GetItem(w)->Weight = 0;
    r = RunVersusSweep(*d, request);
    for (size_t k = 0; k < 3; ++k) {
        double sum = 0;
        for (int w = 0; w < 3; ++w) sum += r.Curves[static_cast<size_t>(w)].Points[k].V[0];
        EXPECT_NEAR(r.Curves[3].Points[k].V[0], sum / 3, 1e-15);
    }
}

// Across the spectrum the sweep's values at the design's own wavelengths
// are those of its own slots; the design keeps its wavelengths, its focus
// and its indices.
TEST_F(VersusSweep, WavelengthSamplesAtTheDesignsWavelengths)
{
    auto d = ShippedExample("CookeTriplet.dsg");
    const double index = d->Surfaces.GetItem(1)->Nidx[0];
    for (TVersusQuantity q : {TVersusQuantity::Spot, TVersusQuantity::Wavefront}) {
        const TVersusResult r = RunVersusSweep(*d, Request(TVersusAxis::Wavelength, q, 0, 0, 2));
        ASSERT_EQ(r.Curves.size(), 3u);
        EXPECT_DOUBLE_EQ(r.X[0], 486.13);
        EXPECT_DOUBLE_EQ(r.X[2], 656.27);
        for (const TVersusCurve& c : r.Curves)
            for (size_t k : {0u, 2u}) {
                const int32_t w = k == 0 ? 0 : 2;
                SetFieldPoint(c.Index, *d);
                const double lambda = d->Wavelengths.GetItem(w)->GetValueMm();
                ExpectSame(c.Points[k],
                           q == TVersusQuantity::Spot ? SpotValues(CalcSpotRms(w, *d))
                                                      : WavefrontValues(CalcWavefrontStats(w, *d, lambda)),
                           1e-9);
            }
    }
    EXPECT_EQ(d->Wavelengths.Count(), 3);
    EXPECT_EQ(d->Surfaces.GetItem(1)->Nidx[0], index);
}

// A field angle whose rays miss a surface leaves a gap; the other samples
// stand.
TEST_F(VersusSweep, SamplesWhoseRaysFailAreGaps)
{
    auto d = ShippedExample("CookeTriplet.dsg");
    Cfg.AnalysedField = 1;
    const TVersusResult r = RunVersusSweep(*d, Request(TVersusAxis::Field, TVersusQuantity::Spot, 0, 80, 4));
    ASSERT_EQ(r.Curves.size(), 3u);
    EXPECT_TRUE(r.Curves[0].Points[0].Valid);
    EXPECT_FALSE(r.Curves[0].Points[4].Valid);
    EXPECT_EQ(r.Curves[0].Points[4].V[0], 0);
    EXPECT_GT(r.Failed, 0);
    EXPECT_LT(r.Failed, 15);
}

struct TNothingCase {
    const char* Name;
    TVersusAxis Axis;
    std::function<void(TDsgDataObj&, TVersusRequest&)> Set;
    const char* Note;
};

// Nothing to sweep: no curve and a note, without a division by zero, a
// message box or a change of the design.
TEST_F(VersusSweep, NothingToSweepGivesANote)
{
    const auto noWavelength = [](TDsgDataObj& d, TVersusRequest&) { SelectWavelengths(999, d); };
    const auto noField = [](TDsgDataObj& d, TVersusRequest&) { SelectFields(999, d); };
    const TNothingCase cases[] = {
        {"no wavelength, focus", TVersusAxis::Focus, noWavelength, "No active wavelength"},
        {"no wavelength, field", TVersusAxis::Field, noWavelength, "No active wavelength"},
        {"no wavelength, wavelength", TVersusAxis::Wavelength, noWavelength, "No active wavelength"},
        {"no field, focus", TVersusAxis::Focus, noField, "No active field"},
        {"no field, wavelength", TVersusAxis::Wavelength, noField, "No active field"},
        {"no steps", TVersusAxis::Focus, [](TDsgDataObj&, TVersusRequest& s) { s.Steps = 0; }, "No samples"},
        {"polar pattern without rings", TVersusAxis::Focus,
         [](TDsgDataObj&, TVersusRequest&) {
             Cfg.RayPattern = 0;
             Cfg.Nr = 0;
         },
         "The ray pattern has no rays"},
        {"hexapolar pattern without rings", TVersusAxis::Field,
         [](TDsgDataObj&, TVersusRequest&) {
             Cfg.RayPattern = 1;
             Cfg.Rd = 0;
         },
         "The ray pattern has no rays"},
        {"a glass without indices", TVersusAxis::Wavelength,
         [](TDsgDataObj& d, TVersusRequest&) { d.Surfaces.GetItem(3)->Glass = "NOSUCHGLASS"; },
         "Cannot find glass NOSUCHGLASS!"},
    };
    for (const TNothingCase& c : cases) {
        SCOPED_TRACE(c.Name);
        auto d = ShippedExample("CookeTriplet.dsg");
        TVersusRequest request = Request(c.Axis, TVersusQuantity::Spot, 0, 0.1, 10);
        c.Set(*d, request);
        TestUi().Calls.clear();
        const double focus = d->GetBFL();
        const TVersusResult r = RunVersusSweep(*d, request);
        EXPECT_EQ(r.Note, c.Note);
        EXPECT_TRUE(r.Curves.empty());
        EXPECT_EQ(d->GetBFL(), focus);
        EXPECT_EQ(TestUi().Calls, std::vector<std::string>{});
        Cfg.Nr = 5;
        Cfg.Rd = 6;
    }
}

// An empty range: flat curves at the one position and a note.
TEST_F(VersusSweep, AnEmptyRangeGivesFlatCurves)
{
    auto d = ShippedExample("CookeTriplet.dsg");
    for (TVersusAxis axis : {TVersusAxis::Focus, TVersusAxis::Field}) {
        const TVersusResult r = RunVersusSweep(*d, Request(axis, TVersusQuantity::Wavefront, 0.05, 0.05, 10));
        EXPECT_TRUE(r.EmptyRange());
        EXPECT_EQ(r.Note, "Empty range");
        ASSERT_FALSE(r.Curves.empty());
        for (const TVersusCurve& c : r.Curves) {
            ASSERT_EQ(c.Points.size(), 11u);
            for (const TVersusValue& v : c.Points) {
                EXPECT_TRUE(std::isfinite(v.V[0]));
                EXPECT_EQ(v.V[0], c.Points[0].V[0]);
            }
        }
    }
    // One active wavelength is widened, as the plots do: no empty range.
    SelectWavelengths(2, *d);
    const TVersusResult r = RunVersusSweep(*d, Request(TVersusAxis::Wavelength, TVersusQuantity::Spot, 0, 0, 10));
    EXPECT_FALSE(r.EmptyRange());
    EXPECT_EQ(r.Note, "");
    EXPECT_NEAR(r.To - r.From, 0.002, 1e-9);
}

// The progress reaches 1 in steps that only grow.
TEST_F(VersusSweep, ProgressRunsToTheEnd)
{
    auto d = ShippedExample("CookeTriplet.dsg");
    for (TVersusAxis axis : {TVersusAxis::Focus, TVersusAxis::Field, TVersusAxis::Wavelength}) {
        std::vector<double> seen;
        RunVersusSweep(*d, Request(axis, TVersusQuantity::Spot, 0, 0.1, 3), [&](double p) { seen.push_back(p); });
        ASSERT_FALSE(seen.empty());
        EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
        EXPECT_EQ(seen.back(), 1);
    }
}

}  // namespace
