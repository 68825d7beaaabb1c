/*
 * Gives the through-focus fans their ray aberration scale in microns, millimetres or Airy disks.
 * The base's drawing calls ComputeScale, which turns the configured or automatic full scale into
 * millimetres and plot units; the scale texts and the read-out then express values in the same
 * unit. ScaleKey changes the configured scale itself, so its effect shows at the next drawing. The
 * two settings functions bind the shared code to the tangential or the sagittal config fields.
 */
#include "analysis/aberr/ThroughFocusRA.h"

#include "analysis/frame/ScaleUnits.h"
#include "base/CheckedMath.h"
#include "core/DsgDataObj.h"
#include "optics/SpotStats.h"
#include "optics/plots/PlotHelpers.h"

namespace {

// The numbers are those stored in the config byte, and Unit relies on Airy disks being the
// highest.
enum : uint8_t { unitMicrons = 0, unitMillimetres = 1, unitAiryDisks = 2 };

}  // namespace

TThroughFocusRA::TThroughFocusRA(const TWindowDescriptor& descriptor, TFrameHost& host,
                                 const TThroughFocusFanSettings& settings, uint8_t TConfig::*unit)
    : TThroughFocusFanWindow(descriptor, host, settings), unit_(unit)
{
}

// A stored byte above 2 reads as microns; Cfg itself is not corrected.
uint8_t TThroughFocusRA::Unit() const
{
    const uint8_t unit = Cfg.*unit_;
    return unit <= unitAiryDisks ? unit : static_cast<uint8_t>(unitMicrons);
}

// The full scale b is in the chosen unit, half of it in millimetres, and that half spans 50 * f
// plot units. With b = 20 microns and f = 1, half is 0.01 mm and the factor 5000 units per mm. A
// half of zero ends in a math error, which DrawBody turns into its note.
TThroughFocusFanWindow::TFanScale TThroughFocusRA::ComputeScale(double f)
{
    const uint8_t unit = Unit();
    const double airy = AiryDiameter();
    double b = Cfg.*FanSettings().Scale;
    // Zero asks for the automatic scale, which comes in millimetres: 0.02 becomes 20 microns or
    // stays 0.02 mm, and both give a half of 0.01 mm.
    if (b == 0) {
        const double s = GetSpotPlotScale(Design(), 1);
        b = unit == unitMillimetres ? s : unit == unitAiryDisks ? Div(s, airy) : 1000 * s;
    }
    const double half = unit == unitMillimetres ? b / 2 : unit == unitAiryDisks ? b / 2 * airy : b / 2000;
    return {b, half, Div(50 * f, half)};
}

void TThroughFocusRA::DrawScaleTexts(TPantoGraph& info)
{
    // The full scale covers both sides of the axis, so 20 prints as +/-10.
    info.StrokeText("Max. Scale : +/-" + FormatScaleValue(Unit(), FullScale() / 2), clBlack, 175, 25, 6, 0);
    info.StrokeText("Scale Unit : " + ScaleUnitsName(Unit()), clBlack, 175, 15, 6, 0);
}

std::string TThroughFocusRA::ValueReadout(const std::string& name, double value)
{
    return ScaleUnitReadout(name, value, Unit(), AiryDiameter());
}

bool TThroughFocusRA::ScaleKey(TPlotKey key)
{
    // A reference into Cfg: the assignments below change the setting directly.
    float& scale = Cfg.*FanSettings().Scale;
    const uint8_t unit = Unit();
    switch (key) {
    // The keys step microns and millimetres; a scale in Airy disks stays.
    case TPlotKey::Up:
        // The key counts as handled even when the unit keeps it from changing anything.
        if (unit != unitAiryDisks) scale = ScaleKeyUp(scale, unit);
        return true;
    case TPlotKey::Down:
        if (unit != unitAiryDisks) scale = ScaleKeyDown(scale, unit);
        return true;
    default: return false;
    }
}

TThroughFocusFanSettings TangRASettings()
{
    TThroughFocusFanSettings s;
    s.Kind = TFanKind::TangentialRay;
    s.Scale = &TConfig::TRAScale;
    s.Density = &TConfig::TRADensity;
    s.ShowFrame = &TConfig::TRAShowFrame;
    s.ShowLimit = &TConfig::TRAShowLimit;
    s.ShowGrid = &TConfig::TRAShowGrid;
    s.UseDashes = &TConfig::TRAUseDashes;
    s.PupilName = "YP";
    s.ValueName = "dY";
    return s;
}

// The sagittal value runs along x, so the names swap roles on the axes; the read-out gives XP with
// four decimals against the two of the tangential default.
TThroughFocusFanSettings SagRASettings()
{
    TThroughFocusFanSettings s;
    s.Kind = TFanKind::SagittalRay;
    s.Scale = &TConfig::SRAScale;
    s.Density = &TConfig::SRADensity;
    s.ShowFrame = &TConfig::SRAShowFrame;
    s.ShowLimit = &TConfig::SRAShowLimit;
    s.ShowGrid = &TConfig::SRAShowGrid;
    s.UseDashes = &TConfig::SRAUseDashes;
    s.PupilName = "XP";
    s.ValueName = "dX";
    s.PupilDecimals = 4;
    s.LabelSize = 6;
    return s;
}

TTangRA::TTangRA(TFrameHost& host)
    : TThroughFocusRA(WindowDescriptorOf("TFrmTangRA"), host, TangRASettings(), &TConfig::TRAScaleUnit)
{
}

TSagRA::TSagRA(TFrameHost& host)
    : TThroughFocusRA(WindowDescriptorOf("TFrmSagRA"), host, SagRASettings(), &TConfig::SRAScaleUnit)
{
}
