/*
 * Keeps the state of one optical design and derives its first-order values from it. Clear sets the
 * defaults that the constructor, Assign and NewDefault start from. The aperture setting and a
 * focal length give EPD and F-number, and the F-number with the primary wavelength gives the Airy
 * radius. UpdateAperture therefore has to run before the Airy values are read, and again after the
 * aperture or focal length changes. Surface 0 is the object and the last one the image, so the
 * length and focus methods work on the surfaces between them.
 */
#include "core/DsgDataObj.h"

#include <algorithm>
#include <cmath>

#include "base/CheckedMath.h"

TDsgDataObj::TDsgDataObj() : TDataClass("TDsgDataObj") { Clear(); }

// These values replace the member initialisers of the class: UnitFactor becomes 1, not 0, and
// LensUnit millimetre, not metre. A new member needs a line here and one in Assign, or it survives
// a Clear and is lost in a copy.
void TDsgDataObj::Clear()
{
    MeritFunc.Clear();
    Surfaces.Clear();
    GlassSet.Clear();
    Fields.Clear();
    Wavelengths.Clear();
    ReadLog.clear();
    Description.clear();
    Notes.clear();
    ApertureValue = EPD = EFL = FNumber = 0;
    UnitFactor = 1.0;
    PrimaryWL = 0;
    CatalogID = 0;
    FileName = "noname.dsg";
    StoredFileName = "noname.dsg";
    Designer = "VIRON";
    Version.clear();
    Title = "Design has no title";
    Valid = 0;
    LensUnit = unitMillimetre;
    FieldType = fieldAngle;
    ApertureKind = apertureEPD;
    CatalogName = StockNumber = Keyword = "na";
    LensDiameter = LensFocalLength = 0;
    ElementCount = 0;
    ExitPupilDistance = ExitPupilDiameter = PupilSlopeRatio = 0;
}

void TDsgDataObj::Assign(const TDsgDataObj& source)
{
    if (&source == this) return;  // Clear would empty the source too
    Clear();
    Surfaces.Assign(source.Surfaces);
    MeritFunc.Assign(source.MeritFunc);
    GlassSet.Assign(source.GlassSet, true);
    GlassSet.Catalogs = source.GlassSet.Catalogs;
    Fields.Assign(source.Fields);
    Wavelengths.Assign(source.Wavelengths);
    ReadLog = source.ReadLog;
    Description = source.Description;
    Notes = source.Notes;
    ApertureValue = source.ApertureValue;
    EPD = source.EPD;
    EFL = source.EFL;
    FNumber = source.FNumber;
    UnitFactor = source.UnitFactor;
    PrimaryWL = source.PrimaryWL;
    CatalogID = source.CatalogID;
    FilePath = source.FilePath;
    FileName = source.FileName;
    StoredFileName = source.StoredFileName;
    Designer = source.Designer;
    Version = source.Version;
    Title = source.Title;
    Valid = source.Valid;
    LensUnit = source.LensUnit;
    FieldType = source.FieldType;
    ApertureKind = source.ApertureKind;
    CatalogName = source.CatalogName;
    StockNumber = source.StockNumber;
    Keyword = source.Keyword;
    LensDiameter = source.LensDiameter;
    LensFocalLength = source.LensFocalLength;
    ElementCount = source.ElementCount;
    ExitPupilDistance = source.ExitPupilDistance;
    ExitPupilDiameter = source.ExitPupilDiameter;
    PupilSlopeRatio = source.PupilSlopeRatio;
    LogAssigned();
}

// Three surfaces are the fewest for which GetBFL and GetSystemLength read a thickness. PrimaryWL
// stays 0 from Clear, which GetPrimaryWLIndex takes as the first wavelength. The lists must be
// filled before the indices are computed.
void TDsgDataObj::NewDefault()
{
    Clear();
    Fields.Add(std::make_unique<TFLDDataObj>());
    Wavelengths.Add(std::make_unique<TWLDataObj>());
    for (int i = 0; i < 3; ++i) Surfaces.Add(std::make_unique<TSurfDataObj>());
    Valid = 1;
    // All air: the new design can be traced at once.
    UpdateRefractiveIndices();
}

void TDsgDataObj::SetStopSurface(int index)
{
    // The loop clears the flag on the other surfaces, so at most one stop remains; an index
    // outside the list, such as -1, leaves none.
    for (int i = 0; i < Surfaces.Count(); ++i) Surfaces.GetItem(i)->Stop = (i == index) ? 1 : 0;
}

