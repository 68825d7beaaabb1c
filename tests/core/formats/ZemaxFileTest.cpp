/*
 * Checks the reading and writing of ZMX lens files on small texts whose expected values can be
 * worked out by hand. The reader tests write a text to a temporary file, pass it through ReadZmx
 * and mostly CompleteDesignOptics, then look at the design's surfaces, fields, wavelengths,
 * glasses and log. The writer tests start from the default design, change some of its values, and
 * compare the lines of GetZmxText or the design that comes back after SaveZmx and ReadZmx. Lengths
 * in the design are millimetres whatever unit the file uses, so many of the expected numbers are
 * file values times a unit factor.
 */
#include "core/formats/ZemaxFile.h"
#include "optics/DesignFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "base/Exceptions.h"
#include "core/DsgDataObj.h"
#include "core/formats/ForeignTestSupport.h"

namespace {

// Fixture for the tests that go from text to design. GoogleTest builds a new fixture object for
// each test, so d starts fresh every time, but several Read calls within one test go into the same
// d.
class ZemaxReader : public ShippedGlassesTest {
protected:
    // The text read as a file of its own.
    void Read(const std::string& text)
    {
        // With an empty third argument the content comes from the file; a text given there is read
        // in its place, as the catalog test does. CompleteDesignOptics has to follow before values
        // such as EFL and GetNidx are compared.
        ReadZmx(d, TestFile("lens.zmx", text), "");
        CompleteDesignOptics(d);
    }
    TSurfDataObj& S(int i) { return *d.Surfaces.GetItem(i); }

    TDsgDataObj d;
};

// Fixture for the tests that go from design to text. They change the default design, which has
// three surfaces (0 to 2), so surface 1 is the one between object and image.
class ZemaxWriter : public ShippedGlassesTest {
protected:
    void SetUp() override
    {
        // GoogleTest calls just the most derived SetUp, so the base version has to be called here
        // or its preparation would be skipped.
        ShippedGlassesTest::SetUp();
        d.NewDefault();
    }
    std::vector<std::string> Lines()
    {
        std::string text;
        GetZmxText(d, text);
        return TextLines(text);
    }
    TSurfDataObj& S(int i) { return *d.Surfaces.GetItem(i); }
    // Sends d through a real file into a second design, so a value found there must have been in
    // the written text and cannot be left over from d.
    void ReadBack(TDsgDataObj& into)
    {
        const std::string file = GetProgramFolder() + "back.zmx";
        SaveZmx(d, file);
        ReadZmx(into, file, "");
    }

    TDsgDataObj d;
};

}  // namespace

TEST_F(ZemaxReader, LengthsAreConvertedFromTheLensUnit)
{
    // All lengths here are inches, so each is multiplied by 25.4 on reading: ENPD 2 becomes 50.8
    // and DISZ 0.5 becomes 12.7. INFINITY is no length to scale and gives the fixed 1e10.
    Read(Crlf({"UNIT IN X W X CM MR CPMM", "ENPD 2", "SURF 0", "  DISZ INFINITY", "SURF 1", "  CURV 0.01",
               "  DIAM 1 0 0 0 1 \"\"", "  DISZ 0.5", "  CLAP 0 0.45 0", "  OBDC 0.1 0.2", "SURF 2",
               "  TYPE EVENASPH", "  PARM 1 0.01", "  PARM 2 0.001", "  DISZ 1", "SURF 3"}));
    EXPECT_EQ(d.LensUnit, unitInch);
    EXPECT_DOUBLE_EQ(d.UnitFactor, 25.4);
    EXPECT_DOUBLE_EQ(d.EPD, 50.8);
    EXPECT_DOUBLE_EQ(d.ApertureValue, 50.8);
    EXPECT_DOUBLE_EQ(S(0).Thickness, 1e10);
    // A curvature is one over a length: 0.01 per inch is a radius of 100 inches, which is 2540 mm.
    EXPECT_DOUBLE_EQ(S(1).Radius, 2540);
    EXPECT_DOUBLE_EQ(S(1).SemiDiameter, 25.4);
    EXPECT_DOUBLE_EQ(S(1).Thickness, 12.7);
    EXPECT_EQ(S(1).ApertureType, aperCircular);
    // CLAP fills the first two aperture parameters with the inner and outer radius (0.45 * 25.4 =
    // 11.43), and OBDC fills the last two with the offsets (2.54 and 5.08).
    EXPECT_DOUBLE_EQ(S(1).AperPrm1, 0);
    EXPECT_DOUBLE_EQ(S(1).AperPrm2, 11.43);
    EXPECT_DOUBLE_EQ(S(1).AperPrm3, 2.54);
    EXPECT_DOUBLE_EQ(S(1).AperPrm4, 5.08);
    // The polynomial gives the same sag: 0.011 inch at a height of 1 inch.
    const double r = 25.4;
    // Polynomial coefficients scale by their power of the height. The r^2 term is divided by 25.4
    // and the r^4 term by 25.4^3, so a plain multiplication by the unit factor would give a wrong
    // sag here.
    EXPECT_NEAR(S(2).Prm[1] * r * r + S(2).Prm[2] * std::pow(r, 4), 0.011 * 25.4, 1e-12);
}

