// Reader of OSLO lens files.
#include <cmath>

#include "base/FormatReal.h"
#include "base/SameText.h"
#include "base/TextHelpers.h"
#include "core/DsgDataObj.h"
#include "core/formats/DesignAfterRead.h"
#include "core/formats/ForeignReader.h"
#include "core/formats/OsloFile.h"
#include "core/formats/ZemaxFormat.h"

namespace {

// The text between the first two double-quote characters, or the whole
// text when it holds no quoted part.
std::string QuotedPart(const std::string& text)
{
    const size_t open = text.find('"');
    // Without an opening quote the search for the closing one is skipped; a single quote finds no
    // partner, so that text also comes back whole. An empty pair of quotes gives an empty text.
    const size_t close = open == std::string::npos ? open : text.find('"', open + 1);
    if (close == std::string::npos) return text;
    return text.substr(open + 1, close - open - 1);
}

// Lengths are turned into millimetres as each statement is read, by the unit factor valid at that
// moment. Nothing is rescaled later, so UNI has to come before the lengths it applies to.
class TLenReader : public TForeignReader {
public:
    using TForeignReader::TForeignReader;

    void Read(std::vector<std::string> lines);

private:
    using S = TForeignStatement<TLenReader>;
    static const std::vector<S>& Table();

    double Unit() const { return Design.UnitFactor; }

