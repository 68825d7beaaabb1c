// Writer of ZEMAX lens files.
#include <algorithm>
#include <string>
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
#include "core/formats/ZemaxFile.h"
#include "core/formats/ZemaxFormat.h"

namespace {

class TZmxWriter {
public:
    TZmxWriter(const TDsgDataObj& d) : d_(d), unit_(MillimetresPerUnit(d.LensUnit)), fieldType_(TracedFieldType(d)) {}

    // ZEMAX files have no comments: what they do not hold is logged only.
    TExportText Out{"ZEMAX", ""};

    void General();
    void FieldsAndWavelengths();
    void Surface(int s);

private:
    void Line(std::string text) { Out.Line(std::move(text)); }
    void ValuesLine(const std::string& head, const std::vector<std::string>& values);
    // A length of the design in the file's lens unit, in full precision as
    // ZEMAX writes its numbers.
    std::string Length(double mm) const { return ScaledReal(mm, unit_); }
    void GlassCatalogs();
    std::string Distance(int s) const;
    void Parameters(const TSurfDataObj& s);
    void Glass(const TSurfDataObj& s);
    void Aperture(const TSurfDataObj& s);

    const TDsgDataObj& d_;
    double unit_;
    uint8_t fieldType_;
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
        Line("DBDT 0 " + FileWord(d_.StockNumber) + " " + FormatFullReal(10, 5, d_.LensFocalLength) + " " +
             FormatFullReal(10, 5, d_.LensDiameter) + " " + std::to_string(d_.ElementCount) + " " +
             OneLineText(d_.Keyword));
        Line("DBDT 1 " + std::to_string(d_.ElementCount) + " 0 0 0 0 0");
    }
    Line("NAME " + OneLineText(d_.Title));  // also an empty title: without it the reader gives the default
    // Blank notes too: they keep the lines of the note text where they were.
    for (size_t i = 0; i < d_.Notes.size(); ++i) Line("NOTE " + std::to_string(i + 1) + " " + OneLineText(d_.Notes[i]));
    std::string unit;
    UnitName(d_.LensUnit, unit);
    Line("UNIT " + unit);
    Line("MODE SEQ");
    GlassCatalogs();
    // The F-number and the object-space NA carry a second value, 0 in the
    // files ZEMAX writes for these apertures.
    if (d_.ApertureKind == apertureEPD) Line("ENPD " + Length(d_.ApertureValue));
    if (d_.ApertureKind == apertureFNumber) Line("FNUM " + FormatExactReal(d_.ApertureValue) + " 0");
    if (d_.ApertureKind == apertureNA) Line("OBNA " + FormatExactReal(d_.ApertureValue) + " 0");
}

// Every catalog the design names, and the catalog of each of its glasses,
// by ZEMAX's catalog names (the file's base name in capitals). A reader
// looks a glass up in the catalogs in this order, so the design's own come
// first and no other catalog stands before them.
void TZmxWriter::GlassCatalogs()
{
    std::vector<std::string> names;
    const auto add = [&names](const std::string& file) {
        if (ExtractFileBaseName(file).empty()) return;
        const std::string name = FileWord(ExtractFileBaseName(file));
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    };
    for (const std::string& file : d_.GlassSet.Catalogs) add(file);
    for (int i = 0; i < d_.Surfaces.Count(); ++i) add(d_.Surfaces.GetItem(i)->Catalog);
    ValuesLine("GCAT ", names);
}

// The forms of current ZEMAX files: the field type with the telecentric
// flag and the numbers of fields and wavelengths, one list per field value,
// and one statement per wavelength (slot, micrometres, weight).
void TZmxWriter::FieldsAndWavelengths()
{
    Line("FTYP " + std::to_string(fieldType_) + " 0 " + std::to_string(d_.Fields.Count()) + " " +
         std::to_string(d_.Wavelengths.Count()) + " 0 0 0");
    // Heights are lengths; angles are not.
    const double fieldUnit = fieldType_ == fieldAngle ? 1.0 : unit_;
    std::vector<std::string> x, y, weights;
    for (int i = 0; i < d_.Fields.Count(); ++i) {
        const TFLDDataObj& f = *d_.Fields.GetItem(i);
        x.push_back(ScaledReal(f.XField, fieldUnit));
        y.push_back(ScaledReal(f.YField, fieldUnit));
        weights.push_back(FormatExactReal(f.Weight));
    }
    ValuesLine("XFLN ", x);
    ValuesLine("YFLN ", y);
    ValuesLine("FWGN ", weights);
    for (int i = 0; i < d_.Wavelengths.Count(); ++i) {
        const TWLDataObj& w = *d_.Wavelengths.GetItem(i);
        Line("WAVM " + std::to_string(i + 1) + " " + FormatExactReal(w.Value) + " " + FormatExactReal(w.Weight));
    }
    Line("PWAV " + std::to_string(d_.GetPrimaryWLIndex() + 1));  // the one the program uses
    NoteUnusedFields(Out, d_);
    NoteUnusedWavelengths(Out, d_);
}

