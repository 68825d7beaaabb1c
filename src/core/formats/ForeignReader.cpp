/*
 * Supplies the steps that readers of other programs' design files share. StartDesignRead comes
 * first: it loads the lines and clears the design. While statements run, the token helpers take
 * values from the scanner, and the wavelength and glass helpers store their results directly in
 * Design. Warnings collect in warnings_ until FinishReadLog moves them into the design's read log,
 * so it has to run after the last step that may warn.
 */
#include "core/formats/ForeignReader.h"

#include <algorithm>
#include <filesystem>

#include "base/Exceptions.h"
#include "base/FormatReal.h"
#include "base/SameText.h"
#include "base/TextHelpers.h"
#include "core/DsgDataObj.h"
#include "core/formats/ForeignGlasses.h"
#include "core/formats/FormatTexts.h"
#include "core/formats/GlassCatalogFile.h"
#include "core/formats/TextDecoding.h"

std::vector<std::string> TForeignReader::Words()
{
    std::vector<std::string> words;
    if (!Scan.LineIsCut()) {
        while (More()) words.push_back(Word());
        return words;
    }
    // Other programs write a list on one line, however long: the words of
    // the whole line (up to a comment), not of the scanner's cut line.
    std::string rest = Scan.TakeRestOfLine();
    rest = rest.substr(0, rest.find(';'));
    std::string word;
    // The added blank ends the last word, which would otherwise stay in word and be lost. Runs of
    // separators add nothing: "a, b" gives A and B.
    for (const char c : rest + " ") {
        if (c == ' ' || c == '\t' || c == ',') {
            if (!word.empty()) words.push_back(UpperCase(word));
            word.clear();
        } else {
            word.push_back(c);
        }
    }
    return words;
}

std::vector<double> TForeignReader::Reals()
{
    std::vector<double> values;
    // Real would take its tokens from the cut line, so here the numbers are converted from the
    // words of the full line.
    if (Scan.LineIsCut()) {
        for (const std::string& word : Words()) values.push_back(StrToDouble(word));
        return values;
    }
    while (More()) values.push_back(Real());
    return values;
}

std::string TForeignReader::RestOfLine() { return OneLineText(Scan.TakeRestOfLine()); }

std::string TForeignReader::TextBehindNumber()
{
    // RestOfLine has already turned tabs into blanks, so one search for ' ' is enough. "1 Front
    // lens" gives "Front lens", and a lone "1" gives an empty text.
    const std::string text = RestOfLine();
    const size_t blank = text.find(' ');
    return blank == std::string::npos ? std::string() : Trim(text.substr(blank + 1));
}

void TForeignReader::AddWavelengths(const std::vector<double>& values)
{
    for (const double v : values) {
        auto w = std::make_unique<TWLDataObj>();
        w->ID = NewWavelengthID();
        w->Value = v;
        Design.Wavelengths.Add(std::move(w));
    }
}

void TForeignReader::SetWavelengthWeights(const std::vector<double>& weights)
{
    // Weights pair with wavelengths by position, so the wavelengths must be added first; those
    // beyond the last weight keep the weight they have.
    for (size_t i = 0; i < weights.size(); ++i) Design.Wavelengths.GetItem(static_cast<int>(i))->Weight = weights[i];
}

void TForeignReader::CheckPrimaryWavelength()
{
    // An empty list counts as one wavelength. With three wavelengths, 4 or -1 is replaced by 1,
    // while 0 passes without a warning.
    const int waves = std::max(Design.Wavelengths.Count(), 1);
    if (Design.PrimaryWL > waves || Design.PrimaryWL < 0) {
        Warn("Primary wavelength " + std::to_string(Design.PrimaryWL) + " does not exist; wavelength 1 is used");
        Design.PrimaryWL = 1;
    }
}

void TForeignReader::WarnSurface(const std::string& text)
{
    Warn("Surface " + std::to_string(Surface().ID) + ": " + text);
}

void TForeignReader::LoadGlasses(const std::vector<std::string>& catalogNames)
{
    const TGlassLookup lookup = LoadForeignGlassCatalogs(Design, catalogNames);
    for (const int i : lookup.MissingSurfaces) {
        TSurfDataObj& s = *Design.Surfaces.GetItem(i);
        std::string text = "Surface " + std::to_string(i) + ": " + MissingGlassText(s.Glass, lookup);
        std::string note;
        const auto successor = lookup.Successors.find(s.Glass);
        // The file's own data goes first; the successor is tried only when that returns false. The
        // warning text is built before s.Glass changes, so it names the glass the file asked for.
        if (UseFileGlassData(s, note)) {
            text += "; " + note;
        } else if (successor != lookup.Successors.end()) {
            text += "; its lead-free successor " + successor->second + " is used in its place";
            s.Glass = successor->second;
        }
        Warn(text);
    }
    // A catalog the file names stays the design's, also where this program
    // lacks it, so that saving the design names it again.
    for (const std::string& name : lookup.MissingCatalogs) {
        if (!IsBareFileName(name)) continue;
        // The file of the name, whose base name the writers write again.
        const bool gls = name.size() > 4 && SameText(name.substr(name.size() - 4), ".gls");
        const std::string file = gls ? name : name + ".gls";
        auto& catalogs = Design.GlassSet.Catalogs;
        // Names are compared with the extension in place, so "ABC" and "ABC.gls" give one entry,
        // not two.
        if (std::none_of(catalogs.begin(), catalogs.end(), [&](const std::string& c) { return SameText(c, file); }))
            catalogs.push_back(file);
    }
}

bool TForeignReader::UseFileGlassData(TSurfDataObj&, std::string&) { return false; }

void TForeignReader::FinishReadLog()
{
    std::vector<std::string>& log = Design.ReadLog;
    // Inserting at the front puts the warnings above the statements already logged; the header
    // follows afterwards so that it ends up above both.
    log.insert(log.begin(), warnings_.begin(), warnings_.end());
    InsertReadLogHeader(Design, FileName);
}

std::string OneLineText(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;  // CR LF is one break
        // The cast matters where char is signed: characters from 128 on would be negative there
        // and turn into blanks.
        out.push_back(static_cast<unsigned char>(c) < 32 || c == '\x7F' ? ' ' : c);
    }
    return Trim(out);
}

// A curvature of 0.02 with a unit of 25.4 gives 50 * 25.4 = 1270 mm.
double RadiusOfCurvature(double curvature, double unit) { return curvature == 0 ? 0 : (1 / curvature) * unit; }

bool StartDesignRead(TDsgDataObj& design, const std::string& fileName, const std::string& text,
                     std::vector<std::string>& lines)
{
    std::error_code ec;
    // The error_code overload does not throw; a failed check counts as no file. The file must
    // exist even when text is passed in.
    if (!std::filesystem::exists(fileName, ec)) return false;
    if (!text.empty()) {
        lines = SplitTextLines(text);
    } else if (!LoadDecodedTextLines(fileName, lines)) {
        // There but unreadable (a folder, no permission): an error, and the
        // design stays as it was.
        throw EInOutError("Cannot open file \"" + fileName + "\"");
    } else if (std::any_of(lines.begin(), lines.end(),
                           [](const std::string& l) { return l.find('\0') != std::string::npos; })) {
        // A binary file: its bytes would raise a scanner box for nearly
        // every token.
        throw EInOutError("File \"" + fileName + "\" holds no design text");
    }
    // Everything that can reject the input stands above this line, which is what keeps the old
    // design intact on an error.
    design.Clear();
    if (text.empty()) design.FileName = design.StoredFileName = FileNameOnly(fileName);
    return true;
}
