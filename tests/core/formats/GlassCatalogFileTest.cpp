/*
 * Loads glass catalogs of the program's own text form and of two foreign forms into a TGlassObj,
 * then checks the glasses, their numbers and the set's list of catalogs. The shipped catalogs are
 * tested twice: by refractive index against formulas coded independently here, and by text,
 * written back and compared with the file. The other tests build their input from SampleGlass,
 * from literal bytes in a temporary folder or from small data files. Tests that end with
 * ErrorTexts also hold the loader to silence, or compare the message it showed.
 */
#include "core/formats/GlassCatalogFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "base/Exceptions.h"
#include "core/GlassData.h"
#include "core/formats/CodeScanner.h"
#include "core/formats/FormatsTestHelpers.h"
#include "support/TestData.h"

namespace fs = std::filesystem;

namespace {

// Binary mode keeps each CR LF pair as two bytes on every platform, which the byte-for-byte
// comparison needs. A file that cannot be opened gives an empty string, not an error.
std::string ReadBytes(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The temporary stream closes at the end of the statement, so the bytes are in the file before the
// next line loads it. The string is written with its full length, zero bytes included, which the
// UTF-16 test depends on.
void WriteBytes(const std::string& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary) << bytes;
}

// Compares case-sensitively and returns the first match, so the caller must use the capitals that
// loading gives the names. The pointer leads into the set and must not outlive it.
const TGLSDataObj* Named(const TGlassObj& set, const std::string& name)
{
    for (int i = 0; i < set.Count(); ++i)
        if (set.GetItem(i)->Name == name) return set.GetItem(i);
    return nullptr;
}

// The refractive-index database's own formulas, written from its definitions:
// 1 and 2 Sellmeier (C squared / not), 3 polynomial in n^2.
double DatabaseIndex(int formula, const std::vector<double>& c, double lambda)
{
    const double l2 = lambda * lambda;
    // The polynomial's first coefficient is the whole constant term, while the Sellmeier forms add
    // theirs to 1. For IG2 the sum therefore starts at 1 + 2.341388 = 3.341388; at 4.0 the two
    // pairs add about 2.98629 and -0.01098, so n^2 is about 6.3167 and n about 2.513.
    double n2 = formula == 3 ? c[0] : 1 + c[0];
    // The coefficients behind the constant come in pairs, hence the step of 2. Testing i + 1
    // against the size keeps c[i + 1] in range and ignores a last value without a partner.
    for (size_t i = 1; i + 1 < c.size(); i += 2) {
        if (formula == 3)
            n2 += c[i] * std::pow(lambda, c[i + 1]);
        else
            n2 += c[i] * l2 / (l2 - (formula == 1 ? c[i + 1] * c[i + 1] : c[i + 1]));
    }
    return std::sqrt(n2);
}

}  // namespace

