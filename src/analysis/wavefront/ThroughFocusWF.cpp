/*
 * Gives the shared through-focus fan window its wavefront parts: the scale in waves, its texts,
 * the value read-out and the scale keys. Two functions describe the tangential and sagittal fans
 * by pointers to Cfg members, and since the dialogs call them too, window and dialog work on the
 * same settings.
 */
#include "analysis/wavefront/ThroughFocusWF.h"

#include "analysis/frame/FrameTexts.h"
#include "base/CheckedMath.h"
#include "base/FormatReal.h"
#include "optics/WavefrontStats.h"

namespace {

constexpr float ScaleStep = 0.15f;

}  // namespace

TThroughFocusFanWindow::TFanScale TThroughFocusWF::ComputeScale(double f)
{
    // A setting of exactly 0 means automatic, with MaxOpdOverFields as the scale. A scale of 2
    // waves and f = 1 give 2, 1 and 50.
    const float setting = Cfg.*FanSettings().Scale;
    const double w = setting != 0 ? setting : MaxOpdOverFields(Design());
    return {w, w / 2, Div(100 * f, w)};
}

void TThroughFocusWF::DrawScaleTexts(TPantoGraph& info)
{
    info.StrokeText("Max. Scale : +/-" + FormatReal(5, 4, FullScale() / 2), clBlack, 175, 25, 6, 0);
    info.StrokeText("Scale Unit : waves", clBlack, 175, 15, 6, 0);
}

std::string TThroughFocusWF::ValueReadout(const std::string& name, double value)
{
    return name + FloatToStrFixed(value, 4, 4) + " [waves]";
}

bool TThroughFocusWF::ScaleKey(TPlotKey key)
{
    // A reference into Cfg, so the keys change the setting itself. Up from 0, the automatic scale,
    // starts at 0.15 whatever OPD was in use.
    float& scale = Cfg.*FanSettings().Scale;
    switch (key) {
    case TPlotKey::Up: scale += ScaleStep; return true;
    // Down from 0.1 or less comes to one step; below a step it gives what is left.
    case TPlotKey::Down: scale = scale <= 0.1f ? ScaleStep : scale - ScaleStep; return true;
    default: return false;
    }
}

TThroughFocusFanSettings TangWFSettings()
{
    TThroughFocusFanSettings s;
    s.Kind = TFanKind::TangentialOpd;
    s.Scale = &TConfig::TWFScale;
    s.Density = &TConfig::TWFDensity;
    s.ShowFrame = &TConfig::TWFShowFrame;
    s.ShowLimit = &TConfig::TWFShowLimit;
    s.ShowGrid = &TConfig::TWFShowGrid;
    s.UseDashes = &TConfig::TWFUseDashes;
    s.PupilName = "YP";
    s.ValueName = "Wa";
    return s;
}

TThroughFocusFanSettings SagWFSettings()
{
    // Starts from a copy, so a member not set below, such as ValueName, stays the tangential one.
    // A new tangential Cfg member needs its sagittal counterpart here.
    TThroughFocusFanSettings s = TangWFSettings();
    s.Kind = TFanKind::SagittalOpd;
    s.Scale = &TConfig::SWFScale;
    s.Density = &TConfig::SWFDensity;
    // The surface map's dialog reads and writes this member too, so both share one frame switch.
    s.ShowFrame = &TConfig::SWFShowFrame;
    s.ShowLimit = &TConfig::SWFShowLimit;
    s.ShowGrid = &TConfig::SWFShowGrid;
    s.UseDashes = &TConfig::SWFUseDashes;
    s.PupilName = "XP";
    s.LabelSize = 6;
    return s;
}

TTangWF::TTangWF(TFrameHost& host) : TThroughFocusWF(WindowDescriptorOf("TFrmTangWF"), host, TangWFSettings()) {}

TSagWF::TSagWF(TFrameHost& host) : TThroughFocusWF(WindowDescriptorOf("TFrmSagWF"), host, SagWFSettings()) {}
