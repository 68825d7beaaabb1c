#include "analysis/wavefront/DetailWF.h"

#include "analysis/energy/FalseColorPalettes.h"
#include "analysis/frame/FrameTexts.h"
#include "base/CheckedMath.h"
#include "base/Exceptions.h"
#include "base/FormatReal.h"
#include "core/CoreGlobals.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "optics/ActiveLoops.h"
#include "optics/WavefrontStats.h"
#include "optics/common/ChiefRay.h"
#include "optics/common/FieldServices.h"
#include "optics/common/PlotColors.h"

namespace {

// The map's centre and the geometry of its colour bar and outline.
constexpr double X0 = 320, Y0 = 210, PupilWidth = 256, Outline = 138;
constexpr double BarX = 100, BarY = 85, BarWidth = 20;
constexpr int BarSteps = 256;

}  // namespace

TDetailWF::TDetailWF(TFrameHost& host) : TPlotterWindow(WindowDescriptorOf("TFrmDetailWF"), host) {}

void TDetailWF::DrawBody(TPlotterViews& v)
{
    TDsgDataObj& d = Design();
    values_.Clear();
    mapScale_ = Div(PupilWidth, d.EPD);
    const double R = OpdReferenceRadius(d);
    const int pairs = d.GetActiveFieldCount() * d.GetActiveWavelengthCount();
    int drawn = 0;
    Globals.Progress = 0;
    ForActiveFields(d, [&](int32_t field) {
        fieldText_ = d.Fields.GetItem(field)->GetYFieldText();
        SetFieldPoint(field, d);
        ForActiveWavelengths(d, [&](int32_t wl) {
            wavelengthText_ = d.Wavelengths.GetItem(wl)->GetValueText() + " mc";
            DrawMap(v.Plot, wl, R);
            Globals.Progress = static_cast<float>(++drawn) / static_cast<float>(pairs);
            ShowProgress();
            LetMessagesRun();
        });
        LetMessagesRun();
    });
    EndProgress();
    TPantoGraph& info = v.Info;
    info.StrokeText("FIELD:", clBlack, 10, 70, 6, 0);
    info.StrokeText(fieldText_, clBlack, 75, 70, 6, 0);
    info.StrokeText("WLGHT:", clBlack, 10, 60, 6, 0);
    info.StrokeText(wavelengthText_, clBlack, 75, 60, 6, 0);
    info.StrokeText("RMS WF: " + FormatReal(5, 3, rms_), clBlack, 175, 35, 6, 0);
    info.StrokeText("PTV WF: " + FormatReal(5, 3, ptv_), clBlack, 175, 25, 6, 0);
    info.StrokeText("STREL : " + FormatReal(5, 3, strehl_), clBlack, 175, 15, 6, 0);
}

void TDetailWF::DrawMap(TPantoGraph& plot, int32_t wavelength, double R)
{
    TDsgDataObj& d = Design();
    const double lambda = d.Wavelengths.GetItem(wavelength)->GetValueMm();
    CalcWavefrontStatsPolar(wavelength, d, lambda, rms_, ptv_, strehl_);
    extremes_ = FindOpdExtremes(d, wavelength, lambda, R);
    const TColor wlColor = GetWavelengthColor(wavelength, d, false);
    const TColor ink = PlotInk();
    DrawOpdColorBar(plot, &values_, BarX, BarY, BarWidth, BarSteps, Cfg.DWFPalette, Cfg.DWFInvScaling, wlColor);
    plot.StrokeText(extremes_.MinText, ink, 35, 85, 6, 0);
    plot.StrokeText(extremes_.MaxText, ink, 35, 341, 6, 0);
    plot.Square(ink, X0, Y0, Outline);
    points_ = PolarMapPoints(d.EPD, Cfg.CO, 1, 100);
    opd_ = OpdOfPoints(d, wavelength, lambda, R, points_);
    TOpdMapStyle style;
    style.X0 = X0;
    style.Y0 = Y0;
    style.Scale = mapScale_;
    style.HalfSize = 2;
    style.Ptv = ptv_;
    style.MinOpd = extremes_.Min;
    style.Palette = Cfg.DWFPalette;
    style.Inverse = Cfg.DWFInvScaling;
    style.Limit = Cfg.DWFShowLimit;
    style.WavelengthColor = wlColor;
    DrawOpdMap(plot, &values_, points_, opd_, style);
}

bool TDetailWF::HandleKey(TPlotKey key)
{
    switch (key) {
    case TPlotKey::Back: Cfg.DWFInvScaling = !Cfg.DWFInvScaling; return true;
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
            values.push_back("Wa=" + FloatToStrFixed(OpdOfFraction(*t, ptv_, extremes_.Min, Cfg.DWFInvScaling), 4, 4) +
                             " [waves]");
        if (values.empty()) return NumberedCaption();
        return ReadoutCaption(NumberedCaption(), values);
    } catch (const Exception&) {
        return std::nullopt;
    }
}
