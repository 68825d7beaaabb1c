/*
 * Gathers the lines of an exported file together with notes on what the file leaves out of the
 * design. Each Note function looks at one kind of loss and calls TExportText::Note only when the
 * design has it, so the place of the call among the Line calls decides where the comment stands in
 * the file. Save writes the text first and then repeats the notes in the debug log.
 */
#include "core/formats/ExportNotes.h"

#include <iterator>

#include "base/DebugLog.h"
#include "base/FormatReal.h"
#include "base/TextHelpers.h"
#include "core/DsgDataObj.h"
#include "core/formats/CodeScanner.h"
#include "core/formats/ForeignWriter.h"
#include "core/formats/FormatTexts.h"

void TExportText::Note(const std::string& text)
{
    Notes.push_back(text);
    // With an empty prefix the note must stay out of Lines, since the format would take it for
    // data; Save still logs it from Notes.
    if (!prefix_.empty()) Lines.push_back(prefix_ + text);
}

std::string TExportText::Text() const { return JoinLines(Lines); }

void TExportText::Save(const std::string& fileName) const
{
    SaveTextToFile(fileName, Text());
    for (const std::string& note : Notes) DebugLog("Not in the " + formatName_ + " file - " + note, 1);
}

namespace {

std::string SurfaceWords(int index) { return "Surface " + std::to_string(index); }

// "a", "a and b", "a b and c": the scanner takes no comma.
std::string Listed(const std::vector<std::string>& items)
{
    std::string text;
    // The last item gets " and ", those between a blank, the first nothing: radius, conic, glass
    // become "radius conic and glass", and a single item stands alone.
    for (size_t i = 0; i < items.size(); ++i) text += (i == 0 ? "" : i + 1 == items.size() ? " and " : " ") + items[i];
    return text;
}

}  // namespace

std::string ApertureTypeWords(uint8_t type)
{
    // Indexed by the aperture type's number, so the order has to follow the type constants. Entry
    // 0 is empty, and a number past the table, such as 11, gives "aperture of type 11".
    static const char* const Words[] = {"",
                                        "floating aperture",
                                        "spider",
                                        "circular aperture",
                                        "circular obscuration",
                                        "rectangular aperture",
                                        "rectangular obscuration",
                                        "elliptical aperture",
                                        "elliptical obscuration",
                                        "user aperture",
                                        "user obscuration"};
    return type < std::size(Words) ? Words[type] : "aperture of type " + std::to_string(type);
}

void NoteSphereFallback(TExportText& out, const TSurfDataObj& s, int index)
{
    // Relies on the order of the surface type constants: whatever is numbered above
    // surfEvenAsphere counts as having no form of its own in the file.
    if (s.SurfaceType > surfEvenAsphere) out.Note(SurfaceWords(index) + " (" + s.GetTypeName() + ") is written as a sphere");
}

void NoteAsphereTerms(TExportText& out, const TSurfDataObj& s, int index, int first, int last)
{
    if (s.SurfaceType != surfEvenAsphere) return;
    std::vector<std::string> terms;
    // Parameter k belongs to the power 2k. With first 2 and last 8, a nonzero parameter 1 is
    // reported as "r^2"; a term of 0 loses nothing and is passed over.
    for (int k = 1; k <= 8; ++k)
        if ((k < first || k > last) && s.GetPrm(k) != 0) terms.push_back("r^" + std::to_string(2 * k));
    if (!terms.empty())
        out.Note(SurfaceWords(index) + " is written without its " + Listed(terms) + (terms.size() == 1 ? " term" : " terms"));
}

void NoteAperture(TExportText& out, const TSurfDataObj& s, int index)
{
    if (s.ApertureType != aperNone) out.Note(SurfaceWords(index) + " is written without its " + ApertureTypeWords(s.ApertureType));
}

void NoteSolves(TExportText& out, const TSurfDataObj& s, int index, bool variableMarks)
{
    std::vector<std::string> items;
    // With marked set, a Variable solve is left out because the file keeps it, while a solve of
    // another type on the same item is still listed.
    const auto add = [&items](const std::string& item, const TSolveObj& solve, bool marked) {
        if (solve.SolveType != solveNone && !(marked && solve.SolveType == solveVariable)) items.push_back(item);
    };
    // Passes false whatever variableMarks says: even a Variable semi-diameter is reported, as the
    // marks cover radius, conic and thickness only.
    add("semi-diameter", s.HeightSolve, false);
    add("radius", s.RadiusSolve, variableMarks);
    add("conic", s.ConicSolve, variableMarks);
    add("thickness", s.ThicknessSolve, variableMarks);
    // A model glass's values are written as its index; only its pickup is a solve here.
    if (!IsModelGlass(s.Glass) || s.GlassSolve.SolveType == solvePickup) add("glass", s.GlassSolve, false);
    for (int k = 1; k <= 8; ++k) add("parameter " + std::to_string(k), s.PrmSolve[k], false);
    static const char* const Axes[] = {"x", "y", "z"};
    // The solve arrays are used from element 1 and the axis names from 0, hence k - 1.
    for (int k = 1; k <= 3; ++k) add(std::string("decenter ") + Axes[k - 1], s.DecenterSolve[k], false);
    for (int k = 1; k <= 3; ++k) add(std::string("tilt ") + Axes[k - 1], s.TiltSolve[k], false);
    if (!items.empty()) out.Note(SurfaceWords(index) + " is written without the solves of its " + Listed(items));
}

void NoteModelGlass(TExportText& out, const TSurfDataObj& s, int index)
{
    const TSolveObj& g = s.GlassSolve;
    // A pickup on a model glass is left to NoteSolves, which lists it as a glass solve, so the two
    // functions do not report the same loss twice.
    if (!IsModelGlass(s.Glass) || g.SolveType == solvePickup) return;
    // Prm1 counts as lost only when it is set and differs from the number in the glass name: for a
    // glass "1.5", a Prm1 of 1.5 or 0 gives no note by itself, 1.6 does. Any nonzero Prm2 or Prm3
    // is enough.
    if (g.Prm2 != 0 || g.Prm3 != 0 || (g.Prm1 != 0 && g.Prm1 != StrToDouble(s.Glass)))
        out.Note(SurfaceWords(index) + " is written without the dispersion of its model glass " + Trim(s.Glass));
}

namespace {

template <class List>
void NoteUnused(TExportText& out, const List& list, const char* item)
{
    // Fields and wavelengths are named from 1, so the item at position 0 is reported as
    // "Wavelength 1".
    for (int i = 0; i < list.Count(); ++i)
        if (!list.GetItem(i)->Used)
            out.Note(std::string(item) + " " + std::to_string(i + 1) + " is written as used although the design does not use it");
}

}  // namespace

void NoteUnusedWavelengths(TExportText& out, const TDsgDataObj& d) { NoteUnused(out, d.Wavelengths, "Wavelength"); }
void NoteUnusedFields(TExportText& out, const TDsgDataObj& d) { NoteUnused(out, d.Fields, "Field"); }
