// Writer of ZEMAX lens files.
#include <string>
#include <vector>

#include "base/FormatReal.h"
#include "base/TextHelpers.h"
#include "core/DsgDataObj.h"
#include "core/formats/CodeScanner.h"
#include "core/formats/ForeignReader.h"
#include "core/formats/ForeignWriter.h"
#include "core/formats/FormatTexts.h"
#include "core/formats/ZemaxFile.h"
#include "core/formats/ZemaxFormat.h"

namespace {

class TZmxWriter {
public:
    TZmxWriter(const TDsgDataObj& d) : d_(d), unit_(MillimetresPerUnit(d.LensUnit)) {}

    std::vector<std::string> Lines;

    void General();
    void FieldsAndWavelengths();
    void Surface(int s);

private:
    void Line(std::string text) { Lines.push_back(std::move(text)); }
    void ValuesLine(const std::string& head, const std::vector<std::string>& values);
    // A length of the design in the file's lens unit.
    std::string Length(double mm) const { return FormatReal(12, 8, mm / unit_); }
    std::string Distance(int s) const;
    void Parameters(const TSurfDataObj& s);
    void Glass(const TSurfDataObj& s);
    void Aperture(const TSurfDataObj& s);

    const TDsgDataObj& d_;
    double unit_;
};

void TZmxWriter::ValuesLine(const std::string& head, const std::vector<std::string>& values)
{
    std::string line = head;
    for (const std::string& v : values) line += v + " ";
    Line(line);
}

void TZmxWriter::General()
{
    Line("VERS 30106 0");
    if (IsCatalogDesign(d_)) {
        Line("DBDT 0 " + d_.StockNumber + " " + FormatReal(10, 5, d_.LensFocalLength) + " " +
             FormatReal(10, 5, d_.LensDiameter) + " " + std::to_string(d_.ElementCount) + " " +
             OneLineText(d_.Keyword));
        Line("DBDT 1 " + std::to_string(d_.ElementCount) + " 0 0 0 0 0");
    }
    if (!d_.Title.empty()) Line("NAME " + OneLineText(d_.Title));
    for (size_t i = 0; i < d_.Notes.size(); ++i)
        if (!d_.Notes[i].empty()) Line("NOTE " + std::to_string(i + 1) + " " + OneLineText(d_.Notes[i]));
    std::string unit;
    UnitName(d_.LensUnit, unit);
    Line("UNIT " + unit);
    Line("MODE SEQ");
    std::vector<std::string> catalogs = {"OLD_SCHO"};
    for (const std::string& name : d_.GlassSet.Catalogs) catalogs.push_back(ExtractFileBaseName(name));
    ValuesLine("GCAT ", catalogs);
    const double aperture = d_.ApertureKind == apertureEPD ? d_.ApertureValue / unit_ : d_.ApertureValue;
    static const char* const ApertureWords[] = {"ENPD ", "FNUM ", "OBNA "};
    if (d_.ApertureKind <= apertureNA) Line(ApertureWords[d_.ApertureKind] + FormatExactReal(aperture));
}

void TZmxWriter::FieldsAndWavelengths()
{
    Line("FTYP " + std::to_string(d_.FieldType));
    // Heights are lengths; angles are not.
    const double fieldUnit = d_.FieldType == fieldAngle ? 1.0 : unit_;
    std::vector<std::string> x, y, weights;
    for (int i = 0; i < d_.Fields.Count(); ++i) {
        const TFLDDataObj& f = *d_.Fields.GetItem(i);
        x.push_back(FormatExactReal(f.XField / fieldUnit));
        y.push_back(FormatExactReal(f.YField / fieldUnit));
        weights.push_back(FormatExactReal(f.Weight));
    }
    ValuesLine("XFLD ", x);
    ValuesLine("YFLD ", y);
    ValuesLine("FWGT ", weights);
    std::vector<std::string> values, wweights;
    for (int i = 0; i < d_.Wavelengths.Count(); ++i) {
        const TWLDataObj& w = *d_.Wavelengths.GetItem(i);
        values.push_back(FormatExactReal(w.Value));
        wweights.push_back(Trim(FormatReal(8, 5, w.Weight)));
    }
    ValuesLine("WAVL ", values);
    ValuesLine("WWGT ", wweights);
    Line("PWAV " + std::to_string(d_.PrimaryWL));
}

// ZEMAX has no axial decenter in a coordinate break: the break's z shift
// lengthens the distance to it, which places the new coordinate system alike.
std::string TZmxWriter::Distance(int s) const
{
    const TSurfDataObj& surf = *d_.Surfaces.GetItem(s);
    double t = surf.Thickness;
    if (t >= InfiniteThickness || (s == 0 && t == 0)) return "INFINITY";
    if (s + 1 < d_.Surfaces.Count()) {
        const TSurfDataObj& next = *d_.Surfaces.GetItem(s + 1);
        if (next.SurfaceType == surfCoordBreak) t += next.DecenterZ;
    }
    return Length(t);
}

void TZmxWriter::Parameters(const TSurfDataObj& s)
{
    for (int k = 1; k <= 8; ++k) {
        double v = s.GetPrm(k);
        if (s.SurfaceType == surfCoordBreak) {
            const TSurfValue field = CoordBreakField(k);
            v = field ? s.*field : 0.0;
        }
        if (v != 0)
            Line("  PARM " + std::to_string(k) + " " +
                 FormatRealOrBlank(false, v / ZemaxParameterScale(s.SurfaceType, k, unit_)));
    }
}

void TZmxWriter::Glass(const TSurfDataObj& s)
{
    if (s.Glass.empty()) return;
    if (!IsModelGlass(s.Glass)) {
        Line("  GLAS " + s.Glass);
        return;
    }
    // ZEMAX's own form of a glass given by its index, Abbe number and partial dispersion.
    const double nd = s.GlassSolve.Prm1 != 0 ? s.GlassSolve.Prm1 : StrToDouble(s.Glass);
    Line("  GLAS ___BLANK 1 0 " + FormatExactReal(nd) + " " + FormatExactReal(s.GlassSolve.Prm2) + " " +
         FormatExactReal(s.GlassSolve.Prm3));
}

void TZmxWriter::Aperture(const TSurfDataObj& s)
{
    if (s.ApertureType == aperNone) return;
    // A spider's first value is its number of vanes.
    const double first = s.ApertureType == aperSpider ? s.AperPrm1 : s.AperPrm1 / unit_;
    Line("  " + ZemaxApertureKeyword(s.ApertureType) + " " + FormatReal(12, 5, first) + " " +
         FormatReal(12, 5, s.AperPrm2 / unit_));
    // An offset along one axis only is an offset too.
    if (s.ApertureType > aperFloating && (s.AperPrm3 != 0 || s.AperPrm4 != 0))
        Line("  OBDC " + FormatReal(12, 5, s.AperPrm3 / unit_) + " " + FormatReal(12, 5, s.AperPrm4 / unit_));
    if (s.ApertureType == aperUser || s.ApertureType == aperUserObscuration)
        for (const std::string& point : s.UserAperture) Line("  UDAD " + point);
}

void TZmxWriter::Surface(int index)
{
    const TSurfDataObj& s = *d_.Surfaces.GetItem(index);
    Line("SURF " + std::to_string(index));
    if (s.Stop) Line("  STOP");
    static const char* const TypeWords[] = {"STANDARD", "EVENASPH", "ODDASPHE", "TOROIDAL", "COORDBRK"};
    Line(std::string("  TYPE ") + TypeWords[s.SurfaceType <= surfCoordBreak ? s.SurfaceType : 0]);
    if (!s.Comment.empty()) Line("  COMM " + OneLineText(s.Comment));
    Line("  CURV " + FormatExactReal(s.Radius == 0 ? 0 : unit_ / s.Radius));
    if (s.Conic != 0) Line("  CONI " + FormatReal(12, 8, s.Conic));
    Parameters(s);
    if (s.RadiusSolve.SolveType == solveVariable) Line("  VCUR");
    if (s.ConicSolve.SolveType == solveVariable) Line("  VCON");
    if (s.ThicknessSolve.SolveType == solveVariable) Line("  VDSZ");
    Line("  DISZ " + Distance(index));
    Glass(s);
    Line("  DIAM " + Length(s.SemiDiameter) + " 0 0");
    Aperture(s);
}

}  // namespace

void GetZmxText(const TDsgDataObj& d, std::string& text)
{
    TZmxWriter w(d);
    w.General();
    w.FieldsAndWavelengths();
    for (int s = 0; s < d.Surfaces.Count(); ++s) w.Surface(s);
    w.Lines.push_back("BLNK");
    text = JoinLines(w.Lines);
}

void SaveZmx(const TDsgDataObj& d, const std::string& fileName) { SaveDesignText(GetZmxText, d, fileName); }