    void Comment() { Design.ReadLog.push_back("-----> Comment " + Scan.ReadUnknownStatementText()); }
    void Lens();
    void Sno() { Design.Notes.push_back(QuotedPart(RestOfLine())); }
    void Des() { Design.Designer = QuotedPart(RestOfLine()); }
    void Ebr();
    void Uni();
    void Ang();
    void Obh();
    void Wv() { AddWavelengths(Reals()); }
    void Ww() { SetWavelengthWeights(Reals()); }
    void Nxt() { OpenSurface(); }
    void End();
    void Not() { Surface().Comment = QuotedPart(RestOfLine()); }
    void Ast() { Surface().Stop = 1; }
    void Ap() { Surface().SemiDiameter = Real() * Unit(); }
    // CV gives the curvature and RD the radius itself; both set the same member, so the later
    // statement wins.
    void Cv() { Surface().Radius = RadiusOfCurvature(Real(), Unit()); }
    void Rd() { Surface().Radius = Real() * Unit(); }
    void Cc() { Surface().Conic = Real(); }
    void Asphere();
    void Th() { Surface().Thickness = Real() * Unit(); }
    void Gla() { SetGlassName(Word()); }
    void Mirror() { Surface().Glass = MirrorGlass; }
};

const std::vector<TLenReader::S>& TLenReader::Table()
{
    // AD to AG share one handler, which finds the parameter from the second letter of the keyword.
    // RFH and RFL both make the surface a mirror.
    static const std::vector<S> table = {
        {"//", &TLenReader::Comment},     {"LEN", &TLenReader::Lens},        {"LENS", &TLenReader::Lens},
        {"SNO", &TLenReader::Sno, false, true}, {"DES", &TLenReader::Des}, {"EBR", &TLenReader::Ebr},
        {"UNI", &TLenReader::Uni},         {"ANG", &TLenReader::Ang},         {"OBH", &TLenReader::Obh},         {"WV", &TLenReader::Wv},
        {"WW", &TLenReader::Ww},           {"NXT", &TLenReader::Nxt},   {"END", &TLenReader::End, true},
        {"NOT", &TLenReader::Not, true},   {"AST", &TLenReader::Ast, true},   {"AP", &TLenReader::Ap, true},
        {"CV", &TLenReader::Cv, true},     {"RD", &TLenReader::Rd, true},     {"CC", &TLenReader::Cc, true},
        {"AD", &TLenReader::Asphere, true}, {"AE", &TLenReader::Asphere, true},
        {"AF", &TLenReader::Asphere, true}, {"AG", &TLenReader::Asphere, true},
        {"TH", &TLenReader::Th, true},     {"GLA", &TLenReader::Gla, true},   {"RFH", &TLenReader::Mirror, true},
        {"RFL", &TLenReader::Mirror, true},
    };
    return table;
}

void TLenReader::Lens()
{
    // The title is taken only when the word NEW follows: LEN NEW "Triplet" gives Triplet.
    if (More() && Word() == "NEW") Design.Title = QuotedPart(RestOfLine());
}

void TLenReader::Ebr()
{
    Design.ApertureKind = apertureEPD;
    // EBR is a beam radius, hence the 2: EBR 5 with 10 millimetres per unit gives a pupil diameter
    // of 100.
    Design.ApertureValue = Design.EPD = 2 * Real() * Unit();
}

void TLenReader::Uni()
{
    const std::string word = Word();
    Design.UnitFactor = StrToDouble(word);
    // The words are compared as text, so the spelling has to match the table. Another positive
    // number still sets the factor but leaves LensUnit as it was.
    for (const TOsloUnit& u : OsloUnits)
        if (word == u.Word) Design.LensUnit = u.Unit;
    // A word that is no number ("UNI mm") would make every length 0.
    if (!IsNumericVariant(word) || !std::isfinite(Design.UnitFactor) || !(Design.UnitFactor > 0)) {
        Warn("Lens unit " + word + " is not known; millimetres are used");
        Design.UnitFactor = 1;
        Design.LensUnit = unitMillimetre;
    }
}

// "END n" closes the last surface, n = the number of surfaces - 1; the
// writer's "END -1" of a design without surfaces closes none (the first
// surface is open before anything is read).
void TLenReader::End()
{
    // An END without a number counts as 0 and closes the surface. A count of 0 means that only the
    // surface opened at the start exists, not yet in the list.
    if (IntegerOr(0) < 0 && Design.Surfaces.Count() == 0)
        DiscardSurface();
    else
        CloseSurface();
}

// The object height of the largest field.
void TLenReader::Obh()
{
    // Ang appends the field with the bare number, so the last item is the new one. The unit factor
    // is applied only here because an angle has no length unit.
    Ang();
    Design.FieldType = fieldObjectHeight;
    TFLDDataObj& f = *Design.Fields.GetItem(Design.Fields.Count() - 1);
    f.YField *= Unit();
}

void TLenReader::Ang()
{
    auto f = std::make_unique<TFLDDataObj>();
    f->ID = NewFieldID();
    f->YField = Real();
    Design.Fields.Add(std::move(f));
}

void TLenReader::Asphere()
{
    // AD .. AG: the coefficients of r^4 .. r^10.
    const int k = OsloFirstAsphereParameter + (Keyword[1] - 'D');
    const double v = Real();
    TSurfDataObj& s = Surface();
    // The scale depends on k as well as on the unit, since a coefficient of r^4 has the dimension
    // 1/length^3 and one of r^6 has 1/length^5.
    s.SetPrm(k, v * ZemaxParameterScale(surfEvenAsphere, k, Unit()));
    // A zero coefficient does not change the type, so a sphere listed with "AD 0" stays a sphere.
    if (v != 0) s.SurfaceType = surfEvenAsphere;
}

void TLenReader::Read(std::vector<std::string> lines)
{
    OpenSurface();  // surface 0 has no "NXT" in front of it
    ReadLines(*this, std::move(lines), Table());
    // OSLO's wavelength 1 is the primary one.
    if (Design.Wavelengths.Count() > 0) Design.PrimaryWL = 1;
    CheckValues();
    // The glasses are loaded before the log is finished and the design completed; Valid is set
    // after all of that.
    LoadGlasses({});
    FinishReadLog();
    CompleteDesignAfterRead(Design, true, true);
    Design.Valid = 1;
}

}  // namespace

void ReadLen(TDsgDataObj& design, const std::string& fileName)
{
    std::vector<std::string> lines;
    // The empty text makes the lines come from the file.
    if (StartDesignRead(design, fileName, "", lines)) TLenReader(design, fileName).Read(std::move(lines));
}
