#include "core/formats/CodeVWriter.h"

#include <algorithm>
#include <cmath>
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

// CODE V continues a line that ends with "&"; lines of the files it writes
// stay within 80 characters.
constexpr size_t LineRoom = 72;

// A statement and its values, on further lines where they do not fit.
void ListLines(const std::string& head, const std::vector<std::string>& values, std::vector<std::string>& lines)
{
    std::string line = head;
    bool holdsValue = false;
    for (const std::string& v : values) {
        if (holdsValue && line.size() + v.size() + 1 > LineRoom) {
            lines.push_back(line + "&");
            line = "   ";
        }
        line += v + " ";
        holdsValue = true;
    }
    lines.push_back(line);
}

// Items of one kind ("K -1", "XDE 2" ...) joined by ";" as CODE V joins
// commands on a line, on as many lines as they need.
void ItemLines(const std::vector<std::string>& items, std::vector<std::string>& lines)
{
    std::string line;
    for (const std::string& item : items) {
        if (!line.empty() && line.size() + item.size() + 2 > LineRoom) {
            lines.push_back(line);
            line.clear();
        }
        line += (line.empty() ? "  " : "; ") + item;
    }
    if (!line.empty()) lines.push_back(line);
}

// Apertures, wavelengths and fields of the system data.
void SystemLines(const TDsgDataObj& d, std::vector<std::string>& lines)
{
    static const char* const ApertureWords[] = {"EPD ", "FNO ", "NAO "};
    if (d.ApertureKind <= apertureNA) lines.push_back(ApertureWords[d.ApertureKind] + FormatExactReal(d.ApertureValue));
    std::vector<std::string> wl, wtw;
    for (int i = 0; i < d.Wavelengths.Count(); ++i) {
        const TWLDataObj& w = *d.Wavelengths.GetItem(i);
        wl.push_back(ShortDecimal(w.GetValueNm(), 6));
        wtw.push_back(Trim(FormatReal(0, 0, w.Weight)));
    }
    ListLines("WL ", wl, lines);
    lines.push_back("REF " + std::to_string(d.GetPrimaryWLIndex() + 1));  // the one the program uses
    ListLines("WTW ", wtw, lines);
    // Field angles, object heights or paraxial image heights.
    static const char* const FieldWords[][2] = {{"XAN ", "YAN "}, {"XOB ", "YOB "}, {"XIM ", "YIM "}};
    const auto& words = FieldWords[TracedFieldType(d)];
    std::vector<std::string> x, y;
    for (int i = 0; i < d.Fields.Count(); ++i) {
        x.push_back(FormatExactReal(d.Fields.GetItem(i)->XField));
        y.push_back(FormatExactReal(d.Fields.GetItem(i)->YField));
    }
    ListLines(words[0], x, lines);
    ListLines(words[1], y, lines);
}

std::string GlassText(const TSurfDataObj& s)
{
    if (SameText(s.Glass, MirrorGlass)) return "REFL";
    if (s.Glass.empty()) return "AIR";
    const double nd = s.GlassSolve.Prm1 != 0 ? s.GlassSolve.Prm1 : StrToDouble(s.Glass);
    return CodeVGlassName(s.Glass, s.Catalog, nd, s.GlassSolve.Prm2);
}

std::string Item(const char* word, double value) { return std::string(word) + " " + FormatExactReal(value); }

// The profile: a conic ("CON") or an even asphere ("ASP") with its conic
// and terms. CODE V's aspheric terms A, B, C ... start at r^4: parameters
// 2 .. 8.
void ProfileLines(const TSurfDataObj& s, int index, TExportText& out)
{
    std::vector<std::string>& lines = out.Lines;
    static const char* const Terms[] = {"A", "B", "C", "D", "E", "F", "G"};
    if (s.SurfaceType == surfEvenAsphere) {
        lines.push_back("  ASP");
        std::vector<std::string> items = {Item("K", s.Conic)};
        for (int k = 2; k <= 8; ++k)
            if (s.GetPrm(k) != 0) items.push_back(Item(Terms[k - 2], s.GetPrm(k)));
        ItemLines(items, lines);
        NoteAsphereTerms(out, s, index, 2, 8);
    } else if (s.Conic != 0 && s.SurfaceType != surfCoordBreak) {
        lines.push_back("  CON");
        ItemLines({Item("K", s.Conic)}, lines);
    }
}