TEST_F(ZemaxReader, CurvaturesAndDistances)
{
    Read(Crlf({"UNIT MM", "SURF 0", "  DISZ INFINITY", "SURF 1", "  CURV 0.01", "  DISZ 4", "SURF 2",
               "  CURV 0", "  DISZ -3", "SURF 3", "  CURV INFINITY"}));
    // ASSERT rather than EXPECT, because the lines below index surfaces up to 3 and must not run
    // on a shorter list.
    ASSERT_EQ(d.Surfaces.Count(), 4);
    EXPECT_DOUBLE_EQ(S(0).Thickness, 1e10);
    EXPECT_DOUBLE_EQ(S(1).Radius, 100);
    EXPECT_DOUBLE_EQ(S(1).Thickness, 4);
    // Radius 0 stands for a flat surface, so a curvature of 0 must not be inverted. The word
    // INFINITY on surface 3 ends in the same 0.
    EXPECT_DOUBLE_EQ(S(2).Radius, 0);
    EXPECT_DOUBLE_EQ(S(2).Thickness, -3);
    EXPECT_DOUBLE_EQ(S(3).Radius, 0);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(S(i).ID, i);
}

TEST_F(ZemaxReader, TheLastLineIsRead)
{
    // The text ends without a line break, so a reader that handles a line just when it meets its
    // terminator would lose the thickness of 5.
    Read("SURF 0\r\nSURF 1\r\n  DISZ 5");
    ASSERT_EQ(d.Surfaces.Count(), 2);
    EXPECT_DOUBLE_EQ(S(1).Thickness, 5);
}

TEST_F(ZemaxReader, CoordinateBreakParametersAreDecentersThenTilts)
{
    // PARM 1 and 2 are the decenters, 3 to 5 the tilts and 6 the order flag. A flag of 1 means
    // tilts come first, which the design cannot hold, so it shows up in the log.
    Read(Crlf({"SURF 0", "SURF 1", "  TYPE COORDBRK", "  PARM 1 1.5", "  PARM 2 -2", "  PARM 3 45", "  PARM 4 -3",
               "  PARM 5 7", "  PARM 6 1", "SURF 2"}));
    const TSurfDataObj& cb = S(1);
    EXPECT_EQ(cb.SurfaceType, surfCoordBreak);
    EXPECT_DOUBLE_EQ(cb.DecenterX, 1.5);
    EXPECT_DOUBLE_EQ(cb.DecenterY, -2);
    EXPECT_DOUBLE_EQ(cb.DecenterZ, 0);
    EXPECT_DOUBLE_EQ(cb.TiltX, 45);
    EXPECT_DOUBLE_EQ(cb.TiltY, -3);
    EXPECT_DOUBLE_EQ(cb.TiltZ, 7);
    // The values move to the named decenter and tilt fields; a copy left in Prm would hold the
    // same data twice.
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(cb.Prm[k], 0) << k;
    EXPECT_TRUE(LogHas(d, "Surface 1: the coordinate break tilts before it decenters"));
}

TEST_F(ZemaxReader, ToroidRadiiWhicheverStatementComesFirst)
{
    // The first radius comes from CURV (1 / 0.02 = 50, 1 / -0.1 = -10) and the second from PARM 1.
    // Surface 2 has the two statements in reverse order, so neither may overwrite what the other
    // has stored.
    Read(Crlf({"SURF 0", "SURF 1", "  TYPE TOROIDAL", "  CURV 0.02", "  PARM 1 80", "SURF 2", "  TYPE TOROIDAL",
               "  PARM 1 -30", "  CURV -0.1", "SURF 3"}));
    EXPECT_DOUBLE_EQ(S(1).ToroidRadius1, 50);
    EXPECT_DOUBLE_EQ(S(1).ToroidRadius2, 80);
    EXPECT_DOUBLE_EQ(S(2).ToroidRadius1, -10);
    EXPECT_DOUBLE_EQ(S(2).ToroidRadius2, -30);
}

