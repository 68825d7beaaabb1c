/*
 * Supplies the spot size part of the versus plot: units, vertical scale, limit line, texts and
 * keys. Lengths are in millimetres inside, and the unit setting enters as a factor for values and
 * as a divisor for the scale. ComputeScale gives the full scale in the chosen unit together with
 * the plot units per millimetre, the measure in which DrawLimit places its line. The three windows
 * differ only in the settings functions at the end, which point the shared code at their own Cfg
 * members.
 */
#include "analysis/spot/SpotVersusPlot.h"

#include "analysis/frame/ScaleUnits.h"
#include "base/CheckedMath.h"
#include "base/Exceptions.h"
#include "base/FormatReal.h"
#include "base/TextHelpers.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "optics/SpotStats.h"
#include "optics/plots/PlotHelpers.h"

namespace {

// These values index UnitTexts and ReadoutDecimals, so the three have to keep the same order.
enum : uint8_t { unitMicrons = 0, unitMillimetres = 1, unitAiryDisks = 2 };

constexpr const char* DataNames[] = {"RMS Spot Radius", "RMS Spot X", "RMS Spot Y"};
constexpr const char* UnitTexts[] = {"[mc]", "[mm]", "[AD]"};
constexpr int ReadoutDecimals[] = {1, 4, 2};

}  // namespace

TSpotVersusPlot::TSpotVersusPlot(const TWindowDescriptor& descriptor, TFrameHost& host,
                                 const TVersusPlotSettings& settings)
    : TVersusPlotWindow(descriptor, host, settings)
{
}

uint8_t TSpotVersusPlot::Unit() const
{
    // A stored unit above 2 counts as microns, which keeps the table lookups within bounds.
    const uint8_t unit = Cfg.*Settings().Unit;
    return unit <= unitAiryDisks ? unit : static_cast<uint8_t>(unitMicrons);
}

TVersusPlotWindow::TVersusUnits TSpotVersusPlot::CurrentUnits() const
{
    const uint8_t unit = Unit();
    TVersusUnits u;
    u.DataName = DataNames[DataIndex()];
    u.UnitText = UnitTexts[unit];
    // The focus plot reads "Spot Radius=" whatever value it shows.
    u.ReadoutLabel = Settings().Axis == TVersusAxis::Focus ? "Spot Radius=" : u.DataName + "=";
    // The factor turns millimetres into the unit: 0.005 mm reads 5 in microns, or 2 in Airy disks
    // when the Airy radius is 0.0025 mm. A radius of 0 gives factor 0 instead of a division by
    // zero.
    u.Factor = unit == unitMicrons ? 1000 : unit == unitMillimetres ? 1 : AiryRadius() > 0 ? 1 / AiryRadius() : 0;
    u.ReadoutDecimals = ReadoutDecimals[unit];
    return u;
}

TVersusPlotWindow::TVersusScale TSpotVersusPlot::ComputeScale()
{
    const uint8_t unit = Unit();
    double q = Cfg.*Settings().Scale;
    // Zero means automatic. The result goes into the local q, so the setting stays 0 and the scale
    // is worked out afresh at the next call.
    if (q == 0) {
        const double s = GetSpotPlotScale(Design(), Settings().Axis == TVersusAxis::Focus ? 1 : 0);
        q = unit == unitMillimetres ? s : unit == unitAiryDisks ? Div(s, AiryDiameter()) : 1000 * s;
    }
    // The full scale spans 420 plot units. With s = 0.02 mm in microns, q is 20 and ky is 420000 /
    // 20 = 21000, the same as 420 / 0.02 in millimetres.
    const double ky = unit == unitMillimetres ? Div(420.0, q)
                      : unit == unitAiryDisks ? Div(420.0, q * AiryRadius())
                                              : Div(420000.0, q);
    return {q, ky};
}

void TSpotVersusPlot::DrawLimit(TPantoGraph& plot)
{
    // On the wavelength axis this height places the label only; the line takes its two ends from
    // the radii at the ends of the wavelength range.
    const int h = RoundPixel(AiryRadius() * Ky());
    plot.SetPenColor(Cfg.LimitColor);
    if (Settings().Axis == TVersusAxis::Wavelength) {
        // The Airy disk grows with the wavelength.
        plot.MoveTo2D(0, RoundPixel(Design().GetAiryRadiusAt(Result().From) * Ky()));
        plot.LineTo2D(640, RoundPixel(Design().GetAiryRadiusAt(Result().To) * Ky()));
    } else {
        plot.MoveTo2D(0, h);
        plot.LineTo2D(640, h);
    }
    plot.StrokeText("Diffraction Limit", clBlack, 15, h + 5, 5, 0);
}

