#pragma once
// The FFT PSF painted in false colour, and the entry points that compute
// and paint in one call. Every painter normalises the intensity to the
// PSF's own maximum, looks the brightness up in the 1001-step table and
// colours it with the palette (FalseColorPalettes.h). Cell (du, dv) is
// painted at (centre x + du, centre y + dv), in the order du >= 0, dv >= 0;
// du < 0, dv >= 0; du < 0, dv < 0; du >= 0, dv < 0, each quadrant row by
// row from its smallest du (0 or -N/2) and its smallest dv: where squares
// overlap, the later one covers the earlier.
//
// The entry points take the sizes as the settings store them and map them
// through the tables (FftSizes.h); a pupil radius below 2 cells becomes 2.
#include <cstdint>

#include "analysis/energy/FftPsfEngine.h"
#include "base/Color.h"
#include "base/PixelImage.h"

class TDsgDataObj;
class TPantoGraph;

// The PSF's cell (du, dv) into the picture's pixel (cx + du, cy + dv), x to
// the right and y downwards; pixels outside the picture are left out.
void DrawPSFToImage(const TFftPsfEngine& engine, TPixelImage& picture, int32_t cx, int32_t cy, bool inverseScale,
                    uint8_t palette, TColor wavelengthColor);
// The PSF's cell (du, dv) as a filled square of half size 2 world units at
// (cx + du, cy + dv), y upwards.
void DrawPSFToGraph(const TFftPsfEngine& engine, TPantoGraph& viewport, double cx, double cy, bool inverseScale,
                    uint8_t palette, TColor wavelengthColor);

// The detail window's painting: as DrawPSFToGraph at world (300, 210) with
// the cells |du|, |dv| <= 128; the caption DetailPsfCaption + "   0% Done"
// once normalised, then "25% Done" .. "100% Done" after each quadrant,
// then a pause of 250 ms, all through `progress`.
void ComputePSFIntensity(const TFftPsfEngine& engine, TPantoGraph& viewport, bool inverseScale, uint8_t palette,
                         TColor wavelengthColor, TPsfProgressView* progress);
// The detail window's last stages: FFT2D, the intensity, ComputePSFIntensity
// with the colour of the engine's wavelength in `design`.
void TransformDetailPSF(TFftPsfEngine& engine, TPantoGraph& viewport, const TDsgDataObj& design, bool inverseScale,
                        uint8_t palette, TPsfProgressView* progress);

// The whole computation at wavelength slot wlIndex and the field point of
// the sampling globals, painted by DrawPSFToImage or DrawPSFToGraph.
void RenderFFTPSFToImage(TFftPsfEngine& engine, TPixelImage& picture, TDsgDataObj& design, int32_t cx, int32_t cy,
                         int32_t wlIndex, int32_t pupilRadius, int32_t sampleGrid, int32_t fftSize, bool inverseScale,
                         uint8_t palette);
void RenderFFTPSFToGraph(TFftPsfEngine& engine, TPantoGraph& viewport, TDsgDataObj& design, double cx, double cy,
                         int32_t wlIndex, int32_t pupilRadius, int32_t sampleGrid, int32_t fftSize, bool inverseScale,
                         uint8_t palette);