TEST_F(ZemaxReader, ModelGlassesAreNamedByTheirIndex)
{
    Read(Crlf({"WAVL 0.58756", "SURF 0", "SURF 1", "  DISZ 2", "  GLAS ___BLANK 1 0 1.583 30.3 0.001 0 0 0",
               "SURF 2", "  DISZ 2", "  GLAS ___BLANK 2 1 1.4890000000000001 57.399999999999999 0 0 0", "SURF 3",
               "  DISZ 2", "  GLAS xxx-model 1 0 1.7 50 0", "SURF 4", "  GLAS ___BLANK", "SURF 5"}));
    // The name of a model glass is its index with five decimals behind a leading space. The exact
    // index, the Abbe number and the third value stay in GlassSolve.
    EXPECT_EQ(S(1).Glass, " 1.58300");
    EXPECT_DOUBLE_EQ(S(1).GlassSolve.Prm1, 1.583);
    EXPECT_DOUBLE_EQ(S(1).GlassSolve.Prm2, 30.3);
    EXPECT_DOUBLE_EQ(S(1).GlassSolve.Prm3, 0.001);
    // A glass taken over from another surface carries the same data.
    EXPECT_EQ(S(2).Glass, " 1.48900");
    EXPECT_DOUBLE_EQ(S(2).GlassSolve.Prm2, 57.4);
    EXPECT_EQ(S(3).Glass, " 1.70000");
    // Without an index no name can be made, so the file's own name stays and the log says why.
    EXPECT_EQ(S(4).Glass, "___BLANK");
    EXPECT_TRUE(LogHas(d, "Surface 4: the model glass ___BLANK carries no index"));
    // At the d line a model glass has its Nd.
    EXPECT_NEAR(S(1).GetNidx(0), 1.583, 1e-9);
    EXPECT_NEAR(S(2).GetNidx(0), 1.489, 1e-9);
}

TEST_F(ZemaxReader, ShortStatementsDoNotTakeTheNextLine)
{
    // DIAM and GLAS usually carry more values than here. If the reader fetched the absent ones
    // from the following text, DISZ 3 would be eaten and the thickness would stay unset.
    Read(Crlf({"SURF 0", "SURF 1", "  GLAS N-BK7", "  DIAM 5", "  DISZ 3", "SURF 2", "  FLAP", "  DIAM 2", "SURF 3"}));
    EXPECT_EQ(S(1).Glass, "N-BK7");
    EXPECT_DOUBLE_EQ(S(1).SemiDiameter, 5);
    EXPECT_DOUBLE_EQ(S(1).Thickness, 3);
    EXPECT_EQ(S(2).ApertureType, aperFloating);
    EXPECT_DOUBLE_EQ(S(2).SemiDiameter, 2);
}

TEST_F(ZemaxReader, UnknownSurfaceTypesAreLoggedAndReadAsStandard)
{
    Read(Crlf({"SURF 0", "SURF 1", "  TYPE QED_TYPE", "  CURV 0.05", "  PARM 1 3", "  XDAT 1 2 0", "SURF 2"}));
    EXPECT_EQ(S(1).SurfaceType, surfStandard);
    EXPECT_DOUBLE_EQ(S(1).Radius, 20);
    // The PARM of an unknown type has no known meaning, so its 3 is dropped, while CURV still
    // counts: 1 / 0.05 = 20.
    EXPECT_EQ(S(1).Prm[1], 0);
    EXPECT_TRUE(LogHas(d, "Surface 1: surface type QED_TYPE is not supported"));
    EXPECT_TRUE(LogHas(d, "[XDAT]"));
    // The header stands above the warnings, the warnings above the statements.
    ASSERT_GE(d.ReadLog.size(), 7u);
    EXPECT_EQ(d.ReadLog[2], "Not supported commands:");
    // A search backwards from position 0 can match just at the start, so this tests for a prefix.
    EXPECT_EQ(d.ReadLog[5].rfind("Surface 1:", 0), 0u);
}

TEST_F(ZemaxReader, SurfaceStatementsBeforeTheFirstSurfaceAreLogged)
{
    // No surface exists yet when these two lines come, so they must neither fail nor land on
    // surface 0.
    Read(Crlf({"  CURV 0.5", "  DISZ 7", "SURF 0", "SURF 1"}));
    ASSERT_EQ(d.Surfaces.Count(), 2);
    EXPECT_EQ(S(0).Radius, 0);
    EXPECT_EQ(S(0).Thickness, 0);
    EXPECT_TRUE(LogHas(d, "[CURV]"));
    EXPECT_TRUE(LogHas(d, "[DISZ]"));
}

