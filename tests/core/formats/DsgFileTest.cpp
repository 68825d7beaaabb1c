/*
 * Checks the native design file by writing designs to text, reading them back and comparing every
 * stored item, and by feeding hand-written statements to the reader. ReadDsg works in two ways:
 * given a text it parses that text and loads no catalogs, while given an empty text it opens the
 * named file, loads the glass catalogs and updates the refractive indices. The plain tests take
 * the first way through FromText, and the DsgFileRead fixture takes the second with temporary
 * files. That fixture also redirects the global catalog folder, which has to be put back after
 * each test.
 */
#include "core/formats/DsgFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/Exceptions.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "core/formats/CodeScanner.h"
#include "core/formats/FormatsTestHelpers.h"
#include "support/TestData.h"

namespace {

std::string DsgText(const TDsgDataObj& d)
{
    std::string text;
    GetDsgText(d, text);
    return text;
}

std::vector<std::string> DsgLines(const TDsgDataObj& d) { return SplitTextLines(DsgText(d)); }

// A design read from a text (no catalogs, no paraxial update).
std::unique_ptr<TDsgDataObj> FromText(const std::string& text)
{
    auto d = std::make_unique<TDsgDataObj>();
    // The name is not opened, because the text is not empty. It only ends up as the design's
    // CatalogName and as the first line of the read log.
    ReadDsg(*d, "catalog.lns", text);
    return d;
}

// The whole line must match, leading blanks included, so the indentation and column widths of the
// writer are checked too.
bool HasLine(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

}  // namespace

TEST(DsgFile, NewDefaultDesignText)
{
    TDsgDataObj d;
    d.NewDefault();
    std::string surfaces;
    // The three default surfaces differ only in their number, so one pattern serves for all of
    // them.
    for (int i = 0; i < 3; ++i)
        surfaces += "SURF " + std::to_string(i) +
                    "\r\n  TYPE STANDARD\r\n  HIGH   0.00000000\r\n  RADI INFINITY\r\n"
                    "  CONI   0.00000000\r\n  DIST   0.00000000\r\n";
    // Line ends are CR LF between the lines, but the text has none after the last one. That is why
    // two characters are cut from the end of the surface block below.
    const std::string expected =
        "VERS 1\r\n"
        "FILE noname.dsg\r\n"
        "TITL |Design has no title|\r\n"
        "DSGR |VIRON|\r\n"
        "UNIT MM\r\n"
        "GCAT \r\n"
        "ENPD 0\r\n"
        "FLDT 0\r\n"
        "FLDV 1 0 0  1.00000 1 $00FF8000\r\n"
        "WLNP 0\r\n"
        "WLNV 1 0.555  1.00000 1 $00FF8000\r\n" +
        surfaces.substr(0, surfaces.size() - 2);
    EXPECT_EQ(DsgText(d), expected);
}

namespace {

// Sets the type and the three parameters only. The Vary flags of a glass solve keep their values
// and have to be set separately.
void SetSolve(TSolveObj& s, uint8_t type, double p1, double p2, double p3)
{
    s.SolveType = type;
    s.Prm1 = p1;
    s.Prm2 = p2;
    s.Prm3 = p3;
}

TSurfDataObj& AddSurface(TDsgDataObj& d)
{
    d.Surfaces.Add(std::make_unique<TSurfDataObj>());
    TSurfDataObj& s = *d.Surfaces.GetItem(d.Surfaces.Count() - 1);
    // Surface numbers start at 0 and equal the list position, whereas the reader numbers fields
    // and wavelengths from 1.
    s.ID = d.Surfaces.Count() - 1;
    return s;
}

// A design that uses every item the native file carries, with values of the
// precision the file keeps.
std::unique_ptr<TDsgDataObj> RichDesign()
{
    auto owner = std::make_unique<TDsgDataObj>();
    TDsgDataObj& d = *owner;
    d.StockNumber = "45-123";
    d.LensFocalLength = 50;
    d.LensDiameter = 25.4;
    d.ElementCount = 2;
    d.Keyword = "LENS BI-CONVEX";
    d.StoredFileName = "lens.dsg";
    // The title holds the characters that separate or quote words in the file, namely colon,
    // semicolon, comma and bar, so it survives only if the writer protects it.
    d.Title = "Cooke : f/4; with | bar,";
    // The third note has 334 characters, more than the 255 allowed on a line, so it must be split
    // on writing and joined again on reading. The empty note checks that a blank entry is not
    // dropped.
    d.Notes = {"first note", "", "third: with colon and a long tail " + std::string(300, 'n')};
    d.Designer = "A. Designer";
    d.LensUnit = 3;
    d.GlassSet.Catalogs = {"schott.gls", "My Glass.gls"};
    d.ApertureKind = 2;
    d.ApertureValue = 0.125;
    d.FieldType = 1;
    // The sign of y drives the other values. The first field gets X 0, weight 0.5 and is used; the
    // second gets X 1.5, weight 1 and is unused. A reader that mixed up records or columns would
    // therefore be noticed.
    for (const double y : {0.123456789, -3.25}) {
        auto r = std::make_unique<TFLDDataObj>();
        r->XField = y < 0 ? 1.5 : 0;
        r->YField = y;
        r->Weight = y < 0 ? 1 : 0.5;
        r->Used = y > 0;
        r->Color = y < 0 ? 0x0000FF : 0xFF8000;
        d.Fields.Add(std::move(r));
    }
    d.PrimaryWL = 2;
    // Only the third wavelength is above 0.6, so it has weight 0.25 and is unused, while the first
    // two have weight 2 and are used.
    for (const double v : {0.48613, 0.58756, 0.65627}) {
        auto w = std::make_unique<TWLDataObj>();
        w->Value = v;
        w->Weight = v > 0.6 ? 0.25 : 2;
        w->Used = v < 0.6;
        d.Wavelengths.Add(std::move(w));
    }

    // This is the value INFINITY reads back as. A larger one would be written the same way but
    // return as 1e10, and the exact comparison would fail.
    AddSurface(d).Thickness = 1e10;

    TSurfDataObj& s1 = AddSurface(d);
    s1.Stop = 1;
    // The comment begins with the letters of its own statement, COMM, and contains a line break.
    // Neither may be mistaken for file structure.
    s1.Comment = "COMMON sense\r\nsecond line";
    s1.Color = 0x008000;
    s1.HideSurface = 1;
    s1.SemiDiameter = 6.5;
    SetSolve(s1.HeightSolve, 1, 0, 0, 0);
    s1.Radius = 22.01359;
    SetSolve(s1.RadiusSolve, 3, 4.5, 0, 0);
    s1.Conic = -0.5;
    s1.Thickness = 3.25896;
    s1.Glass = "SK16";

    TSurfDataObj& s2 = AddSurface(d);
    s2.SurfaceType = 1;
    // Radius 0 stands for a flat surface and travels as INFINITY. The solve behind it must still
    // be kept.
    s2.Radius = 0;
    SetSolve(s2.RadiusSolve, 2, 1, -1, 0);
    s2.Thickness = 6.00755;
    SetSolve(s2.ThicknessSolve, 2, 1, 2.5, 0);
    s2.Glass = "1.60000";
    SetSolve(s2.GlassSolve, 1, 1.6, 40, 0.001);
    // VaryVd stays off between two flags that are on, so a flag read into its neighbour's place
    // shows up.
    s2.GlassSolve.VaryNd = 1;
    s2.GlassSolve.VaryPgF = 1;
    s2.ApertureType = 9;
    s2.AperPrm1 = 1.25;
    s2.AperPrm2 = 2.5;
    s2.AperPrm3 = 0.1;
    s2.AperPrm4 = -0.2;
    // Each aperture point is kept as a line of text, and the comparison is made on those strings.
    s2.UserAperture = {"1 0.5 0.5", "2 -0.5 0.5", "3 0 -0.5"};
    // Parameters and their solves are counted from 1. The small values, down to 1e-9, would be
    // lost if parameters were written with the eight fixed decimals used for radii and distances.
    s2.SetPrm(2, 1.5e-5);
    SetSolve(s2.PrmSolve[2], 1, 0, 0, 0);
    s2.SetPrm(4, -2.25e-9);
    SetSolve(s2.PrmSolve[4], 2, 1, 0.5, 0);
    s2.DecenterY = 0.5;
    // Index 1, 2 or 3 selects X, Y or Z, here Y for the decenter, and below X and Z for the tilts.
    SetSolve(s2.DecenterSolve[2], 2, 1, 1, 0);
    s2.TiltX = 2.5;
    SetSolve(s2.TiltSolve[1], 1, 0, 0, 0);

    TSurfDataObj& s3 = AddSurface(d);
    s3.SurfaceType = 3;
    s3.Radius = 50;
    s3.SetPrm(1, 100);
    // The two toroid radii repeat the radius 50 and parameter 1, 100, so that the surface is
    // consistent in itself before it is written.
    s3.ToroidRadius1 = 50;
    s3.ToroidRadius2 = 100;
    s3.Thickness = -25;
    SetSolve(s3.ThicknessSolve, 3, 1, 25, 0);
    SetSolve(s3.ConicSolve, 2, 1, 1, 0);
    s3.Glass = "MIRROR";
    s3.DecenterZ = -1.25;
    s3.TiltZ = 45;
    SetSolve(s3.TiltSolve[3], 2, 2, -1, 0);
    s3.HideRays = 1;

    AddSurface(d).SemiDiameter = 3;
    d.Description = {"A description line", "", "  indented | bar"};
    return owner;
}

// Compares for exact equality, without a tolerance, which works because the test values fit the
// decimals the file keeps. The Vary flags exist only on glass solves and are compared by the
// caller.
void ExpectSameSolve(const TSolveObj& a, const TSolveObj& b, const std::string& what)
{
    EXPECT_EQ(b.SolveType, a.SolveType) << what;
    EXPECT_EQ(b.Prm1, a.Prm1) << what;
    EXPECT_EQ(b.Prm2, a.Prm2) << what;
    EXPECT_EQ(b.Prm3, a.Prm3) << what;
}

void ExpectSameSurface(const TSurfDataObj& a, const TSurfDataObj& b, int i)
{
    const std::string at = "surface " + std::to_string(i);
    // The ID is checked against the position and not against the other design, since the reader
    // numbers surfaces itself.
    EXPECT_EQ(b.ID, i);
    EXPECT_EQ(b.SurfaceType, a.SurfaceType) << at;
    EXPECT_EQ(b.Stop, a.Stop) << at;
    EXPECT_EQ(b.Comment, a.Comment) << at;
    EXPECT_EQ(b.Color, a.Color) << at;
    EXPECT_EQ(b.HideSurface, a.HideSurface) << at;
    EXPECT_EQ(b.HideRays, a.HideRays) << at;
    EXPECT_EQ(b.ApertureType, a.ApertureType) << at;
    // Each pair is expected value first, then the value read. A failure names the surface but not
    // the quantity, which has to be found from the numbers printed.
    const double values[][2] = {{a.AperPrm1, b.AperPrm1}, {a.AperPrm2, b.AperPrm2}, {a.AperPrm3, b.AperPrm3},
                                {a.AperPrm4, b.AperPrm4}, {a.SemiDiameter, b.SemiDiameter},
                                {a.Radius, b.Radius},     {a.Conic, b.Conic},         {a.Thickness, b.Thickness},
                                {a.DecenterX, b.DecenterX}, {a.DecenterY, b.DecenterY},
                                {a.DecenterZ, b.DecenterZ}, {a.TiltX, b.TiltX},       {a.TiltY, b.TiltY},
                                {a.TiltZ, b.TiltZ},       {a.ToroidRadius1, b.ToroidRadius1},
                                {a.ToroidRadius2, b.ToroidRadius2}};
    for (const auto& v : values) EXPECT_EQ(v[1], v[0]) << at;
    EXPECT_EQ(b.UserAperture, a.UserAperture) << at;
    EXPECT_EQ(b.Glass, a.Glass) << at;
    for (int k = 1; k <= 8; ++k) {
        EXPECT_EQ(b.GetPrm(k), a.GetPrm(k)) << at << " parameter " << k;
        ExpectSameSolve(a.PrmSolve[k], b.PrmSolve[k], at + " parameter solve " + std::to_string(k));
    }
    for (int k = 1; k <= 3; ++k) {
        ExpectSameSolve(a.DecenterSolve[k], b.DecenterSolve[k], at + " decenter solve");
        ExpectSameSolve(a.TiltSolve[k], b.TiltSolve[k], at + " tilt solve");
    }
    ExpectSameSolve(a.HeightSolve, b.HeightSolve, at + " height solve");
    ExpectSameSolve(a.RadiusSolve, b.RadiusSolve, at + " radius solve");
    ExpectSameSolve(a.ConicSolve, b.ConicSolve, at + " conic solve");
    ExpectSameSolve(a.ThicknessSolve, b.ThicknessSolve, at + " thickness solve");
    ExpectSameSolve(a.GlassSolve, b.GlassSolve, at + " glass solve");
    EXPECT_EQ(b.GlassSolve.VaryNd, a.GlassSolve.VaryNd) << at;
    EXPECT_EQ(b.GlassSolve.VaryVd, a.GlassSolve.VaryVd) << at;
    EXPECT_EQ(b.GlassSolve.VaryPgF, a.GlassSolve.VaryPgF) << at;
}

// Field or wavelength records, numbered from 1 by the reader.
template <class Record>
void ExpectSameRecords(const TDataList<Record>& a, const TDataList<Record>& b,
                       std::initializer_list<double Record::*> reals)
{
    // A failed ASSERT leaves only this helper, which keeps the loop from reaching past a shorter
    // list; the caller carries on with its other checks.
    ASSERT_EQ(b.Count(), a.Count());
    for (int i = 0; i < a.Count(); ++i) {
        const Record &ra = *a.GetItem(i), &rb = *b.GetItem(i);
        EXPECT_EQ(rb.ID, i + 1);
        // The caller passes member pointers for the real values that differ between record types.
        // Used and Color exist in both and are compared directly.
        for (const auto field : reals) EXPECT_EQ(rb.*field, ra.*field) << i;
        EXPECT_EQ(rb.Used, ra.Used) << i;
        EXPECT_EQ(rb.Color, ra.Color) << i;
    }
}

// Every item the native file carries.
void ExpectSameDesignData(const TDsgDataObj& a, const TDsgDataObj& b)
{
    // The names FileName, StoredFileName and CatalogName are left out, because they depend on how
    // the design was read. The tests check them on their own.
    EXPECT_EQ(b.StockNumber, a.StockNumber);
    EXPECT_EQ(b.LensFocalLength, a.LensFocalLength);
    EXPECT_EQ(b.LensDiameter, a.LensDiameter);
    EXPECT_EQ(b.ElementCount, a.ElementCount);
    EXPECT_EQ(b.Keyword, a.Keyword);
    EXPECT_EQ(b.Title, a.Title);
    EXPECT_EQ(b.Notes, a.Notes);
    EXPECT_EQ(b.Designer, a.Designer);
    EXPECT_EQ(b.LensUnit, a.LensUnit);
    EXPECT_EQ(b.GlassSet.Catalogs, a.GlassSet.Catalogs);
    EXPECT_EQ(b.ApertureKind, a.ApertureKind);
    EXPECT_EQ(b.ApertureValue, a.ApertureValue);
    EXPECT_EQ(b.FieldType, a.FieldType);
    ExpectSameRecords(a.Fields, b.Fields, {&TFLDDataObj::XField, &TFLDDataObj::YField, &TFLDDataObj::Weight});
    EXPECT_EQ(b.PrimaryWL, a.PrimaryWL);
    ExpectSameRecords(a.Wavelengths, b.Wavelengths, {&TWLDataObj::Value, &TWLDataObj::Weight});
    // Stops here when the counts differ, because the loop below indexes both lists by the first
    // design's count.
    ASSERT_EQ(b.Surfaces.Count(), a.Surfaces.Count());
    for (int i = 0; i < a.Surfaces.Count(); ++i) ExpectSameSurface(*a.Surfaces.GetItem(i), *b.Surfaces.GetItem(i), i);
    EXPECT_EQ(b.Description, a.Description);
}

}  // namespace

TEST(DsgFile, TextRoundTripKeepsEveryItem)
{
    const auto design = RichDesign();
    const std::string text = DsgText(*design);
    for (const std::string& line : SplitTextLines(text)) EXPECT_LE(line.size(), 255u) << line;
    const auto back = FromText(text);
    ExpectSameDesignData(*design, *back);
    EXPECT_EQ(back->StoredFileName, "noname.dsg");  // the FILE line is not read back
    EXPECT_EQ(back->CatalogName, "catalog.lns");
    EXPECT_EQ(back->Valid, 1);
    EXPECT_TRUE(back->ReadLog.empty());
    EXPECT_TRUE(ErrorTexts().empty());
    // The name is written but not read, so it has to be copied by hand before the second text can
    // match the first. Identical text then shows that writing and reading lose nothing between
    // them.
    back->StoredFileName = design->StoredFileName;
    EXPECT_EQ(DsgText(*back), text);
}

namespace {

// File reads take their catalogs from the shipped glass-catalog folder.
class DsgFileRead : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The path is a global setting shared with other tests, and one test here changes it
        // again, so the value from before is saved and restored in TearDown.
        savedPath_ = Cfg.GlassCatPath;
        Cfg.GlassCatPath = ShippedDataDir() + "GlassCat/";
        folder_ = MakeTempFolder();
    }
    void TearDown() override
    {
        Cfg.GlassCatPath = savedPath_;
        std::filesystem::remove_all(folder_);
    }
    std::string Write(const std::string& name, const std::string& text)
    {
        // Binary mode keeps the CR LF pairs as given. The stream is a temporary, so it is flushed
        // and closed at the end of this statement, before a test opens the file.
        std::ofstream(folder_ + name, std::ios::binary) << text;
        return folder_ + name;
    }
    std::string folder_;

private:
    std::string savedPath_;
};

}  // namespace

