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
#include <functional>

#include "analysis/energy/FftPsfEngine.h"
#include "base/Color.h"
#include "base/PixelImage.h"

class TDsgDataObj;
class TPantoGraph;
class TPlotValueGrid;

// The brightness the painters show at each cell within `limit` of the
// centre (the table's entry of its normalised intensity, before the
// inverse scale), fn(du, dv, brightness) in the painting order.
void ForEachPsfBrightness(const TFftPsfEngine& engine, int32_t limit,
                          const std::function<void(int32_t, int32_t, double)>& fn);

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

// The detail windows' colour bar beside the PSF centred at (300, 210) of
// the plot area: strip k = 1 .. 256 at (100, 80 + k), 20 wide and 1 high, in
// the colour of the brightness k / 256 (PSFPaletteColor), each strip's
// brightness also into `values`; "0.00" at (50, 80) and "1.00" at
// (50, 336) in size 6, and an outline square of half size 138 round the
// PSF, in `ink`.
void DrawPSFColorBar(TPantoGraph& plot, TPlotValueGrid* values, uint8_t palette, bool inverseScale,
                     TColor wavelengthColor, TColor ink);