TEST_F(ZemaxReader, FixedFieldAndWavelengthSlotsUseTheCountsOfTheFieldType)
{
    // FTYP announces two fields and two wavelengths, while the lines have more slots. The third
    // slots (5, 6, weight 9 and wavelength 0.45) are filler and must not turn into entries. With
    // centimetres, the heights 1 and 2 become 10 and 20 mm.
    Read(Crlf({"UNIT CM", "FTYP 1 0 2 2 0 0 0", "XFLN 0 1 5 0 0", "YFLN 0 2 6 0 0", "FWGN 1 0.5 9 1 1",
               "WAVM 1 0.55 1", "WAVM 2 0.65 0.5", "WAVM 3 0.45 1", "PWAV 2", "SURF 0", "SURF 1"}));
    EXPECT_EQ(d.FieldType, fieldObjectHeight);
    ASSERT_EQ(d.Fields.Count(), 2);
    EXPECT_DOUBLE_EQ(d.Fields.GetItem(1)->XField, 10);  // object heights are lengths
    EXPECT_DOUBLE_EQ(d.Fields.GetItem(1)->YField, 20);
    EXPECT_DOUBLE_EQ(d.Fields.GetItem(1)->Weight, 0.5);
    ASSERT_EQ(d.Wavelengths.Count(), 2);
    EXPECT_DOUBLE_EQ(d.Wavelengths.GetItem(0)->Value, 0.55);
    EXPECT_DOUBLE_EQ(d.Wavelengths.GetItem(1)->Value, 0.65);
    EXPECT_DOUBLE_EQ(d.Wavelengths.GetItem(1)->Weight, 0.5);
    // The primary wavelength counts from 1, while GetItem counts from 0, so 2 names the 0.65
    // entry.
    EXPECT_EQ(d.PrimaryWL, 2);
}

TEST_F(ZemaxReader, FieldTypesBeyondTheProgramsAreNamedInTheLog)
{
    const struct {
        const char* ftyp;
        uint8_t type;
        const char* log;
    } cases[] = {
        {"FTYP 2", fieldImageHeight, nullptr},
        {"FTYP 3 0 1 1", fieldImageHeight, "Field type 3 (real image height) is read as paraxial image height"},
        {"FTYP 4", fieldAngle, "Field type 4 is not supported"},
        {"FTYP 0 1 1 1", fieldAngle, "Telecentric object space is not supported"},
    };
    for (const auto& c : cases) {
        // The four cases read into the same design one after the other. The unsupported type 4
        // comes right after an image height case and still has to end as fieldAngle, so nothing
        // may carry over.
        Read(Crlf({c.ftyp, "YFLN 3", "SURF 0", "SURF 1"}));
        EXPECT_EQ(d.FieldType, c.type) << c.ftyp;
        // A null log text means that the case makes no claim about the log.
        if (c.log) {
            EXPECT_TRUE(LogHas(d, c.log)) << c.ftyp;
        }
    }
}

TEST_F(ZemaxReader, FreeTextsAreTakenAsWritten)
{
    // Semicolons, equal signs, colons, bars and commas belong to the text here and must not split
    // it. The number behind NOTE is dropped, and the notes keep the order of the file, whatever
    // their numbers are.
    Read(Crlf({"NAME Lens; f=50: test | a, b", "NOTE 0 From U.S. Patent 583336, example 2.", "NOTE 12 second",
               "SURF 0", "  COMM M1: fold, 45 deg", "SURF 1"}));
    EXPECT_EQ(d.Title, "Lens; f=50: test | a, b");
    EXPECT_EQ(d.Notes, (std::vector<std::string>{"From U.S. Patent 583336, example 2.", "second"}));
    EXPECT_EQ(S(0).Comment, "M1: fold, 45 deg");
}

