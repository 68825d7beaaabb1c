/*
 * Computes a diffraction PSF by taking one grid through successive meanings: pupil function,
 * complex amplitude, then intensity, each overwriting the last. The stage marker records which of
 * these the grid holds. Supplying a new wavefront or size moves the marker back, so later results
 * count as stale until the remaining steps run again. The MTF goes into a second grid and leaves
 * both the intensity and the marker untouched.
 */
#include "analysis/energy/FftPsfEngine.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "analysis/energy/FftSizes.h"

// Passes at the named stage or any later one, so InitFFT can follow a finished PSF and reuse its
// wavefront. Steps that consume the grid in place test for equality instead.
void TFftPsfEngine::Require(TStage stage, const char* what) const
{
    if (stage_ < stage) throw EFftError(std::string("FFT PSF: ") + what + " before the stages it needs");
}

TFft2D& TFftPsfEngine::TransformOfSize(int32_t n)
{
    std::unique_ptr<TFft2D>& t = transforms_[static_cast<size_t>(FftSizeIndex(n))];
    if (!t) t = std::make_unique<TFft2D>(n);
    return *t;
}

void TFftPsfEngine::SampleWavefront(TDsgDataObj& design, int32_t wlIndex, int32_t sampleGrid)
{
    SetWavefrontGrid(SampleWavefrontGrid(design, wlIndex, sampleGrid), wlIndex);
}

void TFftPsfEngine::SetWavefrontGrid(TOpdSampleGrid grid, int32_t wlIndex)
{
    // Steps counts intervals, so 32 steps need 33 x 33 = 1089 samples. An even count puts a sample
    // on the pupil's centre.
    const size_t side = static_cast<size_t>(grid.Steps) + 1;
    if (grid.Steps < 2 || grid.Steps % 2 != 0 || grid.Opd.size() != side * side)
        throw EFftError("FFT PSF: a wavefront grid of " + std::to_string(grid.Steps) + " steps");
    opd_ = std::move(grid);
    wavelength_ = wlIndex;
    stage_ = TStage::Wavefront;
}

void TFftPsfEngine::InitFFT(double pupilRadius, int32_t fftSize)
{
    Require(TStage::Wavefront, "the transform size");
    TransformOfSize(fftSize);  // refuses a size outside the table
    // Written as a negated comparison so that NaN fails too. Both checks come before the
    // assignments, so a refused call leaves the previous size, radius and stage in force.
    if (!(pupilRadius >= 1) || !std::isfinite(pupilRadius))
        throw EFftError("FFT PSF: a pupil radius of " + std::to_string(pupilRadius) + " cells");
    n_ = fftSize;
    radius_ = pupilRadius;
    stage_ = TStage::Initialised;
}

