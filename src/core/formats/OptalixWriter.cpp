// Writer of OpTaliX design files.
#include <string>
#include <vector>

#include "base/FormatReal.h"
#include "base/IniValues.h"
#include "base/SameText.h"
#include "base/TextHelpers.h"
#include "core/DsgDataObj.h"
#include "core/formats/CodeScanner.h"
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

    std::vector<std::string> Lines;

    void General();
    void FieldsAndWavelengths();
    void Surface(int r);

private:
    void Line(std::string text) { Lines.push_back(std::move(text)); }
    std::string SurfaceTypeText(int r) const;
    void Aperture(const TSurfDataObj& s);

    const TDsgDataObj& d_;
};

void TOtxWriter::General()
{
    Line("VERS 5.88");
    Line("FILE " + d_.StoredFileName);
    if (IsCatalogDesign(d_)) {
        Line("REM 1 " + OneLineText(d_.Keyword));
        Line("CATD 0 " + d_.StockNumber + " " + FormatReal(10, 5, d_.LensFocalLength) + " " +
             FormatReal(10, 5, d_.LensDiameter));
    }
    for (size_t i = 0; i < d_.Notes.size(); ++i)
        if (!d_.Notes[i].empty()) Line("REM " + std::to_string(i + 1) + " " + OneLineText(d_.Notes[i]));
    Line("NRD 32 32");
    static const char* const ApertureWords[] = {"EPD ", "FNO ", "NAO "};
    if (d_.ApertureKind <= apertureNA) Line(ApertureWords[d_.ApertureKind] + FormatExactReal(d_.ApertureValue));
}

void TOtxWriter::FieldsAndWavelengths()
{
    Line("FTYP " + std::to_string(d_.FieldType + 1));
    Line("NFLD " + std::to_string(d_.Fields.Count()));
    for (int i = 0; i < d_.Fields.Count(); ++i) {
        const TFLDDataObj& f = *d_.Fields.GetItem(i);
        Line("FLD " + std::to_string(i + 1) + " " + FormatExactReal(f.XField) + " " + FormatExactReal(f.YField) +
             " " + FormatReal(8, 5, f.Weight) + " " + BoolToText(f.Used, 0) + " " + ColourToIniText(f.Color));
    }
    std::string wl = "WL ", wtw = "WTW ";
    for (int i = 0; i < d_.Wavelengths.Count(); ++i) {
        wl += FormatExactReal(d_.Wavelengths.GetItem(i)->Value) + " ";
        wtw += FormatReal(8, 5, d_.Wavelengths.GetItem(i)->Weight) + " ";
    }
    Line(wl);
    Line(wtw);
    Line("REF " + std::to_string(d_.PrimaryWL));
    Line("! Surface data :");
}

// "A" for an asphere, "S" for a sphere; "M" where the light turns back.
std::string TOtxWriter::SurfaceTypeText(int r) const
{
    const TSurfDataObj& s = *d_.Surfaces.GetItem(r);
    std::string type = s.Conic != 0 || s.SurfaceType == surfEvenAsphere ? "A" : "S";
    if (r > 0 && r < d_.Surfaces.Count() - 1 && d_.Surfaces.GetItem(r - 1)->Thickness * s.Thickness < 0)
        type += "M";
    return type;
}

void TOtxWriter::Aperture(const TSurfDataObj& s)
{
    if (s.ApertureType <= aperFloating) {
        const std::string h = FormatReal(12, 5, s.SemiDiameter);
        Line("  APE 1 " + h + " " + h + " 0 0 0 1 0 0");
        return;
    }
    Line("  APE 1 " + FormatReal(12, 5, s.AperPrm1) + " " + FormatReal(12, 5, s.AperPrm2) + " " +
         FormatReal(12, 5, s.AperPrm3) + " " + FormatReal(12, 5, s.AperPrm4) + " 0 " +
         GetOtxApertureShape(s.ApertureType) + " 0 " + GetOtxApertureKind(s.ApertureType));
    if (s.ApertureType != aperUser && s.ApertureType != aperUserObscuration) return;
    for (const std::string& point : s.UserAperture) {
        const std::vector<std::string> words = SplitToList(Trim(point), " ");
        if (words.size() >= 3) Line("  PLG 1 " + words[1] + " " + words[2]);  // number, x, y
    }
}

void TOtxWriter::Surface(int r)
{
    const TSurfDataObj& s = *d_.Surfaces.GetItem(r);
    Line("SUR " + std::to_string(r));
    Line("  SUT " + SurfaceTypeText(r));
    if (s.Stop) Line("  STO");
    Aperture(s);
    if (!s.Comment.empty()) Line("  COM " + OneLineText(s.Comment));
    Line("  CUY " + FormatExactReal(s.GetCurvature()));
    std::string asp = "  ASP " + FormatReal(12, 8, s.Conic);
    // The coefficients of other surface types would read back as those of
    // an even asphere.
    const std::string fallback = SphereFallbackComment(s);
    bool any = false;
    for (int k = 1; k <= 8; ++k) any = any || s.GetPrm(k) != 0;
    if (any && fallback.empty())
        for (int k = 1; k <= 8; ++k) asp += " " + FormatRealOrBlank(false, s.GetPrm(k));
    Line(asp);
    Line("  THI " + (r == 0 ? ObjectDistanceText(d_) : FormatReal(12, 8, s.Thickness)));
    if (!s.Glass.empty() && !SameText(s.Glass, MirrorGlass)) Line("  GLA " + s.Glass);
    if (!fallback.empty()) Line("! " + fallback);
}

}  // namespace

void GetOtxText(const TDsgDataObj& d, std::string& text)
{
    TOtxWriter w(d);
    w.General();
    w.FieldsAndWavelengths();
    for (int r = 0; r < d.Surfaces.Count(); ++r) w.Surface(r);
    AddExportTrailer(w.Lines, "! ", "Exported from", d);
    text = JoinLines(w.Lines);
}

void SaveOtx(const TDsgDataObj& d, const std::string& fileName) { SaveDesignText(GetOtxText, d, fileName); }
