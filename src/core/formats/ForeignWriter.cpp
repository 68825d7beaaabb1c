#include "core/formats/ForeignWriter.h"

#include "base/FormatReal.h"
#include "base/SameText.h"
#include "base/TextHelpers.h"
#include "core/Def.h"
#include "core/DsgDataObj.h"
#include "core/formats/CodeScanner.h"
#include "core/formats/ForeignReader.h"

bool IsCatalogDesign(const TDsgDataObj& d)
{
    return !SameText(d.StockNumber, "NA") || !SameText(d.Keyword, "NA") || d.LensFocalLength != 0 ||
           d.LensDiameter != 0;
}

bool IsModelGlass(const std::string& glass) { return !Trim(glass).empty() && IsNumericVariant(glass); }

std::string ObjectDistanceText(const TDsgDataObj& d)
{
    const double t = d.Surfaces.Count() > 0 ? d.Surfaces.GetItem(0)->Thickness : 0;
    const bool infinite = t >= InfiniteThickness || (t == 0 && d.FieldType != fieldObjectHeight);
    return infinite ? FormatRealOrBlank(false, InfiniteThickness) : FormatReal(12, 8, t);
}

std::string SphereFallbackComment(const TSurfDataObj& s)
{
    return s.SurfaceType > surfEvenAsphere ? s.GetTypeName() + " surface written as a sphere" : std::string();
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

void SaveDesignText(void (*getText)(const TDsgDataObj&, std::string&), const TDsgDataObj& d,
                    const std::string& fileName)
{
    std::string text;
    getText(d, text);
    SaveTextToFile(fileName, text);
}

void AddExportTrailer(std::vector<std::string>& lines, const std::string& prefix, const std::string& head,
                      const TDsgDataObj& d)
{
    lines.push_back(prefix + head + ProductTitle);
    lines.push_back(prefix + OneLineText(d.Title));
    for (const std::string& line : d.Description)
        if (!Trim(line).empty()) lines.push_back(prefix + OneLineText(line));
}
