// Reader of OpTaliX design files and of the design texts of OpTaliX catalogs.
#include <array>
#include <initializer_list>

#include "base/FormatReal.h"
#include "base/IniValues.h"
#include "base/SameText.h"
#include "base/TextHelpers.h"
#include "core/DsgDataObj.h"
#include "core/formats/DesignAfterRead.h"
#include "core/formats/ForeignReader.h"
#include "core/formats/FormatTexts.h"
#include "core/formats/OptalixFile.h"

namespace {

// Read sends the lines through Table, whose handlers fill Design and the open surface, and then
// settles what a single statement cannot decide: the final surface types, the primary wavelength,
// the glasses and the colours. fromText_ switches off the steps that belong to a file read only.
class TOtxReader : public TForeignReader {
public:
    TOtxReader(TDsgDataObj& design, std::string fileName, bool fromText)
        : TForeignReader(design, std::move(fileName)), fromText_(fromText)
    {
    }

    void Read(std::vector<std::string> lines);

private:
    using S = TForeignStatement<TOtxReader>;
    static const std::vector<S>& Table();

    void Comment() { Design.ReadLog.push_back("[COMMENT] " + Scan.ReadStatementText()); }
    void File() { Design.StoredFileName = FileNameOnly(RestOfLine()); }
    void Rem() { Design.Notes.push_back(TextBehindNumber()); }
    void Catd();
    void Aperture(uint8_t kind);
    void Epd() { Aperture(apertureEPD); }
    void Fno() { Aperture(apertureFNumber); }
    void Nao() { Aperture(apertureNA); }
    void Ftyp();
    template <class Item>
    void Records(TDataList<Item>& list, std::initializer_list<double Item::*> values, bool& coloured);
    void Fld()
    {
        Records(Design.Fields, {&TFLDDataObj::XField, &TFLDDataObj::YField, &TFLDDataObj::Weight}, fieldColours_);
    }
    void Wln() { Records(Design.Wavelengths, {&TWLDataObj::Value, &TWLDataObj::Weight}, waveColours_); }
    void Wl() { AddWavelengths(Reals()); }
    void Wtw() { SetWavelengthWeights(Reals()); }
    void Sur() { OpenSurface(); }
    void Sut();
    void Sto() { Surface().Stop = 1; }
    void Com() { Surface().Comment = RestOfLine(); }
    void Ape();
    void Plg();
    // CUY holds a curvature, not a radius; the unit factor is 1 because the lengths are already
    // millimetres.
    void Cuy() { Surface().Radius = RadiusOfCurvature(Real(), 1); }
    void Asp();
    void Thi() { Surface().Thickness = Real(); }
    void Gla() { SetGlassName(Word()); }

