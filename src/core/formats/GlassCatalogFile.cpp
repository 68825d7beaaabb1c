#include "core/formats/GlassCatalogFile.h"

#include <algorithm>
#include <array>
#include <memory>
#include <span>

#include "base/FormatReal.h"
#include "base/IniValues.h"
#include "base/Messages.h"
#include "base/SameText.h"
#include "core/GlassData.h"
#include "core/formats/CodeScanner.h"
#include "core/formats/FormatTexts.h"
#include "core/formats/TextDecoding.h"

namespace {

// The fields of a "THD" line; "TD" of the ZEMAX files holds D0 .. LTK.
const std::array<double TGLSDataObj::*, 9> ThermalFields = {
    &TGLSDataObj::P,  &TGLSDataObj::D0,  &TGLSDataObj::D1,  &TGLSDataObj::D2,  &TGLSDataObj::E0,
    &TGLSDataObj::E1, &TGLSDataObj::LTK, &TGLSDataObj::TCE, &TGLSDataObj::Temp,
};
const std::span<double TGLSDataObj::* const> ZemaxThermalFields =
    std::span(ThermalFields).subspan(1, 6);
const std::array<double TGLSDataObj::*, 5> GlsLineFields = {
    &TGLSDataObj::Nd, &TGLSDataObj::Vd, &TGLSDataObj::dPgF, &TGLSDataObj::WLmin, &TGLSDataObj::WLmax};
const std::array<double TGLSDataObj::*, 2> NmLineFields = {&TGLSDataObj::Nd, &TGLSDataObj::Vd};
const std::array<double TGLSDataObj::*, 4> ZemaxEdFields = {&TGLSDataObj::TCE, &TGLSDataObj::Temp,
                                                             &TGLSDataObj::P, &TGLSDataObj::dPgF};
const std::array<double TGLSDataObj::*, 2> RangeFields = {&TGLSDataObj::WLmin, &TGLSDataObj::WLmax};

// --- writer ---------------------------------------------------------------

void AppendGlassLines(const TGLSDataObj& g, std::string& text)
{
    text += "GLS  " + WordOrQuoted(g.Name) + " " + std::to_string(g.FormulaCode) + " " +
            CatalogGlassCode(g) + " " + FormatReal(10, 6, g.Nd) + " " + FormatReal(10, 6, g.Vd) + " " +
            FormatReal(8, 6, g.dPgF) + " " + FormatReal(8, 6, g.WLmin) + " " + FormatReal(8, 6, g.WLmax) +
            "\r\n";
    text += "COE ";
    for (int i = 1; i <= 8; ++i) text += FormatRealOrBlank(false, g.GetCoeff(i)) + " ";
    text += "\r\n";
    text += "THD ";
    for (const auto field : ThermalFields) text += " " + FormatReal(10, 6, g.*field);
    text += "\r\n";
    for (std::string line : g.Transmission) {
        std::replace(line.begin(), line.end(), '#', ' ');
        text += "TRD " + line + "\r\n";
    }
}

// --- token readers ----------------------------------------------------------

// Reads one catalog with the shared scanner: glass-starting statements open
// a new glass, the others fill the open one.
class TCatalogReader {
public:
    using TGlassHook = void (*)(TGLSDataObj&);

    TCatalogReader(TGlassObj& set, const std::string& fileName, TGlassHook onComplete)
        : set_(set), catalog_(FileNameOnly(fileName)), onComplete_(onComplete), maxID_(set.GetMaxID())
    {
    }

    TCodeScanner Scan;

    void StartGlass()
    {
        Finish();
        glass_ = std::make_unique<TGLSDataObj>();
        glass_->Catalog = catalog_;
        glass_->ID = ++maxID_;
    }

    // The open glass, or null before the first glass-starting statement
    // (whose values then go nowhere).
    TGLSDataObj* Glass() const { return glass_.get(); }

    void Finish()
    {
        if (!glass_) return;
        if (onComplete_) onComplete_(*glass_);
        set_.Add(std::move(glass_));
    }

    double Real() { return StrToDouble(Scan.ReadToken(smNumber)); }
    int32_t Integer() { return IniTextToInt(Scan.ReadToken(smNumber)); }
    std::string Word() { return Scan.ReadToken(smWord); }
    std::string Name() { return UpperCase(Scan.ReadName(smWord)); }

    // One real per field, stored when a glass is open.
    void RealsInto(std::span<double TGLSDataObj::* const> fields)
    {
        std::vector<double> values;
        for (size_t i = 0; i < fields.size(); ++i) values.push_back(Real());
        if (!glass_) return;
        for (size_t i = 0; i < fields.size(); ++i) (*glass_).*fields[i] = values[i];
    }

