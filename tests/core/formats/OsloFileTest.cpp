/*
 * Tests the LEN lens format by writing a design to text and by reading hand-written statements
 * into one. The writer test compares the complete text, so it also fixes the order of the
 * statements; the others look at single lines or at fields after a read. Much of the work is
 * conversion: beam radius to pupil diameter, curvature to radius, unit factors on lengths, and
 * coefficient letters to powers of r.
 */
#include "core/formats/OsloFile.h"

#include <gtest/gtest.h>

#include "base/Exceptions.h"
#include "core/DsgDataObj.h"
#include "core/formats/ForeignTestSupport.h"

namespace {

class OsloFile : public ShippedGlassesTest {
protected:
    // Nothing is cleared here: UnitWords reads into the same design several times and relies on
    // ReadLen replacing the former contents. Tests that write call NewDefault themselves.
    void Read(const std::string& text) { ReadLen(d, TestFile("lens.len", text)); }
    TSurfDataObj& S(int i) { return *d.Surfaces.GetItem(i); }

    TDsgDataObj d;
};

}  // namespace

TEST_F(OsloFile, WriterLines)
{
    d.NewDefault();
    // Double quotes would end the quoted title early, so they become single quotes in the LEN
    // line. The comment at the end of the text repeats the title unchanged.
    d.Title = "My \"best\" lens";
    d.Notes = {"", "second note"};
    d.Designer = "Jane Doe";
    // The format stores the beam radius, so the aperture value 12.5 is written as EBR 6.25.
    d.ApertureValue = 12.5;
    // Blank lines of the description are dropped, while a blank note is written, since the SNO
    // statements are numbered.
    d.Description = {"about it", "  "};
    d.Fields.GetItem(0)->YField = 14;
    d.FieldType = fieldObjectHeight;
    S(0).Thickness = 250;  // a finite object distance
    S(1).Radius = 40;
    S(1).Thickness = 5;
    S(1).Glass = "N-BK7";
    S(1).Stop = 1;
    // A line break inside the quotes would split the statement, so the pair CR LF becomes a single
    // blank.
    S(1).Comment = "front\r\nside";
    S(1).SurfaceType = surfEvenAsphere;
    S(1).Prm[1] = 3e-3;  // r^2: no OSLO coefficient
    S(1).Prm[2] = 1e-5;  // r^4: AD
    S(1).Prm[5] = -2e-12;  // r^10: AG
    // A mirror gets its own statement, RFH, in the place where the other surfaces have GLA or AIR.
    S(2).Glass = "MIRROR";
    std::string text;
    GetLenText(d, text);
    const auto lines = TextLines(text);
    const std::vector<std::string> expected = {
        "// OSLO 6.3",
        "LEN NEW \"My 'best' lens\"",
        "SNO1 \"\"",  // a blank note keeps its place
        "SNO2 \"second note\"",
        "UNI 1.0",
        "EBR 6.25",
        "OBH 14",  // an object height, not an angle
        "DES \"Jane Doe\"",
        "WV 0.555 ",
        "WW 1 ",
        "// SURF 0",
        "AIR",
        "RD   0.00000000",
        "TH 250.00000000",
        "AP   0.00000000",
        "CC   0.00000000",
        "NXT // SUR 1",
        "AST",
        "GLA N-BK7",
        "RD  40.00000000",
        "TH   5.00000000",
        "AP   0.00000000",
        "CC   0.00000000",
        "NOT \"front side\"",
        "AD  1.00000000000000E-0005",
        "AG -2.00000000000000E-0012",
        "// Surface 1 is written without its r^2 term",
        "NXT // SUR 2",
        "RFH",
        "RD   0.00000000",
        "TH   0.00000000",
        "AP   0.00000000",
        "CC   0.00000000",
        "END 2",
        "DLRS 3",
        "DLAS On",
        "// Exported fromVIRON KX",
        "// My \"best\" lens",
        "// about it",
    };
    EXPECT_EQ(lines, expected);
}

