/*
 * Traces rays across one section of the entrance pupil, turns the samples into points and joins
 * them to a polyline. The four public fan routines differ only in the kind and orientation they
 * hand to a common path, which samples first and draws afterwards. Sampling works through shared
 * settings and sampling globals that the tracing calls read, so fans must not be sampled
 * concurrently. Two scope objects undo the temporary changes when a call returns or throws.
 */
#include "optics/plots/RayFans.h"

#include <cmath>

#include "base/CheckedMath.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "graphics/GraphicsPrimitivesLibrary.h"
#include "optics/RaySampling.h"
#include "optics/RayTrace.h"
#include "optics/common/ChiefRay.h"
#include "optics/common/CodeTables.h"
#include "optics/common/PlotColors.h"
#include "optics/plots/PlotHelpers.h"

namespace {

bool IsSagittal(TFanKind kind) { return kind == TFanKind::SagittalRay || kind == TFanKind::SagittalOpd; }
bool IsOpd(TFanKind kind) { return kind == TFanKind::TangentialOpd || kind == TFanKind::SagittalOpd; }

// Rounds without a pixel limit, as the values are world units and stay doubles.
double WholeUnits(double v) { return std::nearbyint(CheckFinite(v)); }

// What sampling a fan changes for its duration, put back on every way out.
class TSamplingScope {
public:
    // Only the pattern is remembered; Cfg.Rn is deliberately outside this scope and keeps the new
    // count.
    TSamplingScope() : pattern_(Cfg.RayPattern) {}
    ~TSamplingScope()
    {
        Cfg.RayPattern = pattern_;
        // The angle is set to 0, not to the value it had before the fan.
        RaySampling.PupilAngle = 0;
    }
    TSamplingScope(const TSamplingScope&) = delete;
    TSamplingScope& operator=(const TSamplingScope&) = delete;

private:
    uint8_t pattern_;
};

// The pen of a fan's drawing, put back on every way out.
class TPenScope {
public:
    // pen_ must stay declared before penColor_, because members initialise in declaration order
    // and the colour is read through the reference.
    explicit TPenScope(TPantoGraph& canvas) : pen_(canvas.Canvas().Pen), penColor_(pen_.Color) {}
    ~TPenScope()
    {
        pen_.Color = penColor_;
        pen_.Style = TPenStyle::Solid;
    }
    TPenScope(const TPenScope&) = delete;
    TPenScope& operator=(const TPenScope&) = delete;

private:
    TCanvasPen& pen_;
    TColor penColor_;
};

// The fan's point of a sample, in world units before rounding.
void FanPoint(TFanKind kind, uint8_t orientation, double x0, double y0, double sx, double sy, const TFanSample& s,
              double& x, double& y)
{
    // Ray fans subtract the aberration and OPD fans add it. A sagittal ray fan of orientation 0
    // with origin (100, 100), scales 50 and 4, dX 0.2 and R 5 gives x = 100 - 10 = 90 and y = 100
    // - 20 = 80.
    const bool turned = orientation == 1;
    switch (kind) {
    case TFanKind::TangentialRay: x = x0 + sx * s.R, y = y0 - sy * s.dY; break;
    case TFanKind::SagittalRay:
        if (turned) x = x0 + sx * s.R, y = y0 - sy * s.dX;
        else x = x0 - sx * s.dX, y = y0 - sy * s.R;
        break;
    case TFanKind::TangentialOpd:
        if (turned) x = x0 + sx * s.R, y = y0 + sy * s.W;
        else x = x0 - sx * s.W, y = y0 + sy * s.R;
        break;
    case TFanKind::SagittalOpd: x = x0 + sx * s.R, y = y0 + sy * s.W; break;
    }
}

// The sample at the pupil point of the sampling globals.
TFanSample TraceSample(TFanKind kind, int32_t wl, TDsgDataObj& design, double lambdaMm, double refRadius)
{
    // Only the fields of the requested kind get filled: W for an OPD fan, dX and dY for a ray fan;
    // the others stay 0.
    TFanSample s{RaySampling.PupilRadius, 0, 0, 0};
    if (IsOpd(kind)) {
        s.W = CalcOPD(wl, design, lambdaMm, refRadius, RaySampling.PupilRadius, RaySampling.PupilAngle);
        return s;
    }
    // The image point is read from the design right after the trace, so no other ray may be traced
    // in between.
    TraceRealRay(wl, design);
    RaySampling.RayDX = s.dX = RaySampling.ChiefImageX - design.GetImageRayX();
    RaySampling.RayDY = s.dY = RaySampling.ChiefImageY - design.GetImageRayY();
    return s;
}

void DrawFan(TPantoGraph& canvas, TFanKind kind, uint8_t orientation, int32_t wl, int x0, int y0, double sx,
             double sy, TDsgDataObj& design, uint8_t pointCode, bool dashed)
{
    // A trace that fails leaves the pen as a drawn fan does.
    TPenScope pen(canvas);
    // All rays are traced before any drawing, so a failing trace leaves no partial curve.
    const std::vector<TFanSample> samples = SampleFan(kind, wl, design, pointCode);
    DrawFanSamples(canvas, kind, orientation, wl, x0, y0, sx, sy, design, samples, dashed);
}

}  // namespace

