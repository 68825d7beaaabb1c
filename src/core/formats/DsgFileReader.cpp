// Reader of the native design file.
#include <array>
#include <filesystem>

#include "base/Exceptions.h"
#include "base/FormatReal.h"
#include "base/IniValues.h"
#include "base/TextHelpers.h"
#include "core/DsgDataObj.h"
#include "core/formats/DesignAfterRead.h"
#include "core/formats/DsgFile.h"
#include "core/formats/DsgReaderBase.h"
#include "core/formats/FormatTexts.h"
#include "core/formats/GlassCatalogFile.h"
#include "core/formats/SolveTail.h"

namespace {

// Fills one design from the lines of a file or a catalog block. ReadStatements is driven by the
// Statements table, and the handlers take their values in file order from the shared Scan, so the
// order of the reads in a handler is the order of the tokens in the statement. Surface handlers
// write to Surface(), general ones straight to Design.
class TDsgReader : public TDsgReaderBase {
public:
    using TDsgReaderBase::TDsgReaderBase;

    // Set by Version for "VERS 0"; ReadDsg then hands the same source to the reader of the earlier
    // format.
    bool OldFormat = false;

    void Read(std::vector<std::string> lines)
    {
        Scan.Start(std::move(lines));
        ReadStatements(*this, Statements);
        // The design is read again from the start in this case, so nothing is closed or checked
        // here.
        if (OldFormat) return;
        // The writer puts no SEND behind its surfaces, so the end of the lines has to close the
        // last one.
        CloseSurface();
        CheckReadValues(Design.ReadLog);
    }

private:
    static const std::vector<TStatement<TDsgReader>> Statements;

    void Version();
    void Catalog();
    void Note();
    void GlassCatalogs();
    void Unit() { Design.LensUnit = static_cast<uint8_t>(UnitFromName(Word())); }
    void Aperture();
    template <class Record, size_t N>
    void ReadRecords(TDataList<Record>& list, const std::array<double Record::*, N>& reals);
    void FieldValues();
    void WavelengthValues();
    void Type() { Surface().SurfaceType = TSurfDataObj::TypeFromName(Word()); }
    void StopSurface() { Surface().Stop = 1; }
    void Plot();
    void ApertureOfSurface();
    void UserPoint();
    void Height();
    void RadiusValue();
    void Curvature();
    void ConicValue();
    void Eccentricity();
    void Parameter();
    void Distance();
    void Decenter();
    void Tilt();
    void GlassName();