TEST_F(ZemaxReader, GlassesAreLookedUpInTheCatalogsTheProgramHas)
{
    // The single wavelength is the d line, so GetNidx(0) can be compared directly with Nd. Each
    // glass stands for one way a lookup can end: found in a named catalog, found in another one,
    // replaced by file data, left unknown, or replaced by a successor.
    Read(Crlf({"GCAT SCHOTT MISC ../schott", "WAVL 0.58756", "SURF 0", "SURF 1", "  DISZ 2", "  GLAS N-BK7 0 0 1.5 40",
               "SURF 2", "  DISZ 2", "  GLAS TAFD30 0 0 1.5 40", "SURF 3", "  DISZ 2",
               "  GLAS NOSUCH 0 0 1.7 45 0.002", "SURF 4", "  DISZ 2", "  GLAS UNHEARD 0 0 1.5 40", "SURF 5",
               "  DISZ 2", "  GLAS SILICA 0 0 1.5 40", "SURF 6", "  DISZ 2", "  GLAS BAK1 0 0 1.5 40", "SURF 7",
               "  DISZ 2", "  GLAS FK5 0 0 1.487 70.4", "SURF 8"}));
    const auto& catalogs = d.GlassSet.Catalogs;
    EXPECT_TRUE(HasLine(catalogs, "schott.gls"));
    EXPECT_TRUE(HasLine(catalogs, "hoya.gls"));  // not named by the file, but it holds TAFD30
    EXPECT_EQ(S(2).Catalog, "hoya.gls");
    EXPECT_NEAR(S(1).GetNidx(0), 1.5168, 1e-4);
    // A glass in no catalog takes the file's index data when there are any.
    EXPECT_EQ(S(3).Glass, " 1.70000");
    EXPECT_NEAR(S(3).GetNidx(0), 1.7, 1e-9);
    EXPECT_TRUE(LogHas(d, "Surface 3: glass NOSUCH is in none of the glass catalogs (not available: ../SCHOTT); "
                          "a model glass of the file's Nd 1.7 and Vd 45 is used"));
    // 1.5 and 40 are what files write where they have no data.
    EXPECT_EQ(S(4).Glass, "UNHEARD");
    EXPECT_TRUE(LogHas(d, "Surface 4: glass UNHEARD is in none of the glass catalogs"));
    // Crystals and fused silica come from the shipped misc catalog.
    EXPECT_EQ(S(5).Catalog, "misc.gls");
    EXPECT_NEAR(S(5).GetNidx(0), 1.4585, 1e-4);
    // Without data in the file an old name takes its lead-free successor;
    // the file's own data come first.
    EXPECT_EQ(S(6).Glass, "N-BAK1");
    EXPECT_NEAR(S(6).GetNidx(0), 1.5725, 1e-4);
    EXPECT_TRUE(LogHas(d, "Surface 6: glass BAK1 is in none of the glass catalogs (not available: ../SCHOTT); "
                          "its lead-free successor N-BAK1 is used in its place"));
    // FK5 has usable data in the file (1.487 and 70.4), so it becomes a model glass rather than
    // taking a successor as BAK1 did.
    EXPECT_EQ(S(7).Glass, " 1.48700");
}

TEST_F(ZemaxReader, WithoutAnAvailableCatalogTheDefaultOneIsLoaded)
{
    Read(Crlf({"GCAT /etc/passwd OLD_SCHO", "SURF 0", "SURF 1", "  GLAS N-BK7", "SURF 2"}));
    // The catalog the file names stays named, so that a save names it again;
    // a name with a folder part is no catalog name.
    EXPECT_EQ(d.GlassSet.Catalogs, (std::vector<std::string>{"schott.gls", "OLD_SCHO.gls"}));
    EXPECT_EQ(S(1).Catalog, "schott.gls");
}

TEST_F(ZemaxReader, FloatingApertureBecomesTheEntrancePupilOfTheStop)
{
    // A lens of index 1.5 (no dispersion) with radii 20 and -20, 5 thick,
    // 10 before the stop of semi-diameter 8.5. A ray parallel to the axis at
    // height 1 meets the stop at 7/16, so the pupil is 2 * 8.5 * 16 / 7 wide.
    Read(Crlf({"FLOA", "WAVL 0.5876", "SURF 0", "  DISZ INFINITY", "SURF 1", "  CURV 0.05", "  DISZ 5",
               "  GLAS ___BLANK 1 0 1.5 0 0", "SURF 2", "  CURV -0.05", "  DISZ 10", "SURF 3", "  STOP",
               "  DISZ 20", "  DIAM 8.5", "SURF 4"}));
    EXPECT_EQ(d.ApertureKind, apertureEPD);
    // 2 * 8.5 * 16 / 7 = 272 / 7, about 38.86. The floating kind is replaced by this fixed pupil
    // diameter, and the log keeps a note of it.
    EXPECT_NEAR(d.ApertureValue, 272.0 / 7, 1e-12);
    EXPECT_NEAR(d.EPD, 272.0 / 7, 1e-12);
    EXPECT_TRUE(LogHas(d, "Aperture floating by stop size"));
    // Thick lens: 1/f = 0.5 (0.05 + 0.05 - 0.5 * 5 * 0.05 * 0.05 / 1.5) = 23 / 480.
    EXPECT_NEAR(d.EFL, 480.0 / 23, 1e-9);
    EXPECT_NEAR(d.FNumber, d.EFL / d.EPD, 1e-12);
}

TEST_F(ZemaxReader, AMissingPrimaryWavelengthBecomesTheFirst)
{
    Read(Crlf({"WAVL 0.55", "PWAV 3", "SURF 0", "SURF 1"}));
    EXPECT_EQ(d.PrimaryWL, 1);
    EXPECT_TRUE(LogHas(d, "Primary wavelength 3 does not exist"));
}

