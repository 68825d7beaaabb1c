// Writer of OpTaliX design files.
#include <string>
#include <vector>

#include "base/FormatReal.h"
#include "base/IniValues.h"
#include "base/SameText.h"
#include "base/TextHelpers.h"
#include "core/DsgDataObj.h"
#include "core/formats/CodeScanner.h"
#include "core/formats/ExportNotes.h"
#include "core/formats/FiniteValues.h"
#include "core/formats/ForeignReader.h"
#include "core/formats/ForeignWriter.h"
#include "core/formats/FormatTexts.h"
#include "core/formats/OptalixFile.h"

std::string GetOtxApertureShape(uint8_t type)
{
    if (type == aperFloating) return "1";
    if (type < aperCircular || type > aperUserObscuration) return "";
    return std::to_string((type - aperCircular) / 2 + 1);
}

std::string GetOtxApertureKind(uint8_t type)
{
    if (type == aperFloating) return "0";
    if (type < aperCircular || type > aperUserObscuration) return "";
    return (type - aperCircular) % 2 == 0 ? "0" : "1";
}

namespace {

class TOtxWriter {
public:
    explicit TOtxWriter(const TDsgDataObj& d) : d_(d) {}

    TExportText Out{"OpTaliX", "! "};

    void General();
    void FieldsAndWavelengths();
    void Surface(int r);

private:
    void Line(std::string text) { Out.Line(std::move(text)); }
    std::string SurfaceTypeText(int r) const;
    void Aperture(const TSurfDataObj& s, int r);
    void NoteHardApertureSemi(const TSurfDataObj& s, int r);