// Glasses of the shipped catalogs against the formula lines of their
// database files (copied here from glass/<maker>/<name>.yml).
TEST(ShippedGlassCatalogs, IndicesFollowTheDatabaseFormulas)
{
    // One glass with its coefficients in the database's order: the constant, then the pairs
    // DatabaseIndex walks through. The vector allows for different lengths, 5 values for IG2, 7
    // for N-BK7 and 11 for BAC4. The wavelengths are in micrometres.
    struct Case {
        const char* catalog;
        const char* name;
        int formula;
        std::vector<double> c;
        double lambdas[3];
    };
    const Case cases[] = {
        {"schott.gls", "N-BK7", 2,
         {0, 1.03961212, 0.00600069867, 0.231792344, 0.0200179144, 1.01046945, 103.560653},
         {0.4, 0.58756, 1.5}},
        {"ohara.gls", "S-BSL7", 2,
         {0, 1.1515019, 0.010598413, 0.118583612, -0.011822519, 1.26301359, 129.617662},
         {0.3, 0.6, 2.3}},
        {"cdgm.gls", "H-K9L", 2,
         {0, 0.614555251, 0.0145987884, 0.656775017, 0.00287769588, 1.02699346, 107.653051},
         {0.4, 0.55, 1.0}},
        {"hoya.gls", "BAC4", 3,
         {2.4196645, -0.0083329314, 2, 0.01539739, -2, -0.00017391654, -4, 6.218322e-05, -6,
          -3.062131e-06, -8},
         {0.4, 0.58756, 1.0}},
        {"sumita.gls", "K-BK7", 3,
         {2.2705778, -0.010059376, 2, 0.010414999, -2, 0.00028872517, -4, -2.2214495e-05, -6,
          1.4258559e-06, -8},
         {0.37, 0.7, 1.5}},
        {"hikari.gls", "SK16", 3,
         {2.592001, -0.01540969, 2, 0.0102268, -2, 0.001581559, -4, -0.0001877149, -6, 1.012515e-05, -8},
         {0.4, 0.55, 0.7}},
        {"vitron.gls", "IG2", 1, {2.341388, 2.962098, 0.360017, 0.831035, 35.023342}, {1.5, 4.0, 11.0}},
    };
    for (const Case& c : cases) {
        TGlassObj set;
        ASSERT_TRUE(LoadCatalog(set, ShippedDataDir() + "GlassCat/" + c.catalog)) << c.catalog;
        const TGLSDataObj* g = Named(set, c.name);
        // This has to be an ASSERT: a name missing from the catalog gives a null pointer, which
        // the loop below would dereference.
        ASSERT_NE(g, nullptr) << c.name;
        // The margin of 1e-12 leaves room for rounding in differently ordered arithmetic, but not
        // for a coefficient that lost digits or went to the wrong place on its way through the
        // catalog.
        for (const double l : c.lambdas)
            EXPECT_NEAR(g->IndexAt(l), DatabaseIndex(c.formula, c.c, l), 1e-12) << c.name << " at " << l;
    }
    EXPECT_TRUE(ErrorTexts().empty());
}

// Every shipped catalog reads, and writes back byte for byte: the generator
// and the program agree on the format.
TEST(ShippedGlassCatalogs, WriteBackAsTheyWereGenerated)
{
    // Counted because a folder without catalogs would run the loop without a single check and
    // still pass.
    int files = 0;
    for (const auto& entry : fs::directory_iterator(ShippedDataDir() + "GlassCat")) {
        if (entry.path().extension() != ".gls") continue;
        ++files;
        TGlassObj set;
        ASSERT_TRUE(LoadCatalog(set, entry.path().string())) << entry.path();
        EXPECT_GT(set.Count(), 0) << entry.path();
        std::string text;
        GetCatalogText(set, text);
        // The text is compared in memory, so the shipped files are not touched. Any change of
        // column width, number of decimals or line order in the writer shows up here, and the
        // shipped catalogs then have to be generated anew to match.
        EXPECT_EQ(text, ReadBytes(entry.path().string())) << entry.path();
    }
    EXPECT_GE(files, 6);
    EXPECT_TRUE(ErrorTexts().empty());
}

// Checks that the file is there, nothing more; its contents are covered by the two tests above.
TEST(ShippedGlassCatalogs, TheDefaultCatalogIsAmongThem)
{
    EXPECT_TRUE(fs::exists(ShippedDataDir() + "GlassCat/schott.gls"));
}