void DrawFanSamples(TPantoGraph& canvas, TFanKind kind, uint8_t orientation, int32_t WLIndex, int x0, int y0,
                    double scaleX, double scaleY, const TDsgDataObj& design, std::span<const TFanSample> samples,
                    bool dashed)
{
    // The first point is read unconditionally further down, so an empty span has to leave here.
    if (samples.empty()) return;
    TPenScope pen(canvas);
    // Every point is worked out before the first is drawn: a point no
    // picture can hold leaves no half-drawn fan.
    std::vector<double> xs(samples.size()), ys(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        double x = 0, y = 0;
        FanPoint(kind, orientation, x0, y0, scaleX, scaleY, samples[i], x, y);
        xs[i] = WholeUnits(x);
        ys[i] = WholeUnits(y);
    }
    if (dashed) canvas.Canvas().Pen.Style = GetWavelengthPenStyle(WLIndex);
    canvas.SetPenColor(GetWavelengthColor(WLIndex, design, false));
    canvas.MoveTo2D(xs[0], ys[0]);
    // Starting at index 0 repeats the point just moved to, which adds no length to the line.
    for (size_t i = 0; i < samples.size(); ++i) canvas.LineTo2D(xs[i], ys[i]);
}

std::vector<TFanSample> SampleFan(TFanKind kind, int32_t wl, TDsgDataObj& design, uint8_t pointCode)
{
    // The scope must exist before the pattern is changed, or it would remember the wrong one.
    TSamplingScope scope;
    Cfg.RayPattern = 0;
    const int32_t n = GetSampleCountFromIndex(pointCode);
    Cfg.Rn = n;
    // n is the number of steps, not of samples: EPD 10 with n 20 gives a step of 0.5 and 21
    // samples from 5 to -5.
    const double step = design.EPD / n;
    // One angle covers the whole section, since negative radii reach the opposite side of the
    // pupil.
    RaySampling.PupilAngle = IsSagittal(kind) ? 90.0f : 0.0f;

    double refRadius = 0, lambdaMm = 0;
    if (IsOpd(kind)) {
        // The reference radius comes from the primary wavelength for every fan, while the
        // wavelength in millimetres is that of the fan itself.
        refRadius = CalcExitPupilDistance(design.GetPrimaryWLIndex(), design);
        lambdaMm = design.Wavelengths.GetItem(wl)->GetValueMm();
    }
    RaySampling.PupilRadius = 0;
    // The chief ray's image point is the zero of the ray aberrations, so it has to be stored
    // before the first sample.
    TraceChiefRay(wl, design, RaySampling.ChiefImageX, RaySampling.ChiefImageY);

    std::vector<TFanSample> samples;
    samples.reserve(static_cast<size_t>(n) + 1);
    RaySampling.PupilRadius = static_cast<float>(design.EPD / 2);
    // Counting with an integer keeps the number of samples at n + 1 even though the float radius
    // gathers rounding errors.
    for (int i = 0; i <= n; ++i) {
        samples.push_back(TraceSample(kind, wl, design, lambdaMm, refRadius));
        // This also runs after the last sample, so PupilRadius ends one step beyond the lower rim.
        RaySampling.PupilRadius = static_cast<float>(RaySampling.PupilRadius - step);
    }
    return samples;
}

void DrawTangentialRayFan(TPantoGraph& canvas, int32_t WLIndex, int x0, int y0, double scaleX, double scaleY,
                          TDsgDataObj& design, uint8_t pointCode, bool dashed)
{
    // The orientation passed here has no effect, as the tangential ray case does not look at it.
    DrawFan(canvas, TFanKind::TangentialRay, 0, WLIndex, x0, y0, scaleX, scaleY, design, pointCode, dashed);
}

void DrawSagittalRayFan(TPantoGraph& canvas, int32_t WLIndex, int x0, int y0, double scaleX, double scaleY,
                        TDsgDataObj& design, uint8_t pointCode, bool dashed, uint8_t orientation)
{
    DrawFan(canvas, TFanKind::SagittalRay, orientation, WLIndex, x0, y0, scaleX, scaleY, design, pointCode, dashed);
}

void DrawTangentialOpdFan(TPantoGraph& canvas, int32_t WLIndex, int x0, int y0, double scaleX, double scaleY,
                          TDsgDataObj& design, uint8_t pointCode, bool dashed, uint8_t orientation)
{
    DrawFan(canvas, TFanKind::TangentialOpd, orientation, WLIndex, x0, y0, scaleX, scaleY, design, pointCode,
            dashed);
}

void DrawSagittalOpdFan(TPantoGraph& canvas, int32_t WLIndex, int x0, int y0, double scaleX, double scaleY,
                        TDsgDataObj& design, uint8_t pointCode, bool dashed)
{
    // The orientation is ignored for this kind too.
    DrawFan(canvas, TFanKind::SagittalOpd, 0, WLIndex, x0, y0, scaleX, scaleY, design, pointCode, dashed);
}