void TSpotVersusPlot::DrawQuantityTexts(TPantoGraph& info, double y)
{
    info.StrokeText("Scale Unit : " + ScaleUnitsName(Unit()), clBlack, 175, y, 6, 0);
    // The factor 1000 turns the radius from millimetres into microns, whatever unit the plot is
    // in.
    info.StrokeText("Airy Disk  : " + Trim(FormatRealDefault(Design().GetAiryRadius() * 1000)) + " mc", clBlack, 175,
                    y - 10, 6, 0);
}

void TSpotVersusPlot::HomeKey()
{
    Cfg.*Settings().Density = 1;
    Cfg.*Settings().Unit = unitAiryDisks;
}

bool TSpotVersusPlot::QuantityKey(TPlotKey key)
{
    // References into Cfg: an assignment below changes the stored setting directly.
    float& scale = Cfg.*Settings().Scale;
    uint8_t& data = Cfg.*Settings().Data;
    switch (key) {
    case TPlotKey::Up: scale = ScaleKeyUp(scale, Unit()); return true;
    case TPlotKey::Down: scale = ScaleKeyDown(scale, Unit()); return true;
    case TPlotKey::Back: {
        // Works on a copy, so the unit setting is stored only after the conversion has succeeded.
        // Starting from Unit() also replaces a stored value out of range.
        uint8_t unit = Unit();
        try {
            ScaleKeyBack(scale, unit, AiryDiameter());
        } catch (const EMathError&) {
            return false;  // no Airy disk to turn to
        }
        Cfg.*Settings().Unit = unit;
        return true;
    }
    // Steps through radius, x and y and back to radius; a stored value above 2 also returns to 0.
    case TPlotKey::Space: data = static_cast<uint8_t>(data >= 2 ? 0 : data + 1); return true;
    case TPlotKey::PageUp:
    // Changes nothing here; the result is true on the focus axis only.
    case TPlotKey::PageDown: return Settings().Axis == TVersusAxis::Focus;
    default: return false;
    }
}

// Sets no ShowPolyChr pointer, which leaves that member at its default; of the three functions
// only SSvsFieldSettings assigns it.
TVersusPlotSettings SSvsFocusSettings()
{
    TVersusPlotSettings s;
    s.Axis = TVersusAxis::Focus;
    s.Scale = &TConfig::SSFScale;
    s.Unit = &TConfig::SSFUnit;
    s.Density = &TConfig::SSFDensity;
    s.Data = &TConfig::SSFData;
    s.GridType = &TConfig::SSFGridType;
    s.ShowLimit = &TConfig::SSFShowLimit;
    s.ShowGrid = &TConfig::SSFShowGrid;
    s.UseDashes = &TConfig::SSFUseDashes;
    s.ShowFrame = &TConfig::SSFShowFrame;
    s.CsvFixedRows = true;
    return s;
}

TVersusPlotSettings SSvsFieldSettings()
{
    TVersusPlotSettings s;
    s.Axis = TVersusAxis::Field;
    s.Scale = &TConfig::SSFLDScale;
    s.Unit = &TConfig::SSFLDUnit;
    s.Density = &TConfig::SSFLDDensity;
    s.Data = &TConfig::SSFLDData;
    s.GridType = &TConfig::SSFLDGridType;
    s.ShowLimit = &TConfig::SSFLDShowLimit;
    s.ShowGrid = &TConfig::SSFLDShowGrid;
    s.UseDashes = &TConfig::SSFLDUseDashes;
    s.ShowFrame = &TConfig::SSFLDShowFrame;
    s.ShowPolyChr = &TConfig::SSFLDShowPolyChr;
    return s;
}

// A member added to TVersusPlotSettings has to be considered in each of these functions, as they
// fill the structure by name and the compiler reports no omission.
TVersusPlotSettings SSvsWLSettings()
{
    TVersusPlotSettings s;
    s.Axis = TVersusAxis::Wavelength;
    s.Scale = &TConfig::SSWLScale;
    s.Unit = &TConfig::SSWLUnit;
    s.Density = &TConfig::SSWLDensity;
    s.Data = &TConfig::SSWLData;
    s.GridType = &TConfig::SSWLGridType;
    s.ShowLimit = &TConfig::SSWLShowLimit;
    s.ShowGrid = &TConfig::SSWLShowGrid;
    s.UseDashes = &TConfig::SSWLUseDashes;
    s.ShowFrame = &TConfig::SSWLShowFrame;
    return s;
}

TSSvsFocus::TSSvsFocus(TFrameHost& host)
    : TSpotVersusPlot(WindowDescriptorOf("TFrmSSvsFocus"), host, SSvsFocusSettings())
{
}

TSSvsField::TSSvsField(TFrameHost& host)
    : TSpotVersusPlot(WindowDescriptorOf("TFrmSSvsField"), host, SSvsFieldSettings())
{
}

TSSvsWL::TSSvsWL(TFrameHost& host) : TSpotVersusPlot(WindowDescriptorOf("TFrmSSvsWL"), host, SSvsWLSettings()) {}
