// Save and reopen never changes a design: every design of the examples and
// of the shared ZEMAX files, and the cases that once changed, saved in each
// format that is read back and opened again, equal field by field in every
// value the format carries, and the read log names what it does not; the
// file written from the reopened design is the file written before.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "base/FormatReal.h"
#include "base/ProgramFolder.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "core/formats/DesignComparison.h"
#include "core/formats/DsgFile.h"
#include "core/formats/GlassCatalogFile.h"
#include "core/formats/ForeignTestSupport.h"
#include "core/formats/OptalixFile.h"
#include "core/formats/OsloFile.h"
#include "core/formats/ZemaxFile.h"
#include "optics/DesignFiles.h"

namespace fs = std::filesystem;

namespace {

struct TRoundTripFormat {
    const char* Ext;
    void (*Text)(const TDsgDataObj&, std::string&);
    TFormatCarries Carries;
    // Lines that no reader reads: the file name the native file records,
    // and comments.
    const char* Unread;
};

std::string ReadLines(const TRoundTripFormat& f, const TDsgDataObj& d)
{
    std::string text, kept;
    f.Text(d, text);
    bool unread = false;  // the line goes on with a statement that is not read
    for (const std::string& line : TextLines(text)) {
        const bool skip = unread || line.rfind(f.Unread, 0) == 0;
        unread = skip && !line.empty() && line.back() == ',';  // a "," at the end continues the statement
        if (!skip) kept += line + "\n";
    }
    return kept;
}

// What each format carries: every number it writes comes back whole.
std::vector<TRoundTripFormat> Formats()
{
    TFormatCarries dsg{"dsg"};
    TFormatCarries zmx{"zmx"};
    zmx.AxialDecenter = false;
    zmx.Designer = zmx.Description = zmx.Colours = zmx.Solves = zmx.UsedFields = zmx.UsedWavelengths = false;
    zmx.OneLineTexts = true;
    zmx.NotesInFile = false;  // ZEMAX files have no comments
    TFormatCarries otx{"otx"};
    otx.SurfaceTypes = otx.CoordinateBreaks = otx.FloatingAperture = otx.Spider = false;
    otx.Title = otx.Designer = otx.Description = otx.Solves = otx.VariableMarks = otx.Catalogs = false;
    otx.Colours = false;  // the wavelengths get the configured colours
    otx.UsedWavelengths = otx.LensUnit = otx.ModelGlassData = otx.SemiWithAperture = false;
    otx.OneLineTexts = true;
    TFormatCarries len{"len"};
    len.AllFields = len.FieldType = len.ApertureKind = false;
    len.PrimaryFirst = true;
    len.SurfaceTypes = len.CoordinateBreaks = false;
    len.FirstParameter = 2, len.LastParameter = 5;  // AD .. AG
    len.Apertures = len.Description = len.Colours = len.Solves = len.VariableMarks = len.Catalogs = len.CatalogData = false;
    len.UsedFields = len.UsedWavelengths = len.ModelGlassData = len.DoubleQuotes = false;
    len.OneLineTexts = true;
    return {{"dsg", GetDsgText, dsg, "FILE "},
            {"zmx", GetZmxText, zmx, "\r"},
            {"otx", GetOtxText, otx, "!"},
            {"len", GetLenText, len, "//"}};
}

class RoundTrip : public ShippedGlassesTest {
protected:
    // Saves the design in the format, opens it again (as the program
    // opens a file) and checks both ways.
    void Check(const TDsgDataObj& d, const TRoundTripFormat& f, const std::string& name = "round")
    {
        SCOPED_TRACE(std::string(f.Ext) + " of " + d.FileName);
        const std::string file = GetProgramFolder() + name + "." + f.Ext;
        d.SaveToFile(file);
        TDsgDataObj back;
        ASSERT_TRUE(LoadDesignFile(back, file));
        ExpectSameDesign(d, back, f.Carries);
        EXPECT_EQ(ReadLines(f, back), ReadLines(f, d));
    }

    void CheckAll(const TDsgDataObj& d)
    {
        for (const TRoundTripFormat& f : Formats()) Check(d, f);
    }

    // The design of a file, read as the program opens it.
    static std::unique_ptr<TDsgDataObj> Open(const std::string& file)
    {
        auto d = std::make_unique<TDsgDataObj>();
        EXPECT_TRUE(LoadDesignFile(*d, file)) << file;
        return d;
    }

    TDsgDataObj d;
};

}  // namespace

