/*
 * Tests the OTX lens format in both directions on two designs: d is set up by the test and
 * written, back receives what is read. Writer tests look for single lines in the text made from d,
 * round trips go through a file in the test's program folder, and reader tests pass hand-written
 * statements to Read. Several cases pin down what the format cannot hold and how the text or the
 * read log then says so.
 */
#include "core/formats/OptalixFile.h"
#include "optics/DesignFiles.h"

#include <gtest/gtest.h>

#include "base/Exceptions.h"
#include "core/DsgDataObj.h"
#include "core/formats/ForeignTestSupport.h"

namespace {

class OptalixFile : public ShippedGlassesTest {
protected:
    // The base version must run first: it saves the glass folder that TearDown puts back, and
    // without it TearDown would set an empty path. NewDefault then gives each test the same small
    // design to alter.
    void SetUp() override
    {
        ShippedGlassesTest::SetUp();
        d.NewDefault();
    }
    // The empty last argument makes ReadOtx take its text from the file. CompleteDesignOptics runs
    // afterwards, a step ReadBack leaves out. Exceptions of the reader pass through to the test.
    void Read(const std::string& text)
    {
        back.Clear();
        ReadOtx(back, TestFile("lens.otx", text), "");
        CompleteDesignOptics(back);
    }
    std::vector<std::string> Lines()
    {
        std::string text;
        GetOtxText(d, text);
        return TextLines(text);
    }
    // Unlike Read, this neither clears back first nor completes the optics, so the tests see the
    // values as the reader stored them.
    void ReadBack()
    {
        const std::string file = GetProgramFolder() + "back.otx";
        SaveOtx(d, file);
        ReadOtx(back, file, "");
    }
    // Surface 0 is the object, and its thickness is the object distance. S reaches into the design
    // being written, B into the one read back.
    TSurfDataObj& S(int i) { return *d.Surfaces.GetItem(i); }
    TSurfDataObj& B(int i) { return *back.Surfaces.GetItem(i); }

    TDsgDataObj d, back;
};

}  // namespace

// Shape and kind are separate codes: an obscuration shares the shape of its aperture and differs
// by kind "1". A floating aperture gets the same pair as a circular one, so these codes alone do
// not tell them apart, and a spider has no code at all.
TEST_F(OptalixFile, ApertureCodes)
{
    const struct {
        uint8_t type;
        const char* shape;
        const char* kind;
    } cases[] = {{aperFloating, "1", "0"}, {aperSpider, "", ""},   {aperCircular, "1", "0"},
                 {aperCircularObscuration, "1", "1"}, {aperRectangular, "2", "0"},
                 {aperRectangularObscuration, "2", "1"}, {aperElliptical, "3", "0"},
                 {aperEllipticalObscuration, "3", "1"}, {aperUser, "4", "0"}, {aperUserObscuration, "4", "1"}};
    for (const auto& c : cases) {
        // The cast is for the failure message: a uint8_t would be printed as a character.
        EXPECT_EQ(GetOtxApertureShape(c.type), c.shape) << int(c.type);
        EXPECT_EQ(GetOtxApertureKind(c.type), c.kind) << int(c.type);
    }
    EXPECT_EQ(GetOtxApertureShape(aperNone), "");
}