// The hard aperture: a clear aperture (CODE V's default), an obscuration
// (OBS) or the central hole of a mirror (HOL), each with the offset of the
// aperture (ADX, ADY). Without a clear aperture of its own the surface's
// semi-diameter is its clear aperture.
void ApertureLines(const TSurfDataObj& s, int index, TExportText& out)
{
    std::vector<std::string>& lines = out.Lines;
    struct TShape {
        const char* X;
        const char* Y;  // null for a circle
        const char* Qualifier;
        double A, B;
    };
    std::vector<TShape> shapes;
    const bool mirror = SameText(s.Glass, MirrorGlass);
    switch (s.ApertureType) {
    case aperCircular:
        shapes.push_back({"CIR", nullptr, "", s.AperPrm2 > 0 ? s.AperPrm2 : s.SemiDiameter, 0});
        if (s.AperPrm1 > 0) shapes.push_back({"CIR", nullptr, mirror ? "HOL" : "OBS", s.AperPrm1, 0});
        break;
    case aperCircularObscuration: shapes.push_back({"CIR", nullptr, "OBS", s.AperPrm2, 0}); break;
    case aperRectangular: shapes.push_back({"REX", "REY", "", s.AperPrm1, s.AperPrm2}); break;
    case aperRectangularObscuration: shapes.push_back({"REX", "REY", "OBS", s.AperPrm1, s.AperPrm2}); break;
    case aperElliptical: shapes.push_back({"ELX", "ELY", "", s.AperPrm1, s.AperPrm2}); break;
    case aperEllipticalObscuration: shapes.push_back({"ELX", "ELY", "OBS", s.AperPrm1, s.AperPrm2}); break;
    default: break;
    }
    const bool clear = !shapes.empty() && *shapes.front().Qualifier == '\0';
    if (!clear && s.SemiDiameter != 0) lines.push_back("  CIR " + FormatFullReal(12, 8, s.SemiDiameter));
    const auto item = [](const char* word, const char* qualifier, double value) {
        return std::string(word) + (*qualifier ? " " : "") + qualifier + " " + FormatExactReal(value);
    };
    std::vector<std::string> items;
    for (const TShape& shape : shapes) {
        items.push_back(item(shape.X, shape.Qualifier, shape.A));
        if (shape.Y) items.push_back(item(shape.Y, shape.Qualifier, shape.B));
        if (s.AperPrm3 != 0) items.push_back(item("ADX", shape.Qualifier, s.AperPrm3));
        if (s.AperPrm4 != 0) items.push_back(item("ADY", shape.Qualifier, s.AperPrm4));
    }
    ItemLines(items, lines);
    // What CODE V has no aperture for.
    if (s.ApertureType == aperCircularObscuration && s.AperPrm1 > 0)
        out.Note("Surface " + std::to_string(index) + " is written without the clear centre of radius " +
                 FormatExactReal(s.AperPrm1) + " of its obscuration");
    if (s.ApertureType == aperSpider || s.ApertureType == aperUser || s.ApertureType == aperUserObscuration)
        NoteAperture(out, s, index);
}

// A coordinate break is a dummy surface whose basic decenter (translation
// first, then the tilts about x, y and z) places the surfaces after it.
// CODE V's tilts about x and y turn the other way round.
void DecenterLines(const TSurfDataObj& s, std::vector<std::string>& lines)
{
    const struct {
        const char* Word;
        double Value;
    } values[] = {{"XDE", s.DecenterX}, {"YDE", s.DecenterY}, {"ZDE", s.DecenterZ},
                  {"ADE", -s.TiltX},    {"BDE", -s.TiltY},    {"CDE", s.TiltZ}};
    std::vector<std::string> items;
    for (const auto& v : values)
        if (v.Value != 0) items.push_back(Item(v.Word, v.Value));
    ItemLines(items, lines);
}

void SurfaceLines(const TDsgDataObj& d, int i, TExportText& out)
{
    std::vector<std::string>& lines = out.Lines;
    const TSurfDataObj& s = *d.Surfaces.GetItem(i);
    const int n = d.Surfaces.Count();
    const std::string prefix = i == 0 ? "SO " : i == n - 1 ? "SI " : "S ";
    const std::string thickness = i == 0 ? ObjectDistanceText(d) : FormatFullReal(12, 8, s.Thickness);
    const bool coordinateBreak = s.SurfaceType == surfCoordBreak;
    lines.push_back(prefix + FormatFullReal(12, 8, coordinateBreak ? 0.0 : s.Radius) + " " + thickness + " " +
                    GlassText(s));
    if (s.Stop) lines.push_back("  STO");
    ApertureLines(s, i, out);
    ProfileLines(s, i, out);
    if (coordinateBreak)
        DecenterLines(s, lines);
    else
        NoteSphereFallback(out, s, i);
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

namespace {

TExportText SeqText(const TDsgDataObj& design)
{
    std::unique_ptr<TDsgDataObj> finite;
    const TDsgDataObj& d = WithFiniteValues(design, finite);
    TExportText out("CODE V", "! ");
    out.Lines = {"RDM;LEN", "DIM M"};
    SystemLines(d, out.Lines);
    for (int i = 0; i < d.Surfaces.Count(); ++i) SurfaceLines(d, i, out);
    out.Line("GO");
    AddExportTrailer(out.Lines, "! ", "Design exported from", d);
    return out;
}

}  // namespace

void GetSeqText(const TDsgDataObj& design, std::string& text) { text = SeqText(design).Text(); }

void SaveSeq(const TDsgDataObj& d, const std::string& fileName) { SeqText(d).Save(fileName); }