TEST_F(ZemaxReader, MoreFieldValuesThanFieldsRaiseTheListError)
{
    // XFLD sets up two fields, so the third value of YFLD has no field to go to and the read ends
    // with the list's exception.
    EXPECT_THROW(Read(Crlf({"XFLD 0 1", "YFLD 0 1 2", "SURF 0"})), EDataClass);
}

TEST_F(ZemaxReader, UnicodeFilesAreRead)
{
    // The two bytes FF FE mark UTF-16 with the low byte first. Each character fits in one byte, so
    // adding a zero byte encodes it; the title must come back as the single byte D8.
    std::string bytes = "\xFF\xFE";
    for (const char c : Crlf({"NAME \xD8 18 mm", "SURF 0", "SURF 1", "  DISZ 2"})) bytes += std::string{c, '\0'};
    ReadZmx(d, TestFile("u16.zmx", bytes), "");
    EXPECT_EQ(d.Title, "\xD8 18 mm");
    ASSERT_EQ(d.Surfaces.Count(), 2);
    EXPECT_DOUBLE_EQ(S(1).Thickness, 2);
    EXPECT_EQ(d.FileName, "u16.zmx");
    EXPECT_EQ(d.StoredFileName, "u16.zmx");
}

TEST_F(ZemaxReader, MissingFileLeavesTheDesign)
{
    d.NewDefault();
    d.Title = "kept";
    // The text argument does not stand in for a missing file: the design keeps its title and its
    // three surfaces, and no exception is raised.
    ReadZmx(d, GetProgramFolder() + "none.zmx", "SURF 0");
    EXPECT_EQ(d.Title, "kept");
    EXPECT_EQ(d.Surfaces.Count(), 3);
    // A name that is there but cannot be read is an error, not an empty design.
    const std::string folder = GetProgramFolder() + "folder.zmx";
    std::filesystem::create_directories(folder);
    EXPECT_THROW(ReadZmx(d, folder, ""), EInOutError);
    EXPECT_EQ(d.Title, "kept");
    EXPECT_EQ(d.Surfaces.Count(), 3);
    std::filesystem::remove(folder);
    // Nor is a binary file a design: it is refused before its bytes raise a
    // scanner box for nearly every token.
    std::string bytes = "VERS 1\r\nSURF 0\r\n";
    // 37 and 256 share no factor, so the bytes run through all 256 values, zero included, before
    // they repeat. The valid opening lines make sure that the start of the file alone does not
    // decide.
    for (int i = 0; i < 4000; ++i) bytes.push_back(static_cast<char>((i * 37) % 256));
    // Clears the recorded calls, so the check below sees just those of this read.
    TestUi().Reset();
    EXPECT_THROW(ReadZmx(d, TestFile("binary.zmx", bytes), ""), EInOutError);
    EXPECT_TRUE(TestUi().Calls.empty());
    EXPECT_EQ(d.Title, "kept");
}

TEST_F(ZemaxReader, CatalogTextsKeepTheirCatalogData)
{
    // The catalog file is empty on purpose: the design can come just from the text argument, and
    // the file lends its name to CatalogName, while FileName keeps its default.
    const std::string catalog = TestFile("lenses.zmf", "");
    // The DBDT 1 line gives the element count 2. The DBDT 0 line gives the stock number, the focal
    // length 22.5 and the diameter 15; with no keyword there, the keyword is taken from NAME.
    ReadZmx(d, catalog, Crlf({"VERS 1", "NAME 47728 Asphere", "DBDT 1 2 1 3 0 1 0", "DBDT 0 47728 2.250E+01 1.500E+01",
                              "GLAS N-BK7", "SURF 0", "SURF 1", "  GLAS N-BK7", ""}));
    EXPECT_EQ(d.CatalogName, "lenses.zmf");
    EXPECT_EQ(d.StockNumber, "47728");
    EXPECT_DOUBLE_EQ(d.LensFocalLength, 22.5);
    EXPECT_DOUBLE_EQ(d.LensDiameter, 15);
    EXPECT_EQ(d.ElementCount, 2);
    EXPECT_EQ(d.Keyword, "47728 Asphere");
    // A text block gets no catalogs and no default fields.
    EXPECT_EQ(d.GlassSet.Count(), 0);
    EXPECT_EQ(d.Fields.Count(), 0);
    EXPECT_EQ(d.FileName, "noname.dsg");
    EXPECT_EQ(d.Valid, 1);

    // This program's catalog line carries the element count and the keyword.
    TDsgDataObj own;
    ReadZmx(own, catalog, Crlf({"VERS 30106 0", "DBDT 0 AC254 50.00000 25.40000 2 ACHROMAT DOUBLET",
                                "NAME Achromat 50", ""}));
    EXPECT_EQ(own.ElementCount, 2);
    EXPECT_EQ(own.Keyword, "ACHROMAT DOUBLET");
    EXPECT_EQ(own.Title, "Achromat 50");
}

