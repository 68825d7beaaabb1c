// Value texts and report blocks of a design. Lines end with CR LF.
#include "core/DsgReportText.h"

#include "base/FormatReal.h"
#include "base/TextHelpers.h"
#include "core/Def.h"
#include "core/DsgDataObj.h"

namespace {
constexpr const char* LineEnd = "\r\n";

// fn gets the place in the whole list, not a running count, so heads and index slots stay matched
// when a wavelength is skipped: with the second of three unused, the places are 0 and 2.
template <class Fn>
void ForEachUsed(const TWLObj& wavelengths, Fn fn)
{
    for (int j = 0; j < wavelengths.Count(); ++j)
        if (wavelengths.GetItem(j)->Used != 0) fn(j, *wavelengths.GetItem(j));
}

// The last string gets a line end too, so a block that already ends with one is followed by a
// blank line.
std::string Lines(std::initializer_list<std::string> lines)
{
    std::string text;
    for (const std::string& line : lines) text += line + LineEnd;
    return text;
}

std::string Trimmed(int width, int decimals, double x) { return Trim(FormatReal(width, decimals, x)); }
}  // namespace

std::string WavelengthHeaderLine(const TWLObj& wavelengths)
{
    std::string line = std::string(43, ' ') + "Lambda in [nm] ";
    ForEachUsed(wavelengths, [&](int, const TWLDataObj& w) { line += w.GetValueNmText() + "  "; });
    return line;
}

std::string IndexHeaderText(const TWLObj& wavelengths)
{
    std::string text;
    // A one-digit head is 8 characters long, the width of an index column in SurfaceIndicesText;
    // change both together. From place 10 on, a head is one character longer.
    ForEachUsed(wavelengths, [&](int j, const TWLDataObj&) { text += "n[" + std::to_string(j + 1) + "]    "; });
    return text;
}

// Two used wavelengths give 16 + 56 = 72 dashes. A table row has 54 characters before the indices,
// then a blank and 8 per index, here 71.
std::string TableDashLine(const TWLObj& wavelengths) { return std::string(IndexHeaderText(wavelengths).size() + 56, '-'); }

std::string SurfaceIndicesText(const TSurfDataObj& surface, const TWLObj& wavelengths)
{
    std::string text = " ";
    // Prints the stored indices, so UpdateRefractiveIndices must have run after the last change of
    // glass or wavelength. A negative index such as -1.51680 fills all 8 characters and leaves no
    // gap to the column before it.
    ForEachUsed(wavelengths, [&](int j, const TWLDataObj&) { text += FormatReal(8, 5, surface.GetNidx(j)); });
    return text;
}

std::string TDsgDataObj::GetEPDText() const { return Trimmed(10, 2, EPD); }
std::string TDsgDataObj::GetEFLText() const { return Trimmed(10, 2, EFL); }
std::string TDsgDataObj::GetBFLText() const { return Trimmed(10, 2, GetBFL()); }
std::string TDsgDataObj::GetFNumberText() const { return Trimmed(10, 2, FNumber); }
std::string TDsgDataObj::GetSystemLengthText() const { return Trimmed(10, 2, GetSystemLength()); }
std::string TDsgDataObj::GetAiryDiameterMMText() const { return Trimmed(5, 4, GetAiryDiameter()); }
// The radius and diameter come in millimetres, hence the factor 1000. For 500 nm at F-number 4 the
// diameter reads 4.88 here and 0.0049 in the millimetre text.
std::string TDsgDataObj::GetAiryDiameterText() const { return Trimmed(10, 2, GetAiryDiameter() * 1000); }
std::string TDsgDataObj::GetAiryRadiusText() const { return Trimmed(10, 2, GetAiryRadius() * 1000); }
// 0.01 mm becomes 10 micrometres.
std::string TDsgDataObj::GetUserLimitText() const { return Trimmed(10, 2, UserLimit * 1000); }

// Like the Airy texts, this needs at least one wavelength in the list.
std::string TDsgDataObj::GetPrimaryWavelengthText() const
{
    return Wavelengths.GetItem(GetPrimaryWLIndex())->GetValueText() + " mc";
}

// The surface count includes object and image. The wavelength count follows Active while the table
// columns follow Used, so the two can differ in one report.
std::string TDsgDataObj::GetHeaderText() const
{
    return Lines({
        Title,
        "",
        "Number of Surfaces        Sk   = " + FormatReal(5, 0, GetSurfaceCount()),
        "Number of Wavelength      WL   = " + FormatReal(5, 0, GetActiveWavelengthCount()),
        "Entrance Pupil Diameter   Diam = " + FormatReal(8, 2, EPD),
        "Effektive Focal Length    F    = " + FormatReal(8, 2, EFL),
        "",
    });
}

std::string TDsgDataObj::GetSurfaceTableText() const
{
    // "e\xB2" is e squared in the single-byte code page.
    std::string text = Lines({
        WavelengthHeaderLine(Wavelengths),
        "Surface      h         r       e\xB2      d       Glass       " + IndexHeaderText(Wavelengths),
        TableDashLine(Wavelengths),
    });
    // Row numbers start at 0 for the object. The field widths here add up to the fixed part that
    // TableDashLine allows for, so a changed width needs a new count there.
    for (int i = 0; i < Surfaces.Count(); ++i) {
        const TSurfDataObj& s = *Surfaces.GetItem(i);
        text += FormatReal(4, 0, i) + FormatReal(12, 2, s.SemiDiameter) + FormatReal(10, 2, s.Radius) +
                FormatReal(7, 3, s.GetEccentricity()) + FormatReal(9, 2, s.Thickness) + "      " +
                PadRight(s.Glass, 6) + SurfaceIndicesText(s, Wavelengths) + LineEnd;
    }
    return text + LineEnd;
}

std::string TDsgDataObj::GetSummaryText() const
{
    std::string description;
    for (const std::string& line : Description) description += line + LineEnd;
    // The header and the table bring their own line ends, so the one added by Lines sets a blank
    // line between the blocks. Without a description that last part is a bare line end.
    return Lines({GetHeaderText(), GetSurfaceTableText(), description});
}
