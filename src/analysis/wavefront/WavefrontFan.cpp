/*
 * Supplies the wave-specific parts of the paired fan plot, while the base window keeps the frame
 * and the layout. ComputeScale turns the setting, or the design's largest OPD, into a full scale
 * and a factor of plot units per wave. DrawCurves hands the aberration scale to both fans, and
 * ReadoutValue divides by it to get from a plot offset back to waves. Keys change Cfg or the
 * design's focus directly.
 */
#include "analysis/wavefront/WavefrontFan.h"

#include "analysis/frame/FrameTexts.h"
#include "base/CheckedMath.h"
#include "base/FormatReal.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "optics/WavefrontStats.h"
#include "optics/plots/PlotHelpers.h"
#include "optics/plots/RayFans.h"

TFansWF::TFansWF(TFrameHost& host) : TFanPairWindow(WindowDescriptorOf("TFrmFansWF"), host, {"Wa", "Wa"}) {}

TFanPairWindow::TFanSettings TFansWF::FanSettings() const
{
    return {Cfg.FWFDensity, Cfg.FWFShowGrid, Cfg.FWFUseDashes};
}

TFanPairWindow::TFanScale TFansWF::ComputeScale(double axisHalfLength)
{
    TFanScale s;
    // A setting of 0 means automatic. The full scale spans both halves of the axis: with a half
    // length of 100 units and a full scale of 2 waves, one wave takes 200 / 2 = 100 units.
    s.Full = Cfg.FWFScale != 0 ? Cfg.FWFScale : NiceScaleValue(MaxOpdForDesign(Design()));
    s.Half = s.Full / 2;
    // Plot units per wave, held in single precision as the window always has.
    s.Aberr = static_cast<float>(Div(2 * axisHalfLength, s.Full));
    return s;
}

void TFansWF::DrawCurves(TPantoGraph& plot, int32_t wavelength, TPoint tangential, TPoint sagittal,
                         const TFanSettings& settings)
{
    TDsgDataObj& d = Design();
    DrawTangentialOpdFan(plot, wavelength, tangential.X, tangential.Y, PupilScale(), AberrScale(), d,
                         settings.Density, settings.UseDashes, 1);
    DrawSagittalOpdFan(plot, wavelength, sagittal.X, sagittal.Y, PupilScale(), AberrScale(), d, settings.Density,
                       settings.UseDashes);
}

void TFansWF::DrawScaleTexts(TPantoGraph& info)
{
    info.StrokeText("Scale Unit   : waves", clBlack, 175, 35, 6, 0);
    info.StrokeText("Max Scale +/-: " + FormatReal(4, 4, HalfScale()), clBlack, 175, 25, 6, 0);
}

std::string TFansWF::ReadoutValue(TFanSide, double dy)
{
    return "Wa=" + FloatToStrFixed(Div(dy, AberrScale()), 4, 4) + " [waves]";
}

bool TFansWF::HandleKey(TPlotKey key)
{
    switch (key) {
    case TPlotKey::Home:
        // 0 brings back the automatic scale.
        Cfg.FWFScale = 0;
        Cfg.FWFShowFrame = false;
        Cfg.FWFShowGrid = false;
        return true;
    case TPlotKey::Right: Design().ShiftFocusPlus(0.05); return true;
    case TPlotKey::Left: Design().ShiftFocusMinus(0.05); return true;
    // These keys do nothing here but count as handled; a key outside this switch returns false.
    case TPlotKey::Up:
    case TPlotKey::Down:
    case TPlotKey::Back:
    case TPlotKey::Space:
    case TPlotKey::Insert:
    case TPlotKey::Delete: return true;
    default: return false;
    }
}