TEST_F(DsgFileRead, RoundTripLoadsCatalogsAndKeepsEveryItem)
{
    auto design = RichDesign();
    // These names are looked up in the shipped folder. Their order matters, because SK16 is
    // expected to come from the first one, hikari.gls.
    design->GlassSet.Catalogs = {"hikari.gls", "schott.gls"};
    const std::string file = folder_ + "rich.dsg";
    SaveDsg(*design, file);

    TDsgDataObj back;
    ReadDsg(back, file, "");
    // The refractive-index update puts a catalog glass's Nd, Vd and dPgF into its glass solve.
    const auto sk16 = back.FindGlass("SK16");
    ASSERT_TRUE(sk16->Found);
    // Only this surface needs adjusting. The numeric glass 1.60000 and the mirror are not catalog
    // glasses, so their solves must come back as they were written.
    SetSolve(design->Surfaces.GetItem(1)->GlassSolve, 0, sk16->Nd, sk16->Vd, sk16->dPgF);
    ExpectSameDesignData(*design, back);
    EXPECT_EQ(back.FileName, "rich.dsg");
    EXPECT_EQ(back.StoredFileName, "rich.dsg");
    EXPECT_GT(back.GlassSet.Count(), 300);  // both catalogs were loaded
    const TSurfDataObj& s1 = *back.Surfaces.GetItem(1);
    EXPECT_EQ(s1.Catalog, "hikari.gls");
    // Index 1 is the second wavelength, 0.58756, since refractive indices are counted from 0 here.
    EXPECT_NEAR(s1.GetNidx(1), 1.62041, 2e-5);  // SK16 at the d line (Hikari: nd 1.62041)
    EXPECT_TRUE(ErrorTexts().empty());
}