    // Reals while the statement goes on, at most max of them.
    std::vector<double> RealsOfStatement(size_t max)
    {
        std::vector<double> values;
        while (values.size() < max && Scan.HasMoreTokens()) values.push_back(Real());
        return values;
    }

    // number#wavelength#transmission#thickness#
    void AddTransmission(const std::string& number, double wavelength, double transmission,
                         double thickness)
    {
        glass_->Transmission.push_back(number + "#" + FormatReal(10, 6, wavelength) + "#" +
                                       FormatReal(10, 6, transmission) + "#" +
                                       FormatReal(10, 6, thickness) + "#");
    }

private:
    TGlassObj& set_;
    std::string catalog_;
    TGlassHook onComplete_;
    int32_t maxID_;  // a running maximum: a catalog read stays linear in its glasses
    std::unique_ptr<TGLSDataObj> glass_;
};

using TStatementHandler = void (*)(TCatalogReader&);

struct TStatement {
    const char* Keyword;
    TStatementHandler Handler;  // null: the statement is skipped
};

// The lines of a catalog file; false when it is missing or has no line.
bool LoadCatalogLines(const std::string& fileName, std::vector<std::string>& lines)
{
    return LoadTextLines(fileName, lines) && !lines.empty();
}

// Runs the statements of a catalog through a keyword table.
void ReadCatalog(TGlassObj& set, const std::string& fileName, std::vector<std::string> lines,
                 const TStatement* table, size_t count, TCatalogReader::TGlassHook onComplete = nullptr)
{
    TCatalogReader reader(set, fileName, onComplete);
    reader.Scan.Start(std::move(lines));
    while (reader.Scan.BeforeLastLine()) {
        const std::string keyword = reader.Word();
        const TStatement* st = std::find_if(table, table + count,
                                            [&](const TStatement& s) { return keyword == s.Keyword; });
        if (st != table + count && st->Handler) st->Handler(reader);
        reader.Scan.SkipStatement();
    }
    reader.Finish();
}

// A glass-starting statement: name, formula code, a word that is not used
// (the glass code follows from Nd and Vd), then the statement's reals.
void StartNamedGlass(TCatalogReader& r, std::span<double TGLSDataObj::* const> fields)
{
    r.StartGlass();
    TGLSDataObj& g = *r.Glass();
    g.Name = r.Name();
    g.FormulaCode = r.Integer();
    r.Word();
    r.RealsInto(fields);
}

void ReadGls(TCatalogReader& r) { StartNamedGlass(r, GlsLineFields); }

void ReadCoe(TCatalogReader& r)
{
    const std::vector<double> c = r.RealsOfStatement(8);
    if (!r.Glass()) return;
    for (size_t i = 0; i < c.size(); ++i) r.Glass()->SetCoeff(static_cast<int>(i) + 1, c[i]);
}

void ReadThd(TCatalogReader& r) { r.RealsInto(ThermalFields); }

void ReadTrd(TCatalogReader& r)
{
    const std::string number = r.Word();
    const double wavelength = r.Real(), transmission = r.Real(), thickness = r.Real();
    if (r.Glass()) r.AddTransmission(number, wavelength, transmission, thickness);
}

const TStatement GlsStatements[] = {
    {"REM", nullptr}, {"//", nullptr}, {"CAT", nullptr}, {"GLS", ReadGls},
    {"COE", ReadCoe}, {"THD", ReadThd}, {"TRD", ReadTrd},
};

// ZEMAX numbers its formulas 1 to 9 as the program does; its formula 10
// ("Extended": the Schott terms plus lambda^-10 and lambda^-12) is the
// program's Schott formula when the two extra terms are 0. Other codes
// above 9 have no equal here and become 0, so that computing an index
// reports the unknown formula instead of using the program's formula 10.
void MapAgfFormula(TGLSDataObj& g)
{
    if (g.FormulaCode <= 9) return;
    if (g.FormulaCode == 10 && g.GetCoeff(7) == 0 && g.GetCoeff(8) == 0)
        g.FormulaCode = 1;
    else
        g.FormulaCode = 0;
}

void ReadNm(TCatalogReader& r) { StartNamedGlass(r, NmLineFields); }

void ReadEd(TCatalogReader& r) { r.RealsInto(ZemaxEdFields); }

void ReadTd(TCatalogReader& r) { r.RealsInto(ZemaxThermalFields); }

void ReadLd(TCatalogReader& r) { r.RealsInto(RangeFields); }

// "IT wavelength transmission thickness"; a leading line number, as the
// native catalogs carry it, is taken when the statement has four values.
void ReadIt(TCatalogReader& r)
{
    std::vector<std::string> words;
    while (words.size() < 4 && r.Scan.HasMoreTokens()) words.push_back(r.Word());
    if (!r.Glass() || words.size() < 3) return;
    std::string number = std::to_string(r.Glass()->Transmission.size() + 1);
    if (words.size() == 4) {
        number = words.front();
        words.erase(words.begin());
    }
    r.AddTransmission(number, StrToDouble(words[0]), StrToDouble(words[1]), StrToDouble(words[2]));
}

// "CD" takes up to eight coefficients: Sellmeier 3 and Extended have eight.
const TStatement AgfStatements[] = {
    {"CC", nullptr}, {"OD", nullptr}, {"NM", ReadNm}, {"ED", ReadEd},
    {"CD", ReadCoe}, {"TD", ReadTd},  {"LD", ReadLd}, {"IT", ReadIt},
};

// --- OpTaliX columns --------------------------------------------------------

struct TAscColumn {
    size_t First, Width;  // 1-based first character
    double TGLSDataObj::*Field;
    int Coeff;  // coefficient number instead of a field, or 0
};

const TAscColumn AscColumns[] = {
    {38, 14, nullptr, 1},  {52, 14, nullptr, 2},  {66, 14, nullptr, 3},  {80, 14, nullptr, 4},
    {94, 14, nullptr, 5},  {108, 14, nullptr, 6}, {125, 9, &TGLSDataObj::WLmin, 0},
    {134, 9, &TGLSDataObj::WLmax, 0}, {146, 9, &TGLSDataObj::D0, 0}, {155, 9, &TGLSDataObj::D1, 0},
    {164, 9, &TGLSDataObj::D2, 0}, {173, 9, &TGLSDataObj::E0, 0}, {182, 9, &TGLSDataObj::E1, 0},
    {191, 5, &TGLSDataObj::LTK, 0},
};

std::string Column(const std::string& line, size_t first, size_t width)
{
    if (line.size() < first) return {};
    return Trim(line.substr(first - 1, width));
}

bool ReportNotWritable(const std::string& format, const std::string& fileName)
{
    ShowError(format + " glass catalogs cannot be written: " + FileNameOnly(fileName) +
              " was not saved!");
    return false;
}

}  // namespace