    const TDsgDataObj& d_;
};

void TOtxWriter::General()
{
    Line("VERS 5.88");
    Line("FILE " + OneLineText(d_.StoredFileName));
    if (IsCatalogDesign(d_)) {
        Line("REM 1 " + OneLineText(d_.Keyword));
        Line("CATD 0 " + FileWord(d_.StockNumber) + " " + FormatFullReal(10, 5, d_.LensFocalLength) + " " +
             FormatFullReal(10, 5, d_.LensDiameter));
    }
    // Blank notes too: they keep the lines of the note text where they were.
    for (size_t i = 0; i < d_.Notes.size(); ++i) Line("REM " + std::to_string(i + 1) + " " + OneLineText(d_.Notes[i]));
    Line("NRD 32 32");
    static const char* const ApertureWords[] = {"EPD ", "FNO ", "NAO "};
    if (d_.ApertureKind <= apertureNA) Line(ApertureWords[d_.ApertureKind] + FormatExactReal(d_.ApertureValue));
    if (d_.LensUnit != unitMillimetre) {
        std::string unit;
        UnitName(d_.LensUnit, unit);
        Out.Note("The lengths are written in millimetres without the lens unit " + unit);
    }
}

void TOtxWriter::FieldsAndWavelengths()
{
    Line("FTYP " + std::to_string(TracedFieldType(d_) + 1));
    Line("NFLD " + std::to_string(d_.Fields.Count()));
    for (int i = 0; i < d_.Fields.Count(); ++i) {
        const TFLDDataObj& f = *d_.Fields.GetItem(i);
        Line("FLD " + std::to_string(i + 1) + " " + FormatExactReal(f.XField) + " " + FormatExactReal(f.YField) +
             " " + FormatFullReal(8, 5, f.Weight) + " " + BoolToText(f.Used, 0) + " " + ColourToIniText(f.Color));
    }
    std::string wl = "WL ", wtw = "WTW ";
    for (int i = 0; i < d_.Wavelengths.Count(); ++i) {
        wl += FormatExactReal(d_.Wavelengths.GetItem(i)->Value) + " ";
        wtw += FormatFullReal(8, 5, d_.Wavelengths.GetItem(i)->Weight) + " ";
    }
    Line(wl);
    Line(wtw);
    NoteUnusedWavelengths(Out, d_);
    Line("REF " + std::to_string(d_.GetPrimaryWLIndex() + 1));  // the one the program uses
    Line("! Surface data :");
}

// "A" for an asphere, "S" for a sphere; "M" for a mirror, which has no
// glass statement (the index update names every air surface at which the
// light turns back a mirror).
std::string TOtxWriter::SurfaceTypeText(int r) const
{
    const TSurfDataObj& s = *d_.Surfaces.GetItem(r);
    // As the reader takes it back: an even asphere without coefficients is a conic.
    const bool conic = s.Conic != 0;
    bool terms = false;
    for (int k = 1; k <= 8; ++k) terms = terms || s.GetPrm(k) != 0;
    std::string type = conic || (s.SurfaceType == surfEvenAsphere && terms) ? "A" : "S";
    if (SameText(s.Glass, MirrorGlass)) type += "M";
    return type;
}

void TOtxWriter::Aperture(const TSurfDataObj& s, int r)
{
    const auto value = [](double v) { return FormatFullReal(12, 5, v); };
    // The form of a surface without a hard aperture: a circle whose two radii
    // are the semi-diameter. A floating aperture and a spider (or a type the
    // program does not know), which have no code of their own, take it too:
    // the empty words of a spider would shift the others.
    const bool hard = s.ApertureType > aperFloating && !GetOtxApertureShape(s.ApertureType).empty();
    // A circle whose two radii are one, without offset, has that form: it
    // reads back as none.
    const bool noneForm = s.ApertureType == aperCircular && s.AperPrm1 == s.AperPrm2 && s.AperPrm3 == 0 &&
                          s.AperPrm4 == 0;
    if (!hard || noneForm) {
        const std::string h = value(noneForm ? s.AperPrm2 : s.SemiDiameter);
        Line("  APE 1 " + h + " " + h + " 0 0 0 1 0 0");
        NoteAperture(Out, s, r);
        if (noneForm && s.SemiDiameter != s.AperPrm2) NoteHardApertureSemi(s, r);
        return;
    }
    Line("  APE 1 " + value(s.AperPrm1) + " " + value(s.AperPrm2) + " " + value(s.AperPrm3) + " " + value(s.AperPrm4) +
         " 0 " + GetOtxApertureShape(s.ApertureType) + " 0 " + GetOtxApertureKind(s.ApertureType));
    // The reader takes the outer value as the semi-diameter.
    if (s.SemiDiameter != s.AperPrm2) NoteHardApertureSemi(s, r);
    if (s.ApertureType != aperUser && s.ApertureType != aperUserObscuration) return;
    // Points of a number, x and y; the words of others would read back
    // as another point.
    for (const std::string& point : s.UserAperture) {
        std::vector<std::string> words;
        for (const std::string& w : SplitToList(OneLineText(point), " "))
            if (!w.empty()) words.push_back(w);
        if (words.size() >= 3) Line("  PLG 1 " + words[1] + " " + words[2]);
    }
}

void TOtxWriter::NoteHardApertureSemi(const TSurfDataObj& s, int r)
{
    Out.Note("Surface " + std::to_string(r) + " is written without its semi-diameter " + FormatExactReal(s.SemiDiameter) +
             " (its aperture gives " + FormatExactReal(s.AperPrm2) + ")");
}

void TOtxWriter::Surface(int r)
{
    const TSurfDataObj& s = *d_.Surfaces.GetItem(r);
    Line("SUR " + std::to_string(r));
    Line("  SUT " + SurfaceTypeText(r));
    if (s.Stop) Line("  STO");
    Aperture(s, r);
    if (!OneLineText(s.Comment).empty()) Line("  COM " + OneLineText(s.Comment));
    Line("  CUY " + CurvatureText(s.Radius, 1));
    std::string asp = "  ASP " + FormatFullReal(12, 8, s.Conic);
    // The coefficients of other surface types would read back as those of
    // an even asphere.
    bool any = false;
    for (int k = 1; k <= 8; ++k) any = any || s.GetPrm(k) != 0;
    if (any && s.SurfaceType <= surfEvenAsphere)
        for (int k = 1; k <= 8; ++k) asp += " " + FormatFullScientific(s.GetPrm(k));
    Line(asp);
    Line("  THI " + (r == 0 ? ObjectDistanceText(d_) : FormatFullReal(12, 8, s.Thickness)));
    if (!s.Glass.empty() && !SameText(s.Glass, MirrorGlass)) Line("  GLA " + FileWord(s.Glass));
    NoteSphereFallback(Out, s, r);
    NoteSolves(Out, s, r, false);
    NoteModelGlass(Out, s, r);
}

TExportText OtxText(const TDsgDataObj& design)
{
    std::unique_ptr<TDsgDataObj> finite;
    const TDsgDataObj& d = WithFiniteValues(design, finite);
    TOtxWriter w(d);
    w.General();
    w.FieldsAndWavelengths();
    for (int r = 0; r < d.Surfaces.Count(); ++r) w.Surface(r);
    AddExportTrailer(w.Out.Lines, "! ", "Exported from", d);
    return std::move(w.Out);
}

}  // namespace

void GetOtxText(const TDsgDataObj& design, std::string& text) { text = OtxText(design).Text(); }

void SaveOtx(const TDsgDataObj& d, const std::string& fileName) { OtxText(d).Save(fileName); }