TEST(DsgFile, InfiniteRadiusAndThickness)
{
    TDsgDataObj d;
    d.NewDefault();
    // A thickness beyond 1e10 is not kept as such: 1e12 is written as INFINITY and read as 1e10. A
    // radius behaves differently, because there INFINITY reads back as 0.
    d.Surfaces.GetItem(0)->Thickness = 1e12;
    d.Surfaces.GetItem(1)->Radius = 0;
    const auto lines = DsgLines(d);
    EXPECT_TRUE(HasLine(lines, "  DIST INFINITY"));
    EXPECT_TRUE(HasLine(lines, "  RADI INFINITY"));
    const auto back = FromText(DsgText(d));
    EXPECT_EQ(back->Surfaces.GetItem(0)->Thickness, 1e10);
    EXPECT_EQ(back->Surfaces.GetItem(1)->Radius, 0);
}

// Values whose shortest decimal form, converted through long double, would
// round onto a neighbouring double: the readers round it once.
TEST(DsgFile, ApertureFieldAndWavelengthValuesReadBackExactly)
{
    TDsgDataObj d;
    d.NewDefault();
    d.ApertureValue = 88.961645732689;
    d.Fields.GetItem(0)->XField = 36.11681781664252;
    d.Fields.GetItem(0)->YField = 5.487060751903861;
    d.Wavelengths.GetItem(0)->Value = 0.4852428674313293;
    const auto back = FromText(DsgText(d));
    // Exact equality is intended, since a near comparison would accept the neighbouring double.
    EXPECT_EQ(back->ApertureValue, d.ApertureValue);
    EXPECT_EQ(back->Fields.GetItem(0)->XField, d.Fields.GetItem(0)->XField);
    EXPECT_EQ(back->Fields.GetItem(0)->YField, d.Fields.GetItem(0)->YField);
    EXPECT_EQ(back->Wavelengths.GetItem(0)->Value, d.Wavelengths.GetItem(0)->Value);
}

