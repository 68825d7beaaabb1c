/*
 * Supplies the ray aberration side of a fan pair window: its settings, scale, curves, scale texts,
 * read-out and keys. The scale comes from the global settings or, when that is 0, from the spot
 * size, and the same factor that draws the curves turns a cursor distance back into an aberration.
 */
#include "analysis/aberr/RayFan.h"

#include "analysis/frame/ScaleUnits.h"
#include "analysis/frame/SettingsDialog.h"
#include "base/CheckedMath.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "optics/SpotStats.h"
#include "optics/plots/PlotHelpers.h"
#include "optics/plots/RayFans.h"

namespace {

enum : uint8_t { unitMillimetres = 1 };

}  // namespace

TFansRA::TFansRA(TFrameHost& host) : TFanPairWindow(WindowDescriptorOf("TFrmFansRA"), host, {"dY", "dX"}) {}

TFanPairWindow::TFanSettings TFansRA::FanSettings() const
{
    return {Cfg.FRADensity, Cfg.FRAShowGrid, Cfg.FRAUseDashes};
}

// Full spans the whole aberration axis in the chosen unit, Half is one side of it in millimetres,
// and Aberr is the drawing length per millimetre. A Full of 0.2 mm gives a Half of 0.1, and an
// axis half length of 20 then gives an Aberr of 200.
TFanPairWindow::TFanScale TFansRA::ComputeScale(double axisHalfLength)
{
    const uint8_t unit = Cfg.FRAScaleUnit;
    TFanScale s;
    s.Full = Cfg.FRAScale != 0 ? Cfg.FRAScale
                               : ConvertScaleValue(GetSpotPlotScale(Design(), 1), unitMillimetres, unit, AiryDiameter());
    s.Half = ConvertScaleValue(s.Full / 2, unit, unitMillimetres, AiryDiameter());
    s.Aberr = Div(axisHalfLength, s.Half);
    return s;
}

void TFansRA::DrawCurves(TPantoGraph& plot, int32_t wavelength, TPoint tangential, TPoint sagittal,
                         const TFanSettings& settings)
{
    TDsgDataObj& d = Design();
    // Both fans get the same pupil and aberration scales, so their curves can be compared
    // directly.
    DrawTangentialRayFan(plot, wavelength, tangential.X, tangential.Y, PupilScale(), AberrScale(), d,
                         settings.Density, settings.UseDashes);
    DrawSagittalRayFan(plot, wavelength, sagittal.X, sagittal.Y, PupilScale(), AberrScale(), d, settings.Density,
                       settings.UseDashes, 1);
}

void TFansRA::DrawScaleTexts(TPantoGraph& info)
{
    info.StrokeText("Scale Unit   : " + ScaleUnitsName(Cfg.FRAScaleUnit), clBlack, 175, 35, 6, 0);
    info.StrokeText("Max Scale +/-: " + FormatScaleValue(Cfg.FRAScaleUnit, FullScale() / 2), clBlack, 175, 25, 6, 0);
}

// Undoes the drawing scale: a distance of 20 at 200 per millimetre reads as 0.1 mm, which is then
// shown in the chosen unit.
std::string TFansRA::ReadoutValue(TFanSide side, double dy)
{
    const char* name = side == TFanSide::Tangential ? "DY=" : "DX=";
    return ScaleUnitReadout(name, Div(dy, AberrScale()), Cfg.FRAScaleUnit, AiryDiameter());
}

bool TFansRA::HandleKey(TPlotKey key)
{
    float& s = Cfg.FRAScale;
    switch (key) {
    case TPlotKey::Home:
        // A zero scale selects the automatic one in ComputeScale.
        s = 0;
        Cfg.FRAScaleUnit = 0;
        Cfg.FRAShowFrame = false;
        Cfg.FRAShowGrid = false;
        Cfg.FRAUseSymbols = true;
        Cfg.RayPattern = 0;
        return true;
    case TPlotKey::Up: s = ScaleKeyUp(s, Cfg.FRAScaleUnit); return true;
    case TPlotKey::Down: s = ScaleKeyDown(s, Cfg.FRAScaleUnit); return true;
    // The focus keys change the design itself, not a setting.
    case TPlotKey::Right: Design().ShiftFocusPlus(0.05); return true;
    case TPlotKey::Left: Design().ShiftFocusMinus(0.05); return true;
    case TPlotKey::Back: ScaleKeyBack(s, Cfg.FRAScaleUnit, AiryDiameter()); return true;
    // Steps through the patterns 0, 1, 2 and back to 0; a larger stored value also returns to 0.
    case TPlotKey::Space: Cfg.RayPattern = static_cast<uint8_t>(Cfg.RayPattern >= 2 ? 0 : Cfg.RayPattern + 1); return true;
    case TPlotKey::Insert:
    case TPlotKey::Delete: return true;
    default: return false;
    }
}