TEST_F(OptalixFile, WriterLines)
{
    d.StockNumber = "LA1050";
    d.Keyword = "PLANO CONVEX";
    d.LensFocalLength = 100;
    d.LensDiameter = 25.4;
    d.Notes = {"first"};
    d.ApertureKind = apertureNA;
    d.ApertureValue = 0.125;
    d.FieldType = fieldObjectHeight;
    S(0).Thickness = 250;
    S(1).Conic = -1;
    // Values at both ends of the range fix the order in the ASP line: the conic first, then eight
    // coefficients with 1 in the first place and -1 in the last.
    S(1).Prm[1] = 1;
    S(1).Prm[8] = -1;
    const auto lines = Lines();
    EXPECT_EQ(lines[0], "VERS 5.88");
    EXPECT_EQ(lines[1], "FILE noname.dsg");
    // The keyword and the notes use the same REM 1 statement. What differs is the place: the
    // keyword stands before the CATD line, the notes after it.
    EXPECT_EQ(lines[2], "REM 1 PLANO CONVEX");
    EXPECT_EQ(lines[3], "CATD 0 LA1050  100.00000   25.40000");
    EXPECT_EQ(lines[4], "REM 1 first");
    EXPECT_TRUE(HasLine(lines, "NAO 0.125"));
    EXPECT_TRUE(HasLine(lines, "FTYP 2"));
    EXPECT_TRUE(HasLine(lines, "NFLD 1"));
    EXPECT_TRUE(HasLine(lines, "  THI 250.00000000"));  // the object distance as stored
    EXPECT_TRUE(HasLine(lines, "  SUT A"));
    EXPECT_TRUE(HasLine(lines, "  ASP  -1.00000000  1.00000000000000E+0000  0.00000000000000E+0000 "
                               " 0.00000000000000E+0000  0.00000000000000E+0000  0.00000000000000E+0000 "
                               " 0.00000000000000E+0000  0.00000000000000E+0000 -1.00000000000000E+0000"));
    EXPECT_TRUE(HasLine(lines, "  APE 1      0.00000      0.00000 0 0 0 1 0 0"));
    // TextLines returns an empty last element for a text that ends in CR LF, so this also shows
    // that the writer puts no line end behind its last line.
    EXPECT_EQ(lines.back(), "! Design has no title");
    EXPECT_TRUE(HasLine(lines, "! Exported fromVIRON KX"));
}

TEST_F(OptalixFile, GeneralDataReadBack)
{
    d.ApertureKind = apertureNA;
    // Fractions such as 0.125, 3.25 and 0.25 are exact in binary and short in decimal, so they can
    // survive the way through text unchanged.
    d.ApertureValue = 0.125;
    d.FieldType = fieldImageHeight;
    d.Fields.GetItem(0)->YField = 3.25;
    d.Fields.GetItem(0)->Used = 0;
    d.Fields.GetItem(0)->Color = 0x00123456;
    d.Wavelengths.GetItem(0)->Weight = 0.25;
    d.PrimaryWL = 1;
    ReadBack();
    EXPECT_EQ(back.ApertureKind, apertureNA);
    EXPECT_DOUBLE_EQ(back.ApertureValue, 0.125);
    EXPECT_EQ(back.FieldType, fieldImageHeight);
    ASSERT_EQ(back.Fields.Count(), 1);
    EXPECT_DOUBLE_EQ(back.Fields.GetItem(0)->YField, 3.25);
    EXPECT_EQ(back.Fields.GetItem(0)->Used, 0);
    EXPECT_EQ(back.Fields.GetItem(0)->Color, 0x00123456u);
    EXPECT_DOUBLE_EQ(back.Wavelengths.GetItem(0)->Weight, 0.25);
    EXPECT_EQ(back.PrimaryWL, 1);
    // Files of the older form name the object's aperture "NA".
    Read(Crlf({"NA 0.2", "SUR 0", "SUR 1"}));
    EXPECT_EQ(back.ApertureKind, apertureNA);
    EXPECT_DOUBLE_EQ(back.ApertureValue, 0.2);
}

TEST_F(OptalixFile, AperturesReadBackWithAllTheirValues)
{
    S(1).ApertureType = aperRectangularObscuration;
    // Four different values, one of them negative, so that a swapped or dropped parameter cannot
    // go unnoticed.
    S(1).AperPrm1 = 2;
    S(1).AperPrm2 = 3;
    S(1).AperPrm3 = 0.5;
    S(1).AperPrm4 = -0.5;
    S(0).SemiDiameter = 7;  // no hard aperture: the semi-diameter
    ReadBack();
    EXPECT_EQ(B(1).ApertureType, aperRectangularObscuration);
    EXPECT_DOUBLE_EQ(B(1).AperPrm1, 2);
    EXPECT_DOUBLE_EQ(B(1).AperPrm2, 3);
    EXPECT_DOUBLE_EQ(B(1).AperPrm3, 0.5);
    EXPECT_DOUBLE_EQ(B(1).AperPrm4, -0.5);
    // A plain semi-diameter must not come back as a hard circular aperture, although floating and
    // circular apertures are written with the same shape code.
    EXPECT_EQ(B(0).ApertureType, aperNone);
    EXPECT_DOUBLE_EQ(B(0).SemiDiameter, 7);
}