TEST(DsgFile, SolveTails)
{
    struct Case {
        // A plain function pointer is enough because the lambdas capture nothing.
        void (*set)(TSurfDataObj&);
        const char* line;
    };
    // A tail is the solve type, an integer for the first parameter and two fixed-width reals; a
    // glass adds three flags. Type 3 with 3 and 12.5 gives "3 3  12.50000000   0.00000000". Type 1
    // leaves the integer out but keeps its blank, so four blanks instead of three follow the 1,
    // and the reader must then take the first parameter as 0.
    const Case cases[] = {
        {[](TSurfDataObj& s) { SetSolve(s.ThicknessSolve, 2, 3, 2.5, 0); },
         "  DIST   0.00000000 2 3   2.50000000   0.00000000"},
        {[](TSurfDataObj& s) { SetSolve(s.ThicknessSolve, 3, 3, 12.5, 0); },
         "  DIST   0.00000000 3 3  12.50000000   0.00000000"},
        {[](TSurfDataObj& s) {
             s.DecenterY = 1;
             SetSolve(s.DecenterSolve[2], 2, 1, -1, 0);
         },
         "  DCNY   1.00000000 2 1  -1.00000000   0.00000000"},
        {[](TSurfDataObj& s) {
             s.TiltY = 1;
             SetSolve(s.TiltSolve[2], 1, 0, 0, 0);
         },
         "  TLTY   1.00000000 1    0.00000000   0.00000000"},
        {[](TSurfDataObj& s) {
             s.Glass = "N-BK7";
             SetSolve(s.GlassSolve, 2, 1, 0, 0);
         },
         "  GLAS N-BK7 2 1   0.00000000   0.00000000 0 0 0"},
    };
    for (const Case& c : cases) {
        TDsgDataObj d;
        d.NewDefault();
        c.set(*d.Surfaces.GetItem(2));
        EXPECT_TRUE(HasLine(DsgLines(d), c.line)) << c.line;
        const auto back = FromText(DsgText(d));
        ExpectSameSurface(*d.Surfaces.GetItem(2), *back->Surfaces.GetItem(2), 2);
    }
}