TEST_F(RoundTrip, TheExamples)
{
    for (const auto& entry : fs::directory_iterator(ShippedDataDir() + "Examples/")) CheckAll(*Open(entry.path().string()));
}

TEST_F(RoundTrip, TheSharedZemaxFiles)
{
    SKIP_WITHOUT_SHARED();
    for (const auto& entry : fs::directory_iterator(SharedDir() + "testdata/external/zemax/"))
        CheckAll(*Open(entry.path().string()));
}

namespace {

TSurfDataObj& AddSurface(TDsgDataObj& d, double radius, double thickness, const std::string& glass = "")
{
    auto s = std::make_unique<TSurfDataObj>();
    s->ID = d.Surfaces.Count();
    s->Radius = radius;
    s->Thickness = thickness;
    s->Glass = glass;
    return *d.Surfaces.GetItem(d.Surfaces.Add(std::move(s)));
}

// A singlet of N-BK7 with a field and a wavelength, the object at infinity.
void Singlet(TDsgDataObj& d)
{
    d.Clear();
    d.FileName = "case";
    d.Title = "Case";
    d.ApertureValue = d.EPD = 20;
    d.GlassSet.Catalogs = {"schott.gls"};
    auto f = std::make_unique<TFLDDataObj>();
    f->ID = 1;
    f->Weight = 1;
    d.Fields.Add(std::move(f));
    auto w = std::make_unique<TWLDataObj>();
    w->ID = 1;
    w->Value = 0.58756;
    w->Weight = 1;
    d.Wavelengths.Add(std::move(w));
    d.PrimaryWL = 1;
    AddSurface(d, 0, 1e10);
    AddSurface(d, 100, 5, "N-BK7").Stop = 1;
    AddSurface(d, -100, 95);
    AddSurface(d, 0, 0);
    // As the program holds it once opened.
    LoadCatalog(d.GlassSet, Cfg.GlassCatPath + "schott.gls");
    d.UpdateRefractiveIndices();
}

}  // namespace

// Values no fixed number of decimals holds come back to the last digit in
// every format: lengths, a semi-diameter far below the eight decimals of the
// native file, conics, weights, aperture values, a pickup's factor and the
// catalog data, in millimetres and in inches.
TEST_F(RoundTrip, EveryDigitComesBack)
{
    for (const uint8_t unit : {unitMillimetre, unitInch}) {
        SCOPED_TRACE(int(unit));
        Singlet(d);
        d.LensUnit = unit;
        d.StockNumber = "LX-1";
        d.LensFocalLength = 100.0 / 3;
        d.LensDiameter = 25.4 / 7;
        d.Wavelengths.GetItem(0)->Weight = 1.0 / 3;
        TSurfDataObj& front = *d.Surfaces.GetItem(1);
        front.Radius = 100.0 / 3;
        front.Thickness = 5.0 / 7;
        front.Conic = -1.0 / 3;
        front.SemiDiameter = 8.91341e-06;
        front.SurfaceType = surfEvenAsphere;
        front.Prm[3] = 1.0 / 3 * 1e-7;
        TSurfDataObj& back = *d.Surfaces.GetItem(2);
        back.SemiDiameter = 10.042786464366452;
        back.ApertureType = aperElliptical;
        back.AperPrm1 = 18.608002425276794;
        back.AperPrm2 = 10.042786464366452;
        back.AperPrm3 = 1.0 / 7;
        back.ThicknessSolve.SolveType = solvePickup;
        back.ThicknessSolve.Prm1 = 1;
        back.ThicknessSolve.Prm2 = 2.0 / 3;
        for (const TRoundTripFormat& f : Formats()) Check(d, f);
    }
}

// Lists longer than the scanner's line: twenty fields and 24 wavelengths of
// full precision (one ZEMAX statement for all of them, as ZEMAX writes it).
TEST_F(RoundTrip, LongListsOfFieldsAndWavelengths)
{
    Singlet(d);
    d.Fields.Clear();
    d.Wavelengths.Clear();
    for (int i = 0; i < 20; ++i) {
        auto f = std::make_unique<TFLDDataObj>();
        f->ID = i + 1;
        f->XField = -0.1234567890123456 * i;
        f->YField = 0.9876543210987654 * i;
        f->Weight = 1.0 / (i + 3);
        d.Fields.Add(std::move(f));
    }
    for (int i = 0; i < 24; ++i) {
        auto w = std::make_unique<TWLDataObj>();
        w->ID = i + 1;
        w->Value = 0.4 + 0.01234567890123456 * i;
        w->Weight = 1.0 / (i + 7);
        d.Wavelengths.Add(std::move(w));
    }
    std::string zmx;
    GetZmxText(d, zmx);
    const auto lines = TextLines(zmx);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return l.size() > 255; }));
    for (const TRoundTripFormat& f : Formats()) Check(d, f);
}

