/*
 * Draws a table of spots at a single focus and turns keys into changes of the settings or of the
 * design. DrawBody sizes the table with BeginTable before any cell is placed, then fills it row by
 * row, adding the radii and the field text as each row ends. HandleKey takes the keys that mean
 * something special here and hands the rest to TableKey.
 */
#include "analysis/spot/MatrixSD.h"

#include <algorithm>

#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "optics/ActiveLoops.h"
#include "optics/common/FieldServices.h"
#include "optics/sweeps/ThroughFocus.h"

namespace {

constexpr TSpotTableSettings MatrixSettings{&TConfig::XSDScale,       &TConfig::XSDScaleUnit, &TConfig::XSDSpotDgrScale,
                                            &TConfig::XSDScaleBarPos, &TConfig::XSDColorBy,   &TConfig::XSDShowGrid,
                                            &TConfig::XSDUseSymbols};

constexpr int MaxMatrixColumns = 12;
constexpr double FocusStep = 0.01;

}  // namespace

TMatrixSD::TMatrixSD(TFrameHost& host) : TSpotTableWindow(WindowDescriptorOf("TFrmMatrixSD"), host, MatrixSettings)
{
}

void TMatrixSD::DrawBody(TPlotterViews& v)
{
    TDsgDataObj& d = Design();
    const bool poly = Cfg.XSDShowPolyChr;
    const int wavelengths = d.GetActiveWavelengthCount();
    // Outside polychromatic mode a design without active wavelengths asks for 0 columns; the
    // branch below then draws the note and no cell.
    BeginTable(poly ? 1 : std::min(wavelengths, MaxMatrixColumns));
    if (wavelengths == 0) {
        v.Plot.StrokeText(NoWavelengthText, clBlack, 230, 210, 6, 0);
    } else {
        const double focus[] = {d.GetBFL()};
        int row = 0;
        ForActiveFields(d, [&](int32_t field) {
            // The return skips only this field: the loop still visits the later ones, and they
            // leave here too once the table is full.
            if (row >= Matrix().Rows) return;
            ++row;
            // SpotsAtFoci takes no field argument, so the field point has to be set before the
            // wavelengths are traced.
            SetFieldPoint(field, d);
            int column = 0;
            ForActiveWavelengths(d, [&](int32_t wl) {
                if (!poly && column >= Matrix().Columns) return;
                // In polychromatic mode the column stays at 1, so the spots of all wavelengths
                // pile up in one cell; otherwise three wavelengths take columns 1, 2 and 3.
                if (!poly || column == 0) ++column;
                const std::vector<std::vector<TSpotPoint>> spot = SpotsAtFoci(d, wl, focus);
                DrawCell(v.Plot, field, wl, spot.front(), column, row);
                // Tied to the last row so that a column gets its wavelength text once, not once
                // per field.
                if (!poly && row == Matrix().Rows)
                    v.Label.StrokeText(d.Wavelengths.GetItem(wl)->GetValueText(), clBlack,
                                       0.75 * Matrix().Centre(column, row).X + 65, 10, 3, 0);
                LetMessagesRun();
            });
            DrawRowValues(v.Info, field, row);
            DrawRowLabel(v.Label, Matrix(), row, d.Fields.GetItem(field)->GetFieldText());
            LetMessagesRun();
        });
    }
    DrawSpotLegend(v.Label, d, Cfg.XSDUseSymbols, TableLegend);
    DrawFieldRadiiHeads(v.Info);
    DrawScaleTexts(v.Info, 35, false);
    v.Info.StrokeText("RMS Rad. and Geom Rad. are", clBlack, 375, 35, 6, 0);
    v.Info.StrokeText("calculated as polychromatic", clBlack, 375, 25, 6, 0);
}

bool TMatrixSD::HandleKey(TPlotKey key)
{
    switch (key) {
    // Vignetting and RayPattern are shared settings that TMultiSD resets too, so Home reaches
    // beyond this window. The colouring and the scale bar position stay as they are.
    case TPlotKey::Home:
        Cfg.XSDScale = 0;
        Cfg.Vignetting = false;
        Cfg.XSDShowFrame = false;
        Cfg.XSDShowGrid = false;
        Cfg.XSDUseSymbols = true;
        Cfg.XSDShowPolyChr = false;
        Cfg.RayPattern = 0;
        Cfg.XSDScaleUnit = 0;
        return true;
    case TPlotKey::End: Cfg.XSDShowPolyChr = !Cfg.XSDShowPolyChr; return true;
    case TPlotKey::Right: Design().ShiftFocusPlus(FocusStep); return true;
    case TPlotKey::Left: Design().ShiftFocusMinus(FocusStep); return true;
    default: return TableKey(key);
    }
}