TEST(DsgFile, ReadsStatementsAsTheFormatSays)
{
    // Keywords are accepted in either letter case. The first FLDV line carries two records of six
    // items each: number, X, Y, weight, used flag and colour. With the record on the next line
    // this makes three fields. The used flag may be 1, 0 or True, and a colour may be a name or a
    // hexadecimal value.
    const auto d = FromText(
        "vers 1\r\n"
        "titl A bare title\r\n"
        "NOTE 100 text behind a long number\r\n"
        "UNIT cm\r\n"
        "FLDV 1 0 0 1 1 clRed 2 0 5 1 0 $00FF0000\r\n"
        "FLDV 3 0 7 1 True clBlue\r\n"
        "WLNV 1 0.5 1 1 clRed\r\n"
        "surf 0\r\n"
        "  comm COMMON is kept\r\n"
        "  GLAS air\r\n"
        "SURF 1\r\n"
        "  GLAS n-bk7\r\n"
        "  DCNY 0.5 2 0 1\r\n"
        "SEND\r\n");
    // An unquoted title is put together from its words with a blank after each one, hence the
    // trailing blank. Notes are returned without it.
    EXPECT_EQ(d->Title, "A bare title ");
    EXPECT_EQ(d->Notes, std::vector<std::string>{"text behind a long number"});
    EXPECT_EQ(d->LensUnit, 1);
    ASSERT_EQ(d->Fields.Count(), 3);
    EXPECT_EQ(d->Fields.GetItem(1)->YField, 5);
    EXPECT_EQ(d->Fields.GetItem(1)->Color, 0xFF0000u);
    EXPECT_EQ(d->Fields.GetItem(2)->ID, 3);
    ASSERT_EQ(d->Surfaces.Count(), 2);
    EXPECT_EQ(d->Surfaces.GetItem(0)->Comment, "COMMON is kept ");
    // The glass name "air" means no glass and becomes an empty string, while other names are
    // turned to upper case.
    EXPECT_EQ(d->Surfaces.GetItem(0)->Glass, "");
    const TSurfDataObj& s1 = *d->Surfaces.GetItem(1);
    EXPECT_EQ(s1.Glass, "N-BK7");
    EXPECT_EQ(s1.DecenterY, 0.5);
    EXPECT_EQ(s1.DecenterSolve[2].SolveType, 2);
    // Decenter and parameter solves are separate arrays, so a solve on DCNY at index 2 must not
    // appear at index 2 of the parameters.
    EXPECT_EQ(s1.PrmSolve[2].SolveType, 0);
    EXPECT_TRUE(d->ReadLog.empty());
}

