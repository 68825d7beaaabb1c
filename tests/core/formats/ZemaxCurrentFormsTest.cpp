// The ZEMAX files this program writes use the statement forms of current
// ZEMAX files (those of the shared test data) and read back unchanged.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>

#include "base/ProgramFolder.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "core/formats/DesignComparison.h"
#include "core/formats/DsgFile.h"
#include "core/formats/FormatTexts.h"
#include "core/formats/ForeignTestSupport.h"
#include "core/formats/TextDecoding.h"
#include "core/formats/ZemaxFile.h"

namespace fs = std::filesystem;

namespace {

// What a ZEMAX file carries of a design.
const TFormatCarries ZemaxCarries = [] {
    TFormatCarries c{"zmx"};
    c.AxialDecenter = false;
    c.Designer = c.Description = c.Colours = c.Solves = c.UsedFields = c.UsedWavelengths = c.NotesInFile = false;
    return c;
}();

std::vector<std::string> Words(const std::string& line)
{
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

std::vector<std::string> ExternalZemaxFiles()
{
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(SharedDir() + "testdata/external/zemax/"))
        files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    return files;
}

// The numbers of values each statement has in the current files (those
// that list their fields with XFLN and their wavelengths with WAVM).
std::map<std::string, std::set<size_t>> CurrentForms()
{
    std::map<std::string, std::set<size_t>> forms;
    for (const std::string& file : ExternalZemaxFiles()) {
        std::vector<std::string> lines;
        if (!LoadDecodedTextLines(file, lines)) continue;
        const bool current = std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
            return l.rfind("XFLN", 0) == 0 || l.rfind("WAVM", 0) == 0;
        });
        if (!current) continue;
        for (const std::string& line : lines) {
            const auto words = Words(line);
            if (!words.empty()) forms[words[0]].insert(words.size() - 1);
        }
    }
    return forms;
}

class ZemaxCurrentForms : public ShippedGlassesTest {
protected:
    // The design saved as a ZEMAX file and opened again.
    void RoundTrip(const TDsgDataObj& d, TDsgDataObj& back, const std::string& name = "round.zmx")
    {
        const std::string file = GetProgramFolder() + name;
        SaveZmx(d, file);
        ReadZmx(back, file, "");
    }
};

// Designs of the examples and of the shared ZEMAX files, as this program reads them.
std::vector<std::unique_ptr<TDsgDataObj>> TestDesigns()
{
    std::vector<std::unique_ptr<TDsgDataObj>> designs;
    for (const auto& entry : fs::directory_iterator(ShippedDataDir() + "Examples/")) {
        designs.push_back(std::make_unique<TDsgDataObj>());
        ReadDsg(*designs.back(), entry.path().string(), "");
    }
    if (!SharedDir().empty())
        for (const std::string& file : ExternalZemaxFiles()) {
            designs.push_back(std::make_unique<TDsgDataObj>());
            ReadZmx(*designs.back(), file, "");
        }
    return designs;
}

}  // namespace

TEST_F(ZemaxCurrentForms, EveryTestDesignReadsBackUnchanged)
{
    for (const auto& d : TestDesigns()) {
        SCOPED_TRACE(d->FileName);
        TDsgDataObj back;
        RoundTrip(*d, back);
        ExpectSameDesign(*d, back, ZemaxCarries);
        // Nothing of this program's own file is left unread.
        EXPECT_TRUE(std::none_of(back.ReadLog.begin(), back.ReadLog.end(), [](const std::string& l) {
            return !l.empty() && l[0] == '[';
        })) << back.ReadLog.size();
    }
}

// Every statement is one that current ZEMAX files hold, in the same form:
// the statements of fixed length have as many values as there; the lists
// hold one value per field or catalog.
TEST_F(ZemaxCurrentForms, StatementsHaveTheFormsOfCurrentFiles)
{
    SKIP_WITHOUT_SHARED();
    const auto forms = CurrentForms();
    ASSERT_FALSE(forms.empty());
    // Statements of this program that the shared files happen not to hold.
    const std::set<std::string> notInTheFiles = {"VCUR", "VCON", "SPID", "OBSC", "SQOB", "ELAP", "ELOB", "USAP",
                                                 "USOB", "UDAD"};
    const std::set<std::string> fixedLength = {"FTYP", "FNUM", "OBNA", "WAVM", "GLAS", "PWAV", "ENPD", "DISZ"};
    std::set<std::string> seen;
    for (const auto& d : TestDesigns()) {
        SCOPED_TRACE(d->FileName);
        std::string text;
        GetZmxText(*d, text);
        for (const std::string& line : TextLines(text)) {
            const auto words = Words(line);
            ASSERT_FALSE(words.empty());
            const std::string& kind = words[0];
            seen.insert(kind);
            if (notInTheFiles.count(kind)) continue;
            ASSERT_TRUE(forms.count(kind)) << line;
            if (fixedLength.count(kind)) {
                EXPECT_TRUE(forms.at(kind).count(words.size() - 1)) << line;
            }
        }
    }
    // The older forms are not written.
    for (const char* old : {"XFLD", "YFLD", "FWGT", "WAVL", "WWGT"}) EXPECT_FALSE(seen.count(old)) << old;
    for (const char* current : {"FTYP", "XFLN", "YFLN", "FWGN", "WAVM", "GLAS", "GCAT"})
        EXPECT_TRUE(seen.count(current)) << current;
}

