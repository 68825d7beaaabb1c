/*
 * Draws every active wavelength of a field into the same row of cells, one cell per image plane
 * around the design's focus. DrawBody computes the planes into foci_, traces each wavelength and
 * field once for all of them, and overlays the results wavelength by wavelength. The arrow keys
 * change the focus range in Cfg.ddmax, not the design, and the next drawing derives new planes
 * from it.
 */
#include "analysis/spot/MultiSD.h"

#include "base/FormatReal.h"
#include "base/TextHelpers.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "optics/ActiveLoops.h"
#include "optics/common/FieldServices.h"
#include "optics/sweeps/ThroughFocus.h"

namespace {

constexpr TSpotTableSettings MultiSettings{&TConfig::MSDScale,       &TConfig::MSDScaleUnit, &TConfig::MSDSpotDgrScale,
                                           &TConfig::MSDScaleBarPos, &TConfig::MSDColorBy,   &TConfig::MSDShowGrid,
                                           &TConfig::MSDUseSymbols};

}  // namespace

TMultiSD::TMultiSD(TFrameHost& host) : TSpotTableWindow(WindowDescriptorOf("TFrmMultiSD"), host, MultiSettings) {}

void TMultiSD::DrawBody(TPlotterViews& v)
{
    TDsgDataObj& d = Design();
    BeginTable(FocusColumns);
    const double f0 = d.GetBFL(), range = Cfg.ddmax;
    // Refilled on each drawing and before the wavelength test, so ColumnFoci is valid even when no
    // spot can be drawn. With a focus of 50 and a range of 0.1 the planes are 49.9, 49.95, 50,
    // 50.05 and 50.1.
    foci_.clear();
    for (int c = 1; c <= FocusColumns; ++c) foci_.push_back(f0 + ColumnDefocus(c, range));

    const bool wavelengths = d.GetActiveWavelengthCount() > 0;
    if (!wavelengths) {
        v.Plot.StrokeText(NoWavelengthText, clBlack, 230, 210, 6, 0);
    } else {
        bool first = true;
        ForActiveWavelengths(d, [&](int32_t wl) {
            // Restarts for each wavelength, so a field returns to the same row and its spots
            // overlay those already there.
            int row = 0;
            ForActiveFields(d, [&](int32_t field) {
                if (row >= Matrix().Rows) return;
                ++row;
                SetFieldPoint(field, d);
                const std::vector<std::vector<TSpotPoint>> spots = SpotsAtFoci(d, wl, foci_);
                for (int c = 1; c <= FocusColumns; ++c) {
                    // Columns count from 1, while the spots follow the order of foci_ from index
                    // 0.
                    DrawCell(v.Plot, field, wl, spots[static_cast<size_t>(c - 1)], c, row);
                    LetMessagesRun();
                }
                // Labels and radii belong to the field, not the wavelength; without this test they
                // would be stroked again for each further wavelength.
                if (first) {
                    DrawRowLabel(v.Label, Matrix(), row, d.Fields.GetItem(field)->GetFieldText());
                    DrawRowValues(v.Info, field, row);
                }
            });
            first = false;
        });
        DrawDefocusColumnLabels(v.Label, Matrix(), range);
    }
    DrawSpotLegend(v.Label, d, Cfg.MSDUseSymbols, TableLegend);
    DrawFieldRadiiHeads(v.Info);
    // The range is in millimetres and shown in micrometres: 0.1 stands for 100. This line takes y
    // 35, so the scale texts start at 25.
    v.Info.StrokeText("Delta Focus: " + Trim(FormatRealDefault(range * 1000)) + " mc", clBlack, 175, 35, 6, 0);
    DrawScaleTexts(v.Info, 25, true);
}

bool TMultiSD::HandleKey(TPlotKey key)
{
    switch (key) {
    case TPlotKey::Home:
        Cfg.ddmax = 0.1f;
        Cfg.MSDScale = 0;
        Cfg.MSDScaleUnit = 0;
        Cfg.MSDShowFrame = false;
        Cfg.MSDShowGrid = false;
        Cfg.MSDUseSymbols = true;
        Cfg.Vignetting = false;
        Cfg.RayPattern = 0;
        return true;
    case TPlotKey::Right: Cfg.ddmax = FocusRangeKey(Cfg.ddmax, true); return true;
    case TPlotKey::Left: Cfg.ddmax = FocusRangeKey(Cfg.ddmax, false); return true;
    default: return TableKey(key);
    }
}
