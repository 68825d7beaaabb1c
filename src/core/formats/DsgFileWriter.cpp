// Writer of the native design file.
#include <algorithm>
#include <string>
#include <vector>

#include "base/FormatReal.h"
#include "base/IniValues.h"
#include "base/TextHelpers.h"
#include "core/Def.h"
#include "core/DsgDataObj.h"
#include "core/formats/CodeScanner.h"
#include "core/formats/DsgFile.h"
#include "core/formats/FiniteValues.h"
#include "core/formats/ForeignWriter.h"
#include "core/formats/FormatTexts.h"
#include "core/formats/SolveTail.h"

namespace {

// Characters on the last line of a text that may run over several lines.
size_t LastLineLength(const std::string& text)
{
    const size_t lineEnd = text.rfind('\n');
    return lineEnd == std::string::npos ? text.size() : text.size() - lineEnd - 1;
}

class TDsgWriter {
public:
    std::vector<std::string> Lines;

    void Line(std::string text) { Lines.push_back(std::move(text)); }

    // A free text as a quoted token (continued on further lines when long).
    void TextLine(const std::string& head, const std::string& text)
    {
        const size_t used = LastLineLength(head);
        Line(head + QuoteText(text, used < MaxTokenLength ? MaxTokenLength - used : 0));
    }

    // The catalog names on as many statements as they need: a reader cuts
    // a line at MaxTokenLength characters.
    void CatalogLines(const std::vector<std::string>& names);