TEST(DsgFile, CatalogKeywords)
{
    struct Case {
        const char* keyword;
        const char* line;
    };
    // A keyword is written bare only if splitting it into words loses nothing. Separators or a
    // double blank would not survive that, so such a keyword is put between bars.
    const Case cases[] = {
        {"LENS BI-CONVEX", "DCAT NA   10.00000    0.00000 0 LENS BI-CONVEX"},
        {"Achromat; f = 25 mm : cemented", "DCAT NA   10.00000    0.00000 0 |Achromat; f = 25 mm : cemented|"},
        {"TWO  BLANKS", "DCAT NA   10.00000    0.00000 0 |TWO  BLANKS|"},
    };
    for (const Case& c : cases) {
        TDsgDataObj d;
        d.NewDefault();
        // The default design text has no DCAT line, so catalog data has to be set before one is
        // written.
        d.StockNumber = "NA";
        d.LensFocalLength = 10;
        d.Keyword = c.keyword;
        EXPECT_TRUE(HasLine(DsgLines(d), c.line)) << c.keyword;
        const auto back = FromText(DsgText(d));
        EXPECT_EQ(back->Keyword, c.keyword);
        EXPECT_TRUE(back->ReadLog.empty()) << c.keyword;
    }
}

TEST(DsgFile, NotesKeepTheirBlanks)
{
    TDsgDataObj d;
    d.NewDefault();
    d.Notes = {"  indented", "trailing  ", ""};
    EXPECT_EQ(FromText(DsgText(d))->Notes, d.Notes);
    // Only a quoted note keeps its blanks. In a bare one the three blanks between the words shrink
    // to one and those at the end disappear.
    EXPECT_EQ(FromText("NOTE 1   bare   words  \r\n")->Notes, std::vector<std::string>{"bare words"});
}

TEST(DsgFile, LogsWhatHasNoPlace)
{
    // A statement that cannot be applied is logged and the read goes on. GCAT is judged name by
    // name: those with a folder part are logged, while ok.gls from the same line is accepted.
    const auto d = FromText(
        "FOO 1 2,3\r\n"
        "RADI 5\r\n"                 // no surface open yet
        "GCAT ../evil.gls /etc/x.gls ok.gls\r\n"
        "SURF 0\r\n"
        "  PRMT 9 1.5\r\n"           // the surface has parameters 1..8 only
        "SEND\r\n"
        "  CONI 2\r\n"               // after the last surface block
        "SURF 1\r\n"
        "  CONI 3\r\n");
    // Five heading lines come first, then the entries in the order of the text. Arguments are
    // rebuilt from their words, so "2,3" turns into "2, 3", and a rejected parameter shows its
    // number inside the brackets.
    const std::vector<std::string> log = {"catalog.lns",     "",
                                          "Not supported commands:", "-----------------------",
                                          "",                "[FOO]  1 2, 3",
                                          "[RADI]  5",       "[GCAT] ../evil.gls",
                                          "[GCAT] /etc/x.gls", "[PRMT 9]  1.5",
                                          "[CONI]  2"};
    EXPECT_EQ(d->ReadLog, log);
    EXPECT_EQ(d->GlassSet.Catalogs, std::vector<std::string>{"ok.gls"});
    ASSERT_EQ(d->Surfaces.Count(), 2);  // a block after SEND is a surface of its own
    // SEND closed surface 0, so the CONI 2 behind it went to the log and left this value alone.
    EXPECT_EQ(d->Surfaces.GetItem(0)->Conic, 0);
    EXPECT_EQ(d->Surfaces.GetItem(1)->Conic, 3);
    EXPECT_EQ(d->Surfaces.GetItem(1)->ID, 1);
}

TEST(DsgFile, TextWithoutSurfacesIsTooOld)
{
    const auto none = FromText("TITL |x|\r\n");
    EXPECT_EQ(none->Surfaces.Count(), 0);
    // The five heading lines are followed by the message and an empty line, which makes seven.
    ASSERT_EQ(none->ReadLog.size(), 7u);
    EXPECT_EQ(none->ReadLog[5], "Too old file format! Please edit it manually!");
    EXPECT_EQ(none->ReadLog[6], "");
    // A single surface is enough to avoid the message, and the last line is read even without a
    // line end.
    const auto one = FromText("SURF 0\r\n  RADI 4");
    EXPECT_EQ(one->Surfaces.Count(), 1);
    EXPECT_EQ(one->Surfaces.GetItem(0)->Radius, 4);
    EXPECT_TRUE(one->ReadLog.empty());
}

TEST(DsgFile, BadIntegerStopsTheRead)
{
    TDsgDataObj d;
    EXPECT_THROW(ReadDsg(d, "x.dsg", "TITL |kept|\r\nFLDT x\r\nDSGR |not read|\r\n"), EConvertError);
    // The read works directly on the design and nothing is rolled back: what stood before the bad
    // number has been applied, and the designer named after it is not reached.
    EXPECT_EQ(d.Title, "kept");
    EXPECT_EQ(d.Designer, "VIRON");
}

