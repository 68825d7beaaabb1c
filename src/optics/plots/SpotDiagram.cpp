/*
 * Plots the rays TraceSpotSamples delivers as points or markers; the callback reads each ray's
 * offset from the RaySampling globals at once, because the next sample overwrites them.
 */
#include "optics/plots/SpotDiagram.h"

#include <cmath>

#include "base/CheckedMath.h"
#include "graphics/GraphicsPrimitivesLibrary.h"
#include "optics/common/PlotColors.h"
#include "optics/plots/SpotSamples.h"

namespace {

enum : uint8_t { colorByField = 0, colorByWavelength = 1 };
enum : uint8_t { markPoint = 0, markSymbol = 1 };

}  // namespace

void DrawSpotDiagram(TPantoGraph& canvas, TDsgDataObj& design, int32_t fieldIndex, int32_t WLIndex, int centerX,
                     int centerY, double scale, uint8_t markerMode, uint8_t colorBy)
{
    const TColor fieldColor = colorBy == colorByField ? GetFieldColor(fieldIndex, design) : clBlack;
    const bool skipVignetted = Cfg.RayPattern == 1;
    TraceSpotSamples(WLIndex, design, [&] {
        if (skipVignetted && RaySampling.RayVignetted) return;
        // RayDX and RayDY are chief ray minus ray, so subtracting them puts a ray on its own side
        // of the centre: with centerX 100, scale 10 and RayDX -0.5, x is 105.
        const double x = std::nearbyint(CheckFinite(centerX - scale * RaySampling.RayDX));
        const double y = std::nearbyint(CheckFinite(centerY - scale * RaySampling.RayDY));
        const TColor color = colorBy == colorByWavelength ? GetWavelengthColor(WLIndex, design, true) : fieldColor;
        if (markerMode == markPoint) canvas.PlotPoint(HomVector2D(x, y), color);
        else if (markerMode == markSymbol) canvas.DrawMarker(static_cast<uint32_t>(WLIndex), color, x, y);
    });
}