TEST_F(ZemaxCurrentForms, TheFieldsAndWavelengthsOfTheDoubleGauss)
{
    TDsgDataObj d;
    ReadDsg(d, ShippedDataDir() + "Examples/DoubleGauss.dsg", "");
    std::string text;
    GetZmxText(d, text);
    const auto lines = TextLines(text);
    for (const char* line : {"FTYP 0 0 3 3 0 0 0", "XFLN 0 0 0 ", "YFLN 0 10 14 ", "FWGN 1 1 1 ", "WAVM 1 0.4861 1",
                             "WAVM 2 0.5876 1", "WAVM 3 0.6563 1", "PWAV 2", "ENPD 50", "GCAT SCHOTT "})
        EXPECT_TRUE(HasLine(lines, line)) << line;
    // Glasses carry Nd, Vd and dPgF of their catalog.
    const auto f5 = d.FindGlass("F5");
    ASSERT_EQ(f5->Found, 1);
    EXPECT_EQ(CountLines(lines, "  GLAS F5 0 0 " + FormatExactReal(f5->Nd) + " " + FormatExactReal(f5->Vd) + " " +
                                    FormatExactReal(f5->dPgF) + " 0 0 0 0 0"),
              2)
        << text;
}

// The catalogs of the design and of each glass, the design's first.
TEST_F(ZemaxCurrentForms, EveryCatalogTheDesignNames)
{
    TDsgDataObj d;
    ReadDsg(d, ShippedDataDir() + "Examples/CookeTriplet.dsg", "");
    d.GlassSet.Catalogs.push_back("nothere.gls");  // named, but not on this machine
    d.Surfaces.GetItem(3)->Catalog = "ohara.gls";   // a glass of a catalog the list lacks
    std::string text;
    GetZmxText(d, text);
    EXPECT_TRUE(HasLine(TextLines(text), "GCAT SCHOTT HIKARI NOTHERE OHARA ")) << text;
    TDsgDataObj back;
    RoundTrip(d, back);
    for (const char* name : {"schott.gls", "hikari.gls", "NOTHERE.gls"})
        EXPECT_TRUE(std::find(back.GlassSet.Catalogs.begin(), back.GlassSet.Catalogs.end(), name) !=
                    back.GlassSet.Catalogs.end())
            << name;
}

// A reader without the design's catalog takes the index and the dispersion
// from the glass statement: the Cooke triplet's SK16 is in hikari.gls only.
TEST_F(ZemaxCurrentForms, GlassesOfAMissingCatalogComeFromTheGlassData)
{
    TDsgDataObj d;
    ReadDsg(d, ShippedDataDir() + "Examples/CookeTriplet.dsg", "");
    ASSERT_EQ(d.Surfaces.GetItem(1)->Catalog, "hikari.gls");
    const std::string file = GetProgramFolder() + "triplet.zmx";
    SaveZmx(d, file);

    const std::string folder = GetProgramFolder() + "OnlySchott/";
    fs::create_directories(folder);
    fs::copy_file(ShippedDataDir() + "GlassCat/schott.gls", folder + "schott.gls");
    Cfg.GlassCatPath = folder;
    TestUi().Reset();
    TDsgDataObj back;
    ReadZmx(back, file, "");
    const TSurfDataObj& a = *d.Surfaces.GetItem(1);
    const TSurfDataObj& b = *back.Surfaces.GetItem(1);
    EXPECT_TRUE(IsNumericVariant(b.Glass)) << b.Glass;
    EXPECT_DOUBLE_EQ(b.GlassSolve.Prm1, 1.620409);  // the catalog's Nd and Vd
    EXPECT_DOUBLE_EQ(b.GlassSolve.Prm2, 60.280874);
    // At the d line the index is the catalog's; at F and C it follows the Abbe number.
    EXPECT_NEAR(b.GetNidx(1), 1.620409, 2e-6);
    for (int w : {0, 2}) EXPECT_NEAR(b.GetNidx(w), a.GetNidx(w), 2e-4) << w;
    EXPECT_TRUE(LogHas(back, "Surface 1: glass SK16 is in none of the glass catalogs"));
    // The glasses of the catalog that is there are its own.
    EXPECT_EQ(back.Surfaces.GetItem(3)->Glass, "F2");
    EXPECT_EQ(back.Surfaces.GetItem(3)->Catalog, "schott.gls");
    EXPECT_TRUE(ErrorTexts().empty());
}

// The reader takes its own MODE and BLNK without a word; another mode is
// named.
TEST_F(ZemaxCurrentForms, ModeAndBlankLines)
{
    TDsgDataObj d;
    ReadZmx(d, TestFile("own.zmx", Crlf({"VERS 30106 0", "MODE SEQ", "SURF 0", "SURF 1", "SURF 2", "BLNK"})), "");
    EXPECT_TRUE(d.ReadLog.empty()) << d.ReadLog.size();
    ReadZmx(d, TestFile("nsc.zmx", Crlf({"MODE NSC", "SURF 0", "SURF 1"})), "");
    EXPECT_TRUE(LogHas(d, "Mode NSC is not supported; the file is read as a sequential system"));
}