void TDsgDataObj::UpdateAperture(double efl)
{
    // With no aperture value or focal length the former EPD and FNumber stay, and the divisions
    // below never see a zero from these two.
    if (ApertureValue == 0 || efl == 0) return;
    switch (ApertureKind) {
    case apertureEPD:
        EPD = ApertureValue;
        FNumber = Div(efl, EPD);
        break;
    case apertureFNumber:
        FNumber = ApertureValue;
        // An F-number of 4 with efl 100 gives EPD 25.
        EPD = Div(efl, FNumber);
        break;
    case apertureNA:
        // A value of 0.1 gives F-number 5, and with efl 100 an EPD of 20.
        FNumber = Div(0.5, ApertureValue);
        EPD = Div(efl, FNumber);
        break;
    default:
        break;
    }
}

double TDsgDataObj::GetBFL() const
{
    const int n = Surfaces.Count();
    // n - 2 is the surface before the image; below three surfaces it would be the object or no
    // surface at all.
    return n < 3 ? 0 : Surfaces.GetItem(n - 2)->Thickness;
}

void TDsgDataObj::SetBFL(double x)
{
    const int n = Surfaces.Count();
    // Object and image only: there is no back focal distance (GetBFL is 0),
    // and writing surface 0 would move the object.
    if (n == 0 || n == 2) return;
    Surfaces.GetItem(n - 2)->Thickness = x;  // one surface: the list's index error
}

int TDsgDataObj::GetPrimaryWLIndex() const
{
    // A number that names no wavelength (a file's WLNP beyond its WLNV lines,
    // a deleted wavelength) would pick an index slot that no wavelength fills.
    return PrimaryWL >= 1 && PrimaryWL <= Wavelengths.Count() ? PrimaryWL - 1 : 0;
}

double TDsgDataObj::GetAiryRadiusAt(double wavelengthNm) const
{
    // The factor 1e-6 turns nanometres into millimetres: 500 nm at F-number 4 gives 0.00244 mm. A
    // negative focal length can make FNumber negative, so its magnitude is used.
    return 1.2197e-6 * wavelengthNm * std::fabs(FNumber);
}

double TDsgDataObj::GetAiryRadius() const
{
    // Needs at least one wavelength, since the index falls back to 0 even for an empty list.
    return GetAiryRadiusAt(Wavelengths.GetItem(GetPrimaryWLIndex())->GetValueNm());
}

double TDsgDataObj::GetImageRayX() const
{
    return Surfaces.Count() == 0 ? 0 : Surfaces.GetItem(Surfaces.Count() - 1)->XCoord;
}

double TDsgDataObj::GetImageRayY() const
{
    return Surfaces.Count() == 0 ? 0 : Surfaces.GetItem(Surfaces.Count() - 1)->YCoord;
}

namespace {
// Tests Active, the choice for the current analysis, and not Used, which selects the columns of
// the report table.
template <class List, class Fn>
void ForEachActive(const List& list, Fn fn)
{
    for (int i = 0; i < list.Count(); ++i)
        if (list.GetItem(i)->Active != 0) fn(*list.GetItem(i));
}
}  // namespace

int TDsgDataObj::GetActiveWavelengthCount() const
{
    int n = 0;
    ForEachActive(Wavelengths, [&](const TWLDataObj&) { ++n; });
    return n;
}

int TDsgDataObj::GetActiveFieldCount() const
{
    int n = 0;
    ForEachActive(Fields, [&](const TFLDDataObj&) { ++n; });
    return n;
}

double TDsgDataObj::GetMinActiveWavelength() const
{
    double result = 2500;
    ForEachActive(Wavelengths, [&](const TWLDataObj& w) { result = std::min(result, w.GetValueNm()); });
    return result;
}

double TDsgDataObj::GetMaxActiveWavelength() const
{
    double result = 0;
    ForEachActive(Wavelengths, [&](const TWLDataObj& w) { result = std::max(result, w.GetValueNm()); });
    return result;
}

double TDsgDataObj::GetMaxActiveFieldX() const
{
    // Starting from 0 means that active fields of -10 and -5 give 0, not -5.
    double result = 0;
    ForEachActive(Fields, [&](const TFLDDataObj& f) { result = std::max(result, f.XField); });
    return result;
}

double TDsgDataObj::GetMaxActiveFieldY() const
{
    double result = 0;
    ForEachActive(Fields, [&](const TFLDDataObj& f) { result = std::max(result, f.YField); });
    return result;
}

double TDsgDataObj::GetSystemLength() const
{
    const int n = Surfaces.Count();
    if (n < 3) return 0;
    double forward = 0, backward = 0;
    // Surface 0 is left out because its thickness is the object distance, which may be infinite.
    // Positive and negative thicknesses are summed apart, since light runs backward after a
    // mirror.
    for (int i = 1; i <= n - 2; ++i) {
        const double t = Surfaces.GetItem(i)->Thickness;
        if (t > 0) forward += t;
        else backward += t;
    }
    const double A = std::fabs(forward), B = std::fabs(backward);
    // Forward 100 and backward -40 give 60; forward 40 and backward -100 give 100.
    return A > B ? A - B : std::max(A, B);
}