    // A length or the word INFINITY.
    bool ReadLengthOrInfinity(double& value);
};

void TDsgReader::Version()
{
    Design.Version = Scan.ReadStatementText();
    // "VERS 0" ends the statement loop at once; "VERS 1" goes on.
    if (IniTextToInt(Trim(Design.Version)) == 0) {
        OldFormat = true;
        Stop();
    }
}

void TDsgReader::Catalog()
{
    Design.StockNumber = Trim(Scan.ReadName(smWord));
    Design.LensFocalLength = Real();
    Design.LensDiameter = Real();
    Design.ElementCount = Integer();
    // The writer quotes a keyword that plain words would not bring back exactly. Bare words are
    // joined by single blanks and the last blank is trimmed.
    if (Scan.NextIsQuotedText()) {
        Design.Keyword = Scan.ReadFreeText();
    } else {
        std::string keyword;
        while (Scan.HasMoreTokens()) keyword += Word() + " ";
        Design.Keyword = Trim(keyword);
    }
    // For a catalog block, fileName is the catalog, so every design in it carries the catalog's
    // file name.
    Design.CatalogName = FileNameOnly(FileName);
}

// "NOTE n text": the line number only orders the lines in the file. A
// quoted note is the line as it was; a bare one loses the blank behind
// each word.
void TDsgReader::Note()
{
    // Skips the line number. A note whose quoted text follows the keyword directly has no number,
    // and its text must not be consumed here.
    if (!Scan.NextIsQuotedText() && Scan.HasMoreTokens()) Scan.ReadToken(smKeepCase);
    const bool quoted = Scan.NextIsQuotedText();
    const std::string text = Scan.ReadFreeText();
    Design.Notes.push_back(quoted ? text : Trim(text));
}

// Catalog names are file names: their letter case is kept, and a name with
// a folder part is refused, so a design file cannot name files elsewhere.
void TDsgReader::GlassCatalogs()
{
    while (Scan.HasMoreTokens()) {
        const std::string name = Scan.ReadName(smKeepCase);
        if (IsBareFileName(name))
            Design.GlassSet.Catalogs.push_back(name);
        else
            Design.ReadLog.push_back("[GCAT] " + name);
    }
}

void TDsgReader::Aperture()
{
    // One handler serves three keywords: ENPD is kind 0, IMFN kind 1 and OBNA kind 2, the same
    // numbers the writer uses to pick the word. The first two also fill the field of their own
    // quantity.
    Design.ApertureValue = Real();
    if (Keyword == "ENPD") {
        Design.ApertureKind = 0;
        Design.EPD = Design.ApertureValue;
    } else if (Keyword == "IMFN") {
        Design.ApertureKind = 1;
        Design.FNumber = Design.ApertureValue;
    } else {
        Design.ApertureKind = 2;
    }
}

// Groups of "number reals... used colour" while the statement goes on.
template <class Record, size_t N>
void TDsgReader::ReadRecords(TDataList<Record>& list, const std::array<double Record::*, N>& reals)
{
    do {
        auto r = std::make_unique<Record>();
        r->ID = Integer();
        // The array gives the order in the file: X, Y and weight for a field, value and weight for
        // a wavelength.
        for (const auto field : reals) (*r).*field = Real();
        r->Used = Flag();
        r->Color = Colour();
        list.Add(std::move(r));
    } while (Scan.HasMoreTokens());
}

void TDsgReader::FieldValues()
{
    ReadRecords(Design.Fields, std::array{&TFLDDataObj::XField, &TFLDDataObj::YField, &TFLDDataObj::Weight});
}

void TDsgReader::WavelengthValues()
{
    ReadRecords(Design.Wavelengths, std::array{&TWLDataObj::Value, &TWLDataObj::Weight});
}

void TDsgReader::Plot()
{
    TSurfDataObj& s = Surface();
    s.Color = Colour();
    s.HideSurface = Flag();
    s.HideRays = Flag();
}

void TDsgReader::ApertureOfSurface()
{
    TSurfDataObj& s = Surface();
    s.ApertureType = static_cast<uint8_t>(Integer());
    s.AperPrm1 = Real();
    s.AperPrm2 = Real();
    s.AperPrm3 = Real();
    s.AperPrm4 = Real();
}

// A quoted point is the text as it was; a bare one loses its "UAXY" words
// and the blanks behind its words.
void TDsgReader::UserPoint()
{
    // Asked before the read, which moves the scanner past the quote.
    const bool quoted = Scan.NextIsQuotedText();
    const std::string text = Scan.ReadFreeText();
    Surface().UserAperture.push_back(quoted ? text : Trim(ReplaceAll(text, "UAXY", "")));
}

// Returns false for INFINITY and leaves value untouched; the caller chooses the number that stands
// for it, 0 for a radius and 1e10 for a thickness.
bool TDsgReader::ReadLengthOrInfinity(double& value)
{
    const std::string word = Scan.ReadToken(smWord);
    if (word == "INFINITY") return false;
    value = StrToDouble(word);
    return true;
}

void TDsgReader::Height()
{
    Surface().SemiDiameter = Real();
    ReadSolveTail(Scan, Surface().HeightSolve, TSolveKind::Plain);
}

void TDsgReader::RadiusValue()
{
    double r = 0;
    // A radius of 0 means a plane surface, and the writer turns it back into INFINITY.
    Surface().Radius = ReadLengthOrInfinity(r) ? r : 0;
    ReadSolveTail(Scan, Surface().RadiusSolve, TSolveKind::Plain);
}

// Never written; older files gave the radius in tenths this way.
void TDsgReader::Curvature()
{
    double v = 0;
    // "CURV 250" gives a radius of 25; INFINITY gives 0 as in RadiusValue.
    Surface().Radius = ReadLengthOrInfinity(v) ? v / 10 : 0;
    ReadSolveTail(Scan, Surface().RadiusSolve, TSolveKind::Plain);
}

void TDsgReader::ConicValue()
{
    Surface().Conic = Real();
    ReadSolveTail(Scan, Surface().ConicSolve, TSolveKind::Plain);
}

void TDsgReader::Eccentricity()
{
    // The same field as CONI with the sign turned: "ECCN 1" stores a conic of -1.
    Surface().Conic = -Real();
    ReadSolveTail(Scan, Surface().ConicSolve, TSolveKind::Plain);
}

// A parameter number outside 1..8 has no place in the surface and is logged.
void TDsgReader::Parameter()
{
    const int32_t k = Integer();
    // Tested before the surface is touched, because k also indexes PrmSolve below.
    if (k < 1 || k > 8) {
        LogStatement(Keyword + " " + std::to_string(k));
        return;
    }
    TSurfDataObj& s = Surface();
    const double v = Real();
    s.SetPrm(k, v);
    // For surface type 3 the first parameter is the second toroid radius, and the first one is
    // copied from Radius. TYPE and RADI must therefore come before PRMT in the block, as the
    // writer puts them.
    if (k == 1 && s.SurfaceType == 3) {
        s.ToroidRadius1 = s.Radius;
        s.ToroidRadius2 = v;
    }
    ReadSolveTail(Scan, s.PrmSolve[k], TSolveKind::Param);
}

void TDsgReader::Distance()
{
    double t = 0;
    // The writer gives INFINITY for a thickness of 1e10 or more, so the value survives a save and
    // a read.
    Surface().Thickness = ReadLengthOrInfinity(t) ? t : 1e10;
    ReadSolveTail(Scan, Surface().ThicknessSolve, TSolveKind::Thickness);
}

// The last letter of the keyword as an index: DCNX gives 0, DCNY 1 and TLTZ 2. It relies on the
// table sending only keywords that end in X, Y or Z.
int AxisOf(const std::string& keyword) { return keyword.back() - 'X'; }

void TDsgReader::Decenter()
{
    TSurfDataObj& s = Surface();
    double* values[] = {&s.DecenterX, &s.DecenterY, &s.DecenterZ};
    const int axis = AxisOf(Keyword);
    *values[axis] = Real();
    // The solves count from 1 while the axis counts from 0: DCNZ has axis 2, fills DecenterZ and
    // reads its tail into DecenterSolve[3].
    ReadSolveTail(Scan, s.DecenterSolve[axis + 1], TSolveKind::Param);
}

void TDsgReader::Tilt()
{
    TSurfDataObj& s = Surface();
    double* values[] = {&s.TiltX, &s.TiltY, &s.TiltZ};
    const int axis = AxisOf(Keyword);
    *values[axis] = Real();
    // Shifted by one as in Decenter: TLTX uses TiltSolve[1].
    ReadSolveTail(Scan, s.TiltSolve[axis + 1], TSolveKind::Param);
}

void TDsgReader::GlassName()
{
    SetGlassName(Scan.ReadName(smWord));
    // The tail can carry the data of a model glass, which the writer puts there as a variable
    // solve.
    ReadSolveTail(Scan, Surface().GlassSolve, TSolveKind::Glass);
}

using R = TDsgReader;
// The flag is true for the statements of a surface block and false for the others. FILE has no
// handler, because ReadDsg takes the stored name from the file being read. A new surface statement
// needs a row here as well as its handler.
const std::vector<TDsgReaderBase::TStatement<R>> R::Statements = {
    {"REM", nullptr, false},
    {"//", nullptr, false},
    {"!", nullptr, false},
    {"VERS", &R::Version, false},
    {"DCAT", &R::Catalog, false},
    {"FILE", nullptr, false},
    {"TITL", &R::Title, false},
    {"NOTE", &R::Note, false},
    {"DSGR", &R::DesignerText, false},
    {"GCAT", &R::GlassCatalogs, false},
    {"UNIT", &R::Unit, false},
    {"ENPD", &R::Aperture, false},
    {"IMFN", &R::Aperture, false},
    {"OBNA", &R::Aperture, false},
    {"FLDT", &R::FieldTypeValue, false},
    {"FLDV", &R::FieldValues, false},
    {"WLNP", &R::PrimaryWavelength, false},
    {"WLNV", &R::WavelengthValues, false},
    {"SURF", &R::OpenSurface, false},
    {"SEND", &R::CloseSurface, false},
    {"TYPE", &R::Type, true},
    {"STOP", &R::StopSurface, true},
    {"COMM", &R::Comment, true},
    {"PLOT", &R::Plot, true},
    {"APER", &R::ApertureOfSurface, true},
    {"UAXY", &R::UserPoint, true},
    {"HIGH", &R::Height, true},
    {"RADI", &R::RadiusValue, true},
    {"CURV", &R::Curvature, true},
    {"CONI", &R::ConicValue, true},
    {"ECCN", &R::Eccentricity, true},
    {"PRMT", &R::Parameter, true},
    {"DIST", &R::Distance, true},
    {"DCNX", &R::Decenter, true},
    {"DCNY", &R::Decenter, true},
    {"DCNZ", &R::Decenter, true},
    {"TLTX", &R::Tilt, true},
    {"TLTY", &R::Tilt, true},
    {"TLTZ", &R::Tilt, true},
    {"GLAS", &R::GlassName, true},
    {"DSCR", &R::DescriptionLine, false},
};

}  // namespace

