// Writer of OSLO lens files.
#include <algorithm>
#include <string>
#include <vector>

#include "base/FormatReal.h"
#include "base/SameText.h"
#include "base/TextHelpers.h"
#include "core/DsgDataObj.h"
#include "core/formats/CodeScanner.h"
#include "core/formats/ExportNotes.h"
#include "core/formats/FiniteValues.h"
#include "core/formats/ForeignReader.h"
#include "core/formats/ForeignWriter.h"
#include "core/formats/FormatTexts.h"
#include "core/formats/OsloFile.h"
#include "core/formats/ZemaxFormat.h"

// Entries are looked up by their Unit, so the order of the rows matters only for the first:
// UnitWord falls back on it, and millimetres have to stay there.
const TOsloUnit OsloUnits[4] = {
    {"1.0", unitMillimetre}, {"10.0", unitCentimetre}, {"25.4", unitInch}, {"1000", unitMetre}};

namespace {

// A double-quote character inside the text would end it on reading.
std::string Quoted(const std::string& text)
{
    std::string inner = OneLineText(text);
    // The change is one way: a title such as 4" lens goes out as 4' lens and reads back like that.
    std::replace(inner.begin(), inner.end(), '"', '\'');
    return "\"" + inner + "\"";
}

// LenText drives the writer: General once for the header, then Surface for each index in rising
// order, because a surface is placed by its position among the NXT lines. Everything is appended
// to Out, which takes both the lines and the notes on what is changed or left out.
class TLenWriter {
public:
    explicit TLenWriter(const TDsgDataObj& d) : d_(d), unit_(MillimetresPerUnit(d.LensUnit)) {}

    TExportText Out{"OSLO", "// "};

    void General();
    void Surface(int index);

private:
    void Line(std::string text) { Out.Line(std::move(text)); }
    // A length in the file's lens unit; in millimetres in the usual form.
    std::string Length(double mm) const { return unit_ == 1 ? FormatFullReal(12, 8, mm) : ScaledReal(mm, unit_); }
    std::string UnitWord() const;
    std::string ObjectDistance() const;
    void Aperture();
    void Fields();
    void Wavelengths();
    void Asphere(const TSurfDataObj& s);