// Only even aspheres have coefficients in the format: those of other surface
// types would read back as even-asphere terms.
TEST_F(OsloFile, OtherSurfaceTypesAreWrittenAsSpheres)
{
    d.NewDefault();
    S(1).SurfaceType = surfOddAsphere;
    S(1).Radius = 50;
    S(1).Prm[2] = 1e-5;
    S(1).Prm[3] = 2e-7;
    std::string text;
    GetLenText(d, text);
    const auto lines = TextLines(text);
    EXPECT_TRUE(HasLine(lines, "// Surface 1 (ODDASPHR) is written as a sphere"));
    // The remark alone is not enough: an AD or AE line left in the text would turn the surface
    // into an even asphere when it is read back.
    EXPECT_EQ(CountLines(lines, "AD "), 0);
    EXPECT_EQ(CountLines(lines, "AE "), 0);
    TDsgDataObj back;
    ReadLen(back, TestFile("types.len", text));
    ASSERT_EQ(back.Surfaces.Count(), 3);
    const TSurfDataObj& b = *back.Surfaces.GetItem(1);
    EXPECT_EQ(b.SurfaceType, surfStandard);
    EXPECT_DOUBLE_EQ(b.Radius, 50);
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(b.Prm[k], 0) << k;
}

TEST_F(OsloFile, InfiniteObjectDistance)
{
    // From 1e10 on, and at distance 0 in front of field angles or image
    // heights (the program's object at infinity), the object is infinitely
    // far; a finite object keeps its distance whatever the field type.
    const struct {
        uint8_t fieldType;
        double thickness;
        const char* line;
    } cases[] = {{fieldObjectHeight, 1e12, "TH  1.00000000000000E+0010"},
                 {fieldAngle, 0, "TH  1.00000000000000E+0010"},
                 {fieldImageHeight, 0, "TH  1.00000000000000E+0010"},
                 {fieldImageHeight, 300, "TH 300.00000000"},
                 {fieldAngle, 250, "TH 250.00000000"},
                 {fieldObjectHeight, 0, "TH   0.00000000"}};
    for (const auto& c : cases) {
        // A fresh design for each case keeps the field type and distance of the case before from
        // leaking in.
        d.NewDefault();
        d.FieldType = c.fieldType;
        S(0).Thickness = c.thickness;
        std::string text;
        GetLenText(d, text);
        // The first case shows the limit at work: 1e12 is not written as it is but as 1e10. In the
        // last case the distance 0 stays 0, because an object height needs an object at a finite
        // place.
        EXPECT_TRUE(HasLine(TextLines(text), c.line)) << int(c.fieldType) << " " << c.thickness;
    }
}

// An object height comes and goes as one, a length of the lens unit.
TEST_F(OsloFile, ObjectHeights)
{
    // The unit factor applies to the height too: 2 * 10 = 20.
    Read(Crlf({"UNI 10.0", "OBH 2", "EBR 1", "RD 5", "NXT", "END 1"}));
    EXPECT_EQ(d.FieldType, fieldObjectHeight);
    ASSERT_EQ(d.Fields.Count(), 1);
    EXPECT_DOUBLE_EQ(d.Fields.GetItem(0)->YField, 20);
}

TEST_F(OsloFile, UnitWords)
{
    // The unit is recognised by the word and not by its value: "10.0" is the centimetre, while
    // "10" scales by the same 10 but leaves the unit at millimetres.
    const struct {
        const char* word;
        double factor;
        uint8_t unit;
    } cases[] = {{"10.0", 10, unitCentimetre}, {"10", 10, unitMillimetre}, {"25.4", 25.4, unitInch},
                 {"1000", 1000, unitMetre}};
    for (const auto& c : cases) {
        Read(Crlf({std::string("UNI ") + c.word, "EBR 1", "RD 5", "TH 2", "AP 3", "NXT", "CV 0.5", "END 1"}));
        SCOPED_TRACE(c.word);
        EXPECT_DOUBLE_EQ(d.UnitFactor, c.factor);
        EXPECT_EQ(d.LensUnit, c.unit);
        EXPECT_DOUBLE_EQ(S(0).Radius, 5 * c.factor);
        EXPECT_DOUBLE_EQ(S(0).Thickness, 2 * c.factor);
        EXPECT_DOUBLE_EQ(S(0).SemiDiameter, 3 * c.factor);
        // A curvature is inverted before it is scaled: CV 0.5 is the radius 2, which in inches
        // becomes 2 * 25.4 = 50.8.
        EXPECT_DOUBLE_EQ(S(1).Radius, 2 * c.factor);
        EXPECT_DOUBLE_EQ(d.EPD, 2 * c.factor);  // the beam radius is a length too
    }
}

