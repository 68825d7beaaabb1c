#include "analysis/energy/GeoMtf.h"

#include <cmath>
#include <numbers>

#include "analysis/energy/EnergyTexts.h"
#include "base/CheckedMath.h"
#include "base/FormatReal.h"
#include "core/CoreGlobals.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "optics/ActiveLoops.h"
#include "optics/common/FieldServices.h"

namespace {

template <class List>
int32_t FirstActiveOf(const List& list)
{
    for (int32_t i = 0; i < list.Count(); ++i)
        if (list.GetItem(i)->Active != 0) return i;
    return -1;
}

}  // namespace

int32_t FirstActiveField(const TDsgDataObj& design) { return FirstActiveOf(design.Fields); }
int32_t FirstActiveWavelength(const TDsgDataObj& design) { return FirstActiveOf(design.Wavelengths); }

double ProfileMtf(std::span<const double> profile, double cell, double halfWidth, double f)
{
    double a = 0, c = 0, s = 0;
    const double w = 2 * std::numbers::pi * f;
    for (size_t i = 0; i < profile.size(); ++i) {
        if (profile[i] == 0) continue;
        const double u = (static_cast<double>(i) + 0.5) * cell - halfWidth;
        a += profile[i];
        c += profile[i] * std::cos(w * u);
        s += profile[i] * std::sin(w * u);
    }
    return Div(std::sqrt(c * c + s * s), a);
}

TMtfSamples GridMtfSamples(const TCountingGrid& grid, float maxFrequency)
{
    const std::vector<double> y = grid.YProfile(), x = grid.XProfile();
    const float step = maxFrequency / 20;
    TMtfSamples m;
    for (size_t k = 0; k < GeomMtfSamples; ++k) {
        const float f = static_cast<float>(k) * step;
        m.Frequency[k] = f;
        m.Tangential[k] = static_cast<float>(ProfileMtf(y, grid.Cell(), grid.HalfWidth(), f));
        m.Sagittal[k] = static_cast<float>(ProfileMtf(x, grid.Cell(), grid.HalfWidth(), f));
    }
    return m;
}

TCountingGrid CountSpot(const TSpotIntercepts& spot)
{
    const int32_t n = ClampedGridSize(Cfg.GridSize);
    TCountingGrid grid(n, CoveringHalfWidth(spot, n));
    if (grid.Count(spot.Rays) == 0) throw EZeroDivide();
    return grid;
}

std::optional<TGeomMtf> ComputeGeomMtf(TDsgDataObj& design)
{
    TGeomMtf m;
    m.Field = FirstActiveField(design);
    m.Wavelength = FirstActiveWavelength(design);
    if (m.Field < 0 || m.Wavelength < 0) return std::nullopt;
    m.FieldText = design.Fields.GetItem(m.Field)->GetFieldText();
    m.WavelengthText = design.Wavelengths.GetItem(m.Wavelength)->GetValueNmText() + " nm";

    const TFieldPointKept kept;
    SetFieldPoint(m.Field, design);
    const TSpotIntercepts spot = TraceSpotIntercepts(design, m.Wavelength, Cfg.RayPattern);
    const TCountingGrid grid = CountSpot(spot);
    m.GridSize = grid.N();
    m.HalfWidth = grid.HalfWidth();
    m.Traced = spot.Traced;
    m.Counted = grid.Counted();
    static_cast<TMtfSamples&>(m) = GridMtfSamples(grid, Cfg.GeomMTFScale);
    return m;
}

std::string GeomMtfText(const TGeomMtf& m)
{
    return MtfText("Half Field Angle    w  = " + m.FieldText, m.WavelengthText, "Spatial Freq.        Modulus of MTF",
                   "[cycles/mm]   Sagittal           Tangential", 2, m.Frequency, m.Sagittal, m.Tangential);
}

std::string MtfText(const std::string& fieldLine, const std::string& wavelengthText, const std::string& head1,
                    const std::string& head2, int firstDecimals, std::span<const float> first,
                    std::span<const float> sagittal, std::span<const float> tangential)
{
    std::vector<std::string> lines = {Globals.DesignTitle, "", fieldLine, "Wavelength          WL = " + wavelengthText,
                                      "", head1, head2};
    for (size_t k = 0; k < first.size(); ++k)
        lines.push_back(FormatReal(6, firstDecimals, first[k]) + "   " + FormatReal(15, 8, sagittal[k]) + "   " +
                        FormatReal(15, 8, tangential[k]));
    lines.emplace_back();
    return JoinTextLines(lines);
}

std::vector<std::string> GeomMtfCsvLines(const TGeomMtf& m)
{
    return MtfCsvLines(m.WavelengthText, m.Frequency, m.Sagittal, m.Tangential);
}

std::vector<std::string> MtfCsvLines(const std::string& wavelengthText, std::span<const float> first,
                                     std::span<const float> sagittal, std::span<const float> tangential)
{
    std::vector<std::string> lines = {CsvTitleLine(), "", "Wavelength " + wavelengthText,
                                      "Frequency ; Sag.MTF ; Tang.MTF"};
    for (size_t k = 0; k < first.size(); ++k)
        lines.push_back(CsvNumber(first[k]) + " ; " + CsvNumber(sagittal[k]) + " ; " + CsvNumber(tangential[k]));
    return lines;
}