TEST_F(OptalixFile, UserAperturePoints)
{
    S(1).ApertureType = aperUser;
    // The entry that is not a point is left out, so four entries give three PLG lines. The leading
    // number is not copied: "2 1.5 0" is written with a 1 in that place and still reads back as
    // point 2.
    S(1).UserAperture = {"1 0 0", "2 1.5 0", "bad", "3 1.5 2"};
    const auto lines = Lines();
    EXPECT_TRUE(HasLine(lines, "  PLG 1 1.5 0"));
    EXPECT_EQ(CountLines(lines, "  PLG"), 3);
    ReadBack();
    EXPECT_EQ(B(1).UserAperture, (std::vector<std::string>{"1 0 0", "2 1.5 0", "3 1.5 2"}));
}

TEST_F(OptalixFile, MirrorsShowInTheSurfaceType)
{
    S(0).Thickness = 1e10;
    S(1).Radius = -200;
    S(1).Thickness = -100;
    S(1).Glass = "MIRROR";
    const auto lines = Lines();
    // The mirror is carried by the letter M in the surface type, which is why no GLA line may
    // appear; the reader turns it back into the glass name MIRROR.
    EXPECT_TRUE(HasLine(lines, "  SUT SM"));
    EXPECT_FALSE(HasLine(lines, "  GLA MIRROR"));
    // A distance this large changes to the exponent form, while the 250 in WriterLines is written
    // with eight fixed decimals.
    EXPECT_TRUE(HasLine(lines, "  THI  1.00000000000000E+0010"));
    ReadBack();
    EXPECT_EQ(B(1).Glass, "MIRROR");
    EXPECT_DOUBLE_EQ(B(1).Radius, -200);
    EXPECT_DOUBLE_EQ(B(0).Thickness, 1e10);
}

TEST_F(OptalixFile, ReaderStatements)
{
    // FLD takes six values for each field, so the second begins at "2 0 5 0.5" with height 5 and
    // weight 0.5. WL adds a wavelength to the one from WLN, and WTW then sets the weights in list
    // order. CUY is a curvature: 0.025 gives the radius 1 / 0.025 = 40. In the ASP line the conic
    // comes first, which puts 1e-5 in the second coefficient.
    Read(Crlf({"VERS 5.88", "FILE C:\\lenses\\triplet.otx", "REM 1 first note", "EPD 20", "FTYP 1",
               "FLD 1 0 0 1 1 clBlue 2 0 5 0.5 0 $00FF0000", "WLN 1 0.55 1 1 clGreen", "WL 0.65", "WTW 1 0.5",
               "REF 2", "SUR 0", "  THI 1e10", "SUR 1", "  SUT A", "  STO", "  COM front: crown",
               "  APE 1 0 12.5 0 0 0 1 0 0", "  CUY 0.025", "  ASP -0.5 0 1e-5 0 0 0 0 0 0 9 9", "  THI 5",
               "  GLA n-bk7", "  VAR 1 2", "SUR 2", "  GLA AIR", "  XYZ 1 2"}));
    // The name inside the file loses its Windows folder and is kept apart from the name of the
    // file actually read.
    EXPECT_EQ(back.StoredFileName, "triplet.otx");
    EXPECT_EQ(back.FileName, "lens.otx");
    EXPECT_EQ(back.Notes, std::vector<std::string>{"first note"});
    EXPECT_DOUBLE_EQ(back.EPD, 20);
    ASSERT_EQ(back.Fields.Count(), 2);
    EXPECT_EQ(back.Fields.GetItem(1)->ID, 2);
    EXPECT_DOUBLE_EQ(back.Fields.GetItem(1)->YField, 5);
    EXPECT_DOUBLE_EQ(back.Fields.GetItem(1)->Weight, 0.5);
    ASSERT_EQ(back.Wavelengths.Count(), 2);
    EXPECT_DOUBLE_EQ(back.Wavelengths.GetItem(1)->Value, 0.65);
    EXPECT_DOUBLE_EQ(back.Wavelengths.GetItem(1)->Weight, 0.5);
    EXPECT_EQ(back.PrimaryWL, 2);
    ASSERT_EQ(back.Surfaces.Count(), 3);
    EXPECT_EQ(B(1).SurfaceType, surfEvenAsphere);
    EXPECT_EQ(B(1).Stop, 1);
    EXPECT_EQ(B(1).Comment, "front: crown");
    EXPECT_EQ(B(1).ApertureType, aperCircular);
    EXPECT_DOUBLE_EQ(B(1).AperPrm2, 12.5);
    EXPECT_DOUBLE_EQ(B(1).SemiDiameter, 12.5);
    EXPECT_DOUBLE_EQ(B(1).Radius, 40);
    EXPECT_DOUBLE_EQ(B(1).Conic, -0.5);
    EXPECT_DOUBLE_EQ(B(1).Prm[2], 1e-5);
    EXPECT_EQ(B(1).Prm[8], 0);  // values beyond the eighth have no place
    EXPECT_EQ(B(1).Glass, "N-BK7");
    EXPECT_EQ(B(2).Glass, "");
    // A statement the reader does not know is logged with its values and does not stop the read.
    EXPECT_TRUE(LogHas(back, "[XYZ]  1 2"));
}