    void General(const TDsgDataObj& d);
    void FieldsAndWavelengths(const TDsgDataObj& d);
    void Surface(const TSurfDataObj& s, int index);
};

// The stock number as its reader keeps it (trimmed); a bare word reads
// back in capitals, so one with small letters is quoted.
std::string StockNumberText(const std::string& stock)
{
    const std::string text = Trim(stock);
    const std::string word = WordOrQuoted(text);
    return word == text && text != UpperCase(text) ? QuoteText(text, MaxTokenLength - 16) : word;
}

// A user-aperture point that its reader takes back from bare words: words
// of the scanner separated by single blanks, and no "UAXY" or "DSCR",
// which the reader drops from the bare form.
bool ReadsBackBare(const std::string& point)
{
    if (point.size() > MaxTokenLength - 8 || point.find("UAXY") != std::string::npos) return false;
    if (point.empty()) return true;
    size_t start = 0;
    for (;;) {
        const size_t end = std::min(point.find(' ', start), point.size());
        const std::string word = point.substr(start, end - start);
        if (word.empty() || word == "DSCR" || WordOrQuoted(word) != word) return false;
        if (end == point.size()) return true;
        start = end + 1;
    }
}

// A model glass read from another program's file holds its Nd, Vd and dPgF
// in a glass solve of type 0, whose tail would not carry them: it is
// written as the model glass solve it is.
std::string GlassSolveText(const TSurfDataObj& s)
{
    TnSolveObj solve;
    solve.Assign(s.GlassSolve);
    if (solve.SolveType == solveNone && solve.Prm1 != 0 && IsModelGlass(s.Glass)) solve.SolveType = solveVariable;
    return GetSolveText(solve, TSolveKind::Glass);
}

// A catalog keyword that reads back as it stands from plain words (in
// capitals, one blank between words).
bool IsPlainKeyword(const std::string& keyword)
{
    bool plain = keyword == UpperCase(keyword);
    size_t start = 0;
    while (plain && start <= keyword.size()) {
        const size_t end = std::min(keyword.find(' ', start), keyword.size());
        const std::string word = keyword.substr(start, end - start);
        plain = !word.empty() && WordOrQuoted(word) == word;
        start = end + 1;
    }
    return plain;
}

void TDsgWriter::General(const TDsgDataObj& d)
{
    Line("VERS " + std::to_string(DsgFileVersion));
    if (IsCatalogDesign(d)) {
        const std::string head = "DCAT " + StockNumberText(d.StockNumber) + " " +
                                 FormatFullReal(10, 5, d.LensFocalLength) + " " + FormatFullReal(10, 5, d.LensDiameter) +
                                 " " + std::to_string(d.ElementCount) + " ";
        if (d.Keyword.empty() ||
            (IsPlainKeyword(d.Keyword) && head.find('\n') == std::string::npos && head.size() + d.Keyword.size() <= MaxTokenLength))
            Line(head + d.Keyword);
        else
            TextLine(head, d.Keyword);
    }
    Line("FILE " + WordOrQuoted(d.StoredFileName));
    TextLine("TITL ", d.Title);
    for (size_t i = 0; i < d.Notes.size(); ++i) TextLine("NOTE " + std::to_string(i + 1) + " ", d.Notes[i]);
    TextLine("DSGR ", d.Designer);
    std::string unit;
    UnitName(d.LensUnit, unit);
    Line("UNIT " + unit);
    CatalogLines(d.GlassSet.Catalogs);
    static const char* const ApertureWords[] = {"ENPD ", "IMFN ", "OBNA "};
    if (d.ApertureKind <= 2) Line(ApertureWords[d.ApertureKind] + FormatExactReal(d.ApertureValue));
    Line("FLDT " + std::to_string(d.FieldType));
}

void TDsgWriter::CatalogLines(const std::vector<std::string>& names)
{
    const std::string head = "GCAT ";
    std::string line = head;
    for (const std::string& name : names) {
        const std::string word = WordOrQuoted(name);
        const bool continued = word.find('\n') != std::string::npos;  // a name quoted over several lines
        if (line.size() > head.size() && (continued || line.size() + word.size() + 1 > MaxTokenLength)) {
            Line(line);
            line = head;
        }
        line += word + " ";
    }
    Line(line);
}

void TDsgWriter::FieldsAndWavelengths(const TDsgDataObj& d)
{
    for (int i = 0; i < d.Fields.Count(); ++i) {
        const TFLDDataObj& f = *d.Fields.GetItem(i);
        Line("FLDV " + std::to_string(i + 1) + " " + FormatExactReal(f.XField) + " " +
             FormatExactReal(f.YField) + " " + FormatFullReal(8, 5, f.Weight) + " " + BoolToText(f.Used, 0) +
             " " + ColourToIniText(f.Color));
    }
    Line("WLNP " + std::to_string(d.PrimaryWL));
    for (int i = 0; i < d.Wavelengths.Count(); ++i) {
        const TWLDataObj& w = *d.Wavelengths.GetItem(i);
        Line("WLNV " + std::to_string(i + 1) + " " + FormatExactReal(w.Value) + " " +
             FormatFullReal(8, 5, w.Weight) + " " + BoolToText(w.Used, 0) + " " + ColourToIniText(w.Color));
    }
}

std::string Length(double v) { return FormatFullReal(12, 8, v); }
std::string ApertureValue(double v) { return FormatFullReal(12, 5, v); }

void TDsgWriter::Surface(const TSurfDataObj& s, int index)
{
    Line("SURF " + std::to_string(index));
    Line("  TYPE " + s.GetTypeName());
    if (s.Stop) Line("  STOP");
    for (const std::string& line : SplitTextLines(s.Comment)) TextLine("  COMM ", line);
    if (s.Color != DefaultSurfColor || s.HideSurface || s.HideRays)
        Line("  PLOT " + ColourToIniText(s.Color) + " " + BoolToIniText(s.HideSurface) + " " +
             BoolToIniText(s.HideRays));
    if (s.ApertureType != 0) {
        Line("  APER " + std::to_string(s.ApertureType) + " " + ApertureValue(s.AperPrm1) + " " +
             ApertureValue(s.AperPrm2) + " " + ApertureValue(s.AperPrm3) + " " + ApertureValue(s.AperPrm4));
        if (s.ApertureType == 9 || s.ApertureType == 10)
            for (const std::string& point : s.UserAperture) {
                if (ReadsBackBare(point))
                    Line("  UAXY " + point);
                else
                    TextLine("  UAXY ", point);
            }
    }
    Line("  HIGH " + Length(s.SemiDiameter) + GetSolveText(s.HeightSolve, TSolveKind::Plain));
    Line("  RADI " + (s.Radius != 0 ? Length(s.Radius) : std::string("INFINITY")) +
         GetSolveText(s.RadiusSolve, TSolveKind::Plain));
    Line("  CONI " + Length(s.Conic) + GetSolveText(s.ConicSolve, TSolveKind::Plain));
    Line("  DIST " + (s.Thickness < 1e10 ? Length(s.Thickness) : std::string("INFINITY")) +
         GetSolveText(s.ThicknessSolve, TSolveKind::Thickness));
    if (!s.Glass.empty())
        Line("  GLAS " + WordOrQuoted(s.Glass) + GlassSolveText(s));
    for (int k = 1; k <= 8; ++k)
        if (s.GetPrm(k) != 0)
            Line("  PRMT " + std::to_string(k) + " " + FormatFullScientific(s.GetPrm(k)) +
                 GetSolveText(s.PrmSolve[k], TSolveKind::Param));
    const double decenters[] = {s.DecenterX, s.DecenterY, s.DecenterZ};
    const double tilts[] = {s.TiltX, s.TiltY, s.TiltZ};
    static const char* const Axes = "XYZ";
    for (int k = 0; k < 3; ++k)
        if (decenters[k] != 0)
            Line(std::string("  DCN") + Axes[k] + " " + Length(decenters[k]) +
                 GetSolveText(s.DecenterSolve[k + 1], TSolveKind::Param));
    for (int k = 0; k < 3; ++k)
        if (tilts[k] != 0)
            Line(std::string("  TLT") + Axes[k] + " " + Length(tilts[k]) +
                 GetSolveText(s.TiltSolve[k + 1], TSolveKind::Param));
}

}  // namespace

void GetDsgText(const TDsgDataObj& design, std::string& text)
{
    std::unique_ptr<TDsgDataObj> finite;
    const TDsgDataObj& d = WithFiniteValues(design, finite);
    TDsgWriter w;
    w.General(d);
    w.FieldsAndWavelengths(d);
    for (int i = 0; i < d.Surfaces.Count(); ++i) w.Surface(*d.Surfaces.GetItem(i), i);
    for (const std::string& line : d.Description) w.TextLine("DSCR ", line);
    text.clear();
    for (const std::string& line : w.Lines) {
        if (!text.empty()) text += "\r\n";
        text += line;
    }
    text = Trim(text);
}

void SaveDsg(const TDsgDataObj& d, const std::string& fileName)
{
    std::string text;
    GetDsgText(d, text);
    SaveTextToFile(fileName, text);
}