namespace {

// The number fields a catalog carries, with sample values of the written precision.
const std::pair<double TGLSDataObj::*, double> SampleValues[] = {
    {&TGLSDataObj::Nd, 1.5168}, {&TGLSDataObj::Vd, 64.17},   {&TGLSDataObj::dPgF, -0.0009},
    {&TGLSDataObj::WLmin, 0.3}, {&TGLSDataObj::WLmax, 2.5},  {&TGLSDataObj::P, 2.51},
    {&TGLSDataObj::D0, 1.5},    {&TGLSDataObj::D1, 0.25},    {&TGLSDataObj::D2, -0.125},
    {&TGLSDataObj::E0, 0.5},    {&TGLSDataObj::E1, 0.75},    {&TGLSDataObj::LTK, 0.17},
    {&TGLSDataObj::TCE, 7.1},   {&TGLSDataObj::Temp, 20},
};

// Fills each field of SampleValues with a different number, so that two columns swapped between
// writer and reader cannot cancel out unnoticed. The name is stored as given, which lets the round
// trip start from small letters.
std::unique_ptr<TGLSDataObj> SampleGlass(const char* name, int code)
{
    auto g = std::make_unique<TGLSDataObj>();
    g->Name = name;
    g->FormulaCode = code;
    // Gives 0.1249999 for the first coefficient up to 0.9999992 for the eighth. They differ from
    // each other and need seven decimals, one more than the six of the other columns, so a
    // coefficient written in that shorter form would fail the round trip.
    for (int i = 1; i <= 8; ++i) g->SetCoeff(i, 0.125 * i - 1e-7 * i);
    for (const auto& [field, value] : SampleValues) (*g).*field = value;
    // This is the form the reader itself produces: a number, then three values in fields of ten
    // characters, each part closed by #. That is why the round trip can compare the strings
    // directly.
    g->Transmission = {"1#  0.310000#  0.350000# 10.000000#", "2#  0.320000#  0.950000# 10.000000#"};
    return g;
}

}  // namespace

TEST(GlassCatalogFile, RoundTripKeepsEveryGlassField)
{
    TGlassObj set;
    set.Add(SampleGlass("n-bk7", 2));
    set.Add(SampleGlass("F2", 6));
    const std::string file = MakeTempFolder() + "mine.gls";
    SaveCatalog(set, file);

    TGlassObj back;
    ASSERT_TRUE(LoadCatalog(back, file));
    ASSERT_EQ(back.Count(), 2);
    // The list holds the file name without its folder, and so does the Catalog field of each
    // glass.
    EXPECT_EQ(back.Catalogs, std::vector<std::string>{"mine.gls"});
    for (int i = 0; i < 2; ++i) {
        const TGLSDataObj& a = *set.GetItem(i);
        const TGLSDataObj& b = *back.GetItem(i);
        // IDs start at 1 in the order of the file, while GetItem counts from 0.
        EXPECT_EQ(b.ID, i + 1);
        EXPECT_EQ(b.Catalog, "mine.gls");
        EXPECT_EQ(b.FormulaCode, a.FormulaCode);
        for (int k = 1; k <= 8; ++k) EXPECT_DOUBLE_EQ(b.GetCoeff(k), a.GetCoeff(k)) << k;
        // The table's member pointers pick the field in both glasses; the sample value itself is
        // not needed, since the glass that was saved is the reference.
        for (const auto& [field, value] : SampleValues) EXPECT_DOUBLE_EQ(b.*field, a.*field);
        EXPECT_EQ(b.Transmission, a.Transmission);
    }
    EXPECT_EQ(back.GetItem(0)->Name, "N-BK7");  // names come back in capitals
    EXPECT_EQ(back.GetItem(1)->Name, "F2");
}

TEST(GlassCatalogFile, WrittenLinesFollowTheFormat)
{
    TGlassObj set;
    set.Add(SampleGlass("N-BK7", 2));
    std::string text;
    GetCatalogText(set, text);
    const std::vector<std::string> lines = SplitTextLines(text);
    // One GLS, one COE and one THD line plus a TRD line for each of the two transmission strings.
    // The line end behind the last line does not count as a sixth, empty line.
    ASSERT_EQ(lines.size(), 5u);
    // The six digits 517642 are derived from the index and the Abbe number: 1.5168 gives 0.5168 *
    // 1000, rounded to 517, and 64.17 * 10 is rounded to 642.
    EXPECT_EQ(lines[0], "GLS  N-BK7 2 517642   1.516800  64.170000 -0.000900 0.300000 2.500000");
    // The first 28 characters cover the keyword and the first coefficient with its closing blank.
    // The exponent has four digits, which printf-style output does not give by itself, so the
    // writer must shape it.
    EXPECT_EQ(lines[1].substr(0, 28), "COE  1.24999900000000E-0001 ");
    EXPECT_EQ(lines[2], "THD    2.510000   1.500000   0.250000  -0.125000   0.500000   0.750000   0.170000"
                        "   7.100000  20.000000");
    // The stored string with each # turned into a blank, which also explains the blank at the end
    // of the line.
    EXPECT_EQ(lines[3], "TRD 1   0.310000   0.350000  10.000000 ");
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
}