// Ten long catalog names; a glass name and a stock number long enough to be
// quoted over two lines of the native file.
TEST_F(RoundTrip, LongNamesInTheNativeFile)
{
    Singlet(d);
    for (int i = 0; i < 10; ++i)
        d.GlassSet.Catalogs.push_back("a-rather-long-catalog-file-name-of-a-maker-" + std::to_string(i) + ".gls");
    const TRoundTripFormat dsg = Formats()[0];
    Check(d, dsg);
    std::string text;
    GetDsgText(d, text);
    EXPECT_GE(CountLines(TextLines(text), "GCAT "), 2);

    d.Surfaces.GetItem(1)->Glass = std::string(300, 'G') + " |BAR|";
    d.StockNumber = std::string(280, '7');
    TestUi().Reset();
    Check(d, dsg);
    TDsgDataObj back;
    ReadDsg(back, GetProgramFolder() + "round.dsg", "");
    EXPECT_EQ(back.StockNumber, d.StockNumber);
    EXPECT_EQ(back.Surfaces.GetItem(1)->Glass, d.Surfaces.GetItem(1)->Glass);
}

// A value that is not finite never enters a design from a file, and no file
// holds one.
TEST_F(RoundTrip, ValuesThatAreNotFinite)
{
    ReadDsg(d, TestFile("inf.dsg", Crlf({"VERS 1", "SURF 0", "SURF 1", "  RADI 1e999", "  DIST 5", "SURF 2"})), "");
    EXPECT_EQ(d.Surfaces.GetItem(1)->Radius, 0);
    EXPECT_TRUE(LogHas(d, "Surface 1: the radius is not a finite number; 0 is used"));
    ReadZmx(d, TestFile("inf.zmx", Crlf({"SURF 0", "SURF 1", "  CURV 1e-320", "  DISZ 1e999", "SURF 2"})), "");
    EXPECT_EQ(d.Surfaces.GetItem(1)->Radius, 0);
    EXPECT_EQ(d.Surfaces.GetItem(1)->Thickness, 0);
    EXPECT_TRUE(LogHas(d, "Surface 1: the radius is not a finite number"));
    EXPECT_TRUE(LogHas(d, "Surface 1: the thickness is not a finite number"));

    Singlet(d);
    d.Surfaces.GetItem(1)->Radius = INFINITY;
    d.Surfaces.GetItem(1)->Conic = NAN;
    d.Surfaces.GetItem(2)->Thickness = -INFINITY;
    d.Fields.GetItem(0)->YField = NAN;
    for (const TRoundTripFormat& f : Formats()) {
        std::string text;
        f.Text(d, text);
        for (const char* word : {"Inf", "inf", "Nan", "nan"}) EXPECT_EQ(text.find(word), std::string::npos) << f.Ext;
        const std::string file = GetProgramFolder() + "finite." + f.Ext;
        d.SaveToFile(file);
        TDsgDataObj back;
        ASSERT_TRUE(LoadDesignFile(back, file));
        EXPECT_EQ(back.Surfaces.GetItem(1)->Radius, 0) << f.Ext;
        EXPECT_EQ(back.Surfaces.GetItem(1)->Conic, 0) << f.Ext;
        EXPECT_FALSE(LogHas(back, "not a finite number")) << f.Ext;
    }
}

TEST_F(RoundTrip, AnUnknownOsloUnitIsReadAsMillimetres)
{
    ReadLen(d, TestFile("mm.len", Crlf({"UNI mm", "EBR 5", "RD 5", "TH 2", "AP 3", "NXT", "CV 0.5", "END 1"})));
    EXPECT_TRUE(LogHas(d, "Lens unit MM is not known; millimetres are used"));
    EXPECT_EQ(d.LensUnit, unitMillimetre);
    EXPECT_DOUBLE_EQ(d.Surfaces.GetItem(0)->Radius, 5);
    EXPECT_DOUBLE_EQ(d.Surfaces.GetItem(0)->Thickness, 2);
    EXPECT_DOUBLE_EQ(d.EPD, 10);
}