void TFftPsfEngine::BuildPupilFunction(TPsfProgressView* progress)
{
    Require(TStage::Initialised, "the pupil function");
    grid_.SetSize(n_);
    // The loop below skips cells outside the disc, so their zero padding comes from here;
    // otherwise an earlier intensity would remain there.
    grid_.Clear();
    const int32_t H = n_ / 2, h = opd_.Half();
    // The nearest sample of the pupil point (u, v) x EPD/2, |u|, |v| < 1.
    const auto sample = [h](double u) { return static_cast<int32_t>(std::nearbyint(h * u + h)) - h; };
    pupilCells_ = 0;
    for (int32_t r = 0; r < n_; ++r)
        for (int32_t c = 0; c < n_; ++c) {
            const int64_t dr = r - H, dc = c - H;
            if (!(std::sqrt(static_cast<double>(dr * dr + dc * dc)) / radius_ < 1)) continue;
            // The disc test keeps both quotients inside -1 .. 1, and so the indices inside -h ..
            // h. With h = 16, R = 10 and dr = 3, 16 x 0.3 + 16 = 20.8 rounds to 21, giving sample
            // 5. The OPD is in waves, hence the factor 2 pi.
            const double phase = 2 * std::numbers::pi * opd_.At(sample(dr / radius_), sample(dc / radius_));
            grid_.Re(r, c) = std::cos(phase);
            grid_.Im(r, c) = std::sin(phase);
            ++pupilCells_;
        }
    // The wavefront's steepest slope, from neighbouring samples within the
    // pupil, per pupil cell: h samples span the R cells of the radius.
    double step = 0;
    const auto inside = [h](int32_t i, int32_t j) { return i * i + j * j <= h * h; };
    for (int32_t i = -h; i <= h; ++i)
        for (int32_t j = -h; j <= h; ++j) {
            if (!inside(i, j)) continue;
            // Looking only towards higher indices visits each neighbouring pair once. Both ends
            // must be inside, so samples beyond the pupil cannot raise the slope.
            if (i < h && inside(i + 1, j)) step = std::max(step, std::fabs(opd_.At(i + 1, j) - opd_.At(i, j)));
            if (j < h && inside(i, j + 1)) step = std::max(step, std::fabs(opd_.At(i, j + 1) - opd_.At(i, j)));
        }
    // For example, 0.1 waves per sample with h = 32 and R = 16 is 0.2 waves per cell.
    maxPhaseStep_ = step * h / radius_;
    stage_ = TStage::Pupil;
    if (progress) progress->SetCaption(DetailPsfCaption);
}

void TFftPsfEngine::FFT2D()
{
    // Equality matters because the transform works in place: a repeated call would transform the
    // amplitude, not the pupil.
    if (stage_ != TStage::Pupil) throw EFftError("FFT PSF: the transform needs the pupil function");
    TransformOfSize(n_).Transform(grid_, TFftDirection::Backward);
    stage_ = TStage::Transformed;
}

void TFftPsfEngine::ComputeIntensity()
{
    if (stage_ != TStage::Transformed) throw EFftError("FFT PSF: the intensity needs the transform");
    psfMax_ = 0;
    for (int32_t r = 0; r < n_; ++r)
        for (int32_t c = 0; c < n_; ++c) {
            const double re = grid_.Re(r, c), im = grid_.Im(r, c), i = re * re + im * im;
            grid_.Re(r, c) = i;
            grid_.Im(r, c) = 0;
            psfMax_ = std::max(psfMax_, i);
        }
    stage_ = TStage::Intensity;
}

void TFftPsfEngine::ComputePsf(TDsgDataObj& design, int32_t wlIndex, double pupilRadius, int32_t sampleGrid,
                               int32_t fftSize)
{
    SampleWavefront(design, wlIndex, sampleGrid);
    InitFFT(pupilRadius, fftSize);
    BuildPupilFunction();
    FFT2D();
    ComputeIntensity();
}

double TFftPsfEngine::PeakRatio() const
{
    Require(TStage::Intensity, "the peak ratio");
    // Without aberration all unit cells add in phase, so 100 cells peak at 100 x 100 = 10000. The
    // centre cell always lies inside the disc, so the divisor is never 0.
    const double perfect = static_cast<double>(pupilCells_);
    return psfMax_ / (perfect * perfect);
}

void TFftPsfEngine::ComputeMtf()
{
    if (stage_ != TStage::Intensity) throw EFftError("FFT PSF: the MTF needs the intensity");
    mtf_.SetSize(n_);
    for (int32_t r = 0; r < n_; ++r)
        for (int32_t c = 0; c < n_; ++c) {
            mtf_.Re(r, c) = grid_.Re(r, c);
            mtf_.Im(r, c) = 0;
        }
    TransformOfSize(n_).Forward(mtf_);
    // The zero frequency is the PSF's total, above 0 for any pupil.
    const double total = mtf_.Re(0, 0);
    for (int32_t r = 0; r < n_; ++r)
        for (int32_t c = 0; c < n_; ++c) mtf_.Re(r, c) = std::hypot(mtf_.Re(r, c), mtf_.Im(r, c)) / total;
}
