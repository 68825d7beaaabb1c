// Reader of the earlier native design format ("VERS 0"): surface types by
// words, parameters as PRM1..PRM8, fields as FLDX/FLDY, wavelengths in
// nanometres, and the thickness and glass of a gap stored on the surface
// behind it.
#include <filesystem>

#include "base/TextHelpers.h"
#include "core/DsgDataObj.h"
#include "core/formats/DesignAfterRead.h"
#include "core/formats/DsgFile.h"
#include "core/formats/DsgReaderBase.h"
#include "core/formats/FormatTexts.h"

namespace {

// Read drives the whole reading: Scan holds the lines, ReadStatements looks each keyword up in
// Statements, and the handler takes its values from the scan and stores them in Design or in the
// surface that SURF opened. Several handlers depend on what came before them, such as PRM1 on TYPE
// and RADI, and FLDY on FLDX. Thickness and glass are stored here as the file gives them;
// MoveGapsToFrontSurfaces shifts them once all lines are read.
class TOldDsgReader : public TDsgReaderBase {
public:
    using TDsgReaderBase::TDsgReaderBase;

    void Read(std::vector<std::string> lines)
    {
        Scan.Start(std::move(lines));
        ReadStatements(*this, Statements);
        // No statement of the table ends a surface block, so the last one is closed here, before
        // the values are checked.
        CloseSurface();
        CheckReadValues(Design.ReadLog);
        InsertReadLogHeader(Design, FileName);
    }

private:
    static const std::vector<TStatement<TOldDsgReader>> Statements;

    // MXFY uses this count as an index: after FLDX and FLDY with three values each, MXFX appends
    // the field with index 3 and MXFY fills the Y of that same field. It is 0 until a FLDY is
    // read.
    size_t fieldsWithY_ = 0;  // fields of the last FLDY statement

    void Version() { Design.Version = Scan.ReadStatementText(); }
    void Note() { Design.Notes.push_back(Scan.ReadFreeText()); }
    void Unit();
    void EntrancePupil()
    {
        Design.ApertureKind = 0;
        Design.ApertureValue = Design.EPD = Real();
    }
    void FNumberValue()
    {
        Design.ApertureKind = 1;
        Design.ApertureValue = Design.FNumber = Real();
    }
    void FocalLength() { Design.EFL = Real(); }
    void MaxFieldX() { AddField(Real()); }
    void MaxFieldY() { Design.Fields.GetItem(static_cast<int>(fieldsWithY_))->YField = Real(); }
    void FieldsX();
    void FieldsY();
    void Wavelengths();
    void Type();
    void Height() { Surface().SemiDiameter = Real(); }
    void RadiusValue() { Surface().Radius = Real(); }
    void Eccentricity();
    void Parameter();
    void Distance() { Surface().Thickness = Real(); }
    void Placement();
    void GlassName() { SetGlassName(Word()); }