TEST_F(ZemaxWriter, WritesTheGeneralLines)
{
    // A ZMX statement ends with its line, so the line break in the title has to become a space, or
    // "lens" would be read as a statement of its own.
    d.Title = "Test\r\nlens";
    d.Notes = {"first", "", "third"};
    d.ApertureKind = apertureNA;
    d.ApertureValue = 0.125;
    d.Fields.GetItem(0)->YField = 0.123456789;
    d.Fields.GetItem(0)->Weight = 0.333;
    d.GlassSet.Catalogs = {"schott.gls", "hoya.gls"};
    const auto lines = Lines();
    EXPECT_EQ(lines.front(), "VERS 30106 0");
    EXPECT_EQ(lines.back(), "BLNK");
    EXPECT_TRUE(HasLine(lines, "NAME Test lens"));
    EXPECT_TRUE(HasLine(lines, "NOTE 1 first"));
    EXPECT_TRUE(HasLine(lines, "NOTE 2 "));  // a blank note keeps its place
    EXPECT_TRUE(HasLine(lines, "NOTE 3 third"));
    EXPECT_TRUE(HasLine(lines, "UNIT MM"));
    EXPECT_TRUE(HasLine(lines, "MODE SEQ"));
    EXPECT_TRUE(HasLine(lines, "GCAT SCHOTT HOYA "));
    EXPECT_TRUE(HasLine(lines, "OBNA 0.125 0"));
    EXPECT_TRUE(HasLine(lines, "FTYP 0 0 1 1 0 0 0"));
    EXPECT_TRUE(HasLine(lines, "YFLN 0.123456789 "));
    EXPECT_TRUE(HasLine(lines, "FWGN 0.333 "));
    // The blank behind the 1 keeps WAVM 10 and higher slots out of the count.
    EXPECT_EQ(CountLines(lines, "WAVM 1 "), 1);
    for (const char* old : {"XFLD", "YFLD", "FWGT", "WAVL", "WWGT"}) EXPECT_EQ(CountLines(lines, old), 0) << old;
    EXPECT_TRUE(HasLine(lines, "PWAV 1"));  // the design's 0 is the wavelength the program uses, 1
    EXPECT_FALSE(HasLine(lines, "DBDT 1 0 0 0 0 0 0"));
}

TEST_F(ZemaxWriter, InfiniteDistancesAndCoordinateBreaks)
{
    // An object distance of 0 is written as INFINITY, and so is the 1e12 set below, which makes
    // the two lines counted. Both read back as 1e10, so neither number survives the round trip.
    S(0).Thickness = 0;
    d.Surfaces.Insert(1, std::make_unique<TSurfDataObj>());
    // The two insertions push the default's surface 1 to index 3, so S(3) below is an old surface,
    // while S(1) and S(2) are new.
    d.Surfaces.Insert(2, std::make_unique<TSurfDataObj>());
    S(1).Thickness = 10;
    S(1).DecenterX = 4;  // a plain surface has no place for it
    S(2).SurfaceType = surfCoordBreak;
    S(2).DecenterY = 2;
    S(2).DecenterZ = 3;
    S(2).TiltX = 45;
    S(3).Thickness = 1e12;
    const auto lines = Lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "  DISZ INFINITY"), 2);
    // A coordinate break has no PARM for a shift along the axis, so the 3 is added to the distance
    // before it: 10 + 3 = 13. After reading back, DecenterZ is therefore 0 and the sum stays in
    // the thickness.
    EXPECT_TRUE(HasLine(lines, "  DISZ 13"));  // the break's axial shift
    EXPECT_TRUE(HasLine(lines, "  TYPE COORDBRK"));
    // Just the nonzero values get a line: the y decenter and the x tilt.
    EXPECT_EQ(CountLines(lines, "  PARM"), 2);

    TDsgDataObj back;
    ReadBack(back);
    ASSERT_EQ(back.Surfaces.Count(), 5);
    const TSurfDataObj& cb = *back.Surfaces.GetItem(2);
    EXPECT_DOUBLE_EQ(cb.DecenterY, 2);
    EXPECT_DOUBLE_EQ(cb.TiltX, 45);
    EXPECT_DOUBLE_EQ(cb.DecenterZ, 0);
    EXPECT_DOUBLE_EQ(back.Surfaces.GetItem(1)->Thickness, 13);
    EXPECT_DOUBLE_EQ(back.Surfaces.GetItem(1)->DecenterX, 0);
    EXPECT_DOUBLE_EQ(back.Surfaces.GetItem(0)->Thickness, 1e10);
    EXPECT_DOUBLE_EQ(back.Surfaces.GetItem(3)->Thickness, 1e10);
}

