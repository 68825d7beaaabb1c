/*
 * Samples a spot or wavefront quantity along a focus, field or wavelength axis and collects the
 * curves. RunVersusSweep builds a TSweep, whose Run turns away requests that cannot be sampled
 * with a note and hands the others to the function of their axis. Each of these lays out the
 * sample positions, sets the field point or wavelength and lets QuantityAtFoci fill in the values.
 * The field point is global state that QuantityAtFoci reads, so it must be set before each group
 * of calls. Finish then counts the samples that failed.
 */
#include "optics/sweeps/VersusSweep.h"

#include <span>
#include <utility>

#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "optics/ActiveLoops.h"
#include "optics/RayPatterns.h"
#include "optics/common/FieldServices.h"
#include "optics/sweeps/WavelengthSampler.h"

namespace {

// Weight is not normalised; MeanCurve divides by the sum of the weights.
struct TActiveWavelength {
    int32_t Index;
    double Mm;
    double Weight;
};

// The active wavelengths with the weights of the mean.
std::vector<TActiveWavelength> ActiveWavelengths(const TDsgDataObj& d, TWavelengthMean mean)
{
    std::vector<TActiveWavelength> out;
    double total = 0;
    ForActiveWavelengths(d, [&](int32_t w) {
        const TWLDataObj& wl = *d.Wavelengths.GetItem(w);
        out.push_back({w, wl.GetValueMm(), mean == TWavelengthMean::Weighted ? wl.Weight : 1.0});
        total += out.back().Weight;
    });
    // MeanCurve divides by this sum, so weights that add up to 0 are replaced by equal ones: 0 and
    // 0 become 1 and 1, a plain mean.
    if (total == 0)
        for (TActiveWavelength& w : out) w.Weight = 1;
    return out;
}

std::vector<int32_t> ActiveFields(const TDsgDataObj& d)
{
    std::vector<int32_t> out;
    ForActiveFields(d, [&](int32_t f) { out.push_back(f); });
    return out;
}

// The weighted mean of the wavelengths' values at each sample; a sample is
// valid when every wavelength's is.
std::vector<TVersusValue> MeanCurve(const std::vector<std::vector<TVersusValue>>& values,
                                    const std::vector<TActiveWavelength>& wavelengths)
{
    // Needs at least one wavelength, as front() of an empty list is undefined; Run returns before
    // the focus and field sweeps when there is none.
    std::vector<TVersusValue> mean(values.front().size());
    double total = 0;
    for (const TActiveWavelength& w : wavelengths) total += w.Weight;
    for (size_t k = 0; k < mean.size(); ++k) {
        TVersusValue& m = mean[k];
        for (size_t j = 0; j < values.size(); ++j) {
            const TVersusValue& v = values[j][k];
            // Once false it stays false, so the order of the wavelengths does not matter.
            m.Valid = m.Valid && v.Valid;
            for (size_t i = 0; i < m.V.size(); ++i) m.V[i] += wavelengths[j].Weight * v.V[i];
        }
        // Weights 1 and 3 with values 2 and 6 give (2 + 18) / 4 = 5. An invalid sample gets zeros
        // in place of a partial sum.
        for (double& v : m.V) v = m.Valid ? v / total : 0.0;
    }
    return mean;
}

// Counts by running the pattern itself at unit radius without tracing, so the number follows
// whatever the pattern yields.
size_t PatternRays(uint8_t kind)
{
    size_t n = 0;
    ForEachPupilSample(kind, 1.0, [&n](const TPupilSample&) { ++n; });
    return n;
}

// The state of a single sweep. Run is meant for one call per object, since curves and the failure
// count add up in r_. The design, the request and the progress callback are held by reference and
// must outlive it.
class TSweep {
public:
    TSweep(TDsgDataObj& design, const TVersusRequest& request, const TSweepProgress& progress)
        : d_(design), request_(request), progress_(progress), wavelengths_(ActiveWavelengths(design, request.Mean)),
          fields_(ActiveFields(design))
    {
        r_.Focus = design.GetBFL();
        r_.From = request.From;
        r_.To = request.To;
    }

    TVersusResult Run()
    {
        // Sample divides by Steps, so this check has to come before any axis is sampled.
        if (request_.Steps < 1) return Noted("No samples");
        if (request_.Quantity == TVersusQuantity::Spot && PatternRays(Cfg.RayPattern) == 0)
            return Noted("The ray pattern has no rays");
        // Goes ahead of the test for active wavelengths because this axis finds its own span and
        // reports an empty one itself.
        if (request_.Axis == TVersusAxis::Wavelength) return Wavelength();
        if (wavelengths_.empty()) return Noted("No active wavelength");
        return request_.Axis == TVersusAxis::Focus ? Focus() : Field();
    }

private:
    TVersusResult Noted(std::string note)
    {
        r_.Note = std::move(note);
        return r_;
    }

    void Sample()
    {
        r_.X.resize(static_cast<size_t>(request_.Steps) + 1);
        // Steps intervals give Steps + 1 samples with both ends included: from -1 to 1 in 4 steps
        // they are -1, -0.5, 0, 0.5 and 1.
        for (size_t k = 0; k < r_.X.size(); ++k) r_.X[k] = r_.From + static_cast<double>(k) * (r_.To - r_.From) / request_.Steps;
        // An empty range only leaves a note; the sweep carries on and still fills its curves.
        if (r_.EmptyRange()) r_.Note = "Empty range";
    }

    void Done(int32_t part, int32_t parts)
    {
        // The callback may be empty. It receives the finished share, for example 0.25 after part 1
        // of 4.
        if (progress_) progress_(static_cast<double>(part) / parts);
    }

