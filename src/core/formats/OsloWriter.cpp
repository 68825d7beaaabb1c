// Writer of OSLO lens files.
#include <algorithm>
#include <string>
#include <vector>

#include "base/FormatReal.h"
#include "base/SameText.h"
#include "base/TextHelpers.h"
#include "core/DsgDataObj.h"
#include "core/formats/CodeScanner.h"
#include "core/formats/FiniteValues.h"
#include "core/formats/ForeignReader.h"
#include "core/formats/ForeignWriter.h"
#include "core/formats/FormatTexts.h"
#include "core/formats/OsloFile.h"

namespace {

// A double-quote character inside the text would end it on reading.
std::string Quoted(const std::string& text)
{
    std::string inner = OneLineText(text);
    std::replace(inner.begin(), inner.end(), '"', '\'');
    return "\"" + inner + "\"";
}

void SurfaceBlock(const TDsgDataObj& d, int index, std::vector<std::string>& lines)
{
    const TSurfDataObj& s = *d.Surfaces.GetItem(index);
    lines.push_back(index == 0 ? "// SURF 0" : "NXT // SUR " + std::to_string(index));
    if (s.Stop) lines.push_back("AST");
    if (SameText(s.Glass, MirrorGlass))
        lines.push_back("RFH");
    else if (!s.Glass.empty())
        lines.push_back("GLA " + FileWord(s.Glass));
    else
        lines.push_back("AIR");
    lines.push_back("RD " + FormatReal(12, 8, s.Radius));
    lines.push_back("TH " + (index == 0 ? ObjectDistanceText(d) : FormatReal(12, 8, s.Thickness)));
    lines.push_back("AP " + FormatReal(12, 8, s.SemiDiameter));
    lines.push_back("CC " + FormatReal(12, 8, s.Conic));
    if (!OneLineText(s.Comment).empty()) lines.push_back("NOT " + Quoted(s.Comment));
    // The coefficients of other surface types would read back as those of
    // an even asphere.
    if (const std::string fallback = SphereFallbackComment(s); !fallback.empty()) {
        lines.push_back("// " + fallback);
        return;
    }
    static const char* const Letters[OsloAsphereCoefficients] = {"AD ", "AE ", "AF ", "AG "};
    for (int i = 0; i < OsloAsphereCoefficients; ++i) {
        const double v = s.GetPrm(OsloFirstAsphereParameter + i);
        if (v != 0) lines.push_back(Letters[i] + FormatRealOrBlank(false, v));
    }
}

}  // namespace

void GetLenText(const TDsgDataObj& design, std::string& text)
{
    std::unique_ptr<TDsgDataObj> finite;
    const TDsgDataObj& d = WithFiniteValues(design, finite);
    std::vector<std::string> lines = {"// OSLO 6.3", "LEN NEW " + Quoted(d.Title)};
    // Blank notes too: they keep the lines of the note text where they were.
    for (size_t i = 0; i < d.Notes.size(); ++i) lines.push_back("SNO" + std::to_string(i + 1) + " " + Quoted(d.Notes[i]));
    lines.push_back("UNI 1.0");
    const double epd = d.ApertureKind == apertureEPD ? d.ApertureValue : d.EPD;
    lines.push_back("EBR " + FormatExactReal(epd / 2));
    // The largest field: an object height is a height, not an angle.
    lines.push_back((d.FieldType == fieldObjectHeight ? "OBH " : "ANG ") + FormatExactReal(d.Fields.GetMaxYField()));
    lines.push_back("DES " + Quoted(d.Designer));
    std::string wv = "WV ", ww = "WW ";
    for (int i = 0; i < d.Wavelengths.Count(); ++i) {
        wv += FormatExactReal(d.Wavelengths.GetItem(i)->Value) + " ";
        ww += FormatExactReal(d.Wavelengths.GetItem(i)->Weight) + " ";
    }
    lines.push_back(wv);
    lines.push_back(ww);
    for (int s = 0; s < d.Surfaces.Count(); ++s) SurfaceBlock(d, s, lines);
    lines.push_back("END " + std::to_string(d.Surfaces.Count() - 1));
    lines.push_back("DLRS 3");
    lines.push_back("DLAS On");
    AddExportTrailer(lines, "// ", "Exported from", d);
    text = JoinLines(lines);
}

void SaveLen(const TDsgDataObj& d, const std::string& fileName) { SaveDesignText(GetLenText, d, fileName); }