// Feeds hand-written text to the reader: statements out of place, fewer coefficients than eight,
// unknown keywords and a cut-off end. The word "na" stands where the writer puts the six-digit
// code, so that column need not be a number.
TEST(GlassCatalogFile, ReaderEdgeCases)
{
    const std::string dir = MakeTempFolder();
    const std::string six = dir + "six.gls";
    WriteBytes(six,
               "COE 9 9 9\r\n"  // before any glass: dropped
               "GLS  a 2 na 1.5 60 0 0.3 2.5\r\n"
               "COE 1 2 3 4 5 6\r\n"
               "THD 1 2 3 4 5 6 7 8 9\r\n"
               "REM a remark\r\n"
               "CAT ignored\r\n"
               "GLS  b 1 na 1.6 40 0 0.4 2.0\r\n"
               "TRD 7 0.5 0.9 25");  // the last line has no line end
    TGlassObj set;
    ASSERT_TRUE(LoadCatalog(set, six));
    ASSERT_EQ(set.Count(), 2);
    const TGLSDataObj& a = *set.GetItem(0);
    EXPECT_EQ(a.GetCoeff(6), 6);
    EXPECT_EQ(a.GetCoeff(7), 0);  // six coefficients: 7 and 8 stay 0 ...
    EXPECT_EQ(a.P, 1);            // ... and the THD line is read as its own statement
    // Temp is the last of the nine THD columns, so the 9 shows that the values were assigned in
    // order right to the end of the line.
    EXPECT_EQ(a.Temp, 9);
    EXPECT_EQ(set.GetItem(1)->Name, "B");
    // The reader brings the short numbers into its fixed form: 0.5 becomes a ten-character field
    // with six decimals. Stored strings are therefore alike however the file was typed.
    EXPECT_EQ(set.GetItem(1)->Transmission,
              std::vector<std::string>{"7#  0.500000#  0.900000# 25.000000#"});

    // Loading again appends the glasses with new IDs; the catalog is listed once.
    ASSERT_TRUE(LoadCatalog(set, six));
    ASSERT_EQ(set.Count(), 4);
    EXPECT_EQ(set.GetItem(3)->ID, 4);
    EXPECT_EQ(set.Catalogs, std::vector<std::string>{"six.gls"});

    // Missing and empty files change nothing.
    WriteBytes(dir + "empty.gls", "");
    EXPECT_FALSE(LoadCatalog(set, dir + "empty.gls"));
    EXPECT_FALSE(LoadCatalog(set, dir + "missing.gls"));
    EXPECT_EQ(set.Count(), 4);
    EXPECT_EQ(set.Catalogs, std::vector<std::string>{"six.gls"});
}

// A failed read is not rolled back. A caller that catches EConvertError is left with the glasses
// of the lines before the bad one: A stays, B with its code "x" is not added, and C is not
// reached.
TEST(GlassCatalogFile, BadFormulaCodeStopsTheRead)
{
    const std::string file = MakeTempFolder() + "bad.gls";
    WriteBytes(file, "GLS  A 2 na 1.5 60 0 0.3 2.5\r\nGLS  B x na 1.5 60 0 0.3 2.5\r\nGLS  C 2 na 1 1 0 0 0\r\n");
    TGlassObj set;
    EXPECT_THROW(LoadCatalog(set, file), EConvertError);
    ASSERT_EQ(set.Count(), 1);  // the glass read before stays
    EXPECT_EQ(set.GetItem(0)->Name, "A");
}