    bool fromText_;
    // Set by Records and read at the end of Read, where they decide whether the configured colours
    // replace those of a list.
    bool fieldColours_ = false, waveColours_ = false;  // the file gave them
};

const std::vector<TOtxReader::S>& TOtxReader::Table()
{
    // NFLD and NWLN need no handler: the lists grow with each record read, so the stated counts
    // are not used.
    static const std::vector<S> table = {
        {"!", &TOtxReader::Comment},   {"VERS", nullptr},            {"FILE", &TOtxReader::File},
        {"REM", &TOtxReader::Rem},     {"CATD", &TOtxReader::Catd},  {"EPD", &TOtxReader::Epd},
        {"FNO", &TOtxReader::Fno},     {"NAO", &TOtxReader::Nao},    {"NA", &TOtxReader::Nao},
        {"FTYP", &TOtxReader::Ftyp},   {"NFLD", nullptr},            {"NWLN", nullptr},
        {"FLD", &TOtxReader::Fld},     {"WLN", &TOtxReader::Wln},    {"WL", &TOtxReader::Wl},
        {"WTW", &TOtxReader::Wtw},     {"REF", &TOtxReader::PrimaryWavelength},    {"SUR", &TOtxReader::Sur},
        {"SUT", &TOtxReader::Sut, true}, {"STO", &TOtxReader::Sto, true}, {"COM", &TOtxReader::Com, true},
        {"APE", &TOtxReader::Ape, true}, {"PLG", &TOtxReader::Plg, true}, {"CUY", &TOtxReader::Cuy, true},
        {"ASP", &TOtxReader::Asp, true}, {"VAR", nullptr, true},        {"THI", &TOtxReader::Thi, true},
        {"GLA", &TOtxReader::Gla, true},
    };
    return table;
}

void TOtxReader::Catd()
{
    // The first word is skipped: "CATD 0 A12 50 25" gives the stock number A12, the focal length
    // 50 and the diameter 25. Missing numbers leave the present values.
    if (More()) Word();
    if (More()) Design.StockNumber = UpperCase(Word());
    Design.LensFocalLength = RealOr(Design.LensFocalLength);
    Design.LensDiameter = RealOr(Design.LensDiameter);
    Design.CatalogName = FileNameOnly(FileName);
    // The remark just before the catalog data is the catalog keyword.
    if (PreviousKeyword == "REM" && !Design.Notes.empty()) {
        Design.Keyword = Design.Notes.back();
        // The remark moves rather than being copied, so the keyword does not show up among the
        // notes as well. Only a REM directly in front of CATD counts.
        Design.Notes.pop_back();
    }
}

void TOtxReader::Aperture(uint8_t kind)
{
    Design.ApertureKind = kind;
    // The numerical aperture is kept in ApertureValue alone; the other two kinds also fill their
    // own design value.
    Design.ApertureValue = Real();
    if (kind == apertureEPD) Design.EPD = Design.ApertureValue;
    if (kind == apertureFNumber) Design.FNumber = Design.ApertureValue;
}

void TOtxReader::Ftyp()
{
    // The file's numbers are one higher than the design's. The range is checked before the cast to
    // uint8_t, which would turn -1 into 255, and the warning adds the 1 again to show the number
    // as the file has it.
    const int32_t type = Integer() - 1;
    if (type < fieldAngle || type > fieldImageHeight) {
        Warn("Field type " + std::to_string(type + 1) + " is not supported; the field values are read as angles");
        Design.FieldType = fieldAngle;
        return;
    }
    Design.FieldType = static_cast<uint8_t>(type);
}

// Records of a number, values, the Used flag and a colour, while the
// statement goes on; values the statement lacks keep their defaults.
template <class Item>
void TOtxReader::Records(TDataList<Item>& list, std::initializer_list<double Item::*> values, bool& coloured)
{
    // One statement may hold several records, read purely by position: "FLD 1 0 7 1 1" is ID 1, X
    // 0, Y 7, weight 1, used.
    while (More()) {
        auto item = std::make_unique<Item>();
        item->ID = Integer();
        // The present value is passed as the fallback, which is how a short record keeps its
        // defaults.
        for (const auto value : values) item.get()->*value = RealOr(item.get()->*value);
        if (More()) item->Used = Flag() ? 1 : 0;
        if (More()) {
            item->Color = Colour();
            // A single record with a colour marks the whole list as coloured.
            coloured = true;
        }
        list.Add(std::move(item));
    }
}

void TOtxReader::Sut()
{
    const std::string word = Word();
    // The letters are looked for anywhere in the word and S wins over A; with neither, the type
    // stays. "AM" gives an even asphere with mirror glass. The A is provisional, as Read may turn
    // the surface back into a standard one.
    if (word.find('S') != std::string::npos)
        Surface().SurfaceType = surfStandard;
    else if (word.find('A') != std::string::npos)
        Surface().SurfaceType = surfEvenAsphere;
    if (word.find('M') != std::string::npos) Surface().Glass = MirrorGlass;
}

void TOtxReader::Ape()
{
    const int32_t n = Integer();
    std::array<std::string, 8> words;
    // All eight words are filled before n is tested, with "0" for the missing ones, so the later
    // indexes are valid for a short statement too. Only the record numbered 1 is used.
    for (std::string& w : words) w = More() ? Word() : "0";
    if (n != 1) return;
    TSurfDataObj& s = Surface();
    const auto real = [&](size_t i) { return StrToDouble(words[i]); };
    const int32_t shape = IniTextToInt(words[5]);
    IniTextToInt(words[6]);
    const int32_t kind = IniTextToInt(words[7]);
    // The second value is the outer one and serves as the semi-diameter, whether or not a hard
    // aperture follows.
    s.SemiDiameter = real(1);
    // The written form of a surface without a hard aperture: a circle whose
    // inner and outer radii are both the semi-diameter.
    if (shape == 1 && kind == 0 && real(0) == real(1) && real(2) == 0 && real(3) == 0) {
        // "APE 1 5 5 0 0 0 1 0 0" ends here: shape 1, kind 0, both radii 5 and no offset, so only
        // the semi-diameter 5 is kept.
        s.ApertureType = aperNone;
        s.AperPrm1 = s.AperPrm2 = s.AperPrm3 = s.AperPrm4 = 0;
        return;
    }
    s.ApertureType = TSurfDataObj::ApertureTypeFromOtx(shape, kind);
    s.AperPrm1 = real(0);
    s.AperPrm2 = real(1);
    s.AperPrm3 = real(2);
    s.AperPrm4 = real(3);
}

void TOtxReader::Plg()
{
    // The keyword is removed from the text so that the words start with the point number: words[1]
    // is x and words[2] is y. "PLG 1 3.5 -2" read as the third point is stored as "3 3.5 -2"; a
    // text of fewer than three words is stored unchanged.
    const std::string text = Trim(ReplaceAll(RestOfLine(), "PLG", ""));
    const std::vector<std::string> words = SplitToList(text, " ");
    TSurfDataObj& s = Surface();
    // The file numbers every point 1; the points keep their order.
    if (words.size() >= 3)
        s.UserAperture.push_back(std::to_string(s.UserAperture.size() + 1) + " " + words[1] + " " + words[2]);
    else
        s.UserAperture.push_back(text);
}

void TOtxReader::Asp()
{
    TSurfDataObj& s = Surface();
    s.Conic = Real();
    // The first number is the conic and the next eight go to parameters 1 to 8; further ones are
    // ignored. The surface type is not touched here.
    const std::vector<double> values = Reals();
    for (size_t i = 0; i < values.size() && i < 8; ++i) s.SetPrm(static_cast<int>(i) + 1, values[i]);
}

void TOtxReader::Read(std::vector<std::string> lines)
{
    ReadLines(*this, std::move(lines), Table());
    // "A" marks conics too: without coefficients the surface is a plain conic.
    for (int i = 0; i < Design.Surfaces.Count(); ++i) {
        // This has to wait until all lines are read, since the type comes from SUT and the
        // coefficients from ASP, two separate statements.
        TSurfDataObj& s = *Design.Surfaces.GetItem(i);
        bool coefficients = false;
        for (int k = 1; k <= 8; ++k) coefficients = coefficients || s.Prm[k] != 0;
        if (s.SurfaceType == surfEvenAsphere && !coefficients) s.SurfaceType = surfStandard;
    }
    CheckPrimaryWavelength();
    CheckValues();
    // Only a file read loads glasses; a catalog text leaves that out.
    if (!fromText_) LoadGlasses({});
    FinishReadLog();
    if (!fromText_) {
        // Lists read with colours keep them; the others get the configured ones.
        const bool fields = Design.Fields.Count() > 0, waves = Design.Wavelengths.Count() > 0;
        CompleteDesignAfterRead(Design, false, true);
        if (fields && !fieldColours_) Design.Fields.SetUserColors();
        if (waves && !waveColours_) Design.Wavelengths.SetUserColors();
    }
    Design.Valid = 1;
}

}  // namespace

void ReadOtx(TDsgDataObj& design, const std::string& fileName, const std::string& text)
{
    std::vector<std::string> lines;
    // A text that is not empty is what makes this a text read, with the shorter ending in Read.
    if (StartDesignRead(design, fileName, text, lines))
        TOtxReader(design, fileName, !text.empty()).Read(std::move(lines));
}