TEST_F(OsloFile, ReaderStatements)
{
    // Each NXT closes a surface, so the four of them make surfaces 0 to 3, and the DLRS behind the
    // last one falls into a fifth block. The semicolon in the title and the colon in the comment
    // check that quoted text stays whole.
    Read(Crlf({"// OSLO 6.3", "LEN NEW \"Triplet; f=50\" 1 2", "SNO1 \"a note\"", "DES \"Jane Doe\"", "EBR 5",
               "ANG 20", "WV 0.5876 0.4861", "WW 0.5 1.5", "// SURF 0", "TH 1e10", "NXT // SUR 1", "AST",
               "GLA n-bk7", "RD 40", "TH 5", "AP 10", "CC -1", "NOT \"front: crown\"", "AD 1e-5", "AE -2e-9",
               "NXT", "GLA AIR", "RD -40", "TH 3", "NXT", "RFL", "TH -20", "NXT", "DLRS 3"}));
    EXPECT_EQ(d.Title, "Triplet; f=50");
    EXPECT_EQ(d.Notes, std::vector<std::string>{"a note"});
    EXPECT_EQ(d.Designer, "Jane Doe");
    EXPECT_EQ(d.ApertureKind, apertureEPD);
    // EBR 5 is a radius, so the pupil diameter is 10.
    EXPECT_DOUBLE_EQ(d.ApertureValue, 10);
    ASSERT_EQ(d.Fields.Count(), 1);
    EXPECT_DOUBLE_EQ(d.Fields.GetItem(0)->YField, 20);
    ASSERT_EQ(d.Wavelengths.Count(), 2);
    EXPECT_DOUBLE_EQ(d.Wavelengths.GetItem(0)->Weight, 0.5);  // weights stay real
    EXPECT_DOUBLE_EQ(d.Wavelengths.GetItem(1)->Weight, 1.5);
    // The last block is kept although the file has no "END".
    ASSERT_EQ(d.Surfaces.Count(), 5);
    EXPECT_DOUBLE_EQ(S(0).Thickness, 1e10);
    EXPECT_EQ(S(1).Stop, 1);
    EXPECT_EQ(S(1).Glass, "N-BK7");
    EXPECT_DOUBLE_EQ(S(1).Conic, -1);
    EXPECT_EQ(S(1).Comment, "front: crown");
    EXPECT_EQ(S(1).SurfaceType, surfEvenAsphere);
    EXPECT_DOUBLE_EQ(S(1).Prm[2], 1e-5);  // AD is the r^4 coefficient
    EXPECT_DOUBLE_EQ(S(1).Prm[3], -2e-9);
    EXPECT_EQ(S(1).Prm[1], 0);
    EXPECT_EQ(S(2).Glass, "");
    // RFL is read as a mirror as well, although the writer uses RFH.
    EXPECT_EQ(S(3).Glass, "MIRROR");
    EXPECT_TRUE(LogHas(d, "-----> Comment  OSLO 6.3"));
    // Statements without a place in the design end up in the log with their values, as comments
    // do.
    EXPECT_TRUE(LogHas(d, "[DLRS]  3"));
    // Surface IDs count from 0 like the list, unlike the field IDs of the OTX reader, which start
    // at 1.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(S(i).ID, i);
}

// The reader also accepts LENS for LEN, and a designer or comment without quotes; an unquoted
// comment runs on past its first blank.
TEST_F(OsloFile, OlderFormsOfTheTexts)
{
    Read(Crlf({"LENS NEW \"Old title\"", "DES VIRON", "NXT", "NOT bare comment", "END 1"}));
    EXPECT_EQ(d.Title, "Old title");
    EXPECT_EQ(d.Designer, "VIRON");
    EXPECT_EQ(S(1).Comment, "bare comment");
}

TEST_F(OsloFile, MoreWeightsThanWavelengthsRaiseTheListError)
{
    // The second weight finds no second wavelength, and the list's error reaches the caller.
    EXPECT_THROW(Read(Crlf({"WV 0.5", "WW 1 2", "END 0"})), EDataClass);
}

TEST_F(OsloFile, MissingFileLeavesTheDesign)
{
    d.NewDefault();
    // A missing file raises nothing and clears nothing: the three surfaces of the default design
    // are still there.
    ReadLen(d, GetProgramFolder() + "none.len");
    EXPECT_EQ(d.Surfaces.Count(), 3);
}