    const TDsgDataObj& d_;
    double unit_;  // millimetres per lens unit
};

std::string TLenWriter::UnitWord() const
{
    for (const TOsloUnit& u : OsloUnits)
        if (u.Unit == d_.LensUnit) return u.Word;
    return OsloUnits[0].Word;  // a unit the program does not know: millimetres, as MillimetresPerUnit takes it
}

// An object at infinity reads back from 1e10 on, in any unit.
std::string TLenWriter::ObjectDistance() const
{
    if (unit_ == 1) return ObjectDistanceText(d_);
    if (!ObjectAtInfinity(d_)) return Length(d_.Surfaces.GetItem(0)->Thickness);
    // Dividing by the unit and rounding to text can land just below the limit. The text is
    // therefore parsed and multiplied back, and used only if it still reaches InfiniteThickness;
    // otherwise the text of the millimetre case is written.
    const std::string scaled = ScaledReal(InfiniteThickness, unit_);
    return StrToDouble(scaled) * unit_ >= InfiniteThickness ? scaled : ObjectDistanceText(d_);
}

void TLenWriter::General()
{
    Line("// OSLO 6.3");
    Line("LEN NEW " + Quoted(d_.Title));
    // Blank notes too: they keep the lines of the note text where they were.
    for (size_t i = 0; i < d_.Notes.size(); ++i) Line("SNO" + std::to_string(i + 1) + " " + Quoted(d_.Notes[i]));
    Line("UNI " + UnitWord());
    Aperture();
    Fields();
    Line("DES " + Quoted(d_.Designer));
    Wavelengths();
}

// The entrance beam radius, which the reader doubles and scales by the unit.
void TLenWriter::Aperture()
{
    // ApertureValue is a diameter only for apertureEPD. For the other kinds it holds another
    // quantity, so the beam size has to come from EPD.
    const double epd = d_.ApertureKind == apertureEPD ? d_.ApertureValue : d_.EPD;
    const double unit = unit_;
    // The two functions are the way to the file and the way back. For 50.8 mm in an inch file the
    // first gives 50.8 / 2 / 25.4 = 1 and the second 2 * 1 * 25.4 = 50.8.
    Line("EBR " + ReversibleReal(epd, [unit](double e) { return e / 2 / unit; }, [unit](double v) { return 2 * v * unit; }));
    if (d_.ApertureKind == apertureFNumber)
        Out.Note("The F-number " + FormatExactReal(d_.ApertureValue) + " is written as the entrance beam radius");
    if (d_.ApertureKind == apertureNA)
        Out.Note("The object-space NA " + FormatExactReal(d_.ApertureValue) + " is written as the entrance beam radius");
}

// The largest field only: an object height is a height, not an angle.
void TLenWriter::Fields()
{
    const double y = d_.Fields.GetMaxYField();
    const bool heights = d_.FieldType == fieldObjectHeight;
    Line(heights ? "OBH " + ScaledReal(y, unit_) : "ANG " + FormatExactReal(y));
    if (TracedFieldType(d_) == fieldImageHeight) Out.Note("The fields are image heights and are written as field angles");
    const int n = d_.Fields.Count();
    // Item 0 is fetched only when there is exactly one field, so an empty list is not indexed. A
    // single used field with X of 0 and weight 1 is fully told by its Y value and needs no note.
    const TFLDDataObj* only = n == 1 ? d_.Fields.GetItem(0) : nullptr;
    if (n > 1 || (only && (only->XField != 0 || only->Weight != 1 || !only->Used)))
        Out.Note("Only the largest Y field value " + FormatExactReal(y) + " is written of the " + std::to_string(n) +
                 (n == 1 ? " field" : " fields"));
}

// OSLO's wavelength 1 is the primary one.
void TLenWriter::Wavelengths()
{
    const int primary = d_.GetPrimaryWLIndex();
    std::vector<int> order;
    // Without the count check an empty list would still put one index into the order, and the loop
    // below would fetch a wavelength that is not there. With three wavelengths and primary index 1
    // the order is 1, 0, 2.
    if (d_.Wavelengths.Count() > 0) order.push_back(primary);
    for (int i = 0; i < d_.Wavelengths.Count(); ++i)
        if (i != primary) order.push_back(i);
    std::string wv = "WV ", ww = "WW ";
    for (const int i : order) {
        wv += FormatExactReal(d_.Wavelengths.GetItem(i)->Value) + " ";
        ww += FormatExactReal(d_.Wavelengths.GetItem(i)->Weight) + " ";
    }
    Line(wv);
    Line(ww);
    if (primary != 0) Out.Note("Wavelength " + std::to_string(primary + 1) + " is the primary and is written first");
    NoteUnusedWavelengths(Out, d_);
}

void TLenWriter::Asphere(const TSurfDataObj& s)
{
    static const char* const Letters[OsloAsphereCoefficients] = {"AD ", "AE ", "AF ", "AG "};
    for (int i = 0; i < OsloAsphereCoefficients; ++i) {
        const int k = OsloFirstAsphereParameter + i;
        const double v = s.GetPrm(k);
        // The surface type is fixed to the even asphere because this method also runs for lower
        // types, whose scale would be another one. The reader multiplies by this factor, so the
        // writer divides: with k = 2 and centimetres it is 10^-3, and 1e-6 is written as 1e-3.
        const double scale = ZemaxParameterScale(surfEvenAsphere, k, unit_);
        if (v != 0) Line(Letters[i] + (scale == 1 ? FormatFullScientific(v) : ScaledReal(v, scale)));
    }
}

void TLenWriter::Surface(int index)
{
    const TSurfDataObj& s = *d_.Surfaces.GetItem(index);
    // Surface 0 is the one already open in a new lens, so only the later ones start with NXT.
    Line(index == 0 ? "// SURF 0" : "NXT // SUR " + std::to_string(index));
    if (s.Stop) Line("AST");
    // The mirror test has to come first, since the mirror name is a glass name too and would
    // otherwise go out as GLA.
    if (SameText(s.Glass, MirrorGlass))
        Line("RFH");
    else if (!s.Glass.empty())
        Line("GLA " + FileWord(s.Glass));
    else
        Line("AIR");
    Line("RD " + Length(s.Radius));
    Line("TH " + (index == 0 ? ObjectDistance() : Length(s.Thickness)));
    Line("AP " + Length(s.SemiDiameter));
    Line("CC " + FormatFullReal(12, 8, s.Conic));
    if (!OneLineText(s.Comment).empty()) Line("NOT " + Quoted(s.Comment));
    // The coefficients of other surface types would read back as those of
    // an even asphere.
    if (s.SurfaceType <= surfEvenAsphere) Asphere(s);
    NoteSphereFallback(Out, s, index);
    NoteAsphereTerms(Out, s, index, OsloFirstAsphereParameter, OsloFirstAsphereParameter + OsloAsphereCoefficients - 1);
    NoteAperture(Out, s, index);
    NoteSolves(Out, s, index, false);
    NoteModelGlass(Out, s, index);
}

TExportText LenText(const TDsgDataObj& design)
{
    // Declared ahead of d and w, because d may refer to a design that this pointer owns and w
    // keeps a reference to d until the last line is written.
    std::unique_ptr<TDsgDataObj> finite;
    const TDsgDataObj& d = WithFiniteValues(design, finite);
    TLenWriter w(d);
    w.General();
    for (int s = 0; s < d.Surfaces.Count(); ++s) w.Surface(s);
    // END takes the index of the last surface, not the count: five surfaces, 0 to 4, give END 4.
    w.Out.Line("END " + std::to_string(d.Surfaces.Count() - 1));
    w.Out.Line("DLRS 3");
    w.Out.Line("DLAS On");
    AddExportTrailer(w.Out.Lines, "// ", "Exported from", d);
    // Out is a member of a local object, so it would be copied without the move.
    return std::move(w.Out);
}

}  // namespace

void GetLenText(const TDsgDataObj& design, std::string& text) { text = LenText(design).Text(); }

void SaveLen(const TDsgDataObj& d, const std::string& fileName) { LenText(d).Save(fileName); }