TEST(GlassCatalogFile, ZemaxCatalog)
{
    TGlassObj set;
    // An entry made beforehand shows that this loader neither clears the list of catalogs nor adds
    // its own file to it, unlike LoadCatalog. The glasses still name small.agf as their catalog.
    set.Catalogs.push_back("keep.gls");
    ASSERT_TRUE(LoadAgfCatalog(set, TestDataDir() + "formats/small.agf"));
    EXPECT_EQ(set.Catalogs, std::vector<std::string>{"keep.gls"});
    ASSERT_EQ(set.Count(), 4);
    const TGLSDataObj& bk7 = *set.GetItem(0);
    EXPECT_EQ(bk7.Name, "N-BK7");
    EXPECT_EQ(bk7.Catalog, "small.agf");
    EXPECT_EQ(bk7.FormulaCode, 2);
    EXPECT_DOUBLE_EQ(bk7.Nd, 1.5168);
    EXPECT_DOUBLE_EQ(bk7.Vd, 64.17);
    EXPECT_DOUBLE_EQ(bk7.TCE, 7.1);
    EXPECT_DOUBLE_EQ(bk7.Temp, 8.3);
    EXPECT_DOUBLE_EQ(bk7.P, 2.51);
    EXPECT_DOUBLE_EQ(bk7.dPgF, -0.0009);
    EXPECT_DOUBLE_EQ(bk7.GetCoeff(1), 1.03961212);
    EXPECT_DOUBLE_EQ(bk7.GetCoeff(6), 103.560653);
    EXPECT_DOUBLE_EQ(bk7.LTK, 0.17);
    EXPECT_DOUBLE_EQ(bk7.WLmin, 0.3);
    EXPECT_DOUBLE_EQ(bk7.WLmax, 2.5);
    // Transmission lines have three values; each IT line is one line.
    EXPECT_EQ(bk7.Transmission, (std::vector<std::string>{"1#  0.310000#  0.350000# 10.000000#",
                                                          "2#  0.320000#  0.950000# 10.000000#"}));
    // The leading 0 is the constant DatabaseIndex expects in front of the pairs; the six values
    // after it are the ones checked above as coefficients 1 to 6.
    EXPECT_NEAR(bk7.IndexAt(0.58756),
                DatabaseIndex(2, {0, 1.03961212, 0.00600069867, 0.231792344, 0.0200179144, 1.01046945,
                                  103.560653},
                              0.58756),
                1e-14);
    // Sellmeier 3 keeps all eight coefficients.
    EXPECT_EQ(set.GetItem(1)->GetCoeff(7), 0.5);
    EXPECT_EQ(set.GetItem(1)->GetCoeff(8), 0.25);
    // "Extended" without its two extra terms is the Schott formula; other
    // codes the program does not have are marked unknown.
    EXPECT_EQ(set.GetItem(2)->FormulaCode, 1);
    EXPECT_EQ(set.GetItem(3)->FormulaCode, 0);
}

// The same catalog as UTF-16 LE text with a byte-order mark.
TEST(GlassCatalogFile, ZemaxCatalogInUtf16)
{
    std::string bytes = "\xFF\xFE";
    // Puts a zero byte behind each character, which is correct UTF-16 LE as long as small.agf
    // holds plain ASCII. The zero is appended as a character because a string literal would end at
    // it.
    for (const char c : ReadBytes(TestDataDir() + "formats/small.agf")) {
        bytes += c;
        bytes += '\0';
    }
    const std::string file = MakeTempFolder() + "wide.agf";
    WriteBytes(file, bytes);
    TGlassObj set;
    ASSERT_TRUE(LoadAgfCatalog(set, file));
    ASSERT_EQ(set.Count(), 4);
    EXPECT_EQ(set.GetItem(0)->Name, "N-BK7");
    EXPECT_EQ(set.GetItem(0)->FormulaCode, 2);
    EXPECT_DOUBLE_EQ(set.GetItem(0)->GetCoeff(6), 103.560653);
    EXPECT_EQ(set.GetItem(0)->Transmission.size(), 2u);
    EXPECT_TRUE(ErrorTexts().empty());
}