TEST_F(DsgFileRead, MissingFileChangesNothing)
{
    TDsgDataObj d;
    d.NewDefault();
    d.Title = "unchanged";
    // A missing file raises no exception and logs no failure here; the caller sees only that the
    // design is unchanged.
    ReadDsg(d, folder_ + "missing.dsg", "");
    EXPECT_EQ(d.Title, "unchanged");
    EXPECT_EQ(d.Surfaces.Count(), 3);
}

// A write-only file of the system stands for a design file that is there
// but cannot be read (even for the superuser).
TEST_F(DsgFileRead, UnreadableFileIsAnError)
{
    const std::string file = "/proc/sys/vm/drop_caches";
    // The stream converts to true when the file can be opened. The test is skipped then, or when
    // the file does not exist, since the error could not be provoked.
    if (!std::filesystem::is_regular_file(file) || std::ifstream(file)) GTEST_SKIP() << "no unreadable file here";
    TDsgDataObj d;
    d.NewDefault();
    EXPECT_THROW(ReadDsg(d, file, ""), EInOutError);
    // The exception leaves the design marked as not valid, so its contents should not be used as a
    // finished read.
    EXPECT_EQ(d.Valid, 0);
}

TEST_F(DsgFileRead, DefaultCatalogWhenTheDesignNamesNone)
{
    TDsgDataObj d;
    ReadDsg(d, Write("plain.dsg", "SURF 0\r\nSURF 1\r\n  GLAS N-BK7\r\nSURF 2"), "");
    // The default catalog is also entered in the design's own list, as if the file had named it.
    EXPECT_EQ(d.GlassSet.Catalogs, std::vector<std::string>{"schott.gls"});
    EXPECT_EQ(d.Surfaces.GetItem(1)->Catalog, "schott.gls");
    EXPECT_EQ(d.Fields.Count(), 4);  // default fields and wavelengths ...
    ASSERT_GT(d.Wavelengths.Count(), 0);
    // ... which get their refractive indices too.
    const double n = d.FindGlass("N-BK7")->IndexAt(d.Wavelengths.GetItem(0)->Value);
    // Both sides use the first wavelength and the same glass, so the indices can be compared
    // exactly.
    EXPECT_EQ(d.Surfaces.GetItem(1)->GetNidx(0), n);
    EXPECT_EQ(d.Valid, 1);
    EXPECT_EQ(ErrorTexts(), std::vector<std::string>{});
}

TEST_F(DsgFileRead, MissingCatalogsAreReported)
{
    TDsgDataObj d;
    ReadDsg(d, Write("named.dsg", "GCAT nothere.gls\r\nSURF 0\r\nSURF 1"), "");
    // Naming a catalog that cannot be found gives this message and not the one about the default
    // catalog, which belongs to designs that name none.
    EXPECT_EQ(ErrorTexts(), std::vector<std::string>{"Cannot find any glass catalog!"});
    TestUi().Reset();
    // The temporary folder holds only the design files written here. The design object is used
    // again, and the second message shows that the catalog name from the first read is not carried
    // over.
    Cfg.GlassCatPath = folder_;  // no default catalog there
    ReadDsg(d, Write("plain.dsg", "SURF 0\r\nSURF 1"), "");
    EXPECT_EQ(ErrorTexts(), std::vector<std::string>{"Cannot find default glass catalog!"});
}

TEST_F(DsgFileRead, CatalogNamesIgnoreLetterCase)
{
    TDsgDataObj d;
    ReadDsg(d, Write("upper.dsg", "GCAT SCHOTT.GLS\r\nSURF 0\r\nSURF 1\r\n  GLAS N-BK7\r\nSURF 2"), "");
    // The name stays as the file spells it, although the catalog found on disk is schott.gls.
    EXPECT_EQ(d.GlassSet.Catalogs, std::vector<std::string>{"SCHOTT.GLS"});
    EXPECT_GT(d.GlassSet.Count(), 100);
    EXPECT_EQ(ErrorTexts(), std::vector<std::string>{});
}

