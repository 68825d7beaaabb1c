/*
 * Holds the decisions and text forms that writers of other programs' design files share. The
 * predicates classify a design or a glass, and the object distance text builds on them. The text
 * helpers shape values and names so that the matching reader gets them back, and JoinLines and
 * AddExportTrailer work on the finished list of lines.
 */
#include "core/formats/ForeignWriter.h"

#include "base/FormatReal.h"
#include "base/SameText.h"
#include "base/TextHelpers.h"
#include "core/Def.h"
#include "core/DsgDataObj.h"
#include "core/formats/CodeScanner.h"
#include "core/formats/ForeignReader.h"
#include "core/formats/FormatTexts.h"

bool IsCatalogDesign(const TDsgDataObj& d)
{
    return !SameText(d.StockNumber, "NA") || !SameText(d.Keyword, "NA") || d.LensFocalLength != 0 ||
           d.LensDiameter != 0;
}

bool IsModelGlass(const std::string& glass) { return !Trim(glass).empty() && IsNumericVariant(glass); }

namespace {
// A design without surfaces reports 0, which ObjectAtInfinity then judges like a stored 0.
double ObjectDistance(const TDsgDataObj& d) { return d.Surfaces.Count() > 0 ? d.Surfaces.GetItem(0)->Thickness : 0; }
}  // namespace

bool ObjectAtInfinity(const TDsgDataObj& d)
{
    const double t = ObjectDistance(d);
    return t >= InfiniteThickness || (t == 0 && TracedFieldType(d) != fieldObjectHeight);
}

std::string ObjectDistanceText(const TDsgDataObj& d)
{
    return ObjectAtInfinity(d) ? FormatRealOrBlank(false, InfiniteThickness) : FormatFullReal(12, 8, ObjectDistance(d));
}

// Relies on the order of the field constants: a value above fieldImageHeight counts as unknown.
uint8_t TracedFieldType(const TDsgDataObj& d) { return d.FieldType <= fieldImageHeight ? d.FieldType : fieldAngle; }

std::string CurvatureText(double radius, double unit)
{
    // Without this exit the division below would give an infinite curvature.
    if (radius == 0) return "0";
    return ReversibleReal(radius, [unit](double r) { return unit / r; },
                          [unit](double c) { return RadiusOfCurvature(c, unit); });
}

std::string FileWord(const std::string& name)
{
    std::string word = UpperCase(Trim(name));
    for (size_t i = 0; i < word.size(); ++i) {
        const auto c = static_cast<unsigned char>(word[i]);
        const bool breaks = c <= ' ' || c == 127 || c == ',' || c == '=' || c == '|';
        const bool mapped = c == 129 || c == 132 || c == 148;  // the scanner's umlaut capitals
        // These two characters matter only at the start: "n bk7;" becomes "N_BK7;", but ";x"
        // becomes "_X".
        const bool startsComment = i == 0 && (c == ';' || c == ':');
        if (breaks || mapped || startsComment) word[i] = '_';
    }
    // An empty name still yields a word, so the values behind it keep their places in the
    // statement.
    return word.empty() ? "_" : word;
}

std::string JoinLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) {
        if (!text.empty()) text += "\r\n";
        text += line;
    }
    return Trim(text);
}

void AddExportTrailer(std::vector<std::string>& lines, const std::string& prefix, const std::string& head,
                      const TDsgDataObj& d)
{
    lines.push_back(prefix + head + ProductTitle);
    // A line break inside the title would leave its second part without the comment prefix, hence
    // OneLineText.
    lines.push_back(prefix + OneLineText(d.Title));
    for (const std::string& line : d.Description)
        if (!Trim(line).empty()) lines.push_back(prefix + OneLineText(line));
}
