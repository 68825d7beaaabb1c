// Reader of ZEMAX lens files and of the design texts of ZEMAX catalogs.
#include <cmath>
#include <map>

#include "base/FormatReal.h"
#include "base/SameText.h"
#include "base/TextHelpers.h"
#include "core/DsgDataObj.h"
#include "core/formats/DesignAfterRead.h"
#include "core/formats/ForeignReader.h"
#include "core/formats/FormatTexts.h"
#include "core/formats/ZemaxFile.h"
#include "core/formats/ZemaxFormat.h"

namespace {

// Index data a glass statement carries beside the name.
struct TGlassLine {
    // The zeros stand for data the statement did not give; Usable turns them down because Nd has
    // to exceed 1.
    double Nd = 0, Vd = 0, dPgF = 0;
    // Files write 1.5 and 40 where they hold no data for the glass.
    bool Usable() const { return Nd > 1 && std::isfinite(Nd) && std::isfinite(Vd) && !(Nd == 1.5 && Vd == 40); }
};

// Each statement is handled by the member that Table names for its keyword. Most handlers write
// straight into Design or the open surface; lists whose meaning depends on other statements wait
// in the members below until Complete. Glass catalogs and the floating aperture come after that,
// in Read. An object serves one read, as its flags and lists are not reset.
class TZmxReader : public TForeignReader {
public:
    TZmxReader(TDsgDataObj& design, std::string fileName, bool fromText)
        : TForeignReader(design, std::move(fileName)), fromText_(fromText)
    {
    }

    void Read(std::vector<std::string> lines);

private:
    using S = TForeignStatement<TZmxReader>;
    static const std::vector<S>& Table();

    // Lengths are scaled as they are read, so UNIT has to come before the statements that carry
    // them. Field heights are the exception and are scaled in Complete.
    double Unit() const { return Design.UnitFactor; }
    std::vector<TFLDDataObj*> NewFields(size_t n);

    void Dbdt();
    void Mode();
    void Name();
    void Note() { Design.Notes.push_back(TextBehindNumber()); }
    void Gcat();
    void UnitWord();
    void Enpd();
    void Fnum();
    void Obna();
    void Floa();
    void Ftyp();
    void Xfld();
    void Yfld();
    void Fwgt();
    void Wavl() { AddWavelengths(Reals()); }
    void Wwgt() { SetWavelengthWeights(Reals()); }
    void Xfln() { xfln_ = Reals(); }
    void Yfln() { yfln_ = Reals(); }
    void Fwgn() { fwgn_ = Reals(); }
    void Wavm();
    // The flag belongs to one surface; left set, it would suppress the parameters of the next one
    // as well.
    void Surf() { OpenSurface(); unsupportedType_ = false; }
    void Type();
    void StopFlag() { Surface().Stop = 1; }
    void Comm() { Surface().Comment = RestOfLine(); }
    void Diam() { Surface().SemiDiameter = Real() * Unit(); }
    void Curv();
    void Coni() { Surface().Conic = Real(); }
    void Parm();
    void Aperture();
    void Obdc();
    void Udad();
    void Disz();
    void Variable();
    void Glas();

    // What the statements leave to the end of the file.
    void MakeNewFormFields();
    void MakeNewFormWavelengths();
    void Complete();
    bool UseFileGlassData(TSurfDataObj& s, std::string& note) override;
    void FloatingAperture();