TEST_F(ZemaxWriter, OddAspheresToroidsAndModelGlassesReadBack)
{
    S(1).SurfaceType = surfOddAsphere;
    S(1).Prm[1] = 1e-3;
    S(1).Prm[3] = -2e-7;
    S(1).Glass = " 1.58300";
    S(1).GlassSolve.Prm1 = 1.583;
    S(1).GlassSolve.Prm2 = 30.3;
    S(1).Thickness = 2;
    d.Surfaces.Insert(2, std::make_unique<TSurfDataObj>());
    S(2).SurfaceType = surfToroidal;
    S(2).Radius = -40;
    // The second radius of the toroid is set through Prm[1] and comes back in ToroidRadius2, while
    // Radius comes back as ToroidRadius1.
    S(2).Prm[1] = 75;
    EXPECT_TRUE(HasLine(Lines(), "  GLAS ___BLANK 1 0 1.583 30.3 0 0 0 0 0 0"));
    TDsgDataObj back;
    ReadBack(back);
    const TSurfDataObj& odd = *back.Surfaces.GetItem(1);
    EXPECT_EQ(odd.SurfaceType, surfOddAsphere);
    EXPECT_DOUBLE_EQ(odd.Prm[1], 1e-3);
    EXPECT_DOUBLE_EQ(odd.Prm[3], -2e-7);
    EXPECT_EQ(odd.Glass, " 1.58300");
    EXPECT_DOUBLE_EQ(odd.GlassSolve.Prm2, 30.3);
    const TSurfDataObj& toroid = *back.Surfaces.GetItem(2);
    EXPECT_EQ(toroid.SurfaceType, surfToroidal);
    EXPECT_DOUBLE_EQ(toroid.ToroidRadius1, -40);
    EXPECT_DOUBLE_EQ(toroid.ToroidRadius2, 75);
}

TEST_F(ZemaxWriter, AperturesWithTheirOffsets)
{
    S(1).ApertureType = aperEllipticalObscuration;
    S(1).AperPrm1 = 3;
    S(1).AperPrm2 = 2;
    S(1).AperPrm3 = 0.5;  // offset along x only
    const auto lines = Lines();
    EXPECT_TRUE(HasLine(lines, "  ELOB 3 2"));
    // One nonzero offset is enough for the line, and the zero for y is written too, since the
    // values are told apart by their position.
    EXPECT_TRUE(HasLine(lines, "  OBDC 0.5 0"));
    TDsgDataObj back;
    ReadBack(back);
    const TSurfDataObj& s = *back.Surfaces.GetItem(1);
    EXPECT_EQ(s.ApertureType, aperEllipticalObscuration);
    EXPECT_DOUBLE_EQ(s.AperPrm1, 3);
    EXPECT_DOUBLE_EQ(s.AperPrm2, 2);
    EXPECT_DOUBLE_EQ(s.AperPrm3, 0.5);
    EXPECT_DOUBLE_EQ(s.AperPrm4, 0);
}

TEST_F(ZemaxWriter, InchDesignsAreWrittenInInches)
{
    // The unit changes just the file: the design's numbers stay in millimetres, so 25.4 is written
    // as 1 and 12.7 as 0.5.
    d.LensUnit = unitInch;
    d.ApertureValue = 25.4;
    S(1).Radius = 254;
    S(1).Thickness = 12.7;
    S(1).SemiDiameter = 12.7;
    S(1).SurfaceType = surfEvenAsphere;
    S(1).Prm[2] = 1e-6;
    const auto lines = Lines();
    EXPECT_TRUE(HasLine(lines, "UNIT IN"));
    EXPECT_TRUE(HasLine(lines, "ENPD 1"));
    EXPECT_TRUE(HasLine(lines, "  DISZ 0.5"));
    EXPECT_TRUE(HasLine(lines, "  DIAM 0.5 0 0"));
    TDsgDataObj back;
    ReadBack(back);
    EXPECT_EQ(back.LensUnit, unitInch);
    EXPECT_DOUBLE_EQ(back.ApertureValue, 25.4);
    EXPECT_DOUBLE_EQ(back.Surfaces.GetItem(1)->Radius, 254);
    EXPECT_DOUBLE_EQ(back.Surfaces.GetItem(1)->Thickness, 12.7);
    // In inches this r^4 coefficient is 1e-6 * 25.4^3, about 0.0164. The conversion there and back
    // may cost the last digits, hence a tolerance, but one that is tiny beside 1e-6.
    EXPECT_NEAR(back.Surfaces.GetItem(1)->Prm[2], 1e-6, 1e-20);
}
