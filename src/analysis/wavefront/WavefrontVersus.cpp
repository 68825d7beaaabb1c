/*
 * Puts the wavefront error or the Strehl ratio into the versus plots and says which settings each
 * of the three windows works on. One table, indexed by the data shown, feeds both the unit texts
 * and the limit line. The settings functions bind members of TConfig by pointer, so the shared
 * class reads and writes the values of its own window in Cfg through Settings(). Keys change those
 * values in place.
 */
#include "analysis/wavefront/WavefrontVersus.h"

#include <cmath>

#include "base/CheckedMath.h"
#include "core/Settings.h"
#include "optics/WavefrontStats.h"

namespace {

// The order of the entries is the meaning of the data setting: 0 RMS, 1 PTV, 2 Strehl ratio. The
// dialog's StrehlRatio constant and the Space key rely on it.
struct TWavefrontData {
    const char* Name;
    const char* Unit;
    double Limit;
};

// The peak-to-valley error's line stands where the RMS error's does.
constexpr TWavefrontData Data[] = {
    {"RMS Wavefront Error", "[waves]", 0.072},
    {"PTV Wavefront Error", "[waves]", 0.072},
    {"Strehl Ratio", "[r.u.]", 0.8},
};

constexpr float ScaleStep = 0.15f;

}  // namespace

double TWavefrontVersusPlot::LimitValue() const { return Data[DataIndex()].Limit; }

TVersusPlotWindow::TVersusUnits TWavefrontVersusPlot::CurrentUnits() const
{
    const TWavefrontData& data = Data[DataIndex()];
    TVersusUnits u;
    u.DataName = data.Name;
    u.UnitText = data.Unit;
    u.ReadoutLabel = u.DataName + "=";
    return u;
}

TVersusPlotWindow::TVersusScale TWavefrontVersusPlot::ComputeScale()
{
    const float setting = Cfg.*Settings().Scale;
    // A setting of 0 selects the automatic scale. The full scale fills 420 plot units, so a
    // setting of 1.5 gives 420 / 1.5 = 280 units per unit of data.
    const double full = setting != 0 ? setting : MaxOpdOverFields(Design());
    return {full, Div(420.0, full)};
}

void TWavefrontVersusPlot::DrawLimit(TPantoGraph& plot)
{
    // The product is checked to be finite before it is cut to a whole plot unit: 20.16 puts the
    // line at 20.
    const double y = std::trunc(CheckFinite(LimitValue() * Ky()));
    plot.SetPenColor(Cfg.LimitColor);
    plot.MoveTo2D(0, y);
    plot.LineTo2D(640, y);
    plot.StrokeText("Diffraction Limit", clBlack, 15, y + 5, 5, 0);
}

bool TWavefrontVersusPlot::QuantityKey(TPlotKey key)
{
    float& scale = Cfg.*Settings().Scale;
    uint8_t& data = Cfg.*Settings().Data;
    switch (key) {
    // Up lowers the full scale, which makes the curve taller: 0.5 becomes 0.35. A value up to
    // 0.15, the automatic 0 included, becomes 0.15, so the subtraction cannot reach 0 and switch
    // to automatic by accident.
    case TPlotKey::Up: scale = scale <= ScaleStep ? ScaleStep : scale - ScaleStep; return true;
    // From the automatic 0 the first press gives a fixed scale of 0.15.
    case TPlotKey::Down: scale += ScaleStep; return true;
    // RMS and PTV alternate; the Strehl ratio goes to RMS.
    case TPlotKey::Space: data = data == 0 ? 1 : 0; return true;
    // Nothing changes here; Back counts as handled only in the wavelength window.
    case TPlotKey::Back: return Settings().Axis == TVersusAxis::Wavelength;
    default: return false;
    }
}

TVersusPlotSettings WFvsFocusSettings()
{
    TVersusPlotSettings s;
    s.Axis = TVersusAxis::Focus;
    s.Scale = &TConfig::WFFScale;
    s.Density = &TConfig::WFFDensity;
    s.Data = &TConfig::WFFData;
    s.GridType = &TConfig::WFFGridType;
    s.ShowLimit = &TConfig::WFFShowLimit;
    s.ShowGrid = &TConfig::WFFShowGrid;
    s.UseDashes = &TConfig::WFFUseDashes;
    s.ShowFrame = &TConfig::WFFShowFrame;
    return s;
}

TVersusPlotSettings WFvsFieldSettings()
{
    TVersusPlotSettings s;
    s.Axis = TVersusAxis::Field;
    s.Scale = &TConfig::WFFLDScale;
    s.Density = &TConfig::WFFLDDensity;
    s.Data = &TConfig::WFFLDData;
    s.GridType = &TConfig::WFFLDGridType;
    s.ShowLimit = &TConfig::WFFLDShowLimit;
    s.ShowGrid = &TConfig::WFFLDShowGrid;
    s.UseDashes = &TConfig::WFFLDUseDashes;
    s.ShowFrame = &TConfig::WFFLDShowFrame;
    // Only the field window binds this setting; the other two leave the member at its default.
    s.ShowPolyChr = &TConfig::WFFLDShowPolyChr;
    return s;
}

TVersusPlotSettings WFvsWLSettings()
{
    TVersusPlotSettings s;
    s.Axis = TVersusAxis::Wavelength;
    s.Scale = &TConfig::WFWLScale;
    s.Density = &TConfig::WFWLDensity;
    s.Data = &TConfig::WFWLData;
    s.GridType = &TConfig::WFWLGridType;
    s.ShowLimit = &TConfig::WFWLShowLimit;
    s.ShowGrid = &TConfig::WFWLShowGrid;
    s.UseDashes = &TConfig::WFWLUseDashes;
    s.ShowFrame = &TConfig::WFWLShowFrame;
    return s;
}

TWFvsFocus::TWFvsFocus(TFrameHost& host)
    : TWavefrontVersusPlot(WindowDescriptorOf("TFrmWFvsFocus"), host, WFvsFocusSettings())
{
}

TWFvsField::TWFvsField(TFrameHost& host)
    : TWavefrontVersusPlot(WindowDescriptorOf("TFrmWFvsField"), host, WFvsFieldSettings())
{
}

TWFvsWL::TWFvsWL(TFrameHost& host) : TWavefrontVersusPlot(WindowDescriptorOf("TFrmWFvsWL"), host, WFvsWLSettings()) {}