void GetCatalogText(const TGlassObj& set, std::string& text)
{
    text.clear();
    for (int i = 0; i < set.Count(); ++i) AppendGlassLines(*set.GetItem(i), text);
}

void SaveCatalog(const TGlassObj& set, const std::string& fileName)
{
    std::string text;
    GetCatalogText(set, text);
    SaveTextToFile(fileName, text);
}

bool LoadCatalog(TGlassObj& set, const std::string& fileName)
{
    std::vector<std::string> lines;
    if (!LoadCatalogLines(fileName, lines)) return false;
    const std::string name = FileNameOnly(fileName);
    const bool listed = std::any_of(set.Catalogs.begin(), set.Catalogs.end(),
                                    [&](const std::string& c) { return SameText(c, name); });
    if (!listed) set.Catalogs.push_back(name);
    ReadCatalog(set, fileName, std::move(lines), GlsStatements, std::size(GlsStatements));
    return true;
}

// ZEMAX writes its catalogs as UTF-16 or UTF-8 text as well as single-byte
// text, as it does its design files.
bool LoadAgfCatalog(TGlassObj& set, const std::string& fileName)
{
    std::vector<std::string> lines;
    if (!LoadDecodedTextLines(fileName, lines) || lines.empty()) return false;
    ReadCatalog(set, fileName, std::move(lines), AgfStatements, std::size(AgfStatements), MapAgfFormula);
    return true;
}

bool LoadAscCatalog(TGlassObj& set, const std::string& fileName)
{
    std::vector<std::string> lines;
    if (!LoadCatalogLines(fileName, lines)) return false;
    const std::string catalog = FileNameOnly(fileName);
    int32_t maxID = set.GetMaxID();
    for (size_t i = 2; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (Trim(line).empty()) continue;  // a line of blanks holds no glass either
        auto g = std::make_unique<TGLSDataObj>();
        g->ID = ++maxID;
        g->Catalog = catalog;
        g->Name = Column(line, 11, 10);
        for (const TAscColumn& c : AscColumns) {
            const double v = StrToDouble(Column(line, c.First, c.Width));
            if (c.Field)
                (*g).*(c.Field) = v;
            else
                g->SetCoeff(c.Coeff, v);
        }
        set.Add(std::move(g));
    }
    return true;
}

bool SaveAgfCatalog(const TGlassObj&, const std::string& fileName)
{
    return ReportNotWritable("ZEMAX (*.agf)", fileName);
}

bool SaveAscCatalog(const TGlassObj&, const std::string& fileName)
{
    return ReportNotWritable("OpTaliX (*.asc)", fileName);
}

bool IsBareFileName(const std::string& name)
{
    if (name.empty() || name == "." || name == "..") return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        return c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 32;
    });
}
