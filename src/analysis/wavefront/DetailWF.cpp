/*
 * Draws one large wavefront map with its colour bar and reports the pupil point and OPD under the
 * pointer. DrawBody sets the scale and one fixed geometry, then draws a map for each active field
 * and wavelength at the same place; each result replaces the one before in map_, from which the
 * information block is written afterwards. Readout reverses the same centre and scale and looks up
 * the painted value in values_, so it depends on a finished drawing.
 */
#include "analysis/wavefront/DetailWF.h"

#include "analysis/energy/FalseColorPalettes.h"
#include "analysis/frame/FrameTexts.h"
#include "base/CheckedMath.h"
#include "base/Exceptions.h"
#include "core/CoreGlobals.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "optics/ActiveLoops.h"
#include "optics/common/FieldServices.h"

namespace {

// The map's centre and the geometry of its colour bar and outline.
constexpr double X0 = 320, Y0 = 210, PupilWidth = 256, Outline = 138;
// The bar starts at y = 85 and its top label stands at 341, which is 85 plus the 256 steps; keep
// the label heights in DrawBody in step with these values.
constexpr double BarX = 100, BarY = 85, BarWidth = 20;
constexpr int BarSteps = 256;

}  // namespace

TDetailWF::TDetailWF(TFrameHost& host) : TPlotterWindow(WindowDescriptorOf("TFrmDetailWF"), host) {}

void TDetailWF::DrawBody(TPlotterViews& v)
{
    TDsgDataObj& d = Design();
    values_.Clear();
    // Plot units per mm of pupil: an EPD of 10 gives 25.6.
    mapScale_ = Div(PupilWidth, d.EPD);
    TMapPanelGeometry g;
    g.X0 = X0;
    g.Y0 = Y0;
    g.Scale = mapScale_;
    g.HalfSize = 2;
    g.Divisions = 100;
    g.BarX = BarX;
    g.BarY0 = BarY;
    g.BarWidth = BarWidth;
    g.BarSteps = BarSteps;
    g.MinLabelX = g.MaxLabelX = 35;
    g.MinLabelY = 85;
    g.MaxLabelY = 341;
    g.Outline = Outline;
    const TMapPanelSettings settings{Cfg.DWFPalette, Cfg.DWFInvScaling, Cfg.DWFShowLimit};
    const int pairs = d.GetActiveFieldCount() * d.GetActiveWavelengthCount();
    int drawn = 0;
    Globals.Progress = 0;
    ForActiveFields(d, [&](int32_t field) {
        fieldText_ = d.Fields.GetItem(field)->GetYFieldText();
        // DrawMapPanel receives only the wavelength, so the field has to be set before the inner
        // loop starts.
        SetFieldPoint(field, d);
        ForActiveWavelengths(d, [&](int32_t wl) {
            wavelengthText_ = d.Wavelengths.GetItem(wl)->GetValueText() + " mc";
            map_ = DrawMapPanel(v.Plot, &values_, d, wl, g, settings, PlotInk());
            // Counts finished maps over all pairs: with 2 fields and 3 wavelengths the first map
            // brings the progress to 1/6.
            Globals.Progress = static_cast<float>(++drawn) / static_cast<float>(pairs);
            ShowProgress();
            LetMessagesRun();
        });
        LetMessagesRun();
    });
    EndProgress();
    DrawWavefrontInfo(v.Info, fieldText_, wavelengthText_, map_.Rms, map_.Ptv, map_.Strehl);
}

bool TDetailWF::HandleKey(TPlotKey key)
{
    switch (key) {
    case TPlotKey::Back: Cfg.DWFInvScaling = !Cfg.DWFInvScaling; return true;
    // After paletteRainbow the next palette is 0 again.
    case TPlotKey::Space: Cfg.DWFPalette = static_cast<uint8_t>(Cfg.DWFPalette >= paletteRainbow ? 0 : Cfg.DWFPalette + 1); return true;
    case TPlotKey::Home:
        Cfg.DWFPalette = paletteGray;
        Cfg.DWFInvScaling = false;
        return true;
    case TPlotKey::Left: Design().ShiftFocusMinus(0.05); return true;
    case TPlotKey::Right: Design().ShiftFocusPlus(0.05); return true;
    default: return false;
    }
}

std::optional<std::string> TDetailWF::Readout(int x, int y)
{
    const std::optional<std::pair<double, double>> p = PlotWorldPoint(x, y);
    if (!p) return NumberedCaption();
    const auto [wx, wy] = *p;
    // This square reaches 150 units from the centre, beyond the map's radius of 128, so X and Y
    // are still given just outside the pupil, without an OPD.
    const bool overMap = wx > 170 && wx < 470 && wy > 60 && wy < 360;
    const bool overBar = wx > BarX && wx < BarX + BarWidth && wy > 60 && wy < 360;
    if (!overMap && !overBar) return NumberedCaption();
    try {
        std::vector<std::string> values;
        if (overMap) {
            values.push_back("X=" + FloatToStrFixed(Div(wx - X0, mapScale_), 4, 4) + " [mm]");
            values.push_back("Y=" + FloatToStrFixed(Div(wy - Y0, mapScale_), 4, 4) + " [mm]");
        }
        // Only where the map or the bar is painted is there an OPD to show.
        if (const std::optional<double> t = values_.At(wx, wy))
            values.push_back("Wa=" + FloatToStrFixed(OpdOfFraction(*t, map_.Ptv, map_.Extremes.Min, Cfg.DWFInvScaling), 4, 4) +
                             " [waves]");
        // Reached empty when the pointer is in the bar's column but above or below its painted
        // part, where the grid holds no value.
        if (values.empty()) return NumberedCaption();
        return ReadoutCaption(NumberedCaption(), values);
    } catch (const Exception&) {
        return std::nullopt;
    }
}