TEST_F(OptalixFile, CatalogTextsTakeTheKeywordFromTheirCatalogLine)
{
    d.StockNumber = "LA1050";
    d.Keyword = "PLANO CONVEX";
    d.LensFocalLength = 100;
    d.Notes = {"a note"};
    std::string text;
    GetOtxText(d, text);
    const std::string catalog = TestFile("lenses.cat", "");
    // The file is empty; the design comes from the text passed in, and the file supplies the
    // catalog name. The line end is added because the writer leaves it off.
    ReadOtx(back, catalog, text + "\r\n");
    EXPECT_EQ(back.Keyword, "PLANO CONVEX");
    // The keyword's REM line must not turn up among the notes as well.
    EXPECT_EQ(back.Notes, std::vector<std::string>{"a note"});
    EXPECT_EQ(back.StockNumber, "LA1050");
    EXPECT_DOUBLE_EQ(back.LensFocalLength, 100);
    EXPECT_EQ(back.CatalogName, "lenses.cat");
    EXPECT_EQ(back.GlassSet.Count(), 0);
}

// The format knows spheres, conics and even aspheres: the coefficients of
// other surface types would read back as even-asphere terms.
TEST_F(OptalixFile, OtherSurfaceTypesAreWrittenAsSpheres)
{
    S(1).SurfaceType = surfOddAsphere;
    S(1).Radius = 50;
    S(1).Conic = -1;
    S(1).Prm[1] = 1e-3;
    S(1).Prm[3] = 2e-6;
    S(2).SurfaceType = surfToroidal;
    S(2).Prm[1] = 80;
    const auto lines = Lines();
    // HasLine compares whole lines, so a match proves that nothing follows the conic, neither the
    // coefficients 1e-3 and 2e-6 nor the 80 of the toroid.
    EXPECT_TRUE(HasLine(lines, "  ASP  -1.00000000"));
    EXPECT_TRUE(HasLine(lines, "  ASP   0.00000000"));
    EXPECT_TRUE(HasLine(lines, "! Surface 1 (ODDASPHR) is written as a sphere"));
    EXPECT_TRUE(HasLine(lines, "! Surface 2 (TOROIDAL) is written as a sphere"));
    ReadBack();
    EXPECT_EQ(B(1).SurfaceType, surfStandard);
    EXPECT_DOUBLE_EQ(B(1).Radius, 50);
    EXPECT_DOUBLE_EQ(B(1).Conic, -1);
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(B(1).Prm[k], 0) << k;
    EXPECT_EQ(B(2).Prm[1], 0);
}

// A reference number beyond the listed wavelengths would leave the design
// without a primary wavelength (and without focal lengths).
TEST_F(OptalixFile, APrimaryWavelengthTheFileLacksBecomesTheFirst)
{
    Read(Crlf({"VERS 5.88", "EPD 10", "WL 0.55", "REF 3", "SUR 0", "  THI 1e10", "SUR 1", "  CUY 0.01", "  THI 5",
               "  GLA N-BK7", "SUR 2", "  CUY -0.01", "  THI 95", "SUR 3"}));
    EXPECT_EQ(back.PrimaryWL, 1);
    EXPECT_TRUE(LogHas(back, "Primary wavelength 3 does not exist; wavelength 1 is used"));
    // Thick biconvex lens, n(0.55) = 1.5185: 1/f = (n-1) (2/100 - (n-1) 5 / (n 100^2)).
    EXPECT_NEAR(back.EFL, 97.27, 0.05);
}

TEST_F(OptalixFile, ConversionErrorsReachTheCaller)
{
    EXPECT_THROW(Read(Crlf({"FTYP x", "SUR 0"})), EConvertError);
    // The second weight has no wavelength to go to, so the list raises its own error and the
    // reader does not swallow it.
    EXPECT_THROW(Read(Crlf({"WL 0.5", "WTW 1 1"})), EDataClass);
}