    void AddField(double x);
};

void TOldDsgReader::Unit()
{
    // Indexed by LensUnit, so the order must follow the numbers UnitFromName returns.
    static const double MillimetresPerUnit[] = {1000, 10, 1, 25.4};
    Design.LensUnit = static_cast<uint8_t>(UnitFromName(Word()));
    Design.UnitFactor = MillimetresPerUnit[Design.LensUnit];
}

// Only X is set; Y keeps its default until FLDY or MXFY fills it in.
void TOldDsgReader::AddField(double x)
{
    auto f = std::make_unique<TFLDDataObj>();
    f->ID = NewFieldID();
    f->XField = x;
    Design.Fields.Add(std::move(f));
}

void TOldDsgReader::FieldsX()
{
    while (Scan.HasMoreTokens()) AddField(Real());
}

void TOldDsgReader::FieldsY()
{
    // FLDY creates no fields but fills those already there from the first on, so FLDX has to come
    // earlier: "FLDX 0 0" and "FLDY 0 7" give the fields (0, 0) and (0, 7).
    size_t i = 0;
    while (Scan.HasMoreTokens()) Design.Fields.GetItem(static_cast<int>(i++))->YField = Real();
    fieldsWithY_ = i;
}

void TOldDsgReader::Wavelengths()
{
    while (Scan.HasMoreTokens()) {
        auto w = std::make_unique<TWLDataObj>();
        w->ID = NewWavelengthID();
        // For example 587.6 becomes 0.5876, in micrometres.
        w->Value = Real() / 1000;  // the file gives nanometres
        Design.Wavelengths.Add(std::move(w));
    }
}

void TOldDsgReader::Type()
{
    const std::string word = Word();
    Surface().SurfaceType = TSurfDataObj::TypeFromOldName(word);
    // The stop has no statement of its own: the type word STOPSURF marks it, and any other word
    // clears the mark.
    Surface().Stop = word == "STOPSURF";
}

void TOldDsgReader::Eccentricity()
{
    const double v = Real();
    // ECCN 1 gives the conic -1. A zero is skipped because negating it would store a negative
    // zero.
    if (v != 0) Surface().Conic = -v;
}

void TOldDsgReader::Parameter()
{
    // The fourth character is the parameter number, "PRM3" gives 3; the table lists only 1 to 8.
    const int k = Keyword[3] - '0';
    TSurfDataObj& s = Surface();
    const double v = Real();
    // Parameters 2 to 8 are stored as they are. What PRM1 means depends on the surface type, so
    // TYPE must be read before it; for a type other than 1, 2 or 3 its value is read and dropped.
    if (k > 1) {
        s.SetPrm(k, v);
    } else if (s.SurfaceType == 1 || s.SurfaceType == 2) {
        s.SetPrm(1, v);
    } else if (s.SurfaceType == 3) {
        // The radius read so far becomes the first toroid radius and PRM1 the second, so RADI must
        // precede PRM1.
        s.ToroidRadius1 = s.Radius;
        s.ToroidRadius2 = v;
        s.SetPrm(1, v);
    }
}

void TOldDsgReader::Placement()
{
    TSurfDataObj& s = Surface();
    // The order matters: three decentres, then three tilts, each as X, Y, Z. "TLTY" gives 3 + 1 =
    // 4, which is TiltY; "DCNZ" gives 0 + 2, which is DecenterZ.
    double* values[] = {&s.DecenterX, &s.DecenterY, &s.DecenterZ, &s.TiltX, &s.TiltY, &s.TiltZ};
    const int axis = Keyword.back() - 'X';
    *values[(Keyword[0] == 'T' ? 3 : 0) + axis] = Real();
}

using R = TOldDsgReader;
// Rows without a handler name known keywords whose content is not used. PRM1 to PRM8 share one
// handler, as do the DCN and TLT rows; these handlers work out their target from the letters of
// Keyword, so the spelling of those rows is part of the logic.
const std::vector<TDsgReaderBase::TStatement<R>> R::Statements = {
    {"REM", nullptr, false},
    {"//", nullptr, false},
    {"!", nullptr, false},
    {"VERS", &R::Version, false},
    {"FILE", nullptr, false},
    {"GCAT", nullptr, false},
    {"TITL", &R::Title, false},
    {"NOTE", &R::Note, false},
    {"DSGR", &R::DesignerText, false},
    {"UNIT", &R::Unit, false},
    {"ENPD", &R::EntrancePupil, false},
    {"FNUM", &R::FNumberValue, false},
    {"FOCL", &R::FocalLength, false},
    {"FLDT", &R::FieldTypeValue, false},
    {"MXFX", &R::MaxFieldX, false},
    {"MXFY", &R::MaxFieldY, false},
    {"FLDX", &R::FieldsX, false},
    {"FLDY", &R::FieldsY, false},
    {"WLNT", &R::Wavelengths, false},
    {"WLNP", &R::PrimaryWavelength, false},
    {"SURF", &R::OpenSurface, false},
    {"TYPE", &R::Type, true},
    {"COMM", &R::Comment, true},
    {"HIGH", &R::Height, true},
    {"RADI", &R::RadiusValue, true},
    {"ECCN", &R::Eccentricity, true},
    {"PRM1", &R::Parameter, true},
    {"PRM2", &R::Parameter, true},
    {"PRM3", &R::Parameter, true},
    {"PRM4", &R::Parameter, true},
    {"PRM5", &R::Parameter, true},
    {"PRM6", &R::Parameter, true},
    {"PRM7", &R::Parameter, true},
    {"PRM8", &R::Parameter, true},
    {"DISZ", &R::Distance, true},
    {"DCNX", &R::Placement, true},
    {"DCNY", &R::Placement, true},
    {"DCNZ", &R::Placement, true},
    {"TLTX", &R::Placement, true},
    {"TLTY", &R::Placement, true},
    {"TLTZ", &R::Placement, true},
    {"GLAS", &R::GlassName, true},
    {"DSCR", &R::DescriptionLine, false},
};

// The old files keep a gap's thickness and glass on the surface behind it;
// the model keeps them on the surface in front, behind a new object surface.
// A file without surface blocks stays without surfaces (an object surface
// alone is no system).
void MoveGapsToFrontSurfaces(TDsgDataObj& d)
{
    TSurfaceObj& surfaces = d.Surfaces;
    const int n = surfaces.Count();
    if (n == 0) return;
    // Going forward, each surface copies from the next one before that one is overwritten:
    // thicknesses 4, 5, 3 become 5, 3, 0. The first surface's own gap, here 4, is not kept.
    for (int i = 0; i < n; ++i) {
        TSurfDataObj& s = *surfaces.GetItem(i);
        if (i + 1 < n) {
            s.Thickness = surfaces.GetItem(i + 1)->Thickness;
            s.Glass = surfaces.GetItem(i + 1)->Glass;
        } else {
            s.Thickness = 0;
            s.Glass.clear();
        }
    }
    auto object = std::make_unique<TSurfDataObj>();
    object->Thickness = 1e-10;
    surfaces.Insert(0, std::move(object));
    // The insertion moves every surface back by one, so the numbers are set again afterwards.
    surfaces.Renumber();
}

void ReadOldDsgLines(TDsgDataObj& d, const std::string& fileName, std::vector<std::string> lines)
{
    TOldDsgReader reader(d, fileName);
    reader.Read(std::move(lines));
    MoveGapsToFrontSurfaces(d);
}

}  // namespace

void ReadOldDsg(TDsgDataObj& d, const std::string& fileName)
{
    // Both failing cases return before Clear, so the design then stays as it was.
    if (!std::filesystem::is_regular_file(fileName)) return;
    std::vector<std::string> lines;
    if (!LoadTextLines(fileName, lines)) return;
    d.Clear();
    d.FileName = d.StoredFileName = FileNameOnly(fileName);
    ReadOldDsgLines(d, fileName, std::move(lines));
    CompleteDesignAfterRead(d, true);  // the old files name no catalog: the default one
    // Set last, after the design has been completed.
    d.Valid = 1;
}

// Unlike ReadOldDsg, this looks for no file, sets no file name from fileName and does not run
// CompleteDesignAfterRead; fileName goes to the reader, which uses it for the log header.
void ReadOldDsgText(TDsgDataObj& d, const std::string& fileName, const std::string& text)
{
    d.Clear();
    ReadOldDsgLines(d, fileName, SplitTextLines(text));
    d.Valid = 1;
}