// ZEMAX has no axial decenter in a coordinate break: the break's z shift
// lengthens the distance to it, which places the new coordinate system alike.
// An object at distance 0 in front of field angles or image heights is the
// program's object at infinity (its rays start in the plane of surface 1);
// at distance 0 in front of object heights it is a real object.
std::string TZmxWriter::Distance(int s) const
{
    const TSurfDataObj& surf = *d_.Surfaces.GetItem(s);
    double t = surf.Thickness;
    if (t >= InfiniteThickness || (s == 0 && t == 0 && fieldType_ != fieldObjectHeight)) return "INFINITY";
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
            Line("  PARM " + std::to_string(k) + " " + ScaledReal(v, ZemaxParameterScale(s.SurfaceType, k, unit_)));
    }
}

// The name with the data ZEMAX writes behind it: the kind (0 a catalog
// glass, 1 a model glass), the pickup surface, Nd, Vd and dPgF, and five
// flags and values this program does not use. A reader that lacks the
// catalog still gets the glass's index and dispersion from them.
void TZmxWriter::Glass(const TSurfDataObj& s)
{
    if (s.Glass.empty()) return;
    const auto data = [](double nd, double vd, double dpgf) {
        return FormatExactReal(nd) + " " + FormatExactReal(vd) + " " + FormatExactReal(dpgf) + " 0 0 0 0 0";
    };
    if (SameText(s.Glass, MirrorGlass)) {
        Line("  GLAS MIRROR 0 0 " + data(1.5, 40, 0));  // ZEMAX's values for a mirror
        return;
    }
    const bool pickup = s.GlassSolve.SolveType == solvePickup;  // its values name a surface
    if (IsModelGlass(s.Glass)) {
        const double nd = s.GlassSolve.Prm1 != 0 && !pickup ? s.GlassSolve.Prm1 : StrToDouble(s.Glass);
        // ZEMAX's model glass has an index; without one the name stands alone.
        if (nd > 0) {
            Line("  GLAS ___BLANK 1 0 " + (pickup ? data(nd, 0, 0) : data(nd, s.GlassSolve.Prm2, s.GlassSolve.Prm3)));
            return;
        }
    }
    const auto glass = d_.FindGlass(s.Glass);
    if (glass->Found != 0)
        Line("  GLAS " + FileWord(s.Glass) + " 0 0 " + data(glass->Nd, glass->Vd, glass->dPgF));
    else if (!pickup && s.GlassSolve.Prm1 > 1)
        Line("  GLAS " + FileWord(s.Glass) + " 0 0 " + data(s.GlassSolve.Prm1, s.GlassSolve.Prm2, s.GlassSolve.Prm3));
    else
        Line("  GLAS " + FileWord(s.Glass) + " 0 0 " + data(0, 0, 0));
}

void TZmxWriter::Aperture(const TSurfDataObj& s)
{
    if (ZemaxApertureKeyword(s.ApertureType).empty()) return;  // none, or a type the program does not know
    // A spider's first value is its number of vanes.
    const std::string first = s.ApertureType == aperSpider ? FormatExactReal(s.AperPrm1) : Length(s.AperPrm1);
    Line("  " + ZemaxApertureKeyword(s.ApertureType) + " " + first + " " + Length(s.AperPrm2));
    // An offset along one axis only is an offset too.
    if (s.ApertureType > aperFloating && (s.AperPrm3 != 0 || s.AperPrm4 != 0))
        Line("  OBDC " + Length(s.AperPrm3) + " " + Length(s.AperPrm4));
    if (s.ApertureType == aperUser || s.ApertureType == aperUserObscuration)
        for (const std::string& point : s.UserAperture) Line("  UDAD " + OneLineText(point));  // as read back
}

void TZmxWriter::Surface(int index)
{
    const TSurfDataObj& s = *d_.Surfaces.GetItem(index);
    Line("SURF " + std::to_string(index));
    if (s.Stop) Line("  STOP");
    static const char* const TypeWords[] = {"STANDARD", "EVENASPH", "ODDASPHE", "TOROIDAL", "COORDBRK"};
    Line(std::string("  TYPE ") + TypeWords[s.SurfaceType <= surfCoordBreak ? s.SurfaceType : 0]);
    if (!OneLineText(s.Comment).empty()) Line("  COMM " + OneLineText(s.Comment));
    Line("  CURV " + CurvatureText(s.Radius, unit_));
    if (s.Conic != 0) Line("  CONI " + FormatExactReal(s.Conic));
    Parameters(s);
    if (s.RadiusSolve.SolveType == solveVariable) Line("  VCUR");
    if (s.ConicSolve.SolveType == solveVariable) Line("  VCON");
    if (s.ThicknessSolve.SolveType == solveVariable) Line("  VDSZ");
    Line("  DISZ " + Distance(index));
    Glass(s);
    Line("  DIAM " + Length(s.SemiDiameter) + " 0 0");
    Aperture(s);
    NoteSolves(Out, s, index, true);
}

TExportText ZmxText(const TDsgDataObj& design)
{
    std::unique_ptr<TDsgDataObj> finite;
    const TDsgDataObj& d = WithFiniteValues(design, finite);
    TZmxWriter w(d);
    w.General();
    w.FieldsAndWavelengths();
    for (int s = 0; s < d.Surfaces.Count(); ++s) w.Surface(s);
    w.Out.Line("BLNK");
    return std::move(w.Out);
}

}  // namespace

void GetZmxText(const TDsgDataObj& design, std::string& text) { text = ZmxText(design).Text(); }

void SaveZmx(const TDsgDataObj& d, const std::string& fileName) { ZmxText(d).Save(fileName); }
