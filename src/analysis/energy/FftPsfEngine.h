#pragma once
// The FFT diffraction PSF of one field point and one wavelength of a
// design. The OPD sampled on a square grid over the entrance pupil
// (PupilOpdGrid.h) becomes the phase of a circular pupil of radius R cells,
// centred on cell (N/2, N/2) of an N x N grid, unit amplitude inside
// (distance from the centre < R), zero padding outside; each pupil cell
// takes the nearest sample. The 2-D transform of that pupil function with
// the kernel exp(+2 pi i jk / N), unscaled, gives the amplitude, and its
// squared modulus the PSF.
//
// Orientation: the pupil function's first index follows the pupil's x,
// the second its y. PSF cell (du, dv), du and dv from -N/2 to N/2 - 1, is
// the image-plane point (du, dv) x FftCellSizeMm (FftPsfScale.h) from the
// chief ray's image point, x and y as the trace has them, so that the PSF
// lies the way the rays' spot does.
//
// The stages run in this order: a wavefront grid (SampleWavefront or
// SetWavefrontGrid), InitFFT, BuildPupilFunction, FFT2D, ComputeIntensity;
// ComputePsf runs them all. A stage out of order raises EFftError. An
// engine keeps its grids and transforms between computations and grows
// them to the largest size used; one engine serves one computation at a
// time.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "analysis/energy/ComplexGrid.h"
#include "analysis/energy/Fft2D.h"
#include "analysis/energy/PupilOpdGrid.h"

class TDsgDataObj;

// The detail window's caption while it computes.
inline constexpr const char* DetailPsfCaption = " Detail FFT Point Spread Function";

// What a computation tells the window that asked for it: the caption texts
// of its progress, and the moment to let the message loop run. Every
// member does nothing by default, so a caller without a window passes a
// plain TPsfProgressView or none.
class TPsfProgressView {
public:
    virtual ~TPsfProgressView() = default;
    virtual void SetCaption(const std::string& /*text*/) {}
    virtual void Pause(int32_t /*milliseconds*/) {}
};

class TFftPsfEngine {
public:
    // The wavefront grid of wavelength slot wlIndex, with n pupil steps
    // (32 .. 256), at the field point of the sampling globals.
    void SampleWavefront(TDsgDataObj& design, int32_t wlIndex, int32_t sampleGrid);
    // A wavefront grid from elsewhere (Steps even, at least 2).
    void SetWavefrontGrid(TOpdSampleGrid grid, int32_t wlIndex);
    // The transform size N (32 .. 2048) and the pupil radius R in cells
    // (at least 1; beyond N/2 the border cuts the disc).
    void InitFFT(double pupilRadius, int32_t fftSize);
    // The pupil function into the grid; `progress` gets the detail
    // window's caption afterwards.
    void BuildPupilFunction(TPsfProgressView* progress = nullptr);
    void FFT2D();
    // The squared modulus into the grid's real part, and its largest value.
    void ComputeIntensity();
    // All stages.
    void ComputePsf(TDsgDataObj& design, int32_t wlIndex, double pupilRadius, int32_t sampleGrid, int32_t fftSize);

    int32_t FftSize() const { return n_; }
    int32_t FftHalf() const { return n_ / 2; }
    double PupilRadiusCells() const { return radius_; }
    // The wavelength slot of the wavefront grid (the "True" palette's colour).
    int32_t WavelengthIndex() const { return wavelength_; }
    const TOpdSampleGrid& WavefrontGrid() const { return opd_; }
    // The pupil function, the transform or the intensity, by the last stage.
    const TComplexGrid& Grid() const { return grid_; }
    // Cells inside the pupil; the perfect pupil's peak is their square.
    int64_t PupilCells() const { return pupilCells_; }
    // The wavefront's steepest slope in waves per pupil cell, from the
    // neighbouring samples within the pupil. A wavefront tilted by s waves
    // per cell moves its light s N cells from the centre, so beyond half a
    // wave per cell the PSF runs over the grid's edge and folds back in
    // from the other side.
    double MaxPhaseStep() const { return maxPhaseStep_; }
    bool ExceedsGrid() const { return maxPhaseStep_ > 0.5; }

    // The PSF at offset (du, dv) from the centre, taken modulo N.
    double Intensity(int32_t du, int32_t dv) const { return grid_.Re(Wrap(du), Wrap(dv)); }
    double PSFMax() const { return psfMax_; }
    bool HasIntensity() const { return stage_ == TStage::Intensity; }
    // PSFMax over the peak of the aberration-free pupil: the Strehl ratio
    // of the sampled wavefront.
    double PeakRatio() const;

    // The modulus of the optical transfer function, the transform of the
    // PSF normalised to 1 at frequency 0; cell (ku, kv) is the frequency
    // (ku, kv) x MtfFrequencyStep (FftPsfScale.h), 2R cells the cutoff.
    // Free of wrap-around while N >= 4R.
    void ComputeMtf();
    double Mtf(int32_t ku, int32_t kv) const { return mtf_.Re(Wrap(ku), Wrap(kv)); }

private:
    enum class TStage : uint8_t { None, Wavefront, Initialised, Pupil, Transformed, Intensity };
    void Require(TStage stage, const char* what) const;
    int32_t Wrap(int32_t d) const { return ((d % n_) + n_) % n_; }
    TFft2D& TransformOfSize(int32_t n);

    TStage stage_ = TStage::None;
    TOpdSampleGrid opd_;
    int32_t wavelength_ = 0;
    int32_t n_ = 0;
    double radius_ = 0;
    int64_t pupilCells_ = 0;
    double maxPhaseStep_ = 0;
    double psfMax_ = 0;
    TComplexGrid grid_, mtf_;
    // One transform per size, made when first used.
    std::array<std::unique_ptr<TFft2D>, 7> transforms_;
};