    bool fromText_;
    bool unsupportedType_ = false;  // of the open surface
    bool keywordRead_ = false;      // from the catalog data line
    bool floating_ = false;
    // -1 means that the file gave no count, and the lists are then taken whole.
    int32_t fieldCount_ = -1, waveCount_ = -1;  // of the field-type statement
    std::vector<double> xfln_, yfln_, fwgn_;
    // The map sorts by slot, so the wavelengths end up in slot order whatever the order of the
    // statements.
    std::map<int32_t, std::pair<double, double>> wavm_;  // slot: value, weight
    std::vector<std::string> catalogs_;
    std::map<int32_t, TGlassLine> glassLines_;  // by surface ID
};

const std::vector<TZmxReader::S>& TZmxReader::Table()
{
    // The third value marks statements that belong to the surface opened by SURF. Entries with
    // nullptr are known keywords that have no handler. The ten aperture words share one handler,
    // and so do the three variable flags; these tell the cases apart by Keyword.
    static const std::vector<S> table = {
        {"VERS", nullptr},           {"MODE", &TZmxReader::Mode},      {"BLNK", nullptr},
        {"DBDT", &TZmxReader::Dbdt},      {"NAME", &TZmxReader::Name},
        {"NOTE", &TZmxReader::Note}, {"GCAT", &TZmxReader::Gcat},      {"UNIT", &TZmxReader::UnitWord},
        {"ENPD", &TZmxReader::Enpd}, {"FNUM", &TZmxReader::Fnum},      {"OBNA", &TZmxReader::Obna},
        {"FLOA", &TZmxReader::Floa}, {"FTYP", &TZmxReader::Ftyp},      {"XFLD", &TZmxReader::Xfld},
        {"YFLD", &TZmxReader::Yfld}, {"FWGT", &TZmxReader::Fwgt},      {"WAVL", &TZmxReader::Wavl},
        {"WWGT", &TZmxReader::Wwgt}, {"XFLN", &TZmxReader::Xfln},      {"YFLN", &TZmxReader::Yfln},
        {"FWGN", &TZmxReader::Fwgn}, {"WAVM", &TZmxReader::Wavm},      {"PWAV", &TZmxReader::PrimaryWavelength},
        {"SURF", &TZmxReader::Surf}, {"TYPE", &TZmxReader::Type, true}, {"STOP", &TZmxReader::StopFlag, true},
        {"COMM", &TZmxReader::Comm, true}, {"DIAM", &TZmxReader::Diam, true},
        {"CURV", &TZmxReader::Curv, true}, {"CONI", &TZmxReader::Coni, true},
        {"PARM", &TZmxReader::Parm, true}, {"SPAR", nullptr, true},
        {"FLAP", &TZmxReader::Aperture, true}, {"SPID", &TZmxReader::Aperture, true},
        {"CLAP", &TZmxReader::Aperture, true}, {"OBSC", &TZmxReader::Aperture, true},
        {"SQAP", &TZmxReader::Aperture, true}, {"SQOB", &TZmxReader::Aperture, true},
        {"ELAP", &TZmxReader::Aperture, true}, {"ELOB", &TZmxReader::Aperture, true},
        {"USAP", &TZmxReader::Aperture, true}, {"USOB", &TZmxReader::Aperture, true},
        {"OBDC", &TZmxReader::Obdc, true}, {"UDAD", &TZmxReader::Udad, true},
        {"DISZ", &TZmxReader::Disz, true}, {"GLAS", &TZmxReader::Glas, true},
        {"VCUR", &TZmxReader::Variable, true}, {"VCON", &TZmxReader::Variable, true},
        {"VDSZ", &TZmxReader::Variable, true},
    };
    return table;
}

std::vector<TFLDDataObj*> TZmxReader::NewFields(size_t n)
{
    std::vector<TFLDDataObj*> fields;
    for (size_t i = 0; i < n; ++i) {
        auto f = std::make_unique<TFLDDataObj>();
        f->ID = NewFieldID();
        // The plain pointer has to be taken before the move below, which empties f. The design
        // owns the fields; the returned pointers only serve to fill them in.
        fields.push_back(f.get());
        Design.Fields.Add(std::move(f));
    }
    return fields;
}

void TZmxReader::Dbdt()
{
    // The number selects the form of the rest: 0 is followed by stock number, focal length and
    // diameter, 1 by the element count. Values missing at the end of the line leave the design's
    // own in place.
    const int32_t n = Integer();
    Design.CatalogName = FileNameOnly(FileName);
    if (n == 0) {
        if (More()) Design.StockNumber = UpperCase(Word());
        Design.LensFocalLength = RealOr(Design.LensFocalLength);
        Design.LensDiameter = RealOr(Design.LensDiameter);
        // This program's own files go on with the element count and the
        // keyword (the rest of the line, which may be empty).
        if (More()) {
            Design.ElementCount = Integer();
            Design.Keyword = RestOfLine();
            // Set even for an empty keyword, so that Name does not put the title in its place.
            keywordRead_ = true;
        }
    } else if (n == 1) {
        Design.ElementCount = IntegerOr(Design.ElementCount);
    }
}

// Sequential systems only; the file's own "MODE SEQ" needs no word.
void TZmxReader::Mode()
{
    const std::string word = Word();
    if (word != "SEQ") Warn("Mode " + word + " is not supported; the file is read as a sequential system");
}

void TZmxReader::Name()
{
    Design.Title = RestOfLine();
    // In a text read the title doubles as the keyword unless the catalog line has given one. If
    // that line comes later, its keyword overwrites this one.
    if (fromText_ && !keywordRead_) Design.Keyword = Design.Title;
}


void TZmxReader::Gcat()
{
    // Names from several statements add up; they are loaded only when all lines are read.
    for (const std::string& name : Words()) catalogs_.push_back(name);
}

void TZmxReader::UnitWord()
{
    const std::string word = Word();
    Design.LensUnit = static_cast<uint8_t>(UnitFromName(word));
    Design.UnitFactor = MillimetresPerUnit(Design.LensUnit);
    std::string known;
    // The code is turned back into its name to see whether the word was understood: a name that
    // differs from the word means that UnitFromName had to fall back.
    UnitName(Design.LensUnit, known);
    if (known != word) Warn("Lens unit " + word + " is not known; millimetres are used");
}

void TZmxReader::Enpd()
{
    Design.ApertureKind = apertureEPD;
    Design.ApertureValue = Design.EPD = Real() * Unit();
}

void TZmxReader::Fnum()
{
    Design.ApertureKind = apertureFNumber;
    Design.ApertureValue = Design.FNumber = Real();
}

void TZmxReader::Obna()
{
    Design.ApertureKind = apertureNA;
    Design.ApertureValue = Real();
}

void TZmxReader::Floa()
{
    Design.ApertureKind = apertureEPD;
    // The diameter depends on surfaces and indices that are not there yet, so this only leaves a
    // mark for Read.
    floating_ = true;
}

void TZmxReader::Ftyp()
{
    const int32_t type = Integer();
    // Relies on the field type codes being consecutive and equal to the file's numbers.
    if (type >= fieldAngle && type <= fieldImageHeight) {
        Design.FieldType = static_cast<uint8_t>(type);
    } else if (type == 3) {
        Design.FieldType = fieldImageHeight;
        Warn("Field type 3 (real image height) is read as paraxial image height");
    } else {
        Design.FieldType = fieldAngle;
        Warn("Field type " + std::to_string(type) + " is not supported; the field values are read as angles");
    }
    // Newer files go on with the telecentric flag and the numbers of fields
    // and wavelengths that their field and wavelength lists hold.
    if (More() && Integer() != 0) Warn("Telecentric object space is not supported");
    // If the statement ends after the type, both counts become -1.
    fieldCount_ = IntegerOr(-1);
    waveCount_ = IntegerOr(-1);
}

void TZmxReader::Xfld()
{
    // Values are stored as written. Whether they are angles or lengths is settled in Complete,
    // when the field type and the unit are known.
    const std::vector<double> values = Reals();
    const auto fields = NewFields(values.size());
    for (size_t i = 0; i < values.size(); ++i) fields[i]->XField = values[i];
}

void TZmxReader::Yfld()
{
    const std::vector<double> values = Reals();
    // A file without XFLD has no fields yet, so they are made here with X left at its default.
    if (Design.Fields.Count() == 0) {
        const auto fields = NewFields(values.size());
        for (size_t i = 0; i < values.size(); ++i) fields[i]->YField = values[i];
        return;
    }
    for (size_t i = 0; i < values.size(); ++i) Design.Fields.GetItem(static_cast<int>(i))->YField = values[i];
}

void TZmxReader::Fwgt()
{
    const std::vector<double> values = Reals();
    for (size_t i = 0; i < values.size(); ++i) Design.Fields.GetItem(static_cast<int>(i))->Weight = values[i];
}

void TZmxReader::Wavm()
{
    const int32_t slot = Integer();
    // Read into a local first, as the weight follows on the same line. A missing weight counts as
    // 1, and a slot given twice keeps the later pair.
    const double value = RealOr(0);
    wavm_[slot] = {value, RealOr(1)};
}

void TZmxReader::Type()
{
    const std::string word = Word();
    const uint8_t type = TSurfDataObj::TypeFromZemaxName(word);
    // An unknown name comes back as the standard type, so a standard result for any word other
    // than STANDARD marks an unsupported surface.
    if (type == surfStandard && !SameText(word, "STANDARD")) {
        // Makes Parm skip this surface's parameters, which would otherwise be stored under a
        // meaning they do not have.
        unsupportedType_ = true;
        WarnSurface("surface type " + word +
                    " is not supported; it is read as a standard surface without its parameters");
    }
    Surface().SurfaceType = type;
}

void TZmxReader::Curv()
{
    const std::string word = Word();
    const double c = word == "INFINITY" ? 0 : StrToDouble(word);
    // The curvature is per lens unit, so the unit is handed over to get the radius in millimetres.
    Surface().Radius = RadiusOfCurvature(c, Unit());
}

void TZmxReader::Parm()
{
    const int32_t k = Integer();
    const double v = RealOr(0);
    if (k < 1 || k > 8 || unsupportedType_) return;
    TSurfDataObj& s = Surface();
    // Both the scale and the target depend on the surface type, so TYPE has to precede PARM. For a
    // toroid in centimetres, parameter 1 of 5 becomes 50 mm, while parameter 2 is divided by 10.
    const double value = v * ZemaxParameterScale(s.SurfaceType, k, Unit());
    if (s.SurfaceType != surfCoordBreak) {
        s.SetPrm(k, value);
    } else if (const TSurfValue field = CoordBreakField(k)) {
        // A coordinate break keeps its decenters and tilts in members of their own, not among the
        // numbered parameters.
        s.*field = value;
    } else if (k == 6 && v != 0) {
        WarnSurface("the coordinate break tilts before it decenters; it is read as decentering first");
    }
}

void TZmxReader::Aperture()
{
    TSurfDataObj& s = Surface();
    // The table sends only the ten aperture words here, so the lookup gives a type from 1 to 10.
    s.ApertureType = ZemaxApertureType(Keyword);
    // A user aperture's two values are 0 where the file gives none.
    const double first = RealOr(0);
    // A spider's first value is its number of vanes, the others are lengths.
    s.AperPrm1 = s.ApertureType == aperSpider ? std::nearbyint(first) : first * Unit();
    // In a centimetre file "SPID 3 0.5" gives 3 vanes, unscaled, and a width of 5 mm.
    s.AperPrm2 = RealOr(0) * Unit();
    if (s.ApertureType == aperFloating) s.AperPrm3 = s.AperPrm4 = 0;
}

void TZmxReader::Obdc()
{
    Surface().AperPrm3 = RealOr(0) * Unit();
    Surface().AperPrm4 = RealOr(0) * Unit();
}

// The keyword is read: the rest of the line is the point as written.
void TZmxReader::Udad() { Surface().UserAperture.push_back(RestOfLine()); }

void TZmxReader::Disz()
{
    const std::string word = Word();
    // Infinity is stored as the fixed limit without the unit, so that a test against
    // InfiniteThickness works in every lens unit.
    Surface().Thickness = word == "INFINITY" ? InfiniteThickness : StrToDouble(word) * Unit();
}

// The radius, conic or thickness is a variable of the optimizer.
void TZmxReader::Variable()
{
    TSurfDataObj& s = Surface();
    // The three solves are cast to their common base so that the conditional has one type. Only
    // three keywords lead here, so the last branch is VDSZ.
    TSolveObj& solve = Keyword == "VCUR" ? static_cast<TSolveObj&>(s.RadiusSolve)
                       : Keyword == "VCON" ? static_cast<TSolveObj&>(s.ConicSolve)
                                           : static_cast<TSolveObj&>(s.ThicknessSolve);
    solve.SolveType = solveVariable;
}

void TZmxReader::Glas()
{
    TSurfDataObj& s = Surface();
    const std::string name = Word();
    const int32_t n = IntegerOr(0);
    // Read and dropped, so that the next three values are taken from their right places.
    if (More()) Word();  // the pickup surface
    TGlassLine line;
    line.Nd = RealOr(0);
    line.Vd = RealOr(0);
    line.dPgF = RealOr(0);
    // Kept for every glass, not just model glasses: UseFileGlassData falls back on it when it is
    // asked for this surface.
    glassLines_[s.ID] = line;
    s.Glass = name;
    const std::string upper = UpperCase(name);
    // The search runs on the upper-case name, so the marks are found in any case and anywhere in
    // the name.
    const bool model = upper.find("XXX") != std::string::npos || upper.find("BLANK") != std::string::npos;
    if (n == 1 || model) {
        s.GlassSolve.Prm1 = line.Nd;
        s.GlassSolve.Prm2 = line.Vd;
        s.GlassSolve.Prm3 = line.dPgF;
    }
    // A model glass is named by its index; without one it keeps its name.
    const bool index = line.Nd > 0 && std::isfinite(line.Nd);
    if (model && index) s.Glass = FormatReal(8, 5, line.Nd);
    if (model && !index) WarnSurface("the model glass " + name + " carries no index");
}

// Newer files list a fixed number of field and wavelength slots; the
// field-type statement says how many of them are used.
void TZmxReader::MakeNewFormFields()
{
    // Fields made by the older statements win, and the newer lists are then ignored.
    if (Design.Fields.Count() != 0 || (xfln_.empty() && yfln_.empty())) return;
    size_t n = std::max(xfln_.size(), yfln_.size());
    // Lists of 12 values with a count of 3 give 3 fields. The minimum also keeps a count above the
    // list length from adding fields the file has no values for.
    if (fieldCount_ >= 0) n = std::min(n, static_cast<size_t>(fieldCount_));
    const auto at = [](const std::vector<double>& v, size_t i, double fallback) {
        return i < v.size() ? v[i] : fallback;
    };
    const auto fields = NewFields(n);
    for (size_t i = 0; i < n; ++i) {
        fields[i]->XField = at(xfln_, i, 0);
        fields[i]->YField = at(yfln_, i, 0);
        // A field without a weight counts fully, while missing coordinates are 0.
        fields[i]->Weight = at(fwgn_, i, 1);
    }
}

void TZmxReader::MakeNewFormWavelengths()
{
    if (Design.Wavelengths.Count() != 0) return;
    for (const auto& [slot, data] : wavm_) {
        // Slots are numbered from 1, so a count of 3 keeps slots 1 to 3 and drops the unused rest.
        if (waveCount_ >= 0 && slot > waveCount_) continue;
        auto w = std::make_unique<TWLDataObj>();
        w->ID = NewWavelengthID();
        w->Value = data.first;
        w->Weight = data.second;
        Design.Wavelengths.Add(std::move(w));
    }
}

void TZmxReader::Complete()
{
    // The lists have to be built first: the scaling below runs over the fields, and the check of
    // the primary wavelength needs the wavelengths.
    MakeNewFormFields();
    MakeNewFormWavelengths();
    if (Design.FieldType != fieldAngle)
        for (int i = 0; i < Design.Fields.Count(); ++i) {
            TFLDDataObj& f = *Design.Fields.GetItem(i);
            // Angles stay as they are; heights become millimetres here, once, whichever statement
            // form they came from.
            f.XField *= Unit();
            f.YField *= Unit();
        }
    for (int i = 0; i < Design.Surfaces.Count(); ++i) {
        TSurfDataObj& s = *Design.Surfaces.GetItem(i);
        if (s.SurfaceType != surfToroidal) continue;
        // The profile radius is the surface's own, whichever statement came first.
        s.ToroidRadius1 = s.Radius;
        // Parm has already scaled parameter 1 of a toroid as a length, so it is in millimetres.
        s.ToroidRadius2 = s.GetPrm(1);
    }
    CheckPrimaryWavelength();
    if (Design.Surfaces.Count() == 0) Warn("The file holds no surface");
}

bool TZmxReader::UseFileGlassData(TSurfDataObj& s, std::string& note)
{
    // For a surface without a GLAS statement the lookup adds an entry of zeros, which Usable
    // rejects on the next line.
    const TGlassLine& line = glassLines_[s.ID];
    if (!line.Usable()) return false;
    note = "a model glass of the file's Nd " + FormatExactReal(line.Nd) + " and Vd " + FormatExactReal(line.Vd) +
           " is used";
    // The glass is named by its index, in the same form as a model glass gets in Glas, and the
    // solve values carry the data along.
    s.Glass = FormatReal(8, 5, line.Nd);
    s.GlassSolve.Prm1 = line.Nd;
    s.GlassSolve.Prm2 = line.Vd;
    s.GlassSolve.Prm3 = line.dPgF;
    return true;
}

// The aperture floats with the stop: the entrance pupil is the stop's image
// through the surfaces before it, found with a paraxial ray parallel to the
// axis at the primary wavelength.
void TZmxReader::FloatingAperture()
{
    const TSurfaceObj& surfaces = Design.Surfaces;
    int stop = -1;
    for (int i = 0; i < surfaces.Count(); ++i)
        if (surfaces.GetItem(i)->Stop) stop = i;
    const int slot = Design.GetPrimaryWLIndex();
    // The ray starts at height 1 with no slope; nu is the index times the paraxial angle, which
    // stays the same between surfaces.
    double y = 1, nu = 0;
    for (int j = 1; j < stop; ++j) {
        const TSurfDataObj& s = *surfaces.GetItem(j);
        const double before = surfaces.GetItem(j - 1)->GetNidx(slot), after = s.GetNidx(slot);
        if (after == 0) break;  // no index: no pupil
        // Refraction, then transfer to the next surface, so the loop ends with the height at the
        // stop. With curvature 0.02 from index 1 to 1.5 and a thickness of 10, nu is -0.01 and y
        // is 1 - 0.1 / 1.5 = 0.9333.
        nu -= y * s.GetCurvature() * (after - before);
        y += s.Thickness * nu / after;
    }
    const double semi = stop > 0 ? surfaces.GetItem(stop)->SemiDiameter : 0;
    // There is no pupil to compute without a stop behind surface 0, without a size for it, or when
    // the ray meets the axis there and y is 0.
    if (stop < 1 || semi == 0 || y == 0 || !std::isfinite(y)) {
        Warn("Aperture floating by stop size: the stop gives no entrance pupil; set the aperture by hand");
        return;
    }
    // Paraxial heights scale together, so the ray through the stop's edge enters at semi / y. With
    // y = 0.9333 and a semi-diameter of 7 the pupil is 15 mm wide. The absolute value covers a ray
    // that has crossed the axis before the stop.
    Design.ApertureValue = Design.EPD = 2 * semi / std::fabs(y);
    if (Design.EFL != 0) Design.UpdateAperture(Design.EFL);
    Warn("Aperture floating by stop size is read as the entrance pupil diameter " + FormatExactReal(Design.EPD));
}

void TZmxReader::Read(std::vector<std::string> lines)
{
    ReadLines(*this, std::move(lines), Table());
    // Comes before the checks and the glass loading, as it adds the fields and wavelengths that
    // the statements left waiting.
    Complete();
    CheckValues();
    if (!fromText_) {
        // Only now are all catalog names and glasses known.
        LoadGlasses(catalogs_);
        CompleteDesignAfterRead(Design, true, true);
        // The pupil of the stop needs the indices.
        if (floating_) FloatingAperture();
    }
    // Closes the log last, because the floating aperture above can still add a warning.
    FinishReadLog();
    Design.Valid = 1;
}

}  // namespace

void ReadZmx(TDsgDataObj& design, const std::string& fileName, const std::string& text)
{
    std::vector<std::string> lines;
    // A text that is not empty decides the kind of read; it is passed on as fromText, which skips
    // the glass catalogs, the defaults and the floating aperture.
    if (StartDesignRead(design, fileName, text, lines))
        TZmxReader(design, fileName, !text.empty()).Read(std::move(lines));
}