TEST(GlassCatalogFile, OptalixCatalog)
{
    TGlassObj set;
    ASSERT_TRUE(LoadAscCatalog(set, TestDataDir() + "formats/three.asc"));
    ASSERT_EQ(set.Count(), 3);  // the empty line holds no glass
    // As with the AGF loader, the file is not entered in the set's list of catalogs.
    EXPECT_TRUE(set.Catalogs.empty());
    const TGLSDataObj& bk7 = *set.GetItem(0);
    EXPECT_EQ(bk7.Name, "N-BK7");
    EXPECT_EQ(bk7.Catalog, "three.asc");
    // The coefficients are kept although the code is 0, the value the AGF test expects for
    // formulas the program does not have.
    EXPECT_EQ(bk7.FormulaCode, 0);
    EXPECT_DOUBLE_EQ(bk7.GetCoeff(1), 1.03961212);
    EXPECT_DOUBLE_EQ(bk7.GetCoeff(6), 103.560653);
    EXPECT_DOUBLE_EQ(bk7.WLmin, 0.3);
    EXPECT_DOUBLE_EQ(bk7.WLmax, 2.5);
    EXPECT_DOUBLE_EQ(bk7.D0, 1.86e-06);
    EXPECT_DOUBLE_EQ(bk7.E1, 6.27e-10);
    EXPECT_DOUBLE_EQ(bk7.LTK, 0.17);
    EXPECT_EQ(set.GetItem(1)->Name, "F2");
    EXPECT_EQ(set.GetItem(1)->ID, 2);
    // A line that ends early is no error: the glass is added, and the columns it lacks stay 0.
    const TGLSDataObj& shortLine = *set.GetItem(2);
    EXPECT_DOUBLE_EQ(shortLine.WLmin, 0.32);
    EXPECT_DOUBLE_EQ(shortLine.WLmax, 0);  // the line ends before these columns
    EXPECT_DOUBLE_EQ(shortLine.LTK, 0);
}

TEST(GlassCatalogFile, ForeignFormatsAreNotWritten)
{
    TGlassObj set;
    set.Add(SampleGlass("A", 2));
    const std::string dir = MakeTempFolder();
    // A refused save returns false, shows one error box and leaves no file behind, not even an
    // empty one.
    EXPECT_FALSE(SaveAgfCatalog(set, dir + "x.agf"));
    EXPECT_FALSE(SaveAscCatalog(set, dir + "x.asc"));
    EXPECT_FALSE(fs::exists(dir + "x.agf"));
    EXPECT_FALSE(fs::exists(dir + "x.asc"));
    const std::vector<std::string> errors = ErrorTexts();
    ASSERT_EQ(errors.size(), 2u);
    // The message names the file without its folder. The boxes are listed in the order of the
    // calls, so the AGF text comes first.
    EXPECT_EQ(errors[0], "ZEMAX (*.agf) glass catalogs cannot be written: x.agf was not saved!");
}

// A bare name stays within whatever folder it is appended to. Both kinds of slash and the drive
// colon are refused on every platform, as are the empty name and the two dot entries; a blank
// inside the name is allowed.
TEST(GlassCatalogFile, BareFileNames)
{
    struct Case {
        const char* name;
        bool bare;
    };
    for (const Case c : {Case{"schott.gls", true}, Case{"My Glass.gls", true}, Case{"", false},
                         Case{".", false}, Case{"..", false}, Case{"../x.gls", false},
                         Case{"/etc/passwd", false}, Case{"sub\\x.gls", false}, Case{"C:x.gls", false}})
        EXPECT_EQ(IsBareFileName(c.name), c.bare) << c.name;
}