// A design of one surface opens in every format.
TEST_F(RoundTrip, ADesignOfOneSurface)
{
    Singlet(d);
    while (d.Surfaces.Count() > 1) d.Surfaces.Delete(1);
    for (const TRoundTripFormat& f : Formats()) {
        const std::string file = GetProgramFolder() + "one." + f.Ext;
        d.SaveToFile(file);
        TDsgDataObj back;
        EXPECT_NO_THROW(EXPECT_TRUE(LoadDesignFile(back, file))) << f.Ext;
        EXPECT_EQ(back.Surfaces.Count(), 1) << f.Ext;
    }
}

// Blank notes and comment lines keep their places; a title whose bytes
// happen to be valid UTF-8 keeps them, texts that begin with a separator of
// the scanner keep it.
TEST_F(RoundTrip, BlankLinesAndSingleByteTexts)
{
    Singlet(d);
    d.Notes = {"first", "", "third", "", ", a comma first", "; a semicolon first", "= an equals sign first"};
    d.Title = "\xC3\x98" "50.0mm UVFS Asphere";
    d.Description = {"one", "", "three"};
    d.Surfaces.GetItem(1)->Comment = "front\r\n\r\nface";
    CheckAll(d);
    d.Title = ": a colon first";
    d.Surfaces.GetItem(1)->Comment = ";front";
    CheckAll(d);
}

// An object at distance 0 and one at infinity stay where they were, and the
// mirrors stay the mirrors they were, whatever the field type.
TEST_F(RoundTrip, ObjectDistancesAndMirrors)
{
    for (const uint8_t fieldType : {fieldAngle, fieldObjectHeight, fieldImageHeight})
        for (const double object : {0.0, 250.0, 1e10}) {
            SCOPED_TRACE(std::to_string(fieldType) + " " + std::to_string(object));
            Singlet(d);
            d.FieldType = fieldType;
            d.Surfaces.GetItem(0)->Thickness = object;
            CheckAll(d);
            // A mirror behind the object, and an air space the light crosses backwards.
            d.Surfaces.GetItem(1)->Glass = "MIRROR";
            d.Surfaces.GetItem(1)->Thickness = -50;
            d.Surfaces.GetItem(2)->Thickness = -45;
            d.UpdateRefractiveIndices();
            ASSERT_EQ(d.Surfaces.GetItem(2)->Glass, "");
            CheckAll(d);
        }
}

// The scanner's cut at 255 characters leaves a line in the read log.
TEST_F(RoundTrip, ACutLineIsLogged)
{
    ReadDsg(d, TestFile("cut.dsg", Crlf({"VERS 1", "TITL " + std::string(300, 'a'), "SURF 0", "SURF 1"})), "");
    EXPECT_EQ(d.Title, std::string(250, 'a') + " ");
    EXPECT_TRUE(LogHas(d, "Line 2 is longer than 255 characters; what stands behind them is not read"));
    // ZEMAX texts and lists are taken from the whole line; anything else is cut.
    ReadZmx(d, TestFile("cut.zmx", Crlf({"NAME " + std::string(300, 'n'), "SURF 0", "SURF 1",
                                          "  CURV 0.5" + std::string(300, ' ') + "1", "SURF 2"})),
            "");
    EXPECT_EQ(d.Title, std::string(300, 'n'));
    EXPECT_DOUBLE_EQ(d.Surfaces.GetItem(1)->Radius, 2);
    EXPECT_TRUE(LogHas(d, "Line 4 is longer than 255 characters"));
    EXPECT_FALSE(LogHas(d, "Line 1 is longer"));
}

// User-aperture points that bare words would not give back (a comma, the
// keyword itself) are quoted in the native file; ZEMAX takes the rest of
// the line as the point.
TEST_F(RoundTrip, UserAperturePointsAsWritten)
{
    Singlet(d);
    TSurfDataObj& s = *d.Surfaces.GetItem(1);
    s.ApertureType = aperUser;
    s.UserAperture = {"1 0 0", "2 2,5 0", "3 UAXY 1", "4  5 1"};
    const auto formats = Formats();
    Check(d, formats[0]);
    Check(d, formats[1]);
    std::string text;
    GetDsgText(d, text);
    EXPECT_TRUE(HasLine(TextLines(text), "  UAXY 1 0 0"));
    EXPECT_TRUE(HasLine(TextLines(text), "  UAXY |2 2,5 0|"));
}