void ReadDsg(TDsgDataObj& d, const std::string& fileName, const std::string& text)
{
    std::vector<std::string> lines;
    const bool fromFile = text.empty();
    // Leaves before Clear, so a missing file or a folder keeps the present design.
    if (fromFile && !std::filesystem::is_regular_file(fileName)) return;
    d.Clear();
    if (fromFile) {
        // A text leaves the file names as Clear left them; there, fileName only names the catalog.
        d.FileName = d.StoredFileName = FileNameOnly(fileName);
        // A file that is there but cannot be read is an error, not an empty design.
        if (!LoadTextLines(fileName, lines)) throw EInOutError("Cannot open file \"" + fileName + "\"");
    } else {
        lines = SplitTextLines(text);
    }
    TDsgReader reader(d, fileName);
    reader.Read(std::move(lines));
    // Version 0 is left out, since its surfaces are read further below.
    if (!reader.OldFormat && d.Surfaces.Count() == 0)
        d.ReadLog.insert(d.ReadLog.begin(), {"Too old file format! Please edit it manually!", ""});
    InsertReadLogHeader(d, fileName);
    if (reader.OldFormat) {
        // A catalog block must go on as text; reading fileName again would take the whole catalog
        // for one design.
        if (fromFile)
            ReadOldDsg(d, fileName);
        else
            ReadOldDsgText(d, fileName, text);
        return;
    }
    // With false, the colours read from FLDV and WLNV stay; configured colours do not replace
    // them.
    if (fromFile) CompleteDesignAfterRead(d, false);
    d.Valid = 1;
}