TEST_F(DsgFileRead, OldFormat)
{
    // In this format DISZ and GLAS describe the space in front of a surface, while a design stores
    // them with the surface before it. SURF 2 with DISZ 5 and n-bk7 therefore gives surface 1
    // thickness 5 and glass N-BK7. Field coordinates come as one list for X and one for Y, and
    // wavelengths are in nanometres, so 486.13 becomes 0.48613.
    const std::string file = Write("old.dsg",
                                   "VERS 0\r\n"
                                   "TITL Old lens\r\n"
                                   "UNIT IN\r\n"
                                   "ENPD 10\r\n"
                                   "FLDX 0 0\r\n"
                                   "FLDY 0 5\r\n"
                                   "WLNT 486.13 587.56 656.27\r\n"
                                   "WLNP 2\r\n"
                                   "SURF 1\r\n"
                                   "  TYPE STOPSURF\r\n"
                                   "  COMM COMMON\r\n"
                                   "  RADI 50\r\n"
                                   "  PRM1 7\r\n"
                                   "  DISZ 1e10\r\n"
                                   "SURF 2\r\n"
                                   "  TYPE ASPHSURF\r\n"
                                   "  RADI -50\r\n"
                                   "  ECCN 1\r\n"
                                   "  PRM1 0.001\r\n"
                                   "  PRM3 2e-7\r\n"
                                   "  DISZ 5\r\n"
                                   "  GLAS n-bk7\r\n"
                                   "SURF 3\r\n"
                                   "  DISZ 45\r\n"
                                   "  GLAS AIR\r\n"
                                   "  DCNY 0.25\r\n");
    TDsgDataObj d;
    ReadDsg(d, file, "");
    EXPECT_EQ(d.Title, "Old lens ");
    EXPECT_EQ(d.LensUnit, 3);
    EXPECT_EQ(d.UnitFactor, 25.4);
    EXPECT_EQ(d.EPD, 10);
    ASSERT_EQ(d.Fields.Count(), 2);
    EXPECT_EQ(d.Fields.GetItem(1)->YField, 5);
    ASSERT_EQ(d.Wavelengths.Count(), 3);
    EXPECT_DOUBLE_EQ(d.Wavelengths.GetItem(0)->Value, 0.48613);
    EXPECT_DOUBLE_EQ(d.Wavelengths.GetItem(2)->Value, 0.65627);
    // A new object surface, then the blocks with the gap behind each.
    ASSERT_EQ(d.Surfaces.Count(), 4);
    const TSurfDataObj &s0 = *d.Surfaces.GetItem(0), &s1 = *d.Surfaces.GetItem(1);
    const TSurfDataObj &s2 = *d.Surfaces.GetItem(2), &s3 = *d.Surfaces.GetItem(3);
    EXPECT_EQ(s0.Thickness, 1e-10);
    // STOPSURF is not a surface type of its own here: it sets the stop flag on a standard surface.
    EXPECT_EQ(s1.Stop, 1);
    EXPECT_EQ(s1.SurfaceType, 0);
    EXPECT_EQ(s1.Comment, "COMMON ");
    EXPECT_EQ(s1.GetPrm(1), 0);  // PRM1 means nothing on a standard surface
    EXPECT_EQ(s1.Thickness, 5);
    EXPECT_EQ(s1.Glass, "N-BK7");
    EXPECT_EQ(s2.SurfaceType, 1);
    // The old file gives ECCN 1 where the design holds a conic of -1.
    EXPECT_EQ(s2.Conic, -1);
    EXPECT_EQ(s2.GetPrm(1), 0.001);
    EXPECT_EQ(s2.GetPrm(3), 2e-7);
    EXPECT_EQ(s2.Thickness, 45);
    EXPECT_EQ(s2.Glass, "");
    // No block follows the last surface, so nothing supplies a distance behind it. Its decenter,
    // unlike distance and glass, stays with its own block.
    EXPECT_EQ(s3.Thickness, 0);
    EXPECT_EQ(s3.DecenterY, 0.25);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(d.Surfaces.GetItem(i)->ID, i);
    EXPECT_EQ(d.GlassSet.Catalogs, std::vector<std::string>{"schott.gls"});
    EXPECT_EQ(d.Valid, 1);
    EXPECT_EQ(ErrorTexts(), std::vector<std::string>{});
}

// A catalog block in the old format is that block's design, not the
// catalog file read as one design.
TEST_F(DsgFileRead, OldFormatBlockOfADesignCatalog)
{
    // The file has its own title and no wavelengths, so the checks below can tell whether the
    // block or the whole file was read.
    const std::string catalog = Write("old.lns", "VERS 0\r\nTITL The whole catalog\r\nSURF 1\r\nSURF 2\r\n");
    TDsgDataObj d;
    ReadDsg(d, catalog,
            "VERS 0\r\nTITL Block\r\nWLNT 550\r\nSURF 1\r\n  RADI 20\r\nSURF 2\r\n  DISZ 3\r\n  GLAS F2\r\n");
    EXPECT_EQ(d.Title, "Block ");
    ASSERT_EQ(d.Surfaces.Count(), 3);  // the object surface and the block's two
    EXPECT_EQ(d.Surfaces.GetItem(1)->Radius, 20);
    // Distance and glass come from the block's SURF 2 and move to the surface before it, as in a
    // file read.
    EXPECT_EQ(d.Surfaces.GetItem(1)->Thickness, 3);
    EXPECT_EQ(d.Surfaces.GetItem(1)->Glass, "F2");
    ASSERT_EQ(d.Wavelengths.Count(), 1);
    EXPECT_DOUBLE_EQ(d.Wavelengths.GetItem(0)->Value, 0.55);
    EXPECT_TRUE(d.GlassSet.Catalogs.empty());  // a text loads no catalog
    EXPECT_EQ(d.Valid, 1);
}

TEST_F(DsgFileRead, OldFormatNamingAFieldThatIsNotThere)
{
    TDsgDataObj d;
    // FLDX creates one field, and the second value of FLDY then refers to a field that does not
    // exist. This ends the read with an exception instead of adding a field.
    EXPECT_THROW(ReadDsg(d, Write("bad.dsg", "VERS 0\r\nFLDX 1\r\nFLDY 1 2\r\n"), ""), EDataClass);
}

TEST_F(DsgFileRead, OldFormatWithoutSurfaces)
{
    TDsgDataObj d;
    ReadDsg(d, Write("none.dsg", "VERS 0\r\nTITL empty\r\nRADI 5\r\n"), "");
    // The extra object surface is added only when there are surface blocks, so the list stays
    // empty.
    EXPECT_EQ(d.Surfaces.Count(), 0);
    // The rejected statement is the last entry, so the message about a too old format does not
    // follow it here.
    EXPECT_EQ(d.ReadLog.back(), "[RADI]  5");
}
