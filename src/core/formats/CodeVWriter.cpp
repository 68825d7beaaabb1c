#include "core/formats/CodeVWriter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/FormatReal.h"
#include "base/SameText.h"
#include "base/TextHelpers.h"
#include "core/DsgDataObj.h"
#include "core/formats/CodeScanner.h"
#include "core/formats/ForeignReader.h"
#include "core/formats/ForeignWriter.h"
#include "core/formats/FormatTexts.h"

namespace {

// Fixed-point with at most `decimals` decimals, trailing zeros dropped.
std::string ShortDecimal(double x, int decimals)
{
    std::string text = Trim(FormatReal(0, decimals, x));
    if (text.find('.') == std::string::npos) return text;
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

std::string Digits(double x, int width)
{
    std::string text = std::to_string(static_cast<long long>(std::llround(x)));
    return std::string(static_cast<size_t>(std::max(0, width - static_cast<int>(text.size()))), '0') + text;
}

// Apertures, wavelengths and fields of the system data.
void SystemLines(const TDsgDataObj& d, std::vector<std::string>& lines)
{
    static const char* const ApertureWords[] = {"EPD ", "FNO ", "NAO "};
    if (d.ApertureKind <= apertureNA) lines.push_back(ApertureWords[d.ApertureKind] + FormatExactReal(d.ApertureValue));
    std::string wl = "WL ", wtw = "WTW ";
    for (int i = 0; i < d.Wavelengths.Count(); ++i) {
        const TWLDataObj& w = *d.Wavelengths.GetItem(i);
        wl += ShortDecimal(w.GetValueNm(), 6) + " ";
        wtw += Trim(FormatReal(0, 0, w.Weight)) + " ";
    }
    lines.push_back(wl);
    lines.push_back("REF " + std::to_string(d.PrimaryWL));
    lines.push_back(wtw);
    // Field angles, object heights or paraxial image heights.
    static const char* const FieldWords[][2] = {{"XAN ", "YAN "}, {"XOB ", "YOB "}, {"XIM ", "YIM "}};
    const auto& words = FieldWords[d.FieldType <= fieldImageHeight ? d.FieldType : 0];
    std::string x = words[0], y = words[1];
    for (int i = 0; i < d.Fields.Count(); ++i) {
        x += FormatExactReal(d.Fields.GetItem(i)->XField) + " ";
        y += FormatExactReal(d.Fields.GetItem(i)->YField) + " ";
    }
    lines.push_back(x);
    lines.push_back(y);
}

std::string GlassText(const TSurfDataObj& s)
{
    if (SameText(s.Glass, MirrorGlass)) return "REFL";
    if (s.Glass.empty()) return "AIR";
    const double nd = s.GlassSolve.Prm1 != 0 ? s.GlassSolve.Prm1 : StrToDouble(s.Glass);
    return CodeVGlassName(s.Glass, s.Catalog, nd, s.GlassSolve.Prm2);
}

// CODE V's aspheric terms A, B, C ... start at r^4: parameters 2 .. 8.
void AsphereLine(const TSurfDataObj& s, std::vector<std::string>& lines)
{
    std::string line = "  ASP ; ";
    for (int k = 2; k <= 8; ++k)
        if (s.GetPrm(k) != 0)
            line += std::string(1, static_cast<char>('A' + k - 2)) + " " + FormatRealOrBlank(false, s.GetPrm(k)) + " ";
    lines.push_back(line);
    if (s.GetPrm(1) != 0)
        lines.push_back("! the r^2 coefficient " + FormatRealOrBlank(false, s.GetPrm(1)) + " has no CODE V term");
}

void SurfaceLines(const TDsgDataObj& d, int i, std::vector<std::string>& lines)
{
    const TSurfDataObj& s = *d.Surfaces.GetItem(i);
    const int n = d.Surfaces.Count();
    const std::string prefix = i == 0 ? "SO " : i == n - 1 ? "SI " : "S ";
    const std::string thickness = i == 0 ? ObjectDistanceText(d) : FormatReal(12, 8, s.Thickness);
    lines.push_back(prefix + FormatReal(12, 8, s.Radius) + " " + thickness + " " + GlassText(s));
    if (s.Stop) lines.push_back("  STO");
    if (s.SemiDiameter != 0) lines.push_back("  CIR " + FormatReal(12, 8, s.SemiDiameter));
    if (s.Conic != 0) lines.push_back("  CON ; K " + FormatReal(12, 8, s.Conic));
    if (s.SurfaceType == surfEvenAsphere) AsphereLine(s, lines);
    if (const std::string note = SphereFallbackComment(s); !note.empty()) lines.push_back("! " + note);
    if (!s.Comment.empty()) lines.push_back("! " + OneLineText(s.Comment));
}

}  // namespace

std::string CodeVGlassName(const std::string& glass, const std::string& catalog, double nd, double vd)
{
    if (IsModelGlass(glass) && nd > 1 && nd < 2 && vd > 0 && vd < 100)
        return Digits((nd - 1) * 1e6, 6) + "." + Digits(vd * 1e4, 6);
    std::string name = UpperCase(Trim(glass));
    name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
    const std::string maker = UpperCase(ExtractFileBaseName(catalog));
    return maker.empty() ? name : name + "_" + maker;
}

void GetSeqText(const TDsgDataObj& d, std::string& text)
{
    std::vector<std::string> lines = {"RDM;LEN", "DIM M"};
    SystemLines(d, lines);
    for (int i = 0; i < d.Surfaces.Count(); ++i) SurfaceLines(d, i, lines);
    lines.push_back("GO");
    AddExportTrailer(lines, "! ", "Design exported from", d);
    text = JoinLines(lines);
}

void SaveSeq(const TDsgDataObj& d, const std::string& fileName) { SaveDesignText(GetSeqText, d, fileName); }
