/*
 * Looks up single values in the current design, the core globals, the array-based system and the
 * settings, and formats them for report heads. Nothing is cached: values from the array system are
 * those of its last fill, so a caller that needs the current design's must fill it first.
 * GetChiefRayImageText differs from the rest in that it traces a ray and leaves its result in the
 * sampling globals.
 */
#include "optics/ReportValueTexts.h"

#include <cmath>

#include "base/FormatReal.h"
#include "base/TextHelpers.h"
#include "core/ArraySystem.h"
#include "core/CoreGlobals.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "optics/RaySampling.h"
#include "optics/common/ChiefRay.h"

namespace {

constexpr const char* DegreeSign = "\xB0";

const TDsgDataObj& Current() { return *Globals.CurrentDesign; }

std::string Trimmed(int width, int decimals, double x) { return Trim(FormatReal(width, decimals, x)); }

// The first record of a list whose Active flag is set, or nullptr.
template <class List>
auto FirstActive(const List& list) -> decltype(list.GetItem(0))
{
    // List order decides: with several active records the one with the lowest index wins.
    for (int i = 0; i < list.Count(); ++i)
        if (list.GetItem(i)->Active != 0) return list.GetItem(i);
    return nullptr;
}

}  // namespace

double CalcAiryRadius()
{
    const float epd = ArraySys.GlobalEPD;
    if (epd == 0) return 0;
    // The product is in mm: 550 nm, a focal length of 100 and a pupil of 10 give about 0.00671.
    // The test above keeps a zero pupil out of the division.
    return 1.2197e-6 * GetPrimaryWavelengthNm() * ArraySys.GlobalEFL / epd;
}

double GetAiryRadius() { return CalcAiryRadius(); }

double GetAiryDiameter() { return 2 * GetAiryRadius(); }

double GetWavelengthMm(int32_t i) { return Current().Wavelengths.GetItem(i)->GetValueMm(); }

double GetPrimaryWavelengthNm()
{
    const TDsgDataObj& d = Current();
    // An empty list has no primary record to read; the 0 returned here also makes the Airy radius
    // 0.
    if (d.Wavelengths.Count() == 0) return 0;
    return d.Wavelengths.GetItem(d.GetPrimaryWLIndex())->GetValueNm();
}

std::string GetBFLText()
{
    return Trimmed(4, 2, ArraySys.SurfThickness[static_cast<size_t>(ArraySys.ImageSurface())]);
}

std::string GetDsgBFLText() { return Current().GetBFLText(); }

std::string GetEFLText() { return FormatReal(6, 2, ArraySys.GlobalEFL); }

std::string GetFieldAngleText() { return Trimmed(5, 2, Globals.AnalysedFieldAngle) + DegreeSign; }

void GetActiveFieldText(const TDsgDataObj& design, std::string& text)
{
    if (const TFLDDataObj* f = FirstActive(design.Fields)) text = f->GetFieldText();
}

void GetActiveWavelengthText(std::string& text)
{
    if (const TWLDataObj* w = FirstActive(Current().Wavelengths)) text = w->GetValueNmText() + " nm";
}

std::string GetPrimaryWavelengthText(const TDsgDataObj& design)
{
    // The design must hold at least one wavelength, since the primary record is read directly.
    return design.Wavelengths.GetItem(design.GetPrimaryWLIndex())->GetValueNmText() + " nm";
}

std::string GetChiefRayImageText(int32_t WLIndex, TDsgDataObj& design)
{
    TRaySampling& rs = RaySampling;
    // The image point stays in ChiefImageX and ChiefImageY after the call, replacing what was
    // there.
    TraceChiefRay(WLIndex, design, rs.ChiefImageX, rs.ChiefImageY);
    return Trimmed(5, 2, rs.ChiefImageX) + "," + Trimmed(5, 2, rs.ChiefImageY) + " mm";
}

std::string GetVignettingText() { return Cfg.Vignetting ? "On" : "Off"; }

std::string GetObstructionText() { return Cfg.CO == 0 ? "No" : std::to_string(Cfg.CO) + " mm"; }

std::string GetRotationText() { return std::to_string(Cfg.Rotation) + DegreeSign; }

std::string GetProgressText()
{
    // A tie goes to the even number in the default rounding mode: a Progress of 0.125 is 12.5
    // percent and prints as 12.
    return FormatReal(2, 0, std::nearbyint(static_cast<double>(Globals.Progress) * 100)) + " %";
}

std::string GetSourceMotionText()
{
    switch (Globals.LightSourceMode) {
    case 0: return "Fixed";
    case 1: return "Moving";
    default: return "";
    }
}

std::string GetSourceWavelengthText() { return FormatReal(8, 2, Cfg.LambdaSrc) + " nm"; }