    TVersusResult Finish()
    {
        // Counts over all curves, the mean included, so in a field sweep with a polychromatic
        // curve a sample failing at one wavelength adds two.
        for (const TVersusCurve& c : r_.Curves)
            for (const TVersusValue& v : c.Points) r_.Failed += v.Valid ? 0 : 1;
        return r_;
    }

    // One curve per field, each ray traced once for all the image planes.
    TVersusResult Focus()
    {
        if (fields_.empty()) return Noted("No active field");
        Sample();
        std::vector<double> bfls(r_.X.size());
        // The axis holds the shift from the design's focus, while QuantityAtFoci wants the
        // distance itself: a focus of 50 and a shift of -0.2 give 49.8.
        for (size_t k = 0; k < bfls.size(); ++k) bfls[k] = r_.Focus + r_.X[k];
        const TFieldPointKept kept;
        int32_t part = 0;
        const int32_t parts = static_cast<int32_t>(fields_.size() * wavelengths_.size());
        for (int32_t f : fields_) {
            SetFieldPoint(f, d_);
            // Indexed by wavelength, then by image plane, the layout MeanCurve expects.
            std::vector<std::vector<TVersusValue>> values(wavelengths_.size(), std::vector<TVersusValue>(bfls.size()));
            for (size_t j = 0; j < wavelengths_.size(); ++j) {
                QuantityAtFoci(d_, request_.Quantity, wavelengths_[j].Index, wavelengths_[j].Mm, bfls, values[j]);
                Done(++part, parts);
            }
            r_.Curves.push_back({TCurveOf::Field, f, MeanCurve(values, wavelengths_)});
        }
        return Finish();
    }

    // One curve per wavelength, and their mean.
    TVersusResult Field()
    {
        Sample();
        const size_t n = r_.X.size();
        std::vector<std::vector<TVersusValue>> values(wavelengths_.size(), std::vector<TVersusValue>(n));
        const TFieldPointKept kept;
        // A single plane, the design's own, in the array form that QuantityAtFoci takes.
        const double focus[] = {r_.Focus};
        int32_t part = 0;
        const int32_t parts = static_cast<int32_t>(n * wavelengths_.size());
        for (size_t k = 0; k < n; ++k) {
            // A new field angle changes the rays from their start, so each sample needs its own
            // trace, and the call below writes just the one value at values[j][k].
            SetFieldAngle(r_.X[k]);
            for (size_t j = 0; j < wavelengths_.size(); ++j) {
                QuantityAtFoci(d_, request_.Quantity, wavelengths_[j].Index, wavelengths_[j].Mm, focus,
                               std::span(&values[j][k], 1));
                Done(++part, parts);
            }
        }
        for (size_t j = 0; j < wavelengths_.size(); ++j)
            r_.Curves.push_back({TCurveOf::Wavelength, wavelengths_[j].Index, values[j]});
        if (request_.Polychromatic) r_.Curves.push_back({TCurveOf::Polychromatic, 0, MeanCurve(values, wavelengths_)});
        return Finish();
    }

    // One curve per field over the span of the active wavelengths; the
    // indices are worked out once per sampled wavelength for all fields.
    TVersusResult Wavelength()
    {
        // Overwrites From and To with the span of the active wavelengths, so the requested range
        // has no effect on this axis. It must run before Sample, which reads both.
        if (!ActiveWavelengthSpan(d_, r_.From, r_.To)) return Noted("No active wavelength");
        if (fields_.empty()) return Noted("No active field");
        TWavelengthSampler sampler(d_);
        if (!sampler.MissingGlass().empty()) return Noted("Cannot find glass " + sampler.MissingGlass() + "!");
        Sample();
        const size_t n = r_.X.size();
        // The sampled wavelength is set through the sampler, so the field point and the rays below
        // must use its design and not d_.
        TDsgDataObj& copy = sampler.Design();
        // The curves are created in full beforehand because the loop runs over the wavelengths
        // outside and the fields inside, filling one point of every curve at a time.
        for (int32_t f : fields_) r_.Curves.push_back({TCurveOf::Field, f, std::vector<TVersusValue>(n)});
        const TFieldPointKept kept;
        const double focus[] = {r_.Focus};
        for (size_t k = 0; k < n; ++k) {
            sampler.SetWavelength(r_.X[k]);
            for (TVersusCurve& c : r_.Curves) {
                SetFieldPoint(c.Index, copy);
                // The factor turns nanometres into the millimetres QuantityAtFoci expects: 550
                // becomes 0.00055.
                QuantityAtFoci(copy, request_.Quantity, sampler.Slot(), r_.X[k] * 1e-6, focus,
                               std::span(&c.Points[k], 1));
            }
            Done(static_cast<int32_t>(k + 1), static_cast<int32_t>(n));
        }
        return Finish();
    }

    TDsgDataObj& d_;
    const TVersusRequest& request_;
    const TSweepProgress& progress_;
    std::vector<TActiveWavelength> wavelengths_;
    std::vector<int32_t> fields_;
    TVersusResult r_;
};

}  // namespace

TVersusResult RunVersusSweep(TDsgDataObj& design, const TVersusRequest& request, const TSweepProgress& progress)
{
    return TSweep(design, request, progress).Run();
}

bool ActiveWavelengthSpan(const TDsgDataObj& design, double& from, double& to)
{
    // Returns with from and to untouched when no wavelength is active.
    if (design.GetActiveWavelengthCount() == 0) return false;
    from = design.GetMinActiveWavelength();
    to = design.GetMaxActiveWavelength();
    // Compared as singles, so ends that differ only beyond that precision count as one wavelength.
    // Widening it gives the axis some length: 550 becomes 549.999 to 550.001.
    if (static_cast<float>(from) == static_cast<float>(to)) {
        from -= 0.001;
        to += 0.001;
    }
    return true;
}
