/*
 * Draws one spot diagram cell per active field, all at a common scale, and translates pointer
 * positions into deviations from a cell's centre. DrawBody settles the cell arrangement and the
 * scale, then DrawCell adds spots, grid, marker and texts field by field. The cells, the scale and
 * the current centre outlive the drawing, because Readout works from them.
 */
#include "analysis/spot/DetailSD.h"

#include <cmath>

#include "analysis/frame/FrameTexts.h"
#include "analysis/frame/ScaleUnits.h"
#include "base/CheckedMath.h"
#include "base/Exceptions.h"
#include "base/FormatReal.h"
#include "core/Def.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "optics/ActiveLoops.h"
#include "optics/ReportValueTexts.h"
#include "optics/SpotStats.h"
#include "optics/common/FieldServices.h"
#include "optics/common/PlotColors.h"
#include "optics/plots/PlotHelpers.h"
#include "optics/plots/SpotDiagram.h"

TDetailSD::TDetailSD(TFrameHost& host) : TPlotterWindow(WindowDescriptorOf("TFrmDetailSD"), host) {}

void TDetailSD::DrawBody(TPlotterViews& v)
{
    TDsgDataObj& d = Design();
    // Comes before the scale, which depends on the cell factor this arrangement yields.
    cells_ = DetailSDCells(d.GetActiveFieldCount());
    const double extent = Cfg.DSDScale == 0 ? GetSpotPlotScale(d, 1) : 0;
    scale_ = DetailSDScale(Cfg.DSDScale, Cfg.DSDScaleUnit, cells_.F, extent, AiryDiameter());
    values_.clear();
    const bool wavelengths = d.GetActiveWavelengthCount() > 0;
    if (!wavelengths && cells_.Count > 0) {
        // Cells without spots would tell nothing.
        v.Plot.StrokeText(NoWavelengthText, clBlack, 230, 210, 6, 0);
    } else {
        int j = 0;
        ForActiveFields(d, [&](int32_t field) {
            // Fields beyond the available cells are left out; without this check DrawCell would
            // index past the last centre.
            if (j >= cells_.Count) return;
            values_.push_back(SpotCellValues(d, field));
            DrawCell(v, j++, values_.back());
            LetMessagesRun();
        });
    }
    DrawSpotLegend(v.Label, d, Cfg.DSDUseSymbols, DetailLegend);
    DrawInfoEntries(v.Info);
}

void TDetailSD::DrawCell(TPlotterViews& v, int j, const TDetailSDCellValues& values)
{
    TDsgDataObj& d = Design();
    TPantoGraph& plot = v.Plot;
    const TPoint c = cells_.Centres[static_cast<size_t>(j)];
    // Gives Readout an origin before the pointer has entered a cell: the centre of the cell drawn
    // last.
    centre_ = c;
    const double R = cells_.R();
    SetFieldPoint(values.Field, d);
    ForActiveWavelengths(d, [&](int32_t wl) {
        DrawSpotDiagram(plot, d, values.Field, wl, c.X, c.Y, scale_.Q, Cfg.DSDUseSymbols ? 1 : 0, Cfg.DSDColorBy);
    });
    if (Cfg.DSDShowGrid) DrawSpotCellGrid(plot, c, R);
    const std::string bar = FormatScaleValue(Cfg.DSDScaleUnit, scale_.P);
    // Only one cell carries the scale bar, as all share the scale: the last one for position 1,
    // the first one for position 0.
    if (Cfg.DSDScaleBarPos == 1 && j == cells_.Count - 1) DrawSpotScaleBar(plot, c, R, true, bar, DetailBarText);
    if (Cfg.DSDScaleBarPos == 0 && j == 0) DrawSpotScaleBar(plot, c, R, false, bar, DetailBarText);
    DrawSpotCellMarker(plot, c, R, Cfg.DSDSpotDgrScale, scale_.Q, AiryRadius());

    DrawCellTexts(plot, c, R, values);
    // Each field has its own column of radii: x is 100 for the first cell, 175 for the second and
    // 250 for the third.
    DrawFieldRadii(v.Info, 75.0 * (j + 1) + 25, values);
}

void TDetailSD::DrawInfoEntries(TPantoGraph& info)
{
    DrawFieldRadiiHeads(info);
    DrawSpotScaleTexts(info, 35, false, Cfg.DSDSpotDgrScale, Cfg.DSDScaleUnit, scale_.P);
}

bool TDetailSD::HandleKey(TPlotKey key)
{
    // The null pointer stands where the combination plot names its dash setting; this plot has
    // none.
    static constexpr TSpotKeySettings keys{&TConfig::DSDScale,    &TConfig::DSDScaleUnit,  &TConfig::DSDShowFrame,
                                           &TConfig::DSDShowGrid, &TConfig::DSDUseSymbols, nullptr};
    return DetailSpotKey(key, keys, Design(), AiryDiameter());
}

std::optional<std::string> TDetailSD::Readout(int x, int y)
{
    const std::optional<std::pair<double, double>> p = PlotWorldPoint(x, y);
    if (!p) return NumberedCaption();
    const auto [wx, wy] = *p;
    const int k = cells_.CellAt(wx, wy);
    // Between cells the centre stays that of the cell visited last, so the readout continues from
    // there. With a scale of 20, a pointer 40 units right of the centre gives a dX of 2 before
    // conversion to the chosen unit.
    if (k >= 0) centre_ = cells_.Centres[static_cast<size_t>(k)];
    try {
        const double dx = Div(wx - centre_.X, scale_.Q), dy = Div(wy - centre_.Y, scale_.Q);
        const std::string values[] = {ScaleUnitReadout("dX=", dx, Cfg.DSDScaleUnit, AiryDiameter()),
                                      ScaleUnitReadout("dY=", dy, Cfg.DSDScaleUnit, AiryDiameter())};
        return ReadoutCaption(NumberedCaption(), values);
    } catch (const Exception&) {
        return std::nullopt;
    }
}
